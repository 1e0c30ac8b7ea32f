import QtQuick
import Vexlo

// CardBackground: the card surface with its hairline.
Rectangle {
    radius: 16
    color: Brand.card
    border.color: Brand.line
    border.width: 1
}
