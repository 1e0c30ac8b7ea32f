import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// SettingsView as a sheet: alerts, appearance, follow links and about.
Popup {
    id: sheet
    readonly property var s: App.settings
    objectName: "settingsSheet"
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(560, parent ? parent.width - 80 : 560)
    height: Math.min(720, parent ? parent.height - 60 : 720)
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: App.settingsShown()
    onClosed: App.settingsPresented = false
    background: Rectangle { radius: 14; color: Brand.canvas; border.color: Brand.line }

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
        ColumnLayout { id: groupColumn; anchors.left: parent.left; anchors.right: parent.right; spacing: 0 }
    }
    component SwitchRow: Switch {
        id: sw
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 8
        font: Brand.ui(13)
        Accessible.name: text
        // Qt 6.4's own Toggle flips the switch without telling anyone; this one is a click.
        function accessibleToggleAction() { toggle(); toggled() }
        function accessiblePressAction() { toggle(); toggled() }
        contentItem: Text { text: sw.text; font: sw.font; color: Brand.ink; verticalAlignment: Text.AlignVCenter; rightPadding: sw.indicator.width + 8 }
        indicator: Rectangle {
            x: sw.width - width - sw.rightPadding
            y: (sw.height - height) / 2
            implicitWidth: 40; implicitHeight: 22; radius: 11
            color: sw.checked ? Brand.link : Brand.rule
            border.color: sw.visualFocus ? Brand.ink : "transparent"
            Rectangle { x: sw.checked ? parent.width - width - 2 : 2; y: 2; width: 18; height: 18; radius: 9; color: "white" }
        }
    }
    component LinkRow: ItemDelegate {
        id: link
        property var row
        Layout.fillWidth: true
        Accessible.role: Accessible.Link
        Accessible.name: row.title
        // A delegate takes no focus of its own; these rows are links and must be reachable.
        focusPolicy: Qt.StrongFocus
        Accessible.focusable: true
        Accessible.onPressAction: clicked()
        Keys.onReturnPressed: clicked()
        onClicked: row.external ? App.openURL(row.url) : App.openWebRow(row.url)
        background: Rectangle { color: link.hovered ? Qt.rgba(Brand.ink.r, Brand.ink.g, Brand.ink.b, 0.04) : "transparent"; radius: 10; border.width: link.visualFocus ? 2 : 0; border.color: Brand.link }
        contentItem: RowLayout {
            Glyph { symbol: link.row.symbol; font: Brand.ui(13); color: Brand.link; Layout.preferredWidth: 20 }
            Text { text: link.row.title; font: Brand.ui(13); color: Brand.ink; Layout.fillWidth: true }
            Glyph { symbol: link.row.external ? App.labels.externalSymbol : App.labels.internalSymbol; font: Brand.ui(11); color: Brand.quiet }
        }
    }

    // Built when shown: a start pays nothing for a sheet it may never open.
    contentItem: Loader {
        active: sheet.visible
        // The sheet is read as a dialog named by its title.
        Component.onCompleted: parent.Accessible.name = Qt.binding(() => sheet.s.title)
        sourceComponent: ColumnLayout {
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 12
                Item { Layout.preferredWidth: done.width }
                ReadableText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: sheet.s.title; font: Brand.ui(15, 2); color: Brand.ink; Accessible.role: Accessible.Heading }
                Button {
                    id: done
                    objectName: "settingsDone"
                    text: sheet.s.done
                    flat: true
                    font: Brand.ui(14, 2)
                    onClicked: App.settingsPresented = false
                    function accessiblePressAction() { clicked() }
                    contentItem: Text { text: done.text; font: done.font; color: Brand.link }
                    background: Item {}
                }
            }
            Flickable {
                objectName: "settingsFlick"
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: form.implicitHeight + 24
                clip: true
                ScrollBar.vertical: ScrollBar { Accessible.name: sheet.s.title }
                ColumnLayout {
                    id: form
                    x: 16
                    width: parent.width - 32
                    spacing: 6

                    Header { text: sheet.s.alertsHeader }
                    Group {
                        SwitchRow { objectName: "alertSaved"; text: sheet.s.savedHeatsUp; checked: App.alertSaved; onToggled: App.alertSaved = checked }
                        SwitchRow { text: sheet.s.exploitedInTopTen; checked: App.alertKEV; onToggled: App.alertKEV = checked }
                        SwitchRow { text: sheet.s.newNumberOne; checked: App.alertTop; onToggled: App.alertTop = checked }
                        Button {
                            objectName: "permissionButton"
                            visible: App.permissionButton.length > 0
                            Layout.leftMargin: 8
                            text: App.permissionButton
                            flat: true
                            onClicked: App.pressPermissionButton()
                            function accessiblePressAction() { clicked() }
                            contentItem: Text { text: parent.text; font: Brand.ui(13); color: Brand.link }
                            background: Item {}
                        }
                    }
                    Note { text: sheet.s.alertsFooter }

                    Header { text: sheet.s.appearanceHeader }
                    Group {
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.margins: 10
                            ReadableText { text: sheet.s.themeLabel; font: Brand.ui(13); color: Brand.ink }
                            Item { Layout.fillWidth: true }
                            FilterBar {
                                objectName: "themePicker"
                                implicitWidth: 240
                                titles: sheet.s.appearances
                                current: App.appearance
                                accessibleName: sheet.s.themeLabel
                                onChosen: (index) => App.appearance = index
                            }
                        }
                    }

                    Header { text: sheet.s.followHeader }
                    Group {
                        Repeater { model: sheet.s.followRows; LinkRow { required property var modelData; row: modelData } }
                    }

                    Header { text: sheet.s.aboutHeader }
                    Group {
                        RowLayout {
                            Layout.fillWidth: true; Layout.margins: 12
                            ReadableText { text: sheet.s.dataLabel; font: Brand.ui(13); color: Brand.ink; Layout.fillWidth: true }
                            ReadableText { text: sheet.s.dataValue; font: Brand.ui(13); color: Brand.quiet }
                        }
                        RowLayout {
                            Layout.fillWidth: true; Layout.margins: 12
                            ReadableText { text: sheet.s.versionLabel; font: Brand.ui(13); color: Brand.ink; Layout.fillWidth: true }
                            ReadableText { objectName: "versionText"; text: sheet.s.versionText; font: Brand.ui(13); color: Brand.quiet }
                        }
                        Repeater { model: sheet.s.aboutRows; LinkRow { required property var modelData; row: modelData } }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        Note { text: sheet.s.aboutFooter }
                        WordmarkView { size: 14; Layout.topMargin: 6; Layout.leftMargin: 4 }
                    }
                }
            }
        }
    }
}
