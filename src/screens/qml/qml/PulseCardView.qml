import QtQuick
import Vexlo
import QtQuick.Controls.Basic
import QtQuick.Layouts

// PulseCard: the 24-hour figures and the 48-hour chart at the head of the list.
CardFrame {
    id: card
    // What the card shows, as the rules made it.
    readonly property pulseCardContent c: PulseCard.content
    objectName: "pulseCard"
    visible: card.c.shown
    implicitHeight: column.implicitHeight + 32
    ColumnLayout {
        id: column
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: 16
        }
        spacing: 12
        SectionHeading {
            Layout.fillWidth: true
            text: card.c.heading
            trailing: card.c.status
        }
        RowLayout {
            visible: PulseCard.body === PulseCardBody.Chart
            spacing: 16
            Column {
                spacing: 1
                Accessible.role: Accessible.Paragraph
                Accessible.name: card.c.total.accessibleName
                PlainLabel {
                    text: card.c.total.value
                    font: Brand.mono(20, 2)
                    color: Brand.ink
                    Accessible.ignored: true
                }
                PlainLabel {
                    text: card.c.total.caption
                    font: Brand.ui(11)
                    color: Brand.quiet
                    Accessible.ignored: true
                }
            }
            Column {
                spacing: 1
                Accessible.role: Accessible.Paragraph
                Accessible.name: card.c.recent.accessibleName
                PlainLabel {
                    text: card.c.recent.value
                    font: Brand.mono(20, 2)
                    color: Brand.ink
                    Accessible.ignored: true
                }
                PlainLabel {
                    text: card.c.recent.caption
                    font: Brand.ui(11)
                    color: Brand.quiet
                    Accessible.ignored: true
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
        Item {
            visible: PulseCard.body === PulseCardBody.Chart
            Layout.fillWidth: true
            implicitHeight: 132
            PulseChartView {
                id: chart
                objectName: "pulseChart"
                anchors.fill: parent
                Accessible.role: Accessible.Chart
                Accessible.name: card.c.chartAccessible
                Accessible.description: card.c.chartAccessibleValue
            }
        }
        ReadableText {
            visible: PulseCard.body === PulseCardBody.Chart
            text: card.c.caption
            font: Brand.mono(10)
            color: Brand.quiet
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        ReadableText {
            objectName: "eventsLegend"
            visible: PulseCard.body === PulseCardBody.Chart && card.c.eventsLegend.length > 0
            text: card.c.eventsLegend
            font: Brand.mono(10)
            color: Brand.alert
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        // The first load: the card keeps its place, with one small spinner in it.
        Item {
            visible: PulseCard.body === PulseCardBody.Progress
            Layout.fillWidth: true
            Layout.minimumHeight: 150
            BusyIndicator {
                objectName: "cardBusy"
                anchors.centerIn: parent
                width: 24
                height: 24
                padding: 0
                running: parent.visible && App.shown
            }
        }
        Row {
            visible: card.c.problem.length > 0
            spacing: 6
            Layout.fillWidth: true
            Glyph {
                symbol: card.c.problemSymbol
                font: Brand.ui(12)
                color: Brand.soft
            }
            ReadableText {
                text: card.c.problem
                font: Brand.ui(12)
                color: Brand.soft
                wrapMode: Text.Wrap
                width: column.width - 24
            }
        }
    }
}
