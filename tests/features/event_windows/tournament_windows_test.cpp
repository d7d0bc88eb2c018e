// The tournament query windows: the lines each answer record builds, the menu's hot rectangles
// and queries (with their name and season prompts), and the event ports they fill; the NPC
// tournament's hero-role choice window.
#include "features/event_windows/tournament_windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/code_convert.h"
#include "core/errors.h"
#include "core/item_ids.h"
#include "core/qe_util.h"
#include "features/event_windows/qe_prize_form.h"
#include "features/event_windows/rov_select_npc_role.h"
#include "ui/item_info_port.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/contest_bodies.h"
#include "messages/contest_ports.h"
#include "messages/event_message.h"
#include "messages/event_ports.h"
#include "messages/family_common.h"
#include "messages/npc_tournament_answers.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/ui/canvas_colours.h"
#include "support/ui/fake_paint.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

using fixture::BodyWriter;
using fixture::DateTimeField;
using fixture::NameField;
using fixture::NameFields;

// The line builders produce GBK bytes; converting them to UTF-8 lets the tests compare with plain
// source literals and prints readable text when an expectation fails.
std::vector<std::string> Utf8(const std::vector<Bytes>& lines) {
  std::vector<std::string> out;
  for (const Bytes& line : lines) out.push_back(platform::GbkToUtf8(line));
  return out;
}

// 1 January 2027, 20:30 as the wire's day count.
constexpr double kMatch = 46388.0 + 20.5 / 24;
// The date goes through the same DateTimeToGbText the expectation relies on, so these tests pin
// the two-space indent and the line's place, not the date format itself.
std::string MatchText() { return "  " + platform::GbkToUtf8(DateTimeToGbText(kMatch)); }

// One vector serves every call without being cleared in between, and each expectation lists that
// call's lines alone: a builder must empty the vector before it fills it.
TEST(TournamentLines, SchedulesTellTheDatesOrThatNoneIsLeft) {
  using namespace tournament_lines;
  std::vector<Bytes> lines;
  OwnSchedule(lines, NameField("对手甲"), false);
  EXPECT_EQ(Utf8(lines), (std::vector<std::string>{"个人预定赛程", "对手 对手甲"})) << "only the two heading lines";
  // Date fields after the name are read one after another. The zero gives the single "none left"
  // line, then kMatch gives a heading and its date, so two fields make three lines.
  OwnSchedule(lines, NameField("甲") + DateTimeField(0) + DateTimeField(kMatch), false);
  EXPECT_EQ(Utf8(lines), (std::vector<std::string>{"个人预定赛程", "对手 甲", "已无赛程", "预计比赛时间", MatchText()}));
  OwnSchedule(lines, NameField("甲") + DateTimeField(-1.5), false);
  EXPECT_EQ(Utf8(lines)[2], "预计比赛时间") << "a negative date is a date for the martial-arts window";
  OwnSchedule(lines, NameField("甲") + DateTimeField(-1.5), true);
  EXPECT_EQ(Utf8(lines)[2], "比赛正在进行或已无赛程") << "but none for the sect window";
  // Five bytes leave the date field incomplete. The builder must neither throw nor read past the
  // end, but treat it like a zero date.
  OwnSchedule(lines, NameField("甲") + DateTimeField(kMatch).substr(0, 5), false);
  EXPECT_EQ(Utf8(lines)[2], "已无赛程") << "a cut date-time reads as none";

  // The opponent is whatever follows the date, with no length field of its own, and is listed
  // before the date although it comes after it in the body.
  PlayerSchedule(lines, NameField("乙") + DateTimeField(kMatch) + platform::Utf8ToGbk("丙"), false);
  EXPECT_EQ(Utf8(lines), (std::vector<std::string>{"玩家赛程", "选手 乙", "对手 丙", "预计比赛时间", MatchText()}));
  // With nothing after the date there is no opponent line at all, rather than an empty one.
  PlayerSchedule(lines, NameField("乙") + DateTimeField(0), true);
  EXPECT_EQ(Utf8(lines), (std::vector<std::string>{"玩家赛程", "选手 乙", "比赛正在进行或已无赛程"}));

  // The flag here picks the heading (true for another player's schedule, false for one's own),
  // unlike in the two builders above, where it changes how a missing date is worded. A line
  // holding one space parts the date from the members.
  TeamSchedule(lines, NameField("青龙") + DateTimeField(kMatch) + NameFields({"甲", "乙"}), true);
  EXPECT_EQ(Utf8(lines), (std::vector<std::string>{"其他玩家赛程", "比赛队伍青龙", "预计比赛时间", MatchText(), " ",
                                                   "队员: 甲", "队员: 乙"}));
  // A body that ends after the name leaves out the date lines, the separator and the members. It
  // does not report "none left" as OwnSchedule does for a cut date.
  TeamSchedule(lines, NameField("青龙"), false);
  EXPECT_EQ(Utf8(lines), (std::vector<std::string>{"个人预定赛程", "比赛队伍青龙"}));
}

