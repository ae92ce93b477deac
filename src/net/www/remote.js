// The floor's remote: pairs this phone with the code Tablemark shows, then sends the floor's
// actions over the page's one WebSocket and draws what Tablemark sends back. Tablemark checks
// every action and says why it refused one; the phone keeps only its token.
"use strict";

const tokenKey = "tablemark.remote.token";
const quietLimitMs = 5000;
const longestWaitMs = 15000;

let texts = {};
let state = null;        // the latest "state" message
let face = null;         // the latest "face" message, for the countdown
let faceAt = 0;          // when it came, on this phone's clock
let heardAt = 0;
let socket = null;
let retryMs = 1000;
let paired = false;
let nextRequest = 0;
let chosenPlayer = "";   // the player whose page is open, "" for the list
let chosenCategory = "";
let findTimer = 0;
let latestFind = 0;      // only the answer to the latest search is drawn

const $ = (id) => document.getElementById(id);

function el(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;  // people's texts stay plain text
    return node;
}

function t(key) { return texts[key] || ""; }

function applyTexts() {
    for (const node of document.querySelectorAll("[data-text]")) node.textContent = t(node.dataset.text);
    for (const node of document.querySelectorAll("[data-placeholder]")) node.placeholder = t(node.dataset.placeholder);
    for (const node of document.querySelectorAll("[data-label]")) node.setAttribute("aria-label", t(node.dataset.label));
    document.title = t("title") || "Tablemark";
    if (!$("name").value) $("name").value = t("defaultName");
}

function send(message) {
    if (socket && socket.readyState === WebSocket.OPEN) {
        socket.send(JSON.stringify(message));
        return true;
    }
    toast(t("lost"), true);
    return false;
}

function act(action, args) {
    send({ type: "act", id: ++nextRequest, action: action, args: args || {} });
}

let toastTimer = 0;
function toast(text, refused) {
    const node = $("toast");
    node.textContent = text;
    node.className = refused ? "refused" : "";
    node.hidden = !text;
    clearTimeout(toastTimer);
    toastTimer = setTimeout(() => { node.hidden = true; }, refused ? 5000 : 1800);
}

function show(view) {
    for (const id of ["pairView", "deskView", "playerView"]) $(id).hidden = id !== view;
}

function showDesk() {
    if (!paired) return show("pairView");
    const player = chosenPlayer && state && state.players.find((p) => p.id === chosenPlayer);
    if (player) {
        drawPlayer(player);
        show("playerView");
    } else {
        chosenPlayer = "";
        show("deskView");
    }
}

// ---- the clock ----

function twoDigits(n) { return String(n).padStart(2, "0"); }

function countdownText(ms) {
    const seconds = Math.ceil(Math.max(0, ms) / 1000);
    return twoDigits(Math.floor(seconds / 60)) + ":" + twoDigits(seconds % 60);
}

function tick() {
    const now = Date.now();
    $("lost").hidden = !(now - heardAt > quietLimitMs);
    $("connection").textContent = now - heardAt > quietLimitMs ? t("connecting") : "";
    if (!face || face.cash) return;
    const remaining = face.remainingMs - (face.running ? now - faceAt : 0);
    const seconds = Math.ceil(Math.max(0, remaining) / 1000);
    const node = $("countdown");
    node.textContent = face.face.empty ? "--:--" : countdownText(remaining);
    node.className = "mono" + (!face.running ? " stopped"
        : seconds > 0 && seconds <= 30 ? " alarm" : seconds > 0 && seconds <= 60 ? " warning" : "");
}

function drawClock() {
    const c = state.clock;
    $("levelTitle").textContent = c.title;
    $("pausedMark").hidden = !c.paused;
    $("blinds").textContent = c.blinds;
    $("ante").textContent = c.ante;
    $("nextLevel").textContent = c.next || "—";
    $("startPause").textContent = c.start;
    $("previous").disabled = !c.canPrevious;
    $("next").disabled = !c.canNext;
}

// ---- the list ----

function playerNote(p) {
    if (p.out) return t("out").replace("%1", p.place);
    const parts = [];
    if (p.rebuys > 0) parts.push("R" + p.rebuys);
    if (p.addons > 0) parts.push("A" + p.addons);
    if (p.due) parts.push(t("due").replace("%1", p.due));
    return parts.join(" · ");
}

function drawList() {
    const list = $("players");
    list.replaceChildren();
    const inPlay = state.players.filter((p) => !p.out).length;
    $("playersCount").textContent = state.players.length
        ? t("playersIn").replace("%1", inPlay).replace("%2", state.players.length) : "";
    $("noPlayers").hidden = state.players.length > 0;
    for (const p of state.players) {
        const row = el("button", p.out ? "out" : "");
        row.type = "button";
        row.append(el("span", "name", p.name), el("span", "note", playerNote(p)));
        row.addEventListener("click", () => { chosenPlayer = p.id; showDesk(); window.scrollTo(0, 0); });
        list.append(row);
    }
    const undo = $("undo");
    undo.textContent = state.undo ? t("undoWhat").replace("%1", state.undo.words) : t("nothingToUndo");
    undo.disabled = !state.undo;
    $("registrationClosed").hidden = state.registrationOpen;
}

// ---- one player's page ----

