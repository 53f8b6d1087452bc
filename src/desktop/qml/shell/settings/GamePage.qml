import kit

Page {
    GameCard {
        slug: "Settings_Sound"
        icon: "icon/speaker/silver"
        spacing: 4

        SliderLine { slug: "Settings_Master"; slider: panel.masterSlider; value: panel.t_MasterValue }
        SliderLine { slug: "Settings_Music"; slider: panel.bgmSlider; value: panel.t_BGMValue }
        SliderLine { slug: "Settings_Effects"; slider: panel.sfxSlider; value: panel.t_SFXValue }
        SliderLine { slug: "Settings_Interface"; slider: panel.uiSoundSlider; value: panel.t_uiSoundValue }
    }
    GameCard {
        slug: "Settings_Screen"
        icon: "icon/video-camera/silver"

        SliderLine { slug: "Settings_Camera"; slider: panel.cameraSlider; value: panel.t_CameraValue }
        LevelLine {
            slug: "Settings_PowerSave"
            hint: "Settings_PowerSaveHint"
            taps: panel.saveMode
            levels: ["Settings_1Minute", "Settings_3Minutes", "Settings_5Minutes", "Settings_10Minutes",
                     "Settings_30Minutes", "Settings_1Hour", "Settings_Never"]
        }
        OffOnLine { slug: "Settings_Contraction"; hint: "Settings_ContractionHint"; taps: panel.numberContraction }
    }
}
