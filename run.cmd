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
rem framework. JARYO_BIN, a folder of built programs, skips the build, as a folder unpacked from
rem the Windows ZIP (cmake/WindowsFolder.cmake) does: its bin\ and programs.tsv lie beside run.cmd.
rem
rem It speaks Korean where the console is on code page 949 or the user's display language is
rem Korean, English elsewhere: the two tables of messages are at the end. This file is saved in
rem CP949, as a batch file for a Korean console is: cmd reads each line in the console's code
rem page, and the Korean table is read only once the console is on 949.
rem
rem The arguments are read once into arg1 and arg2, each expanded only between quotes of
rem run.cmd's own (set "arg1=%~1"), and their quotes dropped: from then on too they appear
rem only between such quotes, where & | < > ^ are plain text, never a command.
setlocal EnableExtensions DisableDelayedExpansion
set "root=%~dp0"
set "arg1=%~1"
set "arg2=%~2"
if defined arg1 set "arg1=%arg1:"=%"
if defined arg2 set "arg2=%arg2:"=%"
call :code_page
call :language
if "%lang%"=="ko" if defined own_code_page chcp 949 >nul
call :messages_%lang%
call :main
set "status=%errorlevel%"
if defined own_code_page chcp %own_code_page% >nul
exit /b %status%

:main
if "%arg1%"=="-h" goto help
if "%arg1%"=="--help" goto help
if defined arg2 (
  set "quoted=%arg2%"
  call :tell_quoted too_many
  goto usage
)
if "%arg1%"=="--tour" goto main_tour
if defined arg1 if "%arg1:~0,1%"=="-" (
  set "quoted=%arg1%"
  call :tell_quoted unknown_option
  goto usage
)
call :configure
if errorlevel 1 exit /b 1
if not defined arg1 goto list
call :is_program
if errorlevel 1 goto unknown
call :build %arg1%
if errorlevel 1 exit /b 1
call :on_949 :start %arg1%
exit /b %errorlevel%

:main_tour
call :configure
if errorlevel 1 exit /b 1
goto tour

:list
echo %m_list_header%
set "shown_folder="
set "indent="
set "width=0"
for /f "usebackq tokens=1 delims=	" %%a in ("%programs%") do call :widest %%a
for /f "usebackq tokens=1-5 delims=	" %%a in ("%programs%") do (
  set "row_name=%%a"
  set "row_folder=%%b"
  set "row_kind=%%c"
  set "row_summary=%%d"
  set "row_korean=%%e"
  call :list_row
)
exit /b 0

:widest
rem Makes width at least the length of the name %1.
set "rest=%~1"
call :length
if %length% gtr %width% set "width=%length%"
exit /b 0

:length
rem The number of characters in rest (at most 80) in length; rest is left empty. (Loops here are
rem for /l over a call of the label just below: a goto back to a label reads the whole file
rem again, each time.)
set "length=0"
for /l %%i in (1,1,80) do if defined rest call :length_step
exit /b 0
:length_step
set /a length+=1
set "rest=%rest:~1%"
exit /b 0

:list_row
rem One program of the list: its name padded to the widest, * for a program that reads the
rem keyboard, and what it shows, in words wrapped at 80 columns under one another.
if not "%row_folder%"=="%shown_folder%" (
  echo.
  echo %row_folder%/
)
set "shown_folder=%row_folder%"
if "%lang%"=="ko" if defined row_korean set "row_summary=%row_korean%"
set "cell=%row_name%                                        "
call set "cell=%%cell:~0,%width%%%"
set "mark= "
if "%row_kind%"=="keyboard" set "mark=*"
set "line=  %cell% %mark%"
if not defined indent call :blanks "%line%"
set "rest=%row_summary%"
set "words=0"
for /l %%i in (1,1,80) do if defined rest call :list_word
echo %line%
exit /b 0
:list_word
for /f "tokens=1* delims= " %%w in ("%rest%") do (
  set "word=%%w"
  set "rest=%%x"
)
set /a words+=1
set "try=%line% %word%"
rem Past 80 columns when the 81st character is not one of the marks after it. (Wine's cmd reads
rem past the end of a value for a character beyond it, so the one looked at is always there.)
set "probe=%try%#################################################################################"
set "wrap="
if %words% gtr 1 if not "%probe:~80,1%"=="#" set "wrap=1"
if defined wrap echo %line%
if defined wrap set "try=%indent% %word%"
set "line=%try%"
exit /b 0

