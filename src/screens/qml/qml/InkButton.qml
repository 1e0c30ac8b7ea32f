import QtQuick
import Vexlo
import QtQuick.Controls.Basic

// InkButtonStyle: the primary button.
AccessibleButton {
    id: control
    property string symbol
    implicitHeight: 50
    font: Brand.ui(15, 2)
    scale: down ? 0.985 : 1
    opacity: !enabled ? 0.4 : (down ? 0.8 : 1)
    Behavior on scale  {
        NumberAnimation {
            duration: 120
            easing.type: Easing.OutQuad
        }
    }
    Behavior on opacity  {
        NumberAnimation {
            duration: 120
            easing.type: Easing.OutQuad
        }
    }
    // The label is centred inside a content item of fixed implicit size: padding that followed
    // the width would change the implicit width the layout sizes the button from, and loop.
    // qmllint disable deferred-property-id
    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        Row {
            id: label
            anchors.centerIn: parent
            spacing: 8
            PlainLabel {
                text: control.text
                font: control.font
                color: Brand.paper
                anchors.verticalCenter: parent.verticalCenter
            }
            Glyph {
                symbol: control.symbol
                font: control.font
                color: Brand.paper
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    background: Rectangle {
        radius: 13
        color: Brand.ink
        border.width: control.visualFocus ? 2 : 0
        border.color: Brand.link
    }
    horizontalPadding: 12
}
