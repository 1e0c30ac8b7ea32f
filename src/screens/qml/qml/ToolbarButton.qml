import QtQuick
import Vexlo
import QtQuick.Controls.Basic

// A toolbar's quiet button: its symbol and title in the link colour, the focus ring every focus
// stop of the window has, pressable by a screen reader.
ToolButton {
    id: control
    property string symbol
    Accessible.name: text
    // Qt 6.4 workaround (no upstream report found): a button lists Press but ignores it. Try
    // without it from Qt 6.5; tst_accessibility says whether it can go.
    function accessiblePressAction() {
        clicked();
    }
    background: Rectangle {
        radius: 6
        color: control.hovered || control.visualFocus ? Brand.canvas : "transparent"
        border.width: control.visualFocus ? 2 : 0
        border.color: Brand.link
    }
    contentItem: Row {
        spacing: 5
        Glyph {
            symbol: control.symbol
            font: control.font
            color: Brand.link
            anchors.verticalCenter: parent.verticalCenter
        }
        PlainLabel {
            text: control.text
            font: control.font
            color: Brand.link
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
