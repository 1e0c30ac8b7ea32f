import QtQuick
import QtQuick.Controls.Basic

// OutlineButtonStyle: the secondary button.
Button {
    id: control
    property string symbol
    implicitHeight: 44
    font: Brand.ui(14, 2)
    Accessible.name: text
    opacity: down ? 0.7 : 1
    contentItem: Row {
        spacing: 6
        Glyph { symbol: control.symbol; font: control.font; color: Brand.ink; anchors.verticalCenter: parent.verticalCenter }
        Text { text: control.text; font: control.font; color: Brand.ink; anchors.verticalCenter: parent.verticalCenter }
    }
    leftPadding: Math.max(10, (width - contentItem.implicitWidth) / 2)
    background: Rectangle {
        radius: 12
        color: Brand.card
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? Brand.link : Brand.rule
    }
}
