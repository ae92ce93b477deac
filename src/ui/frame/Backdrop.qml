import QtQuick
import Tablemark

// The dark page with a faint grid and a soft accent glow in the top corner. Drawn once; it only
// repaints when the window is resized or the accent changes.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Canvas {
        id: grid
        anchors.fill: parent
        renderStrategy: Canvas.Cooperative
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = Theme.gridLine
            ctx.lineWidth = 1
            const step = 48
            ctx.beginPath()
            for (let x = 0.5; x < width; x += step) { ctx.moveTo(x, 0); ctx.lineTo(x, height) }
            for (let y = 0.5; y < height; y += step) { ctx.moveTo(0, y); ctx.lineTo(width, y) }
            ctx.stroke()
        }
    }
    Rectangle {
        width: 720
        height: 720
        radius: 360
        x: parent.width - 420
        y: -420
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.accent15 }
            GradientStop { position: 1.0; color: Theme.transparent }
        }
        opacity: 0.6
    }
}
