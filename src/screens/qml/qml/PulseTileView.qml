import QtQuick
import Vexlo
import QtQuick.Controls
import QtQuick.Layouts

// PulseTile: one CVE on the map; its frame springs to the new layout when the list changes.
Rectangle {
    id: tile
    required property string cveID
    required property real tileX
    required property real tileY
    required property real tileWidth
    required property real tileHeight
    required property color fill
    required property color textColor
    required property bool showsIdentifier
    required property bool showsKEVDot
    required property bool showsKEVBorder
    required property bool showsTitle
    required property bool showsMomentumLine
    required property real identifierSize
    required property real titleSize
    required property int titleLines
    required property real padding
    required property string title
    required property string momentumLine
    required property string accessibleName
    required property string accessibleValue
    // The map's identifiers changed: only then do the frames spring, and only on a window that
    // is on screen.
    property bool moving: false
    readonly property bool animates: moving && App.shown
    required property int index
    objectName: "tile_" + cveID
    x: tileX
    y: tileY
    width: tileWidth
    height: tileHeight
    // Stiff and fully damped: the tiles come to rest in under half a second without overshoot
    // (36 frames where the softer spring before drew 140).
    Behavior on x  {
        enabled: tile.animates
        SpringAnimation {
            spring: 20
            damping: 1
            epsilon: 0.5
        }
    }
    Behavior on y  {
        enabled: tile.animates
        SpringAnimation {
            spring: 20
            damping: 1
            epsilon: 0.5
        }
    }
    Behavior on width  {
        enabled: tile.animates
        SpringAnimation {
            spring: 20
            damping: 1
            epsilon: 0.5
        }
    }
    Behavior on height  {
        enabled: tile.animates
        SpringAnimation {
            spring: 20
            damping: 1
            epsilon: 0.5
        }
    }
    radius: 4
    color: fill
    border.width: showsKEVBorder ? 1.5 : 0
    border.color: Brand.alert
    // The keyboard's place on the map, outside the tile so the exploited border stays.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: 6
        color: "transparent"
        border.width: 2
        border.color: Brand.link
        visible: tile.activeFocus
    }
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.description: accessibleValue
    // A function, not the attached handler: the button role lists Press already, and the
    // handler would list it a second time.
    function accessiblePressAction() {
        (ApplicationWindow.window as Main).openPage(cveID, true);
    }
    TapHandler {
        onTapped: App.select(tile.cveID)
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    ColumnLayout {
        visible: tile.showsIdentifier
        anchors.fill: parent
        anchors.margins: tile.padding
        spacing: 3
        RowLayout {
            spacing: 4
            Layout.fillWidth: true
            PlainLabel {
                Layout.fillWidth: !tile.showsKEVDot
                Layout.maximumWidth: tile.width - 2 * tile.padding - (tile.showsKEVDot ? 10 : 0)
                text: tile.cveID
                font: Brand.mono(tile.identifierSize, 2)
                color: tile.textColor
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, Math.round(tile.identifierSize * 0.6))
            }
            Rectangle {
                visible: tile.showsKEVDot
                width: 6
                height: 6
                radius: 3
                color: Brand.alert
            }
        }
        PlainLabel {
            visible: tile.showsTitle
            Layout.fillWidth: true
            text: Labels.isolatedTitle(tile.title)
            font: Brand.ui(tile.titleSize, 1)
            color: tile.textColor
            opacity: 0.9
            wrapMode: Text.Wrap
            maximumLineCount: Math.max(1, tile.titleLines)
        }
        Item {
            Layout.fillHeight: true
        }
        PlainLabel {
            visible: tile.showsMomentumLine
            Layout.fillWidth: true
            text: tile.momentumLine
            font: Brand.mono(10, 1)
            color: tile.textColor
            opacity: 0.85
        }
    }
}
