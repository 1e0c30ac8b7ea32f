import QtQuick
import Vexlo
import QtQuick.Controls
import QtQuick.Controls.Basic

// The one window: the today list beside the detail column, the sheets, the toast, the menus.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    width: 1180
    height: 780
    minimumWidth: 880
    minimumHeight: 620
    visible: false
    title: Labels.content.wordmark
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
            App.select(id);
        else
            App.selectedID = id;
        const page = detail.item as DetailPage;
        if (App.selectedID === id && page)
            page.focusHeading();
    }
    // Escape on a page: back to the list, on the row that was current.
    function leavePage() {
        App.selectedID = "";
        todayView.focusList();
    }
    function typeIntoSearch(text: string) {
        todayView.typeIntoSearch(text);
    }
    // Every focus stop is seen: one inside a scrolled area is scrolled into view.
    onActiveFocusItemChanged: revealFocus()
    function revealFocus() {
        const item = activeFocusItem;
        if (!item)
            return;
        let area = item.parent;
        while (area && !(area instanceof Flickable))
            area = area.parent;
        if (!area)
            return;
        const flickable = area as Flickable;
        const top = item.mapToItem(flickable.contentItem, 0, 0).y - 8;
        const bottom = top + item.height + 16;
        const first = flickable.originY;
        const last = Math.max(first, flickable.originY + flickable.contentHeight - flickable.height);
        if (top < flickable.contentY)
            flickable.contentY = Math.max(first, top);
        else if (bottom > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(last, bottom - flickable.height);
    }
    // Where the focus was when a sheet opened; it goes back there when the sheet closes.
    property Item focusBeforeSheet: null
    // While a sheet is open the window behind it is shown as a picture of itself, so a reader
    // meets the sheet alone (Qt 6.4 workaround, no upstream report found: every object behind a
    // modal popup stays in the accessibility tree, showing; try without it from Qt 6.5, with
    // tst_accessibility).
    property bool sheetOpen: false
    // A sheet may open over another (the notification question over the settings): the picture
    // and the focus to go back to belong to the first.
    property int sheetsOpen: 0
    function sheetOpening() {
        if (sheetsOpen++ > 0)
            return;
        focusBeforeSheet = activeFocusItem;
        sheetOpen = true;
        split.grabToImage(result => {
                if (!window.sheetOpen)
                    return;
                backdrop.source = result.url;
                split.visible = false;
            });
    }
    function sheetClosed() {
        sheetsOpen = Math.max(0, sheetsOpen - 1);
        if (sheetsOpen > 0)
            return;
        sheetOpen = false;
        split.visible = true;
        backdrop.source = "";
        if (focusBeforeSheet)
            focusBeforeSheet.forceActiveFocus();
    }

    // The list comes first: the detail column (the map, or a page with its chart) is begun once
    // the window's first frame is on screen, made over the next frames, and in step with the
    // selection from then on. Made while that frame was drawn, it held the frame back by a third.
    property bool firstFrameShown: false
    Connections {
        target: window
        enabled: !window.firstFrameShown
        function onFrameSwapped() {
            afterFirstFrame.start();
        }
    }
    Timer {
        id: afterFirstFrame
        interval: 0
        onTriggered: window.firstFrameShown = true
    }

    // Below this width the window would show one column; the minimum size keeps it regular.
    onWidthChanged: App.compact = width < 700

    // The commands live outside the menus, so their shortcuts work before the menus are built.
    Action {
        id: settingsAction
        text: Menus.commands.settings.title
        shortcut: Menus.commands.settings.shortcut
        onTriggered: Menus.settings()
    }
    Action {
        id: aboutAction
        objectName: "aboutAction"
        text: Menus.about.title
        onTriggered: window.showAbout()
    }
    Action {
        id: updatesAction
        text: Menus.commands.checkForUpdates.title
        enabled: Updates.available
        onTriggered: Updates.checkNow()
    }
    Action {
        id: refreshAction
        text: Menus.commands.refresh.title
        shortcut: Menus.commands.refresh.shortcut
        onTriggered: Menus.refresh()
    }
    Action {
        id: mapAction
        objectName: "mapAction"
        text: Menus.commands.pulseMap.title
        shortcut: Menus.commands.pulseMap.shortcut
        onTriggered: Menus.pulseMap()
    }
    Action {
        id: allAction
        text: Menus.commands.filterAll.title
        shortcut: Menus.commands.filterAll.shortcut
        onTriggered: Menus.filter(ListFilter.All)
    }
    Action {
        id: risingAction
        text: Menus.commands.filterRising.title
        shortcut: Menus.commands.filterRising.shortcut
        onTriggered: Menus.filter(ListFilter.Rising)
    }
    Action {
        id: exploitedAction
        text: Menus.commands.filterExploited.title
        shortcut: Menus.commands.filterExploited.shortcut
        onTriggered: Menus.filter(ListFilter.Exploited)
    }
    Action {
        id: savedAction
        text: Menus.commands.filterSaved.title
        shortcut: Menus.commands.filterSaved.shortcut
        onTriggered: Menus.filter(ListFilter.Saved)
    }
    Action {
        id: watchedAction
        text: Menus.commands.filterWatched.title
        shortcut: Menus.commands.filterWatched.shortcut
        onTriggered: Menus.filter(ListFilter.Watched)
    }
    Action {
        id: exportAction
        objectName: "exportAction"
        text: Menus.commands.exportList.title
        shortcut: Menus.commands.exportList.shortcut
        onTriggered: window.exportList()
    }
    Action {
        id: copyMarkdownAction
        objectName: "copyMarkdownAction"
        text: Menus.commands.copyListAsMarkdown.title
        shortcut: Menus.commands.copyListAsMarkdown.shortcut
        onTriggered: Menus.copyListAsMarkdown()
    }
    Action {
        id: nextAction
        text: Menus.commands.next.title
        shortcut: Menus.commands.next.shortcut
        onTriggered: Menus.move(1)
    }
    Action {
        id: previousAction
        text: Menus.commands.previous.title
        shortcut: Menus.commands.previous.shortcut
        onTriggered: Menus.move(-1)
    }
    Action {
        id: saveAction
        objectName: "saveAction"
        text: Menus.commands.toggleSaved.title
        shortcut: Menus.commands.toggleSaved.shortcut
        enabled: Menus.commands.toggleSaved.enabled
        onTriggered: Menus.toggleSaved()
    }
    Action {
        id: openAction
        objectName: "openAction"
        text: Menus.commands.openOnTarvik.title
        shortcut: Menus.commands.openOnTarvik.shortcut
        enabled: Menus.commands.openOnTarvik.enabled
        onTriggered: Menus.openOnTarvik()
    }
    Action {
        id: copyAction
        objectName: "copyAction"
        text: Menus.commands.copyID.title
        shortcut: Menus.commands.copyID.shortcut
        enabled: Menus.commands.copyID.enabled
        onTriggered: Menus.copyID()
    }
    // The help page installed with vexlo; where there is none, the shortcuts.
    Action {
        id: helpAction
        objectName: "helpAction"
        text: Menus.help.title
        shortcut: Menus.help.shortcut
        onTriggered: {
            if (!Menus.openHelp())
                window.showShortcuts();
        }
    }
    Action {
        id: shortcutsAction
        objectName: "shortcutsAction"
        text: Menus.keyboardShortcuts.title
        onTriggered: window.showShortcuts()
    }
    // Ctrl+? is Ctrl+Shift+/ on most layouts; either reaches the window. On X11 one key press
    // matches both, which Qt reports as ambiguous rather than activated: both mean this.
    Shortcut {
        sequences: [Menus.keyboardShortcuts.shortcut, "Ctrl+Shift+/"]
        onActivated: window.showShortcuts()
        onActivatedAmbiguously: window.showShortcuts()
    }
    Action {
        id: quitAction
        text: Menus.quit.title
        shortcut: Menus.quit.shortcut
        onTriggered: Qt.quit()
    }

    // The bar keeps its room on the first frame; its titles and the menus behind them are made
    // just after it. (A loader inside the window's own creation is made at once, asynchronous or
    // not: the window's incubation controller exists only after it.)
    menuBar: Loader {
        objectName: "menuBarLoader"
        active: window.firstFrameShown
        asynchronous: true
        height: 30
        // The window's actions, from a component this qmllint cannot see into.
        // qmllint disable unqualified
        sourceComponent: MenuBar {
            id: bar
            objectName: "menuBar"
            implicitHeight: 30
            background: Rectangle {
                color: Brand.card
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Brand.line
                }
            }
            delegate: MenuBarItem {
                id: barItem
                // Lit while its menu is open or the pointer is on it, never after it closed.
                readonly property bool lit: (barItem.menu !== null && barItem.menu.visible) || barItem.hovered
                contentItem: PlainLabel {
                    text: Menus.shownTitle(barItem.text)
                    font: Brand.ui(13)
                    color: Brand.ink
                }
                background: Rectangle {
                    radius: 4
                    color: barItem.lit ? Brand.canvas : "transparent"
                }
            }
            // A menu closed by Escape leaves the bar without a current item, so the next click on
            // any title opens its menu.
            function release() {
                bar.currentIndex = -1;
            }
            // F10 opens the first menu, as on most desktops; the arrows then move through the bar.
            Shortcut {
                sequence: "F10"
                context: Qt.ApplicationShortcut
                onActivated: (bar.itemAt(0) as MenuBarItem).triggered()
            }
            EntryMenu {
                objectName: "applicationMenu"
                title: Menus.applicationTitle
                onClosed: bar.release()
                MenuEntry {
                    action: aboutAction
                }
                MenuEntry {
                    action: updatesAction
                }
                MenuSeparator {
                }
                MenuEntry {
                    action: settingsAction
                    shortcutText: Menus.commands.settings.shortcutText
                }
                MenuSeparator {
                }
                MenuEntry {
                    action: quitAction
                    shortcutText: Menus.quit.shortcutText
                }
            }
            EntryMenu {
                objectName: "pulseMenu"
                title: Menus.pulseTitle
                onClosed: bar.release()
                MenuEntry {
                    action: refreshAction
                    shortcutText: Menus.commands.refresh.shortcutText
                }
                MenuEntry {
                    action: mapAction
                    shortcutText: Menus.commands.pulseMap.shortcutText
                }
                MenuSeparator {
                }
                MenuEntry {
                    action: allAction
                    shortcutText: Menus.commands.filterAll.shortcutText
                }
                MenuEntry {
                    action: risingAction
                    shortcutText: Menus.commands.filterRising.shortcutText
                }
                MenuEntry {
                    action: exploitedAction
                    shortcutText: Menus.commands.filterExploited.shortcutText
                }
                MenuEntry {
                    action: savedAction
                    shortcutText: Menus.commands.filterSaved.shortcutText
                }
                MenuEntry {
                    action: watchedAction
                    shortcutText: Menus.commands.filterWatched.shortcutText
                }
                MenuSeparator {
                }
                MenuEntry {
                    action: exportAction
                    shortcutText: Menus.commands.exportList.shortcutText
                }
                MenuEntry {
                    action: copyMarkdownAction
                    shortcutText: Menus.commands.copyListAsMarkdown.shortcutText
                }
            }
            EntryMenu {
                objectName: "cveMenu"
                title: Menus.cveTitle
                onClosed: bar.release()
                MenuEntry {
                    action: nextAction
                    shortcutText: Menus.commands.next.shortcutText
                }
                MenuEntry {
                    action: previousAction
                    shortcutText: Menus.commands.previous.shortcutText
                }
                MenuSeparator {
                }
                MenuEntry {
                    objectName: "saveEntry"
                    action: saveAction
                    shortcutText: Menus.commands.toggleSaved.shortcutText
                }
                MenuEntry {
                    action: openAction
                    shortcutText: Menus.commands.openOnTarvik.shortcutText
                }
                MenuEntry {
                    action: copyAction
                    shortcutText: Menus.commands.copyID.shortcutText
                }
            }
            EntryMenu {
                objectName: "helpMenu"
                title: Menus.helpTitle
                onClosed: bar.release()
                MenuEntry {
                    action: helpAction
                    shortcutText: Menus.help.shortcutText
                }
                MenuEntry {
                    action: shortcutsAction
                    shortcutText: Menus.keyboardShortcuts.shortcutText
                }
            }
        }
        // qmllint enable unqualified
    }

    // Where the file chooser cannot open, a sheet says so and offers the clipboard or Downloads.
    // The chooser is made on the first export: its module alone would add 1.5 MB to every start.
    property QtObject exportDialog: null
    function exportList() {
        if (!exportDialog)
            exportDialog = Qt.createComponent("ExportDialog.qml").createObject(window);
        // The chooser's own properties, on a type this file does not import.
        exportDialog.selectedFile = Menus.exportSuggestion(); // qmllint disable
        exportDialog.open(); // qmllint disable
        if (!exportDialog.visible) // qmllint disable
            Menus.exportUnavailable();
    }

    SplitView {
        id: split
        anchors.fill: parent
        // A layout, not something to read: its columns stand in its place.
        Accessible.ignored: true
        orientation: Qt.Horizontal
        // A hairline to see, a wider strip to take hold of.
        // Opaque: the picture of the window behind a sheet has nothing where the handle is clear.
        handle: Rectangle {
            objectName: "splitHandle"
            implicitWidth: 7
            color: Brand.paper
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 1
                height: parent.height
                color: Brand.line
            }
            HoverHandler {
                cursorShape: Qt.SplitHCursor
            }
        }
        TodayView {
            id: todayView
            objectName: "todayView"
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
                objectName: "detailLoader"
                anchors.fill: parent
                active: window.firstFrameShown
                // Only the first column is made in the background; from a selection on, pages
                // are made at once, so the pane never shows what was there before it.
                asynchronous: true
                onLoaded: asynchronous = false
                Connections {
                    target: App
                    function onSelectedIDChanged() {
                        detail.asynchronous = false;
                    }
                }
                sourceComponent: App.selectedID.length > 0 ? detailComponent : mapComponent
            }
            Component {
                id: detailComponent
                DetailPage {
                    cveID: App.selectedID
                }
            }
            Component {
                id: mapComponent
                PulseMapScreen {
                    inSheet: false
                }
            }
        }
    }

    Image {
        id: backdrop
        anchors.fill: split
        visible: !split.visible
    }

    // The sheets and dialogs are made the first time they are asked for, then kept.
    component Deferred: Loader {
        property bool wanted: false
        anchors.fill: parent
        active: false
        onWantedChanged: if (wanted)
            active = true
        Component.onCompleted: if (wanted)
            active = true
    }
    Deferred {
        objectName: "settingsLoader"
        wanted: App.settingsPresented
        // The window's focus before the sheet, from a component this qmllint cannot see into.
        // qmllint disable unqualified
        sourceComponent: SettingsSheet {
            visible: App.settingsPresented
            onAboutToShow: window.sheetOpening()
            onClosed: window.sheetClosed()
        }
        // qmllint enable unqualified
    }
    Deferred {
        id: aboutLoader
        objectName: "aboutLoader"
        // qmllint disable unqualified
        sourceComponent: AboutDialog {
            onAboutToShow: window.sheetOpening()
            onClosed: window.sheetClosed()
        }
        // qmllint enable unqualified
    }
    function showAbout() {
        aboutLoader.active = true;
        aboutLoader.item.open(); // qmllint disable
    }
    Deferred {
        id: shortcutsLoader
        objectName: "shortcutsLoader"
        // qmllint disable unqualified
        sourceComponent: ShortcutsWindow {
            onAboutToShow: window.sheetOpening()
            onClosed: window.sheetClosed()
        }
        // qmllint enable unqualified
    }
    function showShortcuts() {
        shortcutsLoader.active = true;
        if (!shortcutsLoader.item.visible) // qmllint disable
            shortcutsLoader.item.open(); // qmllint disable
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
        Overlay.modal: Rectangle {
            color: Brand.dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0, 0, 0, 0.3)
        }
        contentItem: Loader {
            active: App.compactMap
            sourceComponent: PulseMapScreen {
                inSheet: true
            }
        }
    }

    Deferred {
        objectName: "updateAlertLoader"
        wanted: Updates.content.presented
        // qmllint disable unqualified
        sourceComponent: UpdateAlert {
            onAboutToShow: window.sheetOpening()
            onClosed: window.sheetClosed()
        }
        // qmllint enable unqualified
    }

    Deferred {
        objectName: "exportFallbackLoader"
        wanted: Menus.exportFallbackPresented
        // qmllint disable unqualified
        sourceComponent: ExportFallbackSheet {
            onAboutToShow: window.sheetOpening()
            onClosed: window.sheetClosed()
        }
        // qmllint enable unqualified
    }

    Deferred {
        objectName: "consentLoader"
        wanted: Consent.presented
        // qmllint disable unqualified
        sourceComponent: ConsentSheet {
            // The focus inside a sheet below goes back there, not to the window behind both.
            property Item focusBefore: null
            onAboutToShow: {
                focusBefore = window.activeFocusItem;
                window.sheetOpening();
            }
            onClosed: {
                window.sheetClosed();
                if (focusBefore && window.sheetsOpen > 0)
                    focusBefore.forceActiveFocus();
            }
        }
        // qmllint enable unqualified
    }

    ToastBubble {
        objectName: "toast"
        text: App.toastText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        z: 10
    }
}
