import QtQuick
import Vexlo
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// SettingsView as a sheet: alerts, appearance, follow links and about.
Popup {
    id: sheet
    objectName: "settingsSheet"
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(560, parent ? parent.width - 80 : 560)
    height: Math.min(720, parent ? parent.height - 60 : 720)
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: SettingsScreen.shown()
    onClosed: App.settingsPresented = false
    background: Rectangle {
        radius: 14
        color: Brand.canvas
        border.color: Brand.line
    }
    // The dimming darkens in either appearance; the default one turns a dark window grey.
    Overlay.modal: Rectangle {
        color: Brand.dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0, 0, 0, 0.3)
    }

    component Header: ReadableText {
        Accessible.role: Accessible.Heading
        font: Brand.ui(11, 2)
        color: Brand.quiet
        Layout.topMargin: 14
        Layout.leftMargin: 4
    }
    component Note: ReadableText {
        Layout.fillWidth: true
        Layout.leftMargin: 4
        font: Brand.ui(11)
        color: Brand.quiet
        wrapMode: Text.Wrap
    }
    component Group: Rectangle {
        default property alias rows: groupColumn.data
        Layout.fillWidth: true
        implicitHeight: groupColumn.implicitHeight
        radius: 10
        color: Brand.card
        border.color: Brand.line
        ColumnLayout {
            id: groupColumn
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
        }
    }
    component SwitchRow: Switch {
        id: sw
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 8
        font: Brand.ui(13)
        Accessible.name: text
        // Qt 6.4 workaround (no upstream report found): the switch's own Toggle action flips it
        // without a signal; this one is a click. Try without it from Qt 6.5 (tst_accessibility).
        function accessibleToggleAction() {
            toggle();
            toggled();
        }
        function accessiblePressAction() {
            toggle();
            toggled();
        }
        // qmllint disable deferred-property-id
        contentItem: PlainLabel {
            text: sw.text
            font: sw.font
            color: Brand.ink
            verticalAlignment: Text.AlignVCenter
            rightPadding: sw.indicator.width + 8
        }
        indicator: Rectangle {
            x: sw.width - width - sw.rightPadding
            y: (sw.height - height) / 2
            implicitWidth: 40
            implicitHeight: 22
            radius: 11
            color: sw.checked ? Brand.link : Brand.rule
            border.color: sw.visualFocus ? Brand.ink : "transparent"
            Rectangle {
                x: sw.checked ? parent.width - width - 2 : 2
                y: 2
                width: 18
                height: 18
                radius: 9
                color: "white"
            }
        }
    }
    // A row that opens an address. Not a delegate control (Qt 6.4 workaround, no upstream report
    // found: every ItemDelegate reads as a list item whatever role it asks for; try one again from
    // Qt 6.5, tst_accessibility), and these rows are links.
    component LinkRow: Item {
        id: link
        property linkRowItem row
        Layout.fillWidth: true
        implicitHeight: linkContent.implicitHeight + 24
        activeFocusOnTab: true
        Accessible.role: Accessible.Link
        Accessible.name: row.title
        // A function, not the attached handler: the link role lists Press already.
        function accessiblePressAction() {
            open();
        }
        function open() {
            if (row.external)
                App.openURL(row.url);
            else
                SettingsScreen.openWebRow(row.url);
        }
        Keys.onReturnPressed: open()
        Keys.onEnterPressed: open()
        Keys.onSpacePressed: open()
        TapHandler {
            onTapped: link.open()
        }
        HoverHandler {
            id: linkHover
            cursorShape: Qt.PointingHandCursor
        }
        Rectangle {
            anchors.fill: parent
            color: linkHover.hovered ? Qt.rgba(Brand.ink.r, Brand.ink.g, Brand.ink.b, 0.04) : "transparent"
            radius: 10
            border.width: link.activeFocus ? 2 : 0
            border.color: Brand.link
        }
        RowLayout {
            id: linkContent
            anchors {
                left: parent.left
                right: parent.right
                verticalCenter: parent.verticalCenter
                leftMargin: 12
                rightMargin: 12
            }
            Glyph {
                symbol: link.row.symbol
                font: Brand.ui(13)
                color: Brand.link
                Layout.preferredWidth: 20
            }
            PlainLabel {
                text: link.row.title
                font: Brand.ui(13)
                color: Brand.ink
                Layout.fillWidth: true
            }
            Glyph {
                symbol: link.row.trailingSymbol
                font: Brand.ui(11)
                color: Brand.quiet
            }
        }
    }

    // Built when shown: a start pays nothing for a sheet it may never open.
    contentItem: Loader {
        active: sheet.visible
        // The sheet is read as a dialog named by its title.
        Component.onCompleted: parent.Accessible.name = Qt.binding(() => SettingsScreen.content.title)
        sourceComponent: ColumnLayout {
            id: body
            // What the sheet says, as the rules made it.
            readonly property settingsContent c: SettingsScreen.content
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 12
                Item {
                    Layout.preferredWidth: done.width
                }
                ReadableText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: body.c.title
                    font: Brand.ui(15, 2)
                    color: Brand.ink
                    Accessible.role: Accessible.Heading
                }
                AccessibleButton {
                    id: done
                    objectName: "settingsDone"
                    text: body.c.done
                    flat: true
                    font: Brand.ui(14, 2)
                    onClicked: App.settingsPresented = false
                    contentItem: PlainLabel {
                        text: done.text
                        font: done.font
                        color: Brand.link
                    }
                    background: Item {
                    }
                }
            }
            Flickable {
                objectName: "settingsFlick"
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: form.implicitHeight + 24
                clip: true
                ScrollBar.vertical: ScrollBar {
                    Accessible.name: body.c.title
                }
                ColumnLayout {
                    id: form
                    x: 16
                    width: parent.width - 32
                    spacing: 6

                    Header {
                        text: body.c.alertsHeader
                    }
                    Group {
                        SwitchRow {
                            objectName: "alertSaved"
                            text: body.c.savedHeatsUp
                            checked: SettingsScreen.alertSaved
                            onToggled: SettingsScreen.alertSaved = checked
                        }
                        SwitchRow {
                            text: body.c.exploitedInTopTen
                            checked: SettingsScreen.alertKEV
                            onToggled: SettingsScreen.alertKEV = checked
                        }
                        SwitchRow {
                            text: body.c.newNumberOne
                            checked: SettingsScreen.alertTop
                            onToggled: SettingsScreen.alertTop = checked
                        }
                        SwitchRow {
                            objectName: "alertWatch"
                            text: body.c.watchTrending
                            checked: SettingsScreen.alertWatch
                            onToggled: SettingsScreen.alertWatch = checked
                        }
                        SwitchRow {
                            objectName: "alertDigest"
                            text: body.c.morningDigest
                            checked: SettingsScreen.alertDigest
                            onToggled: SettingsScreen.alertDigest = checked
                        }
                        AccessibleButton {
                            id: permission
                            objectName: "permissionButton"
                            visible: body.c.permissionButton.length > 0
                            Layout.leftMargin: 8
                            text: body.c.permissionButton
                            flat: true
                            onClicked: SettingsScreen.pressPermissionButton()
                            contentItem: PlainLabel {
                                text: permission.text
                                font: Brand.ui(13)
                                color: Brand.link
                            }
                            background: Item {
                            }
                        }
                        ReadableText {
                            objectName: "permissionNote"
                            visible: text.length > 0
                            Layout.fillWidth: true
                            // In line with the switches' labels.
                            Layout.leftMargin: 18
                            Layout.rightMargin: 18
                            Layout.bottomMargin: 6
                            text: body.c.permissionNote
                            font: Brand.ui(13)
                            color: Brand.soft
                            wrapMode: Text.Wrap
                        }
                    }
                    Note {
                        text: body.c.alertsFooter
                    }
                    Group {
                        SwitchRow {
                            objectName: "checksOnMetered"
                            text: body.c.checksOnMeteredTitle
                            checked: SettingsScreen.checksOnMetered
                            onToggled: SettingsScreen.checksOnMetered = checked
                        }
                    }
                    Note {
                        text: body.c.checksOnMeteredNote
                    }

                    Header {
                        visible: mutedRepeater.count > 0
                        text: body.c.mutedHeader
                    }
                    Group {
                        objectName: "mutedAlerts"
                        visible: mutedRepeater.count > 0
                        Repeater {
                            id: mutedRepeater
                            model: body.c.mutedRows
                            RowLayout {
                                id: mutedRow
                                required property mutedRowItem modelData
                                Layout.fillWidth: true
                                Layout.leftMargin: 12
                                Layout.rightMargin: 8
                                Layout.topMargin: 4
                                Layout.bottomMargin: 4
                                ReadableText {
                                    text: mutedRow.modelData.id
                                    font: Brand.ui(13)
                                    color: Brand.ink
                                }
                                ReadableText {
                                    text: mutedRow.modelData.until
                                    font: Brand.ui(13)
                                    color: Brand.quiet
                                    Layout.fillWidth: true
                                }
                                AccessibleButton {
                                    id: unmuteButton
                                    objectName: "unmute"
                                    text: SettingsScreen.content.unmute
                                    flat: true
                                    Accessible.name: mutedRow.modelData.unmuteName
                                    onClicked: SettingsScreen.unmuteAlerts(mutedRow.modelData.id)
                                    contentItem: PlainLabel {
                                        text: unmuteButton.text
                                        font: Brand.ui(13)
                                        color: Brand.link
                                    }
                                    background: Item {
                                    }
                                }
                            }
                        }
                    }

                    WatchListSection {
                        Layout.fillWidth: true
                    }

                    Header {
                        text: body.c.appearanceHeader
                    }
                    Group {
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.margins: 10
                            ReadableText {
                                text: body.c.appearances.accessibleName
                                font: Brand.ui(13)
                                color: Brand.ink
                            }
                            Item {
                                Layout.fillWidth: true
                            }
                            FilterBar {
                                objectName: "themePicker"
                                implicitWidth: 240
                                choices: body.c.appearances
                                current: SettingsScreen.appearance
                                onChosen: index => SettingsScreen.appearance = index
                            }
                        }
                    }

                    Header {
                        text: body.c.followHeader
                    }
                    Group {
                        Repeater {
                            model: body.c.followRows
                            LinkRow {
                                required property linkRowItem modelData
                                row: modelData
                            }
                        }
                    }

                    Header {
                        text: body.c.about.header
                    }
                    Group {
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.margins: 12
                            ReadableText {
                                text: body.c.about.dataLabel
                                font: Brand.ui(13)
                                color: Brand.ink
                                Layout.fillWidth: true
                            }
                            ReadableText {
                                text: body.c.about.dataValue
                                font: Brand.ui(13)
                                color: Brand.quiet
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.margins: 12
                            ReadableText {
                                text: body.c.about.versionLabel
                                font: Brand.ui(13)
                                color: Brand.ink
                                Layout.fillWidth: true
                            }
                            ReadableText {
                                objectName: "versionText"
                                text: body.c.about.versionText
                                font: Brand.ui(13)
                                color: Brand.quiet
                            }
                        }
                        Repeater {
                            model: body.c.about.rows
                            LinkRow {
                                required property linkRowItem modelData
                                row: modelData
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        Note {
                            text: body.c.about.footer
                        }
                        WordmarkView {
                            size: 14
                            Layout.topMargin: 6
                            Layout.leftMargin: 4
                        }
                    }
                }
            }
        }
    }
}
