import QtQuick
import Vexlo
import QtQuick.Controls.Basic

// CVEMenu: save, open on Tarvik, copy the identifier, share.
EntryMenu {
    id: menu
    property string cveID
    property bool saved
    readonly property cveMenuTitles titles: Labels.cveMenuTitles(menu.saved)
    objectName: "cveMenu_" + menu.cveID
    MenuItem {
        text: menu.titles.toggleSaved
        onTriggered: App.toggleSaved(menu.cveID)
    }
    readonly property bool hasRecordPage: App.hasRecordPage(menu.cveID)
    MenuItem {
        text: menu.titles.openOnTarvik
        enabled: menu.hasRecordPage
        onTriggered: App.openOnTarvik(menu.cveID)
    }
    MenuItem {
        text: menu.titles.copyID
        onTriggered: App.copyID(menu.cveID)
    }
    EntryMenu {
        title: menu.titles.share
        MenuItem {
            text: menu.titles.copyShareText
            onTriggered: App.copyShareText(menu.cveID)
        }
        MenuItem {
            text: menu.titles.copyLink
            enabled: menu.hasRecordPage
            onTriggered: App.copyLink(menu.cveID)
        }
    }
}