:blanks
rem Sets indent to as many blanks as %1 has characters.
set "rest=%~1"
call :length
set "indent=                                                                                "
call set "indent=%%indent:~0,%length%%%"
exit /b 0

:tour
set "tour_names="
set "left_out="
for /f "usebackq tokens=1-3 delims=	" %%a in ("%programs%") do (
  if "%%c"=="waits" (call set "tour_names=%%tour_names%% %%a") else (call :left_out %%a %%b)
)
call :build%tour_names%
if errorlevel 1 exit /b 1
set "tour_status=0"
call :on_949 :tour_programs
if not defined left_out exit /b %tour_status%
echo.
echo %m_left_out%%left_out%%m_left_out_after%
exit /b %tour_status%

:left_out
if defined left_out (set "left_out=%left_out%, %1 (%2/)") else (set "left_out=%1 (%2/)")
exit /b 0

:tour_programs
for /f "usebackq tokens=1-5 delims=	" %%a in ("%programs%") do (
  set "row_name=%%a"
  set "row_folder=%%b"
  set "row_summary=%%d"
  set "row_korean=%%e"
  if "%%c"=="waits" call :tour_stop
)
exit /b 0

:tour_stop
if "%lang%"=="ko" if defined row_korean set "row_summary=%row_korean%"
echo.
echo ========== %row_name% (%row_folder%/): %row_summary% ==========
rem With input closed every wait ends at once: the trace is the one that Enter at each wait gives.
call :start %row_name% < nul
if not "%errorlevel%"=="0" (
  call :tell tour_failed %row_name%
  set "tour_status=1"
)
echo.
exit /b 0

:start
"%bin%\%~1.exe"
exit /b %errorlevel%

:on_949
rem Calls the label %1 (with the rest of the arguments) while the console is on code page 949;
rem the console's own code page comes back when run.cmd ends, whatever the status.
if defined own_code_page chcp 949 >nul
call %*
exit /b %errorlevel%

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

:language
rem Korean where the console is on code page 949 or the user's display language is Korean.
set "lang=en"
if "%own_code_page%"=="949" set "lang=ko"
if "%lang%"=="ko" exit /b 0
set "ui="
for /f "tokens=3" %%l in ('reg query "HKCU\Control Panel\Desktop" /v PreferredUILanguages 2^>nul') do set "ui=%%l"
if defined ui if /i "%ui:~0,2%"=="ko" set "lang=ko"
exit /b 0

:configure
rem Sets bin (the folder of the programs) and programs (their list); configures the build once.
rem A folder unpacked from the Windows ZIP holds bin\ and programs.tsv beside run.cmd: no build.
if not defined JARYO_BIN if exist "%root%programs.tsv" set "JARYO_BIN=%root%bin"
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
  call :tell no_compiler_1
  call :tell no_compiler_2
  call :tell no_compiler_3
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
  call :tell cmake_needed
  exit /b 1
)
call :tell configuring %preset%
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
set "quoted=%programs%"
call :tell_quoted no_list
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
rem Whether arg1 names a program.
set "known="
for /f "usebackq tokens=1 delims=	" %%a in ("%programs%") do if "%%a"=="%arg1%" set "known=1"
if defined known exit /b 0
exit /b 1

:unknown
set "quoted=%arg1%"
call :tell_quoted no_program
call :closest_names
if defined suggestions call :tell did_you_mean "%suggestions%"
call :tell list_them
exit /b 2