// The number of bytes after the name selects the layout, and the same four bytes read differently
// for the two contests. 3,1,2,0 is two separate win and loss pairs for WugonResults, but for
// SectResults the wins add to 3 + 2 = 5 and the losses to 1 + 0 = 1.
TEST(TournamentLines, ResultsByTheBytesAfterTheName) {
  using namespace tournament_lines;
  struct Case {
    const char* what;
    // A tail holding a zero byte has to be built with an explicit length, since a bare literal
    // would end at that zero and pick another layout.
    Bytes tail;
    bool sect;
    std::vector<std::string> after;  // the lines after "比赛成绩" and the name
  };
  const std::vector<Case> cases = {
      {"3 bytes: the preliminaries", "\x03\x01\x09", false, {"初赛", "  3 胜 1 负"}},
      {"4 bytes: both pairs", Bytes("\x03\x01\x02\x00", 4), false, {"初赛", "  3 胜 1 负", "决赛", "  2 胜 0 负"}},
      {"5 bytes: the preliminaries", Bytes("\x03\x01\x02\x00\x01", 5), false, {"初赛", "  3 胜 1 负"}},
      {"sect, 4 bytes: summed", Bytes("\x03\x01\x02\x00", 4), true, {"  5 胜 1 负"}},
      {"sect, 2 bytes: one pair", "\x03\x01", true, {"  3 胜 1 负"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Bytes> lines;
    if (c.sect) {
      SectResults(lines, NameField("甲") + c.tail);
    } else {
      WugonResults(lines, NameField("甲") + c.tail);
    }
    std::vector<std::string> expected{"比赛成绩", "选手 甲"};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(Utf8(lines), expected);
  }
  std::vector<Bytes> lines;
  // One byte cannot make a win and loss pair. The exception comes after the heading and the name
  // were added, so a caller that catches it is left with those two lines.
  EXPECT_THROW(WugonResults(lines, NameField("甲") + "\x01"), RangeError);
  EXPECT_EQ(lines.size(), 2u) << "the lines built before stay";
  // Three bytes are an accepted length for WugonResults, which ignores the third, but SectResults
  // refuses them.
  EXPECT_THROW(SectResults(lines, NameField("甲") + "\x01\x02\x03"), RangeError);
  // The vector still holds lines from the failed call above; the six expected lines show that they
  // are dropped first. A team's name follows its label without the space a player's gets.
  TeamResults(lines, NameField("青龙") + Bytes("\x01\x02\x03\x04", 4));
  EXPECT_EQ(Utf8(lines), (std::vector<std::string>{"比赛成绩", "队伍名称青龙", "初赛", "  1 胜 2 负", "决赛", "  3 胜 4 负"}));
}

TEST(TournamentLines, NameListsHistoriesAndCutNames) {
  using namespace tournament_lines;
  std::vector<Bytes> lines;
  TopEight(lines, NameFields({"甲", "乙"}));
  EXPECT_EQ(Utf8(lines), (std::vector<std::string>{"前八强名单", "  甲", "  乙"}));
  TeamMembers(lines, NameFields({"甲"}));
  EXPECT_EQ(Utf8(lines), (std::vector<std::string>{"团队的成员", "队员: 甲"}));
  // The literal is split because a hex escape takes in every hex digit after it, and "a" and "b"
  // are hex digits. The length byte promises nine bytes but two follow, so the name becomes "ab".
  NamedTeam(lines, NameFields({"甲"}) + "\x09" "ab");
  EXPECT_EQ(Utf8(lines), (std::vector<std::string>{"队伍名称", "队员: 甲", "队员: ab"})) << "a name past its record is cut";
  // Without names just the two heading lines appear. SIZE_MAX as the last argument leaves the list
  // uncapped, so the call below reaches its third name; the sect history further down shows
  // smaller caps.
  History(lines, 5, 2, {}, SIZE_MAX);
  EXPECT_EQ(Utf8(lines), (std::vector<std::string>{"比赛已举办 5 届", " 第 2 届 比赛成绩"}));
  History(lines, 5, 2, NameFields({"一", "二", "三"}), SIZE_MAX);
  EXPECT_EQ(Utf8(lines).back(), "   3 三");
  // The advance is 18 pixels for each 26 bytes begun: 26 bytes fill one row and give 18, the 27th
  // begins a second row and gives 36, and an empty line takes no height.
  EXPECT_EQ(LineAdvance(0), 0);
  EXPECT_EQ(LineAdvance(26), 18);
  EXPECT_EQ(LineAdvance(27), 36);
}

class TournamentWindowTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);  // the message builder
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    // The ports are emptied before RegisterTournamentWindows fills them. In the other order the
    // reset would wipe out the handlers just registered, and the answers would reach no window.
    ResetEventPorts();
    ResetContestPorts();
    RegisterTournamentWindows();
  }
  void TearDown() override {
    // Windows and ports go before the world they were set up on, in the reverse of the order in
    // SetUp.
    ClearRegisteredWindows();
    ResetEventPorts();
    ResetContestPorts();
    WorldTest::TearDown();
  }
  // Reading also empties the record, so an expectation covers what was sent since the previous
  // call. A bare Sent() throws away messages a test does not care about.
  static std::vector<Bytes> Sent() { return test::TakeSent(StageCtrl()->Commute()); }
  // The parameter is a string view, so a plain literal ends at its first zero byte. Bodies with a
  // zero inside must be passed as Bytes with a length.
  static Bytes Contest(std::string_view body) { return "\x9B" + Bytes(body); }
  static void AnswerPrompt(bool ok, std::string_view utf8) { TextInputForm()->Answer(ok, platform::Utf8ToGbk(utf8)); }
  // Reading does not clear the notes, unlike Sent(). A test that checks them more than once has to
  // clear services.Notes itself.
  std::vector<std::string> Notes() const {
    std::vector<std::string> out;
    for (const auto& [text, colour] : services.Notes) out.push_back(platform::GbkToUtf8(text));
    return out;
  }
  using Colours = std::set<std::uint16_t>;
  // The colours drawn in a rectangle given relative to the window's top-left corner (the test
  // glyphs draw digits and Latin letters only).
  Colours ColoursIn(const Tqe_GrBasic& window, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    return test::ColoursIn(scope.canvas(), window, x, y, width, height);
  }

  test::ToolkitScope scope;
};

