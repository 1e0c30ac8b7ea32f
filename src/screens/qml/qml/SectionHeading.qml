import QtQuick
import Vexlo
import QtQuick.Layouts

// SectionLabel: the mono heading with an optional trailing count or status, which is cut short
// with an ellipsis rather than run out of the heading's frame.
RowLayout {
    id: heading
    property string text
    property string trailing
    spacing: 8
    Accessible.role: Accessible.Heading
    Accessible.name: Labels.sectionAccessible(text, trailing)
    PlainLabel {
        text: heading.text
        font: Brand.mono(12, 2)
        color: Brand.ink
        Accessible.ignored: true
    }
    PlainLabel {
        objectName: "headingTrailing"
        visible: heading.trailing.length > 0
        Layout.fillWidth: true
        Layout.minimumWidth: 8
        horizontalAlignment: Text.AlignRight
        text: heading.trailing
        font: Brand.mono(11)
        color: Brand.quiet
        Accessible.ignored: true
    }
    Item {
        visible: heading.trailing.length === 0
        Layout.fillWidth: true
    }
}
