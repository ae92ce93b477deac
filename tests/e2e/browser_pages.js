// Drives the room's display and the phone remote in Debian's Chromium for atspi_remote.py: one
// command a line on stdin, one JSON answer a line on stdout.
//   display            opens the display page at 1920 × 1080
//   read               what the display shows: {clock, blinds, status, lost, alarm}
//   remote             opens the remote page at 390 × 844 in a second tab
//   pair <code>        types the code and the phone's name, sends it: {device, error}
//   register <name>    registers a player by typed name: {toast}
//   buy <player> <what>     opens the player's page and presses the button whose text is <what>
//   out <player> <knocker>  eliminates <player>, knocked out by <knocker>
//   next               moves the clock to the next level: {toast}
//   undo               presses undo: {words, toast}
//   fit [player]       the remote's page shown (or that player's) at 360 px wide: {overflow,
//                      smallest side of a control, controls}
//   players            the remote's list: [{name, note}]
//   shots <dir>        screenshots of both pages at 1920 × 1080 and 390 × 844
"use strict";

const puppeteer = require("puppeteer-core");
const readline = require("readline");

const base = process.argv[2];
let browser;
let display;
let remote;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(page, predicate, arg, ms = 8000) {
    await page.waitForFunction(predicate, { timeout: ms, polling: 100 }, arg);
}

async function lastToast() {
    await until(remote, () => !document.getElementById("toast").hidden);
    const text = await remote.$eval("#toast", (e) => e.textContent);
    await remote.$eval("#toast", (e) => { e.hidden = true; });
    return text;
}

async function openPlayer(name) {
    await remote.evaluate(() => document.getElementById("back").click());
    await until(remote, (n) => [...document.querySelectorAll("#players button .name")]
        .some((e) => e.textContent === n), name);
    await remote.evaluate((n) => [...document.querySelectorAll("#players button")]
        .find((b) => b.querySelector(".name").textContent === n).click(), name);
    await until(remote, () => !document.getElementById("playerView").hidden);
}

async function pressIn(container, text) {
    await remote.evaluate((c, t) => [...document.querySelectorAll(c + " button")]
        .find((b) => b.textContent === t).click(), container, text);
}

const commands = {
    async display() {
        display = await browser.newPage();
        display.on("pageerror", (e) => console.error("display error:", e.message));
        await display.setViewport({ width: 1920, height: 1080 });
        await display.goto(base + "/", { waitUntil: "load" });
        await until(display, () => document.getElementById("clock").textContent.length > 0);
        return { ok: true };
    },
    async read() {
        return display.evaluate(() => ({
            clock: document.getElementById("clock").textContent,
            blinds: document.getElementById("blinds").textContent,
            status: document.getElementById("status").textContent,
            paused: !document.getElementById("paused").hidden,
            alarm: document.getElementById("clock").classList.contains("alarm"),
            lost: !document.getElementById("lost").hidden,
        }));
    },
    async remote() {
        remote = await browser.newPage();
        remote.on("pageerror", (e) => console.error("remote error:", e.message));
        await remote.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
        await remote.goto(base + "/remote", { waitUntil: "load" });
        await until(remote, () => !document.getElementById("pairView").hidden ||
                                  !document.getElementById("deskView").hidden);
        return { pairing: await remote.$eval("#pairView", (e) => !e.hidden) };
    },
    async pair(code) {
        await remote.type("#code", code);
        await remote.$eval("#name", (e) => { e.value = ""; });
        await remote.type("#name", "Телефон Олега");
        await remote.click("#pairForm button[type=submit]");
        await until(remote, () => !document.getElementById("deskView").hidden ||
                                  document.getElementById("pairError").textContent.length > 0);
        return {
            device: await remote.$eval("#device", (e) => e.textContent),
            error: await remote.$eval("#pairError", (e) => e.textContent),
        };
    },
    async register(name) {
        // After a restart the page may still be waiting to connect again.
        await until(remote, () => typeof socket !== "undefined" && socket !== null &&
                                  socket.readyState === 1 &&
                                  document.getElementById("pairView").hidden, null, 40000);
        await remote.evaluate(() => document.getElementById("back").click());
        await remote.type("#newName", name);
        await remote.click("#registerForm button[type=submit]");
        return { toast: await lastToast() };
    },
    async buy(player, what) {
        await openPlayer(player);
        await pressIn("#buys", what);
        return { toast: await lastToast() };
    },
    async out(player, knocker) {
        await openPlayer(player);
        await pressIn("#knockers", knocker);
        return { toast: await lastToast() };
    },
    async next() {
        await remote.evaluate(() => document.getElementById("back").click());
        await until(remote, () => !document.getElementById("next").disabled);
        await remote.click("#next");
        return { toast: await lastToast() };
    },
    async undo() {
        await remote.evaluate(() => document.getElementById("back").click());
        await until(remote, () => !document.getElementById("undo").disabled);
        const words = await remote.$eval("#undo", (e) => e.textContent);
        await remote.click("#undo");
        return { words, toast: await lastToast() };
    },
    async fit(player) {
        if (player) await openPlayer(player);
        await remote.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
        await sleep(300);
        const measured = await remote.evaluate(() => {
            const shown = [...document.querySelectorAll("button, input")]
                .map((e) => e.getBoundingClientRect()).filter((r) => r.width > 0 && r.height > 0);
            return {
                overflow: document.documentElement.scrollWidth > window.innerWidth,
                smallest: Math.min(...shown.map((r) => Math.min(r.width, r.height))),
                controls: shown.length,
            };
        });
        await remote.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
        return measured;
    },
    async players() {
        await remote.evaluate(() => document.getElementById("back").click());
        await sleep(300);
        return remote.evaluate(() => [...document.querySelectorAll("#players button")].map((b) => ({
            name: b.querySelector(".name").textContent,
            note: b.querySelector(".note").textContent,
        })));
    },
    async shots(dir) {
        for (const [page, name] of [[display, "display"], [remote, "remote"]]) {
            for (const [w, h, size] of [[1920, 1080, "1920x1080"], [390, 844, "390x844"]]) {
                await page.setViewport({ width: w, height: h, isMobile: w < 600, hasTouch: w < 600 });
                await sleep(400);
                await page.screenshot({ path: `${dir}/${name}-${size}.png` });
            }
        }
        await display.setViewport({ width: 1920, height: 1080 });
        await remote.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
        const first = await remote.$eval("#players button .name", (e) => e.textContent);
        await openPlayer(first);
        await sleep(300);
        await remote.screenshot({ path: `${dir}/remote-player-390x844.png`, fullPage: true });
        await remote.evaluate(() => document.getElementById("back").click());
        return { ok: true };
    },
};

(async () => {
    browser = await puppeteer.launch({
        executablePath: "/usr/bin/chromium",
        headless: "new",
        args: ["--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"],
    });
    const lines = readline.createInterface({ input: process.stdin });
    for await (const line of lines) {
        const [name, ...args] = line.split("\t");
        let answer;
        try {
            answer = await commands[name](...args);
        } catch (e) {
            answer = { error: String(e && e.message || e) };
        }
        process.stdout.write(JSON.stringify(answer) + "\n");
    }
    await browser.close();
})();
