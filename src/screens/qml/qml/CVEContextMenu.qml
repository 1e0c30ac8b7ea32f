import QtQuick
import QtQuick.Controls.Basic

// CVEMenu: save, open on Tarvik, copy the identifier, share.
Menu {
    property string cveID
    property bool saved
    MenuItem { text: saved ? "Remove from Saved" : "Save"; onTriggered: App.toggleSaved(cveID) }
    MenuItem { text: "Open on Tarvik"; onTriggered: App.openOnTarvik(cveID) }
    MenuItem { text: "Copy CVE ID"; onTriggered: App.copyID(cveID) }
    Menu {
        title: "Share"
        MenuItem { text: "Copy Share Text"; onTriggered: App.copyShareText(cveID) }
        MenuItem { text: "Copy Link"; onTriggered: App.copyLink(cveID) }
    }
}
