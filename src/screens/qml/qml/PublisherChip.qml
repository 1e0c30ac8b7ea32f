import QtQuick
import Vexlo

// A publisher: its logo (or initial until the logo loads) and its domain, in a capsule.
Rectangle {
    id: chip
    required property publisherItem modelData
    objectName: "publisherChip"
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 12
    radius: height / 2
    color: Brand.canvas
    border.color: Brand.line
    Accessible.role: Accessible.Paragraph
    Accessible.name: modelData.domain
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Rectangle {
            // PublisherLogo: a white plate with the initial under the loaded image.
            width: 18
            height: 18
            radius: 18 * 0.22
            color: "white"
            border.color: Brand.line
            clip: true
            Accessible.ignored: true
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                visible: logo.status !== Image.Ready
                color: Brand.canvas
                PlainLabel {
                    anchors.centerIn: parent
                    text: chip.modelData.initial
                    font.pixelSize: Math.round(18 * 0.55)
                    font.bold: true
                    color: Brand.quiet
                }
            }
            Image {
                id: logo
                anchors.fill: parent
                anchors.margins: 1
                asynchronous: true
                source: chip.modelData.logo
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }
        }
        PlainLabel {
            text: chip.modelData.domain
            font: Brand.mono(12)
            color: Brand.soft
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
