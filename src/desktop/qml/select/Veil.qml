import kit

Rectangle {
    color: "black"
}
