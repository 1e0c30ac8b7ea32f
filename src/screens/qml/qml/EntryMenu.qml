import QtQuick
import QtQuick.Controls.Basic

// A menu as wide as its widest entry, so a title and its shortcut stay apart in any language
// (the style's menu keeps one width whatever its entries hold).
Menu {
    id: menu
    width: {
        let widest = 200;
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i);
            if (entry)
                widest = Math.max(widest, entry.implicitWidth);
        }
        return widest + menu.leftPadding + menu.rightPadding;
    }
}
