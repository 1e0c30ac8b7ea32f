import QtQuick

// A text that assistive technology reads as it is shown: named by its text, never a focus stop,
// and gone from the tree while hidden.
Text {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.focusable: false
    Accessible.ignored: !visible || text.length === 0
}
