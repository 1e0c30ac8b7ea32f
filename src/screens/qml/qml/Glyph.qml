import QtQuick
import Vexlo

// A symbol of the screens: the desktop theme's icon where it has one, drawn in the glyph's colour
// at the glyph's size, otherwise a glyph every desktop font has.
PlainLabel {
    id: glyph
    // A symbol is one character: clipped by its box, never shortened to an ellipsis.
    elide: Text.ElideNone
    property string symbol
    readonly property string iconName: Labels.themeIcon(symbol)
    readonly property var glyphs: ({
            "bookmark": "\u2606",
            "bookmark.fill": "\u2605",
            "bookmark.slash": "\u2715",
            "square.grid.3x3.square": "\u25A6",
            "square.grid.3x3": "\u25A6",
            "gearshape": "\u2699",
            "safari": "\u2197",
            "arrow.up.right": "\u2197",
            "arrow.up.forward.app": "\u2197",
            "doc.on.doc": "\u274F",
            "square.and.arrow.up": "\u21EA",
            "bubble.left": "\u275D",
            "link": "\u221E",
            "moon.zzz": "\u263E",
            "exclamationmark.shield": "\u26A0",
            "list.number": "\u2261",
            "waveform.path.ecg": "\u223F",
            "magnifyingglass": "\u2315",
            "wifi.exclamationmark": "\u26A0",
            "chevron.right": "\u203A",
            "envelope": "\u2709",
            "globe": "\u25CE",
            "exclamationmark.triangle": "\u26A0",
            "at": "@",
            "bubble.left.and.bubble.right": "\u275E",
            "paperplane": "\u27A4",
            "hand.raised": "\u2691",
            "building.columns": "\u2302",
            "arrow.clockwise": "\u21BB",
            "eye": "\u25C9"
        })
    // An em space keeps the glyph's room for the icon.
    text: iconName.length > 0 ? "\u2003" : (glyphs[symbol] !== undefined ? glyphs[symbol] : "")
    Accessible.ignored: true
    Image {
        objectName: "themeIcon"
        visible: glyph.iconName.length > 0
        anchors.centerIn: parent
        width: Math.round(glyph.font.pixelSize * 1.1)
        height: width
        sourceSize.width: width * Screen.devicePixelRatio
        sourceSize.height: height * Screen.devicePixelRatio
        source: visible ? "image://icon/" + glyph.iconName + "/" + glyph.color.toString().slice(-6) : ""
    }
}