TEST_F(TournamentWindowTest, TheNpcWindowsEntriesSendTheirQueriesAndTheAnswersFillItsLines) {
  OpenWindow(RegisteredWindow::NpcTournament);
  EXPECT_EQ(WindowInstance(RegisteredWindow::NpcTournament), nullptr) << "opening needs the window made";
  TournamentQueryForm& form = EnsureTournamentForm(TournamentWindow::NpcRace);
  // A leftover line stands in for an earlier answer, to show that opening the window again starts
  // with an empty list.
  form.Lines = {"old"};
  OpenWindow(RegisteredWindow::NpcTournament);
  EXPECT_TRUE(form.Visible);
  EXPECT_TRUE(form.Lines.empty());
  EXPECT_EQ(MenuHandler()->ModalWindow, &form);
  // Entry 1 at (60, 80), 8 pixels a byte; the 4-pixel gap below it; entry 2 at (60, 100).
  EXPECT_EQ(form.EntryAt(60, 80), 0);
  // The entry's area is two pixels wider than its 22 bytes: 8 * 22 + 2 = 178, so x 60 to 237 hits
  // and 238 misses. It is 16 high, so y 95 is its last row and 96 to 99 is the gap.
  EXPECT_EQ(form.EntryAt(61 + 8 * 22, 95), 0);
  EXPECT_EQ(form.EntryAt(62 + 8 * 22, 95), -1);
  EXPECT_EQ(form.EntryAt(70, 97), -1);
  EXPECT_EQ(form.EntryAt(70, 100), 1);
  Sent();  // what logging in queued
  // Mouse handlers take screen coordinates, hence the added Left and Top, while EntryAt takes
  // coordinates within the window.
  form.MouseLeftDown({}, form.Left + 70, form.Top + 98);
  EXPECT_TRUE(Sent().empty()) << "a click in the gap does nothing";
  form.MouseLeftDown({}, form.Left + 70, form.Top + 85);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest("\x0D\x05")}));
  // ClickEntry counts from 1 although EntryAt counts from 0. Entry 2 asks for a name first; the
  // empty answer sends nothing, so the single expected message belongs to the second prompt.
  form.ClickEntry(2);
  AnswerPrompt(true, "");
  form.ClickEntry(2);
  AnswerPrompt(true, "丁");
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest("\x0D\x06" + platform::Utf8ToGbk("丁"))}));

  const ContestPorts& ports = ContestPortSet();
  // This port turns the raw body into lines through the builder for its kind, while
  // setNpcRaceLines below stores lines that are already made, replacing the earlier ones.
  EXPECT_TRUE(ports.showNpcRace(18, NameFields({"甲", "乙"})));
  EXPECT_EQ(Utf8(form.Lines), (std::vector<std::string>{"团队的成员", "队员: 甲", "队员: 乙"}));
  EXPECT_TRUE(ports.setNpcRaceLines({"a", "b"}));
  EXPECT_EQ(form.Lines, (std::vector<Bytes>{"a", "b"}));
  form.Hide();
  EXPECT_NE(MenuHandler()->ModalWindow, &form);
}

// The answer's lines start at (60, 170) in blue, each the next 18 pixels below per 26 bytes begun
// of the one before; the entry under the mouse is drawn on green.
TEST_F(TournamentWindowTest, TheLinesAndTheHotEntryAreDrawnInTheirPlaces) {
  TournamentQueryForm& form = EnsureTournamentForm(TournamentWindow::WugonRace);
  form.ShowForDivision(1);
  // The 27-byte line advances by LineAdvance(27) = 36, which puts "b" at 170 + 36 = 206 and leaves
  // the row at 188 blank.
  form.Lines = {Bytes(27, 'a'), "b"};
  test::FakePaint paint;
  // The mouse is put 10 pixels right of and 5 below the first entry's corner, well within its
  // area, so that painting marks it as hot.
  paint.x = form.Left + 70;
  paint.y = form.Top + 85;
  form.PaintAndHitTest(paint);
  const auto colours = [this, &form](std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    return ColoursIn(form, x, y, width, height);
  };
  EXPECT_EQ(colours(60, 170, 8, 12), Colours{0x001F});
  EXPECT_EQ(colours(60, 188, 8, 12), Colours{}) << "27 bytes fit one row but take two";
  EXPECT_EQ(colours(60, 206, 8, 12), Colours{0x001F});
  // Here the test is for green being present, not for green alone, because the entry's own text is
  // drawn over it.
  EXPECT_TRUE(colours(60, 80, 8 * 16 + 2, 16).count(0x07E0)) << "the first entry is hot";
  EXPECT_FALSE(colours(60, 100, 8 * 24 + 2, 16).count(0x07E0));
}

