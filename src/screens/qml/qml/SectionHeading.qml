import QtQuick
import Vexlo
import QtQuick.Layouts

// SectionLabel: the mono heading with an optional trailing count or status. The trailing text
// keeps up to half the width before it is cut short with an ellipsis; the heading wraps.
RowLayout {
    id: heading
    property string text
    property string trailing
    spacing: 8
    Accessible.role: Accessible.Heading
    Accessible.name: Labels.sectionAccessible(text, trailing)
    PlainLabel {
        // A long heading takes a second line rather than crowd out a short count.
        Layout.fillWidth: true
        Layout.minimumWidth: 8
        text: heading.text
        font: Brand.mono(12, 2)
        color: Brand.ink
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        maximumLineCount: 2
        Accessible.ignored: true
    }
    PlainLabel {
        id: trailingLabel
        objectName: "headingTrailing"
        visible: heading.trailing.length > 0
        Layout.fillWidth: true
        Layout.minimumWidth: Math.min(implicitWidth, 160)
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
