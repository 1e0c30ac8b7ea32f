import QtQuick
import Vexlo
import QtQuick.Controls.Basic
import QtQuick.Layouts

// PulseMapScreen: the head of the list as a treemap, with its legend.
Rectangle {
    id: screen
    property bool inSheet: false
    color: Brand.paper
    objectName: "pulseMapScreen"
    // The tiles of this map: made with it, so a start without the map lays out nothing.
    PulseMapModel {
        id: tiles
        screenWidth: screen.width
        mapWidth: mapArea.width
        mapHeight: mapArea.height
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            ReadableText {
                text: MapScreen.content.title
                font: Brand.ui(15, 2)
                color: Brand.ink
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
            AccessibleButton {
                visible: screen.inSheet
                text: MapScreen.content.done
                onClicked: MapScreen.dismiss()
            }
        }
        SectionHeading {
            Layout.fillWidth: true
            text: MapScreen.content.heading
            trailing: MapScreen.content.status
        }
        ReadableText {
            Layout.fillWidth: true
            text: MapScreen.content.explanation
            font: Brand.ui(12)
            color: Brand.soft
            wrapMode: Text.Wrap
        }
        Row {
            visible: MapScreen.content.problem.length > 0
            spacing: 6
            Layout.fillWidth: true
            Glyph {
                symbol: MapScreen.content.problemSymbol
                font: Brand.ui(12)
                color: Brand.soft
            }
            ReadableText {
                objectName: "mapProblem"
                text: MapScreen.content.problem
                font: Brand.ui(12)
                color: Brand.soft
                wrapMode: Text.Wrap
                width: screen.width - 56
            }
        }
        // One Tab stop: the arrows walk the tiles in list order, Return or Space opens one.
        FocusScope {
            id: mapArea
            objectName: "mapArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !tiles.empty
            activeFocusOnTab: true
            property int current: 0
            function step(by: int) {
                if (tileViews.count === 0)
                    return;
                current = Math.max(0, Math.min(tileViews.count - 1, current + by));
                const tile = tileViews.itemAt(current);
                if (tile)
                    tile.forceActiveFocus();
            }
            onActiveFocusChanged: if (activeFocus)
                step(0)
            Repeater {
                id: tileViews
                model: tiles
                // qmllint disable unqualified
                PulseTileView {
                    moving: tiles.moving
                    focus: index === mapArea.current
                    Keys.onLeftPressed: mapArea.step(-1)
                    Keys.onUpPressed: mapArea.step(-1)
                    Keys.onRightPressed: mapArea.step(1)
                    Keys.onDownPressed: mapArea.step(1)
                    Keys.onReturnPressed: (ApplicationWindow.window as Main).openPage(cveID, true)
                    Keys.onEnterPressed: (ApplicationWindow.window as Main).openPage(cveID, true)
                    Keys.onSpacePressed: (ApplicationWindow.window as Main).openPage(cveID, true)
                }
                // qmllint enable unqualified
            }
        }
        EmptyStateView {
            visible: tiles.empty
            Layout.fillWidth: true
            Layout.fillHeight: true
            content: MapScreen.content.empty
        }
        // One row, its words shrinking to 70 % to fit; past that (a long language on a narrow
        // window) it runs on to a second line rather than out of the column.
        Flow {
            id: legend
            objectName: "mapLegend"
            Layout.fillWidth: true
            spacing: 10
            // The squares and gaps keep their size; the words take what is left, in whole pixels.
            readonly property real fixedWidth: 14 * MapScreen.content.legend.length + 10 * Math.max(0, MapScreen.content.legend.length - 1)
            readonly property real wordsWidth: {
                let sum = 0;
                for (const step of MapScreen.content.legend)
                    sum += legendMetrics.advanceWidth(step.word);
                return sum;
            }
            readonly property real textScale: {
                const base = legendMetrics.font.pixelSize;
                if (base <= 0 || wordsWidth <= 0)
                    return 1;
                let pixels = base;
                while (pixels > Math.ceil(base * 0.7) && fixedWidth + wordsWidth * (pixels + 0.5) / base > width)
                    --pixels;
                return pixels / base;
            }
            FontMetrics {
                id: legendMetrics
                font: Brand.mono(10)
            }
            Accessible.role: Accessible.Paragraph
            Accessible.name: MapScreen.content.legendAccessible
            Repeater {
                model: MapScreen.content.legend
                Row {
                    id: legendEntry
                    required property legendItem modelData
                    spacing: 4
                    Rectangle {
                        objectName: "legendSwatch"
                        width: 10
                        height: 10
                        radius: 2
                        color: Brand.trend(legendEntry.modelData.momentum, Brand.dark)
                        border.color: Brand.line
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    PlainLabel {
                        text: legendEntry.modelData.word
                        font: Brand.mono(10 * legend.textScale) // qmllint disable unqualified
                        color: Brand.quiet
                        Accessible.ignored: true
                    }
                }
            }
            // What a red border (small tiles) or a red dot (larger ones) means.
            Row {
                objectName: "exploitedLegend"
                spacing: 4
                Accessible.role: Accessible.Paragraph
                Accessible.name: MapScreen.content.exploitedLegend
                Rectangle {
                    width: 10
                    height: 10
                    radius: 2
                    color: "transparent"
                    border.color: Brand.alert
                    border.width: 1.5
                    anchors.verticalCenter: parent.verticalCenter
                }
                PlainLabel {
                    text: MapScreen.content.exploitedLegend
                    font: Brand.mono(10)
                    color: Brand.quiet
                    Accessible.ignored: true
                }
            }
        }
    }
}