// The bytes after 0x03 are the division, then the kind. Entry 4 sends kind 3 and entry 3 sends
// kind 4, so the order on the menu must not be used as the kind. The last prompt is cancelled and
// adds no message.
TEST_F(TournamentWindowTest, MartialArtsQueriesSendKindsThreeAndFourCrossed) {
  TournamentQueryForm& form = EnsureTournamentForm(TournamentWindow::WugonRace);
  form.ShowForDivision(2);
  form.ClickEntry(1);
  form.ClickEntry(4);
  form.ClickEntry(2);
  AnswerPrompt(true, "甲");
  form.ClickEntry(3);
  AnswerPrompt(true, "乙");
  form.ClickEntry(3);
  AnswerPrompt(false, "丙");
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest("\x03\x02\x01"), Contest("\x03\x02\x03"),
                                        Contest("\x03\x02\x02" + platform::Utf8ToGbk("甲")),
                                        Contest("\x03\x02\x04" + platform::Utf8ToGbk("乙"))}));
  ASSERT_TRUE(EventPortSet().showWugonRace(RaceView::TopEight, NameFields({"甲"})));
  EXPECT_EQ(Utf8(form.Lines), (std::vector<std::string>{"前八强名单", "  甲"}));

  TournamentQueryForm& history = EnsureTournamentForm(TournamentWindow::WugonHistory);
  // The hero board's choice travels as the last byte of a history query. Of the four seasons
  // typed, 0, a non-number and 65536, one past what 16 bits hold, send nothing; 7 goes out as 07
  // 00, low byte first, followed by the 3.
  Role()->OptionPop.HeroBoardChoice = 3;
  for (const char* season : {"0", "x", "65536", "7"}) {
    history.ClickEntry(1);
    TextInputForm()->Answer(true, season);
  }
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest(Bytes("\x04\x07\x00\x03", 4))}));
}

TEST_F(TournamentWindowTest, SectWindowsCheckTheSectAndListTheirHeroes) {
  EXPECT_FALSE(EventPortSet().factionRaceContest().has_value()) << "no window: answers are ignored";
  TournamentQueryForm& form = EnsureTournamentForm(TournamentWindow::FactionRace);
  // A refused sect leaves the window hidden; callers learn of it from the false result.
  EXPECT_FALSE(form.ShowForSect(9));
  EXPECT_FALSE(form.ShowForSect(42));
  EXPECT_FALSE(form.Visible);
  ASSERT_TRUE(form.ShowForSect(23));
  EXPECT_EQ(EventPortSet().factionRaceContest(), std::optional<std::uint16_t>(23));
  EXPECT_EQ(form.Titles().size(), 2u);
  // The player has not joined sect 23 yet, so the click gives a notice in place of a query. Once
  // the sect is set below, the same click sends 23 as 17 00, low byte first.
  form.ClickEntry(1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"门派不符合"}));
  PlayerManager()->PlayerAt(PlayerManager()->AddPlayer(static_cast<std::int32_t>(test::kOwnId)));
  Role()->SetFactionId(23);
  form.ClickEntry(1);
  form.ClickEntry(3);
  AnswerPrompt(true, "甲");
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest(Bytes("\x07\x17\x00\x01", 4)),
                                        Contest(Bytes("\x07\x17\x00\x03", 4) + platform::Utf8ToGbk("甲"))}));

  const Bytes nine = NameFields({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
  // Nothing before this made the history window: the answer itself creates it, whereas the race
  // window has to exist before its port reports a sect.
  EventPortSet().showFactionHistory(23, 4, 2, nine);
  TournamentQueryForm* history = TournamentForm(TournamentWindow::FactionHistory);
  ASSERT_NE(history, nullptr);
  // Two heading lines come first, then seven of the nine names. For sect 24 the cap is one name.
  EXPECT_EQ(history->Lines.size(), 2u + 7u) << "sect 23 lists seven";
  EventPortSet().showFactionHistory(24, 4, 2, nine);
  EXPECT_EQ(history->Lines.size(), 2u + 1u) << "other sects their first";
  // The season query carries the sect of the last answer shown, here 24 (18 00), not the player's
  // own 23.
  history->ClickEntry(1);
  TextInputForm()->Answer(true, "3");
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest(Bytes("\x08\x18\x00\x03\x00", 5))}));
}

