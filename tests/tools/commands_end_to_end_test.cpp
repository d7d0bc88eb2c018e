// The command menu against the real client, opened by mouse; the organisation merge's name
// typed into its prompt or picked from its drop-down; a command of each of the tabs 2, 3,
// 5 and 6 goes out byte for byte (163/3, 144/3, 140 once the organisation is founded, the raw
// coin-exchange request) and a refusal of tab 6 reaches the notice line; the "orgs" scene founds
// the own organisation, tells the money left and then shows its war news. Then every command
// of tabs 2, 3, 5 and 6 once each, with what shows it passed its gate or was refused, each window it
// left closed again by mouse; a right press on open ground bringing back the cancelled pick; the
// quick bar's menu numbers of tab 6; the organisation's seats, its members window and the second
// log's eight kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/gbk_text.h"
#include "platform/code_page.h"
#include "test_server/scene_orgs.h"
#include "tools/play_session.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

// The command menu stands at (150, 30): tab k at x 150 + 50k + 53, y 193; the cell of column c and
// row r (r below 3) at x 150 + 40c + 103, y 30 + 40r + 195.
constexpr int TabX(int tab) { return 150 + 50 * tab + 53; }
constexpr int kTabY = 193;
constexpr int CellX(int column) { return 150 + 40 * column + 103; }
constexpr int CellY(int row) { return 30 + 40 * row + 195; }
// The fourth row stands lower (the cell's middle); a right click here, on the open ground, drops a
// pick cursor.
constexpr int kLastRowY = 30 + 298 + 18;
constexpr int kQuietX = 250, kQuietY = 170;

TEST(CommandsEndToEnd, TabCommandsReachTheServerAndTheOrganisationIsFounded) {
  using namespace test_server::orgs_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", kName}), "");
  constexpr int kMenu = 820, kRun = 1200;
  std::ostringstream s;
  s << LoginSteps();
  struct Pick {
    int tab, column, row;
  };
  // 2025 (tab 2, cell 22), 3006 (tab 3, cell 6), 8022 and 8000 (tab 6, cells 15 and 0), and last
  // 5022 (tab 5, cell 22), whose answer opens the modal organisation windows.
  const Pick picks[] = {{2, 6, 2}, {3, 6, 0}, {6, 7, 1}, {6, 0, 0}, {5, 6, 2}};
  // A command closes the menu: it is opened again for each.
  int frame = kMenu;
  for (const Pick& p : picks) {
    PressSystemButton(s, frame, kCommandMenuButton);
    Click(s, frame + 20, TabX(p.tab), kTabY);
    Click(s, frame + 40, CellX(p.column), CellY(p.row));
    frame += 60;
  }
  const fs::path notes = session.Work() / "notes.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + notes.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("orgs: organisation 1 founded");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* sent : {"message 163 03", "message 144 03", "message 193 0601", "orgs: message 140 ",
                           "orgs: war news"}) {
    at = report.find(sent, at);
    ASSERT_NE(at, std::string::npos) << sent << " (in this order)\n" << report;
  }
  const std::string table = ReadAll(notes);
  for (std::string_view note : {std::string_view("你不属于任何门派"_gbk)})
    EXPECT_NE(table.find("note " + HexOf(note)), std::string::npos) << platform::GbkToUtf8(note) << "\n" << table;
  EXPECT_NE(table.find("note " + HexOf(Bytes("目前尚余：1234 组织尚余：5000000000"_gbk))), std::string::npos) << table;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// One command of the menu run by mouse and what shows it passed its gate or was refused, clauses
// joined by " & ": "sent CODE HEX" a message in the server's log (byte for byte, or in the words
// the log reads codes 11 and 49 in, in the commands' order), "note TEXT" a notice, "chat TEXT" a line of the chat log, "cursor K" the pick cursor it
// armed, "dialog" the modal question, prompt or window it opened, "window TEXT" the scene report's
// line of a window it opened (the mail editor, the assistant's panel), "silent" nothing at all
// (a silent refusal).
// `close` is the click that ends what it left open (the prompt's or question's Cancel, a window's
// close button); after a pick a right click on open ground drops its cursor.
struct CommandRun {
  int number;
  std::string expect;
  std::pair<int, int> close{0, 0};
  // Further clicks after the close, six frames apart.
  std::vector<std::pair<int, int>> more{};
};

