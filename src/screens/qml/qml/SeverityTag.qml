import QtQuick
import Vexlo

// SeverityLabel: a dot and the severity with its score, in the severity's colour.
Row {
    property string text
    property color tint
    property string accessibleName
    property bool compact: true
    spacing: 4
    Accessible.role: Accessible.Paragraph
    Accessible.name: accessibleName
    Rectangle {
        width: 6
        height: 6
        radius: 3
        color: parent.tint
        anchors.verticalCenter: parent.verticalCenter
    }
    PlainLabel {
        text: parent.text
        font: Brand.mono(parent.compact ? 11 : 12, 1)
        color: parent.tint
        Accessible.ignored: true
    }
}
