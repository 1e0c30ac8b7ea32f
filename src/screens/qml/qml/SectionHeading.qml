import QtQuick
import Vexlo
import QtQuick.Layouts

// SectionLabel: the mono heading with an optional trailing count or status.
RowLayout {
    property string text
    property string trailing
    spacing: 8
    Accessible.role: Accessible.Heading
    Accessible.name: Labels.sectionAccessible(text, trailing)
    Text {
        text: parent.text
        textFormat: Text.PlainText
        font: Brand.mono(12, 2)
        color: Brand.ink
        Accessible.ignored: true
    }
    Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
    Text {
        visible: parent.trailing.length > 0
        text: parent.trailing
        textFormat: Text.PlainText
        font: Brand.mono(11)
        color: Brand.quiet
        Accessible.ignored: true
    }
}