// The hero-role choice window as the line-up message (169/21) opens it: the individual contest's
// refused roles, the choice's and the leaving's bytes, the 45-second countdown, the line-up it
// lists, and one window however many line-ups come.
class SelectNpcRoleTest : public TournamentWindowTest {
 protected:
  void SetUp() override {
    TournamentWindowTest::SetUp();
    // Clearing the router before registering gives each test one fresh set of handlers, and
    // emptying the picks keeps one test's line-up out of the next.
    EventRouter().Clear();
    RegisterEventSubCodes();
    Scene().HeroRolePicks = {};
    Sent();  // what logging in queued
  }
  void TearDown() override {
    // A window still open is closed, and the queues are run, while the menu handler and the world
    // are still there.
    if (SelectNpcRole() != nullptr) SelectNpcRole()->Leave();
    MenuHandler()->ProcessQueues();
    EventRouter().Clear();
    TournamentWindowTest::TearDown();
  }
  // Each record pairs a player's id with the hero role taken, 0 for none yet. The message goes
  // through the event handler, so the tests cover the routing as well as the window.
  static void LineUp(std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> records) {
    HandleEventMessage(fixture::RoleRecords(21, records));
  }
  // The members drawn beside the current page's rows, as "role name".
  static std::vector<std::string> LineUpOnPage() {
    std::vector<std::string> out;
    for (const auto& [role, name] : SelectNpcRole()->LineUpOnPage())
      out.push_back(std::to_string(role) + " " + platform::GbkToUtf8(name));
    return out;
  }
  static void AddKnown(std::int32_t id, std::string_view utf8) {
    Tqe_PlayerManager& players = *PlayerManager();
    // AddMan also enters the id in the player manager, where the name is then set. A member of the
    // line-up without such an entry is a stranger to the window.
    ManManager()->AddMan(id);
    players.PlayerAt(players.IndexOfId(id))->Name = platform::Utf8ToGbk(utf8);
  }
  // A press on the row of the role (on its page).
  static void PressRole(int role) {
    Trov_SelectNpcRole& w = *SelectNpcRole();
    // A page holds nine roles: role 12 gives (12 - 1) % 9 + 1 = 3 and role 36 gives row 9. The
    // page is not turned here, so the role's page must already be showing, or the press lands on
    // another role in the same row.
    const int row = (role - 1) % 9 + 1;
    w.MouseLeftDown({}, w.Left + 85, w.Top + 80 + 25 * row + 5);
  }
};

TEST_F(SelectNpcRoleTest, TheLineUpOpensTheWindowInTheModeOfItsPlayerCount) {
  struct Case {
    const char* what;
    std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> records;
    bool individual;
    std::vector<Bytes> sentFor35;
    std::vector<std::string> notes;
  };
  // A record with id 0 is an empty seat and does not count as a player, so the first case has one
  // player despite its two records. Role 35 goes out as 0x23, and not at all in the individual
  // contest.
  const Case cases[] = {
      {"one player: the individual contest refuses the healers", {{test::kOwnId, 0}, {0, 0}}, true, {}, {"个人赛不能使用此角色"}},
      {"two players: a team may take them", {{test::kOwnId, 0}, {20031, 0}}, false, {Contest("\x0F\x23")}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Notes gather across the cases, so the first case's refusal would otherwise show up in the
    // second.
    services.Notes.clear();
    LineUp(c.records);
    Trov_SelectNpcRole* window = SelectNpcRole();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Individual, c.individual);
    EXPECT_TRUE(window->Visible);
    EXPECT_EQ(MenuHandler()->ModalWindow, window);
    EXPECT_EQ(MenuHandler()->Focus, window);
    window->ChooseRole(35);
    EXPECT_EQ(window->Chosen, 35) << "shown as chosen even when refused";
    EXPECT_EQ(Sent(), c.sentFor35);
    EXPECT_EQ(Notes(), c.notes);
    window->ChooseRole(33);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest("\x0F\x21")})) << "33 is no healer";
    window->Leave();
    MenuHandler()->ProcessQueues();
    // Leaving sent its own message; dropping it keeps it out of the next case's first expectation.
    Sent();
  }
}

TEST_F(SelectNpcRoleTest, ARoleRowSendsItsNumberAndTheArrowsTurnThePages) {
  LineUp({{test::kOwnId, 0}, {20031, 0}});
  Trov_SelectNpcRole& w = *SelectNpcRole();
  w.MouseLeftDown({}, w.Left + 300, w.Top + 300);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest(Bytes("\x0F\x00", 2))})) << "a click before a choice sends 0";
  PressRole(3);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest("\x0F\x03")}));
  // A row is 16 pixels a byte wide and 16 high, its right and bottom edges outside.
  const std::int32_t right = 80 + 16 * static_cast<std::int32_t>(HeroRoleName(3).size());
  // Row 3 starts at 80 + 25 * 3 = 155 and covers y 155 to 170. From 171 on comes the gap before
  // row 4 at 180, and RoleAt answers 0 for no role.
  EXPECT_EQ(w.RoleAt(80, 80 + 25 * 3), 3);
  EXPECT_EQ(w.RoleAt(right - 1, 80 + 25 * 3 + 15), 3);
  EXPECT_EQ(w.RoleAt(right, 80 + 25 * 3), 0);
  EXPECT_EQ(w.RoleAt(80, 80 + 25 * 3 + 16), 0) << "the gap below a row";
  EXPECT_EQ(w.RoleAt(79, 80 + 25 * 3), 0);
  w.MouseLeftDown({}, w.Left + 300, w.Top + 300);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest("\x0F\x03")})) << "a click beside the rows sends the choice again";
  // Up from page 1 wraps to 4; down from 4 back to 1; a turn sends the choice again too.
  w.MouseLeftDown({}, w.Left + 545, w.Top + 85);
  EXPECT_EQ(w.Page, 4);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest("\x0F\x03")}));
  // Page 4 holds roles 28 to 36, so this is the bottom row of the last page; 36 is 0x24.
  PressRole(36);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest("\x0F\x24")}));
  w.MouseLeftDown({}, w.Left + 545, w.Top + 325);
  EXPECT_EQ(w.Page, 1);
}

