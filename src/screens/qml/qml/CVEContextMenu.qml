import QtQuick
import Vexlo
import QtQuick.Controls.Basic

// CVEMenu: save, open on Tarvik, copy the identifier, share.
EntryMenu {
    id: menu
    property string cveID
    property bool saved
    readonly property var titles: Labels.cveMenuTitles(menu.saved)
    objectName: "cveMenu_" + menu.cveID
    MenuItem {
        text: menu.titles[0]
        onTriggered: App.toggleSaved(menu.cveID)
    }
    readonly property bool hasRecordPage: App.hasRecordPage(menu.cveID)
    MenuItem {
        text: menu.titles[1]
        enabled: menu.hasRecordPage
        onTriggered: App.openOnTarvik(menu.cveID)
    }
    MenuItem {
        text: menu.titles[2]
        onTriggered: App.copyID(menu.cveID)
    }
    EntryMenu {
        title: menu.titles[3]
        MenuItem {
            text: Labels.copyShareText
            onTriggered: App.copyShareText(menu.cveID)
        }
        MenuItem {
            text: Labels.copyLink
            enabled: menu.hasRecordPage
            onTriggered: App.copyLink(menu.cveID)
        }
    }
}
