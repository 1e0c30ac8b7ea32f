import QtQuick
import QtQuick.Controls.Basic

// The list's empty state: a spinner while the first load runs, otherwise symbol, title, text.
Item {
    property string kind
    property string title
    property string symbol
    property string description
    implicitHeight: kind === "loading" ? 120 : column.implicitHeight + 48
    BusyIndicator { anchors.centerIn: parent; visible: parent.kind === "loading"; running: visible }
    Column {
        id: column
        visible: parent.kind !== "loading"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 24 }
        spacing: 8
        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: parent.parent.symbol
            font: Brand.ui(34)
            color: Brand.quiet
        }
        ReadableText {
            objectName: "emptyTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            // The search state reads like the platform's own no-results view.
            text: parent.parent.title
            textFormat: Text.PlainText
            font: Brand.ui(17, 3)
            color: Brand.ink
            wrapMode: Text.Wrap
        }
        ReadableText {
            objectName: "emptyDescription"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: parent.parent.description
            textFormat: Text.PlainText
            font: Brand.ui(13)
            color: Brand.soft
            wrapMode: Text.Wrap
        }
    }
}
