// The NPC service effects: the mini-game table of kinds 18 and 26, kind 19's frame and rows and
// kind 27's rows, as case tables of the character's state → notices, windows opened, messages
// queued and effects ended.
#include "features/npc_services/npc_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "features/economy/convenience_windows.h"
#include "features/npc_services/npc_service_windows.h"
#include "support/ui/recording_windows.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"
#include "support/ui/toolkit_scope.h"
#include "platform/cursor.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/create_ui_system.h"
#include "support/world/world_entry_writer.h"
#include "ui/window_registry.h"
#include "core/npc_table.h"
#include "core/single_instance.h"
#include "windows/ods_study_wugon.h"
#include "world/scene/scene_effects.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"

namespace xv {
namespace {

using test::FromHex;

// One call of the note port. The text is copied into Bytes because the port hands over a view, and
// the defaulted comparison lets a test match a whole list of notices at once, text and colour
// together.
struct Note {
  Bytes text;
  int colour = 0;
  bool operator==(const Note&) const = default;
};

// Each test gets a fresh role and a port set whose entries write into the fixture's own members. A
// test puts the role in some state, calls Run or Run27, then compares the recorded notices,
// finished serials, games, window opens and sent bytes.
class NpcServicesTest : public ::testing::Test {
 protected:
  // The role has to exist before its id is set. Id 1000 is an ordinary one here; tests that need a
  // reserved id switch to 200 themselves.
  NpcServicesTest() {
    CreateRole();
    Role()->SetOwnId(1000);
    // Items of the fifth list (category 40) and of the third (20).
    test::DefineItems({{51869, 40}, {51870, 40}, {64011, 40}, {64012, 40}, {64019, 40}, {40787, 40}, {58216, 20},
                       {44025, 20}, {44015, 20}, {44170, 20}, {58988, 20}, {33250, 20}});
    // The port set is shared by the whole program and most of these entries capture this fixture,
    // so the destructor has to empty it before the members they point to are gone.
    NpcServicePorts& p = NpcServicePortSet();
    p.sender = [this] { return &sender; };
    p.onlineTime = [this] { return online; };
    p.finish = [this](std::uint32_t serial) { finished.push_back(serial); };
    p.finishNext = [this] { ++nextDropped; };
    p.startMiniGame = [this](std::int32_t game) { games.push_back(game); };
    p.note = [this](std::string_view text, std::uint8_t colour) { notes.push_back({Bytes(text), colour}); };
    // The largest value a draw below n can give, so seeds can be foretold: a draw below 99999
    // yields 99998.
    p.random = [](std::int32_t n) { return n - 1; };
    p.simplified = [this] { return simplified; };
    test::RegisterRecordingWindows();
    test::RecordedWindowOpens().clear();
  }
  ~NpcServicesTest() override {
    ClearRegisteredWindows();
    test::RecordedWindowOpens().clear();
    // Drops the lambdas that hold this fixture, along with whatever ports a test replaced for
    // itself, so the next test starts from its own set.
    NpcServicePortSet() = {};
    ResetSceneEffectPorts();
    DestroyRole();
    test::DefineItems({});
  }
  // Adds count separate copies, each with the same sub value. The ASSERT leaves this helper only,
  // not the calling test, so a failed add is reported while the test body goes on.
  void Give(std::uint16_t id, int count = 1, std::uint8_t sub = 0) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(Role()->AddItem({id, 0, sub}, ItemState::Ready));
  }
  // Runs one service of the first family through RunNpcService. The serial is fixed at 7, so every
  // run that ends adds a 7 to finished, and tests count the sevens.
  void Run(std::int32_t service, std::uint16_t npc = 0) {
    ServiceCall call;
    call.param = service;
    call.npcId = npc;
    call.serial = 7;
    RunNpcService(call);
  }
  // The second family takes its variant in param2 and has its own entry point. The NPC id keeps
  // its default, so rows that depend on the NPC or its place need a ServiceCall built by hand.
  void Run27(std::int32_t service, std::int32_t variant) {
    ServiceCall call;
    call.param = service;
    call.param2 = variant;
    call.serial = 7;
    RunNpcService2(call);
  }
  // Takes the messages out as it returns them: a second call sees just what was sent since the
  // first. Tests rely on this to check one step at a time.
  std::vector<Bytes> Sent() { return test::TakeSent(comm); }