// The inner-force dialog at (290, 220): its cancel button.
constexpr std::pair<int, int> kInpowerCancel{290 + 8 + 135 + 24, 220 + 8 + 155 + 10};
constexpr std::pair<int, int> kPromptCancel{443, 367}, kQuestionCancel{443, 307}, kDrillClose{583, 106},
                               kListClose{479, 215};
// The text-entry dialog with a list at (300, 170): its Cancel.
constexpr std::pair<int, int> kLookUpCancel{300 + 8 + 137 + 24, 170 + 8 + 180 + 10};
// The castration warning's Cancel (300 + 151, 200 + 126).
constexpr std::pair<int, int> kCastrationCancel{475, 336};
// The organisation windows: the rank and rules windows' close button, the members window's, the
// member input window's Cancel in its rank mode (2) and its title mode (1).
constexpr std::pair<int, int> kOrgWindowClose{720, 80}, kMembersClose{662, 100}, kRankCancel{450, 307},
                               kTitleCancel{430, 307};

// The cells of tabs 2 and 6 hold these commands, in cell order; tabs 3 and 5 hold theirs in
// number order.
constexpr int kTab2Commands[] = {2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010,
                                 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2019, 2020, 2024,
                                 2025, 2027, 2033, 2034, 2036, 2037, 2035, 2022, 2023};
constexpr int kTab6Commands[] = {8000, 8001, 8002, 8003, 8004, 8005, 8006, 8008, 8011, 8014, 8016, 8017, 8019,
                                 8020, 8023, 8022, 8030, 8029, 8032, 8021, 8033, 8034, 8035, 8036, 8037};

std::pair<int, int> CellOf(int number) {
  const auto indexIn = [number](const auto& table) {
    return static_cast<int>(std::find(std::begin(table), std::end(table), number) - std::begin(table));
  };
  const int tab = number / 1000 == 8 ? 6 : number / 1000;
  const int index = tab == 2 ? indexIn(kTab2Commands) : tab == 6 ? indexIn(kTab6Commands) : number % 1000;
  return {tab, index};
}

// What a command left in the scene report: the notices and chat lines added since the report
// before it (both only grow), its pick cursor, its modal question and the windows it opened.
std::string RunOutcome(const std::string& before, const std::string& after) {
  const auto count = [&before](std::string_view what) {
    std::size_t seen = 0;
    for (std::size_t at = before.find(what); at != std::string::npos; at = before.find(what, at + 1)) ++seen;
    return seen;
  };
  const std::size_t notesSeen = count("\nnote "), chatSeen = count("\nchat ");
  std::string out;
  std::size_t notes = 0, chat = 0;
  std::istringstream lines(after);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("note ", 0) == 0 && notes++ >= notesSeen) out += line + "\n";
    if (line.rfind("chat ", 0) == 0 && chat++ >= chatSeen) out += line + "\n";
    if (line.rfind("cursor kind", 0) == 0 || line.rfind("modal", 0) == 0 || line.rfind("text dialog", 0) == 0 ||
        line.rfind("mail editor", 0) == 0 || line.rfind("assistant", 0) == 0 || line.find("window") != std::string::npos)
      out += line + "\n";
  }
  return out;
}

