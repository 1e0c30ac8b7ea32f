import QtQuick
import Vexlo

// The symbol names of the screens drawn with glyphs every desktop font has.
Text {
    textFormat: Text.PlainText
    property string symbol
    readonly property var glyphs: ({
        "bookmark": "\u2606", "bookmark.fill": "\u2605", "bookmark.slash": "\u2715",
        "square.grid.3x3.square": "\u25A6", "square.grid.3x3": "\u25A6", "gearshape": "\u2699",
        "safari": "\u2197", "arrow.up.right": "\u2197", "arrow.up.forward.app": "\u2197",
        "doc.on.doc": "\u274F", "square.and.arrow.up": "\u21EA", "bubble.left": "\u275D",
        "link": "\u221E", "moon.zzz": "\u263E", "exclamationmark.shield": "\u26A0",
        "list.number": "\u2261", "waveform.path.ecg": "\u223F", "magnifyingglass": "\u2315",
        "wifi.exclamationmark": "\u26A0", "chevron.right": "\u203A", "envelope": "\u2709",
        "globe": "\u25CE", "exclamationmark.triangle": "\u26A0", "at": "@",
        "bubble.left.and.bubble.right": "\u275E", "paperplane": "\u27A4", "hand.raised": "\u2691",
        "building.columns": "\u2302", "arrow.clockwise": "\u21BB"
    })
    text: glyphs[symbol] !== undefined ? glyphs[symbol] : ""
    Accessible.ignored: true
}
