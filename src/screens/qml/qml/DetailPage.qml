import QtQuick
import Vexlo
import QtQuick.Controls.Basic
import QtQuick.Layouts

// CVEDetailModel: everything known about one identifier today, or the off-list card.
Rectangle {
    id: page
    property string cveID
    readonly property CVEDetail d: CVEDetail {
        cveID: page.cveID
    }
    // What the page shows, as the rules made it.
    readonly property detailContent c: d.content
    color: Brand.canvas
    objectName: "detailPage"
    // The page's one column: its cards, and the toolbar above them.
    readonly property real columnWidth: Math.min(760, width - 32)
    // Each newly selected CVE's page starts at its top.
    onCveIDChanged: flick.contentY = 0
    function focusHeading() {
        identifier.forceActiveFocus();
    }
    // Page Up and Down scroll by a screenful, Home and End to the ends, from any place on the page.
    function scrollKey(event: KeyEvent) {
        if (event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.ShiftModifier)
            return;
        if (event.modifiers === Qt.ShiftModifier && event.text.trim().length === 0)
            return;
        const end = Math.max(0, flick.contentHeight - flick.height);
        if (event.key === Qt.Key_PageDown)
            flick.contentY = Math.min(end, flick.contentY + flick.height * 0.9);
        else if (event.key === Qt.Key_PageUp)
            flick.contentY = Math.max(0, flick.contentY - flick.height * 0.9);
        else if (event.key === Qt.Key_Home)
            flick.contentY = 0;
        else if (event.key === Qt.Key_End)
            flick.contentY = end;
        else if (event.text.trim().length > 0) {
            // Typing on a page is a search, as it would be in the list.
            // qmllint disable
            (ApplicationWindow.window as Main).typeIntoSearch(event.text);
            // qmllint enable
        } else
            return;
        event.accepted = true;
    }
    Keys.onPressed: event => scrollKey(event)
    // Escape leaves the page for the list.
    Keys.onEscapePressed: (ApplicationWindow.window as Main).leavePage() // qmllint disable

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        // Toolbar: save and share, over the page's column, so on a wide window they stand at its
        // edge rather than the window's.
        RowLayout {
            objectName: "detailToolbar"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.preferredWidth: page.columnWidth
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            PlainLabel {
                text: page.cveID
                font: Brand.mono(13, 2)
                color: Brand.ink
                Layout.fillWidth: true
            }
            ToolbarButton {
                id: saveButton
                symbol: page.c.toolbarSave.symbol
                objectName: "toolbarSave"
                text: page.c.toolbarSave.title
                font: Brand.ui(13)
                onClicked: App.toggleSaved(page.cveID)
            }
            ToolbarButton {
                id: shareButton
                symbol: page.c.share.symbol
                objectName: "toolbarShare"
                text: page.c.share.title
                font: Brand.ui(13)
                onClicked: shareMenu.popup(shareButton, 0, shareButton.height)
                Menu {
                    id: shareMenu
                    MenuItem {
                        text: page.c.copyShareText
                        onTriggered: App.copyShareText(page.cveID)
                    }
                    MenuItem {
                        objectName: "shareCopyLink"
                        text: page.c.copyLink
                        enabled: page.c.hasRecordPage
                        onTriggered: App.copyLink(page.cveID)
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: Brand.line
        }

        Flickable {
            id: flick
            objectName: "detailFlick"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight + 32
            clip: true
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AlwaysOn
                Accessible.name: page.c.scrollAccessible
            }
            Column {
                id: content
                width: page.columnWidth
                x: (flick.width - width) / 2
                y: 16
                spacing: 16

                // Header.
                ColumnLayout {
                    width: parent.width
                    spacing: 10
                    RowLayout {
                        spacing: 8
                        ReadableText {
                            visible: page.c.exists
                            text: page.c.rankText
                            font: Brand.mono(12, 2)
                            color: Brand.cyan
                        }
                        ReadableText {
                            objectName: "detailMovement"
                            visible: page.c.movementText !== ""
                            text: page.c.movementText
                            font: Brand.mono(12, 2)
                            color: Brand.quiet
                            Accessible.name: page.c.movementAccessible
                        }
                        ReadableText {
                            visible: page.c.hotTopic
                            text: page.c.hotTopicText
                            font: Brand.mono(12, 2)
                            color: Brand.alert
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        ReadableText {
                            visible: page.c.lastSeen
                            text: page.c.lastSeen
                            font: Brand.mono(11)
                            color: Brand.quiet
                        }
                    }
                    // The page's heading: where the focus goes when the page opens.
                    // Text, not a read-only TextEdit: that would keep Ctrl+F and other shortcuts
                    // of the window to itself while it has the focus.
                    PlainLabel {
                        id: identifier
                        objectName: "detailIdentifier"
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        Accessible.focusable: true
                        Layout.fillWidth: true
                        text: page.cveID
                        font: Brand.mono(28, 2)
                        color: Brand.ink
                        // The keyboard's place: a ring, as on every other control.
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: -3
                            radius: 4
                            color: "transparent"
                            border.width: 2
                            border.color: Brand.link
                            visible: identifier.activeFocus
                        }
                    }
                    ReadableText {
                        objectName: "detailTitle"
                        visible: page.c.showsTitle
                        Layout.fillWidth: true
                        text: Labels.isolatedTitle(page.c.title)
                        font: Brand.ui(19, 1)
                        color: Brand.ink
                        wrapMode: Text.Wrap
                    }
                    RowLayout {
                        visible: page.c.exists
                        spacing: 10
                        SeverityTag {
                            objectName: "detailSeverity"
                            compact: false
                            text: page.c.severityText
                            tint: page.c.severityColor
                            accessibleName: page.c.severityAccessible
                        }
                        KEVTag {
                            objectName: "kevBadge"
                            visible: page.c.inKEV
                        }
                        MomentumTag {
                            visible: page.c.hasMomentum
                            text: page.c.momentumText
                            color: page.c.momentumColor
                            accessibleName: page.c.momentumAccessible
                        }
                    }
                    RowLayout {
                        objectName: "watchLine"
                        visible: page.c.watchLine !== ""
                        Layout.fillWidth: true
                        spacing: 6
                        Glyph {
                            Layout.alignment: Qt.AlignTop
                            symbol: page.c.watchSymbol
                            font: Brand.ui(12)
                            color: Brand.cyan
                        }
                        ReadableText {
                            objectName: "watchLineText"
                            Layout.fillWidth: true
                            text: page.c.watchLine
                            font: Brand.ui(13)
                            color: Brand.soft
                            wrapMode: Text.Wrap
                        }
                    }
                }

                // Actions.
                ColumnLayout {
                    width: parent.width
                    spacing: 10
                    InkButton {
                        objectName: "actionOpen"
                        Layout.fillWidth: true
                        enabled: page.c.hasRecordPage
                        Accessible.description: enabled ? "" : page.c.openUnavailable
                        text: page.c.open.title
                        symbol: page.c.open.symbol
                        onClicked: App.openOnTarvik(page.cveID)
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        // Equal halves whatever their labels say.
                        OutlineButton {
                            objectName: "actionSave"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            text: page.c.save.title
                            symbol: page.c.save.symbol
                            onClicked: App.toggleSaved(page.cveID)
                            // A toggle with its state; the control would reset both at start.
                            Component.onCompleted: {
                                Accessible.name = Qt.binding(() => page.c.save.accessibleName);
                                Accessible.checkable = true;
                                Accessible.checked = Qt.binding(() => page.c.saved);
                            }
                        }
                        OutlineButton {
                            objectName: "copyID"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            text: page.c.copy.title
                            symbol: page.c.copy.symbol
                            onClicked: App.copyID(page.cveID)
                        }
                    }
                }

                // Momentum.
                CardFrame {
                    visible: page.c.showsMomentum
                    width: parent.width
                    implicitHeight: momentum.implicitHeight + 32
                    ColumnLayout {
                        id: momentum
                        anchors {
                            left: parent.left
                            right: parent.right
                            top: parent.top
                            margins: 16
                        }
                        spacing: 12
                        SectionHeading {
                            Layout.fillWidth: true
                            text: page.c.headings.momentum
                            trailing: page.c.headings.momentumTrailing
                        }
                        // The figures keep their own widths from the left; where the three
                        // do not fit the card, their captions narrow and wrap.
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 18
                            Repeater {
                                model: page.c.figures
                                Column {
                                    id: figure
                                    required property figureItem modelData
                                    readonly property real captionWidth: Math.min(figureCaption.implicitWidth, 200)
                                    Layout.fillWidth: true
                                    // A caption on two lines leaves the figures on one line.
                                    Layout.alignment: Qt.AlignTop
                                    Layout.minimumWidth: Math.min(figureValue.implicitWidth, 80)
                                    // Whole pixels: a layout that rounds a caption's width down wraps its last word.
                                    Layout.preferredWidth: Math.ceil(Math.max(figureValue.implicitWidth, captionWidth))
                                    Layout.maximumWidth: Layout.preferredWidth
                                    spacing: 1
                                    Accessible.role: Accessible.Paragraph
                                    Accessible.name: figure.modelData.accessibleName
                                    PlainLabel {
                                        id: figureValue
                                        text: figure.modelData.value
                                        font: Brand.mono(22, 2)
                                        color: Brand.ink
                                        width: Math.min(implicitWidth, figure.width)
                                    }
                                    PlainLabel {
                                        id: figureCaption
                                        objectName: "figureCaption"
                                        text: figure.modelData.caption
                                        font: Brand.ui(11)
                                        color: Brand.quiet
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                        width: Math.min(implicitWidth, figure.width)
                                    }
                                }
                            }
                            Item {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 0
                            }
                        }
                        HourlyBarsChart {
                            objectName: "hourlyBars"
                            Layout.fillWidth: true
                            implicitHeight: 120
                            hourly: page.c.hourly
                            asOf: page.c.asOf
                            recentHours: page.c.recentHours
                            Accessible.role: Accessible.Chart
                            Accessible.name: page.c.hourlyAccessible
                            Accessible.description: page.c.hourlyAccessibleValue
                        }
                        ReadableText {
                            objectName: "momentumSentence"
                            Layout.fillWidth: true
                            text: page.c.sentence
                            font: Brand.ui(12)
                            color: Brand.soft
                            wrapMode: Text.Wrap
                        }
                    }
                }

                WhyTrendingCard {
                    width: parent.width
                    cveID: page.cveID
                }

                // The last 30 days: each day's peak signals as a bar, its best rank as a mark.
                CardFrame {
                    objectName: "historyCard"
                    visible: page.c.showsHistory
                    width: parent.width
                    implicitHeight: history.implicitHeight + 32
                    ColumnLayout {
                        id: history
                        anchors {
                            left: parent.left
                            right: parent.right
                            top: parent.top
                            margins: 16
                        }
                        spacing: 8
                        SectionHeading {
                            Layout.fillWidth: true
                            text: page.c.historyHeading
                            trailing: page.c.firstSeen
                        }
                        Row {
                            id: historyChart
                            objectName: "historyChart"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 72
                            spacing: 2
                            Accessible.role: Accessible.Chart
                            Accessible.name: page.c.historyAccessible
                            Repeater {
                                model: page.c.historyDays
                                Item {
                                    id: historyDay
                                    required property historyDayItem modelData
                                    // Thirty days, two points apart, across the row.
                                    width: historyDay.parent ? (historyDay.parent.width - 29 * 2) / 30 : 0
                                    height: historyDay.parent ? historyDay.parent.height : 0
                                    Rectangle {
                                        anchors.bottom: parent.bottom
                                        width: parent.width
                                        height: historyDay.modelData.onList ? Math.max(2, parent.height * historyDay.modelData.bar) : 1
                                        radius: 1
                                        color: historyDay.modelData.onList ? Brand.cyan : Brand.line
                                        opacity: historyDay.modelData.sinceMidnight ? 0.45 : 1
                                    }
                                    // Ringed in the card's colour: a mark on a bar stays a mark.
                                    Rectangle {
                                        visible: historyDay.modelData.onList
                                        width: 9
                                        height: 9
                                        radius: 4.5
                                        x: Math.round((parent.width - width) / 2)
                                        y: Math.round((parent.height - height) * historyDay.modelData.rank)
                                        color: Brand.ink
                                        border.width: 2
                                        border.color: Brand.card
                                    }
                                }
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            PlainLabel {
                                text: page.c.historyStart
                                font: Brand.mono(10)
                                color: Brand.quiet
                            }
                            Item {
                                Layout.fillWidth: true
                            }
                            PlainLabel {
                                text: page.c.historyEnd
                                font: Brand.mono(10)
                                color: Brand.quiet
                            }
                        }
                        ReadableText {
                            objectName: "historyLegend"
                            Layout.fillWidth: true
                            text: page.c.historyLegend
                            font: Brand.ui(11)
                            color: Brand.quiet
                            wrapMode: Text.Wrap
                        }
                    }
                }

                // Facts.
                CardFrame {
                    visible: page.c.showsFacts
                    width: parent.width
                    implicitHeight: facts.implicitHeight + 32
                    ColumnLayout {
                        id: facts
                        anchors {
                            left: parent.left
                            right: parent.right
                            top: parent.top
                            margins: 16
                        }
                        spacing: 12
                        SectionHeading {
                            Layout.fillWidth: true
                            text: page.c.headings.attention
                        }
                        FactGrid {
                            Layout.fillWidth: true
                            facts: page.c.attention
                        }
                        SectionHeading {
                            Layout.fillWidth: true
                            Layout.topMargin: 4
                            text: page.c.headings.risk
                        }
                        FactGrid {
                            Layout.fillWidth: true
                            facts: page.c.risk
                        }
                    }
                }

                // Coverage.
                CardFrame {
                    objectName: "coverageCard"
                    visible: page.c.showsCoverage
                    width: parent.width
                    implicitHeight: coverage.implicitHeight + 32
                    ColumnLayout {
                        id: coverage
                        anchors {
                            left: parent.left
                            right: parent.right
                            top: parent.top
                            margins: 16
                        }
                        spacing: 4
                        SectionHeading {
                            Layout.fillWidth: true
                            Layout.bottomMargin: 6
                            text: page.c.headings.coverage
                            trailing: page.c.coverageTrailing
                        }
                        Repeater {
                            model: page.c.reports
                            ReportRowView {
                                Layout.fillWidth: true
                            }
                        }
                        ReadableText {
                            visible: page.c.more
                            Layout.topMargin: 8
                            Layout.bottomMargin: 8
                            text: page.c.more
                            font: Brand.mono(12)
                            color: Brand.quiet
                        }
                    }
                }

                // Publishers.
                CardFrame {
                    visible: page.c.showsPublishers
                    width: parent.width
                    implicitHeight: publishers.implicitHeight + 32
                    ColumnLayout {
                        id: publishers
                        anchors {
                            left: parent.left
                            right: parent.right
                            top: parent.top
                            margins: 16
                        }
                        spacing: 12
                        SectionHeading {
                            Layout.fillWidth: true
                            text: page.c.headings.publishers
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 8
                            Repeater {
                                model: page.c.domains
                                PublisherChip {
                                }
                            }
                        }
                    }
                }

                // Off the list.
                CardFrame {
                    objectName: "offListCard"
                    visible: page.c.showsOffList
                    width: parent.width
                    implicitHeight: offList.implicitHeight + 32
                    ColumnLayout {
                        id: offList
                        anchors {
                            left: parent.left
                            right: parent.right
                            top: parent.top
                            margins: 16
                        }
                        spacing: 8
                        Row {
                            spacing: 6
                            Glyph {
                                symbol: page.c.offListSymbol
                                font: Brand.ui(15, 2)
                                color: Brand.ink
                            }
                            ReadableText {
                                Accessible.role: Accessible.Heading
                                text: page.c.offListTitle
                                font: Brand.ui(15, 2)
                                color: Brand.ink
                            }
                        }
                        ReadableText {
                            objectName: "offListText"
                            Layout.fillWidth: true
                            text: page.c.offListText
                            font: Brand.ui(13)
                            color: Brand.soft
                            wrapMode: Text.Wrap
                        }
                    }
                }

                ReadableText {
                    width: parent.width
                    topPadding: 4
                    text: page.c.footer
                    font: Brand.ui(12)
                    color: Brand.quiet
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