// The commands one after the other in one run, the organisation founded by the "orgs" scene; all
// that they opened is closed again at the end unless the last one's windows are left open.
void RunCommands(const std::vector<CommandRun>& commands, bool lastLeftOpen = false) {
  using namespace test_server::orgs_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", kName}), "");
  std::ostringstream s;
  s << LoginSteps();
  constexpr int kFirst = 820, kStep = 80;
  std::string saves;
  int frame = kFirst;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const auto [tab, index] = CellOf(commands[i].number);
    const int column = index % 8, row = index / 8;
    PressSystemButton(s, frame, kCommandMenuButton);
    Click(s, frame + 20, TabX(tab), kTabY);
    Click(s, frame + 40, CellX(column), row == 3 ? kLastRowY : CellY(row));
    saves += (saves.empty() ? "" : ",") + std::to_string(frame + 60) + ":" + (session.Work() / ("run" + std::to_string(i))).string();
    if (commands[i].close.first != 0) Click(s, frame + 62, commands[i].close.first, commands[i].close.second);
    for (std::size_t k = 0; k < commands[i].more.size(); ++k)
      Click(s, frame + 70 + 6 * static_cast<int>(k), commands[i].more[k].first, commands[i].more[k].second);
    if (commands[i].expect.rfind("cursor", 0) == 0) s << frame + 70 << " rclick " << kQuietX << ' ' << kQuietY << '\n';
    frame += kStep;
  }
  saves += "," + std::to_string(frame) + ":" + (session.Work() / ("run" + std::to_string(commands.size()))).string();
  ASSERT_EQ(session.RunClient("sample", s.str(), frame + 20, {}, saves), 0) << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t sentAt = 0;
  std::string before;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const CommandRun& c = commands[i];
    const std::string after = ReadAll(session.Work() / ("run" + std::to_string(i)));
    const std::string outcome = RunOutcome(before, after);
    before = after;
    SCOPED_TRACE(std::to_string(c.number) + " left:\n" + outcome);
    std::string_view clauses = c.expect;
    while (!clauses.empty()) {
      const std::size_t end = std::min(clauses.find(" & "), clauses.size());
      const std::string_view clause = clauses.substr(0, end);
      clauses.remove_prefix(std::min(clauses.size(), end + 3));
      const std::string_view kind = clause.substr(0, clause.find(' '));
      const std::string rest(clause.substr(std::min(clause.size(), kind.size() + 1)));
      if (kind == "sent") {
        // The whole body: the line ends after it (or the scene's note follows).
        std::size_t at = report.find("message " + rest, sentAt);
        while (at != std::string::npos && report.size() > at + 8 + rest.size() &&
               report[at + 8 + rest.size()] != '\n' && report[at + 8 + rest.size()] != ' ')
          at = report.find("message " + rest, at + 1);
        EXPECT_NE(at, std::string::npos) << "message " << rest << " (after the commands before it)";
        if (at != std::string::npos) sentAt = at;
      } else if (kind == "note" || kind == "chat") {
        EXPECT_NE(outcome.find(std::string(kind) + " " + HexOf(platform::Utf8ToGbk(rest)) + "\n"), std::string::npos)
            << rest;
      } else if (kind == "cursor") {
        EXPECT_NE(outcome.find("cursor kind " + rest + "\n"), std::string::npos);
      } else if (kind == "dialog") {
        EXPECT_NE(outcome.find("modal window\n"), std::string::npos);
      } else if (kind == "window") {
        EXPECT_NE(outcome.find(rest), std::string::npos) << rest;
      } else if (kind == "silent") {
        EXPECT_EQ(outcome, "");
      } else {
        ADD_FAILURE() << "no expectation";
      }
    }
  }
  // Every window was closed again: the commands left nothing modal behind.
  if (!lastLeftOpen) {
    EXPECT_EQ(RunOutcome(before, ReadAll(session.Work() / ("run" + std::to_string(commands.size())))).find("modal"),
              std::string::npos);
  }
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace

