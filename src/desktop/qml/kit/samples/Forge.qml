import kit

GameWindow {
    slug: "대장간|铁匠铺"
    frameWidth: 1560
    frameHeight: 900

    GameTabs {
        GameTab { widget: panel.first; slug: "강화|强化"; icon: "icon/anvil-impact/gold" }
        GameTab { widget: panel.second; slug: "승급|晋升"; icon: "icon/upgrade/green" }
        GameTab { slug: "마법 부여|附魔"; icon: "icon/magic-swirl/purple" }
        GameTab { slug: "룬|符文"; icon: "icon/rune-stone/ice" }
    }
    GameRow {
        Layout.fillHeight: true
        spacing: 24

        GameColumn {
            Layout.maximumWidth: 660
            Layout.fillHeight: true

            GameListRow {
                GameTile { widget: panel.piece; size: 132 }
                GameColumn {
                    spacing: 6

                    GameText { widget: panel.name; size: Theme.large; bold: true }
                    GameBadge { slug: "장착 중|已装备"; tone: "#2f7a3c" }
                }
            }
            GameCard {
                slug: "강화 효과|强化效果"
                Layout.fillHeight: true

                GameStat { icon: "icon/crossed-swords/steel"; slug: "공격력|攻击力"; value: panel.now; next: panel.next }
                GameStat { icon: "icon/hearts/red"; slug: "생명력|生命值"; value: panel.now }
                GameBar { widget: panel.chance }
                GameNote { slug: "강화에 실패해도 장비는 파괴되지 않습니다. 보호 주문서를 사용하면 단계가 내려가지 않습니다.|强化失败不会损毁装备。使用保护卷轴后，强化等级不会下降。" }
            }
            GameCost { slug: "비용|费用"; icon: "icon/two-coins/gold"; value: panel.gold }
            GameRow {
                GameButton { widget: panel.automatic; slug: "자동 강화|自动强化"; kind: "secondary"; Layout.fillWidth: true }
                GameButton { widget: panel.reinforce; slug: "강화|强化"; icon: "icon/flat-hammer/steel"; Layout.fillWidth: true }
            }
        }
        GameCard {
            kind: "well"
            Layout.fillHeight: true

            GameGrid {
                widget: panel.items

                GameTile { widget: row }
            }
        }
    }
}
