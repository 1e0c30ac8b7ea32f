import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vexlo.Charts

// PulseCard: the 24-hour figures and the 48-hour chart at the head of the list.
CardFrame {
    id: card
    readonly property var c: App.pulseCard
    implicitHeight: column.implicitHeight + 32
    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 12
        SectionHeading { Layout.fillWidth: true; text: card.c.heading; trailing: card.c.status }
        RowLayout {
            visible: card.c.body === "chart"
            spacing: 16
            Repeater {
                model: card.c.body === "chart" ? [[card.c.totalText, card.c.totalLabel, card.c.totalAccessible],
                                                  [card.c.recentText, card.c.recentLabel, card.c.recentAccessible]] : []
                Column {
                    spacing: 1
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData[2]
                    Accessible.focusable: false
                    Text { text: modelData[0]; font: Brand.mono(20, 2); color: Brand.ink; Accessible.ignored: true }
                    Text { text: modelData[1]; font: Brand.ui(11); color: Brand.quiet; Accessible.ignored: true }
                }
            }
            Item { Layout.fillWidth: true }
        }
        Item {
            visible: card.c.body === "chart"
            Layout.fillWidth: true
            implicitHeight: 132
            PulseChartView {
                id: chart
                objectName: "pulseChart"
                anchors.fill: parent
                app: App
                Accessible.role: Accessible.Chart
                Accessible.name: card.c.accessibleLabel
                Accessible.description: card.c.accessibleValue || ""
            }
        }
        ReadableText {
            visible: card.c.body === "chart"
            text: card.c.caption || ""
            textFormat: Text.PlainText
            font: Brand.mono(10)
            color: Brand.quiet
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        BusyIndicator {
            visible: card.c.body === "progress"
            running: visible
            Layout.fillWidth: true
            Layout.minimumHeight: 150
        }
        Row {
            visible: card.c.problem.length > 0
            spacing: 6
            Layout.fillWidth: true
            Glyph { symbol: card.c.problemSymbol; font: Brand.ui(12); color: Brand.soft }
            ReadableText {
                text: card.c.problem
                textFormat: Text.PlainText
                font: Brand.ui(12)
                color: Brand.soft
                wrapMode: Text.Wrap
                width: column.width - 24
            }
        }
    }
}
