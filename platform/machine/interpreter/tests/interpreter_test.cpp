/*
 * Drives the interpreter through a simulated machine, with command lines and batch files written
 * to its disks. Output runs lines as a batch file and returns what they printed, while Run, Heard
 * and ScreenText show the status, the speech and the screen. Within one test the disk, the
 * variables and ERRORLEVEL carry over from one run to the next, so the order of the steps matters.
 */
#include "base/code_page.h"
#include "platform/testing/linux_tree.h"
#include "platform/testing/machine_test.h"

namespace platform::testing {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

class InterpreterTest : public MachineTest {
 protected:
  InterpreterTest() {
    // Shows its command tail, and ends with the number that this begins with.
    Install("Show", [](const Services& services) {
      services.process.PrintLine('[' + services.process.CommandTail() + ']');
      // A tail that does not begin with a number gives 0, so a plain show also resets ERRORLEVEL.
      return std::atoi(services.process.CommandTail().c_str());
    });
  }

  // What a batch file with these lines prints.
  std::string Output(const std::string& lines, const std::string& arguments = "") {
    // Echo is turned off so that the command lines themselves do not mix with the output.
    disk.Write("C:\\TEST.BAT", "@ECHO OFF\n" + lines);
    // The arguments are appended directly, so a caller must begin them with a space. The
    // redirection catches the output of the whole batch, which also keeps refusals from being
    // spoken.
    Run("C:\\TEST" + arguments + ">C:\\OUT");
    return disk.Read("C:\\OUT");
  }