:closest_names
rem Up to three names close to arg1, in suggestions: those that begin or end with it (or with
rem its two ends), then those that differ from it in few characters, about one for each three.
rem Where two names share a start and an end, what lies between counts as differing, so a
rem letter dropped, added or mistyped counts one.
set "suggestions="
set "typed=%arg1%"
if not defined typed exit /b 0
set "rest=%typed%"
call :length
set "typed_length=%length%"
for /l %%s in (0,1,22) do set "close_%%s="
for /f "usebackq tokens=1 delims=	" %%a in ("%programs%") do call :closeness %%a
set "suggestions="
set "count=0"
for /l %%s in (0,1,22) do call :take_close %%s
exit /b 0

:take_close
call set "names=%%close_%1%%"
for %%n in (%names%) do call :suggest %%n
exit /b 0

:suggest
if %count% geq 3 exit /b 0
if defined suggestions (set "suggestions=%suggestions%, %1") else (set "suggestions=%1")
set /a count+=1
exit /b 0

:closeness
rem Adds the name %1 to close_SCORE when it is close to typed.
set "a=%typed%"
set "b=%~1"
set "same=0"
set "differ="
for /l %%i in (1,1,64) do if not defined differ call :same_start
set "differ="
for /l %%i in (1,1,64) do if not defined differ call :same_end
set "rest=%~1"
call :length
set "name_length=%length%"
set /a "score=name_length-same"
if %typed_length% gtr %name_length% set /a "score=typed_length-same"
if %same%==%typed_length% set "score=0"
set /a "limit=(typed_length+3)/3"
if %score% gtr %limit% exit /b 0
if %score% gtr 22 exit /b 0
call set "close_%score%=%%close_%score%%% %~1"
exit /b 0

:same_start
set "differ=1"
if not defined a exit /b 0
if not defined b exit /b 0
if not "%a:~0,1%"=="%b:~0,1%" exit /b 0
set "a=%a:~1%"
set "b=%b:~1%"
set /a same+=1
set "differ="
exit /b 0
:same_end
set "differ=1"
if not defined a exit /b 0
if not defined b exit /b 0
if not "%a:~-1%"=="%b:~-1%" exit /b 0
set "a=%a:~0,-1%"
set "b=%b:~0,-1%"
set /a same+=1
set "differ="
exit /b 0

