import Hearthline

// What the main camera sees.
SceneView {
    bridge: Ui
    world: true
}
