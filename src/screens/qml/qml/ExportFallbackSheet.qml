import QtQuick
import Vexlo
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// In place of the file chooser that could not open: the clipboard, Downloads, or Cancel (last).
Popup {
    id: alert
    objectName: "exportFallback"
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: 460
    padding: 20
    closePolicy: Popup.CloseOnEscape
    visible: Menus.exportFallbackPresented
    onClosed: if (Menus.exportFallbackPresented)
        Menus.chooseExportFallback(ExportFallback.Cancel)
    background: Rectangle {
        radius: 14
        color: Brand.card
        border.color: Brand.line
    }
    // The dimming darkens in either appearance; the default one turns a dark window grey.
    Overlay.modal: Rectangle {
        color: Brand.dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0, 0, 0, 0.3)
    }
    // Built when shown: most exports never need it. The buttons' row is named only to measure
    // them, inside a component the loader makes when asked.
    // qmllint disable deferred-property-id
    contentItem: Loader {
        active: alert.visible
        // Read as a dialog named by its title, its message as the description.
        Component.onCompleted: {
            parent.Accessible.name = Qt.binding(() => Menus.exportFallbackTitle);
            parent.Accessible.description = Qt.binding(() => Menus.exportFallbackMessage);
        }
        sourceComponent: ColumnLayout {
            spacing: 12
            ReadableText {
                objectName: "exportFallbackTitle"
                Layout.fillWidth: true
                text: Menus.exportFallbackTitle
                font: Brand.ui(15, 3)
                color: Brand.ink
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            ReadableText {
                Layout.fillWidth: true
                text: Menus.exportFallbackMessage
                font: Brand.ui(13)
                color: Brand.soft
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            // Side by side while every label fits an equal share of the row, one under another
            // where a language's labels are longer.
            GridLayout {
                Layout.fillWidth: true
                columnSpacing: 10
                rowSpacing: 8
                readonly property real widest: Math.max(copyButton.implicitWidth, saveButton.implicitWidth, cancelButton.implicitWidth)
                columns: 3 * widest + 2 * columnSpacing <= width ? 3 : 1
                OutlineButton {
                    id: copyButton
                    objectName: "exportFallbackCopy"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1 // equal widths whatever the labels
                    text: Menus.exportFallbackButtons.copyAsMarkdown
                    onClicked: Menus.chooseExportFallback(ExportFallback.CopyAsMarkdown)
                }
                OutlineButton {
                    id: saveButton
                    objectName: "exportFallbackSave"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: Menus.exportFallbackButtons.saveToDownloads
                    onClicked: Menus.chooseExportFallback(ExportFallback.SaveToDownloads)
                }
                OutlineButton {
                    id: cancelButton
                    objectName: "exportFallbackCancel"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: Menus.exportFallbackButtons.cancel
                    onClicked: Menus.chooseExportFallback(ExportFallback.Cancel)
                }
            }
        }
    }
}
