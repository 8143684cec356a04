@echo off
rem The typing tutor. The menu ends with 1 when it may have left a lesson in i_taps.bat.
C:
cd \TUTOR
:menu
zvmenu
if errorlevel 2 goto end
if not errorlevel 1 goto end
if exist i_taps.bat call i_taps.bat
goto menu
:end
