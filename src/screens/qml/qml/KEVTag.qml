import QtQuick

// KEVBadge.
Rectangle {
    implicitWidth: kev.implicitWidth + 10
    implicitHeight: kev.implicitHeight + 4
    radius: 4
    color: Brand.alert
    Accessible.role: Accessible.StaticText
    Accessible.name: "Known exploited, on CISA's KEV list"
    Text {
        id: kev
        anchors.centerIn: parent
        text: "KEV"
        font: Brand.mono(10, 2)
        color: Brand.paper
        Accessible.ignored: true
    }
}
