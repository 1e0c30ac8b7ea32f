import QtQuick
import Vexlo
import QtQuick.Controls.Basic
import QtQuick.Layouts

// TodayView: the ranked list with its filter, search, pulse card and the sections after it.
Rectangle {
    id: today
    color: Brand.paper

    // A quiet title-bar button: the symbol, with its title as tooltip and accessibility label.
    component TitleButton: ToolbarButton {
        id: tb
        property toolbarButtonItem button
        text: button.title
        symbol: button.symbol
        ToolTip.visible: hovered || visualFocus
        ToolTip.text: text
        contentItem: Glyph {
            symbol: tb.button.symbol
            font: Brand.ui(16)
            color: Brand.link
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Shortcut {
        sequences: [StandardKey.Find] // qmllint disable unqualified
        onActivated: search.forceActiveFocus() // qmllint disable unqualified
    }
    // The list's current row takes the focus (a page left with Escape hands it back here).
    function focusList() {
        list.focusRows();
    }
    // What was typed elsewhere goes on in the search field.
    function typeIntoSearch(text: string) {
        search.forceActiveFocus();
        search.insert(search.cursorPosition, text);
        Today.searchText = search.text;
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Title bar: the wordmark and the two buttons, plus a refresh a mouse can reach.
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 10
            Layout.leftMargin: 16
            spacing: 6
            WordmarkView {
                size: 17
            }
            Item {
                Layout.fillWidth: true
            }
            TitleButton {
                objectName: "refreshButton"
                button: Today.content.refreshButton
                onClicked: App.refresh()
            }
            TitleButton {
                objectName: "mapButton"
                button: Today.content.mapButton
                onClicked: App.showMap()
            }
            TitleButton {
                objectName: "settingsButton"
                button: Today.content.settingsButton
                onClicked: App.showSettings()
            }
        }

        TextField {
            id: search
            objectName: "searchField"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            placeholderText: Today.content.searchPrompt
            placeholderTextColor: Brand.quiet
            text: Today.searchText
            onTextEdited: Today.searchText = text
            color: Brand.ink
            font: Brand.ui(13)
            Accessible.name: Today.content.searchPrompt
            Keys.onEscapePressed: {
                text = "";
                Today.searchText = "";
            }
            Keys.onDownPressed: list.focusRows()
            // Shift+Tab comes as Backtab from a keyboard and as Tab with Shift from elsewhere.
            Keys.onTabPressed: event => {
                event.accepted = !(event.modifiers & Qt.ShiftModifier);
                if (event.accepted)
                    list.focusRows();
            }
            background: Rectangle {
                radius: 8
                color: Brand.canvas
                border.color: search.activeFocus ? Brand.link : Brand.line
                border.width: search.activeFocus ? 2 : 1
            }
        }

        ListView {
            id: list
            objectName: "cveList"
            // The keys that move the selection by a page or to an end of the list.
            function isPagingKey(key: int): bool {
                return key === Qt.Key_PageDown || key === Qt.Key_PageUp || key === Qt.Key_Home || key === Qt.Key_End;
            }
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: Today.cveList
            boundsBehavior: Flickable.DragOverBounds
            ScrollBar.vertical: ScrollBar {
                Accessible.name: Today.content.listAccessible
            }
            reuseItems: true
            Accessible.role: Accessible.List
            Accessible.name: Today.content.listAccessible
            // The keyboard: arrows move the current row, Enter or Space opens it; the current row
            // follows the selection however it was made (menu, map, link).
            focus: true
            activeFocusOnTab: true
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: true
            currentIndex: -1
            function followSelection() {
                const row = Today.cveList.indexOf(App.selectedID);
                if (row >= 0)
                    currentIndex = row;
            }
            Connections {
                target: App
                function onSelectedIDChanged() {
                    list.followSelection();
                }
            }
            Connections {
                target: Today.cveList
                function onModelReset() {
                    list.currentIndex = -1;
                    list.followSelection();
                }
            }
            // A new search or filter starts at its outcome: the filters, the heading with its
            // count, then the first rows or the empty state, wherever the list was scrolled.
            property real filterTop: 0
            Connections {
                target: Today
                function onSearchTextChanged() {
                    revealLater.restart();
                }
                function onFilterChanged() {
                    revealLater.restart();
                }
            }
            // After the list took the change.
            Timer {
                id: revealLater
                interval: 0
                onTriggered: list.revealOutcome()
            }
            function revealOutcome() {
                if (contentY <= originY + filterTop)
                    return;
                // The model's changes first, so that the bounds are the new list's.
                forceLayout();
                contentY = Math.max(originY, Math.min(originY + filterTop, originY + contentHeight - height));
            }
            // The list's Tab stop is its current row; the filters in its header are the next one.
            // Focusing the list itself would bring back whichever of the two had the focus last.
            function focusRows() {
                if (count > 0 && currentIndex < 0)
                    currentIndex = 0;
                if (currentItem) {
                    currentItem.forceActiveFocus();
                    return;
                }
                // No rows: the list itself would be a stop nobody sees; the one after it takes it.
                const next = nextItemInFocusChain(true);
                if (next && next !== list)
                    next.forceActiveFocus();
                else
                    forceActiveFocus();
            }
            // Shift+Tab from the filters: the rows, or with none the search before them.
            function focusRowsBackward() {
                if (count > 0)
                    focusRows();
                else
                    search.forceActiveFocus();
            }
            function leaveRowsBackward(event: KeyEvent) {
                event.accepted = !!currentItem && currentItem.activeFocus;
                if (event.accepted)
                    search.forceActiveFocus();
            }
            Keys.onBacktabPressed: event => leaveRowsBackward(event)
            Keys.onTabPressed: event => {
                if (event.modifiers & Qt.ShiftModifier) {
                    leaveRowsBackward(event);
                } else {
                    // The list itself holds the focus at launch: Tab goes to the rows first.
                    event.accepted = Window.activeFocusItem === list && count > 0;
                    if (event.accepted)
                        focusRows();
                }
            }
            Keys.onMenuPressed: openMenu()
            Keys.onPressed: event => {
                if (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier) && currentItem) {
                    openMenu();
                    event.accepted = true;
                } else if (event.modifiers === Qt.NoModifier && list.isPagingKey(event.key)) {
                    step(event.key);
                    event.accepted = true;
                }
            }
            // Page Up and Down move the current row by a screenful, Home and End to the ends.
            function step(key: int) {
                if (count === 0)
                    return;
                const rows = Math.max(1, Math.floor(height / (currentItem ? currentItem.height : 70)) - 1);
                let row = Math.max(currentIndex, 0);
                if (key === Qt.Key_Home)
                    row = 0;
                else if (key === Qt.Key_End)
                    row = count - 1;
                else
                    row += key === Qt.Key_PageDown ? rows : -rows;
                currentIndex = Math.max(0, Math.min(count - 1, row));
                positionViewAtIndex(currentIndex, ListView.Contain);
                focusRows();
            }
            Keys.onReturnPressed: openCurrent()
            Keys.onEnterPressed: openCurrent()
            Keys.onSpacePressed: openCurrent()
            function openCurrent() {
                if (currentIndex >= 0)
                    (ApplicationWindow.window as Main).openPage(Today.cveList.idAt(currentIndex), false); // qmllint disable
            }
            function openMenu() {
                if (currentItem)
                    currentItem.openMenu(); // qmllint disable
            }
            // Dragging the list down past its top refreshes it, as a pull does.
            onDragEnded: if (contentY < originY - 70)
                App.refresh()
            // The list stays at its top while the header grows (the card's chart arriving, an
            // empty state giving way to rows) until the user scrolls or steps away from it.
            property bool pinnedToTop: true
            onMovementStarted: pinnedToTop = false
            onMovementEnded: pinnedToTop = atYBeginning
            onCurrentIndexChanged: if (activeFocus && currentIndex > 0)
                pinnedToTop = false
            onOriginYChanged: keepAtTop()
            onContentHeightChanged: keepAtTop()
            // Positioning makes delegates, which change the content's height again: without the
            // guard a tall window recursed until the stack ran out.
            property bool positioning: false
            function keepAtTop() {
                if (!pinnedToTop || positioning)
                    return;
                // A Tab stop below the rows (a record, the footer's link) is stepping away too;
                // asked here because revealing it is what makes the delegates that land here.
                if (focusBelowRows()) {
                    pinnedToTop = false;
                    return;
                }
                positioning = true;
                positionViewAtBeginning();
                positioning = false;
            }

            function focusBelowRows(): bool {
                for (let item = Window.activeFocusItem; item; item = item.parent) {
                    if (item === footerItem)
                        return true;
                }
                return false;
            }

            header: Column {
                width: list.width // qmllint disable unqualified
                spacing: 10
                Item {
                    width: 1
                    height: 2
                }
                SinceLastLookCard {
                    x: 16
                    width: parent.width - 32
                }
                PulseCardView {
                    x: 16
                    width: parent.width - 32
                }
                Item {
                    width: 1
                    height: 2
                }
                FilterBar {
                    id: filterBar
                    objectName: "filterBar"
                    onYChanged: list.filterTop = y // qmllint disable unqualified
                    Component.onCompleted: list.filterTop = y // qmllint disable unqualified
                    x: 16
                    width: parent.width - 32
                    choices: Today.content.filters
                    wraps: true
                    current: Today.filter
                    onChosen: index => Today.filter = index
                    leavesBackward: true
                    onLeftBackward: list.focusRowsBackward() // qmllint disable unqualified
                }
                SectionHeading {
                    objectName: "mainHeading"
                    x: 16
                    width: parent.width - 32
                    text: Today.content.sectionTitle
                    trailing: Today.content.countText
                }
            }

            delegate: CVERowDelegate {
            }

            footer: Column {
                width: list.width // qmllint disable unqualified
                spacing: 0
                EmptyStateView {
                    objectName: "emptyState"
                    visible: Today.content.showsEmptyState
                    width: parent.width
                    content: Today.content.empty
                }
                Column {
                    objectName: "savedOffList"
                    visible: Today.content.showsSavedOffList
                    width: parent.width
                    SectionHeading {
                        x: 16
                        width: parent.width - 32
                        height: 36
                        text: Today.content.savedOffListTitle
                    }
                    Repeater {
                        model: Today.content.savedOffList
                        SavedOffListRowView {
                            width: parent.width
                            unsaveTitle: Today.content.unsaveTitle
                            quietText: Today.content.quietToday
                        }
                    }
                }
                Column {
                    objectName: "noCVEYet"
                    visible: Today.content.showsNoCVEYet
                    width: parent.width
                    topPadding: 10
                    SectionHeading {
                        x: 16
                        width: parent.width - 32
                        height: 30
                        text: Today.content.noCVEYetTitle
                        trailing: Today.content.noCVEYetTrailing
                    }
                    Repeater {
                        model: Today.content.records
                        TVIRowView {
                            width: parent.width
                        }
                    }
                }
                Column {
                    width: parent.width
                    padding: 16
                    topPadding: 12
                    bottomPadding: 12
                    spacing: 6
                    ReadableText {
                        width: parent.width - 32
                        text: Today.content.footerText
                        font: Brand.ui(12)
                        color: Brand.quiet
                        wrapMode: Text.Wrap
                    }
                    PlainLabel {
                        id: footerLink
                        text: Today.content.footerLink
                        font: Brand.ui(12, 2)
                        color: Brand.link
                        Accessible.role: Accessible.Link
                        Accessible.name: text
                        function accessiblePressAction() {
                            Today.openTarvikHome();
                        }
                        activeFocusOnTab: true
                        Keys.onReturnPressed: Today.openTarvikHome()
                        Keys.onSpacePressed: Today.openTarvikHome()
                        // The keyboard's place: a ring, as on every other control.
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: -3
                            radius: 4
                            color: "transparent"
                            border.width: 2
                            border.color: Brand.link
                            visible: footerLink.activeFocus
                        }
                        TapHandler {
                            onTapped: Today.openTarvikHome()
                        }
                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
            }
        }
    }
}
