import QtQuick

// Every text of the window: plain, since service and caller text read as markup would load <img>
// sources, and elided where its room ends. Assistive technologies read it as its text.
Text {
    textFormat: Text.PlainText
    elide: Text.ElideRight
}
