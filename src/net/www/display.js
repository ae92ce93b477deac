// The room's screen in a browser: draws the face Tablemark sends over one WebSocket and runs
// the clock between messages from the time the last one carried. After five seconds without a
// message it says the connection is lost and reconnects, waiting longer after each failure.
"use strict";

const quietLimitMs = 5000;
const longestWaitMs = 15000;
let latest = null;       // the last face message
let captions = {};       // the captions in the room's language, sent before the first face
let receivedAt = 0;      // when it came, on this device's clock
let heardAt = 0;         // when anything last came
let socket = null;
let retryMs = 1000;

const $ = (id) => document.getElementById(id);

function el(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;  // people's texts stay plain text
    return node;
}

function block(caption, value, second, captionClass) {
    const node = el("div", "block");
    node.append(el("div", "caption " + (captionClass || ""), caption));
    if (value) node.append(el("div", "figure", value));
    if (second) node.append(el("div", "figure", second));
    return node;
}

function twoDigits(n) { return String(n).padStart(2, "0"); }

// The countdown as the room reads it: minutes and seconds, an hour and more in minutes.
function roomClock(ms) {
    const seconds = Math.ceil(Math.max(0, ms) / 1000);
    return twoDigits(Math.floor(seconds / 60)) + ":" + twoDigits(seconds % 60);
}

function sessionClock(ms) {
    const s = Math.floor(Math.max(0, ms) / 1000);
    const h = Math.floor(s / 3600);
    const rest = twoDigits(Math.floor((s % 3600) / 60)) + ":" + twoDigits(s % 60);
    return h > 0 ? h + ":" + rest : rest;
}

const seatsPerPage = 15;
const seatPageMs = 8000;

// The seats in the bottom third: the latest moves, or before the start everyone's seat by name,
// a page at a time. Answers whether there were any.
function drawSeats(f, c) {
    const seats = $("seats");
    seats.replaceChildren();
    const news = f.seatNews || [];
    const seated = f.seatList || [];
    // Between tournaments the season's standings take the seats' place.
    const standings = news.length === 0 && seated.length === 0 ? f.standings || [] : [];
    const list = standings.length > 0 ? standings : seated;
    const rows = news.length > 0 ? news.slice(0, seatsPerPage) : list;
    seats.hidden = rows.length === 0;
    if (rows.length === 0) return false;
    seats.className = "panel" + (news.length > 0 ? " news" : "");
    let shown = rows;
    let pageText = "";
    if (news.length === 0 && list.length > seatsPerPage) {
        const pages = Math.ceil(list.length / seatsPerPage);
        const page = Math.floor(Date.now() / seatPageMs) % pages;
        const first = page * seatsPerPage;
        shown = list.slice(first, first + seatsPerPage);
        pageText = "   " + (first + 1) + "–" + (first + shown.length) + " / " + list.length;
    }
    const caption = news.length > 0 ? c["projector.seatNews"]
        : standings.length > 0 ? c["projector.seasonStandings"] + " · " + f.seasonName
        : c["projector.seatList"];
    seats.append(el("div", "caption", caption + pageText));
    const grid = el("div", "grid");
    for (const r of shown) {
        const line = el("div", "seat");
        line.append(el("span", "", r.name + (news.length > 0 ? "  →" : "")));
        line.append(el("span", "place", r.place));
        grid.append(line);
    }
    seats.append(grid);
    return true;
}

// A cash night's bottom third: who is called to which table, then each game's waiting list.
function drawWaiting(f, c) {
    const panel = $("seats");
    panel.replaceChildren();
    const calls = f.cashCalls || [];
    const lists = f.waiting || [];
    panel.hidden = calls.length === 0 && lists.length === 0;
    if (panel.hidden) return;
    panel.className = "panel waiting";
    for (const call of calls) panel.append(el("div", "call", call));
    if (lists.length > 0) panel.append(el("div", "caption", c["projector.waitingList"]));
    for (const w of lists) {
        const line = el("div", "seat");
        line.append(el("span", "place", w.game));
        line.append(el("span", "", w.names));
        panel.append(line);
    }
}

function tick() {
    const now = Date.now();
    $("timeOfDay").textContent = new Date().toTimeString().slice(0, 5);
    $("lost").hidden = !(now - heardAt > quietLimitMs);
    if (!latest) return;
    const passed = latest.running ? now - receivedAt : 0;
    const clock = $("clock");
    if (latest.cash) {
        clock.textContent = sessionClock(latest.sessionMs + passed);
        return;
    }
    if (latest.face.empty) return;
    const remaining = latest.remainingMs - passed;
    clock.textContent = roomClock(remaining);
    const seconds = Math.ceil(Math.max(0, remaining) / 1000);
    clock.className = "mono" + (latest.face.paused ? " paused-clock"
        : seconds > 0 && seconds <= 30 ? " alarm" : seconds > 0 && seconds <= 60 ? " warning" : "");
    const duration = latest.levelMs || 0;
    if (duration > 0) $("bar").style.width = Math.min(100, Math.max(0, 100 * remaining / duration)) + "%";
}