  Tqe_Commute comm;
  // Holds on to comm, so it must stay declared after it. The hook's random is pinned to 0 so that
  // nothing drawn through it can change the bytes compared.
  Tqe_MsgSender sender{comm, [] {
                         MsgSenderHooks h;
                         h.random = [](int) { return 0; };
                         return h;
                       }()};
  std::int32_t online = 2000;
  bool simplified = false;
  std::vector<std::uint32_t> finished;
  std::vector<std::int32_t> games;
  int nextDropped = 0;
  std::vector<Note> notes;
};

// Builds the wrong-faction refusal: the opening words, the sect names with "或" between them, then
// the closing word. The list order shows in the text, so Wrong({19, 36, 25}) has to name the sects
// in the same order as the refusal under test.
Bytes Wrong(std::initializer_list<int> factions) {
  Bytes text = GbkString<"你不是">();
  bool first = true;
  for (const int f : factions) {
    text += (first ? Bytes() : GbkString<"或">()) + Bytes(SectName(f));
    first = false;
  }
  return text + GbkString<"弟子">();
}

// PickMiniGame gets everything it judges by as arguments, so this table needs neither the fixture
// nor a role.
TEST(MiniGamePicks, TheParameterTableWithItsFactionAndArtChecks) {
  // A game of -1 means none starts, and with an empty refusal it ends silently. The kind matters
  // too: parameter 5 without a faction starts game 4 under kind 26 but is refused under kind 18.
  // For parameter 7 in faction 32, art levels 0 and 45 give game 6, 39 is too low, and 60 and 91
  // do not match.
  struct Case {
    std::uint8_t kind;
    std::int32_t param;
    std::uint16_t faction;
    std::map<std::int32_t, std::int32_t> arts;
    bool oneItem;
    std::int32_t game;
    Bytes refusal;
  };
  // Without a martial-arts catalogue an art's name is empty.
  const Case cases[] = {
      {18, 0, 0, {}, false, 1, {}},
      {18, 1, 0, {}, false, -1, {}},
      {18, 2, 0, {}, false, 3, {}},
      {18, 4, 19, {{1904, 10}}, false, 2, {}},
      {18, 4, 19, {}, false, -1, GbkString<"你没有武功">()},
      {18, 4, 36, {}, false, 2, {}},
      {18, 4, 11, {}, false, -1, Wrong({19, 36, 25})},
      {26, 5, 0, {}, false, 4, {}},
      {18, 5, 0, {}, false, -1, Wrong({19, 15, 32, 12, 11, 33, 36})},
      {18, 5, 12, {{1208, 0}}, false, 4, {}},
      {18, 5, 12, {}, false, -1, GbkString<"你没有武功">()},
      {18, 5, 26, {}, false, 4, {}},
      {18, 6, 25, {{2503, 1}}, false, 5, {}},
      {18, 7, 32, {{3202, 45}}, false, 6, {}},
      {18, 7, 32, {{3202, 0}}, false, 6, {}},
      {18, 7, 32, {{3202, 60}}, false, -1, GbkString<"等级不符">()},
      {18, 7, 32, {{3202, 91}}, false, -1, GbkString<"等级不符">()},
      {18, 7, 32, {{3202, 39}}, false, -1, GbkString<"等级不足">()},
      {18, 7, 33, {{3202, 45}}, false, -1, Wrong({32})},
      {18, 8, 33, {}, false, 7, {}},
      {18, 9, 0, {}, false, 8, {}},
      {18, 10, 0, {}, false, 9, {}},
      {18, 17, 0, {}, false, 17, {}},
      {18, 18, 0, {}, true, -1, {}},
      {18, 18, 0, {}, false, 18, {}},
      {18, 24, 0, {}, false, 24, {}},
      {18, 36, 0, {}, false, -1, {}},
      {18, 46, 0, {}, false, 46, {}},
      {18, 50, 0, {}, false, -1, {}},
      {18, 54, 0, {}, false, 54, {}},
      {18, 60, 0, {}, false, 60, {}},
      {18, 61, 0, {}, false, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.param) + "/" + std::to_string(c.faction));
    // An art that is not in the map reads as -1, which keeps "not learned" apart from level 0. In
    // faction 12 with parameter 5, art 1208 at level 0 starts game 4, while the missing art brings
    // the "你没有武功" refusal.
    const auto level = [&c](std::int32_t art) {
      const auto found = c.arts.find(art);
      return found != c.arts.end() ? found->second : -1;
    };
    const MiniGamePick pick = PickMiniGame(c.kind, c.param, c.faction, level, c.oneItem);
    EXPECT_EQ(pick.game, c.game);
    EXPECT_EQ(pick.refusal, c.refusal);
  }
}

