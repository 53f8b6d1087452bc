pragma Singleton
import QtQuick
import Hearthline

// Every colour, size and place that gives the game its look. Lengths are canvas pixels.
QtObject {
    // The canvas is at least 1920 x 1080, and grows along one side to fill the window.
    readonly property real scale: Math.min(Ui.windowSize.width / 1920, Ui.windowSize.height / 1080)
    readonly property real width: Ui.windowSize.width / scale
    readonly property real height: Ui.windowSize.height / scale
    // Lies above all canvases, for what must stick out of its window.
    property Item overlay

    readonly property color text: "#f6f1e4"
    readonly property color muted: "#a9afcb"
    readonly property color gold: "#ffd878"
    readonly property color good: "#8be878"
    readonly property color bad: "#ff7a70"
    readonly property color info: "#7cc8ff"
    readonly property color ink: "#14101c"
    readonly property color trim: "#c79a4e"
    readonly property color line: "#454c74"
    readonly property color card: "#80363c60"
    readonly property color well: "#b00b0c17"
    readonly property color hud: "#b810121f"
    readonly property color hudTrim: "#80c79a4e"
    readonly property color backdrop: "#a8060710"
    readonly property color health: "#e23d43"
    readonly property color mana: "#3a8cf0"
    readonly property color experience: "#f0b634"
    readonly property color progress: "#4fb84a"
    readonly property var grades: ["#d5d9e2", "#93e07e", "#7cc2ff", "#cf9bff", "#ffe27a", "#ffae62", "#ff7f78", "#ff9ce0", "#8ffff2"]

    // Korean and Chinese draw the same ideographs differently.
    readonly property string region: translate("Font_Region") === "SC" ? "SC" : "KR"
    readonly property string font: "Noto Sans CJK " + region
    readonly property string titleFont: "Noto Serif CJK " + region
    readonly property int tiny: 22
    readonly property int small: 26
    readonly property int normal: 30
    readonly property int large: 36
    readonly property int title: 44
    readonly property int huge: 64
    // Texts shrink to fit their box, but not below this.
    readonly property int smallest: 18

    readonly property int gap: 16
    readonly property int padding: 22
    readonly property int radius: 14
    readonly property int touch: 80
    readonly property int tile: 120

    // The main screen, for GameZone.
    readonly property rect statusZone: Qt.rect(20, 16, 520, 156)
    readonly property rect buffZone: Qt.rect(20, 180, 520, 60)
    readonly property rect questZone: Qt.rect(20, 252, 430, 420)
    readonly property rect currencyZone: Qt.rect(width / 2 - 400, 20, 800, 56)
    readonly property rect bannerZone: Qt.rect(width / 2 - 380, 96, 760, 150)
    readonly property rect mapZone: Qt.rect(width - 540, 16, 400, 104)
    readonly property rect menuZone: Qt.rect(width - 124, 16, 104, 104)
    readonly property rect shortcutZone: Qt.rect(width - 560, 132, 540, 124)
    readonly property rect sideZone: Qt.rect(width - 420, 268, 400, 360)
    readonly property rect joystickZone: Qt.rect(40, height - 400, 340, 340)
    readonly property rect chatZone: Qt.rect(400, height - 120, 640, 80)
    readonly property rect actionZone: Qt.rect(width - 840, height - 440, 820, 400)
    readonly property rect experienceZone: Qt.rect(0, height - 28, width, 28)

    function translate(slug: string): string {
        return slug ? Ui.translate(slug, Ui.language) : "";
    }

    // What to append to a picture's name to give it the tint of a widget's state, and to keep only `percent` of it.
    function effects(live: QtObject, percent: int): string {
        return live.tinted || percent < 100 ? `?${String(live.tint).slice(-6)},${percent}` : "";
    }

    function url(picture: string): string {
        return picture ? "image://picture/" + picture : "";
    }

    // The size at which to draw a picture shown `length` wide: sharp, yet shared between similar items.
    function pictureSize(length: real): int {
        const pixels = length * scale * Ui.pixelRatio;
        return [32, 48, 64, 96, 128, 192, 256, 384].find(step => step >= pixels) ?? 512;
    }
}
