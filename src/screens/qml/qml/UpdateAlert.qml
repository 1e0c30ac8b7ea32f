import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The update checker's alert: title, message and its buttons (the cancel one last).
Popup {
    id: alert
    objectName: "updateAlert"
    property var updates: null
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: 380
    padding: 20
    closePolicy: Popup.CloseOnEscape
    visible: updates !== null && updates.presented
    onClosed: if (updates && updates.presented) updates.dismiss()
    background: Rectangle { radius: 14; color: Brand.card; border.color: Brand.line }
    // Built when shown: most starts never show the alert.
    contentItem: Loader {
        active: alert.visible
        // Read as a dialog named by its title, its message as the description.
        Component.onCompleted: {
            parent.Accessible.name = Qt.binding(() => alert.updates ? alert.updates.alertTitle : "")
            parent.Accessible.description = Qt.binding(() => alert.updates ? alert.updates.alertMessage : "")
        }
        sourceComponent: ColumnLayout {
            spacing: 12
            ReadableText {
                objectName: "updateTitle"
                Layout.fillWidth: true
                text: alert.updates ? alert.updates.alertTitle : ""
                textFormat: Text.PlainText
                font: Brand.ui(15, 3)
                color: Brand.ink
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            ReadableText {
                Layout.fillWidth: true
                text: alert.updates ? alert.updates.alertMessage : ""
                textFormat: Text.PlainText
                font: Brand.ui(13)
                color: Brand.soft
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Repeater {
                    model: alert.updates ? alert.updates.alertButtons : []
                    OutlineButton {
                        required property int index
                        required property string modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1 // equal widths whatever the labels
                        text: modelData
                        onClicked: alert.updates.choose(index)
                    }
                }
            }
        }
    }
}