// Id 200 still gets service 13 through, but 20 and 38 stop without a message, a window or a
// notice.
TEST_F(NpcServicesTest, TheFrameKeepsReservedIdsAndMerchantsToTheirServices) {
  Role()->SetOwnId(200);
  Run(13);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("5609")});
  Run(20);
  Run(38);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(test::RecordedWindowOpens().empty());
  Role()->SetOwnId(1000);
  // Money is the same for both runs of service 28, so the profession alone decides: 12 is stopped
  // silently, 0 sends the request.
  Role()->Profession = 12;
  Role()->Money = 10000;
  Run(28);
  EXPECT_TRUE(Sent().empty());
  Role()->Profession = 0;
  Run(28);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("8A01")});
  // Services without a row end at once.
  Run(231);
  Run(240);
  EXPECT_TRUE(Sent().empty());
  // Seven runs, seven serials: a service that is held back must still report its end, just like
  // one that sent something.
  EXPECT_EQ(finished, (std::vector<std::uint32_t>{7, 7, 7, 7, 7, 7, 7}));
  EXPECT_TRUE(notes.empty());
}

// Cool-down items are told by their sub value. Here 51869 with sub 3 gives a wait of 15 minutes in
// the notice, in colour 2, where the online-time refusal uses colour 0.
TEST_F(NpcServicesTest, CampaignsShowTheirCoolDownAndOnlineTimeRefusals) {
  Give(51869, 1, 3);
  Run(124);
  EXPECT_EQ(notes, (std::vector<Note>{{GbkString<"已开启过此战役,尚需等待 15分,方可在启动">(), 2}}));
  EXPECT_TRUE(Sent().empty());
  notes.clear();
  // 64012 as a cool-down item ends 153 without a word, even with a short online time.
  online = 100;
  Give(64012, 1, 1);
  Run(153);
  EXPECT_TRUE(notes.empty());
  Run(125);
  EXPECT_EQ(notes, (std::vector<Note>{{GbkString<"上线时数,需大于25小时才能开启此战役">(), 0}}));
  notes.clear();
  // 1200 is enough for service 125, where 100 was refused just before.
  online = 1200;
  Run(125);
  std::vector<Bytes> sent = Sent();
  // Stops the test here if nothing was sent, since the next check reads sent[0].
  ASSERT_EQ(sent.size(), 1u);
  // 0x30, opponent 0, then 1 1 0 15 0 0, battle 999911, the seed (the largest below 113465536).
  EXPECT_EQ(sent[0].substr(0, 19), FromHex("30 00000000 010100 0F 00 00 E7410F00 BF58C306"));
  // Service 128 picks its battle by the NPC: none at 59005, 57001 at 59000 (a seed below 99999).
  Run(128, 59005);
  EXPECT_TRUE(Sent().empty());
  // The fixed draw makes the last four bytes 99998, low byte first 9E 86 01 00; the four before
  // them are battle 57001 as A9 DE 00 00. Only the first 19 bytes are compared.
  Run(128, 59000);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 19), FromHex("30 00000000 010100 03 00 00 A9DE0000 9E860100"));
  Give(64019, 1, 1);
  Run(154);
  ASSERT_EQ(notes.size(), 1u);
  // Looks for the sentence inside the notice instead of matching the whole text, so whatever else
  // the notice says is left open.
  EXPECT_NE(notes[0].text.find(GbkString<"请等现实时间3小时再来打吧">()), Bytes::npos);
  EXPECT_TRUE(Sent().empty());
}

