#!/bin/sh
# The emulator of the windows-cross build (cmake/windows-cross.cmake): runs a Windows program
# under Wine, quietly, in the build folder's own Wine prefix.
#     wine_run.sh PREFIX PROGRAM.exe [ARGUMENT...]
#
# One Wine server serves every program run within a minute of the last: the tests start no
# server of their own, each at a second's cost. It is started here with Wine's own background
# programs, none of them tied to this program's output: those that wine starts on its own keep
# the program's standard error open for as long as they run, and whoever reads it (CTest)
# waits as long.
WINEPREFIX=$1
shift
export WINEPREFIX
export WINEDEBUG=-all                     # no diagnostics of Wine's own among the program's output
export WINEDLLOVERRIDES="mscoree,mshtml=" # no offer to download .NET or a browser engine
if wineserver --persistent=60 </dev/null >/dev/null 2>&1; then  # fails when one runs: that one serves
    wine wineboot </dev/null >/dev/null 2>&1
fi
exec wine "$@"
