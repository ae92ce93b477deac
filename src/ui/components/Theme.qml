pragma Singleton
import QtQuick
import Tablemark

// Every colour, size and typeface of Tablemark's windows.
QtObject {
    id: theme

    // Accent colours with their darker shades, chosen in the settings, in the order of
    // Kinds.Accent (green, blue, red, purple).
    readonly property var accents: [
        { "base": "#10b981", "dark": "#059669" },
        { "base": "#3b82f6", "dark": "#2563eb" },
        { "base": "#ef4444", "dark": "#dc2626" },
        { "base": "#a855f7", "dark": "#9333ea" }
    ]
    // Set by the main frame from the settings; the projector window reads no store.
    property int accentId: Kinds.Green
    readonly property var accentPair: accents[accentId] ?? accents[0]
    readonly property color accent: accentPair.base
    readonly property color accentDark: accentPair.dark
    readonly property color accent15: Qt.rgba(accent.r, accent.g, accent.b, 0.15)
    readonly property color accent25: Qt.rgba(accent.r, accent.g, accent.b, 0.25)

    readonly property color background: "#070b09"
    readonly property color gridLine: "#0d1411"
    readonly property color surface: "#0e1512"
    readonly property color surfaceRaised: "#131c18"
    readonly property color border: "#1f2b26"
    readonly property color text: "#f4f7f5"
    readonly property color textMuted: "#8a9a92"
    readonly property color textFaint: "#55635c"
    readonly property color amber: "#f59e0b"
    readonly property color amber15: "#26f59e0b"
    readonly property color red: "#ef4444"
    readonly property color red15: "#26ef4444"
    readonly property color blue: "#3b82f6"
    readonly property color blue15: "#263b82f6"
    readonly property color gold: "#facc15"
    readonly property color green: "#22c55e"
    readonly property color green15: "#2622c55e"
    readonly property color pink: "#ec4899"
    readonly property color pink15: "#26ec4899"
    readonly property color gold15: "#26facc15"
    readonly property color purple: "#a855f7"
    readonly property color silver: "#d1d5db"
    readonly property color bronze: "#d97706"

    // The colour of a staff role ("manager", "admin", "dealer").
    function roleColor(roleKey) {
        return roleKey === "manager" ? amber : roleKey === "admin" ? purple : blue
    }
    // Green above 0, red below, grey at 0.
    function toneColor(tone) {
        return tone > 0 ? green : tone < 0 ? red : textMuted
    }
    // The colour of a money line's amount (MoneyTone).
    function moneyTone(tone) {
        switch (tone) {
        case MoneyTone.Accent: return accent
        case MoneyTone.Green: return green
        case MoneyTone.Blue: return blue
        case MoneyTone.Red: return red
        case MoneyTone.Pink: return pink
        case MoneyTone.Yellow: return amber
        default: return text
        }
    }
    // A money line's label: muted on a plain line, else in its amount's colour.
    function moneyLabelTone(tone) {
        return tone === MoneyTone.Plain ? textMuted : moneyTone(tone)
    }
    readonly property color white: "#ffffff"
    // Text on an accent fill: dark, so it reads at 4.5 : 1 or better on every accent.
    readonly property color textOnAccent: "#04140d"
    readonly property color transparent: "transparent"
    readonly property color backdrop: "#b3000000"

    readonly property color projectorPage: "#050a05"
    readonly property color projectorIcon: "#3a4a40"
    readonly property color projectorCaption: "#6b7c72"
    readonly property color projectorYellow: "#eab308"
    readonly property color projectorRed: "#ef4444"
    readonly property color projectorBlue: "#3b82f6"
    readonly property color projectorGreen: "#22c55e"
    readonly property color projectorTrack: "#1f2a22"
    readonly property color projectorSilver: "#d1d5db"
    readonly property color projectorGrey: "#9ca3af"
    // Text on the room's screen reads at 7 : 1 or better on its page: lighter reds and blues
    // than the fills, a grey for a paused clock, a red for the last seconds.
    readonly property color projectorRoomRed: "#fca5a5"
    readonly property color projectorRoomBlue: "#93c5fd"
    readonly property color projectorRoomAlarm: "#ff7a7a"
    readonly property color projectorRoomText: "#e5e7eb"
    readonly property color projectorRoomDim: "#a3acb9"
    // A colour mixed half with white: the accent as room text (7 : 1 on the page for every
    // accent).
    function roomTint(color) {
        return Qt.tint(color, "#80ffffff")
    }
    readonly property color black: "#000000"

    readonly property string textFont: "Inter"
    readonly property string clockFont: "JetBrains Mono"

    // Pulsing items follow the clock's seconds instead of animating every frame.
    function oddSecond(clockText) {
        return clockText.length > 0 && Number(clockText.charAt(clockText.length - 1)) % 2 === 1
    }

    // Text styles: see AppText.
    readonly property int headingSize: 22
    readonly property int titleSize: 18
    readonly property int bodySize: 15
    readonly property int labelSize: 13
    readonly property int captionSize: 12
    readonly property int smallCapsSize: 11

    readonly property int radius: 12
    readonly property int radiusSmall: 8
    readonly property int spacing: 16
    readonly property int sidebarWidth: 232
}
