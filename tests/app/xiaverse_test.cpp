#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program with extra arguments and environment entries; returns its exit status,
// or -1 when it did not exit normally.
int RunXiaverse(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
  std::vector<std::string> argStore = {XV_APP_BINARY};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> envStore;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    if (entry.rfind("XV_PLATFORM=", 0) == 0 || entry.rfind("XV_FRAMES=", 0) == 0 ||
        entry.rfind("SDL_VIDEODRIVER=", 0) == 0) {
      continue;
    }
    envStore.push_back(entry);
  }
  envStore.insert(envStore.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  if (posix_spawn(&pid, XV_APP_BINARY, nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(Xiaverse, RunsFiftyFramesOnTheNullPlatform) {
  EXPECT_EQ(RunXiaverse({"--frames", "50"}, {"XV_PLATFORM=null"}), 0);
  EXPECT_EQ(RunXiaverse({"--frames=50"}, {"XV_PLATFORM=null"}), 0);
  EXPECT_EQ(RunXiaverse({}, {"XV_PLATFORM=null", "XV_FRAMES=50"}), 0);
}

// SDL's dummy video driver needs no screen, so the SDL display, input and timer run here too.
TEST(Xiaverse, RunsOnTheSdlPlatformWithoutAScreen) {
  EXPECT_EQ(RunXiaverse({"--frames", "25"}, {"XV_PLATFORM=sdl", "SDL_VIDEODRIVER=dummy"}), 0);
}

TEST(Xiaverse, RefusesBadOptionsWithoutRunning) {
  EXPECT_EQ(RunXiaverse({}, {"XV_PLATFORM=null"}), 2);  // would never end
  EXPECT_EQ(RunXiaverse({"--frames", "0"}, {"XV_PLATFORM=null"}), 2);
  EXPECT_EQ(RunXiaverse({"--frames", "x"}, {"XV_PLATFORM=null"}), 2);
  EXPECT_EQ(RunXiaverse({"--frames"}, {"XV_PLATFORM=null"}), 2);
  EXPECT_EQ(RunXiaverse({"--frames", "5", "--bogus"}, {"XV_PLATFORM=null"}), 2);
  EXPECT_EQ(RunXiaverse({}, {"XV_PLATFORM=null", "XV_FRAMES=-3"}), 2);
  EXPECT_EQ(RunXiaverse({"--frames", "5"}, {"XV_PLATFORM=directx"}), 1);
}

}  // namespace
