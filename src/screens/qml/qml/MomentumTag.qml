import QtQuick
import Vexlo

// MomentumLabel: glyph and word, or "● new".
PlainLabel {
    property string accessibleName
    font: Brand.mono(11, 1)
    Accessible.role: Accessible.Paragraph
    Accessible.name: accessibleName
    Accessible.ignored: !visible
}
