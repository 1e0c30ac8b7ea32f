import QtQuick
import QtQuick.Controls.Basic

// A button a screen reader can press, named by its text unless a use names it otherwise.
Button {
    Accessible.name: text
    // Qt 6.4 workaround: a button lists Press but ignores it; re-check from Qt 6.5 (tst_accessibility).
    function accessiblePressAction() {
        clicked();
    }
}
