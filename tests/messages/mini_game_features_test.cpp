// Message 184's features of no game group: the waist pouch, the medicine box and the storage
// bag, figure changes, sky lanterns, point removal, practice, and the windows they open.
#include "messages/mini_game_features.h"

#include "core/errors.h"
#include "core/npc_table.h"
#include "family_test_support.h"
#include "messages/family_common.h"
#include "messages/mini_game_message.h"
#include "messages/mini_game_ports.h"
#include "platform/cursor.h"
#include "ui/cursor_world.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// The cursor's notices, as UTF-8.
struct NoticeWorld : CursorWorld {
  void Notice(std::string_view text) override { notes.push_back(platform::GbkToUtf8(text)); }
  std::vector<std::string> notes;
};

// The ports that open windows are replaced by lambdas that log into `windows`, so a test compares
// one list instead of real windows. The router, the ports, the cursor and the NPC tables are
// shared by the whole run, which is why both SetUp and TearDown reset what they touch.
class MiniGameFeaturesTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    MiniGameRouter().Clear();
    RegisterMiniGameHandlers();
    ResetMiniGamePorts();
    SetGameCursor(std::make_unique<Tqe_Cursor>(std::make_unique<platform::NullCursorDevice>()));
    MiniGamePorts& p = MiniGamePortSet();
    // The record window and the quiz window answer from the same flag, so setting `windowOpen`
    // makes both count as open.
    p.recordWugonExists = [this] { return windowOpen; };
    p.openRecordWugon = [this](std::string_view body) { Opened("record", body); };
    p.quizExists = [this] { return windowOpen; };
    p.openQuiz = [this](std::uint8_t type, std::string_view body) { Opened("quiz" + std::to_string(type), body); };
    p.serviceListChoice = [this] { return choice; };
    p.openStorageBag = [this](int mode, std::string_view body) { Opened("bag" + std::to_string(mode), body); };
    p.showBattleGain = [this](std::int32_t fighter, std::string_view amount, std::uint32_t) {
      Opened("gain" + std::to_string(fighter), amount);
    };
  }
  // The cursor world can be a local of the test body that has just ended, so its pointer must be
  // dropped here. The two NPC entries are the ones FigureChanges fills; left set, they would
  // change figure lookups in later tests.
  void TearDown() override {
    MiniGameRouter().Clear();
    ResetMiniGamePorts();
    SetGameCursor(nullptr);
    SetCursorWorld(nullptr);
    NpcTable[7].figure = 0;
    NpcSlotIndex[41107] = 0;
    FamilyTest::TearDown();
  }
  // Puts the sub-code in front of the body as one byte and calls the handler directly, so `body`
  // starts right after the sub-code.
  void Mini(std::uint8_t sub, const Bytes& body) { HandleMiniGameMessage(Ctrl(), Bytes(1, static_cast<char>(sub)) + body); }
  // Logs name and body size, not content: a 4-byte body for the record window becomes "record:4".
  void Opened(const std::string& what, std::string_view body) { windows.push_back(what + ":" + std::to_string(body.size())); }
  // Appends one 5-byte item record (id, value, mark) and returns the same writer. The writer must
  // be a named variable, since a temporary cannot bind to the reference.
  static BodyWriter& Item(BodyWriter& w, std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
    return w.U16(id).U16(value).U8(sub);
  }
  // AddMan returns the index that ManAt expects, not the id. The reference points into the
  // manager, and tests keep using it after adding further men.
  Tqe_Man& Man(std::int32_t id, std::uint16_t map) {
    Tqe_Man& man = *ManManager()->ManAt(ManManager()->AddMan(id));
    man.MapId = map;
    return man;
  }

  bool windowOpen = false;
  int choice = 0;
  std::vector<std::string> windows;
  // The shared message window's texts, as UTF-8.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const Bytes& text : services.Boxes) out.push_back(platform::GbkToUtf8(text));
    return out;
  }
};