// 5026 (tab 5, cell 26): the name prompt takes the typed name, and Enter asks for the merge
// (0x4F 4); the own organisation picked from its drop-down is refused.
TEST(CommandsEndToEnd, TheMergeNameIsTypedOrPickedFromTheDropDown) {
  using namespace test_server::orgs_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", kName}), "");
  std::ostringstream s;
  s << LoginSteps();
  constexpr int kMenu = 820;
  PressSystemButton(s, kMenu, kCommandMenuButton);
  Click(s, kMenu + 20, TabX(5), kTabY);
  Click(s, kMenu + 40, CellX(26 % 8), kLastRowY);
  s << kMenu + 60 << " text Tigers\n" << kMenu + 65 << " key 13\n";
  // Again, the own organisation picked from the drop-down (at (500, 100), its first row) and OK:
  // refused.
  constexpr int kAgain = kMenu + 100;
  PressSystemButton(s, kAgain, kCommandMenuButton);
  Click(s, kAgain + 20, TabX(5), kTabY);
  Click(s, kAgain + 40, CellX(26 % 8), kLastRowY);
  Click(s, kAgain + 60, 300 + 8 + 161 + 8, 200 + 8 + 114 + 10);
  Click(s, kAgain + 70, 500 + 15 + 20, 100 + 15 + 8);
  Click(s, kAgain + 80, 300 + 8 + 30 + 24, 200 + 8 + 149 + 10);
  const fs::path notes = session.Work() / "notes.txt";
  ASSERT_EQ(session.RunClient("sample", s.str(), kAgain + 120, {}, std::to_string(kAgain + 110) + ":" + notes.string()), 0)
      << session.ClientErrors();
  EXPECT_NE(session.Report().find("message 79 04" + HexOf("Tigers") + "\n"), std::string::npos) << session.Report();
  EXPECT_NE(ReadAll(notes).find("note " + HexOf("你耍我呀,自己的组织怎么合并?!"_gbk) + "\n"), std::string::npos);
  EXPECT_EQ(session.ErrorLogs(), "");
}

TEST(CommandsEndToEnd, Tab3CommandsPassTheirGates) {
  RunCommands({{3000, "note 请在武功灯笼先指定使用内功"},
               {3001, "window self-practice window shown", kDrillClose},
               {3002, "silent", kInpowerCancel},  // the inner-force dialog (no report line)
               {3003, "note 请在武功灯笼先指定使用内功"},
               {3004, "cursor 7"},
               {3005, "dialog", kQuestionCancel},
               {3006, "sent 144 03"},
               {3007, "note 等级不足"},
               {3008, "note 等级不足"},
               {3009, "note 等级不足"},
               {3010, "note 等级不足"},
               {3011, "dialog", kCastrationCancel}});
}

TEST(CommandsEndToEnd, Tab5CommandsPassTheirGates) {
  // 5022 comes last: the organisation windows that answer it stay open.
  RunCommands({{5000, "note 名声要20以上才能推举"},
               {5001, "note 你已经创立过"},
               {5002, "sent 81 03 & dialog", kOrgWindowClose},
               {5003, "dialog", kPromptCancel},
               {5004, "dialog", kPromptCancel},
               {5005, "dialog", kPromptCancel},
               {5006, "dialog", kPromptCancel},
               {5007, "dialog", kLookUpCancel},
               {5008, "dialog", kLookUpCancel},
               {5009, "dialog", kRankCancel},
               {5010, "dialog", kPromptCancel},
               {5011, "dialog", kQuestionCancel},
               {5012, "dialog", kTitleCancel},
               {5013, "dialog", kPromptCancel},
               {5014, "dialog", {436, 302}},
               {5015, "dialog", kPromptCancel},
               {5016, "note 帮主不能脱离组织"},
               {5017, "note 上线时间未满200小时..."},
               {5018, "note 帮主无罢免权"},
               {5019, "sent 81 04 & dialog", kMembersClose},
               {5020, "sent 79 07"},
               {5021, "sent 81 02 & dialog", kOrgWindowClose},
               {5023, "sent 147 01"},
               {5024, "note 必须在总坛内才可布置"},
               {5025, "note 在总坛内才能查询"},
               {5026, "dialog", kPromptCancel},
               {5027, "dialog", kPromptCancel},
               {5028, "note 未拥有总坛,或未升级,不能使用此指令"},
               {5022, "sent 140"}},
              true);
}

