import QtQuick
import QtQuick.Layouts
import Vexlo

// Why a CVE draws attention, in lines made from its board data and the history kept; no card
// when there is nothing to say.
CardFrame {
    id: card
    property alias cveID: why.cveID
    objectName: "whyTrendingCard"
    readonly property WhyTrending why: WhyTrending {
        id: why
    }
    visible: why.lines.length > 0
    implicitHeight: visible ? content.implicitHeight + 32 : 0
    ColumnLayout {
        id: content
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: 16
        }
        spacing: 8
        SectionHeading {
            Layout.fillWidth: true
            text: why.title
        }
        Repeater {
            model: why.lines
            delegate: ReadableText {
                required property whyLineItem modelData
                Layout.fillWidth: true
                text: modelData.text
                font: Brand.ui(13, modelData.isWarning ? 1 : 0)
                color: modelData.isWarning ? Brand.alert : Brand.soft
                wrapMode: Text.Wrap
            }
        }
    }
}