TEST_F(MiniGameFeaturesTest, PouchTakesTheFirstSevenRecords) {
  BodyWriter w;
  // Nine records, ids 101 to 109, go to a pouch of seven slots, so 108 and 109 must be dropped
  // without an error.
  for (std::uint16_t n = 1; n <= 9; ++n) Item(w, static_cast<std::uint16_t>(100 + n), n, 3);
  Mini(17, w.Body());
  for (int slot = 0; slot < Tqe_Role::kPouchSlots; ++slot)
    EXPECT_EQ(OwnRole().Pouch[static_cast<std::size_t>(slot)].ItemId, 101 + slot) << slot;

  // A waiting slot is settled; another mark stays.
  OwnRole().Pouch[2].State = 22;
  OwnRole().Pouch[3].State = 22;
  // Slots 2 and 3 hold ids 103 and 104 from the first message. Both records match their slot's id
  // and value, but mark 3 is the stored one and mark 9 is not, so slot 2 goes from 22 to 0 and
  // slot 3 keeps 22.
  BodyWriter release;
  Item(release, 103, 3, 3);
  Item(release, 104, 4, 9);
  Mini(18, release.Body());
  EXPECT_EQ(OwnRole().Pouch[2].State, 0);
  EXPECT_EQ(OwnRole().Pouch[3].State, 22);
  // One byte less leaves 9 bytes: a whole record and a cut one, which must throw instead of being
  // skipped.
  Bytes cut = release.Body();
  cut.pop_back();
  EXPECT_THROW(Mini(18, cut), RangeError);
}

TEST_F(MiniGameFeaturesTest, MedicineBoxLobbyAndLimits) {
  Mini(151, BodyWriter().U16(501).U16(3).U16(502).U16(65530).Body());
  // 65530 + 20 is 65550, past what 16 bits hold. Wrapping would leave 14, so 65535 proves that the
  // sum is limited.
  Mini(152, BodyWriter().U16(502).U16(20).Body());
  EXPECT_EQ(OwnRole().ChestReceived, 1);
  EXPECT_EQ(OwnRole().MedicineBox[0].Count, 3);
  EXPECT_EQ(OwnRole().MedicineBox[1].Count, 65535) << "a slot's count stops at 65535";
  // Slot 0 goes from 3 to 1. Item 777 was never put in the box, and its pair must pass without an
  // error.
  Mini(154, BodyWriter().U16(501).U16(2).U16(777).U16(1).Body());
  EXPECT_EQ(OwnRole().MedicineBox[0].Count, 1);
  Mini(154, BodyWriter().U16(501).U16(9).Body());
  EXPECT_EQ(OwnRole().MedicineBox[0].ItemId, 0) << "taking at least the count empties the slot";

  Mini(43, BodyWriter().U32(60010).Body());
  EXPECT_EQ(OwnRole().LobbyValue, 10);
  // The value is refused before anything is stored, so the 10 from the previous message survives.
  EXPECT_THROW(Mini(43, BodyWriter().U32(0x80000000u).Body()), RangeError);
  EXPECT_EQ(OwnRole().LobbyValue, 10);

  struct Case {
    std::uint16_t lastItem;
    std::uint8_t result;
    const char* note;  // nullptr: none
  };
  const Case cases[] = {{44232, 1, "只能同时种一株南瓜"}, {58106, 1, "只能同时堆一雪人"}, {63012, 1, "只能同时堆一沙堡"},
                        {1234, 1, nullptr},              {1234, 0, "比赛未开始"}};
  // The body holds just the result; the text for result 1 is chosen by the item id remembered in
  // the command form. Three ids have their own text, and 1234 shows that another id gives no
  // notice.
  for (const Case& k : cases) {
    services.Notes.clear();
    CommandForm().RememberedItemId = k.lastItem;
    Mini(99, Bytes(1, static_cast<char>(k.result)));
    EXPECT_EQ(Notes(), k.note ? std::vector<std::string>{k.note} : std::vector<std::string>{}) << k.lastItem;
  }

  const std::pair<std::uint16_t, const char*> pills[] = {
      {28165, "你的生生造化丹消了12学点"}, {63555, "你的特级神佑丹消了12学点"}, {1, ""}};
  // Here too the remembered item picks the text, while the body supplies the number 12. An item
  // without a text still opens a box, with an empty line in it.
  for (const auto& [item, text] : pills) {
    services.Boxes.clear();
    CommandForm().RememberedItemId = item;
    Mini(172, BodyWriter().U32(12).Body());
    EXPECT_EQ(Boxes(), std::vector<std::string>{text}) << item;
  }
}

