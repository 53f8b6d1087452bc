import kit

Page {
    GameCard {
        slug: "Settings_Potions"
        icon: "icon/health-potion/red"

        SliderLine { slug: "Settings_Health"; slider: panel.healthSlider; value: panel.t_HealthValue }
        SliderLine { slug: "Settings_Mana"; slider: panel.manaSlider; value: panel.t_ManaValue }
        GameNote { slug: "Settings_PotionsHint" }
    }
    GameCard {
        slug: "Settings_Automation"
        icon: "icon/crossed-swords/steel"

        LevelLine { slug: "Settings_Skills"; taps: panel.skillAuto }
        LevelLine { slug: "Settings_Join"; hint: "Settings_JoinHint"; taps: panel.combatJoin }
        OffOnLine { slug: "Settings_LevelUp"; hint: "Settings_LevelUpHint"; taps: panel.autoLevelUp }
        OffOnLine { slug: "Settings_Decompose"; hint: "Settings_DecomposeHint"; taps: panel.autoDecom }
    }
}
