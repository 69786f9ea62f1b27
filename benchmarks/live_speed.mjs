// The lesson pages' live mode in headless Chromium: how big a page and a site are, and how long
// the page takes, after each Enter, to show the new output and the new picture, for a bst_menu
// session of 3,000 answers and a word_dictionary session of 100 words (the longest answers of a
// session are its last ones: each Enter runs the program again from the start, in a Worker); and
// for one answer of 100,000 characters, which the page stops, how long the page took meanwhile
// to answer a click.
//
//   node --experimental-websocket benchmarks/live_speed.mjs BUILD   (benchmarks/live_speed.sh runs it)
//
// BUILD is a build folder with the page tool and the live modules (the default preset's).
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, statSync, readdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { tmpdir } from 'node:os';

const build = resolve(process.argv[2] ?? 'build/default');
const source = resolve(new URL('..', import.meta.url).pathname);
const work = mkdtempSync(join(tmpdir(), 'jaryo-live-speed-'));
const tool = (mode, ...rest) =>
    execFileSync(join(build, 'tools/jaryo_page'),
                 [mode, join(build, 'bin'), join(build, 'programs.tsv'), source, join(build, 'tools/jaryo_console'), ...rest],
                 { stdio: ['ignore', 'ignore', 'inherit'] });

function megabytes(bytes) { return (bytes / 1e6).toFixed(2) + ' MB'; }
function folderSize(folder) {
    return readdirSync(folder).reduce((sum, name) => sum + statSync(join(folder, name)).size, 0);
}

// A browser driven through the DevTools protocol over a WebSocket.
async function startBrowser() {
    const profile = mkdtempSync(join(tmpdir(), 'jaryo-live-profile-'));
    const flags = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                   '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
                   '--remote-debugging-port=0', '--window-size=1280,900', 'about:blank'];
    if (process.getuid?.() === 0) flags.push('--no-sandbox');
    const chrome = spawn(process.env.JARYO_CHROMIUM ?? 'chromium', flags, { stdio: ['ignore', 'ignore', 'pipe'] });
    const address = await new Promise((done) => {
        let text = '';
        chrome.stderr.on('data', (data) => {
            text += data;
            const found = /DevTools listening on (ws:\S+)/.exec(text);
            if (found) done(found[1]);
        });
    });
    const port = new URL(address).port;
    const page = (await (await fetch(`http://127.0.0.1:${port}/json`)).json()).find((t) => t.type === 'page');
    const socket = new WebSocket(page.webSocketDebuggerUrl);
    await new Promise((done) => socket.addEventListener('open', done));
    let last = 0;
    const waiting = new Map();
    socket.addEventListener('message', (event) => {
        const reply = JSON.parse(event.data);
        if (waiting.has(reply.id)) { waiting.get(reply.id)(reply); waiting.delete(reply.id); }
    });
    const send = (method, params = {}) => new Promise((done) => {
        waiting.set(++last, done);
        socket.send(JSON.stringify({ id: last, method, params }));
    });
    const evaluate = async (expression) =>
        (await send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true })).result.result.value;
    // The profile goes once Chromium has ended: until then it may still write into it.
    const stop = async () => {
        const ended = new Promise((done) => chrome.once('exit', done));
        chrome.kill();
        await ended;
        rmSync(profile, { recursive: true, force: true });
    };
    return { send, evaluate, stop };
}

// Milliseconds from each answer's Enter to its output and picture on the page.
async function openLive(browser, page) {
    await browser.send('Page.navigate', { url: 'file://' + page });
    await new Promise((done) => setTimeout(done, 1500));
    await browser.evaluate("document.getElementById('live-start').click(), new Promise(function(done){(function wait(){" +
                           "if (document.getElementById('live').lastOutput) done(); else setTimeout(wait, 5); })();})");
}
async function answerTimes(browser, page, answers) {
    await openLive(browser, page);
    const times = [];
    for (const answer of answers) {
        times.push(await browser.evaluate(
            '(function(){var t=performance.now();var i=document.getElementById("live-input");i.value=' +
            JSON.stringify(answer) + ';document.getElementById("live-form").requestSubmit();' +
            'return document.getElementById("live").drawn.then(function(){return performance.now()-t;});})()'));
    }
    return times;
}

function summary(label, times) {
    const sorted = [...times].sort((a, b) => a - b);
    const median = sorted[Math.floor(sorted.length / 2)];
    const last = times.slice(-10).reduce((a, b) => a + b, 0) / Math.min(10, times.length);
    console.log(`${label}: ${times.length} answers, median ${median.toFixed(1)} ms, slowest ${sorted.at(-1).toFixed(1)} ms, ` +
                `last ten ${last.toFixed(1)} ms each (budget 100 ms)`);
}

try {
    tool('--page', 'bst_menu', join(work, 'bst_menu.html'));
    tool('--page', 'word_dictionary', join(work, 'word_dictionary.html'));
    tool('--all', join(work, 'site'));
    console.log(`single page bst_menu.html: ${megabytes(statSync(join(work, 'bst_menu.html')).size)} (budget 3 MB)`);
    console.log(`site of every page: ${megabytes(folderSize(join(work, 'site')))} (budget 15 MB)`);

    const browser = await startBrowser();
    const letters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789';
    const menu = [];
    for (let i = 0; i < 1500; i++) menu.push('2', letters[(i * 37) % letters.length]);  // 3,000 answers
    summary('bst_menu, insertions', await answerTimes(browser, join(work, 'bst_menu.html'), menu));
    const words = [];
    for (let i = 0; i < 100; i++) words.push('2', '단어' + i, '뜻' + i);  // 100 words with their meanings
    summary('word_dictionary, words', await answerTimes(browser, join(work, 'word_dictionary.html'), words));
    await openLive(browser, join(work, 'bst_menu.html'));
    const long = await browser.evaluate(
        '(function(){var t=performance.now();var i=document.getElementById("live-input");i.value="1".repeat(100000);' +
        'document.getElementById("live-form").requestSubmit();var click=performance.now()-t;' +
        'return document.getElementById("live").drawn.then(function(){return [click,performance.now()-t,' +
        'document.getElementById("live-state").textContent];});})()');
    console.log(`bst_menu, one answer of 100,000 characters: the page free again after ${long[0].toFixed(1)} ms, ` +
                `the run over after ${long[1].toFixed(0)} ms: ${long[2]}`);
    await browser.stop();
} finally {
    rmSync(work, { recursive: true, force: true });
}