TEST_F(MiniGameFeaturesTest, FigureChanges) {
  Tqe_Man& other = Man(500, 1300);
  Tqe_Man& special = Man(501, 3345);
  Tqe_Man& plain = Man(502, 1300);
  // Set beforehand so that the figure 0 sent below can be seen to clear it; on map 3345 the same 0
  // sets the flag instead.
  plain.SpecialFigure = 1;
  Tqe_Man& late = Man(503, 1300);
  // Other men, then the own man's record without the guess flag.
  Mini(150, BodyWriter().U32(500).U16(5).U32(501).U16(0).U32(502).U16(0).U32(kOwnId).U16(41011).U8(0).Body());
  EXPECT_EQ(other.SpecialFigureId, 6);
  EXPECT_EQ(special.SpecialFigure, 1);
  EXPECT_EQ(special.SpecialFigureId, 10102) << "figure 0 on map 3345 shows the map's figure";
  EXPECT_EQ(plain.SpecialFigure, 0);
  EXPECT_EQ(CommandForm().OwnFigureCode, 41087);
  EXPECT_EQ(CommandForm().OwnFigureFlag, 1);

  // The guess flag (the one byte after the own record) starts the countdown instead. Codes above
  // 10000 name an NPC whose figure is taken.
  NpcSlotIndex[41107] = 7;
  // The lookup runs from code 41107 to slot 7 and then to that slot's figure, which has the same
  // number here.
  NpcTable[7].figure = 41107;
  Mini(150, BodyWriter().U32(503).U16(41107).U32(kOwnId).U16(8).U8(1).Body());
  EXPECT_EQ(late.SpecialFigureId, 41107);
  EXPECT_EQ(late.FigureStartTick, FrameClock);
  // The own code 8 maps to 128, but it waits in PendingFigure until the cursor's timed mode ends.
  EXPECT_EQ(Ctrl().PendingFigure, 128);
  EXPECT_TRUE(GameCursor()->TimedMode);
  services.Notes.clear();
  // Ends the countdown by hand, so the test need not wait; this is the step that moves the pending
  // 128 to the own man.
  GameCursor()->OnTimedEnd(5000);
  EXPECT_EQ(Own().SpecialFigureId, 128);
  EXPECT_EQ(Notes(), std::vector<std::string>{"猜错了"});

  // Children: the child of the id + 30000000 follows; figure 0 clears its flag.
  TOds_ChildMan& child = *ChildManager()->ChildAt(ChildManager()->AddChild(500 + Tqe_Man::kChildIdOffset));
  // The message names the parent's id, 500, and not the child's. Figure 11 goes through the same
  // mapping and becomes 132.
  Mini(181, BodyWriter().U32(500).U16(11).Body());
  EXPECT_EQ(child.Transformed, 1);
  EXPECT_EQ(child.TransformFigure, 132);
  Mini(181, BodyWriter().U32(500).U16(0).Body());
  EXPECT_EQ(child.Transformed, 0);
  EXPECT_THROW(Mini(181, BodyWriter().U32(500).U8(1).Body()), RangeError);
}

