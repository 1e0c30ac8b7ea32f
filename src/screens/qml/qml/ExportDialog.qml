import QtQuick
import QtQuick.Dialogs
import Vexlo

// The system's file chooser for the list's export (the desktop portal's where the platform theme
// uses it); the name's suffix picks the format.
FileDialog {
    id: dialog
    objectName: "exportDialog"
    title: Menus.exportTitle
    fileMode: FileDialog.SaveFile
    acceptLabel: Menus.exportAccept
    nameFilters: Menus.exportNameFilters
    onAccepted: Menus.exportList(dialog.selectedFile)
}
