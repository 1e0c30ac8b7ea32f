import QtQuick
import Vexlo
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The settings sheet's watch list: a field to add a word, the words with a remove button each,
// and the note on how matching works.
ColumnLayout {
    id: section
    objectName: "watchListSection"
    spacing: 6
    function addTyped() {
        if (WatchList.add(field.text))
            field.text = "";
    }
    ReadableText {
        Accessible.role: Accessible.Heading
        text: WatchList.content.header
        font: Brand.ui(11, 2)
        color: Brand.quiet
        Layout.topMargin: 14
        Layout.leftMargin: 4
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: rows.implicitHeight
        radius: 10
        color: Brand.card
        border.color: Brand.line
        ColumnLayout {
            id: rows
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 10
                spacing: 8
                TextField {
                    id: field
                    objectName: "watchField"
                    Layout.fillWidth: true
                    placeholderText: WatchList.content.prompt
                    placeholderTextColor: Brand.quiet
                    font: Brand.ui(13)
                    color: Brand.ink
                    maximumLength: 200
                    Accessible.name: WatchList.content.prompt
                    onTextEdited: WatchList.clearProblem()
                    onAccepted: section.addTyped()
                    background: Rectangle {
                        radius: 6
                        color: Brand.canvas
                        border.width: field.activeFocus ? 2 : 1
                        border.color: field.activeFocus ? Brand.link : Brand.line
                    }
                }
                AccessibleButton {
                    id: addButton
                    objectName: "watchAdd"
                    text: WatchList.content.addTitle
                    enabled: field.text.trim().length > 0
                    flat: true
                    font: Brand.ui(13, 2)
                    onClicked: section.addTyped()
                    contentItem: PlainLabel {
                        text: addButton.text
                        font: addButton.font
                        color: addButton.enabled ? Brand.link : Brand.quiet
                    }
                    background: Rectangle {
                        radius: 6
                        color: "transparent"
                        border.width: addButton.visualFocus ? 2 : 0
                        border.color: Brand.link
                    }
                }
            }
            ReadableText {
                objectName: "watchProblem"
                visible: WatchList.content.problem.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.bottomMargin: 8
                text: WatchList.content.problem
                font: Brand.ui(12)
                color: Brand.alert
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
            }
            ReadableText {
                visible: WatchList.content.words.length === 0
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.bottomMargin: 10
                text: WatchList.content.noWords
                font: Brand.ui(12)
                color: Brand.quiet
                wrapMode: Text.Wrap
            }
            Repeater {
                model: WatchList.content.words
                RowLayout {
                    id: wordRow
                    required property watchWordItem modelData
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 6
                    spacing: 8
                    Glyph {
                        symbol: WatchList.content.symbol
                        font: Brand.ui(12)
                        color: Brand.cyan
                    }
                    ReadableText {
                        Layout.fillWidth: true
                        text: wordRow.modelData.word
                        font: Brand.mono(13, 1)
                        color: Brand.ink
                        elide: Text.ElideRight
                    }
                    AccessibleButton {
                        id: removeButton
                        objectName: "watchRemove_" + wordRow.modelData.word
                        flat: true
                        text: "\u2715"
                        font: Brand.ui(12)
                        Accessible.name: wordRow.modelData.removeName
                        ToolTip.text: Accessible.name
                        ToolTip.visible: hovered
                        onClicked: WatchList.remove(wordRow.modelData.word)
                        contentItem: PlainLabel {
                            text: removeButton.text
                            font: removeButton.font
                            color: Brand.quiet
                            horizontalAlignment: Text.AlignHCenter
                        }
                        background: Rectangle {
                            radius: 6
                            color: "transparent"
                            border.width: removeButton.visualFocus ? 2 : 0
                            border.color: Brand.link
                        }
                    }
                }
            }
            ReadableText {
                visible: WatchList.content.countText.length > 0
                Layout.fillWidth: true
                Layout.margins: 12
                text: WatchList.content.countText
                font: Brand.ui(11)
                color: Brand.quiet
            }
            AccessibleButton {
                id: suggestButton
                objectName: "watchSuggest"
                Layout.leftMargin: 4
                text: WatchList.content.suggestTitle
                enabled: !WatchList.content.suggesting
                flat: true
                onClicked: WatchList.suggest()
                Accessible.description: WatchList.content.suggestNote
                contentItem: PlainLabel {
                    text: suggestButton.text
                    font: Brand.ui(13)
                    color: suggestButton.enabled ? Brand.link : Brand.quiet
                }
                background: Rectangle {
                    radius: 6
                    color: "transparent"
                    border.width: suggestButton.visualFocus ? 2 : 0
                    border.color: Brand.link
                }
            }
            ReadableText {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.bottomMargin: 8
                text: WatchList.content.suggestNote
                font: Brand.ui(11)
                color: Brand.quiet
                wrapMode: Text.Wrap
            }
            ReadableText {
                objectName: "watchSuggestionsStatus"
                visible: WatchList.content.suggestionsStatus.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.bottomMargin: 8
                text: WatchList.content.suggestionsStatus
                font: Brand.ui(12)
                color: Brand.soft
                wrapMode: Text.Wrap
            }
            Repeater {
                objectName: "watchSuggestions"
                model: WatchList.content.suggestions
                RowLayout {
                    id: suggestionRow
                    required property watchSuggestionItem modelData
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 6
                    Layout.bottomMargin: 4
                    spacing: 8
                    ReadableText {
                        text: suggestionRow.modelData.word
                        font: Brand.mono(13, 1)
                        color: Brand.ink
                        elide: Text.ElideRight
                        Layout.maximumWidth: suggestionRow.width / 2
                    }
                    ReadableText {
                        Layout.fillWidth: true
                        text: suggestionRow.modelData.detail
                        font: Brand.ui(11)
                        color: Brand.quiet
                        elide: Text.ElideRight
                    }
                    AccessibleButton {
                        id: addSuggestionButton
                        objectName: "watchSuggestionAdd_" + suggestionRow.modelData.word
                        flat: true
                        text: WatchList.content.addTitle
                        font: Brand.ui(12, 2)
                        Accessible.name: suggestionRow.modelData.addName
                        onClicked: WatchList.addSuggestion(suggestionRow.modelData.word)
                        contentItem: PlainLabel {
                            text: addSuggestionButton.text
                            font: addSuggestionButton.font
                            color: Brand.link
                        }
                        background: Rectangle {
                            radius: 6
                            color: "transparent"
                            border.width: addSuggestionButton.visualFocus ? 2 : 0
                            border.color: Brand.link
                        }
                    }
                }
            }
        }
    }
    ReadableText {
        Layout.fillWidth: true
        Layout.leftMargin: 4
        text: WatchList.content.footer
        font: Brand.ui(11)
        color: Brand.quiet
        wrapMode: Text.Wrap
    }
}
