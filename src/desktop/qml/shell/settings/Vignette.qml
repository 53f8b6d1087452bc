import kit

// Darkens the edges of the world's picture. Four bands leave the middle free, which spares the software renderer.
Item {
    component Band: Rectangle {
        id: band

        property bool sideways: false
        // At the right or the lower edge.
        property bool far: false

        x: sideways && far ? parent.width - width : 0
        y: !sideways && far ? parent.height - height : 0
        width: sideways ? 340 : parent.width
        height: sideways ? parent.height : 220
        gradient: Gradient {
            orientation: band.sideways ? Gradient.Horizontal : Gradient.Vertical

            GradientStop { position: band.far ? 1 : 0; color: "#80060710" }
            GradientStop { position: 0.5; color: "#24060710" }
            GradientStop { position: band.far ? 0 : 1; color: "#00060710" }
        }
    }

    Band {}
    Band { far: true }
    Band { sideways: true }
    Band { sideways: true; far: true }
}
