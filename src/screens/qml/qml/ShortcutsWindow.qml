import QtQuick
import Vexlo
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Every keyboard shortcut of the window with what it does (Ctrl+?).
Popup {
    id: shortcuts
    objectName: "shortcutsWindow"
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: 420
    height: Math.min(implicitHeight, parent ? parent.height - 60 : 600)
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle {
        radius: 14
        color: Brand.card
        border.color: Brand.line
    }
    Overlay.modal: Rectangle {
        color: Brand.dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0, 0, 0, 0.3)
    }
    // qmllint disable deferred-property-id
    contentItem: ColumnLayout {
        spacing: 8
        // Read as a dialog named as the menu item that opens it.
        Component.onCompleted: parent.Accessible.name = Qt.binding(() => Menus.keyboardShortcuts.title)
        ReadableText {
            text: Menus.keyboardShortcuts.title
            font: Brand.ui(15, 2)
            color: Brand.ink
            Accessible.role: Accessible.Heading
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: rows.implicitHeight
            contentHeight: rows.implicitHeight
            clip: true
            ScrollBar.vertical: ScrollBar {
                Accessible.name: Menus.keyboardShortcuts.title
            }
            ColumnLayout {
                id: rows
                width: parent.width
                spacing: 4
                Repeater {
                    model: Menus.shortcutRows
                    RowLayout {
                        id: row
                        required property shortcutRowItem modelData
                        objectName: "shortcutRow"
                        Layout.fillWidth: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: row.modelData.accessibleName
                        ReadableText {
                            text: row.modelData.title
                            font: Brand.ui(13)
                            color: Brand.ink
                            Layout.fillWidth: true
                        }
                        ReadableText {
                            text: row.modelData.shortcutText
                            font: Brand.mono(12)
                            color: Brand.soft
                        }
                    }
                }
            }
        }
        OutlineButton {
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: SettingsScreen.content.done
            onClicked: shortcuts.close()
        }
    }
}
