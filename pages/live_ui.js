// The live mode's part of a lesson page (pages/live.js runs the program): a switch into it, the
// program's output as a terminal shows it with each answer after its prompt, a line field for the
// student's answers, the picture of the latest moment, and buttons to start again and to take the
// last answer back. The program runs in a Worker (jaryoLive.start), so the page answers clicks
// while it runs, and a run that takes too long is stopped with a notice. Its elements keep their ids for tests and for teachers who script a demo:
// live-start, live-input, live-output (each answer in a <kbd> where it was read, so that the text
// without the <kbd> elements is exactly the program's output) and live-picture.
//
// The page holds the program's module as base64 in <script type="application/wasm" id="live-module">
// and, in #live, data-program (its name). Graphviz comes from viz.js (the global Viz), in the
// page itself or, on a site, from assets/.
(function () {
    'use strict';
    const section = document.getElementById('live');
    const moduleText = document.getElementById('live-module');
    if (!section || !moduleText || typeof WebAssembly !== 'object' || typeof jaryoLive !== 'object') return;

    const byId = (id) => document.getElementById(id);
    const start = byId('live-start');
    const area = byId('live-area');
    const output = byId('live-output');
    const form = byId('live-form');
    const input = byId('live-input');
    const notice = byId('live-notice');
    const state = byId('live-state');
    const picture = byId('live-picture');
    const caption = byId('live-caption');
    const undo = byId('live-undo');
    const restart = byId('live-restart');
    const name = section.dataset.program;

    let compiled = null;
    let answers = [];  // each answer's CP949 bytes, its line end included
    let viz = null;
    let shownPicture = '';
    let shown = null;  // the run live-output shows: { output, reads, tail }, `tail` its text after the last answer

    function moduleBytes() {
        const text = atob(moduleText.textContent.trim());
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
        return bytes;
    }

    function allAnswers() {
        return jaryoLive.concat(answers);
    }

    // Whether `run` begins with what live-output shows: the same output up to the end of it, and
    // the same reads of the same answers (so the answers after its end are the only new ones).
    function continues(run) {
        if (shown === null || run.output.length < shown.output.length || run.reads.length < shown.reads.length)
            return false;
        const same = (one, other) => one.length === other.length && one.every((byte, at) => byte === other[at]);
        return same(shown.output, run.output.subarray(0, shown.output.length)) &&
               shown.reads.every((read, i) => read.outputOffset === run.reads[i].outputOffset &&
                                              same(read.input, run.reads[i].input));
    }

    // The output as a terminal shows it: the text printed up to the read of each answer, then the
    // answer. A run that continues the one shown adds its new part only: a session of thousands
    // of answers would otherwise build all its elements again at each Enter.
    function showOutput(run) {
        let from = 0;
        let first = 0;  // the first read not shown yet
        if (continues(run)) {
            first = shown.reads.length;
            from = first > 0 ? shown.reads[first - 1].outputOffset : 0;
            shown.tail.remove();
        } else {
            output.textContent = '';
        }
        for (const read of run.reads.slice(first)) {
            const typed = document.createElement('kbd');
            typed.textContent = jaryoLive.decode(read.input);
            output.append(jaryoLive.decode(run.output.subarray(from, read.outputOffset)), typed);
            from = read.outputOffset;
        }
        const tail = document.createTextNode(jaryoLive.decode(run.output.subarray(from)));
        output.append(tail);
        shown = { output: run.output, reads: run.reads, tail };
        output.scrollTop = output.scrollHeight;
    }

    // Graphviz in the browser knows no font: it lays a Hangul syllable out 0.75 em wide, narrower
    // than the page's fonts draw it. Each text with Hangul is drawn as wide as Graphviz made room
    // for it (its other characters as the font draws them), so that it stays inside its box.
    function fitTexts(svg) {
        for (const text of svg.querySelectorAll('text')) {
            const content = text.textContent;
            if (!/[^\x00-\x7f]/.test(content)) continue;
            const size = parseFloat(text.getAttribute('font-size')) || 14;
            let room = 0;
            for (let i = 0; i < content.length; i++)
                room += content.charCodeAt(i) < 0x80 ? text.getSubStringLength(i, 1) : 0.75 * size;
            if (text.getComputedTextLength() > room) {
                text.setAttribute('textLength', String(room));
                text.setAttribute('lengthAdjust', 'spacingAndGlyphs');
            }
        }
    }

    // The last picture the run took (jaryoLive.lastPicture), drawn by Graphviz, with its caption.
    async function showPicture(run) {
        const latest = run.picture;
        if (latest === null) {
            picture.textContent = '';
            caption.textContent = '';
            shownPicture = '';
            return;
        }
        if (latest.dot === shownPicture) return;
        shownPicture = latest.dot;
        caption.textContent = latest.caption;
        if (typeof Viz !== 'object') return;
        if (viz === null) viz = await Viz.instance();
        if (shownPicture !== latest.dot) return;  // a later run drew already
        const svg = viz.renderSVGElement(latest.dot);
        picture.replaceChildren(svg);
        fitTexts(svg);
    }

    // Shows `run`, what jaryoLive.start() gave for `given` (the answers' bytes); a promise of its picture.
    function show(run, given) {
        if (run.cancelled) return Promise.resolve();  // a later run took its place
        window.clearTimeout(busy);
        if (run.timedOut) {
            state.textContent = '프로그램이 ' + jaryoLive.timeLimit + '초 안에 끝나지 않아 멈추었습니다. ' +
                                '마지막 입력을 취소하거나 처음부터 다시 실행해 보세요.';
            input.disabled = true;
            section.lastInput = given;
            return Promise.resolve();
        }
        showOutput(run);
        if (run.waiting) {
            state.textContent = '입력을 기다립니다.';
            input.disabled = false;
        } else if (run.failure !== null) {
            state.textContent = '프로그램이 오류로 멈추었습니다: ' + run.failure;
            input.disabled = true;
        } else {
            state.textContent = '프로그램이 끝났습니다 (종료 상태 ' + run.status + ').';
            input.disabled = true;
        }
        section.lastInput = given;
        section.lastOutput = run.output;
        return showPicture(run);
    }

    let busy = 0;  // the timer that says a run is still going

    // Runs the program on the answers so far. For tests and scripted demonstrations: how many
    // runs so far, the last run's input and output bytes, and a promise that the run is shown
    // with its picture (or was stopped, or a later run took its place).
    function runAgain() {
        const given = allAnswers();
        undo.disabled = answers.length === 0;
        window.clearTimeout(busy);
        busy = window.setTimeout(() => {
            state.textContent = '실행 중입니다…';
        }, 300);
        section.dataset.runs = String(Number(section.dataset.runs || '0') + 1);
        section.drawn = jaryoLive.start(compiled, name, given).then((run) => show(run, given));
        return section.drawn;
    }

    async function startLive() {
        start.disabled = true;
        if (compiled === null) compiled = await WebAssembly.compile(moduleBytes());
        area.hidden = false;
        start.hidden = true;
        await runAgain();
        input.focus();
    }

    form.addEventListener('submit', (event) => {
        event.preventDefault();
        if (compiled === null || input.disabled) return;
        const encoded = jaryoLive.encode(input.value + '\n');
        if (encoded.bytes === null) {
            notice.textContent = 'CP949에 없는 글자는 보낼 수 없습니다: ' + encoded.refused.join(' ');
            return;
        }
        notice.textContent = '';
        answers.push(encoded.bytes);
        input.value = '';
        runAgain();
    });
    undo.addEventListener('click', () => {
        answers.pop();
        notice.textContent = '';
        runAgain();
        input.focus();
    });
    restart.addEventListener('click', () => {
        answers = [];
        notice.textContent = '';
        runAgain();
        input.focus();
    });
    start.addEventListener('click', startLive);
    // The arrow keys move through the recorded steps, except while the student types here.
    input.addEventListener('keydown', (event) => event.stopPropagation());
    section.hidden = false;
})();
