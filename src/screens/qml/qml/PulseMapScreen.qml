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
            Text { textFormat: Text.PlainText; text: MapScreen.title; font: Brand.ui(15, 2); color: Brand.ink; Layout.fillWidth: true }
            Button {
                visible: screen.inSheet
                text: MapScreen.done
                onClicked: MapScreen.dismiss()
            }
        }
        SectionHeading { Layout.fillWidth: true; text: MapScreen.heading; trailing: MapScreen.status }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: MapScreen.explanation
            font: Brand.ui(12)
            color: Brand.soft
            wrapMode: Text.Wrap
        }
        Item {
            id: mapArea
            objectName: "mapArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !tiles.empty
            Repeater {
                model: tiles
                PulseTileView { moving: tiles.moving } // qmllint disable unqualified
            }
        }
        EmptyStateView {
            visible: tiles.empty
            Layout.fillWidth: true
            Layout.fillHeight: true
            kind: Today.Message
            title: MapScreen.emptyTitle
            symbol: MapScreen.emptySymbol
            description: MapScreen.emptyDescription
        }
        Row {
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: MapScreen.legendAccessible
            Repeater {
                model: MapScreen.legend
                Row {
                    id: legendEntry
                    required property var modelData
                    spacing: 4
                    Rectangle {
                        width: 10; height: 10; radius: 2
                        color: Brand.dark, Brand.trend(legendEntry.modelData.momentum) // re-read on an appearance change
                        border.color: Brand.line
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text { textFormat: Text.PlainText; text: legendEntry.modelData.word; font: Brand.mono(10); color: Brand.quiet; Accessible.ignored: true }
                }
            }
        }
    }
}
