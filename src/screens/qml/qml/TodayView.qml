import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// TodayView: the ranked list with its filter, search, pulse card and the sections after it.
Rectangle {
    id: today
    readonly property var t: App.today
    color: Brand.paper

    // A quiet title-bar button: the symbol, with its title as tooltip and accessibility label.
    component TitleButton: ToolButton {
        id: tb
        property var button
        text: button.title
        Accessible.name: text
        function accessiblePressAction() { clicked() }
        ToolTip.visible: hovered || visualFocus
        ToolTip.text: text
        background: Rectangle { radius: 6; color: tb.hovered || tb.visualFocus ? Brand.canvas : "transparent"; border.color: tb.visualFocus ? Brand.link : "transparent" }
        contentItem: Glyph { symbol: tb.button.symbol; font: Brand.ui(16); color: Brand.link; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
    }

    Shortcut { sequences: [StandardKey.Find]; onActivated: search.forceActiveFocus() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Title bar: the wordmark and the two buttons, plus a refresh a mouse can reach.
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 10
            Layout.leftMargin: 16
            spacing: 6
            WordmarkView { size: 17 }
            Item { Layout.fillWidth: true }
            TitleButton { objectName: "refreshButton"; button: App.labels.refreshButton; onClicked: App.refresh() }
            TitleButton { objectName: "mapButton"; button: App.labels.mapButton; onClicked: App.showMap() }
            TitleButton { objectName: "settingsButton"; button: App.labels.settingsButton; onClicked: App.showSettings() }
        }

        TextField {
            id: search
            objectName: "searchField"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            placeholderText: today.t.searchPrompt
            placeholderTextColor: Brand.quiet
            text: App.searchText
            onTextEdited: App.searchText = text
            color: Brand.ink
            font: Brand.ui(13)
            Accessible.name: today.t.searchPrompt
            Keys.onEscapePressed: { text = ""; App.searchText = "" }
            Keys.onDownPressed: list.forceActiveFocus()
            background: Rectangle {
                radius: 8
                color: Brand.canvas
                border.color: search.activeFocus ? Brand.link : Brand.line
            }
        }

        ListView {
            id: list
            objectName: "cveList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: App.cveList
            boundsBehavior: Flickable.DragOverBounds
            ScrollBar.vertical: ScrollBar { Accessible.name: App.labels.listAccessible }
            reuseItems: true
            Accessible.role: Accessible.List
            Accessible.name: App.labels.listAccessible
            // The keyboard: arrows move the current row, Enter or Space opens it; the current row
            // follows the selection however it was made (menu, map, link).
            focus: true
            activeFocusOnTab: true
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: true
            currentIndex: -1
            function followSelection() {
                const row = App.cveList.indexOf(App.selectedID)
                if (row >= 0)
                    currentIndex = row
            }
            Connections {
                target: App
                function onSelectedIDChanged() { list.followSelection() }
            }
            Connections {
                target: App.cveList
                function onModelReset() { list.currentIndex = -1; list.followSelection() }
            }
            Keys.onMenuPressed: if (currentItem) currentItem.openMenu()
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier) && currentItem) {
                    currentItem.openMenu()
                    event.accepted = true
                }
            }
            Keys.onReturnPressed: openCurrent()
            Keys.onEnterPressed: openCurrent()
            Keys.onSpacePressed: openCurrent()
            function openCurrent() {
                if (currentItem)
                    ApplicationWindow.window.openPage(currentItem.cveID, false)
            }
            // Pull to refresh.
            onDragEnded: if (contentY < originY - 70) App.refresh()

            header: Column {
                width: list.width
                spacing: 10
                Item { width: 1; height: 2 }
                PulseCardView { x: 16; width: parent.width - 32 }
                Item { width: 1; height: 2 }
                FilterBar {
                    objectName: "filterBar"
                    x: 16; width: parent.width - 32
                    titles: today.t.filters
                    current: App.filter
                    accessibleName: today.t.filterTitle
                    onChosen: (index) => App.filter = index
                }
                SectionHeading {
                    objectName: "mainHeading"
                    x: 16; width: parent.width - 32
                    text: today.t.sectionTitle
                    trailing: today.t.countText
                }
            }

            delegate: CVERowDelegate {}

            footer: Column {
                width: list.width
                spacing: 0
                EmptyStateView {
                    objectName: "emptyState"
                    visible: today.t.showsEmptyState
                    width: parent.width
                    kind: today.t.emptyKind
                    title: today.t.emptyTitle
                    symbol: today.t.emptySymbol
                    description: today.t.emptyDescription
                }
                Column {
                    objectName: "savedOffList"
                    visible: today.t.showsSavedOffList
                    width: parent.width
                    SectionHeading { x: 16; width: parent.width - 32; height: 36; text: today.t.savedOffListTitle }
                    Repeater {
                        model: today.t.showsSavedOffList ? today.t.savedOffList : []
                        SavedOffListRowView { width: parent.width; unsaveTitle: today.t.unsaveTitle; quietText: today.t.quietToday }
                    }
                }
                Column {
                    objectName: "noCVEYet"
                    visible: today.t.showsNoCVEYet
                    width: parent.width
                    topPadding: 10
                    SectionHeading { x: 16; width: parent.width - 32; height: 30; text: today.t.noCVEYetTitle; trailing: today.t.noCVEYetTrailing }
                    Repeater {
                        model: today.t.records
                        TVIRowView { width: parent.width }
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
                        text: today.t.footerText
                        font: Brand.ui(12)
                        color: Brand.quiet
                        wrapMode: Text.Wrap
                    }
                    Text {
                        id: footerLink
                        // The keyboard's place: a ring, as on every other control.
                        Rectangle { anchors.fill: parent; anchors.margins: -3; radius: 4; color: "transparent"; border.width: 2; border.color: Brand.link; visible: footerLink.activeFocus }
                        text: today.t.footerLink
                        font: Brand.ui(12, 2)
                        color: Brand.link
                        Accessible.role: Accessible.Link
                        Accessible.name: text
                        Accessible.onPressAction: App.openTarvikHome()
                        activeFocusOnTab: true
                        Keys.onReturnPressed: App.openTarvikHome()
                        Keys.onSpacePressed: App.openTarvikHome()
                        TapHandler { onTapped: App.openTarvikHome() }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
            }
        }
    }
}