function draw(message) {
    const f = message.face;
    const c = captions;
    const room = $("room");
    room.className = f.empty && !f.cash ? "waiting" : "";
    document.documentElement.lang = f.language || "uk";
    document.documentElement.style.setProperty("--accent", f.accent);
    $("title").textContent = f.cash ? c["projector.cashGame"] : (f.title || c["brand.title"]);
    $("paused").textContent = c["projector.paused"];
    $("paused").hidden = !f.paused;
    $("status").textContent = f.paused ? "" : f.cash ? (f.onBreak ? c["projector.break"] : c["projector.sessionTime"]) : f.status;
    const blinds = $("blinds");
    blinds.className = f.centre === 0 ? "" : "break";
    blinds.textContent = f.cash ? f.cashBlinds : f.centre === 2 ? c["projector.regClose"]
        : f.centre === 1 ? c["projector.break"] : f.blinds;
    $("ante").textContent = f.cash ? "" : f.centre === 2 ? c["projector.addonsAvailable"] : f.ante;

    const left = $("left");
    const right = $("right");
    const next = $("next");
    const prizes = $("prizes");
    left.replaceChildren();
    right.replaceChildren();
    next.replaceChildren();
    prizes.replaceChildren();
    $("seats").hidden = true;
    if (f.cash) {
        left.append(block(c["projector.players"], f.playersIn));
        if (f.toBreak) right.append(block(c["projector.nextBreakIn"], f.toBreak));
        if (f.breakLeft) right.append(block(c["projector.break"], f.breakLeft, "", "pause"));
        drawWaiting(f, c);
    } else if (!f.empty) {
        left.append(block(c["projector.playersLeft"], f.playersLeft));
        if (f.rebuys) left.append(block(c["projector.rebuys"], f.rebuys));
        if (f.addons) left.append(block(c["projector.addons"], f.addons));
        left.append(block(c["projector.avgStack"], f.avgStack, f.avgStackBlinds));
        right.append(block(f.potCaption, f.pot));
        if (f.lateReg) right.append(block(c["projector.lateReg"], f.lateReg));
        else if (f.registrationClosed) right.append(block(c["projector.regClosed"], "", "", "closed"));
        else right.append(block(c["projector.chipCount"], f.chips));
        right.append(block(c["projector.nextBreakIn"], f.nextBreak));
        const seatsShown = drawSeats(f, c);
        if (f.nextRows.length > 0 && !seatsShown) {
            next.append(el("div", "caption", c["projector.next"]));
            for (const r of f.nextRows) {
                const row = el("div", "row figure");
                row.append(el("span", r.pause ? "pause" : "", r.blinds + (r.ante ? " (" + r.ante + ")" : "")));
                row.append(el("span", "", r.duration));
                next.append(row);
            }
        }
        if (f.prizes.length > 0 && !seatsShown) {
            prizes.append(el("div", "caption", c["projector.payouts"] + ", " + f.currency
                + (f.prizesEstimated ? " · " + c["projector.estimated"] : "")));
            for (const p of f.prizes.slice(0, 3)) {
                const row = el("div", "row figure");
                row.append(el("span", "rank" + p.rank, p.place));
                row.append(el("span", "", p.amount));
                prizes.append(row);
            }
        }
    }
    const strip = $("message");
    strip.textContent = f.message;
    strip.hidden = !f.message;
    // In the room's language once Tablemark has said which; Ukrainian until then.
    if (c["projector.connectionLost"]) $("lost").textContent = c["projector.connectionLost"];
}

function connect() {
    socket = new WebSocket((location.protocol === "https:" ? "wss://" : "ws://") + location.host + "/ws");
    socket.onopen = () => { retryMs = 1000; };
    socket.onmessage = (event) => {
        let message;
        try { message = JSON.parse(event.data); } catch (e) { return; }
        heardAt = Date.now();
        if (message.type === "captions" && message.captions) {
            captions = message.captions;
            if (latest) draw(latest);
        } else if (message.type === "face" && message.face) {
            latest = message;
            receivedAt = heardAt;
            draw(message);
            tick();
        }
    };
    socket.onclose = () => {
        socket = null;
        setTimeout(connect, retryMs);
        retryMs = Math.min(longestWaitMs, retryMs * 2);
    };
}

// The seat list turns its pages by itself.
setInterval(() => {
    if (latest && Math.max((latest.face.seatList || []).length, (latest.face.standings || []).length) > seatsPerPage) draw(latest);
}, seatPageMs);

// A connection that went quiet is closed and made again.
setInterval(() => {
    tick();
    if (socket && socket.readyState === WebSocket.OPEN && Date.now() - heardAt > quietLimitMs) {
        socket.close();
    }
}, 250);
heardAt = Date.now();
connect();
