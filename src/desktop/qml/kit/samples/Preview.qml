import kit

GameWindow {
    slug: "외형|外观"

    GameCard {
        kind: "well"
        padding: 8

        GameViewport { widget: panel.figure; implicitHeight: 560; Layout.fillWidth: true }
    }
    GameNote { slug: "끌어서 돌려 보세요.|拖动即可旋转。"; centered: true }
}
