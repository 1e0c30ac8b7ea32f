import QtQuick
import Vexlo
import QtQuick.Controls.Basic
import QtQuick.Layouts

// CVERow with its leading swipe (save or unsave) and the CVE menu on a right click.
SwipeDelegate {
    id: row
    required property string cveID
    required property string rankText
    required property string movementText
    required property string watchMark
    required property color rankColor
    required property string title
    required property bool saved
    required property bool hotTopic
    required property string severityText
    required property color severityColor
    required property string severityAccessible
    required property bool inKEV
    required property bool hasMomentum
    required property string momentumText
    required property color momentumColor
    required property string momentumAccessible
    required property hourlyCounts hourly
    required property bool showsSparkline
    required property color sparklineColor
    required property string signalsText
    required property string accessibleName
    required property string accessibleValue
    required property string swipeTitle
    required property int index
    readonly property bool selected: App.selectedID === cveID
    // The keyboard's place in the list, shown only while the list has the focus.
    readonly property bool keyboardCurrent: ListView.isCurrentItem && !!ListView.view && ListView.view.activeFocus
    focusPolicy: Qt.NoFocus

    objectName: "row_" + cveID
    width: ListView.view ? ListView.view.width : 0
    padding: 0
    Accessible.role: Accessible.ListItem
    Accessible.name: accessibleName
    Accessible.description: accessibleValue
    Accessible.selected: selected
    // The list is the Tab stop; the current row is what a reader is on, and its action opens
    // the page as Return does. Its labels are read in its name and description, not again.
    Accessible.focusable: true
    Accessible.onPressAction: (ApplicationWindow.window as Main).openPage(cveID, false)
    // A click also gives the list the keyboard, from this row: the arrows go on from here.
    onClicked: {
        App.selectedID = cveID;
        if (ListView.view) {
            ListView.view.currentIndex = index;
            ListView.view.forceActiveFocus(Qt.MouseFocusReason);
        }
    }

    background: Rectangle {
        readonly property color selectedTint: Qt.rgba(Brand.link.r, Brand.link.g, Brand.link.b, Brand.dark ? 0.22 : 0.12)
        readonly property color hoverTint: Qt.rgba(Brand.ink.r, Brand.ink.g, Brand.ink.b, 0.04)
        color: row.selected ? selectedTint : (row.hovered ? hoverTint : Brand.paper)
        Rectangle {
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
                leftMargin: 16
            }
            height: 1
            color: Brand.line
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 6
            color: "transparent"
            border.width: 2
            border.color: Brand.link
            visible: row.keyboardCurrent
        }
    }

    // The row's id from the swipe's and the menu's components, which this qmllint cannot follow.
    // qmllint disable unqualified
    swipe.left: Rectangle {
        width: 96
        height: row.height
        color: Brand.cyan
        PlainLabel {
            anchors.centerIn: parent
            text: row.swipeTitle
            font: Brand.ui(13, 2)
            color: Brand.paper
        }
        TapHandler {
            onTapped: {
                App.toggleSaved(row.cveID);
                row.swipe.close();
            }
        }
    }
    swipe.onCompleted: {
        App.toggleSaved(row.cveID);
        swipe.close();
    }

    // The control reads a press of any button as its own click, which would select the row: a
    // right press is taken above it, so the menu acts on the row and the selection stays.
    MouseArea {
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.RightButton
        onClicked: mouse => row.contextMenu().popup(row, mouse.x, mouse.y)
    }
    // Made on the first request: a menu in every row would cost each row at start several items.
    property Menu menu: null
    Component {
        id: menuComponent
        CVEContextMenu {
            cveID: row.cveID
            saved: row.saved
        }
    }
    // qmllint enable unqualified
    function contextMenu() {
        if (!menu)
            menu = menuComponent.createObject(row);
        return menu;
    }
    // The menu key and Shift+F10 reach what a right click and the swipe do.
    function openMenu() {
        contextMenu().popup(row, 50, row.height / 2);
    }

    contentItem: RowLayout {
        spacing: 12
        Item {
            implicitWidth: 4
        }
        // The rank, and under it how far it moved since the same hour yesterday, in a column of
        // fixed width so every row's text starts at the same place ("new today" takes two lines).
        Column {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 8
            Layout.preferredWidth: 26
            spacing: 2
            PlainLabel {
                text: row.rankText
                font: Brand.mono(13, 1)
                color: row.rankColor
            }
            PlainLabel {
                visible: row.movementText !== ""
                width: parent ? parent.width : 26
                wrapMode: Text.WordWrap
                text: row.movementText
                font: Brand.mono(9)
                color: Brand.quiet
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            spacing: 5
            RowLayout {
                spacing: 6
                PlainLabel {
                    text: row.cveID
                    font: Brand.mono(15, 2)
                    color: Brand.ink
                }
                Glyph {
                    visible: row.saved
                    symbol: Labels.content.savedSymbol
                    font: Brand.ui(10)
                    color: Brand.cyan
                    Accessible.name: Labels.content.savedAccessible
                }
                PlainLabel {
                    visible: row.hotTopic
                    text: Labels.content.hotTopic
                    font: Brand.mono(10, 2)
                    color: Brand.alert
                }
            }
            PlainLabel {
                Layout.fillWidth: true
                text: Labels.isolatedTitle(row.title)
                font: Brand.ui(13)
                color: Brand.soft
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
            RowLayout {
                spacing: 8
                SeverityTag {
                    text: row.severityText
                    tint: row.severityColor
                    accessibleName: row.severityAccessible
                    Accessible.ignored: true
                }
                KEVTag {
                    visible: row.inKEV
                    Accessible.ignored: true
                }
                MomentumTag {
                    visible: row.hasMomentum
                    text: row.momentumText || ""
                    color: row.momentumColor || Brand.quiet
                    accessibleName: row.momentumAccessible || ""
                    Accessible.ignored: true
                }
                // The watch word takes what room the tags leave and gives way first.
                RowLayout {
                    visible: row.watchMark !== ""
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 3
                    Glyph {
                        symbol: Labels.content.watchSymbol
                        font: Brand.ui(10)
                        color: Brand.cyan
                        Accessible.ignored: true
                    }
                    PlainLabel {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        text: row.watchMark
                        font: Brand.mono(10, 2)
                        color: Brand.cyan
                        Accessible.ignored: true
                    }
                }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 8
            Layout.rightMargin: 16
            Layout.leftMargin: 4
            spacing: 4
            SparklineChart {
                visible: row.showsSparkline
                Layout.alignment: Qt.AlignRight
                implicitWidth: 58
                implicitHeight: 22
                values: row.hourly
                color: row.sparklineColor
                Accessible.ignored: true
            }
            PlainLabel {
                Layout.alignment: Qt.AlignRight
                text: row.signalsText
                font: Brand.mono(12, 2)
                color: Brand.ink
            }
            PlainLabel {
                Layout.alignment: Qt.AlignRight
                text: Labels.content.signalsCaption
                font: Brand.mono(9)
                color: Brand.quiet
            }
        }
    }
}
