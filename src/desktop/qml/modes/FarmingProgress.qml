import kit

// What the current farming run has brought, beside the fight, and the start of the automatic mode.
Item {
    component Count: GameRow {
        property alias icon: image.widget
        property alias value: count.widget

        spacing: 8
        Layout.fillWidth: false

        GameImage { id: image; size: 52 }
        GameText { id: count; bold: true; Layout.minimumWidth: 70 }
    }

    GameCard {
        x: Theme.questZone.x
        y: Theme.questZone.y
        width: Theme.questZone.width
        kind: "hud"
        padding: 16
        spacing: 10

        GameRow {
            spacing: 10

            GameImage { picture: "icon/sands-of-time/gold"; size: 48 }
            GameText { widget: panel.t_Time; bold: true; tone: Theme.gold }
        }
        GameRow {
            spacing: 24

            Count { icon: panel.lowMatIcon; value: panel.t_LowMat }
            Count { icon: panel.middleMatIcon; value: panel.t_middleMat }
        }
        GameRow {
            spacing: 24
            visible: Ui.show(panel.leafInfo).shown

            Count { widget: panel.leafInfo; icon: panel.leafInfo.leafIcon; value: panel.leafInfo.t_Leaf }
            Count { widget: panel.opalInfo; icon: panel.opalInfo.opalIcon; value: panel.opalInfo.t_Opal }
        }
        GameButton { widget: panel.aiMode; slug: "FarmingField_AIMode"; icon: "icon/robot-golem/white"; kind: "special"; Layout.fillWidth: true }
    }
}