TEST_F(SelectNpcRoleTest, ItCountsFortyFiveSecondsDownAndLeavesAfterThem) {
  LineUp({{test::kOwnId, 0}, {20031, 0}});
  const std::uint32_t opened = SelectNpcRole()->OpenedAt;
  EXPECT_EQ(opened, FrameClock);
  struct Step {
    std::uint32_t after;
    bool open;
    std::uint32_t left;
  };
  // Whole seconds are subtracted from 45: 999 ms still shows 45, and 1000 ms shows 44. At 45999
  // the count is 0 but the window stays, and it closes when the 46th second is complete. There the
  // count must stop at 0, as an unsigned value would wrap if it went lower.
  for (const Step& s : {Step{999, true, 45}, Step{1000, true, 44}, Step{45999, true, 0}, Step{46000, false, 0}}) {
    SCOPED_TRACE(s.after);
    FrameClock = opened + s.after;
    if (SelectNpcRole() != nullptr) { EXPECT_EQ(SelectNpcRole()->SecondsLeft(), s.left); }
    // The time-out is noticed during painting, so moving the clock alone closes nothing.
    MenuHandler()->PaintWindows();
    MenuHandler()->ProcessQueues();
    EXPECT_EQ(SelectNpcRole() != nullptr, s.open);
  }
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest("\x13")})) << "the time-out leaves as the buttons do";
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
}

// The page number at (486, 95) in white, the seconds left after "剩余: " in yellow, and a known
// member's name on the row of the role taken, blue on white.
TEST_F(SelectNpcRoleTest, ThePageTheSecondsAndTheMembersAreDrawnInTheirPlaces) {
  AddKnown(20031, "Ann");
  LineUp({{test::kOwnId, 0}, {20031, 12}});
  Trov_SelectNpcRole& w = *SelectNpcRole();
  // Role 12 is on page 2, so the page is turned before painting.
  w.MouseLeftDown({}, w.Left + 545, w.Top + 325);
  ASSERT_EQ(w.Page, 2);
  test::FakePaint paint;
  w.PaintAndHitTest(paint);
  EXPECT_EQ(ColoursIn(w, 486, 95, 24, 12), Colours{0xFFFF}) << "2/4";
  // The label takes six bytes in GBK, two for each of its characters and one each for colon and
  // space, so at 8 pixels a byte the digits start at 470 + 48 = 518.
  EXPECT_EQ(ColoursIn(w, 470 + 8 * 6, 350, 16, 15), Colours{0xFFE0}) << "45";
  EXPECT_EQ(ColoursIn(w, 150, 80 + 25 * 3, 16 * 3, 12), (Colours{0x001F, 0xFFFF})) << "role 12 is row 3 of page 2";
  EXPECT_EQ(ColoursIn(w, 150, 80 + 25 * 4, 16 * 3, 12), Colours{});
}

TEST_F(SelectNpcRoleTest, LeavingTellsTheServerAndTheNextLineUpMakesANewWindow) {
  LineUp({{test::kOwnId, 0}, {20031, 0}});
  Trov_SelectNpcRole* first = SelectNpcRole();
  first->CancelButton->OnClick();
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest("\x13")}));
  EXPECT_EQ(SelectNpcRole(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
  // The old pointer is used for its address alone, to show that the handler no longer lists the
  // window.
  EXPECT_LT(MenuHandler()->Windows.IndexOf(first), 0);
  MenuHandler()->ProcessQueues();
  // With no window open, this line-up creates one and its single player makes it individual. The
  // mode is settled at creation and later line-ups leave it as it is.
  LineUp({{test::kOwnId, 0}});
  ASSERT_NE(SelectNpcRole(), nullptr);
  EXPECT_TRUE(SelectNpcRole()->Individual);
  // OK leaves with the same message as Cancel and sends no role, because choices already went out
  // when they were made.
  SelectNpcRole()->OkButton->OnClick();
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest("\x13")}));
  EXPECT_EQ(SelectNpcRole(), nullptr);
}

