// The live mode of a lesson page: the program itself, compiled to WebAssembly (the wasm build's
// bin/draw/NAME.wasm), runs in the page on the student's own input.
//
// A program reads its input with blocking calls, and a page without a server cannot block. So
// each run starts the program from the beginning with all the input given so far and stops it at
// its first read past that input; the programs are deterministic and take milliseconds. The
// program sees a small WASI system (below): standard input handed over one line per read, as a
// terminal does, standard output and error collected, and a folder /pictures in memory where its
// drawing build writes the DOT files of its pictures. That build's standard output is unbuffered
// (pictures/), so that everything printed before a read has reached the page when it reads.
//
// The page's runs go to a Worker (jaryoLive.start), made from a Blob of this very code, which
// works from file:// as well: an answer that makes the program run long, or forever, leaves the
// page answering clicks, and a run past timeLimit seconds (5, unless a page or a test sets
// another) is stopped.
//
// Text crosses in CP949 both ways, as in a Korean Windows console: the output is decoded with the
// browser's own decoder (the WHATWG encoding "euc-kr" is CP949), and what the student types is
// encoded by a table made from that decoder. That is a browser's decoder, which knows every
// character of CP949 (Node's "euc-kr" knows only part of them): this code is for browsers only.
'use strict';

function jaryoLiveRuntime() {
    const decoder = new TextDecoder('euc-kr');
    let encodeTable = null;  // each character CP949 has, to its bytes

    // The CP949 bytes of every character CP949 has, from the browser's decoder: each pair of a
    // lead byte 0x81-0xFE and a trail byte 0x41-0xFE, decoded as one text with a line break after
    // each pair, is one character when the pair is one.
    function makeEncodeTable() {
        const pairs = [];
        for (let lead = 0x81; lead <= 0xfe; lead++) {
            for (let trail = 0x41; trail <= 0xfe; trail++) pairs.push(lead, trail, 0x0a);
        }
        const texts = decoder.decode(new Uint8Array(pairs)).split('\n');
        const table = new Map();
        let at = 0;
        for (let lead = 0x81; lead <= 0xfe; lead++) {
            for (let trail = 0x41; trail <= 0xfe; trail++) {
                const text = texts[at++];
                if (text.length === 1 && text !== '\ufffd' && !table.has(text)) table.set(text, [lead, trail]);
            }
        }
        return table;
    }

    // `text` in CP949: { bytes, refused }, where `refused` lists the characters CP949 lacks
    // (bytes is then null: nothing of such a text reaches the program).
    function encode(text) {
        if (encodeTable === null) encodeTable = makeEncodeTable();
        const bytes = [];
        const refused = [];
        for (const character of text) {
            const code = character.codePointAt(0);
            if (code < 0x80) {
                bytes.push(code);
            } else if (encodeTable.has(character)) {
                bytes.push(...encodeTable.get(character));
            } else if (!refused.includes(character)) {
                refused.push(character);
            }
        }
        return refused.length > 0 ? { bytes: null, refused } : { bytes: new Uint8Array(bytes), refused };
    }

    function decode(bytes) {
        return decoder.decode(bytes);
    }

    // A picture's text (its DOT, its caption) as the native drawing build writes it in UTF-8: a
    // byte that starts no CP949 character shows as its two hex digits between angle brackets,
    // 〈B0〉 (a key of one byte of a Hangul character, say), where decode() has U+FFFD.
    function decodePicture(bytes) {
        const isCharacter = (pair) => {
            const text = decoder.decode(pair);
            return text.length === 1 && text !== '\ufffd';
        };
        let text = '';
        let from = 0;  // the first byte not decoded yet
        for (let at = 0; at < bytes.length; at++) {
            if (bytes[at] < 0x80) continue;
            if (at + 1 < bytes.length && isCharacter(bytes.subarray(at, at + 2))) {
                at++;
                continue;
            }
            const hex = bytes[at].toString(16).toUpperCase().padStart(2, '0');
            text += decoder.decode(bytes.subarray(from, at)) + '\u3008' + hex + '\u3009';
            from = at + 1;
        }
        return text + decoder.decode(bytes.subarray(from));
    }

    // --- A small WASI system: what the programs and their drawing builds call ------------------
    const WAITING = { waiting: true };  // thrown to stop a program at a read past its input
    class Exit {
        constructor(status) {
            this.status = status;
        }
    }
    const ERRNO = { success: 0, badf: 8, inval: 28, noent: 44, nosys: 52, notdir: 54 };
    const FILETYPE = { characterDevice: 2, directory: 3, regularFile: 4 };
    const PICTURES = '/pictures';
    const names = new TextDecoder();  // the names of files, in UTF-8

    function concat(chunks) {
        let size = 0;
        for (const chunk of chunks) size += chunk.length;
        const all = new Uint8Array(size);
        let at = 0;
        for (const chunk of chunks) {
            all.set(chunk, at);
            at += chunk.length;
        }
        return all;
    }

    // Bytes written a piece at a time, in one buffer that doubles when full: a program that
    // prints a megabyte in ten thousand writes costs ten thousand copies, not a list to join.
    function sink() {
        let bytes = new Uint8Array(1024);
        let size = 0;
        return {
            // The `length` bytes of `from` (a Uint8Array) at `at`, written at `position` (the
            // end unless given: a file rewrites a line of its own in place); a few bytes one by
            // one, which is quicker than a view of them (the programs print a character at a time).
            add(from, at, length, position = size) {
                const end = position + length;
                if (end > bytes.length) {
                    let room = bytes.length * 2;
                    while (room < end) room *= 2;
                    const larger = new Uint8Array(room);
                    larger.set(bytes.subarray(0, size));
                    bytes = larger;
                }
                if (length <= 16) {
                    for (let i = 0; i < length; i++) bytes[position + i] = from[at + i];
                } else {
                    bytes.set(from.subarray(at, at + length), position);
                }
                if (end > size) size = end;
            },
            size: () => size,
            bytes: () => bytes.slice(0, size),
        };
    }

    // A file of `file` (a sink) as one open descriptor has it: where it writes next, or always
    // at the end when it was opened to append.
    function opened(file, append) {
        let position = append ? file.size() : 0;
        return {
            add(from, at, length) {
                if (append) position = file.size();
                file.add(from, at, length, position);
                position += length;
            },
            seek(offset, whence) {  // whence: 0 from the start, 1 from here, 2 from the end
                const from = whence === 0 ? 0 : whence === 1 ? position : file.size();
                if (from + offset < 0) return -1;
                position = from + offset;
                return position;
            },
        };
    }

    // Runs `module` (a compiled WebAssembly.Module) called `name` on `input` (CP949 bytes).
    // Returns { output, error, reads, status, waiting, failure, files }: standard output and
    // error (bytes), for each line of input the program began to read the length of the output
    // then and the line, the exit status (null while waiting or after a failure), whether it
    // stopped at a read past its input, what stopped it otherwise (a trap such as a wrong memory
    // access, as text; else null), and the files it wrote below /pictures (name to bytes).
    function run(module, name, input) {
        const output = sink();
        const error = sink();
        const reads = [];
        const files = new Map();  // name below /pictures to its sink
        const open = new Map();   // fd to its file's sink
        let nextFd = 4;
        let consumed = 0;
        let memory = null;
        let instance = null;
        // Views of the memory, made again once it grows (its old buffer is then detached, of
        // length 0): asking the memory for its buffer at every call costs more than the call.
        let heap = new Uint8Array(0);
        let shown = null;
        const refresh = () => {
            heap = new Uint8Array(memory.buffer);
            shown = new DataView(memory.buffer);
        };
        const view = () => {
            if (heap.length === 0) refresh();
            return shown;
        };
        const bytesAt = (pointer, length) => {
            if (heap.length === 0) refresh();
            return heap.subarray(pointer, pointer + length);
        };
        const args = [name];
        const env = ['JARYO_PICTURES=' + PICTURES];

        function writeStrings(strings, pointers, buffer) {
            const encoder = new TextEncoder();
            for (const text of strings) {
                view().setUint32(pointers, buffer, true);
                pointers += 4;
                const bytes = encoder.encode(text + '\0');
                bytesAt(buffer, bytes.length).set(bytes);
                buffer += bytes.length;
            }
            return ERRNO.success;
        }
        function sizes(strings, count, size) {
            view().setUint32(count, strings.length, true);
            view().setUint32(size, strings.reduce((sum, text) => sum + new TextEncoder().encode(text).length + 1, 0), true);
            return ERRNO.success;
        }
        // Adds what the buffers `iovs` hold to `into`; their length.
        function gather(iovs, count, into) {
            let written = 0;
            for (let i = 0; i < count; i++) {
                const pointer = view().getUint32(iovs + 8 * i, true);
                const length = view().getUint32(iovs + 8 * i + 4, true);
                if (heap.length === 0) refresh();
                into.add(heap, pointer, length);
                written += length;
            }
            return written;
        }
        // Standard input as a terminal hands it over: one line at most per read. A line longer
        // than the program's buffer takes several reads; it is one answer, noted at its first.
        function readLine(iovs, count, readPointer) {
            if (consumed === input.length) throw WAITING;
            let end = input.indexOf(0x0a, consumed);
            end = end < 0 ? input.length : end + 1;
            if (consumed === 0 || input[consumed - 1] === 0x0a)
                reads.push({ outputOffset: output.size(), input: input.subarray(consumed, end) });
            let given = 0;
            for (let i = 0; i < count && consumed < end; i++) {
                const pointer = view().getUint32(iovs + 8 * i, true);
                const room = view().getUint32(iovs + 8 * i + 4, true);
                const part = input.subarray(consumed, Math.min(end, consumed + room));
                bytesAt(pointer, part.length).set(part);
                consumed += part.length;
                given += part.length;
            }
            view().setUint32(readPointer, given, true);
            return ERRNO.success;
        }

        const wasi = {
            args_get: (pointers, buffer) => writeStrings(args, pointers, buffer),
            args_sizes_get: (count, size) => sizes(args, count, size),
            environ_get: (pointers, buffer) => writeStrings(env, pointers, buffer),
            environ_sizes_get: (count, size) => sizes(env, count, size),
            clock_time_get: (id, precision, time) => {
                view().setBigUint64(time, BigInt(Date.now()) * 1000000n, true);
                return ERRNO.success;
            },
            fd_write(fd, iovs, count, writtenPointer) {
                const into = fd === 1 ? output : fd === 2 ? error : open.get(fd);
                if (into === undefined) return ERRNO.badf;
                view().setUint32(writtenPointer, gather(iovs, count, into), true);
                return ERRNO.success;
            },
            fd_read(fd, iovs, count, readPointer) {
                if (fd !== 0) return ERRNO.badf;
                return readLine(iovs, count, readPointer);
            },
            fd_seek(fd, offset, whence, newOffset) {
                // Standard input and output only where they are now (ftell: the pictures note
                // their place in the trace); a file of the pictures anywhere in it.
                let at;
                if (fd === 0 || fd === 1) {
                    if (!(whence === 1 && offset === 0n) && !(whence === 2 && offset === 0n)) return ERRNO.inval;
                    at = fd === 0 ? consumed : output.size();
                } else if (open.has(fd)) {
                    at = open.get(fd).seek(Number(offset), whence);
                    if (at < 0) return ERRNO.inval;
                } else {
                    return ERRNO.badf;
                }
                view().setBigUint64(newOffset, BigInt(at), true);
                return ERRNO.success;
            },
            fd_fdstat_get(fd, stat) {
                if (fd > 3 && !open.has(fd)) return ERRNO.badf;
                const v = view();
                v.setUint8(stat, fd === 3 ? FILETYPE.directory : FILETYPE.regularFile);
                v.setUint16(stat + 2, 0, true);
                v.setBigUint64(stat + 8, 0xffffffffn, true);
                v.setBigUint64(stat + 16, 0xffffffffn, true);
                return ERRNO.success;
            },
            fd_fdstat_set_flags: () => ERRNO.success,
            fd_close(fd) {
                if (!open.has(fd)) return fd <= 3 ? ERRNO.success : ERRNO.badf;
                open.delete(fd);
                return ERRNO.success;
            },
            fd_prestat_get(fd, prestat) {
                if (fd !== 3) return ERRNO.badf;
                view().setUint8(prestat, 0);
                view().setUint32(prestat + 4, PICTURES.length, true);
                return ERRNO.success;
            },
            fd_prestat_dir_name(fd, buffer, length) {
                if (fd !== 3) return ERRNO.badf;
                bytesAt(buffer, length).set(new TextEncoder().encode(PICTURES).subarray(0, length));
                return ERRNO.success;
            },
            path_open(dirFd, dirFlags, path, pathLength, openFlags, rightsBase, rightsInheriting, fdFlags, fdPointer) {
                if (dirFd !== 3) return ERRNO.badf;
                const fileName = names.decode(bytesAt(path, pathLength));
                if (fileName.includes('/')) return ERRNO.noent;
                const create = (openFlags & 1) !== 0;
                const truncate = (openFlags & 8) !== 0;
                if (!files.has(fileName)) {
                    if (!create) return ERRNO.noent;
                    files.set(fileName, sink());
                }
                if (truncate) files.set(fileName, sink());
                const fd = nextFd++;
                open.set(fd, opened(files.get(fileName), (fdFlags & 1) !== 0));
                view().setUint32(fdPointer, fd, true);
                return ERRNO.success;
            },
            proc_exit(status) {
                throw new Exit(status);
            },
        };
        const imports = {
            wasi_snapshot_preview1: new Proxy(wasi, {
                get: (calls, call) => calls[call] ?? (() => ERRNO.nosys),
            }),
        };

        let status = null;
        let waiting = false;
        let failure = null;
        try {
            instance = new WebAssembly.Instance(module, imports);
            memory = instance.exports.memory;
            instance.exports._start();
            status = 0;
        } catch (stop) {
            if (stop === WAITING) waiting = true;
            else if (stop instanceof Exit) status = stop.status;
            else failure = String(stop);
        }
        const written = new Map();
        for (const [fileName, file] of files) written.set(fileName, file.bytes());
        return { output: output.bytes(), error: error.bytes(), reads, status, waiting, failure, files: written };
    }

    // The last picture of a run's `files`: its DOT file, decoded as the native drawing build
    // writes it, and its caption from pictures.tsv; null when the run took none.
    function lastPicture(files) {
        let last = '';
        let number = '';
        for (const fileName of files.keys()) {
            const match = /-([0-9]+)\.dot$/.exec(fileName);
            if (match && (last === '' || Number(match[1]) > Number(number))) {
                last = fileName;
                number = match[1];
            }
        }
        if (last === '') return null;
        let words = '';
        const list = files.get('pictures.tsv');
        if (list) {
            for (const line of decodePicture(list).split('\n')) {
                const fields = line.split('\t');
                if (fields[0] === number) words = fields[3] || '';
            }
        }
        return { dot: decodePicture(files.get(last)), caption: words };
    }

    // --- Runs in a Worker ---------------------------------------------------------------------
    let worker = null;     // the Worker, made at the first run, and again after a stop
    let current = null;    // the run it has now: { id, done, timer }
    let runs = 0;

    function stopWorker() {
        worker.terminate();
        worker = null;
    }

    // Runs `module` called `name` on `input` in the Worker. A promise of what run() returns,
    // less the files but with `picture`, their lastPicture(); or of { timedOut: true } for a
    // run stopped past timeLimit seconds, or { cancelled: true } when a later start() took
    // its place (a run is never waited for by the next: a new answer stops a long run).
    function start(module, name, input) {
        if (current !== null) {
            clearTimeout(current.timer);
            current.done({ cancelled: true });
            current = null;
            stopWorker();
        }
        if (worker === null) {
            const code = "'use strict';\n" + jaryoLiveRuntime.toString() +
                         '\nconst jaryoLive = jaryoLiveRuntime();\n(' + serve.toString() + ')();\n';
            const address = URL.createObjectURL(new Blob([code], { type: 'text/javascript' }));
            worker = new Worker(address);
            URL.revokeObjectURL(address);
            worker.onmessage = (event) => {
                if (current === null || event.data.id !== current.id) return;
                clearTimeout(current.timer);
                const { done } = current;
                current = null;
                done(event.data.run);
            };
            worker.onerror = (event) => {
                event.preventDefault();
                if (current === null) return;
                clearTimeout(current.timer);
                const { done } = current;
                current = null;
                stopWorker();
                done({ output: new Uint8Array(0), error: new Uint8Array(0), reads: [], status: null,
                       waiting: false, failure: String(event.message), picture: null });
            };
        }
        const id = ++runs;
        return new Promise((done) => {
            const timer = setTimeout(() => {
                if (current === null || current.id !== id) return;
                current = null;
                stopWorker();
                done({ timedOut: true });
            }, runtime.timeLimit * 1000);
            current = { id, done, timer };
            worker.postMessage({ id, module, name, input });
        });
    }

    // The Worker's side: each message is a run; what it sends back holds the last picture only,
    // and hands its output over rather than copying it.
    function serve() {
        self.onmessage = (event) => {
            const { id, module, name, input } = event.data;
            const { files, ...run } = jaryoLive.run(module, name, input);
            run.picture = jaryoLive.lastPicture(files);
            self.postMessage({ id, run }, [run.output.buffer]);
        };
    }

    // timeLimit: the seconds a run may take before it is stopped.
    const runtime = { encode, decode, decodePicture, run, concat, lastPicture, start, timeLimit: 5 };
    return runtime;
}

const jaryoLive = jaryoLiveRuntime();
