import QtQuick
import Vexlo
import QtQuick.Controls.Basic

// A segmented control: one button per choice, the current one filled. It is one Tab stop, the
// current segment; Left and Right choose the neighbour, as in a row of tabs.
Rectangle {
    id: bar
    property choicesContent choices
    property int current: 0
    signal chosen(int index)
    // Shift+Tab from the bar is the owner's to place, when it says so (a list whose header the bar
    // is in would otherwise hand the focus straight back to the bar).
    property bool leavesBackward: false
    signal leftBackward
    function leaveBackward(event: KeyEvent) {
        holding = null;
        event.accepted = leavesBackward;
        if (event.accepted)
            leftBackward();
    }
    // Where the titles do not all fit one row (a long translation, five choices in a narrow
    // sidebar), a bar that wraps takes two: the first holds the larger half.
    // Measured at the checked segment's font, the widest a title is drawn; a title may run a
    // pixel into each side of the segment's padding of 6.
    property bool wraps: false
    readonly property int rows: wraps ? choices.rows(Brand.ui(12, 2), bar.width - 4, 10) : 1
    readonly property int firstRowCount: rows > 1 ? Math.ceil(choices.count / 2) : choices.count
    implicitHeight: 4 + 26 * rows
    radius: 8
    color: Brand.canvas
    border.color: Brand.line
    Accessible.role: Accessible.PageTabList
    Accessible.name: choices.accessibleName
    function choose(index: int) {
        if (index < 0 || index >= choices.count)
            return;
        chosen(index);
        const segment = segments.itemAt(index);
        if (segment) {
            segment.forceActiveFocus();
            holding = segment;
        }
    }
    // Only the current segment is a Tab stop. Set here, again after every change of focus, rather
    // than bound: a button that has had the focus writes its own policy over a binding.
    function updateStops() {
        for (let i = 0; i < segments.count; ++i) {
            const segment = segments.itemAt(i) as TabButton;
            // The one holding the focus is set again once it has let it go.
            if (segment && !segment.activeFocus) {
                segment.focusPolicy = i === current ? Qt.StrongFocus : Qt.ClickFocus;
                segment.activeFocusOnTab = i === current;
            }
        }
    }
    onCurrentChanged: updateStops()
    // A list behind the bar lays out its new rows a little later, and its current row then
    // takes the focus inside the list; the keyboard stays on the segment it chose.
    property Item holding: null
    Connections {
        target: bar.Window.window
        function onActiveFocusItemChanged() {
            const held = bar.holding;
            const now = bar.Window.activeFocusItem;
            if (!held || now === held)
                return;
            bar.holding = null;
            if (now && now.objectName.startsWith("row_"))
                held.forceActiveFocus();
        }
    }
    Item {
        id: segmentArea
        anchors.fill: parent
        anchors.margins: 2
        Repeater {
            id: segments
            model: bar.choices.titles
            onItemAdded: bar.updateStops()
            // A tab button, so it reads as a page tab with its checked state (Qt 6.4 workaround, no
            // upstream report found: a plain button ignores the role asked of it; try a plain one
            // again from Qt 6.5, tst_accessibility).
            // qmllint disable unqualified
            TabButton {
                id: seg
                required property int index
                required property string modelData
                readonly property bool onFirstRow: index < bar.firstRowCount
                readonly property int perRow: onFirstRow ? bar.firstRowCount : bar.choices.count - bar.firstRowCount
                width: segmentArea.width / Math.max(1, perRow)
                height: segmentArea.height / bar.rows
                x: (onFirstRow ? index : index - bar.firstRowCount) * width
                y: onFirstRow ? 0 : height
                text: modelData
                checkable: true
                checked: bar.current === index
                onClicked: bar.chosen(index)
                Keys.onLeftPressed: bar.choose(index - 1)
                Keys.onRightPressed: bar.choose(index + 1)
                onActiveFocusChanged: Qt.callLater(bar.updateStops)
                // Any other key, Tab among them, moves on from the choice.
                Keys.onPressed: bar.holding = null
                Keys.onBacktabPressed: event => bar.leaveBackward(event)
                Keys.onTabPressed: event => {
                    if (event.modifiers & Qt.ShiftModifier) {
                        bar.leaveBackward(event);
                    } else {
                        bar.holding = null;
                        event.accepted = false;
                    }
                }
                Accessible.name: modelData
                Accessible.onPressAction: bar.chosen(seg.index)
                // qmllint enable unqualified
                font: Brand.ui(12, checked ? 2 : 0)
                contentItem: PlainLabel {
                    text: seg.text
                    font: seg.font
                    // The rows are chosen so that every title fits; a title within a pixel of its
                    // segment's width stays whole.
                    elide: Text.ElideNone
                    color: Brand.ink
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 6
                    color: seg.checked ? Brand.card : "transparent"
                    border.width: seg.visualFocus ? 2 : 1
                    border.color: seg.visualFocus ? Brand.link : (seg.checked ? Brand.rule : "transparent")
                }
            }
        }
    }
}
