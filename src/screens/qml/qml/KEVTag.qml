import QtQuick
import Vexlo

// KEVBadge.
Rectangle {
    implicitWidth: kev.implicitWidth + 10
    implicitHeight: kev.implicitHeight + 4
    radius: 4
    color: Brand.alert
    Accessible.role: Accessible.Paragraph
    Accessible.name: Labels.content.kevAccessible
    // Hidden, it says nothing.
    Accessible.ignored: !visible
    PlainLabel {
        id: kev
        anchors.centerIn: parent
        text: Labels.content.kev
        font: Brand.mono(10, 2)
        color: Brand.paper
        Accessible.ignored: true
    }
}