function drawPlayer(p) {
    $("playerName").textContent = p.name;
    $("playerLine").textContent = playerNote(p);
    const buys = $("buys");
    buys.replaceChildren();
    const add = (parent, label, onClick, disabled) => {
        const b = el("button", "", label);
        b.type = "button";
        b.disabled = !!disabled;
        b.addEventListener("click", onClick);
        parent.append(b);
        return b;
    };
    add(buys, t("rebuy"), () => act("rebuy", { playerId: p.id }), p.out);
    add(buys, t("addon"), () => act("addon", { playerId: p.id }), p.out);
    for (const type of state.types) {
        add(buys, type.name + " · " + type.price,
            () => act("buy-type", { playerId: p.id, typeKey: type.key }), p.out || !type.onSale);
    }

    const knockers = $("knockers");
    knockers.replaceChildren();
    add(knockers, t("nobody"), () => act("eliminate", { playerId: p.id }), p.out);
    for (const other of state.players) {
        if (other.out || other.id === p.id) continue;
        add(knockers, other.name,
            () => act("eliminate", { playerId: p.id, knockedOutBy: other.id }), p.out);
    }

    const categories = $("categories");
    categories.replaceChildren();
    if (!state.categories.some((c) => c.key === chosenCategory)) chosenCategory = state.categories[0].key;
    for (const c of state.categories) {
        const b = add(categories, c.label, () => { chosenCategory = c.key; drawPlayer(p); });
        b.className = c.key === chosenCategory ? "chosen" : "";
        b.setAttribute("aria-pressed", c.key === chosenCategory ? "true" : "false");
    }

    $("paySection").hidden = !p.due;
    $("due").textContent = p.due ? t("due").replace("%1", p.due) : "";
    const methods = $("methods");
    methods.replaceChildren();
    for (const m of state.methods) {
        add(methods, m.label, () => act("pay", { playerId: p.id, method: m.key }));
    }
}

function sell() {
    const amount = Number($("amount").value.replace(/\s/g, "").replace(",", "."));
    act("side-sale", { playerId: chosenPlayer, category: chosenCategory,
                       amount: Number.isFinite(amount) ? amount : 0 });
}

// ---- registration ----

function drawFound(players) {
    const found = $("found");
    found.replaceChildren();
    for (const p of players) {
        const b = el("button");
        b.type = "button";
        b.append(el("span", "name", p.name), el("span", "note", p.nickname || t("fromDatabase")));
        b.addEventListener("click", () => {
            act("register-from-database", { name: p.name, dbPlayerId: p.id });
            $("newName").value = "";
            found.replaceChildren();
        });
        found.append(b);
    }
}

// ---- messages ----

function receive(message) {
    switch (message.type) {
    case "texts":
        texts = message.texts;
        document.documentElement.lang = message.lang;
        applyTexts();
        break;
    case "unpaired":
        paired = false;
        if (message.reason) {
            localStorage.removeItem(tokenKey);
            $("pairError").textContent = message.reason;
        }
        $("device").textContent = t("title");
        show("pairView");
        break;
    case "refused":
        $("pairError").textContent = message.reason;
        break;
    case "paired":
        localStorage.setItem(tokenKey, message.token);
        $("code").value = "";
        $("pairError").textContent = "";
        break;
    case "welcome":
        paired = true;
        $("device").textContent = t("pairedAs").replace("%1", message.device);
        break;
    case "state":
        state = message;
        drawClock();
        drawList();
        showDesk();
        break;
    case "face":
        face = message;
        faceAt = Date.now();
        tick();
        break;
    case "result":
        toast(message.done ? t("done") : message.reason, !message.done);
        if (message.done) $("amount").value = "";
        break;
    case "found":
        if (message.id === latestFind) drawFound(message.players);
        break;
    case "error":
        toast(message.reason || t(message.reasonKey) || message.reasonKey, true);
        break;
    }
}

function connect() {
    const scheme = location.protocol === "https:" ? "wss://" : "ws://";
    socket = new WebSocket(scheme + location.host + "/ws");
    socket.onopen = () => {
        retryMs = 1000;
        heardAt = Date.now();
        send({ type: "hello", token: localStorage.getItem(tokenKey) || "" });
    };
    socket.onmessage = (event) => {
        heardAt = Date.now();
        let message;
        try { message = JSON.parse(event.data); } catch (e) { return; }
        receive(message);
    };
    socket.onclose = () => {
        socket = null;
        setTimeout(connect, retryMs);
        retryMs = Math.min(longestWaitMs, retryMs * 2);
    };
}

$("pairForm").addEventListener("submit", (event) => {
    event.preventDefault();
    send({ type: "pair", code: $("code").value.replace(/\D/g, ""), name: $("name").value });
});
$("registerForm").addEventListener("submit", (event) => {
    event.preventDefault();
    const name = $("newName").value.trim();
    act("register-player", { name: name });
    if (name) {
        $("newName").value = "";
        $("found").replaceChildren();
    }
});
$("newName").addEventListener("input", () => {
    clearTimeout(findTimer);
    findTimer = setTimeout(() => {
        latestFind = ++nextRequest;
        send({ type: "find", id: latestFind, query: $("newName").value });
    }, 250);
});
$("startPause").addEventListener("click", () => act("start-pause"));
$("previous").addEventListener("click", () => act("previous-level"));
$("next").addEventListener("click", () => act("next-level"));
$("undo").addEventListener("click", () => {
    if (state && state.undo) send({ type: "undo", id: ++nextRequest, seq: state.undo.seq });
});
$("back").addEventListener("click", () => { chosenPlayer = ""; showDesk(); });
$("sell").addEventListener("click", sell);

heardAt = Date.now();
connect();
setInterval(tick, 250);
