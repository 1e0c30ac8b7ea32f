import QtQuick
import Vexlo
import QtQuick.Controls.Basic

// The list's empty state: a spinner while the first load runs, otherwise symbol, title, text.
Item {
    id: empty
    property emptyStateContent content
    implicitHeight: content.busy ? 120 : column.implicitHeight + 48
    // While the pulse card shows the first load's spinner, the list shows none of its own.
    BusyIndicator {
        objectName: "listBusy"
        anchors.centerIn: parent
        width: 24
        height: 24
        padding: 0
        visible: empty.content.busy && PulseCard.body !== PulseCardBody.Progress
        running: visible && App.shown
    }
    Column {
        id: column
        visible: !empty.content.busy
        anchors {
            left: parent.left
            right: parent.right
            verticalCenter: parent.verticalCenter
            margins: 24
        }
        spacing: 8
        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: empty.content.symbol
            font: Brand.ui(34)
            color: Brand.quiet
        }
        ReadableText {
            objectName: "emptyTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            // The search state reads like the platform's own no-results view.
            text: empty.content.title
            font: Brand.ui(17, 3)
            color: Brand.ink
            wrapMode: Text.Wrap
        }
        ReadableText {
            objectName: "emptyDescription"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: empty.content.description
            font: Brand.ui(13)
            color: Brand.soft
            wrapMode: Text.Wrap
        }
    }
}