  LinuxTree Tree() { return ReadTree(disk.Root()); }
};

TEST_F(InterpreterTest, RunsTheLanguage) {
  // Has no ECHO OFF of its own and relies on inheriting it from the caller. It ends with
  // ERRORLEVEL 7, which the cases look for after the call.
  disk.Write("SUB.BAT", "echo sub %1\nshow 7");
  // Show leaves 33, so the second line exits with 0 and the last two lines are never reached. The
  // caller then finds ERRORLEVEL below 1 and prints left.
  disk.Write("LOOP.BAT", "show 33\nif errorlevel 33 exit 0\nexit 255\necho no");
  // Each pair holds the lines of a batch file and their exact output. In the errorlevel case, echo
  // <3 is a redirection from a missing file named 3, hence the message. The two cases with sub x
  // show that a batch started without CALL does not return, while a redirected one does.
  const std::pair<std::string, std::string> kCases[] = {
      {"echo  два  слова\necho.\necho.on\necho .\nrem echo no > x", " два  слова\n\non\n.\n"},
      {"echo on\n@echo a\necho b", "a\nD:\\>echo b\nb\n"},
      {"show a,b  c;d=e!\nSHOW.EXE\nc:\\talk\\show/x", "[a,b  c;d=e!]\n[]\n[/x]\n"},
      {"show 2\ncd \\\nif errorlevel 2 echo 2\nif errorlevel 3 echo 3\nif not errorlevel 3 echo "
       "<3\n"
       "IF ERRORLEVEL 1 IF NOT ERRORLEVEL 3 echo both",
       "[2]\n2\nФайл не найден - 3\nboth\n"},
      {"if a==a echo 1\nif a == A echo 2\nif not \"\"==\"x\" echo 3\nif a echo 4",
       "1\n3\nСинтаксическая ошибка\n"},
      {"if exist *.bat echo 1\nif exist none echo 2\nif exist c:\\talk echo 3\n"
       "if exist c:\\talk\\nul echo 4",
       "1\n4\n"},
      {"goto M1\n:M10\necho ten\ngoto end\n:m1 note\necho one\ngoto M10 \n:END", "one\nten\n"},
      {"goto nowhere\necho no", "Метка не найдена - nowhere\n"},
      {"call sub x\nif errorlevel 7 echo back", "sub x\n[7]\nback\n"},
      {"sub x\necho no", "sub x\n[7]\n"},
      {"call sub x >o\nsub y >>o\necho and\ntype o", "and\nsub x\n[7]\nsub y\n[7]\n"},
      {"set Name=a b\necho %NAME% %none%100%% 5% %path%\nset name=\nset",
       "a b 100% 5% C:\\TALK\nPATH=C:\\TALK\n"},
      {"cd c:\\talk\ncd\ncd c:\nc:\ncd..\ncd\nq:\nd:",
       "D:\\\nC:\\TALK\nC:\\\nНет такого диска - Q:\n"},
      {"del c:\\test.bat\necho still", "still\n"},
      {"call loop\nif not errorlevel 1 echo left\nshow 3\nexit\necho no", "[33]\nleft\n[3]\n"},
      {"exit 256\nexit x\nshow 4\nexit 12\nif errorlevel 12 echo no",
       "Синтаксическая ошибка\nСинтаксическая ошибка\n[4]\n"},
  };
  for (const auto& [lines, output] : kCases) EXPECT_EQ(Output(lines), output) << lines;
}

TEST_F(InterpreterTest, ARunawayBatchIsEndedAloudAndTheOutermostGoesOn) {
  // In the first case TEST.BAT is at depth 1 and the copies of WILD.BAT fill depths 2 to 32, so
  // the next call is refused. Unless all of them were abandoned, each would go on to its second
  // call and the number of calls would explode. In the second case the variable doubles with every
  // round, 1, 2, 4, 8 characters, until the line is too long.
  const std::pair<std::string, std::string> kCases[] = {
      {"call wild\ncall wild\necho no", "слишком много вложенных"},
      {"set a=x\n:more\nset a=%a%%a%\ngoto more", "слишком длинная команда"},
  };
  for (const auto& [lines, reason] : kCases) {
    disk.Write("WILD.BAT", lines);
    EXPECT_EQ(Output("call wild\necho on we go"), "on we go\n");
    EXPECT_THAT(Heard(), Says(reason));
  }
}

TEST_F(InterpreterTest, WhatCannotBeRunIsSaidUnlessItsOutputIsCaught) {
  disk.Write("DOS.EXE", "MZ");
  // A correct marker for a program that was never installed, so the refusal comes from the launch
  // and not from the search. It is written as bytes because the marker must match exactly.
  disk.WriteBytes("GONE.EXE", "talkdesk program Gone\n");
  disk.Write("LOST.BAT", "goto nowhere");
  const std::pair<std::string, std::string> kCases[] = {{"dos", "запустить нельзя"},
                                                        {"gone", "не установлена"},
                                                        {"nothing", "Неверная команда"},
                                                        {"lost", "Метка не найдена"}};
  for (const auto& [command, message] : kCases) {
    Run(command);
    EXPECT_THAT(Heard(), Says(message));
    EXPECT_THAT(ScreenText(), HasSubstr(message));
    // The same command with its output redirected must stay silent.
    Run(command + " > LIST");
    EXPECT_THAT(Heard(), ::testing::IsEmpty());
  }
}

TEST_F(InterpreterTest, SubstitutedTextIsOnlyText) {
  // The doubled percent signs become single ones when the outer line is parsed, so the second
  // argument is the text %PATH%. It must come out as it is and not be expanded a second time. The
  // missing third argument gives nothing.
  EXPECT_EQ(Output("echo %0 %2 %1%3", " a,b %%PATH%%"), "C:\\TEST %PATH% a,b\n");
  // Here the variable holds the text %1, which must not be replaced by the argument when the
  // variable is expanded.
  EXPECT_EQ(Output("set s=%1\necho %s%", " %%1"), "%1\n");
}

TEST_F(InterpreterTest, ACommandThatCannotRunMakesNoOutputFileAndKeepsTheErrorLevel) {
  disk.Write("DOS.EXE", "MZ");
  disk.Write("OLD.COM", "x");
  // Show is installed, so only the check of the characters in the name keeps this marker from
  // being accepted.
  disk.WriteBytes("EVIL.EXE", "talkdesk program ../Show\n");
  Run("show 3");
  // What is missing ends the machine as a shell ends, and what cannot be run as its 126.
  const std::pair<std::string, int> kCases[] = {{"nothing", 127}, {"call none.bat", 127},
                                                {"dos", 126},     {"old", 126},
                                                {"evil", 126},    {"show <none", 3}};
  for (const auto& [command, status] : kCases) {
    // Clears the screen so that the first row can only hold this command's message.
    Run("cls");
    EXPECT_EQ(Run(command + " > LIST"), status) << command;
    EXPECT_FALSE(disk.Exists("LIST")) << command;
    EXPECT_NE(Row(1), "") << command;
    // A line that does nothing brings back 3, which proves that 126 and 127 were never stored in
    // ERRORLEVEL.
    EXPECT_EQ(Run("rem"), 3) << command;
  }
}

TEST_F(InterpreterTest, LooksInTheCurrentDirectoryFirstAndForExeBeforeBat) {
  // This directory also holds the installed SHOW.EXE, which must win. The batch file written to
  // the current directory below then wins over both.
  disk.Write("C:\\TALK\\SHOW.BAT", "echo batch on the path");
  EXPECT_EQ(Output("show"), "[]\n");
  disk.Write("SHOW.BAT", "echo batch here");
  EXPECT_EQ(Output("show"), "batch here\n");
}

TEST_F(InterpreterTest, AProgramReadsRedirectedInput) {
  Install("First", [](const Services& services) {
    services.process.PrintLine(base::LineReader(services.process.Input()).Next().value_or(""));
    return 0;
  });
  disk.Write("IN", "раз\nдва\n");
  EXPECT_EQ(Output("first < in"), "раз\n");
}

TEST_F(InterpreterTest, FileCommandsKeepLinuxNamesAndSpareHiddenFiles) {
  // The byte 1A ends the text for TYPE but not for COPY, so the x behind it must survive copying
  // and never be printed.
  WriteTree(disk.Root(), {{"my notes.txt", "1\n2\x1Ax"}, {"b.txt", "b"}, {".rc", "h"}, {"k", "/"}});
  EXPECT_EQ(
      Output("md to\ncopy *.txt to\nren to\\*.txt *.old\ntype MYNO~*.TXT >nul\nrd k\ndel *.*"),
      "Скопировано файлов: 2\n");
  EXPECT_EQ(Tree(), (LinuxTree{{"to/my notes.old", "1\n2\x1Ax"}, {"to/b.old", "b"}, {".rc", "h"}}));
  // Five bytes of my notes.old and one of b.old make 6.
  EXPECT_THAT(Output("dir to"), ContainsRegex("B.OLD +1 .*\nФайлов: 2, байт: 6\n"));
  Output("ren to\\my*.* n\ntype to\\n");
  EXPECT_EQ(disk.ReadBytes("C:\\OUT"), "1\r\n2");
}

TEST_F(InterpreterTest, CopyAndRenMeetANamesakeInAnotherCaseButKeepTwinsApart) {
  WriteTree(disk.Root(),
            {{"a.txt", "new"}, {"to/A.TXT", "old"}, {"to/a.bak", "kept"}, {"t", "1"}, {"T", "2"}});
  // The copy replaces the content of A.TXT but keeps its spelling. The rename would then turn
  // A.TXT into A.BAK, which meets a.bak and is refused, while t and T are copied as two files.
  EXPECT_THAT(Output("copy *.* to\nren to\\*.txt *.BAK"), HasSubstr("Такое имя уже есть"));
  EXPECT_EQ(ReadTree(disk.Root() / "to"),
            (LinuxTree{{"A.TXT", "new"}, {"a.bak", "kept"}, {"t", "1"}, {"T", "2"}}));
}

TEST_F(InterpreterTest, FileCommandsRefuseWhatWouldLoseData) {
  const LinuxTree tree = {{"a", "1"}, {"b", "2"}, {"dir/c", "3"}};
  WriteTree(disk.Root(), tree);
  const std::pair<std::string, std::string> kCases[] = {
      {"del a b", "Слишком много параметров"},
      {"del", "Не хватает параметров"},
      {"del dir", "Нет доступа"},
      {"rd dir", "не пуст"},
      {"ren a b", "Такое имя уже есть"},
      {"copy a .", "в самого себя"},
      {"copy *.* b", "несколько файлов в один"},
      {"copy a b\\", "Путь не найден"},
      {"copy none b", "Файл не найден"},
      {"dir q:", "Нет такого диска - q:"},
  };
  for (const auto& [line, message] : kCases) EXPECT_THAT(Output(line), HasSubstr(message)) << line;
  // Comes after the table because Output itself needs to write a file.
  disk.FailWrites();
  Run("copy a b");
  EXPECT_THAT(ScreenText(), HasSubstr("Ошибка записи"));
  // One comparison covers all the refusals and the failed copy, after which b must still hold its
  // old content.
  EXPECT_EQ(Tree(), tree);
}

}  // namespace
}  // namespace platform::testing
