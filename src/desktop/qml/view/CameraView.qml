import Hearthline

// What the camera of the viewport `widget` sees.
SceneView {
    bridge: Ui
}
