// The end-to-end tests' harness: the sample data, the local server in play mode and one run of
// the real client against them in lockstep, its scripted input, the saved frames against their
// golden pictures.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/common/temp_dir.h"
#include "support/common/test_paths.h"
#include "support/ui/golden_image.h"
#include "test_server/play_scenes.h"
#include "tools/child_process.h"
#include "tools/sample_data_once.h"

namespace xv {

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Frames of 20 ms on the null platform's virtual clock: the intro passed, the login window's OK
// button pressed.
inline constexpr int kIntroKeyFrame = 100;
inline constexpr int kOkClickFrame = 200;
// The OK button of the sample login window, in back-surface coordinates.
inline constexpr int kOkX = 288, kOkY = 395;

// A frame saved by the client, against its picture in tests/tools/golden (XV_UPDATE_GOLDEN=1
// rewrites it). Both are binary PPM of the 16-bit surface widened without loss (the golden kept
// compressed, golden_image.h).
inline std::string ComparePicture(const std::filesystem::path& saved, const std::string& goldenName) {
  const std::filesystem::path golden = test::GoldenFolder("tools") / goldenName;
  const std::string picture = ReadAll(saved);
  if (picture.empty()) return "the client saved no picture at " + saved.string();
  if (const char* update = std::getenv("XV_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1")
    return test::WriteGoldenFile(golden, picture) ? std::string() : "cannot write " + golden.string();
  const std::string expected = test::ReadGoldenFile(golden);
  if (expected.empty()) return "no golden picture " + golden.string() + " (XV_UPDATE_GOLDEN=1 makes it)";
  if (expected.size() != picture.size()) return "the picture's size differs from " + golden.string();
  std::size_t differing = 0;
  for (std::size_t i = 0; i < picture.size(); ++i) differing += picture[i] != expected[i];
  if (differing == 0) return {};
  return std::to_string(differing) + " bytes differ from " + golden.string() + "; the picture is " +
         saved.string();
}

// As ComparePicture, with the box of columns left..right and rows top..bottom (inclusive) of the
// 800 x 600 picture left out of the comparison (the golden itself is the whole picture).
inline std::string ComparePictureOutsideBox(const std::filesystem::path& saved, const std::string& goldenName,
                                            int left, int top, int right, int bottom) {
  const std::string picture = ReadAll(saved);
  if (const char* update = std::getenv("XV_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1")
    return ComparePicture(saved, goldenName);
  const std::string expected = test::ReadGoldenFile(test::GoldenFolder("tools") / goldenName);
  if (picture.empty() || expected.size() != picture.size()) return ComparePicture(saved, goldenName);
  std::size_t header = 0;
  for (int lines = 0; lines < 3 && header < picture.size(); ++header) lines += picture[header] == '\n';
  constexpr std::size_t kWidth = 800;
  std::size_t differing = 0;
  for (std::size_t i = header; i < picture.size(); ++i) {
    const std::size_t pixel = (i - header) / 3;
    const auto row = static_cast<int>(pixel / kWidth), column = static_cast<int>(pixel % kWidth);
    if (row >= top && row <= bottom && column >= left && column <= right) continue;
    differing += picture[i] != expected[i];
  }
  if (differing == 0) return {};
  return std::to_string(differing) + " bytes outside columns " + std::to_string(left) + ".." + std::to_string(right) +
         ", rows " + std::to_string(top) + ".." + std::to_string(bottom) + " differ from " + goldenName +
         "; the picture is " + saved.string();
}

// The same with whole rows first..last left out.
inline std::string ComparePictureOutsideRows(const std::filesystem::path& saved, const std::string& goldenName,
                                             int first, int last) {
  return ComparePictureOutsideBox(saved, goldenName, 0, first, 799, last);
}

// The sample data, the server in play mode and one run of the client against them; the client
// logs in with the launcher's account and the password "secret1" (given as the launcher gives
// it, unless the player is to type it). With a second client the two run side by side against
// the same server, each in lockstep with it and so with each other (RunTwoClients).
class PlaySession {
 public:
  // Empty when the data is made and the server listens, else what went wrong. `serverOptions`
  // go to the server after its own (the timed scenes, say; none when no --scenes is given).
  std::string Start(const std::vector<std::string>& serverOptions = {}) {
    if (std::string problem = test::CopySampleData(data_.path()); !problem.empty()) return problem;
    // The server follows the client's frames through two FIFOs: it answers what a frame sent
    // and sends its timed steps before the next frame starts, so they land on the same frames
    // on every run however busy the machine is.
    std::vector<std::string> serverArgs{test::TestServerProgramPath(), "--port", "0", "--play", "sample"};
    for (std::size_t client = 0; client < (secondClient_ ? 2u : 1u); ++client) {
      const std::string frames = client == 0 ? "frames" : "frames2", acks = client == 0 ? "acks" : "acks2";
      for (const std::string& fifo : {frames, acks})
        if (::mkfifo((serverLogs_.path() / fifo).c_str(), 0600) != 0) return "mkfifo " + fifo + " failed";
      (client == 0 ? lockstep_ : lockstep2_) =
          (serverLogs_.path() / frames).string() + ":" + (serverLogs_.path() / acks).string();
      serverArgs.insert(serverArgs.end(), {"--lockstep", client == 0 ? lockstep_ : lockstep2_});
    }
    serverArgs.insert(serverArgs.end(), serverOptions.begin(), serverOptions.end());
    // A test plays the scenes it names, none unless it names them (not the play mode's own).
    if (std::find(serverOptions.begin(), serverOptions.end(), "--scenes") == serverOptions.end())
      serverArgs.insert(serverArgs.end(), {"--scenes", "none"});
    server_.emplace(serverArgs, serverLogs_.path());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (port_.empty() && std::chrono::steady_clock::now() < deadline) {
      const std::string out = server_->Stdout();
      if (const auto at = out.find("LISTEN "); at != std::string::npos && out.find('\n', at) != std::string::npos)
        port_ = out.substr(at + 7, out.find('\n', at) - at - 7);
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return port_.empty() ? "the server does not listen: " + server_->Stderr() : std::string();
  }

  // Runs the client for `frames` frames with `script` as its input; `saveFrame` ("N:path") is
  // passed on when given. Returns the exit status; ClientErrors() holds what it wrote.
  int RunClient(const std::string& account, const std::string& script, int frames,
                const std::string& saveFrame = {}, const std::string& saveScene = {}) {
    test::ChildProcess client = StartClient({account, script, saveFrame, saveScene}, frames, 0);
    const int status = client.Wait();
    clientErrors_ = client.Stderr();
    return status;
  }

  // One client's part of a run: its account, input script and what it saves.
  struct ClientRun {
    std::string account, script, saveFrame, saveScene;
  };
  // A second client on the same server (before Start): its own account, script, folder and
  // lockstep FIFOs.
  void AddSecondClient() { secondClient_ = true; }
  // Both clients run `frames` frames side by side; their exit statuses. ClientErrors() and
  // SecondClientErrors() hold what each wrote.
  std::pair<int, int> RunTwoClients(const ClientRun& first, const ClientRun& second, int frames) {
    test::ChildProcess one = StartClient(first, frames, 0);
    test::ChildProcess two = StartClient(second, frames, 1);
    const int firstStatus = one.Wait(), secondStatus = two.Wait();
    clientErrors_ = one.Stderr();
    secondErrors_ = two.Stderr();
    return {firstStatus, secondStatus};
  }
  const std::string& SecondClientErrors() const { return secondErrors_; }
  std::filesystem::path SecondWork() const { return work2_.path(); }

  // The server stays up until the test ends; its report, once the client's connection closed,
  // holds the whole session.
  std::string Report() const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server_->Stdout().find("CLOSED") == std::string::npos && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return server_->Stdout();
  }

  const std::string& ClientErrors() const { return clientErrors_; }
  // The server's report once every connection (`connections` of them) has closed.
  std::string ReportAfterClosing(int connections) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const auto closed = [&] {
      const std::string out = server_->Stdout();
      int n = 0;
      for (std::size_t at = out.find("CLOSED"); at != std::string::npos; at = out.find("CLOSED", at + 1)) ++n;
      return n >= connections;
    };
    while (!closed() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return server_->Stdout();
  }
  std::filesystem::path Work() const { return work_.path(); }
  // The client's resource root (the session's copy of the sample data), for files a test puts
  // there before the client starts.
  std::filesystem::path ResourceRoot() const { return data_.path() / "share"; }
  // The client's error logs (it runs in Work()), one after the other.
  std::string ErrorLogs() const {
    std::string text;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(work_.path() / "log", error)) {
      if (entry.path().filename().string().rfind("ErrorLog_", 0) == 0) text += ReadAll(entry.path());
    }
    return text;
  }
  // Every log the client wrote (its daily logs included), one after the other.
  std::string AllLogs() const {
    std::string text;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(work_.path() / "log", error)) text += ReadAll(entry.path());
    return text;
  }
  // The client's locale (LANG; LC_ALL and LC_CTYPE are cleared).
  void SetLocale(std::string locale) { locale_ = std::move(locale); }
  // The login screen's password left empty, for the player to type.
  void LeavePasswordToThePlayer() { passwordTyped_ = true; }
  // The launcher's login server name ("-lsname"; "local" unless set), whose leading number the
  // top-up ways depend on.
  void SetLoginServerName(std::string name) { loginServerName_ = std::move(name); }
  // A "NAME=value" entry added to the clients' environment.
  void AddClientEnvironment(std::string entry) { clientEnvironment_.push_back(std::move(entry)); }

 private:
  test::ChildProcess StartClient(const ClientRun& run, int frames, int client) {
    const std::filesystem::path folder = client == 0 ? work_.path() : work2_.path();
    const std::filesystem::path scriptPath = folder / "input.txt";
    std::ofstream(scriptPath, std::ios::trunc) << run.script;
    std::vector<std::string> env = {"XV_PLATFORM=null", "XV_FRAMES=" + std::to_string(frames),
                                    "XV_LOCKSTEP=" + (client == 0 ? lockstep_ : lockstep2_),
                                    "XV_INPUT_SCRIPT=" + scriptPath.string(),
                                    "XV_RESOURCE_ROOT=" + (data_.path() / "ZORAZ").string(),
                                    "LANG=" + locale_, "LC_ALL=", "LC_CTYPE="};
    if (!passwordTyped_) env.push_back("XV_PASSWORD=secret1");
    if (!run.saveFrame.empty()) env.push_back("XV_SAVE_FRAME=" + run.saveFrame);
    if (!run.saveScene.empty()) env.push_back("XV_SAVE_SCENE=" + run.saveScene);
    env.insert(env.end(), clientEnvironment_.begin(), clientEnvironment_.end());
    return test::ChildProcess({test::AppBinaryPath(), "-r", "XVLAUNCH", "-gwsip", "127.0.0.1", "-gwsport", port_,
                               "-lsname", loginServerName_, "-gwsname", "local", "-account", run.account},
                              client == 0 ? clientLogs_.path() : clientLogs2_.path(), env, folder);
  }

  test::TempDir data_, work_, work2_, serverLogs_, clientLogs_, clientLogs2_;
  std::optional<test::ChildProcess> server_;
  std::string port_, clientErrors_, secondErrors_, lockstep_, lockstep2_;
  bool secondClient_ = false;
  std::string locale_ = "zh_CN.UTF-8";
  bool passwordTyped_ = false;
  std::string loginServerName_ = "local";
  std::vector<std::string> clientEnvironment_;
};
// The play mode's own scenes (run.sh's), as --scenes names them.
inline std::string PlayModeSceneList() {
  std::string list;
  for (const std::string& name : test_server::PlayModeScenes()) list += (list.empty() ? "" : ",") + name;
  return list;
}

// The start of every run: the intro passed with a key, the launcher's account logged in with
// the login window's OK button.
inline std::string LoginSteps() {
  std::ostringstream s;
  s << kIntroKeyFrame << " key 13\n"
    << kOkClickFrame << " move " << kOkX << ' ' << kOkY << '\n'
    << kOkClickFrame + 10 << " click " << kOkX << ' ' << kOkY << '\n';
  return s.str();
}

// A report or picture saved `frames` frames after the battle began ("kind2+N").
inline std::string IntoBattle(int frames, const std::filesystem::path& path) {
  return "kind2+" + std::to_string(frames) + ":" + path.string();
}

// A click where the pointer was first moved to, so the widget under it is the one hit; with
// no delay the pointer jumps and clicks within one frame, as automation and touch screens do.
inline void Click(std::ostream& s, int frame, int x, int y, int delay = 5) {
  s << frame << " move " << x << ' ' << y << '\n' << frame + delay << " click " << x << ' ' << y << '\n';
}

// A new character talks on the settings' first channel, 轻声细语; the world channel, 千里传音, is
// the first row of the control bar's channel pop-up, opened by the small button left of the
// channel's name. Two clicks from `frame` (20 frames apart).
inline void ChooseWorldChannel(std::ostream& s, int frame) {
  Click(s, frame, 172, 589);
  Click(s, frame + 20, 200, 434);
}

// The column of system buttons at the right edge (x 756..799), in back-surface coordinates:
// buttons 0..4 open the martial-arts window, the character sheet, the inventory, the command menu
// and the system menu; the windows stand at (150, 30).
inline constexpr int kSystemButtonX = 778;
inline constexpr int kSystemButtonY[] = {30, 91, 152, 213, 274};
enum SystemButtonNumber { kArtsButton, kSheetButton, kInventoryButton, kCommandMenuButton, kSystemMenuButton };
inline void PressSystemButton(std::ostream& s, int frame, SystemButtonNumber button) {
  Click(s, frame, kSystemButtonX, kSystemButtonY[button]);
}
// The system menu's music switch (right column, second row); the menu hides 250 ms after the
// press and the switch turns over then, 40 frames after `frame` at the latest.
inline constexpr int kMusicSwitchX = 502, kMusicSwitchY = 205;
inline void TurnMusicOverFromTheSystemMenu(std::ostream& s, int frame) {
  PressSystemButton(s, frame, kSystemMenuButton);
  Click(s, frame + 15, kMusicSwitchX, kMusicSwitchY);
}

// The system menu at (150, 30): its button of tag t at x 150 + (t even ? 100 : 282) + 70, y 30 +
// 103 + 57 (t / 2) + 15; tag 1 changes the password, tag 7 opens the option dialog.
constexpr int SystemMenuButtonX(int tag) { return 150 + (tag % 2 == 0 ? 100 : 282) + 70; }
constexpr int SystemMenuButtonY(int tag) { return 30 + 103 + 57 * (tag / 2) + 15; }
inline constexpr int kPasswordButtonTag = 1, kDisplayButtonTag = 7;
// The option dialog at (280, 50): switch k's hit rectangle from x 20 + 110c, y 25 + 20r (two to a
// row); OK at client (60, 350) under a border of 8.
constexpr int OptionSwitchX(int k) { return 280 + 20 + 110 * ((k - 1) % 2) + 40; }
constexpr int OptionSwitchY(int k) { return 50 + 25 + 20 * ((k - 1) / 2) + 8; }
inline constexpr int kOptionOkX = 280 + 8 + 60 + 24, kOptionOkY = 50 + 8 + 350 + 10;
// Switch k of the option dialog turned over and kept with OK, the mouse back where the login
// left it; done 70 frames after `frame`.
inline void TurnOptionOverFromTheSystemMenu(std::ostream& s, int frame, int k) {
  PressSystemButton(s, frame, kSystemMenuButton);
  Click(s, frame + 15, SystemMenuButtonX(kDisplayButtonTag), SystemMenuButtonY(kDisplayButtonTag));
  Click(s, frame + 40, OptionSwitchX(k), OptionSwitchY(k));
  Click(s, frame + 60, kOptionOkX, kOptionOkY);
  s << frame + 70 << " move " << kOkX << ' ' << kOkY << '\n';
}

// The command menu's system button, its second tab and that tab's first cell, the fight command
// (2000), which arms the attack cursor; done 45 frames after `frame`.
inline constexpr int kCommandTab2X = 303, kCommandTab2Y = 193, kFightCommandX = 253, kFightCommandY = 225;
inline void ArmTheAttackCursorFromTheCommandMenu(std::ostream& s, int frame) {
  PressSystemButton(s, frame, kCommandMenuButton);
  Click(s, frame + 20, kCommandTab2X, kCommandTab2Y);
  Click(s, frame + 40, kFightCommandX, kFightCommandY);
}

// The battle scenes' fightable NPC (山贼头, placed by the server below the woodcutter) attacked by
// input from the start point: the command menu's fight command arms the attack cursor, Ctrl held
// makes it the fight cursor, and a click on his name asks for the battle (48). The arming starts
// 70 frames before `frame`, the click lands at `frame` + 5.
inline constexpr int kFighterNameX = 660, kFighterNameY = 380;
inline void FightTheBanditByInput(std::ostream& s, int frame) {
  ArmTheAttackCursorFromTheCommandMenu(s, frame - 70);
  s << frame - 20 << " move " << kFighterNameX << ' ' << kFighterNameY << '\n' << frame - 10 << " keydown 17\n";
  Click(s, frame, kFighterNameX, kFighterNameY);
  s << frame + 10 << " keyup 17\n";
}

// The command menu's tabs and cells (the menu at (150, 30)).
constexpr int MenuTabX(int tab) { return 150 + 50 * tab + 53; }
inline constexpr int kMenuTabY = 193;
constexpr int MenuCellX(int column) { return 150 + 40 * column + 103; }
constexpr int MenuCellY(int row) { return 30 + 40 * row + 195; }
// The sect window by input: the command menu's guide entry (tab 6, cell 6), the guide's
// organisations topic ("组织说明", at window (30, 145) of the guide at (290, 180)) and its OK, the
// rule pages' answer (at (200, 30), the sample book's first page puts it, choice 2, at y 110) and
// the answer window's OK at (300 + 100, 100 + 198). The pointer goes back over the guide's entry
// while the pages are first shown (frame + 75). Takes 110 frames.
inline void OpenSectWindowByInput(std::ostream& s, int frame) {
  constexpr int kSectTopicX = 290 + 30 + 20, kSectTopicY = 180 + 145 + 8;
  constexpr int kGuideOkX = 290 + 8 + 50 + 24, kGuideOkY = 180 + 8 + 165 + 10;
  constexpr int kAnswerChoiceX = 300, kAnswerChoiceY = 30 + 110 + 8;
  constexpr int kAnswerOkX = 420, kAnswerOkY = 306;
  PressSystemButton(s, frame, kCommandMenuButton);
  Click(s, frame + 20, MenuTabX(6), kMenuTabY);
  Click(s, frame + 40, MenuCellX(6), MenuCellY(0));
  Click(s, frame + 47, kSectTopicX, kSectTopicY);
  Click(s, frame + 53, kGuideOkX, kGuideOkY);
  s << frame + 72 << " move " << MenuCellX(6) << ' ' << MenuCellY(0) << '\n';
  Click(s, frame + 80, kAnswerChoiceX, kAnswerChoiceY);
  Click(s, frame + 100, kAnswerOkX, kAnswerOkY);
}

// The master's command list by input: the command menu's system button, its sixth tab and the
// cell "为人师表" (cell 25: column 1 of the fourth row) open the rule pages of taking an
// apprentice; the sample book's first page has its answer as choice 2 (the pages at (200, 30),
// the choice at y 110), and the answer window's OK (at (300 + 100, 100 + 198)) opens the list.
// The pointer then leaves the list. Done 80 frames after `frame`.
inline void OpenMastersListByInput(std::ostream& s, int frame) {
  constexpr int kAnswerChoiceX = 300, kAnswerChoiceY = 30 + 110 + 8, kAnswerOkX = 420, kAnswerOkY = 306;
  PressSystemButton(s, frame, kCommandMenuButton);
  Click(s, frame + 15, MenuTabX(6), kMenuTabY);
  Click(s, frame + 30, MenuCellX(1), MenuCellY(3));
  Click(s, frame + 55, kAnswerChoiceX, kAnswerChoiceY);
  Click(s, frame + 72, kAnswerOkX, kAnswerOkY);
  s << frame + 80 << " move 400 560\n";
}

// From the command menu (at `frame` = 620 in the game-room runs) into the game room of a kind row
// of the menu's first step (1 Go, 3 five-in-a-row, 4 chess mahjong, 5 the card game, 6 mahjong;
// rows 25 pixels apart), table 1 opened public with the message "hi", chips 500 of the first
// currency (the four-seat kinds: its first stake; mahjong asks for neither) and 10 minutes (their
// seconds a move), the scripted players seated, the owner's start pressed at frame + 320 (the lobby
// at (263, 0): table 1's box and the start button).
inline constexpr int kMahjongKindRow = 6;
inline constexpr int kLobbyStartFrame = 320;
inline void OpenTheFirstTableAndStart(std::ostream& s, int frame, int kindRow = 1) {
  constexpr int kGameRoomCellX = 150 + 285 + 18, kGameRoomCellY = 30 + 257 + 18;
  constexpr int kFirstRowX = 450, kFirstRowY = 207, kRowStep = 25, kPublicRowX = 500, kPublicRowY = kFirstRowY + kRowStep;
  constexpr int kMemoOkX = 380 + 110 + 24, kMemoOkY = 150 + 164 + 10;
  constexpr int kTableOneX = 263 + 90, kTableOneY = 100, kStartX = 263 + 214, kStartY = 438;
  PressSystemButton(s, frame, kCommandMenuButton);
  Click(s, frame + 20, kCommandTab2X, kCommandTab2Y);
  Click(s, frame + 40, kGameRoomCellX, kGameRoomCellY);
  Click(s, frame + 70, kFirstRowX, kFirstRowY + kRowStep * (kindRow - 1));
  Click(s, frame + 110, kTableOneX, kTableOneY);  // the free table: the settings menu
  Click(s, frame + 140, kPublicRowX, kPublicRowY);
  s << frame + 170 << " text hi\n";
  Click(s, frame + 175, kMemoOkX, kMemoOkY);
  // Mahjong goes from the message straight to the seconds a move.
  if (kindRow != kMahjongKindRow) Click(s, frame + 200, kFirstRowX, kFirstRowY);  // the first currency
  if (kindRow == 4 || kindRow == 5) {
    Click(s, frame + 230, kFirstRowX, kFirstRowY);  // the four-seat kinds: the first stake
  } else if (kindRow != kMahjongKindRow) {
    s << frame + 230 << " text 500\n" << frame + 235 << " key 13\n";
  }
  s << frame + 260 << " text 10\n" << frame + 265 << " key 13\n";
  Click(s, frame + kLobbyStartFrame, kStartX, kStartY);
}

// Drags with the left button from one point to another over a few frames.
inline void Drag(std::ostream& s, int frame, int fromX, int fromY, int toX, int toY) {
  s << frame << " move " << fromX << ' ' << fromY << '\n'
    << frame + 5 << " down " << fromX << ' ' << fromY << '\n'
    << frame + 10 << " move " << toX << ' ' << toY << '\n'
    << frame + 15 << " up " << toX << ' ' << toY << '\n';
}

// The board of Go and five-in-a-row: the point (x, y) at (285 + 21 x, 45 + 21 y), 21 pixels square.
constexpr int GoPointX(int x) { return 285 + 21 * x + 10; }
constexpr int GoPointY(int y) { return 45 + 21 * y + 10; }

inline std::string HexOf(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

}  // namespace xv