TEST_F(MiniGameFeaturesTest, SkyLanternNamesTheSender) {
  // Builds 16 fixed bytes (item, map, player, x, y), an 8-byte wish, and a name that takes the
  // rest of the body.
  const auto lantern = [](std::uint16_t item, std::int32_t player, std::string_view tail) {
    return BodyWriter().U16(item).U16(1300).U32(static_cast<std::uint32_t>(player)).U32(40).U32(60).Body() +
           Bytes("wishwish") + Bytes(tail);
  };
  // Player 9001 is not known, so the name comes from the end of the body, with the blanks and the
  // tab around it removed.
  Mini(1, lantern(40497, 9001, "  Hermit \t"));
  ASSERT_NE(SkyLanterns(), nullptr);
  ASSERT_NE(SkyLanterns()->LanternAt(0), nullptr);
  const Tny_AirLight& first = *SkyLanterns()->LanternAt(0);
  EXPECT_EQ(first.Name, "Hermit");
  EXPECT_EQ(first.Figure, 42006u);
  EXPECT_EQ(first.Wish, "wishwish");
  EXPECT_EQ(first.MapX, 40);
  EXPECT_EQ(first.MapY, 60);
  EXPECT_EQ(first.MapId, 1300);
  EXPECT_EQ(first.NameColour, 0xFFE0u);
  AddPlayer(9002, "李四");
  // Player 9002 is known, so the name in the body is passed over. The item also picks the figure:
  // 40497 gives 42006, 40499 gives 42004.
  Mini(1, lantern(40499, 9002, "ignored"));
  ASSERT_NE(SkyLanterns()->LanternAt(1), nullptr);
  EXPECT_EQ(platform::GbkToUtf8(SkyLanterns()->LanternAt(1)->Name), "李四");
  EXPECT_EQ(SkyLanterns()->LanternAt(1)->Figure, 42004u);
  // "short" has 5 bytes where the wish needs 8.
  EXPECT_THROW(Mini(1, BodyWriter().U16(40497).U16(1).U32(1).U32(1).U32(1).Body() + Bytes("short")), RangeError);
}

TEST_F(MiniGameFeaturesTest, WindowsOpenedByTheirRules) {
  services.Notes.clear();
  Mini(5, "");
  EXPECT_EQ(Notes(), std::vector<std::string>{"目前没有任何武功记录"});
  Mini(5, BodyWriter().U16(1).U16(2).Body());
  Mini(96, "ab");
  Mini(174, "abc");
  // From here both windows count as open. The list below shows the effect: the second 96 adds no
  // entry, while 182 and 184 open their quiz windows all the same.
  windowOpen = true;
  services.Notes.clear();
  Mini(5, "");
  Mini(96, "ab");
  Mini(182, "abcd");
  Mini(184, "");
  EXPECT_TRUE(Notes().empty()) << "an open record window takes nothing";
  EXPECT_EQ(windows, (std::vector<std::string>{"record:4", "quiz3:2", "quiz5:3", "quiz6:4", "quiz7:0"}));
  // The bad length is reported even while the record window is open.
  EXPECT_THROW(Mini(5, "abc"), RangeError);

  // The storage bag needs item 58276 on the own character; the take-out mode checks load and room.
  windows.clear();
  const Bytes stored = [] {
    BodyWriter w;
    return Item(w, 1, 2, 3).Body();
  }();
  choice = 1;
  Mini(177, stored);
  EXPECT_TRUE(windows.empty());
  NameItem(58276, 5, "袋");
  ASSERT_TRUE(OwnRole().AddItem({58276, 1, 0}, ItemState::Ready));
  // With the bag present, the service list's choice sets the mode: 1 opens mode 1, and 7 opens
  // mode 0.
  Mini(177, stored);
  choice = 7;
  Mini(177, stored);
  EXPECT_EQ(windows, (std::vector<std::string>{"bag1:5", "bag0:5"}));

  // The amount reaches the port as text: 350 is three characters, hence "gain42:3".
  Mini(173, BodyWriter().U32(42).U16(350).Body());
  EXPECT_EQ(windows.back(), "gain42:3");
}

