import QtQuick
import Vexlo

// ToastView: a capsule at the bottom edge; it slides in and fades.
Item {
    id: toast
    property string text
    readonly property bool shown: text.length > 0
    property string shownText
    onTextChanged: if (text.length > 0)
        shownText = text
    width: bubble.width
    height: bubble.height + 24
    opacity: shown ? 1 : 0
    Behavior on opacity  {
        NumberAnimation {
            duration: 180
        }
    }
    Rectangle {
        id: shadow
        anchors.fill: bubble
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.18)
    }
    Rectangle {
        id: bubble
        y: toast.shown ? 0 : 40
        Behavior on y  {
            NumberAnimation {
                duration: 220
                easing.type: Easing.OutCubic
            }
        }
        width: label.implicitWidth + 32
        height: label.implicitHeight + 22
        radius: height / 2
        color: Qt.rgba(Brand.ink.r, Brand.ink.g, Brand.ink.b, 0.94)
        PlainLabel {
            id: label
            objectName: "toastLabel"
            anchors.centerIn: parent
            text: toast.shownText
            font: Brand.ui(14, 1)
            color: Brand.paper
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            // An empty bubble is not there.
            Accessible.ignored: !toast.shown
        }
    }
}
