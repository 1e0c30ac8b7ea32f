import QtQuick
import Vexlo
import QtQuick.Controls.Basic

// OutlineButtonStyle: the secondary button.
AccessibleButton {
    id: control
    property string symbol
    implicitHeight: 44
    font: Brand.ui(14, 2)
    opacity: down ? 0.7 : 1
    // Centred inside a content item of fixed implicit size, so the layout's width never feeds back.
    // qmllint disable deferred-property-id
    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        Row {
            id: label
            anchors.centerIn: parent
            spacing: 6
            Glyph {
                symbol: control.symbol
                font: control.font
                color: Brand.ink
                anchors.verticalCenter: parent.verticalCenter
            }
            PlainLabel {
                text: control.text
                font: control.font
                color: Brand.ink
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    horizontalPadding: 10
    background: Rectangle {
        radius: 12
        color: Brand.card
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? Brand.link : Brand.rule
    }
}
