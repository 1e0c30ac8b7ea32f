import QtQuick
import QtQuick.Controls.Basic

// CVEMenu: save, open on Tarvik, copy the identifier, share.
Menu {
    property string cveID
    property bool saved
    readonly property var titles: App.cveMenuTitles(saved)
    objectName: "cveMenu_" + cveID
    MenuItem { text: titles[0]; onTriggered: App.toggleSaved(cveID) }
    readonly property bool hasRecordPage: App.hasRecordPage(cveID)
    MenuItem { text: titles[1]; enabled: hasRecordPage; onTriggered: App.openOnTarvik(cveID) }
    MenuItem { text: titles[2]; onTriggered: App.copyID(cveID) }
    Menu {
        title: titles[3]
        MenuItem { text: App.labels.copyShareText; onTriggered: App.copyShareText(cveID) }
        MenuItem { text: App.labels.copyLink; enabled: hasRecordPage; onTriggered: App.copyLink(cveID) }
    }
}