TEST_F(SelectNpcRoleTest, ASecondLineUpOnlyChangesTheTableTheWindowLists) {
  PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(test::kOwnId))->Name = platform::Utf8ToGbk("我");
  AddKnown(20031, "甲");
  // Own role 5, a known member's 12, a stranger's 13.
  LineUp({{test::kOwnId, 5}, {20031, 12}, {20099, 13}});
  Trov_SelectNpcRole* window = SelectNpcRole();
  EXPECT_FALSE(window->Individual);
  EXPECT_EQ(LineUpOnPage(), (std::vector<std::string>{"5 我"})) << "the own name on its role's row";
  // The taken roles cover other pages too: 12 is reported while page 1 is showing.
  EXPECT_EQ(window->UsedRoles(), (std::vector<int>{12})) << "neither the own role nor a stranger's is taken";
  window->MouseLeftDown({}, window->Left + 545, window->Top + 325);
  EXPECT_EQ(LineUpOnPage(), (std::vector<std::string>{"12 甲"})) << "row 3 of page 2; the stranger not drawn";
  // Turning the page sent the current choice again; that message is dropped before the next check.
  Sent();
  window->ChooseRole(12);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest("\x0F\x0C")})) << "a taken role is sent all the same";
  EXPECT_EQ(Notes(), (std::vector<std::string>{"此角色已有人使用"}));
  services.Notes.clear();
  // The player's own role does not count as taken, so choosing it again brings no notice.
  window->ChooseRole(5);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Contest("\x0F\x05")}));
  EXPECT_TRUE(Notes().empty());
  // One player now: the same window, still the team contest, drawing from the new table.
  LineUp({{20031, 7}, {0, 0}, {0, 0}});
  EXPECT_EQ(SelectNpcRole(), window);
  EXPECT_FALSE(window->Individual);
  // The new table replaces the old one as a whole: role 12 is free again, and the own role 5 and
  // the stranger are gone.
  EXPECT_TRUE(window->UsedRoles() == (std::vector<int>{7}));
  EXPECT_TRUE(LineUpOnPage().empty()) << "role 7 is on page 1, the window shows page 2";
}

// The base fixture supplies the event router with its sub-codes registered, which the prize
// answers need to reach their window.
class PrizeFormTest : public SelectNpcRoleTest {
 protected:
  void TearDown() override {
    ResetPrizeForm();
    // A test may set a hook that refers to its own local variables. These are gone by now, so the
    // hook is removed before anything else is torn down.
    SetItemInfoHook({});
    SelectNpcRoleTest::TearDown();
  }
  static void Answer(std::uint8_t group, std::initializer_list<std::uint16_t> items) {
    HandleEventMessage(fixture::PrizeAnswer(group, 0, items));
  }
  // T[n] of the group, 1-based as the table is read.
  static std::uint16_t T(int n, int group = 1) {
    // Both indices are shifted to count from 0: T(5, 2) reads row 1, column 4.
    return kListedItemRows[static_cast<std::size_t>(group - 1)][static_cast<std::size_t>(n - 1)];
  }
  // The order cells, then the grid row by row.
  static std::vector<std::uint32_t> Cells() {
    Tqe_PrizeForm& w = *PrizeForm();
    std::vector<std::uint32_t> out;
    for (int place = 0; place < 3; ++place) out.push_back(w.OrderCell(place).Item);
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 6; ++column) out.push_back(w.GridCell(column, row).Item);
    return out;
  }
  static std::vector<std::uint32_t> Expect(std::vector<int> order, std::vector<int> grid, int group = 1) {
    // In the order list 0 stands for an empty place. The grid list must not contain 0, as T(0)
    // would index before the row; its empty cells come from filling up to 3 + 18 = 21.
    std::vector<std::uint32_t> out;
    for (int n : order) out.push_back(n == 0 ? 0 : T(n, group));
    for (int n : grid) out.push_back(T(n, group));
    out.resize(21, 0);
    return out;
  }
  // Drags cell `from` of the window and lets it go over `target` (null: over nothing).
  static void Drag(Tqe_PrizeImage& from, Tqe_GrBasic* target) {
    from.MouseLeftDown({}, 0, 0);
    // The release asks the menu handler what lies under the mouse, so the target is set after the
    // press and before the release.
    MenuHandler()->Hit = target;
    from.MouseLeftUp({}, 0, 0);
  }
};

