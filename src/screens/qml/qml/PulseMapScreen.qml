import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// PulseMapScreen: the head of the list as a treemap, with its legend.
Rectangle {
    id: screen
    property bool inSheet: false
    readonly property var m: App.mapTexts
    color: Brand.paper
    objectName: "pulseMapScreen"
    onWidthChanged: App.mapModel.screenWidth = width
    Component.onCompleted: App.mapModel.screenWidth = width

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            ReadableText { textFormat: Text.PlainText; text: screen.m.title; font: Brand.ui(15, 2); color: Brand.ink; Layout.fillWidth: true; Accessible.role: Accessible.Heading }
            Button {
                visible: screen.inSheet
                text: screen.m.done
                onClicked: App.mapPresented = false
                function accessiblePressAction() { clicked() }
            }
        }
        SectionHeading { Layout.fillWidth: true; text: screen.m.heading; trailing: App.statusLine }
        ReadableText {
            Layout.fillWidth: true
            text: screen.m.explanation
            textFormat: Text.PlainText
            font: Brand.ui(12)
            color: Brand.soft
            wrapMode: Text.Wrap
        }
        // One Tab stop: the arrows walk the tiles in list order, Return or Space opens one.
        FocusScope {
            id: mapArea
            objectName: "mapArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            activeFocusOnTab: true
            property int current: 0
            function step(by) {
                const count = tiles.count
                if (count === 0)
                    return
                current = Math.max(0, Math.min(count - 1, current + by))
                const tile = tiles.itemAt(current)
                if (tile)
                    tile.forceActiveFocus()
            }
            onActiveFocusChanged: if (activeFocus && tiles.count > 0) step(0)
            // The model lays out for whichever map is on screen; the sheet and the column never
            // show at the same time.
            onWidthChanged: App.mapModel.mapWidth = width
            onHeightChanged: App.mapModel.mapHeight = height
            Component.onCompleted: { App.mapModel.mapWidth = width; App.mapModel.mapHeight = height }
            visible: !App.mapModel.empty
            Repeater {
                id: tiles
                model: App.mapModel
                PulseTileView {
                    focus: index === mapArea.current
                    Keys.onLeftPressed: mapArea.step(-1)
                    Keys.onUpPressed: mapArea.step(-1)
                    Keys.onRightPressed: mapArea.step(1)
                    Keys.onDownPressed: mapArea.step(1)
                    Keys.onReturnPressed: App.select(cveID)
                    Keys.onEnterPressed: App.select(cveID)
                    Keys.onSpacePressed: App.select(cveID)
                }
            }
        }
        EmptyStateView {
            visible: App.mapModel.empty
            Layout.fillWidth: true
            Layout.fillHeight: true
            kind: "content"
            title: screen.m.emptyTitle
            symbol: screen.m.emptySymbol
            description: screen.m.emptyDescription
        }
        Row {
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: screen.m.legendAccessible
            Accessible.focusable: false
            Repeater {
                model: screen.m.legend
                Row {
                    required property var modelData
                    spacing: 4
                    Rectangle {
                        width: 10; height: 10; radius: 2
                        color: Brand.dark, Brand.trend(modelData.momentum) // re-read on an appearance change
                        border.color: Brand.line
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text { text: modelData.word; font: Brand.mono(10); color: Brand.quiet; Accessible.ignored: true }
                }
            }
        }
    }
}