// The sample character belongs to no sect, team or house, keeps no pet, mercenary or porter.
TEST(CommandsEndToEnd, Tab2CommandsPassTheirGates) {
  RunCommands({{2000, "cursor 10"},
               {2001, "cursor 6"},
               {2002, "note 非战斗中，不得执行本指令"},
               {2003, "cursor 1"},
               {2004, "dialog", kListClose},
               {2005, "cursor 31"},
               {2006, "cursor 6"},
               {2007, "cursor 12"},
               {2008, "dialog", kPromptCancel},
               {2009, "note 你不是队长"},
               {2010, "note 你不是队长"},
               {2011, "silent"},
               {2012, "silent"},
               {2013, "note 你不具备此项技能"},
               {2014, "cursor 10"},
               {2015, "note 你不是门派16弟子"},
               {2016, "note 非队长或无队员"},
               {2017, "note 目前无Q宝跟随,无法使用此指令"},
               {2018, "note 目前无Q宝跟随,无法使用此指令"},
               {2019, "note 目前无佣兵跟随,无法使用此指令"},
               {2020, "note 你不是门派0弟子"},
               {2024, "dialog", {566, 139}},
               {2025, "sent 163 03"},
               {2027, "sent 163 0D"},
               {2033, "dialog & sent 158 25", kListClose},
               {2034, "silent"},
               {2036, "sent 158 3701"},
               {2037, "sent 158 3702"},
               {2035, "dialog", {503, 136}},
               {2022, "note 目前你不在家里面或没有任何房子 无法使用此指令"},
               {2023, "sent 158 18"}});
}

TEST(CommandsEndToEnd, Tab6CommandsPassTheirGates) {
  RunCommands({{8000, "note 你不属于任何门派"},
               {8001, "dialog", kPromptCancel},
               {8002, "dialog", {767, 25}},
               // The password confirmation of purpose 1, left by its Cancel.
               {8003, "window password confirmation window shown purpose 1", {250 + 8 + 148 + 24, 150 + 8 + 196 + 10}},
               {8004, "cursor 6"},
               {8005, "dialog", kPromptCancel},
               // The top-up choice: its game-card button, then the card entry's Cancel.
               {8008, "dialog", {294, 366}, {{452, 392}}},
               {8011, "chat 系统讯息: 剩下点数:0    可玩期限：永久免费"},
               {8014, "note 身上没有喜帖"},
               {8016, "dialog", {482, 244}},
               {8017, "note 钱不够"},
               {8019, "window mail editor shown to " + HexOf(Bytes("客服中心"_gbk)), {530, 337}},
               // The music window, left by its cancel button.
               {8020, "dialog", {300 + 190 + 24, 80 + 260 + 10}},
               {8023, "sent 193 0602"},
               {8022, "sent 193 0601"},
               {8030, "dialog", {638, 43}},
               {8029, "dialog", {628, 68}},
               {8032, "dialog", {583, 178}},
               {8021, "dialog & sent 49/10 (quiz score)", {531, 213}},
               {8033, "chat 系统讯息: 已转化为繁体汉字,部分功能需要重启后游戏后才能生效！"},
               {8034, "dialog", {535, 101}},
               {8035, "dialog", {467, 422}},
               {8036, "window assistant panel shown"},
               {8037, "dialog", {565, 101}},
               // Last: the guide, its organisations topic and OK, then the rule pages (their answer,
               // its OK, then the sect window's close).
               {8006, "window guide window shown topic 1", {340, 333}, {{372, 363}, {300, 148}, {420, 306}, {553, 83}}}},
              true);
}