TEST_F(PrizeFormTest, TheAnswerPlacesTheGivenPrizesFirstAndTheRestOfTheGroupInTheGrid) {
  const std::vector<int> all = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  struct Case {
    const char* what;
    std::uint8_t group;
    std::vector<std::uint16_t> items;
    std::vector<std::uint32_t> cells;
  };
  // Given ids take the places in the order they arrive, and the remaining prizes keep the table's
  // order in the grid. One or two matches leave later places empty; the table's first three are
  // used when no id comes at all.
  const Case cases[] = {
      {"no ids: the table's order", 1, {}, Expect({1, 2, 3}, all)},
      {"T[5], T[1]: the third place empty", 2, {T(5, 2), T(1, 2)},
       Expect({5, 1, 0}, {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 2)},
      {"a foreign id and a repeat skipped", 1, {T(2), 999, T(2), T(7), 0},
       Expect({2, 7, 0}, {1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15})},
      {"a fourth match finds no place and stays in the grid", 3, {T(3, 3), T(1, 3), T(2, 3), T(4, 3)},
       Expect({3, 1, 2}, all, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The ids are appended as words here because the case holds them in a vector, which the
    // helper's initializer list cannot take.
    Bytes body = fixture::PrizeAnswer(c.group, 0, {});
    for (std::uint16_t id : c.items) body += PackWord(id);
    HandleEventMessage(body);
    ASSERT_NE(PrizeForm(), nullptr);
    EXPECT_EQ(Cells(), c.cells);
    EXPECT_TRUE(PrizeForm()->Visible);
    EXPECT_EQ(MenuHandler()->Focus, PrizeForm());
    for (int place = 0; place < 3; ++place)
      EXPECT_EQ(PrizeForm()->OrderCell(place).Inactive, PrizeForm()->OrderCell(place).Item == 0);
  }
  // A group outside 1..3: the cells stay cleared and the window is not brought up again.
  MenuHandler()->QueueHide(PrizeForm());
  MenuHandler()->ProcessQueues();
  Answer(4, {T(1)});
  EXPECT_EQ(Cells(), std::vector<std::uint32_t>(21, 0));
  EXPECT_FALSE(PrizeForm()->Visible);
}

TEST_F(PrizeFormTest, DraggingExchangesCellsAndOkSendsTheThreePlacesOnceAllAreSet) {
  Answer(1, {T(5), T(1)});
  Tqe_PrizeForm& w = *PrizeForm();
  // The answer filled two places, so the third is empty and OK must refuse with a notice and send
  // nothing.
  w.OkButton->OnClick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"请设定前三顺位奖品"}));
  // Order cell 1 onto grid cell 0 exchanges them; a drop on the background or a button, none.
  Drag(w.OrderCell(0), &w.GridCell(0, 0));
  EXPECT_EQ(w.OrderCell(0).Item, T(2));
  EXPECT_EQ(w.GridCell(0, 0).Item, T(5));
  Drag(w.OrderCell(0), &w);
  Drag(w.OrderCell(0), w.OkButton);
  Drag(w.OrderCell(0), nullptr);
  EXPECT_EQ(w.OrderCell(0).Item, T(2));
  // An empty cell cannot be dragged but takes a prize dropped on it.
  w.OrderCell(2).MouseLeftDown({}, 0, 0);
  EXPECT_FALSE(w.OrderCell(2).Dragging);
  // The grid began as 2, 3, 4, 6, 7, 8 and then 9 to 14, because 5 and 1 went to the order places.
  // Column 5 of row 1 is therefore T[14].
  Drag(w.GridCell(5, 1), &w.OrderCell(2));
  EXPECT_EQ(w.OrderCell(2).Item, T(14));
  EXPECT_FALSE(w.OrderCell(2).Inactive);
  EXPECT_TRUE(w.GridCell(5, 1).Inactive);
  w.OkButton->OnClick();
  Bytes order = Contest("\x06");
  // Place 1 holds T[2] from the exchange, place 2 still has T[1], and place 3 took T[14]. The
  // message lists item ids in that order, not positions in the table.
  for (int n : {2, 1, 14}) order += PackWord(T(n));
  EXPECT_EQ(Sent(), (std::vector<Bytes>{order}));
  // OK only queues the hiding, so the window goes when the queues are run.
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(w.Visible);
}

// The tooltip goes with the item table's sub-value of the prize (0 for an item without a record).
TEST_F(PrizeFormTest, AHoveredCellShowsItsTooltipOnceAfterTheDelay) {
  test::DefineItemRows({{.id = T(5), .full = 9}});
  Answer(1, {});
  std::vector<std::pair<std::uint16_t, int>> shown;
  SetItemInfoHook([&shown](std::uint16_t id, std::uint16_t, std::uint8_t sub, std::int32_t, std::int32_t, std::int32_t) {
    shown.emplace_back(id, sub);
  });
  // With no ids given, the order places take 1 to 3 and the grid starts at T[4]. Column 1 is thus
  // T[5], the item with a record, and column 2 is T[6], which has none.
  Tqe_PrizeImage& cell = PrizeForm()->GridCell(1, 0);
  cell.MouseEnter();
  // Moving the hover's start back stands in for waiting: 300 ms is too early, and one millisecond
  // past the delay is enough. The second paint must not show the tooltip again.
  cell.HoverTick = FrameClock - 300;
  cell.Paint();
  EXPECT_TRUE(shown.empty());
  cell.HoverTick = FrameClock - (HoverItemCell::kTooltipMs + 1);
  cell.Paint();
  cell.Paint();
  Tqe_PrizeImage& unknown = PrizeForm()->GridCell(2, 0);
  unknown.MouseEnter();
  unknown.HoverTick = FrameClock - (HoverItemCell::kTooltipMs + 1);
  unknown.Paint();
  EXPECT_EQ(shown, (std::vector<std::pair<std::uint16_t, int>>{{T(5), 9}, {T(6), 0}}));
  // A press ends the hover: the delay does not carry on under a drag.
  cell.MouseLeave();
  // Entering again starts a fresh hover, so the check after the press shows that the press itself
  // stopped it.
  cell.MouseEnter();
  cell.MouseLeftDown({}, 0, 0);
  EXPECT_FALSE(cell.HoverRunning);
  cell.MouseLeftUp({}, 0, 0);
}

}  // namespace
}  // namespace xv
