import QtQuick

// A text that assistive technology reads as it is shown: named by its text, never a focus stop,
// and gone from the tree while hidden. A paragraph, not static text (Qt 6.4 workaround, no
// upstream report found: every static text reads as focusable whatever it is told; try static
// text again from Qt 6.5, with tst_accessibility).
PlainLabel {
    Accessible.role: Accessible.Paragraph
    Accessible.name: text
    Accessible.ignored: !visible || text.length === 0
}
