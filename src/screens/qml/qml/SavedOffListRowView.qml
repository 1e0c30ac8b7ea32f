import QtQuick
import Vexlo
import QtQuick.Controls.Basic
import QtQuick.Layouts

// SavedOffListRow with its trailing "Unsave" swipe.
SwipeDelegate {
    id: row
    required property string modelData
    // The last title the list had for it; empty when none is known.
    property string title
    property string unsaveTitle
    property string quietText
    readonly property bool selected: App.selectedID === modelData
    padding: 0
    onClicked: App.selectedID = modelData
    Accessible.role: Accessible.ListItem
    Accessible.name: Labels.savedOffListAccessible(modelData, title)
    Accessible.focusable: true
    Accessible.onPressAction: (ApplicationWindow.window as Main).openPage(modelData, false)
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: (ApplicationWindow.window as Main).openPage(modelData, false)
    background: Rectangle {
        color: row.selected ? Qt.rgba(Brand.link.r, Brand.link.g, Brand.link.b, Brand.dark ? 0.22 : 0.12) : Brand.paper
        Rectangle {
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
                leftMargin: 16
            }
            height: 1
            color: Brand.line
        }
    }
    // qmllint disable unqualified
    swipe.right: Rectangle {
        width: 96
        height: row.height
        anchors.right: parent.right
        color: Brand.alert
        PlainLabel {
            anchors.centerIn: parent
            text: row.unsaveTitle
            font: Brand.ui(13, 2)
            color: Brand.paper
        }
        TapHandler {
            onTapped: App.toggleSaved(row.modelData)
        }
    }
    // qmllint enable unqualified
    swipe.onCompleted: App.toggleSaved(modelData)
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }
    CVEContextMenu {
        id: menu
        cveID: row.modelData
        saved: true
    }
    contentItem: RowLayout {
        spacing: 8
        Item {
            implicitWidth: 8
        }
        Glyph {
            symbol: Labels.savedOffListSymbol
            font: Brand.ui(11)
            color: Brand.cyan
        }
        Column {
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            Layout.fillWidth: true
            spacing: 2
            PlainLabel {
                text: row.modelData
                font: Brand.mono(15, 2)
                color: Brand.ink
                Accessible.ignored: true
            }
            PlainLabel {
                objectName: "savedOffListTitle"
                visible: row.title.length > 0
                width: parent.width
                text: Labels.isolatedTitle(row.title)
                font: Brand.ui(13)
                color: Brand.soft
                maximumLineCount: 2
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
        PlainLabel {
            Layout.rightMargin: 16
            text: row.quietText
            font: Brand.mono(11)
            color: Brand.quiet
        }
    }
}
