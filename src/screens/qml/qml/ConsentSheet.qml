import QtQuick
import Vexlo
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The question before the first alert, as a sheet of the window: Allow, or Don't Allow (last).
Popup {
    id: sheet
    objectName: "consentSheet"
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: 380
    padding: 20
    closePolicy: Popup.CloseOnEscape
    visible: Consent.presented
    // Escape or a closed window: no answer, so the question comes again next time.
    onClosed: if (Consent.presented)
        Consent.dismiss()
    onOpened: allowButton.forceActiveFocus()
    background: Rectangle {
        radius: 14
        color: Brand.card
        border.color: Brand.line
    }
    // The dimming darkens in either appearance; the default one turns a dark window grey.
    Overlay.modal: Rectangle {
        color: Brand.dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0, 0, 0, 0.3)
    }
    // The first button takes the focus when the sheet opens.
    // qmllint disable deferred-property-id
    contentItem: ColumnLayout {
        spacing: 12
        // Read as a dialog named by its question, the explanation as its description.
        Component.onCompleted: {
            parent.Accessible.name = Qt.binding(() => Consent.content.title);
            parent.Accessible.description = Qt.binding(() => Consent.content.message);
        }
        ReadableText {
            objectName: "consentTitle"
            Layout.fillWidth: true
            text: Consent.content.title
            font: Brand.ui(15, 3)
            color: Brand.ink
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        ReadableText {
            Layout.fillWidth: true
            text: Consent.content.message
            font: Brand.ui(13)
            color: Brand.soft
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            OutlineButton {
                id: allowButton
                objectName: "consentAllow"
                Layout.fillWidth: true
                Layout.preferredWidth: 1 // equal widths whatever the labels
                text: Consent.content.allow
                onClicked: Consent.answer(true)
            }
            OutlineButton {
                objectName: "consentDeny"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Consent.content.deny
                onClicked: Consent.answer(false)
            }
        }
    }
    // qmllint enable deferred-property-id
}
