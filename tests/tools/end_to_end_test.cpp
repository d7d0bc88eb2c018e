// The real client on the null platform against the local server in play mode, with the sample
// data: the intro passed with a key, the login screen compared with its golden picture, the
// sample account logged in with the OK button, the world stage entered, a clean exit.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/common/temp_dir.h"
#include "tools/child_process.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Frames of 20 ms on the null platform's virtual clock.
constexpr int kIntroKeyFrame = 100;
constexpr int kLoginPictureFrame = 190;
constexpr int kOkClickFrame = 200;
constexpr int kFrames = 600;
// The OK button of the sample login window, in back-surface coordinates.
constexpr int kOkX = 288, kOkY = 395;

// The login screen saved by the client, against tests/tools/golden (XV_UPDATE_GOLDEN=1
// rewrites it). Both are binary PPM of the 16-bit surface widened without loss.
std::string CompareLoginPicture(const fs::path& saved) {
  const fs::path golden = fs::path(XV_TOOLS_GOLDEN_DIR) / "login_screen.ppm";
  const std::string picture = ReadAll(saved);
  if (picture.empty()) return "the client saved no picture at " + saved.string();
  if (const char* update = std::getenv("XV_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
    std::ofstream(golden, std::ios::binary | std::ios::trunc) << picture;
    return {};
  }
  const std::string expected = ReadAll(golden);
  if (expected.empty()) return "no golden picture " + golden.string() + " (XV_UPDATE_GOLDEN=1 makes it)";
  if (expected.size() != picture.size()) return "the picture's size differs from " + golden.string();
  std::size_t differing = 0;
  for (std::size_t i = 0; i < picture.size(); ++i) differing += picture[i] != expected[i];
  if (differing == 0) return {};
  return std::to_string(differing) + " bytes differ from " + golden.string() + "; the picture is " +
         saved.string();
}

TEST(EndToEnd, SampleAccountFromTheIntroIntoTheWorldStage) {
  test::TempDir data, work, logs, serverLogs, clientLogs;
  {
    test::ChildProcess tool({XV_MAKE_SAMPLE_DATA_PROGRAM, data.path().string()}, logs.path());
    ASSERT_EQ(tool.Wait(), 0) << tool.Stderr();
  }

  test::ChildProcess server({XV_TEST_SERVER_PROGRAM, "--port", "0", "--play", "sample"},
                            serverLogs.path());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::string port;
  while (port.empty() && std::chrono::steady_clock::now() < deadline) {
    const std::string out = server.Stdout();
    if (const auto at = out.find("LISTEN "); at != std::string::npos && out.find('\n', at) != std::string::npos)
      port = out.substr(at + 7, out.find('\n', at) - at - 7);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(port.empty()) << server.Stderr();

  const fs::path script = work.path() / "input.txt";
  std::ofstream(script) << kIntroKeyFrame << " key 13\n"
                        << kOkClickFrame << " move " << kOkX << ' ' << kOkY << '\n'
                        << kOkClickFrame + 10 << " click " << kOkX << ' ' << kOkY << '\n';
  const fs::path picture = work.path() / "login.ppm";
  test::ChildProcess client(
      {XV_APP_BINARY, "-r", "XVLAUNCH", "-gwsip", "127.0.0.1", "-gwsport", port, "-lsname", "local",
       "-gwsname", "local", "-account", "sample"},
      clientLogs.path(),
      {"XV_PLATFORM=null", "XV_FRAMES=" + std::to_string(kFrames), "XV_INPUT_SCRIPT=" + script.string(),
       "XV_SAVE_FRAME=" + std::to_string(kLoginPictureFrame) + ":" + picture.string(),
       "XV_RESOURCE_ROOT=" + (data.path() / "ZORAZ").string(), "XV_PASSWORD=secret1",
       "LANG=zh_CN.UTF-8"},
      work.path());
  EXPECT_EQ(client.Wait(), 0) << client.Stderr();

  EXPECT_EQ(CompareLoginPicture(picture), "");
  // The server stays up until the test ends; its report by then holds the whole session.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (server.Stdout().find("CLOSED") == std::string::npos && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const std::string report = server.Stdout();
  EXPECT_NE(report.find("login sample"), std::string::npos) << report;
  EXPECT_NE(report.find("enter world step"), std::string::npos) << report;
  EXPECT_NE(report.find("CLOSED"), std::string::npos) << report;
  EXPECT_EQ(report.find("secret1"), std::string::npos) << "the password reached the server's log";
}

// The scripted-run settings are checked before the game starts: a mistake ends the run at once
// with the line at fault, instead of a test that silently clicks nothing.
TEST(EndToEnd, ScriptedRunSettingsThatMakeNoSenseStopTheRun) {
  struct Case {
    std::string script;      // empty: no XV_INPUT_SCRIPT
    std::string saveFrame;   // empty: no XV_SAVE_FRAME
    std::string complaint;
  } cases[] = {
      {"# comment\n\n5 key 13\n0 key 13\n", "", "line 4"},
      {"5 key 300\n", "", "line 1: expected a virtual-key code"},
      {"5 click 800 10\n", "", "line 1"},
      {"5 text a\x80\n", "", "printable ASCII"},
      {"5 jump\n", "", "line 1"},
      {"x key 13\n", "", "FRAME WHAT"},
      {"", "0:out.ppm", "XV_SAVE_FRAME"},
      {"", "12", "XV_SAVE_FRAME"},
      {"", "12:", "XV_SAVE_FRAME"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script + c.saveFrame);
    test::TempDir work, logs;
    std::vector<std::string> env = {"XV_PLATFORM=null", "XV_FRAMES=5"};
    if (!c.script.empty()) {
      std::ofstream(work.path() / "input.txt", std::ios::binary) << c.script;
      env.push_back("XV_INPUT_SCRIPT=" + (work.path() / "input.txt").string());
    }
    if (!c.saveFrame.empty()) env.push_back("XV_SAVE_FRAME=" + c.saveFrame);
    test::ChildProcess client({XV_APP_BINARY, "-r", "XVLAUNCH"}, logs.path(), env, work.path());
    EXPECT_EQ(client.Wait(), 2);
    EXPECT_NE(client.Stderr().find(c.complaint), std::string::npos) << client.Stderr();
  }
}

}  // namespace
}  // namespace xv