// Rows of one service step across its limits in the order of its checks. Service 127 is refused at
// 1199 online even with money enough, then at 1200 with 299 money, and passes at 1200 with 300.
// Service 142 likewise names the online time, then the profession, then the materials. Service 121
// sends 65 00 00 00 for faction 12, which is 101 with the low byte first.
TEST_F(NpcServicesTest, RowsCheckInOrderAndSendTheirMessages) {
  struct Case {
    std::int32_t service;
    std::function<void(Tqe_Role&)> state;
    std::int32_t online;
    Bytes note;
    const char* sent;
  } const cases[] = {
      {84, nullptr, 2000, GbkString<"你不是组织成员">(), ""},
      {85, nullptr, 2000, {}, "985C"},
      {112, [](Tqe_Role& r) { r.Money = 999; }, 2000, GbkString<"金钱不足">(), ""},
      {112, [](Tqe_Role& r) { r.Money = 1000; }, 2000, {}, "3108"},
      {127, [](Tqe_Role& r) { r.Money = 1000; }, 1199, GbkString<"上线时数,需大于25小时才能开启此战役">(), ""},
      {127, [](Tqe_Role& r) { r.Money = 299; }, 1200, GbkString<"玩家身上无足够金额！">(), ""},
      {127, [](Tqe_Role& r) { r.Money = 300; }, 1200, {}, "9B29"},
      {176, [](Tqe_Role& r) { r.Experience = 4999998; }, 2000, GbkString<"实战不足500万">(), ""},
      {217, nullptr, 575, GbkString<"上线时数不足">(), ""},
      {217, nullptr, 576, GbkString<"你尚未组队无法报名">(), ""},
      {232, [](Tqe_Role& r) { r.Experience = 50000000; }, 2000, GbkString<"没有组织不能使用">(), ""},
      {233, nullptr, 0, {}, "31C9"},
      {234, nullptr, 0, {}, "9415"},
      {101, nullptr, 0, GbkString<"身上无拉霸卷">(), ""},
      {196, [](Tqe_Role& r) { r.Money = 59999; }, 0, GbkString<"钱不够">(), ""},
      {207, nullptr, 0, {}, "31A9"},
      {57, nullptr, 0, GbkString<"身上无武功手札">(), ""},
      {142, nullptr, 1199, GbkString<"上线时数不足">(), ""},
      {142, [](Tqe_Role& r) { r.Profession = 140; }, 1200, GbkString<"商人不能拥有此武器">(), ""},
      {142, nullptr, 1200, GbkString<"所需原料不足">(), ""},
      {43, nullptr, 0, GbkString<"目前无Q宝可供领取">(), ""},
      {45, nullptr, 0, GbkString<"目前无Q宝跟随,无法使用此指令">(), ""},
      {45, [](Tqe_Role& r) { r.Pets.CurrentSlot = 1; r.Pets.Out = true; }, 0, GbkString<"目前Q宝外出,无法治疗">(), ""},
      {46, [](Tqe_Role& r) { r.Pets.CurrentSlot = 1; r.Money = 99; }, 0, GbkString<"银两不足,无法使用此功能">(), ""},
      {46, [](Tqe_Role& r) { r.Pets.CurrentSlot = 1; r.Money = 100; }, 0, {}, "9714"},
      {121, [](Tqe_Role& r) { r.SetFactionId(12); }, 0, {}, "9B08 65000000"},
  };
  // A new role for each row keeps money, pets or faction from one row out of the next. The id has
  // to be set again because it went with the old role.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    DestroyRole();
    CreateRole();
    Role()->SetOwnId(1000);
    if (c.state) c.state(*Role());
    online = c.online;
    notes.clear();
    Run(c.service);
    // Compares the whole list, so a second notice or another colour fails as well as a wrong text.
    // An empty note in the row demands silence.
    EXPECT_EQ(notes, (c.note.empty() ? std::vector<Note>{} : std::vector<Note>{{c.note, 0}}));
    const std::vector<Bytes> sent = Sent();
    EXPECT_EQ(sent, std::string(c.sent).empty() ? std::vector<Bytes>{} : std::vector<Bytes>{FromHex(c.sent)});
  }
}

// One skill falls short at a time, which ties each notice to its entry: entry 7 at 119 gives the
// "身法" refusal, entry 13 at 0 the "内功" one. Once the four entries stand at 120, the selected inner
// art decides.
TEST_F(NpcServicesTest, MeridiansCheckTheBasicSkillsInTheirOrder) {
  Tqe_Role& r = *Role();
  // High enough for the run to get as far as the skill checks, so the notices below depend on the
  // skill levels.
  r.Experience = 20000000;
  r.Fame = 500;
  r.Seasoning = 500;
  for (const std::size_t entry : {5u, 7u, 12u, 13u}) r.BasicSkills[entry].Level = 120;
  r.BasicSkills[7].Level = 119;
  Run(118);
  r.BasicSkills[7].Level = 120;
  r.BasicSkills[13].Level = 0;
  Run(118);
  EXPECT_EQ(notes, (std::vector<Note>{{GbkString<"基本身法等级不足 无法舒精活脉">(), 0},
                                      {GbkString<"基本内功等级不足 无法舒精活脉">(), 0}}));
  EXPECT_TRUE(Sent().empty());
  r.BasicSkills[13].Level = 120;
  // Art 4025 is refused and 4033 goes through with nothing else changed, so the choice of inner
  // art is the last thing standing between the role and the message.
  NpcServicePortSet().selectedInnerArt = [] { return 4025; };
  Run(118);
  EXPECT_EQ(notes.back().text, GbkString<"勾选影响精气神的内功,无法舒精活脉">());
  NpcServicePortSet().selectedInnerArt = [] { return 4033; };
  Run(118);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("9E38")});
}

// The fee drops from 50000 at levels 0 and 5 to 30000 at 25, and stays at 5000 from 119 up to 200.
// One coin short of 30000 is refused, and the notice names the fee that was worked out.
TEST_F(NpcServicesTest, TheRecordingFeeFollowsTheReadingLevel) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 50000}, {5, 50000}, {25, 30000}, {119, 5000}, {120, 5000}, {200, 5000}};
  for (const auto& [level, fee] : cases) EXPECT_EQ(RecordArtFee(level), fee) << level;
  // Without this item service 57 stops at the missing-notes refusal and never reaches the fee.
  Give(40787);
  Role()->ReadingLevel = 25;
  Role()->Money = 29999;
  Run(57);
  EXPECT_EQ(notes, (std::vector<Note>{{GbkString<"钱不够，纪录费用：30000">(), 0}}));
}

