import QtQuick
import Vexlo
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The application's About dialog: the wordmark, the version and build, what it is.
Popup {
    id: about
    objectName: "aboutDialog"
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: 340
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
    contentItem: ColumnLayout {
        spacing: 10
        // Read as a dialog named as the menu item that opens it.
        Component.onCompleted: parent.Accessible.name = Qt.binding(() => Menus.about.title)
        WordmarkView {
            size: 22
            Layout.alignment: Qt.AlignHCenter
        }
        ReadableText {
            objectName: "aboutVersion"
            Layout.alignment: Qt.AlignHCenter
            text: Menus.aboutVersion
            font: Brand.mono(12)
            color: Brand.soft
        }
        ReadableText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Menus.aboutText
            font: Brand.ui(13)
            color: Brand.ink
            wrapMode: Text.Wrap
        }
        ReadableText {
            objectName: "aboutLicence"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Menus.aboutLicence
            font: Brand.ui(11)
            color: Brand.soft
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 16
            LinkButton {
                objectName: "aboutWebsite"
                text: Menus.aboutWebsite
                onClicked: Menus.openWebsite()
            }
            LinkButton {
                objectName: "aboutReportProblem"
                text: Menus.aboutReportProblem
                onClicked: Menus.reportProblem()
            }
        }
        OutlineButton {
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: SettingsScreen.content.done
            onClicked: about.close()
        }
    }
    component LinkButton: AccessibleButton {
        id: link
        flat: true
        Accessible.role: Accessible.Link
        contentItem: PlainLabel {
            text: link.text
            font: Brand.ui(13)
            color: Brand.link
        }
        background: Item {
        }
    }
}
