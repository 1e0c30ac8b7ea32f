import QtQuick
import Vexlo
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The one window: the today list beside the detail column, the sheets, the toast, the menus.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    width: 1180
    height: 780
    minimumWidth: 880
    minimumHeight: 620
    visible: false
    title: Labels.wordmark
    color: Brand.paper
    palette.highlight: Brand.link
    palette.window: Brand.paper
    palette.base: Brand.card
    palette.button: Brand.card
    palette.light: Brand.line
    palette.mid: Brand.rule
    palette.dark: Brand.quiet
    // Text per state: one colour for all of them would show a disabled item, such as a menu
    // entry that cannot act, as enabled (and a blanket colour may land after the disabled one).
    palette.active.text: Brand.ink
    palette.inactive.text: Brand.ink
    palette.disabled.text: Brand.quiet
    palette.active.windowText: Brand.ink
    palette.inactive.windowText: Brand.ink
    palette.disabled.windowText: Brand.quiet
    palette.active.buttonText: Brand.ink
    palette.inactive.buttonText: Brand.ink
    palette.disabled.buttonText: Brand.quiet

    // A page opened from the keyboard or by a reader's action takes the focus to its heading, so
    // what opened is read out; a selection made anywhere else leaves the focus where it is.
    function openPage(id, viaModel) {
        if (viaModel)
            App.select(id)
        else
            App.selectedID = id
        const page = detail.item as DetailPage
        if (App.selectedID === id && page)
            page.focusHeading()
    }
    // Where the focus was when a sheet opened; it goes back there when the sheet closes.
    property Item focusBeforeSheet: null
    // While a sheet is open the window behind it is shown as a picture of itself, so a reader
    // meets the sheet alone: Qt 6.4 keeps every object behind a modal popup in the tree, showing.
    property bool sheetOpen: false
    function sheetOpening() {
        focusBeforeSheet = activeFocusItem
        sheetOpen = true
        split.grabToImage(result => {
            if (!window.sheetOpen)
                return
            backdrop.source = result.url
            split.visible = false
        })
    }
    function sheetClosed() {
        sheetOpen = false
        split.visible = true
        backdrop.source = ""
        if (focusBeforeSheet)
            focusBeforeSheet.forceActiveFocus()
    }

    // Below this width the window would show one column; the minimum size keeps it regular.
    onWidthChanged: App.compact = width < 700

    Action { id: settingsAction; text: Menus.application[0].title; shortcut: Menus.application[0].shortcut; onTriggered: Menus.settings() }
    Action { id: updatesAction; text: Menus.application[1].title; enabled: Updates.available; onTriggered: Updates.checkNow() }
    Action { id: refreshAction; text: Menus.pulse[0].title; shortcut: Menus.pulse[0].shortcut; onTriggered: Menus.refresh() }
    Action { id: mapAction; objectName: "mapAction"; text: Menus.pulse[1].title; shortcut: Menus.pulse[1].shortcut; onTriggered: Menus.pulseMap() }
    Action { id: allAction; text: Menus.pulse[3].title; shortcut: Menus.pulse[3].shortcut; onTriggered: Menus.filter(Today.All) }
    Action { id: risingAction; text: Menus.pulse[4].title; shortcut: Menus.pulse[4].shortcut; onTriggered: Menus.filter(Today.Rising) }
    Action { id: exploitedAction; text: Menus.pulse[5].title; shortcut: Menus.pulse[5].shortcut; onTriggered: Menus.filter(Today.Exploited) }
    Action { id: savedAction; text: Menus.pulse[6].title; shortcut: Menus.pulse[6].shortcut; onTriggered: Menus.filter(Today.Saved) }
    Action { id: nextAction; text: Menus.cve[0].title; shortcut: Menus.cve[0].shortcut; onTriggered: Menus.move(1) }
    Action { id: previousAction; text: Menus.cve[1].title; shortcut: Menus.cve[1].shortcut; onTriggered: Menus.move(-1) }
    Action { id: saveAction; objectName: "saveAction"; text: Menus.cve[3].title; shortcut: Menus.cve[3].shortcut; enabled: Menus.cve[3].enabled; onTriggered: Menus.toggleSaved() }
    Action { id: openAction; objectName: "openAction"; text: Menus.cve[4].title; shortcut: Menus.cve[4].shortcut; enabled: Menus.cve[4].enabled; onTriggered: Menus.openOnTarvik() }
    Action { id: copyAction; objectName: "copyAction"; text: Menus.cve[5].title; shortcut: Menus.cve[5].shortcut; enabled: Menus.cve[5].enabled; onTriggered: Menus.copyID() }
    Action { id: quitAction; text: Menus.quit.title; shortcut: Menus.quit.shortcut; onTriggered: Qt.quit() }

    menuBar: MenuBar {
        background: Rectangle { color: Brand.card; Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Brand.line } }
        delegate: MenuBarItem {
            id: barItem
            contentItem: Text { textFormat: Text.PlainText; text: barItem.text; font: Brand.ui(13); color: Brand.ink }
            background: Rectangle { color: barItem.highlighted ? Brand.canvas : "transparent" }
        }
        Menu {
            title: Menus.applicationTitle
            MenuItem { action: updatesAction }
            MenuSeparator {}
            MenuItem { action: settingsAction }
            MenuSeparator {}
            MenuItem { action: quitAction }
        }
        Menu {
            title: Menus.pulseTitle
            MenuItem { action: refreshAction }
            MenuItem { action: mapAction }
            MenuSeparator {}
            MenuItem { action: allAction }
            MenuItem { action: risingAction }
            MenuItem { action: exploitedAction }
            MenuItem { action: savedAction }
        }
        Menu {
            title: Menus.cveTitle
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
        // A layout, not something to read: its columns stand in its place.
        Accessible.ignored: true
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

    Image { id: backdrop; anchors.fill: split; visible: !split.visible }

    SettingsSheet {
        visible: App.settingsPresented
        onAboutToShow: window.sheetOpening()
        onClosed: window.sheetClosed()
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
        onAboutToShow: window.sheetOpening()
        onClosed: window.sheetClosed()
    }

    ToastBubble {
        objectName: "toast"
        text: App.toastText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        z: 10
    }
}