// This one needs real dialogs, so it sets up the toolkit, the shared dialogs and a UI system with
// a cursor that does nothing before the service asks its question.
TEST_F(NpcServicesTest, TheRecordingsFeeQuestionSendsItOnYes) {
  test::ToolkitScope toolkit;
  RegisterSharedDialogs();
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  Give(40787);
  Role()->ReadingLevel = 25;
  // Exactly the fee for level 25, which is enough to be asked.
  Role()->Money = 30000;
  // No comes first, then yes. The messages are read once after both rounds, so the single 9805
  // shows that the refusal sent nothing and that the question can be asked again after a no.
  for (const bool ok : {false, true}) {
    Run(57);
    ASSERT_NE(OKCancelForm(), nullptr);
    EXPECT_TRUE(OKCancelForm()->Visible);
    OKCancelForm()->Answer(ok);
  }
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("9805")});
}

TEST_F(NpcServicesTest, WindowRowsOpenTheirWindowsOnce) {
  using W = RegisteredWindow;
  Run(156);  // off the battleground map
  EXPECT_TRUE(test::RecordedWindowOpens().empty());
  Run(14);
  Run(18);  // the board is open: nothing
  Run(152);
  Run(24);
  Give(58216);
  // The second run finds the slot machine already open and must not open it again; the count of
  // four below would otherwise be five. Item 58216 is what gets service 101 past its
  // missing-ticket refusal.
  Run(101);
  Run(101);
  ASSERT_EQ(test::RecordedWindowOpens().size(), 4u);
  EXPECT_EQ(test::RecordedWindowOpens()[0].which, W::Billboard);
  EXPECT_EQ(test::RecordedWindowOpens()[0].a, 1);
  EXPECT_EQ(test::RecordedWindowOpens()[1].which, W::StrongBox);
  EXPECT_EQ(test::RecordedWindowOpens()[1].a, 3);
  EXPECT_EQ(test::RecordedWindowOpens()[2].which, W::Mercenary);
  EXPECT_EQ(test::RecordedWindowOpens()[2].a, 2);
  EXPECT_EQ(test::RecordedWindowOpens()[3].which, W::SlotMachine);
  EXPECT_EQ(test::RecordedWindowOpens()[3].a, 1);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("9703")});
  // 99 waits for its window; 88 does nothing in simplified mode.
  finished.clear();
  Run(99);
  EXPECT_TRUE(finished.empty());
  simplified = true;
  Run(88);
  // The fifth open belongs to service 99. Service 88 must not add a sixth.
  EXPECT_EQ(test::RecordedWindowOpens().size(), 5u);
}

// The role's id is checked per service and variant: 33 with variant 7 is silent for id 200 and
// sends A312 for id 1000, while variant 3 sends nothing even for id 1000.
TEST_F(NpcServicesTest, TheSecondFamilyRunsItsVariants) {
  Role()->SetOwnId(200);
  Run27(1, 0);  // reserved: without a word
  Run27(33, 7);  // also reserved
  EXPECT_TRUE(Sent().empty());
  Role()->SetOwnId(1000);
  Run27(33, 3);
  EXPECT_TRUE(Sent().empty());
  Run27(33, 7);
  Run27(33, 4);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("A312"), FromHex("A312 7FE3 0000 C8 1E")}));
  finished.clear();
  // Variant 5 ends its own service and also drops the next one, through finishNext. Variant 4
  // sends a message instead and leaves the count at 1.
  Run27(37, 5);
  EXPECT_EQ(finished, std::vector<std::uint32_t>{7});
  EXPECT_EQ(nextDropped, 1);
  Run27(37, 4);
  EXPECT_EQ(nextDropped, 1);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("311C06")});
  Run27(39, 1);
  EXPECT_TRUE(Sent().empty());
  // Money and item stay the same for both runs of service 52: variant 2 finds 250000 too little,
  // variant 1 accepts it.
  Role()->Money = 250000;
  Give(33250);
  Run27(52, 2);
  EXPECT_EQ(notes, (std::vector<Note>{{GbkString<"金钱不足">(), 0}}));
  Run27(52, 1);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("31C101")});
  finished.clear();
  Run27(12, 30);  // waits for the scene tick
  EXPECT_TRUE(finished.empty());
}


