import QtQuick
import Vexlo
import QtQuick.Layouts

// Fact tiles in adaptive columns of at least 100 points, and wide enough for the longest word of
// their labels: a label may wrap between words, never inside one ("veröffentli-chter").
GridLayout {
    id: grid
    property list<factItem> facts
    readonly property string longestWord: {
        let longest = "";
        for (const fact of facts) {
            for (const word of fact.label.toLowerCase().replace(/-/g, "- ").split(/\s+/)) {
                if (word.length > longest.length)
                    longest = word;
            }
        }
        return longest;
    }
    TextMetrics {
        id: wordMetrics
        text: grid.longestWord
        font: Brand.mono(11)
    }
    readonly property real tileMinimum: Math.max(100, Math.ceil(wordMetrics.advanceWidth) + 24)
    // From the room its parent has, not from its own width: the columns set the grid's least
    // width, so a grid widened once would keep its columns, and its width, after a narrowing.
    readonly property real room: parent ? parent.width : width
    columns: Math.max(1, Math.floor((room + 8) / (tileMinimum + 8)))
    columnSpacing: 8
    rowSpacing: 8
    Repeater {
        model: grid.facts
        Rectangle {
            id: tile
            required property factItem modelData
            Layout.fillWidth: true
            Layout.minimumWidth: grid.tileMinimum // qmllint disable unqualified
            // Tiles of a row share their height and set their values on one line, also where
            // one label takes two lines.
            Layout.fillHeight: true
            implicitHeight: label.implicitHeight + 4 + value.implicitHeight + 24
            radius: 10
            color: modelData.alert ? Qt.rgba(Brand.alert.r, Brand.alert.g, Brand.alert.b, 0.08) : Brand.canvas
            Accessible.role: Accessible.Paragraph
            Accessible.name: modelData.accessibleName
            // A long label takes a second line in the tile rather than run past its edge.
            PlainLabel {
                id: label
                anchors {
                    left: parent.left
                    right: parent.right
                    top: parent.top
                    margins: 12
                }
                text: tile.modelData.label.toLowerCase()
                font: Brand.mono(11)
                color: Brand.quiet
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
            PlainLabel {
                id: value
                anchors {
                    left: parent.left
                    right: parent.right
                    bottom: parent.bottom
                    margins: 12
                }
                text: tile.modelData.value
                font: Brand.mono(17, 2)
                color: tile.modelData.alert ? Brand.alert : Brand.ink
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(17 * 0.7)
            }
        }
    }
}