// A right press on open ground with no pick armed brings back the pick that the last right press
// cancelled (the cursor's repeat of its last action): its cursor shows again and the next left
// press is spent on it wherever it lands, here on the command menu's button, which therefore
// opens only at the second press. A pick spent on no object does nothing.
TEST(CommandsEndToEnd, ARightPressOnOpenGroundRearmsTheCancelledPick) {
  using namespace test_server::orgs_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", kName}), "");
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, 820, kCommandMenuButton);
  Click(s, 840, TabX(2), kTabY);
  Click(s, 860, CellX(0), CellY(0));  // 2000, the attack pick
  s << "890 rclick " << kQuietX << ' ' << kQuietY << '\n';
  s << "910 rclick " << kQuietX << ' ' << kQuietY << '\n';
  PressSystemButton(s, 930, kCommandMenuButton);
  PressSystemButton(s, 950, kCommandMenuButton);
  Click(s, 970, TabX(2), kTabY);
  Click(s, 990, CellX(2), CellY(0));  // 2002, the help call
  const std::vector<std::pair<int, std::string>> saves = {
      {880, "armed"}, {900, "cancelled"}, {920, "rearmed"}, {945, "spent"}, {965, "opened"}, {1020, "ran"}};
  std::string saveList;
  for (const auto& [frame, name] : saves)
    saveList += (saveList.empty() ? "" : ",") + std::to_string(frame) + ":" + (session.Work() / name).string();
  ASSERT_EQ(session.RunClient("sample", s.str(), 1030, {}, saveList), 0) << session.ClientErrors();
  const auto at = [&session](const char* name) { return ReadAll(session.Work() / name); };
  EXPECT_NE(at("armed").find("cursor kind 10\n"), std::string::npos);
  EXPECT_EQ(at("cancelled").find("cursor kind"), std::string::npos);
  EXPECT_NE(at("rearmed").find("cursor kind 10\n"), std::string::npos);
  EXPECT_EQ(at("spent").find("cursor kind"), std::string::npos);
  EXPECT_EQ(at("spent").find("command menu shown"), std::string::npos);
  EXPECT_NE(at("opened").find("command menu shown"), std::string::npos);
  EXPECT_NE(RunOutcome(at("opened"), at("ran")).find("note " + HexOf(Bytes("非战斗中，不得执行本指令"_gbk)) + "\n"),
            std::string::npos);
  // No battle was asked for.
  EXPECT_EQ(session.Report().find("message 48 "), std::string::npos) << session.Report();
  EXPECT_EQ(session.ErrorLogs(), "");
}

// While the self-practice window (3001) is open, a press on the open ground is dropped and the own
// man stays; the window's close button still takes its press, and a press on the ground then walks
// him. He stands at (1200, 900) under the view at (800, 600); the window covers (290..580, 85..385).
TEST(CommandsEndToEnd, TheSelfPracticeWindowHoldsTheMouseUntilItCloses) {
  PlaySession session;
  ASSERT_EQ(session.Start(), "");
  constexpr int kMenu = 820, kHeld = 900, kClose = 940, kFree = 980, kRun = 1200;
  constexpr int kHeldX = 250, kHeldY = 300, kFreeX = 250, kFreeY = 170;
  std::ostringstream s;
  s << LoginSteps();
  const auto [tab, index] = CellOf(3001);
  PressSystemButton(s, kMenu, kCommandMenuButton);
  Click(s, kMenu + 20, TabX(tab), kTabY);
  Click(s, kMenu + 40, CellX(index % 8), CellY(index / 8));
  Click(s, kHeld, kHeldX, kHeldY);
  Click(s, kClose, kDrillClose.first, kDrillClose.second);
  Click(s, kFree, kFreeX, kFreeY);
  const fs::path held = session.Work() / "held", closed = session.Work() / "closed";
  ASSERT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              std::to_string(kHeld + 30) + ":" + held.string() + "," + std::to_string(kFree - 10) + ":" +
                                  closed.string()),
            0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(held).find("self-practice window shown"), std::string::npos);
  EXPECT_EQ(ReadAll(closed).find("self-practice window"), std::string::npos);
  const std::string report = session.Report();
  const auto walkedTo = [&report](int x, int y) {
    return report.find(" walk from ") != std::string::npos &&
           report.find(" to " + std::to_string(x + 800) + "," + std::to_string(y + 600) + " ") != std::string::npos;
  };
  EXPECT_FALSE(walkedTo(kHeldX, kHeldY)) << report;
  EXPECT_TRUE(walkedTo(kFreeX, kFreeY)) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The quick bar's first page holds menu numbers 8007 and 8010 (buttons 6 and 7), cells 7 and 10