// The rows of ships, sharks, pets, NPC messages, stored requests, items and weapons: the state
// each reads through its port, then the notice, the message or the window.
TEST_F(NpcServicesTest, TheLaterRowsReadTheirStateAndRefuseOrSend) {
  using W = RegisteredWindow;
  // Kept in a named string because the table stores just its c_str() pointer. It must outlive the
  // loop and must not change once the table is built.
  std::string longRequest = "31";  // a 256-byte body of "x"
  for (int i = 0; i < 256; ++i) longRequest += "78";
  // The state function gets the port set as well as the role, so a row can replace the ports its
  // service reads. Limits sit side by side: in service 148 a fullness of 10 is refused and 11
  // passes. The npc field matters to service 131, where the same event byte sends a message at
  // 56661 and nothing at 56666.
  struct Case {
    std::int32_t service;
    std::function<void(Tqe_Role&, NpcServicePorts&)> state;
    Bytes note;
    const char* sent;
    std::uint16_t npc = 0;
  } const cases[] = {
      {21, [](Tqe_Role& r, NpcServicePorts&) { r.Spouse = 5; }, GbkString<"你不是已婚者">(), ""},
      {83, [](Tqe_Role& r, NpcServicePorts&) { r.Money = 2999999; }, GbkString<"身上钱不够">(), ""},
      {59, nullptr, {}, ""},  // no boat out
      {59, [](Tqe_Role&, NpcServicePorts& p) { SceneEffectPortSet().boatOut = [] { return true; }; p.ownShipState = [] { return 7; }; }, {}, ""},
      {60, [](Tqe_Role&, NpcServicePorts&) { SceneEffectPortSet().boatOut = [] { return true; }; }, {}, "9C3202"},
      {61, [](Tqe_Role&, NpcServicePorts& p) { SceneEffectPortSet().boatOut = [] { return true; }; p.boatSearching = [] { return true; }; }, {}, ""},
      {62, [](Tqe_Role&, NpcServicePorts& p) { p.raiseShipRequest = [] { return false; }; }, {}, ""},
      {62, nullptr, {}, "9C13"},
      {147, nullptr, GbkString<"你没有鲨鱼了！">(), ""},
      {148, [](Tqe_Role&, NpcServicePorts& p) { p.sharkOwned = [] { return true; }; p.sharkFullness = [] { return 10; }; },
       GbkString<"饱食度不足，无法参与比赛...">(), ""},
      {148, [](Tqe_Role&, NpcServicePorts& p) { p.sharkOwned = [] { return true; }; p.sharkFullness = [] { return 11; }; }, {}, "9F13"},
      {130, [](Tqe_Role&, NpcServicePorts& p) { p.specialPointsUsed = [] { return 210; }; }, GbkString<"无剩余绝技点数">(), ""},
      {79, [](Tqe_Role& r, NpcServicePorts&) { r.Pets.CurrentSlot = 1; r.Pets.Records[0].Kind = 52009; },
       GbkString<"猫头鹰和蝙蝠不能开发职业技能">(), ""},
      {79, [](Tqe_Role& r, NpcServicePorts&) { r.Pets.CurrentSlot = 1; r.Pets.Records[0].Kind = 52001; r.Pets.Records[0].Growth = 30000;
             // These values together pass. The next row keeps the growth and the money but leaves
             // kind, mood and fatigue unset, and is refused.
             r.Pets.Records[0].Mood = 50; r.Pets.Records[0].Fatigue = 199; r.Money = 30000; }, {}, "971B00"},
      {79, [](Tqe_Role& r, NpcServicePorts&) { r.Pets.CurrentSlot = 1; r.Pets.Records[0].Growth = 30000; r.Money = 30000; },
       GbkString<"Q宝成长值不足或修行学费不足也有可能太疲劳或情绪不好 无法修行">(), ""},
      {131, [](Tqe_Role&, NpcServicePorts& p) { p.npcEventByte = [](std::uint16_t) { return std::uint8_t{4}; }; }, {}, "310D04", 56661},
      {131, [](Tqe_Role&, NpcServicePorts& p) { p.npcEventByte = [](std::uint16_t) { return std::uint8_t{4}; }; }, {}, "", 56666},
      {136, [](Tqe_Role&, NpcServicePorts& p) { p.serviceClosed136 = [] { return true; }; }, GbkString<"此功能暂不开放">(), ""},
      {173, nullptr, {}, ""},
      {223, [](Tqe_Role&, NpcServicePorts& p) { p.storedRequest = [] { return Bytes("\x31\x44", 2); }; }, {}, "3144"},
      // Unchanged, whatever its code and length.
      {223, [](Tqe_Role&, NpcServicePorts& p) { p.storedRequest = [] { return Bytes("\x31") + Bytes(256, 'x'); }; }, {},
       longRequest.c_str()},
      {223, [](Tqe_Role&, NpcServicePorts& p) { p.storedRequest = [] { return Bytes("\x00\x44", 2); }; }, {}, "0044"},
      {223, [](Tqe_Role&, NpcServicePorts& p) { p.storedRequest = [] { return Bytes(); }; }, {}, ""},
      {25, nullptr, GbkString<"您的身上没有字花">(), ""},
      {114, nullptr, GbkString<"不是商人 无法购买枭">(), ""},
      {114, [](Tqe_Role& r, NpcServicePorts&) { r.Profession = 140; }, {}, "9E32"},
      {143, [](Tqe_Role& r, NpcServicePorts& p) { r.Equipment[5] = {15901, 77, 0, 0}; r.Money = 300000;
             p.cultivatedWeapons = [] { return std::array<std::uint16_t, 4>{0, 77, 0, 0}; }; }, GbkString<"所需原料不足">(), ""},
      {144, [](Tqe_Role& r, NpcServicePorts& p) { r.Equipment[5] = {15906, 0x0102, 0, 0}; r.Money = 500000;
             // 30 of 90 is enough in each of the three, so a third is the limit; the next row has
             // 29 of 90 and is refused. The weapon's value 0x0102 goes out low byte first, as 02
             // 01.
             r.MaxJing = 90; r.Jing = 30; r.MaxQi = 90; r.Qi = 30; r.MaxShen = 90; r.Shen = 30;
             p.cultivatedWeapons = [] { return std::array<std::uint16_t, 4>{0x0102, 0, 0, 0}; }; }, {}, "313A0201"},
      {144, [](Tqe_Role& r, NpcServicePorts&) { r.Equipment[5] = {15906, 1, 0, 0}; r.Money = 500000; r.MaxJing = 90; r.Jing = 29; },
       GbkString<"精气神不足">(), ""},
      {183, nullptr, GbkString<"请先装备上古武器">(), ""},
      {183, [](Tqe_Role& r, NpcServicePorts& p) { r.Equipment[5] = {15000, 9, 0, 0};
             // The match sits in the fourth place behind empty ones, so the search has to go past
             // them. The weapon's value 9 is sent as 09 00.
             p.ancientWeapons = [] { std::array<std::pair<std::uint16_t, std::uint16_t>, 20> a{}; a[3] = {15000, 9}; return a; }; },
       {}, "31750900"},
      {202, nullptr, GbkString<"没有寄祀的守护神">(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    DestroyRole();
    CreateRole();
    Role()->SetOwnId(1000);
    // Some rows set boatOut in the scene effect ports, which the copy taken next does not cover,
    // so they are reset separately.
    ResetSceneEffectPorts();
    // The copy holds the fixture's recorders. Putting it back after the run removes the row's own
    // ports but keeps notices and messages being recorded for the next row.
    NpcServicePorts saved = NpcServicePortSet();
    if (c.state) c.state(*Role(), NpcServicePortSet());
    notes.clear();
    Run(c.service, c.npc);
    NpcServicePortSet() = saved;
    EXPECT_EQ(notes, (c.note.empty() ? std::vector<Note>{} : std::vector<Note>{{c.note, 0}}));
    EXPECT_EQ(Sent(), std::string(c.sent).empty() ? std::vector<Bytes>{} : std::vector<Bytes>{FromHex(c.sent)});
  }
  // 148 opened the fish fight; 130 with the extension opens the points exchange.
  ASSERT_EQ(test::RecordedWindowOpens().size(), 1u);
  EXPECT_EQ(test::RecordedWindowOpens()[0].which, W::SharkRace);
  // With the extension 249 points used still leave some to exchange, whereas the table's 210
  // without it were already too many.
  NpcServicePortSet().specialPointsUsed = [] { return 249; };
  NpcServicePortSet().pointExtension = [] { return true; };
  Run(130);
  ASSERT_EQ(test::RecordedWindowOpens().size(), 2u);
  EXPECT_EQ(test::RecordedWindowOpens()[1].which, W::ExchangePoint);
  // 63 and 64 stay closed while the game room is open.
  ASSERT_NE(EnsureWindow(W::GameRoom), nullptr);
  Run(63);
  EXPECT_EQ(notes.back().text, GbkString<"请先离开娱乐场">());
  EXPECT_EQ(test::RecordedWindowOpens().size(), 2u);
}

// The call is built by hand because the trap rows need the NPC's id and position, which Run27
// leaves out.
TEST_F(NpcServicesTest, TheSecondFamilysTrapBidAndLogisticsRows) {
  ServiceCall call;
  call.param = 47;
  call.param2 = 5;
  call.npcId = 41240;
  call.npcX = 300;
  call.npcY = 200;
  call.serial = 7;
  bool trap = true;
  std::vector<std::int32_t> made;
  std::vector<std::uint16_t> inactive;
  NpcServicePorts& p = NpcServicePortSet();
  p.movingTrapExists = [&trap] { return trap; };
  // The trap is made only for a type that names a picture (1..10).
  p.makeMovingTrap = [&made, &trap](std::int32_t kind, std::int32_t x, std::int32_t y) {
    made = {kind, x, y};
    trap = kind >= 1 && kind <= 10;
  };
  p.deactivateNpc = [&inactive](std::uint16_t npc) { inactive.push_back(npc); };
  RunNpcService2(call);  // a trap is out: nothing
  EXPECT_TRUE(made.empty());
  trap = false;
  call.npcId = 41244;  // not a trap keeper
  RunNpcService2(call);
  EXPECT_TRUE(made.empty());
  call.npcId = 41240;
  RunNpcService2(call);
  // The kind passed on is two less than the variant: 5 gives 3 here, and 13 gives 11 below. The
  // position is the NPC's own.
  EXPECT_EQ(made, (std::vector<std::int32_t>{3, 300, 200}));
  EXPECT_EQ(inactive, std::vector<std::uint16_t>{41240});
  // A parameter whose type names no picture makes no trap, so the keeper stays.
  trap = false;
  call.param2 = 13;
  RunNpcService2(call);
  EXPECT_EQ(made, (std::vector<std::int32_t>{11, 300, 200}));
  // Still the one entry from the earlier run, so the failed attempt did not take the keeper away.
  EXPECT_EQ(inactive, std::vector<std::uint16_t>{41240});
  call.param2 = 5;
  // Four runs, four ends, including the two that made no trap request.
  EXPECT_EQ(finished, (std::vector<std::uint32_t>{7, 7, 7, 7}));
  // The bid needs the head of the organisation; the logistics variants send their requests.
  Run27(3, 2);
  EXPECT_EQ(notes, (std::vector<Note>{{GbkString<"非帮主">(), 0}}));
  Run27(36, 1);
  Run27(36, 6);
  Run27(36, 7);
  p.ownsSeaBase = [] { return true; };
  Run27(44, 1);
  // The first look at the messages in this test, so it also shows that the trap runs and the
  // refused bid sent nothing.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("9E2A"), FromHex("9E2F"), FromHex("9E46")}));
}

// The logistics variants that ask for the authorised players say what the reply is for, as the
// portable logistics window does; the porter's way is not touched.
TEST_F(NpcServicesTest, TheLogisticsListVariantsTellTheReplyWhatItIsFor) {
  // The fixture does not provide this object, and the PorterMode check in the loop reads it.
  GlobalInstance<Tmir_HighLevelSkill>::Create();
  const struct {
    std::int32_t variant;
    std::uint8_t mode;
  } cases[] = {{2, 1}, {3, 2}, {6, 3}};
  // The three variants send the same 9E2F, so the mode is what tells their replies apart. It is
  // set to 0 before each run so that a value left by the previous variant cannot pass for this
  // one's.
  for (const auto& c : cases) {
    LogisticsMode() = 0;
    Run27(36, c.variant);
    EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("9E2F")}) << c.variant;
    EXPECT_EQ(LogisticsMode(), c.mode) << c.variant;
    EXPECT_EQ(HighLevelSkill()->PorterMode, 0) << c.variant;
  }
  // The mode outlives the test, so it is put back to 0 for whatever runs next.
  LogisticsMode() = 0;
  GlobalInstance<Tmir_HighLevelSkill>::Destroy();
}

