@echo off
rem The typing tutor. The menu ends with 1 when it may have left a lesson in i_taps.bat, and with 2
rem when the pupil leaves. The loop ends with 0 when the pupil has left, and with 255 otherwise.
C:
cd \TUTOR
:menu
zvmenu
if errorlevel 3 goto stopped
if errorlevel 2 goto end
if not errorlevel 1 goto stopped
if exist i_taps.bat call i_taps.bat
goto menu
:stopped
exit 255
:end
exit 0
