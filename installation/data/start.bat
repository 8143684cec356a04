@ECHO OFF
REM Файловый менеджер записывает каждое действие в ZL_VANT.BAT и завершается.
REM Этот цикл выполняет действие и запускает менеджер снова. Код 33 - выход.
REM Цикл завершается с кодом 0, когда пользователь уходит, и с кодом 255, когда работа остановлена.

:AGAIN
REM Прежнее действие не должно повториться, если новое записать не удастся.
IF EXIST C:\TALK\ZL_VANT.BAT DEL C:\TALK\ZL_VANT.BAT
IF EXIST C:\TALK\ZL_VANT.BAT GOTO STUCK
C:\TALK\ZL_VANT.EXE
IF ERRORLEVEL 34 GOTO CRASHED
SET ZL_CRASHED=
IF ERRORLEVEL 33 GOTO LEAVE
IF NOT EXIST C:\TALK\ZL_VANT.BAT GOTO LOST
CALL C:\TALK\ZL_VANT.BAT
GOTO AGAIN

REM После сбоя менеджер запускается снова и находит своё состояние, а команды сбойного запуска
REM удаляются, не выполняясь. Два сбоя подряд, без действия между ними, останавливают работу.
:CRASHED
IF "%ZL_CRASHED%"=="1" GOTO CRASHEDAGAIN
SET ZL_CRASHED=1
GOTO AGAIN

:CRASHEDAGAIN
SET ZL_CRASHED=
IF EXIST C:\TALK\ZL_VANT.BAT DEL C:\TALK\ZL_VANT.BAT
ECHO Файловый менеджер снова завершился с ошибкой. Работа остановлена.
C:\TALK\SAY.EXE Ме+неджер сно+ва заверши+лся с оши+бкой. Рабо+та остано+влена.
GOTO END

:LEAVE
IF EXIST C:\TALK\ZL_VANT.BAT CALL C:\TALK\ZL_VANT.BAT
EXIT 0

:STUCK
ECHO Не удалось удалить C:\TALK\ZL_VANT.BAT. Работа остановлена.
C:\TALK\SAY.EXE Не удало+сь удали+ть кома+ндный файл ме+неджера. Рабо+та остано+влена.
GOTO END

:LOST
ECHO Файловый менеджер не записал C:\TALK\ZL_VANT.BAT. Работа остановлена.
C:\TALK\SAY.EXE Ме+неджер не записа+л кома+ндный файл. Рабо+та остано+влена.

:END
EXIT 255