TEST_F(MiniGameFeaturesTest, StorageBagPutsAndTakesItems) {
  NameItem(58276, 5, "袋");
  NameItem(58277, 6, "珠");
  const Bytes pearl = [] {
    BodyWriter w;
    return Item(w, 58277, 3, 0).Body();
  }();
  ASSERT_TRUE(OwnRole().AddItem({58277, 3, 0}, ItemState::Ready));
  services.Notes.clear();
  Mini(178, pearl);
  EXPECT_TRUE(Notes().empty()) << "without the bag nothing is put in";
  EXPECT_EQ(OwnRole().CountItemExact({58277, 3, 0}), 1);

  ASSERT_TRUE(OwnRole().AddItem({58276, 1, 0}, ItemState::Ready));
  Mini(178, pearl);
  EXPECT_EQ(Notes(), std::vector<std::string>{"放置物品成功"});
  EXPECT_EQ(OwnRole().CountItemExact({58277, 3, 0}), 0);
  EXPECT_EQ(OwnRole().BagFlag, 1);

  services.Notes.clear();
  // Two equal records give back two separate items but one notice. The put-in above took one
  // record away.
  Mini(179, pearl + pearl);
  EXPECT_EQ(Notes(), std::vector<std::string>{"取出物品成功"});
  EXPECT_EQ(OwnRole().CountItemExact({58277, 3, 0}), 2);
  Mini(179, "");
  EXPECT_EQ(Notes().size(), 1u) << "an empty body shows nothing";
}

TEST_F(MiniGameFeaturesTest, CursorStatesAndSmallFlags) {
  Tqe_Cursor& cursor = *GameCursor();
  // Cursor notices land in `world.notes`; Notes() reads the service's list, so the two are checked
  // apart.
  NoticeWorld world;
  SetCursorWorld(&world);
  Mini(171, "");
  EXPECT_EQ(cursor.Kind, 11);
  EXPECT_TRUE(cursor.TargetMode);
  EXPECT_EQ(CommandForm().StudyStartTick, FrameClock);
  services.Notes.clear();
  CommandForm().QuickSpending = 1;
  Mini(170, "");
  EXPECT_EQ(CommandForm().QuickSpending, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"你的快速消点状态 已经结束了"});

  struct Case {
    std::int32_t kind;
    std::uint8_t stage, reason;
    const char* note;  // nullptr: none
    bool targetAfter;
  };
  const Case cases[] = {{47, 0, 1, "黄金PK时间不能使用", false},
                        {12, 0, 1, nullptr, false},
                        {65, 2, 2, "条件不符，使用失败", true},
                        {48, 0, 3, nullptr, true}};
  // Target mode is switched on again for each row because reason 1 turns it off, while reasons 2
  // and 3 leave it on. The stage must end at 0 in every row, which the row starting at 2 really
  // tests.
  for (const Case& k : cases) {
    world.notes.clear();
    cursor.SetTargetMode(true);
    cursor.SetKind(k.kind);
    cursor.ActionStage = k.stage;
    Mini(210, Bytes(1, static_cast<char>(k.reason)));
    EXPECT_EQ(world.notes, k.note ? std::vector<std::string>{k.note} : std::vector<std::string>{}) << k.kind;
    EXPECT_EQ(cursor.TargetMode, k.targetAfter) << k.kind;
    EXPECT_EQ(cursor.ActionStage, 0) << k.kind;
  }

  Mini(16, "");
  EXPECT_EQ(OwnRole().Castration, 1);
  Mini(180, Bytes(1, '\1'));
  EXPECT_EQ(OwnRole().BagFlag, 1);
  Mini(180, Bytes(1, '\2'));
  EXPECT_EQ(OwnRole().BagFlag, 0);
  // The event pack may be absent, and then this part is skipped. Value 2 leaves the wait flag
  // alone, and 1 clears it.
  if (TVex_EventPack* pack = EventPack()) {
    pack->FWaitRandom = true;
    Mini(176, Bytes(1, '\2'));
    EXPECT_TRUE(pack->FWaitRandom);
    Mini(176, Bytes(1, '\1'));
    EXPECT_FALSE(pack->FWaitRandom);
  }
}

}  // namespace
}  // namespace xv::test