// of tab 6: they run their cells' commands, the top-up (8008) and the death notices' list (8016).
TEST(CommandsEndToEnd, QuickButtonsRunTheirCellsCommands) {
  using namespace test_server::orgs_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", kName}), "");
  constexpr int kQuickY = 516;
  constexpr auto QuickX = [](int button) { return 210 + 40 * button; };
  std::ostringstream s;
  s << LoginSteps();
  // The bar shows its first page's buttons once a page is turned (down and up again).
  Click(s, 780, 536, 524);
  Click(s, 800, 536, 503);
  Click(s, 820, QuickX(6), kQuickY);
  // The top-up choice is left by its game-card button and the card entry's Cancel.
  Click(s, 840, 294, 366);
  Click(s, 850, 452, 392);
  Click(s, 870, QuickX(7), kQuickY);
  Click(s, 910, 482, 244);  // the list's close button
  const fs::path choice = session.Work() / "choice", listed = session.Work() / "listed", closed = session.Work() / "closed";
  ASSERT_EQ(session.RunClient("sample", s.str(), 940, {},
                              "835:" + choice.string() + ",900:" + listed.string() + ",930:" + closed.string()),
            0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(choice).find("top-up choice shown\n"), std::string::npos) << ReadAll(choice);
  EXPECT_NE(ReadAll(listed).find("modal window\n"), std::string::npos);
  EXPECT_EQ(ReadAll(closed).find("modal window"), std::string::npos);
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The "orgs" scene fills the organisation's seats and, asked by the members command (5019), opens
// the members window, closed again by its button; its system texts of kinds 5..12 fill the second
// log with each of its kinds 21..28, shown whole once its top edge is dragged up.
TEST(CommandsEndToEnd, OrganisationSeatsMembersWindowAndTheSecondLog) {
  using namespace test_server::orgs_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", kName}), "");
  std::ostringstream s;
  s << LoginSteps();
  // The second log's top edge from 492 up to 402.
  s << "800 move 600 494\n805 down 600 494\n810 move 600 450\n815 move 600 404\n820 up 600 404\n";
  PressSystemButton(s, 840, kCommandMenuButton);
  Click(s, 860, TabX(5), kTabY);
  Click(s, 880, CellX(3), CellY(2));  // 5019, the members on line
  Click(s, 960, kMembersClose.first, kMembersClose.second);
  const fs::path frame = session.Work() / "log.ppm", scene = session.Work() / "scene.txt";
  ASSERT_EQ(session.RunClient("sample", s.str(), 1000, "990:" + frame.string(), "950:" + scene.string()), 0)
      << session.ClientErrors();
  const std::string report = ReadAll(scene);
  EXPECT_NE(report.find("organisation 1 seats 1:10001/1 2:20041/2\n"), std::string::npos) << report;
  EXPECT_NE(report.find("organisation members window rows 2\n"), std::string::npos) << report;
  EXPECT_NE(session.Report().find("orgs: message 81 04 answered"), std::string::npos);
  EXPECT_EQ(ComparePicture(frame, "second_log_kinds.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// Command 5014 opens the expulsion window: a member's name typed into it and OK send the
// expulsion by name (0x50, id 0 and the name) for a member the client does not know.
TEST(CommandsEndToEnd, AMemberIsExpelledByATypedName) {
  using namespace test_server::orgs_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", kName}), "");
  // Command 5014: tab 5, cell 14. The window at (300, 200): its OK button.
  constexpr int kExpelMenu = 820, kExpelOkX = 300 + 30 + 24, kExpelOkY = 200 + 92 + 10;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kExpelMenu, kCommandMenuButton);
  Click(s, kExpelMenu + 20, TabX(5), kTabY);
  Click(s, kExpelMenu + 40, CellX(6), CellY(1));
  s << kExpelMenu + 70 << " text 无名客\n";
  Click(s, kExpelMenu + 90, kExpelOkX, kExpelOkY);
  ASSERT_EQ(session.RunClient("sample", s.str(), kExpelMenu + 130), 0) << session.ClientErrors();
  const std::string report = session.Report();
  // Id 0, then 无名客 in GBK.
  EXPECT_NE(report.find("message 80 00000000CEDEC3FBBFCD\n"), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace xv
