import QtQuick
import Vexlo
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A menu item with its shortcut's text at the trailing edge, as the desktop's menus show it.
MenuItem {
    id: entry
    property string shortcutText
    implicitWidth: Math.max(220, contentItem.implicitWidth + leftPadding + rightPadding)
    contentItem: RowLayout {
        spacing: 24
        PlainLabel {
            Layout.fillWidth: true
            text: entry.text
            font: Brand.ui(13)
            color: entry.enabled ? (entry.highlighted ? Brand.paper : Brand.ink) : Brand.quiet
        }
        PlainLabel {
            visible: entry.shortcutText.length > 0
            text: entry.shortcutText
            font: Brand.ui(12)
            color: entry.highlighted ? Brand.paper : Brand.quiet
        }
    }
    background: Rectangle {
        implicitHeight: 28
        radius: 4
        color: entry.highlighted && entry.enabled ? Brand.link : "transparent"
    }
}
