import kit

// The row under the bag's list while pieces are picked for decomposition.
GameRow {
    anchors.fill: parent

    GameButton { widget: panel.cancel; slug: "Decom_Cancel"; kind: "plain"; Layout.fillWidth: true }
    GameButton { widget: panel.autoBatch; slug: "Decom_AutoBatch"; kind: "secondary"; Layout.fillWidth: true }
    GameButton { widget: panel.confirm; slug: "Decom_Confirm"; kind: "danger"; Layout.fillWidth: true }
}
