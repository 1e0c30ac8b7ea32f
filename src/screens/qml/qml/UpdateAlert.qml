import QtQuick
import Vexlo
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The update checker's alert: title, message and its buttons (the cancel one last).
Popup {
    id: alert
    objectName: "updateAlert"
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: 380
    padding: 20
    closePolicy: Popup.CloseOnEscape
    visible: Updates.content.presented
    onClosed: if (Updates.content.presented)
        Updates.dismiss()
    background: Rectangle {
        radius: 14
        color: Brand.card
        border.color: Brand.line
    }
    // The dimming darkens in either appearance; the default one turns a dark window grey.
    Overlay.modal: Rectangle {
        color: Brand.dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0, 0, 0, 0.3)
    }
    // Built when shown: most starts never show the alert.
    contentItem: Loader {
        active: alert.visible
        // Read as a dialog named by its title, its message as the description.
        Component.onCompleted: {
            parent.Accessible.name = Qt.binding(() => Updates.content.title);
            parent.Accessible.description = Qt.binding(() => Updates.content.message);
        }
        sourceComponent: ColumnLayout {
            spacing: 12
            ReadableText {
                objectName: "updateTitle"
                Layout.fillWidth: true
                text: Updates.content.title
                font: Brand.ui(15, 3)
                color: Brand.ink
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            ReadableText {
                Layout.fillWidth: true
                text: Updates.content.message
                font: Brand.ui(13)
                color: Brand.soft
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Repeater {
                    model: Updates.content.buttons
                    OutlineButton {
                        required property int index
                        required property string modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1 // equal widths whatever the labels
                        text: modelData
                        onClicked: Updates.choose(index)
                    }
                }
            }
        }
    }
}
