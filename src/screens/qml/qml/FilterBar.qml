import QtQuick
import Vexlo
import QtQuick.Controls.Basic

// A segmented control: one button per choice, the current one filled.
Rectangle {
    id: bar
    property var titles: []
    property int current: 0
    property string accessibleName
    signal chosen(int index)
    implicitHeight: 30
    radius: 8
    color: Brand.canvas
    border.color: Brand.line
    Accessible.role: Accessible.PageTabList
    Accessible.name: accessibleName
    Row {
        anchors.fill: parent
        anchors.margins: 2
        Repeater {
            model: bar.titles
            // qmllint disable unqualified
            Button {
                id: seg
                required property int index
                required property string modelData
                width: (bar.width - 4) / bar.titles.length
                height: bar.height - 4
                text: modelData
                checkable: true
                checked: bar.current === index
                onClicked: bar.chosen(index)
                // qmllint enable unqualified
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                font: Brand.ui(12, checked ? 2 : 0)
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: seg.text; font: seg.font
                    color: Brand.ink
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 6
                    color: seg.checked ? Brand.card : "transparent"
                    border.color: seg.checked ? Brand.rule : (seg.visualFocus ? Brand.link : "transparent")
                }
            }
        }
    }
}