:tell
rem Writes the message %1 on standard error, with %2 (run.cmd's own words: names, numbers) and
rem the message's end after it.
set "key=%1"
set "words=%~2"
call set "before=%%m_%key%%%"
call set "after=%%m_%key%_after%%"
>&2 echo %before%%words%%after%
exit /b 0

:tell_quoted
rem Writes the message %1 on standard error with the text in quoted (the user's, perhaps)
rem between quotes of its own, where no character of it is more than text. (The user's text is
rem never an argument of call, which would expand the % in it once more.)
set "key=%1"
call set "before=%%m_%key%%%"
call set "after=%%m_%key%_after%%"
>&2 echo %before%"%quoted%"%after%
exit /b 0

:usage
>&2 echo %m_usage%
exit /b 2

:help
for %%i in (1 2 3 4 5 6 7 8) do call :help_line %%i
exit /b 0

:help_line
call set "line=%%m_help_%1%%"
if not defined line echo.
if defined line echo %line%
exit /b 0

rem --- The messages ---------------------------------------------------------------------------
rem One table a language: m_KEY is a message, m_KEY_after what follows its argument, if any.

:messages_en
set "m_list_header=The programs (run.cmd NAME starts one; * marks those that read the keyboard):"
set "m_no_program=There is no program called "
set "m_no_program_after=."
set "m_did_you_mean=Did you mean: "
set "m_did_you_mean_after=?"
set "m_list_them=run.cmd with no name lists them all."
set "m_unknown_option=run.cmd: unknown option "
set "m_unknown_option_after="
set "m_too_many=run.cmd: "
set "m_too_many_after= is one argument too many"
set "m_usage=usage: run.cmd [NAME], run.cmd --tour, run.cmd -h or run.cmd --help"
set "m_no_compiler_1=run.cmd builds the programs with Visual Studio's cl or with MinGW's g++ and finds neither."
set "m_no_compiler_2=Start it in a Developer PowerShell or Developer Command Prompt of Visual Studio,"
set "m_no_compiler_3=or put the bin folder of MSYS2's MinGW on PATH, or set JARYO_BIN to a folder of built programs."
set "m_cmake_needed=run.cmd needs CMake 3.25 or newer on PATH (Visual Studio's comes with its Developer PowerShell)."
set "m_configuring=Configuring the build in build\"
set "m_configuring_after= (first run only) ..."
set "m_no_list=run.cmd finds no list of the programs: "
set "m_no_list_after= is missing."
set "m_tour_failed=("
set "m_tour_failed_after= ended with a failure)"
set "m_left_out=Left out, since they read the keyboard (start each with run.cmd NAME): "
set "m_left_out_after=."
set "m_help_1=  run.cmd              lists the programs, * marking those that read the keyboard"
set "m_help_2=  run.cmd NAME         builds what NAME needs and starts it"
set "m_help_3=  run.cmd --tour       each program that reads only its waits, one after another"
set "m_help_4=  run.cmd -h, --help   prints this help"
set "m_help_5="
set "m_help_6=The console is on code page 949 for the run, and back on its own afterwards."
set "m_help_7=JARYO_BIN, a folder of built programs, skips the build."
set "m_help_8=Pictures and lesson pages, --draw and --page, are ./run's, in a POSIX shell."
exit /b 0

:messages_ko
set "m_list_header=프로그램 목록 (run.cmd NAME으로 실행, *는 키보드로 입력을 받는 프로그램):"
set "m_no_program="
set "m_no_program_after=라는 프로그램은 없습니다."
set "m_did_you_mean=비슷한 이름: "
set "m_did_you_mean_after="
set "m_list_them=이름 없이 run.cmd만 치면 전체 목록이 나옵니다."
set "m_unknown_option=run.cmd: 모르는 옵션입니다: "
set "m_unknown_option_after="
set "m_too_many=run.cmd: 인자가 하나 많습니다: "
set "m_too_many_after="
set "m_usage=사용법: run.cmd [NAME], run.cmd --tour, run.cmd -h 또는 run.cmd --help"
set "m_no_compiler_1=run.cmd는 Visual Studio의 cl이나 MinGW의 g++로 프로그램을 빌드하는데, 둘 다 찾지 못했습니다."
set "m_no_compiler_2=Visual Studio의 Developer PowerShell이나 Developer Command Prompt에서 실행하거나,"
set "m_no_compiler_3=MSYS2 MinGW의 bin 폴더를 PATH에 넣거나, JARYO_BIN에 빌드된 프로그램의 폴더를 지정하십시오."
set "m_cmake_needed=run.cmd를 쓰려면 PATH에 CMake 3.25 이상이 있어야 합니다(Visual Studio의 Developer PowerShell에 들어 있습니다)."
set "m_configuring=build\"
set "m_configuring_after=에 빌드를 구성하는 중입니다(처음 한 번만) ..."
set "m_no_list=run.cmd: 프로그램 목록이 없습니다: "
set "m_no_list_after="
set "m_tour_failed=("
set "m_tour_failed_after=: 실패로 끝났습니다)"
set "m_left_out=키보드로 입력을 받아서 빠진 프로그램(run.cmd NAME으로 하나씩 실행하십시오): "
set "m_left_out_after=."
set "m_help_1=  run.cmd              프로그램 목록, *는 키보드로 입력을 받는 프로그램"
set "m_help_2=  run.cmd NAME         NAME에 필요한 것을 빌드하고 실행"
set "m_help_3=  run.cmd --tour       기다림만 입력으로 받는 프로그램을 차례로 모두 실행"
set "m_help_4=  run.cmd -h, --help   이 도움말을 출력"
set "m_help_5="
set "m_help_6=실행하는 동안 콘솔은 코드 페이지 949이고, 끝나면 원래 코드 페이지로 돌아갑니다."
set "m_help_7=JARYO_BIN에 빌드된 프로그램의 폴더를 지정하면 빌드하지 않습니다."
set "m_help_8=그림과 수업 페이지, 곧 --draw와 --page는 POSIX 셸의 ./run에서 만듭니다."
exit /b 0
