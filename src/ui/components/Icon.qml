import QtQuick
import Tablemark

// A small line icon drawn once: "people", "person", "trophy", "prev" or "next".
Canvas {
    id: icon
    property string name
    property color color: Theme.textMuted
    property real size: 18

    implicitWidth: size
    implicitHeight: size
    renderStrategy: Canvas.Cooperative
    onColorChanged: requestPaint()
    onNameChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = width
        ctx.strokeStyle = color
        ctx.fillStyle = color
        ctx.lineWidth = Math.max(1.5, s / 12)
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        const head = (x, y, r) => { ctx.beginPath(); ctx.arc(x, y, r, 0, Math.PI * 2); ctx.stroke() }
        const shoulders = (x, y, w) => {
            ctx.beginPath(); ctx.arc(x, y + w, w, Math.PI * 1.1, Math.PI * 1.9); ctx.stroke()
        }
        if (name === "person") {
            head(s * 0.5, s * 0.32, s * 0.17)
            shoulders(s * 0.5, s * 0.62, s * 0.32)
        } else if (name === "people") {
            head(s * 0.36, s * 0.34, s * 0.14)
            shoulders(s * 0.36, s * 0.6, s * 0.26)
            head(s * 0.7, s * 0.3, s * 0.11)
            ctx.beginPath(); ctx.arc(s * 0.72, s * 0.76, s * 0.2, Math.PI * 1.2, Math.PI * 1.85); ctx.stroke()
        } else if (name === "trophy") {
            ctx.beginPath()
            ctx.moveTo(s * 0.28, s * 0.15); ctx.lineTo(s * 0.72, s * 0.15)
            ctx.lineTo(s * 0.68, s * 0.45); ctx.quadraticCurveTo(s * 0.5, s * 0.62, s * 0.32, s * 0.45)
            ctx.closePath(); ctx.stroke()
            ctx.beginPath(); ctx.moveTo(s * 0.5, s * 0.58); ctx.lineTo(s * 0.5, s * 0.78); ctx.stroke()
            ctx.beginPath(); ctx.moveTo(s * 0.32, s * 0.84); ctx.lineTo(s * 0.68, s * 0.84); ctx.stroke()
            ctx.beginPath(); ctx.arc(s * 0.24, s * 0.3, s * 0.09, Math.PI * 0.5, Math.PI * 1.5); ctx.stroke()
            ctx.beginPath(); ctx.arc(s * 0.76, s * 0.3, s * 0.09, Math.PI * 1.5, Math.PI * 0.5); ctx.stroke()
        } else if (name === "prev" || name === "next") {
            const flip = name === "prev" ? -1 : 1
            const cx = s / 2
            ctx.beginPath()
            ctx.moveTo(cx - flip * s * 0.28, s * 0.22)
            ctx.lineTo(cx + flip * s * 0.12, s * 0.5)
            ctx.lineTo(cx - flip * s * 0.28, s * 0.78)
            ctx.closePath(); ctx.fill()
            ctx.fillRect(cx + flip * s * 0.2 - s * 0.06, s * 0.22, s * 0.12, s * 0.56)
        }
    }
}
