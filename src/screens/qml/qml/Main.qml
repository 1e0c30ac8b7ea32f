import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The one window: the today list beside the detail column, the sheets, the toast, the menus.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    readonly property var menuData: App.menu
    width: 1180
    height: 780
    minimumWidth: 880
    minimumHeight: 620
    visible: false
    title: App.labels.wordmark
    color: Brand.paper
    palette.highlight: Brand.link
    palette.window: Brand.paper
    palette.base: Brand.card
    palette.text: Brand.ink
    palette.windowText: Brand.ink
    palette.buttonText: Brand.ink
    palette.button: Brand.card
    palette.light: Brand.line
    palette.mid: Brand.rule
    palette.dark: Brand.quiet

    // A page opened from the keyboard or by a reader's action takes the focus to its heading, so
    // what opened is read out; a selection made anywhere else leaves the focus where it is.
    function openPage(id, viaModel) {
        if (viaModel)
            App.select(id)
        else
            App.selectedID = id
        if (App.selectedID === id && detail.item && detail.item.focusHeading)
            detail.item.focusHeading()
    }
    // Where the focus was when a sheet opened; it goes back there when the sheet closes.
    property Item focusBeforeSheet: null

    // Below this width the window would show one column; the minimum size keeps it regular.
    onWidthChanged: App.compact = width < 700

    Action { id: settingsAction; text: window.menuData.application[0].title; shortcut: window.menuData.application[0].shortcut; onTriggered: App.menuSettings() }
    Action { id: updatesAction; text: window.menuData.application[1].title; enabled: Updates !== null; onTriggered: Updates.startCheckNow() }
    Action { id: refreshAction; text: window.menuData.pulse[0].title; shortcut: window.menuData.pulse[0].shortcut; onTriggered: App.menuRefresh() }
    Action { id: mapAction; objectName: "mapAction"; text: window.menuData.pulse[1].title; shortcut: window.menuData.pulse[1].shortcut; onTriggered: App.menuPulseMap() }
    Action { id: allAction; text: window.menuData.pulse[3].title; shortcut: window.menuData.pulse[3].shortcut; onTriggered: App.menuFilter(0) }
    Action { id: risingAction; text: window.menuData.pulse[4].title; shortcut: window.menuData.pulse[4].shortcut; onTriggered: App.menuFilter(1) }
    Action { id: exploitedAction; text: window.menuData.pulse[5].title; shortcut: window.menuData.pulse[5].shortcut; onTriggered: App.menuFilter(2) }
    Action { id: savedAction; text: window.menuData.pulse[6].title; shortcut: window.menuData.pulse[6].shortcut; onTriggered: App.menuFilter(3) }
    Action { id: nextAction; text: window.menuData.cve[0].title; shortcut: window.menuData.cve[0].shortcut; onTriggered: App.menuMove(1) }
    Action { id: previousAction; text: window.menuData.cve[1].title; shortcut: window.menuData.cve[1].shortcut; onTriggered: App.menuMove(-1) }
    Action { id: saveAction; objectName: "saveAction"; text: window.menuData.cve[3].title; shortcut: window.menuData.cve[3].shortcut; enabled: window.menuData.cve[3].enabled; onTriggered: App.menuToggleSaved() }
    Action { id: openAction; text: window.menuData.cve[4].title; shortcut: window.menuData.cve[4].shortcut; enabled: window.menuData.cve[4].enabled; onTriggered: App.menuOpenOnTarvik() }
    Action { id: copyAction; objectName: "copyAction"; text: window.menuData.cve[5].title; shortcut: window.menuData.cve[5].shortcut; enabled: window.menuData.cve[5].enabled; onTriggered: App.menuCopyID() }
    Action { id: quitAction; text: window.menuData.quit.title; shortcut: window.menuData.quit.shortcut; onTriggered: Qt.quit() }

    menuBar: MenuBar {
        background: Rectangle { color: Brand.card; Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Brand.line } }
        delegate: MenuBarItem {
            id: barItem
            contentItem: Text { text: barItem.text; font: Brand.ui(13); color: Brand.ink }
            background: Rectangle { color: barItem.highlighted ? Brand.canvas : "transparent" }
        }
        Menu {
            title: window.menuData.applicationTitle
            MenuItem { action: updatesAction }
            MenuSeparator {}
            MenuItem { action: settingsAction }
            MenuSeparator {}
            MenuItem { action: quitAction }
        }
        Menu {
            title: window.menuData.pulseTitle
            MenuItem { action: refreshAction }
            MenuItem { action: mapAction }
            MenuSeparator {}
            MenuItem { action: allAction }
            MenuItem { action: risingAction }
            MenuItem { action: exploitedAction }
            MenuItem { action: savedAction }
        }
        Menu {
            title: window.menuData.cveTitle
            MenuItem { action: nextAction }
            MenuItem { action: previousAction }
            MenuSeparator {}
            MenuItem { action: saveAction }
            MenuItem { action: openAction }
            MenuItem { action: copyAction }
        }
    }

    SplitView {
        id: split
        anchors.fill: parent
        orientation: Qt.Horizontal
        handle: Rectangle { implicitWidth: 1; color: Brand.line }
        TodayView {
            SplitView.preferredWidth: 410
            SplitView.minimumWidth: 340
            SplitView.maximumWidth: 500
        }
        Item {
            id: detailColumn
            objectName: "detailColumn"
            SplitView.fillWidth: true
            // A fresh page per identifier, so its scroll position starts at the top.
            Loader {
                id: detail
                anchors.fill: parent
                sourceComponent: App.selectedID.length > 0 ? detailComponent : mapComponent
            }
            Component { id: detailComponent; DetailPage { cveID: App.selectedID } }
            Component { id: mapComponent; PulseMapScreen { inSheet: false } }
        }
    }

    SettingsSheet {
        visible: App.settingsPresented
        onAboutToShow: window.focusBeforeSheet = window.activeFocusItem
        onClosed: if (window.focusBeforeSheet) window.focusBeforeSheet.forceActiveFocus()
    }

    Popup {
        objectName: "compactMapSheet"
        visible: App.compactMap
        modal: true
        anchors.centerIn: Overlay.overlay
        width: parent ? parent.width : 600
        height: parent ? parent.height : 600
        padding: 0
        onClosed: App.compactMap = false
        contentItem: Loader { active: App.compactMap; sourceComponent: PulseMapScreen { inSheet: true } }
    }

    UpdateAlert {
        updates: Updates
        onAboutToShow: window.focusBeforeSheet = window.activeFocusItem
        onClosed: if (window.focusBeforeSheet) window.focusBeforeSheet.forceActiveFocus()
    }

    ToastBubble {
        objectName: "toast"
        text: App.toastText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        z: 10
    }
}
