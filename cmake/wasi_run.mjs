// Runs a WebAssembly module of the browser build (bin/NAME.wasm) under Node's WASI, with this
// process's standard input, output and error, as a native program runs:
//
//   node cmake/wasi_run.mjs bin/list_edit.wasm < input > trace
//
// Its status is the module's. The drawing build's modules read JARYO_PICTURES (a folder): when
// it is set, the module sees that variable and may write in that folder, nowhere else.
import { readFileSync } from 'node:fs';
import { basename } from 'node:path';
import { WASI } from 'node:wasi';

process.removeAllListeners('warning');  // WASI is marked experimental; its warning is no output of the program
const path = process.argv[2];
if (!path) {
    process.stderr.write('usage: node wasi_run.mjs MODULE.wasm\n');
    process.exit(2);
}
const env = {};
const preopens = {};
const pictures = process.env.JARYO_PICTURES;
if (pictures) {
    env.JARYO_PICTURES = pictures;
    preopens[pictures] = pictures;
}
const wasi = new WASI({ version: 'preview1', args: [basename(path, '.wasm')], env, preopens, returnOnExit: true });
const module = await WebAssembly.compile(readFileSync(path));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
