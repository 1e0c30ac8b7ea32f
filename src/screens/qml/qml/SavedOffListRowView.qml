import QtQuick
import Vexlo
import QtQuick.Controls.Basic
import QtQuick.Layouts

// SavedOffListRow with its trailing "Unsave" swipe.
SwipeDelegate {
    id: row
    required property savedOffListItem modelData
    readonly property string cveID: modelData.cveID
    property string unsaveTitle
    property string quietText
    readonly property bool selected: App.selectedID === cveID
    padding: 0
    onClicked: App.selectedID = cveID
    Accessible.role: Accessible.ListItem
    Accessible.name: modelData.accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: (ApplicationWindow.window as Main).openPage(cveID, false)
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: (ApplicationWindow.window as Main).openPage(cveID, false)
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
            onTapped: App.toggleSaved(row.cveID)
        }
    }
    // qmllint enable unqualified
    swipe.onCompleted: App.toggleSaved(cveID)
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }
    CVEContextMenu {
        id: menu
        cveID: row.cveID
        saved: true
    }
    contentItem: RowLayout {
        spacing: 8
        Item {
            implicitWidth: 8
        }
        Glyph {
            symbol: Labels.content.savedOffListSymbol
            font: Brand.ui(11)
            color: Brand.cyan
        }
        Column {
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            Layout.fillWidth: true
            spacing: 2
            PlainLabel {
                text: row.cveID
                font: Brand.mono(15, 2)
                color: Brand.ink
                Accessible.ignored: true
            }
            PlainLabel {
                objectName: "savedOffListTitle"
                visible: row.modelData.title.length > 0
                width: parent.width
                text: Labels.isolatedTitle(row.modelData.title)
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
