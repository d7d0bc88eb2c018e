/*
 * Runs the built game program as a child process and judges it from outside, by its exit status,
 * its standard error and the files it leaves. For a fixture test a new installation is written
 * into a temporary folder, the test may spoil a file of it, RunXiaverse starts the program with
 * chosen arguments and environment and waits for its end, and the checks read what came back.
 * Tests share no files, but the runs inside one test share its installation, so the looping tests
 * that read the logs clear them before each run.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/common/test_paths.h"
#include "support/client/game_install_writer.h"
#include "support/common/temp_dir.h"

// POSIX has the program declare this itself; the headers need not.
extern char** environ;

namespace {

// A program that could not be started leaves both defaults, -1 and no text. One ended by a signal
// also gives -1, but with whatever it had written until then.
struct RunResult {
  int status = -1;  // the exit status, or -1 when the program did not exit normally
  std::string stderrText;
};

// Runs the program in `workingDir` with extra arguments and environment entries.
RunResult RunXiaverse(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {},
                const std::filesystem::path& workingDir = {}) {
  std::vector<std::string> argStore = {xv::test::AppBinaryPath()};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers aim into argStore's strings, so the store must be complete before this loop: a
  // later push_back could move the strings and leave argv dangling.
  for (auto& a : argStore) argv.push_back(a.data());
  // posix_spawn takes no count; the null pointer ends the list, here and in envp.
  argv.push_back(nullptr);

  // The child gets the tester's environment without the names listed below, so a platform, frame
  // count or locale set in the shell can't change a result.
  std::vector<std::string> envStore;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    for (const char* ours : {"XV_PLATFORM=", "XV_FRAMES=", "SDL_VIDEODRIVER=", "XV_RESOURCE_ROOT=",
                             "XV_PASSWORD=", "LANG=", "LC_ALL=", "LC_CTYPE="}) {
      // rfind from position 0 matches only at the start. The '=' belongs to the prefix, so "LANG="
      // drops LANG but keeps an entry such as "LANGUAGE=en". A cleared entry matches no further
      // prefix and is left out below.
      if (entry.rfind(ours, 0) == 0) entry.clear();
    }
    if (!entry.empty()) envStore.push_back(entry);
  }
  // LC_ALL and LC_CTYPE would take precedence over LANG, which is why they are dropped above too.
  envStore.push_back("LANG=zh_CN.UTF-8");  // the game's texts in simplified characters
  envStore.insert(envStore.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  // Standard error goes to a file, not a pipe: a full pipe would block the child while waitpid
  // waits for it. The folder is separate from the installation, so the file can't turn up among
  // those a test looks at.
  xv::test::TempDir outDir;
  const std::string errPath = (outDir.path() / "stderr").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Spawn actions run in the order they were added, so the error file is opened before the folder
  // changes. With no folder given the child stays in the test's own.
  if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
  RunResult run;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, xv::test::AppBinaryPath(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, 0 for success. There is no child to wait for
  // here.
  if (spawned != 0) return run;
  int status = 0;
  // WEXITSTATUS has a meaning only after a normal exit. A crash therefore keeps -1, which equals
  // none of the exit codes the tests expect.
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.stderrText = outDir.Read("stderr");
  return run;
}

// Enough to pass the game's launcher check. The first test searches the logs for the password
// given here, so the two must change together.
const std::vector<std::string> kLauncher = {"-r", "xvlaunch", "-gwsip", "127.0.0.1", "-gwsport",
                                            "7000", "-lsname", "ls", "-gwsname", "gw",
                                            "-account", "acc", "-password", "pw123"};

// Takes `a` by value to append to its own copy, leaving the caller's list as it was; `b` follows
// `a` in the result.
std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Google Test makes a new fixture object for each test, so a test may remove or shorten installed
// files without putting them back for the others.
class GameRun : public ::testing::Test {
 protected:
  GameRun() : install(xv::test::WriteGameInstall(dir.path())) {}
  std::string RootEnv() const { return "XV_RESOURCE_ROOT=" + install.programFolder().string(); }
  // Binary mode keeps "\r\n" and zero bytes as they are, which the exact comparisons need. A file
  // that can't be opened reads as empty, so comparing with non-empty contents also proves that it
  // exists.
  std::string ReadFile(const std::filesystem::path& p) const {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Must stay declared before `install`: members are initialised in this order, and `install` is
  // written into this folder.
  xv::test::TempDir dir;
  xv::test::GameInstall install;
};

TEST_F(GameRun, StartsFromTheLauncherRunsAHundredFramesAndShutsDown) {
  const RunResult run = RunXiaverse(With({"--frames", "100"}, kLauncher), {"XV_PLATFORM=null", RootEnv()},
                              install.currentFolder());
  EXPECT_EQ(run.status, 0) << run.stderrText;
  EXPECT_EQ(run.stderrText, "");
  // Shutdown wrote the window options and the script setting.
  EXPECT_EQ(ReadFile(install.programFolder() / "Other.dat"), std::string("\0\0", 2));
  EXPECT_EQ(ReadFile(install.programFolder() / "GameSetting.ini"),
            "[ChineseTranslate]\r\nChineseType=0\r\n");
  EXPECT_TRUE(std::filesystem::is_directory(install.currentFolder() / "log"));
  // The password is never written to a log.
  for (const auto& entry : std::filesystem::directory_iterator(install.currentFolder() / "log"))
    EXPECT_EQ(ReadFile(entry.path()).find("pw123"), std::string::npos) << entry.path();
}

// Also shows that the launcher word is accepted in capitals, and that account and server names may
// be left out.
TEST_F(GameRun, PasswordFromTheEnvironment) {
  const RunResult run = RunXiaverse({"--frames", "3", "-r", "XVLAUNCH", "-gwsip", "h", "-gwsport", "1"},
                              {"XV_PLATFORM=null", RootEnv(), "XV_PASSWORD=pw"}, install.currentFolder());
  EXPECT_EQ(run.status, 0) << run.stderrText;
}

TEST_F(GameRun, MissingEffectTableEndsWithTheGamesTextAndExitCodeOne) {
  std::filesystem::remove(install.resourceRoot() / "dat" / "Effect.dat");
  const RunResult run = RunXiaverse(With({"--frames", "100"}, kLauncher), {"XV_PLATFORM=null", RootEnv()},
                              install.currentFolder());
  EXPECT_EQ(run.status, 1);
  // The game names its files with backslashes in its messages, whatever separators the file system
  // uses.
  EXPECT_NE(run.stderrText.find("do not find <dat\\Effect.dat>"), std::string::npos) << run.stderrText;
  // A halt after the window options were read writes them back and nothing else.
  EXPECT_EQ(ReadFile(install.programFolder() / "Other.dat"), std::string("\0\0", 2));
  EXPECT_FALSE(std::filesystem::exists(install.resourceRoot() / "prlfile"));
}

// The cases are no launcher arguments, a missing port, and a port that is not a number. The frame
// count bounds a run that gets past the check, which would then fail on its status instead of
// hanging.
TEST_F(GameRun, WithoutTheLauncherTheGameHalts) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--frames", "5"},
        std::vector<std::string>{"--frames", "5", "-r", "xvlaunch", "-gwsip", "h"},
        std::vector<std::string>{"--frames", "5", "-r", "xvlaunch", "-gwsip", "h", "-gwsport", "port"}}) {
    const RunResult run = RunXiaverse(args, {"XV_PLATFORM=null", RootEnv()}, install.currentFolder());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.stderrText.find("请从游戏登录器启动游戏！"), std::string::npos) << run.stderrText;
  }
}

TEST_F(GameRun, MissingExpansionDataHalts) {
  // The file is shortened, not removed: its presence alone must not count as having the expansion.
  std::filesystem::resize_file(install.resourceRoot() / "role" / "npc31.mrg", 1000);
  const RunResult run = RunXiaverse(With({"--frames", "5"}, kLauncher), {"XV_PLATFORM=null", RootEnv()},
                              install.currentFolder());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.stderrText.find("版本错误，请安装「沧浪遗卷」资料片再进行游戏！"), std::string::npos)
      << run.stderrText;
}

// The figure owner is made at the first DirectDraw initialisation: without a palette file it
// needs, start-up ends with the reason.
TEST_F(GameRun, MissingRequiredPaletteHalts) {
  std::filesystem::remove(install.resourceRoot() / "role" / "boy02.pal");
  const RunResult run = RunXiaverse(With({"--frames", "5"}, kLauncher), {"XV_PLATFORM=null", RootEnv()},
                                    install.currentFolder());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.stderrText.find("role\\boy02.pal"), std::string::npos) << run.stderrText;
}

// The error logs of a run in `currentFolder`, one after the other.
std::string ErrorLogs(const std::filesystem::path& currentFolder) {
  std::string text;
  // With an error code, a missing log folder gives an empty loop instead of an exception, so the
  // caller's check fails with its own message.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(currentFolder / "log", error)) {
    if (entry.path().filename().string().rfind("ErrorLog_", 0) != 0) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    text += std::string(std::istreambuf_iterator<char>(in), {});
  }
  return text;
}

// A fatal halt says why, and with which exit code, on standard error (UTF-8, no stray separator
// before the text) and in the error log, whatever the platform's box shows.
TEST_F(GameRun, FatalHaltsAreReportedOnStandardErrorAndInTheErrorLog) {
  const struct {
    std::vector<std::string> args;
    const char* missingFile;  // removed first, when given
    std::string said;
  } cases[] = {
      {{"--frames", "5"}, nullptr, "xiaverse stops with exit code 1: 请从游戏登录器启动游戏！"},
      {With({"--frames", "5"}, kLauncher), "Effect.dat", "xiaverse stops with exit code 1: "},
      // The martial-arts catalogue cannot be made without its attribute table.
      {With({"--frames", "5"}, kLauncher), "KFAtr.dat", "KFAtr.dat is missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    const std::filesystem::path missing = install.resourceRoot() / "dat" / (c.missingFile ? c.missingFile : "");
    // Renamed, not removed, so one installation serves all cases: Effect.dat is back in place
    // before KFAtr.dat goes away.
    const std::filesystem::path away = missing.string() + ".away";
    if (c.missingFile != nullptr) std::filesystem::rename(missing, away);
    // Text found in the logs afterwards can then come only from this run.
    std::filesystem::remove_all(install.currentFolder() / "log");
    const RunResult run = RunXiaverse(c.args, {"XV_PLATFORM=null", RootEnv()}, install.currentFolder());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.stderrText.find(c.said), std::string::npos) << run.stderrText;
    EXPECT_NE(ErrorLogs(install.currentFolder()).find(c.said), std::string::npos)
        << ErrorLogs(install.currentFolder());
    EXPECT_NE(run.stderrText.front(), ':') << run.stderrText;
    // The check above covers the start of the text, this one the start of each later line.
    EXPECT_EQ(run.stderrText.find("\n:"), std::string::npos) << run.stderrText;
    // Reached even after a failed check, since EXPECT, unlike ASSERT, does not leave the test.
    if (c.missingFile != nullptr) std::filesystem::rename(away, missing);
  }
}

// A resource root without the game's data says so, with its path, before anything is missed.
TEST_F(GameRun, AResourceRootWithoutGameDataIsNamed) {
  xv::test::TempDir empty;
  const RunResult run = RunXiaverse(With({"--frames", "5"}, kLauncher),
                                    {"XV_PLATFORM=null", "XV_RESOURCE_ROOT=" + empty.path().string()},
                                    install.currentFolder());
  EXPECT_EQ(run.status, 1);
  // Holds only what both outputs share; standard error puts "xiaverse: " before it. The program
  // writes the root with a closing slash.
  const std::string said = "the resource root " + empty.path().string() + "/ holds no game data";
  // Position 0, not merely found: no other message may come before it.
  EXPECT_EQ(run.stderrText.find("xiaverse: " + said), 0u) << "not said first: " << run.stderrText;
  EXPECT_NE(ErrorLogs(install.currentFolder()).find(said), std::string::npos);
}

// Our constants file holds keys: a file that cannot be used wholly stops the run with its file,
// line and key on standard error and in the error log, never with a value.
TEST_F(GameRun, AConstantsFileThatCannotBeUsedStopsTheRun) {
  // Writing a file below it makes "folder.ini" a folder. Its case has empty contents, so the loop
  // doesn't try to write over it.
  dir.Write("constants/folder.ini/x", "");
  const struct {
    const char* name;
    // In the binary case the literal is split after \x7F, because the E of "ELF" would otherwise
    // be read as a further hex digit.
    std::string contents;  // not written when empty
    int status;
    std::string said;  // after the file's path
  } cases[] = {
      {"missing.ini", "", 1, ": the constants file does not exist"},
      {"folder.ini", "", 1, ": the constants file is a folder"},
      {"binary.ini", std::string("\x7F" "ELF\x02\x01secretkey", 15), 1, ":1: not a text file"},
      {"unknown.ini", "word_list.key = 7\nwordlist.key = 0x5eed\n", 1, ":2: unknown key \"wordlist.key\""},
      {"number.ini", "# keys\nprotocol.packet_key_1 = 0x5eedz\n", 1,
       ":2: the value of \"protocol.packet_key_1\" is not a whole number"},
      {"good.ini", "word_list.key = 7\nlauncher.token = xvlaunch\n", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = dir.path() / "constants" / c.name;
    if (!c.contents.empty()) dir.Write(std::string("constants/") + c.name, c.contents);
    std::filesystem::remove_all(install.currentFolder() / "log");
    const RunResult run = RunXiaverse(With({"--frames", "3"}, kLauncher),
                                      {"XV_PLATFORM=null", RootEnv(), "XV_CONSTANTS=" + file.string()},
                                      install.currentFolder());
    EXPECT_EQ(run.status, c.status) << run.stderrText;
    const std::string logs = ErrorLogs(install.currentFolder());
    // A usable file must leave the run silent; the checks below are for halts.
    if (c.status == 0) {
      EXPECT_EQ(run.stderrText, "");
      continue;
    }
    EXPECT_NE(run.stderrText.find(file.string() + c.said), std::string::npos) << run.stderrText;
    EXPECT_NE(logs.find(file.string() + c.said), std::string::npos) << logs;
    EXPECT_NE(run.stderrText.find("exit code 1"), std::string::npos) << run.stderrText;
    // Parts of the values written above: "5eed" is in both unknown.ini and number.ini, "secretkey"
    // in binary.ini.
    for (const char* value : {"5eed", "secretkey"}) {
      EXPECT_EQ(run.stderrText.find(value), std::string::npos) << run.stderrText;
      EXPECT_EQ(logs.find(value), std::string::npos) << logs;
    }
  }
}

// SDL's dummy video driver needs no screen, so the SDL display, input and timer run here too.
TEST_F(GameRun, RunsOnTheSdlPlatformWithoutAScreen) {
  const RunResult run = RunXiaverse(With({"--frames", "25"}, kLauncher),
                              {"XV_PLATFORM=sdl", "SDL_VIDEODRIVER=dummy", RootEnv()},
                              install.currentFolder());
  EXPECT_EQ(run.status, 0) << run.stderrText;
}

// Needs no installation, hence no fixture. Exit code 2 marks refused frame options, apart from the
// 1 of a halt.
TEST(Xiaverse, RefusesBadRunOptionsWithoutRunning) {
  EXPECT_EQ(RunXiaverse({}, {"XV_PLATFORM=null"}).status, 2);  // would never end
  EXPECT_EQ(RunXiaverse({"--frames", "0"}, {"XV_PLATFORM=null"}).status, 2);
  EXPECT_EQ(RunXiaverse({"--frames", "x"}, {"XV_PLATFORM=null"}).status, 2);
  EXPECT_EQ(RunXiaverse({"--frames"}, {"XV_PLATFORM=null"}).status, 2);
  EXPECT_EQ(RunXiaverse({}, {"XV_PLATFORM=null", "XV_FRAMES=-3"}).status, 2);
  // The frame count is good here, so only the unknown platform name is at odds with the options,
  // and that ends with 1, not 2.
  EXPECT_EQ(RunXiaverse({"--frames", "5"}, {"XV_PLATFORM=directx"}).status, 1);
}

}  // namespace
