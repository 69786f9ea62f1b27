@echo off
rem Runs the jaryo programs in a Windows console (Command Prompt or PowerShell, in the classic
rem console or in Windows Terminal).
rem
rem   run.cmd          lists the programs, by subsystem, with what each shows
rem   run.cmd NAME     builds what NAME needs and starts it
rem   run.cmd --tour   every program that reads nothing but its waits, one after another
rem
rem The programs print code page 949 (CP949). For the run, run.cmd switches the console to code
rem page 949, which shows that text as Korean, and afterwards puts the console's own code page
rem back, whatever the program's end. It builds with Visual Studio's cl where it finds cl (a
rem Developer PowerShell or Developer Command Prompt: the preset msvc-programs), else with
rem MinGW's g++ (MSYS2: the preset mingw-programs), in build\PRESET and without the test
rem framework. JARYO_BIN, a folder of built programs, skips the build.
setlocal EnableExtensions DisableDelayedExpansion
set "root=%~dp0"

if "%~1"=="-h" goto help
if "%~1"=="--help" goto help
if not "%~2"=="" goto usage
call :configure
if errorlevel 1 exit /b 1
if "%~1"=="" goto list
if "%~1"=="--tour" goto tour
call :is_program "%~1"
if errorlevel 1 goto unknown
call :build %~1
if errorlevel 1 exit /b 1
call :on_949 :start %~1
exit /b %errorlevel%

:list
echo The programs (run.cmd NAME starts one):
set "shown_folder="
for /f "usebackq tokens=1-4 delims=	" %%a in ("%programs%") do call :list_row %%a %%b "%%d"
exit /b 0

:list_row
if not "%~2"=="%shown_folder%" (
  echo.
  echo %~2/
)
set "shown_folder=%~2"
set "padded=%~1                      "
echo   %padded:~0,22% %~3
exit /b 0

:tour
set "tour_names="
for /f "usebackq tokens=1-3 delims=	" %%a in ("%programs%") do if "%%c"=="waits" call set "tour_names=%%tour_names%% %%a"
call :build%tour_names%
if errorlevel 1 exit /b 1
set "tour_status=0"
call :on_949 :tour_programs
exit /b %tour_status%

:tour_programs
for /f "usebackq tokens=1-4 delims=	" %%a in ("%programs%") do if "%%c"=="waits" call :tour_stop %%a %%b "%%d"
exit /b 0

:tour_stop
echo.
echo ========== %~1 (%~2/): %~3 ==========
rem With input closed every wait ends at once: the trace is the one that Enter at each wait gives.
call :start %~1 < nul
if not "%errorlevel%"=="0" (
  echo ^(%~1 ended with a failure^) 1>&2
  set "tour_status=1"
)
echo.
exit /b 0

:start
"%bin%\%~1.exe"
exit /b %errorlevel%

:on_949
rem Calls the label %1 (with the rest of the arguments) while the console is on code page 949,
rem then puts the console's own code page back, whatever the status, and returns that status.
call :code_page
chcp 949 >nul
call %*
set "status=%errorlevel%"
if defined own_code_page chcp %own_code_page% >nul
exit /b %status%

:code_page
rem The console's code page: the last number in what chcp prints, whatever its language
rem ("Active code page: 437", "Aktive Codepage: 850."). None without a console.
set "own_code_page="
set "chcp_line="
for /f "tokens=*" %%l in ('chcp') do set "chcp_line=%%l"
if not defined chcp_line exit /b 0
set "chcp_line=%chcp_line::= %"
set "chcp_line=%chcp_line:.= %"
for %%w in (%chcp_line%) do set "own_code_page=%%w"
if "%own_code_page%"=="0" set "own_code_page="
exit /b 0

:configure
rem Sets bin (the folder of the programs) and programs (their list); configures the build once.
if defined JARYO_BIN (
  set "bin=%JARYO_BIN%"
  set "programs=%JARYO_BIN%\..\programs.tsv"
  set "preset="
  goto configured
)
set "preset="
for %%x in (cl.exe) do if not "%%~$PATH:x"=="" set "preset=msvc-programs"
if not defined preset for %%x in (g++.exe) do if not "%%~$PATH:x"=="" set "preset=mingw-programs"
if not defined preset (
  echo run.cmd builds the programs with Visual Studio's cl or with MinGW's g++ and finds neither. 1>&2
  echo Start it in a Developer PowerShell or Developer Command Prompt of Visual Studio, 1>&2
  echo or put the bin folder of MSYS2's MinGW on PATH, or set JARYO_BIN to a folder of built programs. 1>&2
  exit /b 1
)
set "build=%root%build\%preset%"
set "bin=%build%\bin"
set "programs=%build%\programs.tsv"
set "log=%build%\last-build.log"
if exist "%build%\CMakeCache.txt" goto configured
set "cmake_found="
for %%x in (cmake.exe) do if not "%%~$PATH:x"=="" set "cmake_found=1"
if not defined cmake_found (
  echo run.cmd needs CMake 3.25 or newer on PATH. 1>&2
  exit /b 1
)
echo Configuring the build in build\%preset% (first run only) ... 1>&2
if not exist "%build%" mkdir "%build%"
pushd "%root%"
cmake --preset %preset% > "%log%" 2>&1
set "configure_status=%errorlevel%"
popd
if not "%configure_status%"=="0" (
  type "%log%" 1>&2
  exit /b 1
)
:configured
if exist "%programs%" exit /b 0
echo run.cmd finds no list of the programs: %programs% is missing. 1>&2
exit /b 1

:build
rem Builds the programs named, quietly unless the build fails.
if not defined preset exit /b 0
cmake --build "%build%" --target %* > "%log%" 2>&1
if not errorlevel 1 exit /b 0
rem A folder added since the last configure is not known to the build yet: configure again.
cmake "%build%" > "%log%" 2>&1
if not errorlevel 1 cmake --build "%build%" --target %* >> "%log%" 2>&1
if not errorlevel 1 exit /b 0
type "%log%" 1>&2
exit /b 1

:is_program
set "known="
for /f "usebackq tokens=1 delims=	" %%a in ("%programs%") do if "%%a"=="%~1" set "known=1"
if defined known exit /b 0
exit /b 1

:unknown
echo There is no program called "%~1". 1>&2
echo run.cmd with no name lists them all. 1>&2
exit /b 2

:usage
echo usage: run.cmd NAME, run.cmd --tour, or run.cmd to list the programs 1>&2
exit /b 2

:help
echo   run.cmd          lists the programs, by subsystem, with what each shows
echo   run.cmd NAME     builds what NAME needs and starts it
echo   run.cmd --tour   every program that reads nothing but its waits, one after another
echo.
echo The console is on code page 949 for the run, and back on its own afterwards.
echo JARYO_BIN, a folder of built programs, skips the build.
exit /b 0
