import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vexlo

// "Since you last looked": what changed while the window was away, a line per change that opens
// its CVE, five until "Show all"; dismissed for the rest of the run.
CardFrame {
    id: card
    objectName: "sinceLastLook"
    visible: SinceLastLook.content.shown
    implicitHeight: visible ? content.implicitHeight + 28 : 0
    ColumnLayout {
        id: content
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: 14
        }
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            SectionHeading {
                Layout.fillWidth: true
                text: SinceLastLook.content.title
                trailing: SinceLastLook.content.countText
            }
            ToolButton {
                objectName: "sinceLastLookDismiss"
                implicitWidth: 28
                implicitHeight: 28
                text: "\u2715"
                font: Brand.ui(12)
                Accessible.name: SinceLastLook.content.dismissTitle
                ToolTip.visible: hovered
                ToolTip.text: SinceLastLook.content.dismissTitle
                onClicked: SinceLastLook.dismiss()
            }
        }
        Repeater {
            model: SinceLastLook.content.lines
            delegate: ItemDelegate {
                id: line
                required property changeLineItem modelData
                Layout.fillWidth: true
                padding: 4
                Accessible.name: line.modelData.accessibleName
                // A list item offers a reader no action of its own.
                Accessible.onPressAction: SinceLastLook.open(line.modelData.cveID)
                contentItem: PlainLabel {
                    text: line.modelData.text
                    font: Brand.ui(13)
                    color: Brand.ink
                    wrapMode: Text.Wrap
                }
                background: Rectangle {
                    radius: 6
                    color: line.hovered || line.visualFocus ? Brand.canvas : "transparent"
                }
                onClicked: SinceLastLook.open(line.modelData.cveID)
            }
        }
        AccessibleButton {
            id: more
            objectName: "sinceLastLookMore"
            visible: SinceLastLook.content.canExpand
            flat: true
            padding: 4
            text: SinceLastLook.expanded ? SinceLastLook.content.showFewerTitle : SinceLastLook.content.showAllTitle
            font: Brand.ui(12, 2)
            // qmllint disable deferred-property-id
            contentItem: PlainLabel {
                text: more.text
                font: more.font
                color: Brand.link
            }
            background: Item {
            }
            onClicked: SinceLastLook.expanded = !SinceLastLook.expanded
        }
    }
}
