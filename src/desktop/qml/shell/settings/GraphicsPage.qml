import kit

Page {
    GameCard {
        slug: "Settings_Quality"
        icon: "icon/paint-brush/silver"

        LevelLine {
            slug: "Settings_Frames"
            hint: "Settings_FramesHint"
            taps: panel.frame
            levels: [60, 50, 40, 30].map(rate => "Settings_Fps" + rate)
        }
        LevelLine {
            slug: "Settings_Resolution"
            hint: "Settings_ResolutionHint"
            taps: panel.resolution
            levels: [100, 90, 80, 70, 60, 50].map(percent => "Settings_Percent" + percent)
        }
        LevelLine {
            slug: "Settings_Texture"
            taps: panel.texture
            levels: ["Settings_High", "Settings_Medium", "Settings_Low"]
        }
        LevelLine { slug: "Settings_Shadow"; taps: panel.shadow }
    }
    GameCard {
        slug: "Settings_ScreenEffects"
        icon: "icon/sparkles/silver"

        LevelLine { slug: "Settings_Shake"; taps: panel.screenMove }
        LevelLine { slug: "Settings_Damage"; taps: panel.damageFloating }
        OffOnLine { slug: "Settings_Vignette"; taps: panel.postProcess }
    }
}
