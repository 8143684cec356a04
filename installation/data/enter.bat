@ECHO OFF
REM Enter на документе в файловом менеджере: открывает его для чтения.
C:\TALK\MURAVEL.EXE %1
