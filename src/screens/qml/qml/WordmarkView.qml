import QtQuick
import Vexlo

// Wordmark: the logo and the name.
Row {
    property real size: 17
    spacing: 0.4 * size
    Accessible.role: Accessible.Graphic
    Accessible.name: Labels.content.wordmark
    BrandMarkShape {
        width: 1.15 * parent.size
        height: width
        ink: Brand.ink
        accent: Brand.cyan
        anchors.verticalCenter: parent.verticalCenter
    }
    PlainLabel {
        text: Labels.content.wordmark
        font: Brand.ui(parent.size, 3)
        color: Brand.ink
        anchors.verticalCenter: parent.verticalCenter
        Accessible.ignored: true
    }
}
