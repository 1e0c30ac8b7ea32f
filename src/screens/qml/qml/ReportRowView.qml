import QtQuick
import Vexlo
import QtQuick.Controls.Basic
import QtQuick.Layouts

// ReportRow: a coverage report, a button only when it has an address.
ItemDelegate {
    id: row
    required property reportItem modelData
    objectName: "reportRow"
    padding: 0
    enabled: modelData.hasURL
    hoverEnabled: modelData.hasURL
    onClicked: App.openURL(modelData.url)
    focusPolicy: modelData.hasURL ? Qt.StrongFocus : Qt.NoFocus
    Accessible.focusable: modelData.hasURL
    Accessible.onPressAction: if (modelData.hasURL)
        App.openURL(modelData.url)
    Keys.onReturnPressed: App.openURL(modelData.url)
    Accessible.role: modelData.hasURL ? Accessible.Button : Accessible.StaticText
    Accessible.name: modelData.accessibleName
    Accessible.description: modelData.hint
    background: Item {
        Rectangle {
            visible: row.modelData.divider
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
            }
            height: 1
            color: Brand.line
        }
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: "transparent"
            border.width: 2
            border.color: Brand.link
            visible: row.visualFocus
        }
    }
    contentItem: RowLayout {
        spacing: 10
        Glyph {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 10
            Layout.preferredWidth: 18
            symbol: row.modelData.symbol
            font: Brand.ui(12)
            color: Brand.quiet
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 3
            PlainLabel {
                Layout.fillWidth: true
                text: Labels.isolatedTitle(row.modelData.title)
                font: Brand.ui(13)
                color: Brand.ink
                wrapMode: Text.Wrap
            }
            PlainLabel {
                Layout.fillWidth: true
                text: row.modelData.meta
                font: Brand.mono(11)
                color: Brand.quiet
            }
        }
        Glyph {
            visible: row.modelData.hasURL
            symbol: "arrow.up.right"
            font: Brand.ui(11)
            color: Brand.quiet
        }
    }
}
