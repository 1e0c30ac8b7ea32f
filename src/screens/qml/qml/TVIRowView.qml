import QtQuick
import Vexlo
import QtQuick.Controls.Basic
import QtQuick.Layouts

// TVIRow: one of the publisher's records without a CVE; opens it in the browser. A plain button,
// not a delegate (Qt 6.4 workaround, no upstream report found: every ItemDelegate reads as a list
// item, and delegates take no focus; try one again from Qt 6.5, tst_accessibility).
AbstractButton {
    id: row
    required property tviRecordItem modelData
    required property int index
    padding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: true
    onClicked: Today.openRecord(index)
    // Qt 6.4 workaround (no upstream report found): a button lists Press but ignores it. Try
    // without it from Qt 6.5; tst_accessibility says whether it can go.
    function accessiblePressAction() {
        clicked();
    }
    Keys.onReturnPressed: clicked()
    // Up and Down step through the records, as in a list; the list they sit under would otherwise
    // take the arrows to one of its own rows, far above.
    function step(by: int) {
        const siblings = parent ? parent.children : [];
        let at = -1;
        for (let i = 0; i < siblings.length; ++i) {
            if (siblings[i] === row)
                at = i;
        }
        for (let i = at + by; at >= 0 && i >= 0 && i < siblings.length; i += by) {
            if (siblings[i] instanceof TVIRowView && siblings[i].visible) {
                siblings[i].forceActiveFocus(Qt.TabFocusReason);
                return;
            }
        }
    }
    Keys.onUpPressed: step(-1)
    Keys.onDownPressed: step(1)
    Accessible.role: Accessible.Button
    Accessible.name: modelData.accessibleName
    Accessible.description: modelData.hint
    background: Rectangle {
        color: row.hovered ? Qt.rgba(Brand.ink.r, Brand.ink.g, Brand.ink.b, 0.04) : "transparent"
        radius: 6
        border.width: row.visualFocus ? 2 : 0
        border.color: Brand.link
    }
    contentItem: ColumnLayout {
        spacing: 4
        RowLayout {
            Layout.topMargin: 8
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 8
            PlainLabel {
                text: row.modelData.tviID
                font: Brand.mono(11)
                color: Brand.quiet
            }
            PlainLabel {
                text: row.modelData.tier
                font: Brand.mono(11, 2)
                color: row.modelData.tierColor
            }
            Item {
                Layout.fillWidth: true
            }
            PlainLabel {
                visible: row.modelData.age.length > 0
                text: row.modelData.age
                font: Brand.mono(11)
                color: Brand.quiet
            }
        }
        PlainLabel {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: Labels.isolatedTitle(row.modelData.title)
            font: Brand.ui(13, 1)
            color: Brand.ink
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
        PlainLabel {
            visible: row.modelData.repoName.length > 0
            Layout.leftMargin: 16
            Layout.bottomMargin: 8
            text: row.modelData.repoName
            font: Brand.mono(11)
            color: Brand.quiet
        }
        Item {
            implicitHeight: 4
            visible: row.modelData.repoName.length === 0
        }
    }
}
