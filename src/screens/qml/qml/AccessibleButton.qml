import QtQuick
import QtQuick.Controls.Basic

// A button a screen reader can press, named by its text unless a use names it otherwise.
Button {
    Accessible.name: text
    // Qt 6.4 workaround (no upstream report found): a button lists Press but ignores it. Try
    // without it from Qt 6.5; tst_accessibility says whether it can go.
    function accessiblePressAction() {
        clicked();
    }
}
