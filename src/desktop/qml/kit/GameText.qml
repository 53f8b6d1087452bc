import QtQuick
import QtQuick.Layouts
import Hearthline

// The text of a widget, or the translation of `slug` while that is empty. It shrinks to fit its box.
Text {
    id: root

    property string slug
    // Set this rather than `text`, for a string that comes from neither a widget nor a slug.
    property string content: live.text || Theme.translate(slug)
    property int size: Theme.normal
    property bool bold: false
    property bool wrap: false
    property bool centered: false
    // For texts over the 3D scene or over pictures.
    property bool outlined: false
    // Lets the gallery accept an ellipsis, for one-line previews of long texts.
    property bool mayElide: false
    // The colour for as long as the widget's tint is white.
    property color tone: Theme.text
    property QtObject widget
    readonly property WidgetState live: Ui.show(widget)

    visible: live.shown
    opacity: live.alpha
    transform: Motion { of: root.live }
    text: Ui.styled(content, live.markup, size)
    textFormat: Text.StyledText
    color: live.tinted ? live.tint : tone
    font.family: Theme.font
    font.pixelSize: size
    font.bold: bold
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.ink
    fontSizeMode: mayElide ? Text.FixedSize : wrap ? Text.Fit : Text.HorizontalFit
    minimumPixelSize: Theme.smallest
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    elide: mayElide ? Text.ElideRight : Text.ElideNone
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    Layout.fillWidth: true
    onImplicitHeightChanged: if (wrap) Ui.relayout(root)
}
