@ECHO OFF
REM F4 в файловом менеджере: открывает файл в редакторе.
C:\TALK\TARLEM.EXE /F1=%1