TEST(StudyArts, TheReadingMasterOffersReadingAloneOtherNpcsTheirLaterArts) {
  // Indexes 2 to 14 are the ones on offer. Both ends are filled, with 1102 and 1115, and so are
  // the places just outside, with 1101 and 1116, so a bound that is off by one shows up.
  NpcArt arts[16] = {};
  arts[0] = {1101, 10};  // entries 1 and 2 are never offered
  arts[2] = {1102, 20};
  arts[3] = {0, 30};     // empty places are skipped
  arts[14] = {1115, 150};
  arts[15] = {1116, 160};  // nor is the sixteenth
  TOds_StudyWugon study;
  FillStudyArts(study, 500, arts);
  EXPECT_EQ(study.ArtIds, (std::vector<std::int32_t>{1102, 1115}));
  EXPECT_EQ(study.ArtLevels, (std::vector<std::int32_t>{20, 150}));
  EXPECT_EQ(study.NpcId, 500);
  // The same study object and arts again, now for NPC 39032. The arts are ignored, and the lists
  // must be replaced: 1102 and 1115 left over from the first fill would fail the checks.
  FillStudyArts(study, 39032, arts);
  EXPECT_EQ(study.ArtNames, std::vector<Bytes>{GbkString<"读书识字">()});
  EXPECT_EQ(study.ArtIds, std::vector<std::int32_t>{55555});
  EXPECT_EQ(study.ArtLevels, std::vector<std::int32_t>{100});
}

}  // namespace
}  // namespace xv
