pragma Singleton
import QtQuick

// Every colour, size and typeface of Tablemark's windows.
QtObject {
    readonly property color background: "#070b09"
    readonly property color surface: "#0e1512"
    readonly property color border: "#1c2823"
    readonly property color text: "#f4f7f5"
    readonly property color textMuted: "#8a9a92"
    readonly property color accent: "#10b981"

    readonly property color projectorPage: "#050a05"
    readonly property color projectorIcon: "#3a4a40"
    readonly property color projectorCaption: "#6b7c72"

    readonly property string textFont: "Inter"
    readonly property string clockFont: "JetBrains Mono"
}
