@ECHO OFF
REM Файловый менеджер записывает каждое действие в ZL_VANT.BAT и завершается.
REM Этот цикл выполняет действие и запускает менеджер снова. Код 33 - выход.

:AGAIN
REM Прежнее действие не должно повториться, если новое записать не удастся.
IF EXIST C:\TALK\ZL_VANT.BAT DEL C:\TALK\ZL_VANT.BAT
IF EXIST C:\TALK\ZL_VANT.BAT GOTO STUCK
C:\TALK\ZL_VANT.EXE
IF ERRORLEVEL 34 GOTO END
IF ERRORLEVEL 33 GOTO LEAVE
IF NOT EXIST C:\TALK\ZL_VANT.BAT GOTO LOST
CALL C:\TALK\ZL_VANT.BAT
GOTO AGAIN

:LEAVE
IF EXIST C:\TALK\ZL_VANT.BAT CALL C:\TALK\ZL_VANT.BAT
GOTO END

:STUCK
ECHO Не удалось удалить C:\TALK\ZL_VANT.BAT. Работа остановлена.
C:\TALK\SAY.EXE Не удало+сь удали+ть кома+ндный файл ме+неджера. Рабо+та остано+влена.
GOTO END

:LOST
ECHO Файловый менеджер не записал C:\TALK\ZL_VANT.BAT. Работа остановлена.
C:\TALK\SAY.EXE Ме+неджер не записа+л кома+ндный файл. Рабо+та остано+влена.

:END
