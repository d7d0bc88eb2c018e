// The scripted layer of a map: the event pack's loading (objects, events, conditions, effects,
// texts) with its refusals of damaged entries, the objects' hit boxes and the frame's probe, the
// figure tables and the server's NPC objects, the condition kinds, firing objects and events on
// the local and server paths, message 125, the effect queue and the scene tick's waits.
#include <deque>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "client/qe_comm.h"
#include "core/errors.h"
#include "core/event_text_key.h"
#include "core/gbk_text.h"
#include "platform/cursor.h"
#include "support/core/log_capture.h"
#include "support/core/recording_message_box.h"
#include "support/core/lzss_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"
#include "support/world/event_pack_builder.h"
#include "support/world/picture_scene_builder.h"
#include "support/world/tile_map_builder.h"
#include "ui/qe_cursor.h"
#include "world/events/vex_check.h"
#include "world/events/vex_event_pack.h"
#include "world/events/vex_obj_array.h"
#include "world/scene/scene_events.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/staff_keys.h"
#include "world/tilemap/vex_draw.h"
#include "world/tilemap/work_objects.h"
#include "world/view/qe_map_ctrl.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

TVex_Object Placed(std::uint8_t type, std::int32_t cellX, std::int32_t cellY, std::int32_t w, std::int32_t h,
                   std::vector<std::int32_t> events = {}) {
  TVex_Object o;
  o.ObjType = type;
  o.Figure = 7;
  o.CellX = cellX;
  o.CellY = cellY;
  o.Width = w;
  o.Height = h;
  o.EventIds = std::move(events);
  return o;
}

TVex_Effect EffectOf(std::uint8_t kind, std::int32_t param = 0) {
  TVex_Effect e;
  e.Kind = kind;
  e.Param = param;
  return e;
}

TVex_Condition ConditionOf(std::uint8_t kind) {
  TVex_Condition c;
  c.Kind = kind;
  return c;
}

class SceneEventsTest : public WorldTest {
 protected:
  SceneEventsTest() { buildWorld = false; }
  void TearDown() override {
    ResetEventPackPorts();
    WorldTest::TearDown();
  }
  // The world over the archives written so far, with the message builder of the login stage.
  void Build() {
    StageCtrl()->EnterStage(kStageLogin);
    CreateSceneCtrl().CreateWorld(kOwnId);
    Pack().SetRandomSource([this](std::uint32_t n) {
      if (rolls.empty()) return n - 1;
      const std::uint32_t r = rolls.front();
      rolls.pop_front();
      return r;
    });
    StageCtrl()->Commute().ClearSendQueues();
  }
  void Load(const EventPackBuilder& b) {
    ASSERT_TRUE(SceneObjects()->ReadObjectsBlock(b.ObjectsBlock()));
    ASSERT_TRUE(Pack().ReadEventsBlock(b.EventsBlock()));
    Pack().BuildFigureTables();
  }
  TVex_EventPack& Pack() { return *EventPack(); }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    std::vector<Bytes> out(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return out;
  }
  static Bytes Reply(std::uint32_t id, const std::vector<std::uint16_t>& effects) {
    EventEntryWriter w;
    w.I32(static_cast<std::int32_t>(id));
    for (const std::uint16_t e : effects) w.U16(e);
    return w.Data();
  }

  // The error-log lines of the scripted layer (missing archives are logged by others).
  std::vector<std::string> EventErrors() const {
    std::vector<std::string> out;
    for (const std::string& line : scope.errors())
      if (line.find("TVex_EventPack") != std::string::npos || line.find("TVex_objArray") != std::string::npos)
        out.push_back(line);
    return out;
  }

  ResourceScope scope;
  std::deque<std::uint32_t> rolls;
};

TEST_F(SceneEventsTest, EntryNamesArePaddedToFourDigits) {
  const std::pair<std::int32_t, const char*> cases[] = {{7, "0007"}, {0, "0000"}, {123, "0123"}, {9801, "9801"},
                                                         {12345, "12345"}};
  for (const auto& [number, name] : cases) EXPECT_EQ(SceneEntryName(number), name) << number;
}

// Scene 7's objects come from the newer archive though the older one has them too; scene 8 has
// objects but no events; each load starts from empty slots and tables.
TEST_F(SceneEventsTest, ObjectsAndEventsLoadFromTheNewerArchiveFirst) {
  EventPackBuilder seven("SevenMap");
  TVex_Condition clock = ConditionOf(6);
  clock.ClockLow[1] = 3;
  clock.ClockHigh[1] = 5;
  const std::int32_t c0 = seven.AddCondition(clock);
  TVex_Effect portal = EffectOf(3);
  portal.TargetMap = 1305;
  portal.TargetX = 10;
  portal.TargetY = 20;
  portal.TargetDir = 4;
  TVex_Effect fight = EffectOf(2);
  fight.War.Param = 9;
  fight.War.WinEvent = 1;
  fight.War.LoseEvent = 0;
  fight.War.Enemies = {{-3, GbkString<"山贼">(), 1, 2}, {12, GbkString<"山贼头目">(), 0, 1}};
  fight.War.HasExtra = 1;
  fight.War.Extra = 6;
  fight.War.Settings = {{1, -2, 3, 4, 5}};
  fight.War.Rules = {};
  TVex_Effect question = EffectOf(9, 77);
  question.ChoiceList = {{100, 0}, {101, 1}};
  TVex_Effect flagged = EffectOf(13);
  flagged.Flag = false;
  const std::int32_t f0 = seven.AddEffect(portal);
  const std::int32_t f1 = seven.AddEffect(fight);
  const std::int32_t f2 = seven.AddEffect(question);
  const std::int32_t f3 = seven.AddEffect(flagged);
  const std::int32_t e0 = seven.AddEvent({c0}, {f0, f1});
  const std::int32_t e1 = seven.AddEvent({}, {f2, f3}, false);
  TVex_Object npc = Placed(kObjectNpc, 4, 5, 40, 60, {e1});
  npc.Name = GbkString<"老汉">();
  npc.MoveKind = 1;
  npc.PatrolX = 8;
  npc.SpareInt = 4242;
  npc.LooksA = {1, 2, 3, 4, 5};
  npc.Flag = true;
  TVex_Object monster = Placed(kRoamingMonster, 9, 9, 48, 48, {e0});
  monster.ReqKindA = 65;
  monster.ReqOpA = 1;
  monster.ReqValueA = -7;
  monster.ReqKindB = 2;
  seven.AddObject(12, npc);
  seven.AddObject(3, monster);
  seven.AddObject(0, Placed(kTriggerZone, 1, 1, 48, 48, {e0, e1}));
  EventPackBuilder older("Old");
  older.AddObject(1, Placed(kTriggerZone, 2, 2, 48, 48));
  EventPackBuilder eight("Eight");
  eight.AddObject(5, Placed(kEncounterZone, 2, 2, 96, 96));
  scope.dir().Write("pic/NpcMrg3.mrg", BuildMrgArchive({{"0007", seven.ObjectsEntry()}}));
  scope.dir().Write("pic/NpcMrg2.mrg", BuildMrgArchive({{"0007", older.ObjectsEntry()}, {"0008", eight.ObjectsEntry()}}));
  scope.dir().Write("pic/EvtMrg2.mrg", BuildMrgArchive({{"0007", seven.EventsEntry()}}));
  Build();

  SceneObjects()->LoadSceneObjects(7);
  const TVex_EventPack& pack = Pack();
  EXPECT_EQ(SceneObjects()->Count, 3);
  EXPECT_FALSE(pack.PictureScene);
  EXPECT_FALSE(SceneObjects()->At(1).InUse());
  EXPECT_EQ(SceneObjects()->At(12).Name, GbkString<"老汉">());
  EXPECT_EQ(SceneObjects()->At(3).ReqValueA, -7);
  EXPECT_EQ(SceneObjects()->At(0).EventIds, (std::vector<std::int32_t>{e0, e1}));
  EXPECT_EQ(pack.EventCount, 2);
  EXPECT_FALSE(pack.Events[1].Enabled);
  EXPECT_EQ(pack.ConditionCount, 1);
  EXPECT_EQ(pack.Conditions[0].ClockLow, (std::array<std::uint8_t, 5>{255, 3, 255, 255, 255}));
  ASSERT_EQ(pack.EffectCount, 4);
  EXPECT_EQ(pack.Effects[0].TargetMap, 1305);
  EXPECT_EQ(pack.Effects[0].TargetDir, 4);
  EXPECT_EQ(pack.Effects[1].War.Enemies, fight.War.Enemies);
  EXPECT_EQ(pack.Effects[1].War.HasExtra, 1);
  EXPECT_EQ(pack.Effects[1].War.Extra, 6);
  EXPECT_EQ(pack.Effects[1].War.Settings, fight.War.Settings);
  EXPECT_TRUE(pack.Effects[1].War.Rules.empty());
  EXPECT_EQ(pack.Effects[1].War.WinEvent, 1);
  EXPECT_EQ(pack.Effects[2].ChoiceList, question.ChoiceList);
  EXPECT_EQ(pack.Effects[2].EffectIndex, 2);
  EXPECT_FALSE(pack.Effects[3].Flag);
  EXPECT_EQ(pack.SceneTarget(e0), 1305);
  EXPECT_EQ(pack.SceneTarget(e1), 0);
  ASSERT_EQ(pack.NpcCount, 1);
  EXPECT_EQ(pack.NpcTable[0].Slot, 12);
  EXPECT_EQ(pack.NpcTable[0].MoveKind, 1);
  EXPECT_EQ(pack.NpcTable[0].PatrolX, 8);
  EXPECT_EQ(pack.NpcTable[0].ShoutTextId, 4242);
  EXPECT_EQ(pack.NpcTable[0].LooksA, npc.LooksA);
  EXPECT_EQ(pack.NpcTable[0].Flag, 1);
  ASSERT_EQ(pack.MonsterCount, 1);
  EXPECT_EQ(pack.MonsterTable[0].Slot, 3);

  SceneObjects()->LoadSceneObjects(8);
  EXPECT_EQ(SceneObjects()->Count, 1);
  EXPECT_TRUE(SceneObjects()->At(5).InUse());
  EXPECT_FALSE(SceneObjects()->At(12).InUse());
  EXPECT_EQ(Pack().EventCount, 0);
  EXPECT_EQ(Pack().EffectCount, 0);
  EXPECT_EQ(Pack().NpcCount, 0);
  EXPECT_EQ(Pack().Effects[0].TargetMap, -1);

  SceneObjects()->LoadSceneObjects(9);  // in no archive: no objects, no events
  EXPECT_EQ(SceneObjects()->Count, 0);
  EXPECT_TRUE(EventErrors().empty()) << ::testing::PrintToString(EventErrors());
}

TEST_F(SceneEventsTest, TheHeaderNameDecidesTheCellSize) {
  Build();
  const std::pair<std::string, bool> cases[] = {{"SampleMap", false}, {"Xmap", false}, {"XMAP", true},
                                                 {"map1", true},     {"ap", true},     {"", true}};
  for (const auto& [name, picture] : cases) {
    ASSERT_TRUE(SceneObjects()->ReadObjectsBlock(EventPackBuilder(name).ObjectsBlock()));
    EXPECT_EQ(Pack().PictureScene, picture) << name;
  }
}

// An entry cut short keeps every record read, the last one as far as its data went, and is
// logged; a count beyond its table ends the reading there; a name longer than its field keeps
// the field.
TEST_F(SceneEventsTest, EventEntriesCutShortKeepWhatTheyHold) {
  Build();
  EventPackBuilder b;
  const std::int32_t f = b.AddEffect(EffectOf(10, 5));
  b.AddEvent({b.AddCondition(ConditionOf(7))}, {f});
  const Bytes good = b.EventsBlock();
  const auto withCount = [](std::int32_t n) { return EventEntryWriter().I32(n).Data(); };
  struct Case {
    const char* what;
    Bytes block;
    bool whole;
    std::int32_t events, conditions, effects;
  };
  const Case cases[] = {
      {"cut short", good.substr(0, good.size() - 1), false, 1, 1, 1},
      {"2049 events", withCount(2049) + Bytes(2049 * 29, '\0'), false, 0, 0, 0},
      {"negative count", withCount(-1), false, 0, 0, 0},
      {"2049 conditions", withCount(0) + withCount(2049) + Bytes(2049, '\x09'), false, 0, 0, 0},
      {"3201 effects", withCount(0) + withCount(0) + withCount(3201) + Bytes(3201, '\x06'), false, 0, 0, 0},
      {"list past the end", withCount(1) + Bytes(21, '\0') + withCount(1000) + withCount(0), false, 1, 0, 0},
      {"war name too long", withCount(0) + withCount(0) + withCount(1) +
                                EventEntryWriter().U8(2).I32(0).I32(-1).I32(-1).U8(0).U8(0).I32(1).U16(1).U8(21).Data() +
                                Bytes(40, '\0'),
       true, 0, 0, 1},
  };
  std::size_t cut = 0;
  for (const Case& c : cases) {
    ASSERT_TRUE(Pack().ReadEventsBlock(good));
    EXPECT_EQ(Pack().ReadEventsBlock(c.block), c.whole) << c.what;
    EXPECT_EQ(Pack().EventCount, c.events) << c.what;
    EXPECT_EQ(Pack().ConditionCount, c.conditions) << c.what;
    EXPECT_EQ(Pack().EffectCount, c.effects) << c.what;
    if (!c.whole) ++cut;
  }
  EXPECT_EQ(EventErrors().size(), cut) << ::testing::PrintToString(EventErrors());
  // The effect cut inside its value keeps its kind; the list cut short keeps its one index.
  ASSERT_FALSE(Pack().ReadEventsBlock(cases[0].block));
  EXPECT_EQ(Pack().Effects[0].Kind, 10);
  EXPECT_EQ(Pack().Effects[0].Param, 0);
  EXPECT_EQ(Pack().Events[0].Effects, std::vector<std::int32_t>{f});
  ASSERT_FALSE(Pack().ReadEventsBlock(cases[5].block));
  EXPECT_EQ(Pack().Events[0].Conditions, std::vector<std::int32_t>{0});
  ASSERT_TRUE(Pack().ReadEventsBlock(cases[6].block));
  ASSERT_EQ(Pack().Effects[0].War.Enemies.size(), 1u);
  EXPECT_EQ(Pack().Effects[0].War.Enemies[0].Name, Bytes(20, '\0'));
}

TEST_F(SceneEventsTest, ObjectEntriesCutShortKeepWhatTheyHold) {
  EventPackBuilder good;
  good.AddObject(2, Placed(kTriggerZone, 1, 1, 48, 48, {0}));
  scope.dir().Write("pic/NpcMrg3.mrg", BuildMrgArchive({{"0001", good.ObjectsEntry()}}));
  Build();
  const Bytes block = good.ObjectsBlock();
  Bytes badSlot = block;
  badSlot[34] = '\x80';  // slot 0x0C80 = 3200
  badSlot[35] = '\x0C';
  Bytes longName = block;
  longName[34 + 2 + 4 + 4 + 1 + 2] = 20;
  struct Case {
    const char* what;
    Bytes bytes;
    bool whole;
    std::int32_t count;
    std::vector<std::int32_t> events;  // of the object in slot 2
  };
  const Case cases[] = {
      {"cut short", block.substr(0, block.size() - 1), false, 1, {}},
      {"slot 3200", badSlot, true, 0, {}},
      {"name of 20", longName, true, 1, {0}},
      {"3201 objects", block.substr(0, 30) + EventEntryWriter().I32(3201).Data(), false, 0, {}},
      {"no header", block.substr(0, 10), false, 0, {}},
  };
  for (const Case& c : cases) {
    SceneObjects()->LoadSceneObjects(1);
    ASSERT_EQ(SceneObjects()->Count, 1);
    EXPECT_EQ(SceneObjects()->ReadObjectsBlock(c.bytes), c.whole) << c.what;
    EXPECT_EQ(SceneObjects()->Count, c.count) << c.what;
    EXPECT_EQ(SceneObjects()->At(2).InUse(), c.count == 1) << c.what;
    EXPECT_EQ(SceneObjects()->At(2).EventIds, c.events) << c.what;
  }
  ASSERT_TRUE(SceneObjects()->ReadObjectsBlock(longName));
  EXPECT_EQ(SceneObjects()->At(2).Name.size(), 19u);
}

// A size field that disagrees with the packed bytes shows its message box, is logged once and
// the entry is read from the announced size (zero tail); only a size that cannot be bounded
// refuses the entry, and then the scene's events still load on their own.
TEST_F(SceneEventsTest, ASizeFieldThatDisagreesIsLoggedAndTheEntryStillLoads) {
  RecordingMessageBox boxes;
  EventPackBuilder b;
  b.AddObject(0, Placed(kTriggerZone, 1, 1, 48, 48));
  b.AddEvent({}, {b.AddEffect(EffectOf(10, 5))});
  Bytes shortObjects = b.ObjectsEntry();
  shortObjects.resize(shortObjects.size() - 4);  // the header promises more than the stream gives
  const Bytes events = b.EventsBlock();
  const auto size = static_cast<std::int32_t>(events.size());
  scope.dir().Write("pic/NpcMrg3.mrg",
                    BuildMrgArchive({{"0002", shortObjects}, {"0003", LzssHeader(-3) + LzssEncode(b.ObjectsBlock())}}));
  scope.dir().Write("pic/EvtMrg3.mrg", BuildMrgArchive({{"0002", LzssHeader(size + 5) + LzssEncode(events)},
                                                        {"0003", LzssHeader(size) + LzssEncode(events + "surplus")}}));
  Build();
  const struct {
    std::int32_t scene;
    std::int32_t objects;
    std::vector<const char*> logged;
  } cases[] = {
      {2, 1, {"NpC express error", "Evt express error"}},
      {3, 0, {"NpC express error", "Evt express error"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    const std::size_t before = EventErrors().size();
    SceneObjects()->LoadSceneObjects(c.scene);
    EXPECT_EQ(SceneObjects()->Count, c.objects);
    EXPECT_EQ(Pack().EventCount, 1);
    EXPECT_EQ(Pack().Effects[0].Param, 5);
    const std::vector<std::string> errors = EventErrors();
    ASSERT_EQ(errors.size(), before + c.logged.size()) << ::testing::PrintToString(errors);
    for (std::size_t i = 0; i < c.logged.size(); ++i)
      EXPECT_NE(errors[before + i].find(c.logged[i]), std::string::npos) << errors[before + i];
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"NpC express error", "Evt express error"}));
    boxes.texts.clear();
  }
}

// A condition's tagged lists: tag 7 carries nothing, tag 2 fills the attribute tests, 255 ends.
TEST_F(SceneEventsTest, TaggedListsSkipUnknownTagsAndEndAt255) {
  Build();
  const Bytes block = EventEntryWriter()
                          .I32(0)
                          .I32(1)
                          .U8(1)
                          .U8(0)
                          .U8(7)
                          .U8(2)
                          .I32(1)
                          .U16(30)
                          .I32(10)
                          .U8(255)
                          .I32(1)
                          .U8(4)
                          .U8(1)
                          .U8(2)
                          .U8(1)
                          .I32(1)
                          .U16(5)
                          .I32(6)
                          .I32(7)
                          .U8(255)
                          .Data();
  ASSERT_TRUE(Pack().ReadEventsBlock(block));
  const TVex_Condition& c = Pack().Conditions[0];
  EXPECT_EQ(c.AttributeTests, (std::vector<CodeValue>{{30, 10}}));
  EXPECT_TRUE(c.ItemTests.empty());
  EXPECT_TRUE(c.SkillTests.empty());
  const TVex_Effect& e = Pack().Effects[0];
  EXPECT_EQ(e.ByteA, 1);
  EXPECT_EQ(e.ByteB, 2);
  EXPECT_EQ(e.ListB, (std::vector<CodeValueExtra>{{5, 6, 7}}));
}

TEST_F(SceneEventsTest, TheTextScramblerMatchesItsRuleAndIsItsOwnInverse) {
  const std::uint8_t k = 0x01;
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"a", "`"},                         // one byte: XORed
      {"abc", "bb`"},                     // odd: odd positions reversed and XORed, even ones kept
      {"abcd", "ebc`"},                   // even: 1 and 4 swapped and XORed
      {"abcdef", "gbebe`"},               // 1 <-> 6 and 3 <-> 4
  };
  for (const auto& [plain, scrambled] : cases) {
    EXPECT_EQ(ScrambleEventText(plain, k), scrambled) << plain;
    EXPECT_EQ(ScrambleEventText(ScrambleEventText(plain, 0x5A), 0x5A), plain) << plain;
  }
}

TEST_F(SceneEventsTest, EventTextsComeFromText2FirstThenText) {
  scope.dir().Write("pic/TextMrg2.mrg",
                    BuildMrgArchive({{"Text2", EventTextEntry({{5, GbkString<"新的">()}, {6, ""}, {7, "x"}})}}));
  scope.dir().Write("pic/TextMrg.mrg", BuildMrgArchive({{"Text", EventTextEntry({{5, "old"}, {9, GbkString<"九">()}})}}));
  Build();
  const std::pair<std::int32_t, Bytes> cases[] = {
      {5, GbkString<"新的">()}, {6, ""}, {7, "x"}, {9, GbkString<"九">()}, {8, "kept"}, {-1, "kept"}};
  for (const auto& [id, text] : cases) {
    Bytes out = "kept";
    Pack().EventText(id, out);
    EXPECT_EQ(out, text) << id;
  }
}

TEST_F(SceneEventsTest, DamagedTextTablesAreLeftEmpty) {
  Bytes badStream = EventTextEntry({{5, "abcdef"}});
  badStream[badStream.size() - 3] ^= 0x55;  // the gzip trailer no longer matches
  const std::pair<const char*, Bytes> cases[] = {
      {"gzip damaged", badStream},
      {"count past end", EventEntryWriter().I32(3).I32(0).I32(100).Data()},
      {"short", Bytes("\x01\x02", 2)},
  };
  for (const auto& [what, entry] : cases) {
    EXPECT_FALSE(EventTextTable::Read(entry)) << what;
  }
  // A record pointing past the block costs only its own id.
  Bytes outside = EventTextEntry({{5, "abc"}, {6, "de"}});
  outside[12 + 6] = 9;  // offset 9 of a 5-byte block
  scope.dir().Write("pic/TextMrg2.mrg", BuildMrgArchive({{"Text2", badStream}}));
  scope.dir().Write("pic/TextMrg.mrg", BuildMrgArchive({{"Text", outside}}));
  Build();
  Bytes out = "kept";
  Pack().EventText(5, out);
  EXPECT_EQ(out, "kept");
  Pack().EventText(6, out);
  EXPECT_EQ(out, "de");
  EXPECT_EQ(EventErrors().size(), 2u) << ::testing::PrintToString(EventErrors());
}

TEST_F(SceneEventsTest, HitBoxes) {
  Build();
  struct Case {
    TVex_Object object;
    bool picture;
    std::int32_t x, y;
    bool hit;
  };
  const TVex_Object zone = Placed(kTriggerZone, 2, 3, 48, 48);
  const TVex_Object monster = Placed(kRoamingMonster, 10, 10, 40, 40);
  TVex_Object nowhere = zone;
  nowhere.CellX = -1;
  const Case cases[] = {
      {zone, false, 96, 144, true},     {zone, false, 143, 191, true},   {zone, false, 144, 144, false},
      {zone, false, 95, 144, false},    {monster, true, 219, 200, true}, {monster, true, 181, 200, true},
      {monster, true, 220, 200, false}, {monster, true, 180, 200, false}, {nowhere, false, 96, 144, false},
      {Placed(kObjectNpc, 1, 1, 1, 1), false, 48, 48, false},            {Placed(kObjectNpc, 1, 1, 2, 2), false, 48, 48, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitTest(c.object, c.x, c.y, c.picture), c.hit) << int(c.object.ObjType) << " " << c.x << "," << c.y;
  // The hiding items keep the own character out of every box but a trigger zone's.
  OwnRole().Equipment[7].ItemId = 23046;
  EXPECT_FALSE(HitTest(monster, 200, 200, true));
  EXPECT_TRUE(HitTest(zone, 96, 144, false));
}

// A trigger zone under a blocked mouse sub-cell gives no hot spot but is listed when the own
// character stands on it; a free sub-cell gives the hot spot.
TEST_F(SceneEventsTest, ProbeObjectsGivesAHotSpotOnlyOverFreeGround) {
  TileMapBuilder map(20, 20);
  map.Block(3, 3);  // the sub-cell of pixel (48..63, 48..63)
  scope.dir().Write("pic/MapMrg5.mrg", BuildMrgArchive({{"1000", map.Packed()}}));
  EventPackBuilder b("SampleMap");
  b.AddObject(0, Placed(kTriggerZone, 1, 1, 48, 48));
  b.AddObject(4, Placed(kTriggerZone, 3, 3, 48, 48));
  b.AddObject(2, Placed(kObjectNpc, 1, 1, 40, 40));
  scope.dir().Write("pic/NpcMrg3.mrg", BuildMrgArchive({{"1000", b.ObjectsEntry()}}));
  Build();
  Scene().ChangeScene(1000);
  std::vector<std::int32_t> under;
  EXPECT_EQ(Pack().ProbeObjects(50, 50, 50, 50, under), -1);
  EXPECT_EQ(under, (std::vector<std::int32_t>{0, 2}));
  EXPECT_EQ(Pack().ProbeObjects(500, 500, 70, 70, under), 1);
  EXPECT_TRUE(under.empty());
  EXPECT_EQ(Pack().ProbeObjects(150, 150, 500, 500, under), -1);
  EXPECT_EQ(under, (std::vector<std::int32_t>{4}));
}

// On a home map every trigger zone hit names the hovered portal: all those under the mouse
// first, then the one the own character stands on, whose target is the one that stands.
TEST_F(SceneEventsTest, OnAHomeMapTheOwnPortalIsNamedAfterTheMousesPortals) {
  Build();
  SceneMap()->LoadRecord(PictureSceneBuilder("home", 400, 400, 20, 20).Record(), "21001");
  Scene().MapId = 21001;
  EventPackBuilder b("Home");
  for (const auto& [slot, cell, target] : {std::tuple{0, 1, 1305}, std::tuple{1, 5, 1306}, std::tuple{2, 5, 1307}}) {
    TVex_Effect portal = EffectOf(3);
    portal.TargetMap = target;
    b.AddObject(static_cast<std::uint16_t>(slot), Placed(kTriggerZone, cell, cell, 20, 20, {b.AddEvent({}, {b.AddEffect(portal)})}));
  }
  Load(b);
  ASSERT_TRUE(Pack().PictureScene);
  std::vector<std::int32_t> named;
  EventPackPortSet().setHoveredPortal = [&named](std::int32_t target) { named.push_back(target); };
  std::vector<std::int32_t> under;
  EXPECT_EQ(Pack().ProbeObjects(25, 25, 105, 105, under), 1);
  EXPECT_EQ(under, std::vector<std::int32_t>{0});
  EXPECT_EQ(named, (std::vector<std::int32_t>{1306, 1307, 1305}));
}

// The probe scans the slots below the array's bound only: through loads, writes, single clears,
// the server's additions, a smaller scene, a damaged one and a reset, no slot in use lies past it.
TEST_F(SceneEventsTest, NoSlotInUseLiesPastTheSlotBound) {
  Build();
  TVex_objArray& objects = *SceneObjects();
  const auto firstUsedPastBound = [&] {
    for (std::int32_t slot = objects.SlotBound(); slot < kMaxSceneObjects; ++slot)
      if (std::as_const(objects).At(slot).InUse()) return slot;
    return -1;
  };
  std::vector<std::int32_t> under;
  EventPackBuilder b;
  b.AddObject(0, Placed(kObjectNpc, 1, 1, 40, 40));
  b.AddObject(4, Placed(kObjectNpc, 1, 1, 40, 40));
  b.AddObject(2, Placed(kObjectNpc, 1, 1, 40, 40));
  Load(b);
  EXPECT_EQ(objects.SlotBound(), 5);
  for (int frame = 0; frame < 3; ++frame) Pack().ProbeObjects(50, 50, 50, 50, under);
  EXPECT_EQ(under, (std::vector<std::int32_t>{0, 2, 4}));
  EXPECT_EQ(objects.SlotBound(), 5);  // reading leaves it

  objects.ClearSlot(4);
  const Bytes body = EventEntryWriter().U8(41).U8(0).U16(0).U16(300).U16(1).U16(1).U8(6).U16(99).Data() +
                     EventEntryWriter().U8(1).Raw(Bytes(1, 'n')).U8(0).Data();
  HandleEventPackService(*StageCtrl(), body);  // into slot 1, without a size of its own
  EXPECT_TRUE(std::as_const(objects).At(1).InUse());
  objects.At(kMaxSceneObjects - 1) = Placed(kObjectNpc, 1, 1, 40, 40);
  EXPECT_EQ(firstUsedPastBound(), -1);
  Pack().ProbeObjects(50, 50, 50, 50, under);
  EXPECT_EQ(under, (std::vector<std::int32_t>{0, 2, kMaxSceneObjects - 1}));

  EventPackBuilder smaller;
  smaller.AddObject(1, Placed(kObjectNpc, 1, 1, 40, 40));
  Load(smaller);
  EXPECT_EQ(objects.SlotBound(), 2);
  EXPECT_EQ(firstUsedPastBound(), -1);
  Pack().ProbeObjects(50, 50, 50, 50, under);
  EXPECT_EQ(under, (std::vector<std::int32_t>{1}));

  // Cut after the object's slot and first field: the slot is written as far as the data goes.
  EXPECT_FALSE(objects.ReadObjectsBlock(smaller.ObjectsBlock().substr(0, 40)));
  EXPECT_EQ(objects.SlotBound(), 2);
  EXPECT_EQ(std::as_const(objects).At(1).CellX, 1);
  EXPECT_EQ(firstUsedPastBound(), -1);
  Load(b);
  objects.ClearAll();
  EXPECT_EQ(objects.SlotBound(), 0);
  EXPECT_EQ(firstUsedPastBound(), -1);
  EXPECT_EQ(objects.FreeSlot(), 0);
}

TEST_F(SceneEventsTest, FigureTablesStopAtTheirLimits) {
  Build();
  EventPackBuilder b;
  for (std::uint16_t slot = 0; slot < 802; ++slot) b.AddObject(slot, Placed(kObjectNpc, slot, 0, 1, 1));
  for (std::uint16_t slot = 802; slot < 1304; ++slot) b.AddObject(slot, Placed(kRoamingMonster, 1, 1, 1, 1));
  TVex_Object hidden = Placed(kObjectNpc, -1, 0, 1, 1);
  hidden.MoveKind = 3;
  hidden.Flag = true;
  b.AddObject(0, hidden);
  Load(b);
  EXPECT_EQ(Pack().NpcCount, 800);
  EXPECT_EQ(Pack().NpcTable[800].CellX, 800);  // the 801st is written, the scan stops there
  EXPECT_EQ(Pack().MonsterCount, 0);           // the scan stopped before the monsters
  EXPECT_EQ(Pack().NpcTable[0].MoveKind, 0);
  EXPECT_EQ(Pack().NpcTable[0].Flag, 0);

  EventPackBuilder monsters;
  for (std::uint16_t slot = 0; slot < 502; ++slot) monsters.AddObject(slot, Placed(kRoamingMonster, 1, 1, 1, 1));
  Load(monsters);
  EXPECT_EQ(Pack().MonsterCount, 500);
}

TEST_F(SceneEventsTest, TheServerPlacesNpcObjectsInTheFirstFreeSlot) {
  Build();
  EventPackBuilder b;
  b.AddObject(0, Placed(kTriggerZone, 1, 1, 48, 48));
  b.AddObject(2, Placed(kObjectNpc, 1, 1, 48, 48));
  Load(b);
  std::vector<std::int32_t> added;
  EventPackPortSet().npcAdded = [&](std::int32_t entry) { added.push_back(entry); };
  const Bytes name(22, 'n');
  const Bytes body = EventEntryWriter().U8(41).U8(0).U16(0).U16(300).U16(12).U16(13).U8(6).U16(99).Data() +
                     EventEntryWriter().U8(22).Raw(name).U8(2).U16(4).U16(5).Data();
  HandleEventPackService(*StageCtrl(), body);
  const TVex_Object& o = SceneObjects()->At(1);
  EXPECT_EQ(o.Figure, 300);
  EXPECT_EQ(o.CellX, 12);
  EXPECT_EQ(o.FigureDir, 6);
  EXPECT_EQ(o.Name, Bytes(20, 'n'));
  EXPECT_EQ(o.EventIds, (std::vector<std::int32_t>{4, 5}));
  EXPECT_EQ(o.ObjType, kObjectNpc);
  EXPECT_EQ(SceneObjects()->Count, 3);
  EXPECT_EQ(Pack().NpcTable[1].Figure, 300);
  EXPECT_EQ(added, (std::vector<std::int32_t>{1}));

  HandleEventPackService(*StageCtrl(), "\x2A" + body.substr(1));  // sub-code 42: nothing
  EXPECT_THROW(HandleEventPackService(*StageCtrl(), body.substr(0, body.size() - 1)), RangeError);
  EXPECT_EQ(SceneObjects()->Count, 3);

  // A free slot beyond the NPC table's last entry gets no object.
  EventPackBuilder full;
  for (std::uint16_t slot = 0; slot < 801; ++slot) full.AddObject(slot, Placed(kTriggerZone, 1, 1, 1, 1));
  Load(full);
  HandleEventPackService(*StageCtrl(), body);
  EXPECT_FALSE(SceneObjects()->At(801).InUse());
  EXPECT_EQ(added.size(), 1u);
}

// Each kind as the own character, the clock and the ports make it hold or fail.
TEST_F(SceneEventsTest, ConditionKinds) {
  Build();
  EventPackPorts& ports = EventPackPortSet();
  std::int32_t petKind = 0;
  bool ship = false;
  std::pair<std::int32_t, std::int32_t> practiceAsked{};
  ports.curPetKind = [&] { return petKind; };
  ports.petCount = [] { return 2; };
  ports.petCountOfKind = [](std::int32_t kind) { return kind == 7 ? 1 : 0; };
  ports.compareCurPetValue = [](std::uint16_t code, int op, std::int32_t value) {
    return code == 3 && op == 1 && value == 9;
  };
  ports.shipFlag = [&] { return ship; };
  ports.practiceSkillLevel = [&](std::int32_t group, std::int32_t slot) {
    practiceAsked = {group, slot};
    return 40;
  };
  ports.isHeadOfFaction = [](std::uint16_t faction, std::uint32_t id, std::int32_t seat) {
    return faction == 5 && id == kOwnId && seat == 3;
  };
  OwnRole().SetFactionId(5);
  const TVex_Check check;

  const auto attr = [](std::uint8_t kind, std::uint16_t code, std::int32_t value) {
    TVex_Condition c = ConditionOf(kind);
    c.AttributeTests = {{code, value}};
    return c;
  };
  TVex_Condition failingSkill = attr(1, 65, 5);
  failingSkill.SkillTests = {{1, 99, 0}};  // no art of level 99
  TVex_Condition item12 = ConditionOf(12);
  item12.ItemTests = {{1001, 1}};
  TVex_Condition slot8Empty = ConditionOf(5);
  slot8Empty.Equip[7] = 1;
  TVex_Condition wearsSword = ConditionOf(5);
  wearsSword.Equip[0] = 555;
  TVex_Condition months = ConditionOf(6);
  months.ClockLow[1] = 3;
  months.ClockHigh[1] = 5;
  const auto args = [](std::uint8_t kind, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                       std::int32_t e, std::int32_t f) {
    TVex_Condition x = ConditionOf(kind);
    x.ArgA = a;
    x.ArgB = b;
    x.ArgC = c;
    x.ArgD = d;
    x.ArgE = e;
    x.ArgF = f;
    return x;
  };
  struct Case {
    const char* what;
    TVex_Condition condition;
    std::function<void()> setUp;
    bool holds;
  };
  const std::vector<Case> cases = {
      {"1 empty", ConditionOf(1), [] {}, true},
      {"2 faction 5 < 10", attr(2, 65, 10), [] {}, true},
      {"2 faction 5 < 5", attr(2, 65, 5), [] {}, false},
      {"1 faction 5 >= 5", attr(1, 65, 5), [] {}, true},
      {"1 with a failing skill", failingSkill, [] {}, false},
      {"3 faction == 5", attr(3, 65, 5), [] {}, true},
      {"12 fewer than one item", item12, [] {}, true},
      {"12 empty", ConditionOf(12), [] {}, false},
      {"11 any of one passing", attr(11, 65, 5), [] {}, true},
      {"5 slot 8 empty", slot8Empty, [] {}, true},
      {"5 slot 8 worn", slot8Empty, [&] { OwnRole().Equipment[7].ItemId = 5; }, false},
      {"5 sword in slot 1", wearsSword, [&] { OwnRole().Equipment[0].ItemId = 555; }, true},
      {"5 sword elsewhere", wearsSword, [&] { OwnRole().Equipment[5].ItemId = 555; }, false},
      {"6 month 1", months, [&] { Scene().GameMonth = 1; }, false},
      {"6 month 2", months, [&] { Scene().GameMonth = 2; }, true},
      {"6 month 4", months, [&] { Scene().GameMonth = 4; }, true},
      {"6 month 5", months, [&] { Scene().GameMonth = 5; }, false},
      {"6 no bounds", ConditionOf(6), [&] { Scene().GameMonth = 11; }, true},
      {"20 any pet, none", args(20, 0, 1, 0, 0, 0, 0), [] {}, false},
      {"20 any pet", args(20, 0, 1, 0, 0, 0, 0), [&] { petKind = 4; }, true},
      {"20 pet kind 4", args(20, 0, 4, 0, 0, 0, 0), [&] { petKind = 4; }, true},
      {"20 pet kind 5", args(20, 0, 5, 0, 0, 0, 0), [&] { petKind = 4; }, false},
      {"21 number 0", args(21, 0, 0, 0, 0, 0, 1), [&] { OwnRole().Status[0] = 1; }, false},
      {"21 number 3 on", args(21, 0, 0, 0, 3, 0, 1), [&] { OwnRole().Status[3] = 1; }, true},
      {"21 number 3 must be off", args(21, 0, 0, 0, 3, 0, 0), [&] { OwnRole().Status[3] = 1; }, false},
      {"21 number 21", args(21, 0, 0, 0, 21, 0, 0), [] {}, false},
      {"22 two pets == 2", args(22, 3, 1, 0, 2, 0, 0), [] {}, true},
      {"22 kind 7 >= 2", args(22, 1, 7, 0, 2, 0, 0), [] {}, false},
      {"22 op 5", args(22, 5, 1, 0, 2, 0, 0), [] {}, false},
      {"23 pet value", attr(23, 3, 9), [] {}, true},
      {"24 pet value", attr(24, 3, 9), [] {}, false},
      {"29 ship", ConditionOf(29), [&] { ship = true; }, true},
      {"30 no ship", ConditionOf(30), [&] { ship = true; }, false},
      {"31 merchant", args(31, 0, 16, 0, 0, 0, 0), [&] { OwnRole().Profession = 12; }, true},
      {"31 not merchant", args(31, 0, 16, 0, 0, 0, 0), [&] { OwnRole().Profession = 19; }, false},
      {"31 other", args(31, 0, 99, 0, 0, 0, 0), [] {}, true},
      {"32 faction seat 3", args(32, 0, 1, 0, 0, 3, 3), [] {}, true},
      {"32 seats 1..2", args(32, 0, 1, 0, 0, 2, 2), [] {}, false},
      {"32 not seat 3", args(32, 0, 1, 0, 0, 4, 3), [] {}, false},
      {"32 faction != 5", args(32, 0, 1, 4, 5, 3, 3), [] {}, false},
      {"32 seat 8", args(32, 0, 1, 0, 0, 3, 8), [] {}, false},
      {"32 practice 22003 == 40", args(32, 0, 4, 0, 22003, 3, 40), [] {}, true},
      {"32 practice below 20000", args(32, 0, 4, 0, 19999, 3, 40), [] {}, false},
      {"32 practice slot 12", args(32, 0, 4, 0, 22011, 3, 40), [] {}, false},
      {"7 always", ConditionOf(7), [] {}, true},
      {"33 unknown", ConditionOf(33), [] {}, true},
  };
  for (const Case& c : cases) {
    OwnRole().Equipment = {};
    OwnRole().Status = {};
    petKind = 0;
    ship = false;
    c.setUp();
    EXPECT_EQ(check.Check(c.condition), c.holds) << c.what;
  }
  check.Check(args(32, 0, 4, 0, 22003, 3, 40));
  EXPECT_EQ(practiceAsked, (std::pair<std::int32_t, std::int32_t>{2, 4}));
}

// CheckConditions tests in list order and stops at the first that fails.
TEST_F(SceneEventsTest, CheckConditionsStopsAtTheFirstFailure) {
  Build();
  EventPackBuilder b;
  const std::int32_t holds = b.AddCondition(ConditionOf(7));
  const std::int32_t fails = b.AddCondition(ConditionOf(12));
  b.AddEvent({holds, fails, holds}, {});
  b.AddEvent({}, {});
  Load(b);
  EXPECT_FALSE(Pack().CheckConditions(Pack().Events[0]));
  EXPECT_EQ(Pack().CurrentCondition.Kind, 12);
  EXPECT_TRUE(Pack().HasConditions);
  EXPECT_EQ(Pack().PendingConditions, (std::vector<std::int32_t>{0, 1, 0}));
  Pack().HasConditions = false;
  EXPECT_TRUE(Pack().CheckConditions(Pack().Events[1]));
  EXPECT_FALSE(Pack().HasConditions);
  TVex_Event dangling;
  dangling.Conditions = {5};
  EXPECT_FALSE(Pack().CheckConditions(dangling));
}

// Objects of the firing tests: a trigger zone (slot 0) firing a local event and a server event,
// an NPC (slot 1), a roaming monster (slot 2) and an encounter zone (slot 3).
class FiringTest : public SceneEventsTest {
 protected:
  void SetUp() override {
    SceneEventsTest::SetUp();
    Build();
    fLocalA = b.AddEffect(EffectOf(10, 1));
    fLocalB = b.AddEffect(EffectOf(14, 2));
    fBattle = b.AddEffect(EffectOf(2));
    cHolds = b.AddCondition(ConditionOf(7));
    cFails = b.AddCondition(ConditionOf(12));
    eLocal = b.AddEvent({}, {fLocalA, fLocalB});
    eServer = b.AddEvent({cHolds}, {fLocalB});
    eUnmet = b.AddEvent({cFails}, {fLocalA});
    eOff = b.AddEvent({}, {fLocalA}, false);
    eEmpty = b.AddEvent({}, {});
    eServer2 = b.AddEvent({cHolds}, {fLocalA});
    b.AddObject(0, Placed(kTriggerZone, 1, 1, 48, 48, {eLocal}));
    b.AddObject(1, Placed(kObjectNpc, 1, 1, 48, 48, {eLocal}));
    b.AddObject(2, Placed(kRoamingMonster, 1, 1, 48, 48, {eLocal}));
    TVex_Object zone = Placed(kEncounterZone, 1, 1, 48, 48, {eLocal});
    zone.EncounterRate = 100;
    b.AddObject(3, zone);
  }
  std::vector<std::uint8_t> QueuedKinds() const {
    std::vector<std::uint8_t> kinds;
    for (const auto& e : SceneCtrl()->EffectQueue) kinds.push_back(e->Kind);
    return kinds;
  }

  EventPackBuilder b;
  std::int32_t fLocalA = 0, fLocalB = 0, fBattle = 0, cHolds = 0, cFails = 0;
  std::int32_t eLocal = 0, eServer = 0, eUnmet = 0, eOff = 0, eEmpty = 0, eServer2 = 0;
};

TEST_F(FiringTest, ALocalEventQueuesItsEffectsForTheObject) {
  Load(b);
  EXPECT_TRUE(Pack().Happen(0, EventActor{0, 0}));
  EXPECT_TRUE(Pack().Ran);
  EXPECT_EQ(QueuedKinds(), (std::vector<std::uint8_t>{10, 14}));
  EXPECT_EQ(Scene().EffectQueue[1]->EventIndex, eLocal);
  EXPECT_EQ(Scene().EffectQueue[1]->Param, 2);
  EXPECT_EQ(Scene().EffectNpcs[0], (EventActor{0, 0}));
  EXPECT_EQ(Scene().EffCount, 2);
  EXPECT_TRUE(Sent().empty());
  // An NPC clicked while effects are queued still fires, for the man who was clicked.
  EXPECT_TRUE(Pack().Happen(1, EventActor{-1, 20001}));
  EXPECT_EQ(Scene().EffectNpcs[2], (EventActor{-1, 20001}));
  EXPECT_FALSE(Pack().MonsterFired);
}

// The server decides an event with conditions: busy begin, then 0x6B with the conditions and the
// effects; while the reply is awaited nothing fires; the reply queues what it grants.
TEST_F(FiringTest, AnEventWithConditionsIsAskedOfTheServer) {
  Load(b);
  SceneObjects()->At(0).EventIds = {eServer};
  Own().PlaceAt(1000, 900, 4);
  EXPECT_TRUE(Pack().Happen(0, EventActor{0, 0}));
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], FromHex("24 05 02"));
  ASSERT_EQ(sent[1].size(), 1u + 4 + 2 + 4 + 2 + 5 + 1 + 2 + 2);
  EXPECT_EQ(sent[1][0], '\x6B');
  EXPECT_EQ(sent[1].substr(11, 2), FromHex("01 00"));  // event 1
  EXPECT_EQ(sent[1].substr(13, 10), FromHex("01 00 00 00 00 01 00 00 01 00"));
  EXPECT_TRUE(Pack().Waiting);
  EXPECT_TRUE(Pack().ReplyPending);
  EXPECT_EQ(Pack().ReplyTick, FrameClock);
  EXPECT_TRUE(QueuedKinds().empty());
  EXPECT_FALSE(Pack().Happen(1, EventActor{1, 0}));
  EXPECT_TRUE(Sent().empty());

  HandleSceneEffects(*StageCtrl(), Reply(static_cast<std::uint32_t>(eServer), {static_cast<std::uint16_t>(fLocalB),
                                                                                static_cast<std::uint16_t>(fLocalA)}));
  EXPECT_EQ(QueuedKinds(), (std::vector<std::uint8_t>{14, 10}));
  EXPECT_EQ(Scene().EffectQueue[0]->EventIndex, eServer);
  EXPECT_EQ(Scene().EffectNpcs[0], (EventActor{0, 0}));
  EXPECT_FALSE(Pack().Waiting);
  EXPECT_FALSE(Pack().ReplyPending);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("24 05 01")}));
}

TEST_F(FiringTest, Refusals) {
  struct Case {
    const char* what;
    std::int32_t slot;
    std::function<void()> setUp;
    std::string logged = {};  // a part of the refusal's log line
  };
  const std::vector<Case> cases = {
      {"waiting", 0, [&] { Pack().Waiting = true; }},
      {"battle outcome awaited", 0, [&] { Pack().FWaitResult = true; }},
      {"talk window open", 1, [&] { Pack().CloseFight = true; }},
      {"scene changing", 1, [&] { Scene().SceChanging = 1; }, "(ObjID=1, SceChanging=1, SendChangeScene=0)"},
      {"scene request sent", 0, [&] { Scene().SendChangeScene = 1; }, "(ObjID=0, SceChanging=0, SendChangeScene=1)"},
      {"trigger zone while effects queue", 0, [&] { Scene().AddEffect({}); }},
      {"monster while effects queue", 2, [&] { Scene().AddEffect({}); }},
      {"merchant and monster", 2, [&] { Own().SetProfession(140); }},
      {"disabled event", 0, [&] { SceneObjects()->At(0).EventIds = {eOff}; }},
      {"unmet condition", 0, [&] { SceneObjects()->At(0).EventIds = {eUnmet}; }},
      {"no event", 0, [&] { SceneObjects()->At(0).EventIds = {-1}; }},
      {"event beyond the table", 0, [&] { SceneObjects()->At(0).EventIds = {99}; }},
      {"free slot", 7, [] {}},
      {"no slot", 3200, [] {}},
  };
  for (const Case& c : cases) {
    Load(b);
    Scene().ClearEffects();
    Scene().SceChanging = Scene().SendChangeScene = 0;
    Own().SetProfession(0);
    Pack().Waiting = Pack().FWaitResult = Pack().CloseFight = false;
    c.setUp();
    const std::int32_t before = Scene().EffCount;
    FrameClock += 1000;  // each case's line is logged
    test::LogCapture log;
    EXPECT_FALSE(Pack().Happen(c.slot, EventActor{c.slot, 0})) << c.what;
    EXPECT_EQ(Scene().EffCount, before) << c.what;
    EXPECT_TRUE(Sent().empty()) << c.what;
    if (!c.logged.empty()) {
      ASSERT_FALSE(log.Infos().empty()) << c.what;
      EXPECT_NE(log.Infos().front().find(c.logged), std::string::npos) << log.Infos().front();
    }
  }
}

// The own man standing on an object that does not fire touches it every frame: its lines are
// logged once a second, and another object's at once.
TEST_F(FiringTest, AnObjectTouchedEveryFrameIsLoggedOnceASecond) {
  Load(b);
  SceneObjects()->At(0).EventIds = {eUnmet};
  SceneObjects()->At(1).EventIds = {eUnmet};
  test::LogCapture log;
  const auto touch = [&](std::int32_t slot, std::uint32_t frames) {
    for (std::uint32_t f = 0; f < frames; ++f, FrameClock += 20) EXPECT_FALSE(Pack().Happen(slot, EventActor{slot, 0}));
  };
  touch(0, 50);
  const std::size_t second = log.Infos().size();
  EXPECT_GT(second, 0u);
  touch(0, 1);
  EXPECT_EQ(log.Infos().size(), 2 * second) << "a second later";
  touch(1, 1);
  EXPECT_GT(log.Infos().size(), 2 * second) << "another object";
}

// An unmet local condition skips the event without a word to the server and tries the next; an
// event without conditions and effects fires and ends the object's list.
TEST_F(FiringTest, TheObjectsEventsAreTriedInOrder) {
  Load(b);
  SceneObjects()->At(0).EventIds = {eUnmet, eOff, eLocal, eServer};
  EXPECT_TRUE(Pack().Happen(0, EventActor{0, 0}));
  EXPECT_EQ(Pack().ObjectEventPos, 2);
  EXPECT_EQ(QueuedKinds(), (std::vector<std::uint8_t>{10, 14}));
  EXPECT_TRUE(Sent().empty());
  Scene().ClearEffects();
  SceneObjects()->At(0).EventIds = {eEmpty, eLocal};
  EXPECT_TRUE(Pack().Happen(0, EventActor{0, 0}));
  EXPECT_TRUE(QueuedKinds().empty());
  EXPECT_EQ(Pack().ObjectEventPos, 0);
}

// Three events refused one after another: each empty reply fires the next; after the last the
// pack waits no more and nothing is queued (busy end sent twice by the last reply).
TEST_F(FiringTest, EmptyRepliesTryTheObjectsNextEvents) {
  Load(b);
  SceneObjects()->At(0).EventIds = {eServer, eServer2, eServer};
  ASSERT_TRUE(Pack().Happen(0, EventActor{0, 0}));
  Sent();
  for (int reply = 0; reply < 2; ++reply) {
    HandleSceneEffects(*StageCtrl(), Reply(static_cast<std::uint32_t>(eServer), {}));
    const std::vector<Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), 3u) << reply;
    EXPECT_EQ(sent[0], FromHex("24 05 01"));
    EXPECT_EQ(sent[1], FromHex("24 05 02"));
    EXPECT_EQ(sent[2][0], '\x6B');
    EXPECT_TRUE(Pack().Waiting);
    EXPECT_EQ(Pack().ObjectEventPos, reply + 1);
  }
  HandleSceneEffects(*StageCtrl(), "");
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("24 05 01"), FromHex("24 05 01")}));
  EXPECT_FALSE(Pack().Waiting);
  EXPECT_FALSE(Pack().ReplyPending);
  EXPECT_TRUE(QueuedKinds().empty());
}

// A granted index past the loaded effects names an empty slot (kind 0), which ends when it runs:
// the reply still queues the rest and ends the wait and the busy state. A body cut short inside
// its id is dropped before anything changes; an id above 65535 only ends the wait.
TEST_F(FiringTest, RepliesWithUnloadedEffectsStillEndTheWait) {
  Load(b);
  SceneObjects()->At(0).EventIds = {eServer};
  ASSERT_TRUE(Pack().Happen(0, EventActor{0, 0}));
  Sent();
  EXPECT_THROW(HandleSceneEffects(*StageCtrl(), "\x01\x00"), RangeError);
  EXPECT_TRUE(Pack().Waiting);
  EXPECT_TRUE(Pack().ReplyPending);
  HandleSceneEffects(*StageCtrl(), Reply(1, {1, 3}));  // only 3 effects loaded
  EXPECT_EQ(QueuedKinds(), (std::vector<std::uint8_t>{14, 0}));
  EXPECT_FALSE(Pack().Waiting);
  EXPECT_FALSE(Pack().ReplyPending);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("24 05 01")});
  Scene().ClearEffects();
  ASSERT_TRUE(Pack().Happen(0, EventActor{0, 0}));
  Sent();
  HandleSceneEffects(*StageCtrl(), Reply(65536, {0}));
  EXPECT_FALSE(Pack().Waiting);
  EXPECT_TRUE(Pack().ReplyPending);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(QueuedKinds().empty());
  // The stage's per-message catch refuses a reply cut short as a bad message.
  RegisterSceneEventHandlers();
  EXPECT_EQ(StageCtrl()->HandleReceivedRecord(125, Bytes("\x01\x00", 2)), Tqe_StageCtrl::RecordOutcome::Refused);
}

// A battle effect while memory is short undoes the server request; the follow-ups of an event
// battle send one 0x6F per effect; a mini-game's result runs the win or lose event.
TEST_F(FiringTest, BattlesAndTheirFollowUps) {
  bool memoryShort = true;
  EventPackPortSet().memoryNotEnough = [&] { return memoryShort; };
  TVex_Effect war = EffectOf(2);
  war.War.WinEvent = 0;   // eLocal
  war.War.LoseEvent = 4;  // eEmpty
  const std::int32_t fWar = b.AddEffect(war);
  const std::int32_t eFight = b.AddEvent({cHolds}, {fLocalA, fWar});
  const std::int32_t eLocalFight = b.AddEvent({}, {fLocalA, fWar, fLocalB});
  Load(b);
  SceneObjects()->At(0).EventIds = {eFight};
  EXPECT_FALSE(Pack().Happen(0, EventActor{0, 0}));
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("24 05 02"), FromHex("24 05 01")}));
  EXPECT_FALSE(Pack().Waiting);
  EXPECT_FALSE(Pack().ReplyPending);
  SceneObjects()->At(0).EventIds = {eLocalFight};
  EXPECT_FALSE(Pack().Happen(0, EventActor{0, 0}));
  EXPECT_EQ(QueuedKinds(), (std::vector<std::uint8_t>{10}));  // what was queued before it stays
  Scene().ClearEffects();

  memoryShort = false;
  Pack().FWaitResult = true;
  Pack().HasConditions = false;
  EXPECT_TRUE(Pack().RunEvent(eLocalFight, EventActor{0, 0}));
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i][0], '\x6F');
    EXPECT_EQ(sent[i].substr(11), Bytes(1, static_cast<char>(eLocalFight)) + '\0' +
                                      Bytes(1, static_cast<char>(std::vector<std::int32_t>{fLocalA, fWar, fLocalB}[i])) +
                                      '\0');
  }
  Pack().FWaitResult = false;
  Pack().RunWarResult(1, fWar);
  EXPECT_EQ(QueuedKinds(), (std::vector<std::uint8_t>{10, 14}));
  Pack().RunWarResult(0, fWar);
  Pack().RunWarResult(2, fWar);
  EXPECT_EQ(Scene().EffCount, 2);
}

// The outcome of an event battle runs its win or lose event once, its effects applied by the
// server (one 0x6F each); without an outcome awaited it only ends the wait.
TEST_F(FiringTest, AnEventBattlesOutcomeRunsItsFollowUp) {
  Load(b);
  Pack().BattleWinEvent = eLocal;
  Pack().BattleLoseEvent = eEmpty;
  Pack().FWaitResult = true;
  Scene().ApplyEventBattleOutcome(true);
  EXPECT_FALSE(Pack().FWaitResult);
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(11), FromHex("00 00 00 00"));  // event 0, effect 0
  EXPECT_EQ(sent[1].substr(11), FromHex("00 00 01 00"));
  EXPECT_TRUE(QueuedKinds().empty());
  Pack().Waiting = true;
  Scene().ApplyEventBattleOutcome(true);
  EXPECT_FALSE(Pack().Waiting);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FiringTest, RunEventRefusesTheTradeServiceToNonMerchants) {
  const std::int32_t fTrade = b.AddEffect(EffectOf(27, 35));
  const std::int32_t eTrade = b.AddEvent({}, {fLocalA, fTrade});
  Load(b);
  std::vector<Bytes> notes;
  EventPackPortSet().addNoteLine = [&](std::string_view text) { notes.emplace_back(text); };
  EXPECT_FALSE(Pack().RunEvent(eTrade, EventActor{}));
  EXPECT_EQ(notes, (std::vector<Bytes>{GbkString<"你不是商人">()}));
  EXPECT_FALSE(Pack().RunEvent(-1, EventActor{}));
  Own().SetProfession(11);
  Scene().ClearEffects();
  EXPECT_TRUE(Pack().RunEvent(eTrade, EventActor{}));
  EXPECT_EQ(QueuedKinds(), (std::vector<std::uint8_t>{10, 27}));
  EXPECT_FALSE(Pack().Ran);
}

// The staff's test firing runs an event whose conditions fail, leaves `Ran` alone, and takes its
// number from the prompt's text; anything but a number of the pack does nothing.
TEST_F(FiringTest, TheStaffsTestFiringSkipsTheConditions) {
  Load(b);
  EXPECT_FALSE(Pack().Happen1(eUnmet, EventActor{}));
  Pack().Ran = false;
  // The last firing's decision holds: a local one queues the effects here.
  Pack().HasConditions = false;
  EXPECT_TRUE(Pack().DebugFireEvent(eUnmet, EventActor{}));
  EXPECT_FALSE(Pack().Ran);
  EXPECT_EQ(QueuedKinds(), (std::vector<std::uint8_t>{10}));
  for (const std::string& text : {std::string("-1"), std::string("x"), std::string(), std::to_string(eLocal) + " ", std::string("99999")})
    FireTestEvent(true, text);
  FireTestEvent(false, std::to_string(eLocal));
  EXPECT_EQ(QueuedKinds(), (std::vector<std::uint8_t>{10}));
  FireTestEvent(true, std::to_string(eLocal));
  EXPECT_EQ(QueuedKinds(), (std::vector<std::uint8_t>{10, 10, 14}));
  // One the server decided asks the server again, conditions or not.
  Pack().HasConditions = true;
  Sent();
  EXPECT_TRUE(Pack().DebugFireEvent(eLocal, EventActor{}));
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1][0], '\x6B');
  EXPECT_TRUE(Pack().Waiting);
}

// The NPC of a full bag (more than 385 items held, more than 285 of them outside the fifth list)
// says so once and fires nothing.
TEST_F(FiringTest, AFullBagKeepsNpcsFromFiring) {
  Load(b);
  std::vector<Bytes> notes;
  EventPackPortSet().addNoteLine = [&](std::string_view text) { notes.emplace_back(text); };
  EventPackPortSet().noticeShown = [&](std::string_view text) {
    return std::find(notes.begin(), notes.end(), Bytes(text)) != notes.end();
  };
  OwnRole().ItemList(1).Count = 279;
  OwnRole().Equipment[0].ItemId = 15901;
  OwnRole().ItemList(5).Count = 106;
  EXPECT_TRUE(Pack().Happen(1, EventActor{1, 0}));  // 280 outside the fifth list
  Scene().ClearEffects();
  OwnRole().ItemList(1).Count = 285;
  EXPECT_FALSE(Pack().Happen(1, EventActor{1, 0}));
  EXPECT_FALSE(Pack().Happen(1, EventActor{1, 0}));
  EXPECT_EQ(notes, (std::vector<Bytes>{GbkString<"身上物品已满">()}));
  Scene().MapId = 17011;  // those maps fire anyway
  EXPECT_TRUE(Pack().Happen(1, EventActor{1, 0}));
}

TEST_F(FiringTest, EncounterRolls) {
  Load(b);
  struct Case {
    const char* what;
    float walked;
    std::uint8_t mark;
    std::uint8_t rate;
    std::int32_t itemValue;
    std::vector<std::uint32_t> rolls;
    bool fires;
    std::uint8_t markAfter;
  };
  const Case cases[] = {
      {"too little walked", 799.0f, 0, 100, 0, {}, false, 0},
      {"rate 100, last roll 50", 800.0f, 0, 100, 0, {99, 50}, true, 0},
      {"rate 100, last roll 49", 800.0f, 0, 100, 0, {99, 49}, false, 1},
      {"rate 0, first roll 0", 800.0f, 0, 0, 0, {0, 50}, true, 0},
      {"rate 0, first roll 1", 800.0f, 0, 0, 0, {1}, false, 1},
      {"after avoiding 50 is enough", 50.0f, 1, 100, 0, {0, 60}, true, 1},
      {"item 1500: roll 30", 800.0f, 0, 100, 1500, {0, 30}, true, 0},
      {"item 1500: roll 29", 800.0f, 0, 100, 1500, {0, 29}, false, 1},
      {"item 4500: roll 0", 800.0f, 0, 100, 4500, {0, 0}, true, 0},
      {"a contract whose state is 0 counts as none", 800.0f, 0, 100, -1, {99, 49}, false, 1},
  };
  // The encounter value is the escort contract's: a bodyguard contract of the third list (47037)
  // or an employer-protection contract of the fifth (51501), while its state byte is not 0.
  EventPackPortSet().encounterItemValue = [](std::uint16_t item) { return item == 47037 ? 1500 : 4500; };
  for (const Case& c : cases) {
    Scene().ClearEffects();
    OwnRole().WalkedDistance = c.walked;
    OwnRole().Encounter = {};
    OwnRole().Encounter.Mark = c.mark;
    OwnRole().Encounter.ActiveItem = 47037;  // the active item of 169/94 is no contract
    OwnRole().ItemList(3) = {};
    OwnRole().ItemList(5) = {};
    if (c.itemValue != 0) {
      RoleItemList& list = OwnRole().ItemList(c.itemValue == 1500 ? 3 : 5);
      list.Entries[0] = {43001, 0, 0, 0, 1};  // no contract
      list.Entries[1] = {static_cast<std::uint16_t>(c.itemValue == 1500 ? 47037 : 51501), 0, 0, 0, 1};
      list.Entries[2] = {47038, 0, 0, 0, 1};  // not the first
      list.Length = list.Count = 3;
    }
    if (c.itemValue == -1) {
      OwnRole().ItemList(3).Entries[0] = {47040, 0, 0, 0, 0};
      OwnRole().ItemList(3).Entries[1] = {47037, 0, 0, 0, 1};
      OwnRole().ItemList(3).Length = OwnRole().ItemList(3).Count = 2;
    }
    SceneObjects()->At(3).EncounterRate = c.rate;
    rolls.assign(c.rolls.begin(), c.rolls.end());
    EXPECT_EQ(Pack().Happen(3, EventActor{3, 0}), c.fires) << c.what;
    EXPECT_EQ(OwnRole().Encounter.Mark, c.markAfter) << c.what;
    EXPECT_TRUE(rolls.empty()) << c.what;
  }
  OwnRole().OwnId = 100;  // staff characters meet nothing
  OwnRole().WalkedDistance = 800.0f;
  EXPECT_FALSE(Pack().Happen(3, EventActor{3, 0}));
  EXPECT_EQ(OwnRole().WalkedDistance, 800.0f);
}

TEST_F(SceneEventsTest, TheEffectQueueRunsOneEffectAtATime) {
  Build();
  std::vector<std::pair<std::uint8_t, std::uint32_t>> started;
  for (const std::uint8_t kind : {10, 15, 18, 19})
    RegisterEffectKind(kind, [&](TVex_Effect& e, const EventActor&, std::uint32_t serial) {
      started.emplace_back(e.Kind, serial);
    });
  Tqe_SceneCtrl& s = Scene();
  s.AddEffect({1, 0}).Kind = 10;
  s.AddEffect({2, 0}).Kind = 15;
  s.AddEffect({3, 0}).Kind = 18;
  s.RunEffect();
  EXPECT_EQ(s.EffectRunning, 1);
  s.AddEffect({4, 0}).Kind = 19;  // appended while the head runs
  EXPECT_EQ(s.EffectRunning, 1);
  const std::uint32_t first = started.back().second;
  Pack().Waiting = true;
  s.FinishEffect(first);
  EXPECT_EQ(s.EffCount, 3);
  EXPECT_EQ(s.EffectRunning, 0);
  EXPECT_FALSE(Pack().Waiting);
  EXPECT_EQ(s.EffectQueue[0]->Kind, 15);
  EXPECT_EQ(s.EffectNpcs[0], (EventActor{2, 0}));
  s.RunEffect();
  s.FinishEffect(first);  // a late answer of the first run ends nothing
  EXPECT_EQ(s.EffCount, 3);
  EXPECT_EQ(s.EffectRunning, 1);
  s.FinishEffect(started.back().second);
  EXPECT_EQ(s.EffCount, 2);

  s.ClearEffects();
  EXPECT_EQ(s.EffCount, 0);
  EXPECT_TRUE(s.EffectNpcs.empty());
  Pack().Waiting = true;
  s.FinishEffect();  // on the empty queue: only the flags
  EXPECT_EQ(s.EffCount, 0);
  EXPECT_FALSE(Pack().Waiting);

  // A kind whose subsystem registered nothing ends at once.
  ClearEffectKinds();
  s.AddEffect({}).Kind = 10;
  s.AddEffect({}).Kind = 9;
  s.RunEffect();
  EXPECT_EQ(s.EffCount, 1);
  EXPECT_EQ(s.EffectRunning, 0);
}

TEST_F(SceneEventsTest, AChoiceRunsItsEventForTheHeadNpc) {
  Build();
  EventPackBuilder b;
  const std::int32_t f = b.AddEffect(EffectOf(10));
  const std::int32_t e = b.AddEvent({}, {f});
  Load(b);
  EXPECT_THROW(Scene().OnChoice(0), RangeError);
  TVex_Effect& talk = Scene().AddEffect({-1, 20001});
  talk.ChoiceList = {{1, -1}, {2, e}};
  EXPECT_THROW(Scene().OnChoice(2), RangeError);
  EXPECT_FALSE(Scene().OnChoice(0));
  EXPECT_TRUE(Scene().OnChoice(1));
  ASSERT_EQ(Scene().EffCount, 2);
  EXPECT_EQ(Scene().EffectNpcs[1], (EventActor{-1, 20001}));
}

// The tick: a reply flag lapses in the first frame 3000 ms after it rose, and the wait with it;
// the object under the own man fires; a party follower's objects do not.
TEST_F(SceneEventsTest, TheTickTimesOutTheReplyAndFiresTouchedObjects) {
  Build();
  EventPackBuilder b;
  const std::int32_t f = b.AddEffect(EffectOf(10));
  b.AddObject(0, Placed(kTriggerZone, 1, 1, 48, 48, {b.AddEvent({}, {f})}));
  Load(b);
  std::vector<std::uint8_t> ran;
  RegisterEffectKind(10, [&](TVex_Effect& e, const EventActor&, std::uint32_t) { ran.push_back(e.Kind); });
  Own().PlaceAt(500, 500, 4);
  Pack().Waiting = Pack().ReplyPending = true;
  Pack().ReplyTick = FrameClock;
  FrameClock += 2999;
  Scene().Tick();
  EXPECT_TRUE(Pack().ReplyPending);
  FrameClock += 1;
  Scene().Tick();
  EXPECT_FALSE(Pack().ReplyPending);
  EXPECT_FALSE(Pack().Waiting);

  Own().InGroup = 1;
  Own().PlaceAt(60, 60, 4);
  Scene().Tick();
  EXPECT_EQ(Scene().EffCount, 0);
  Own().InGroup = 0;
  Scene().Tick();
  EXPECT_EQ(Scene().EffCount, 1);
  EXPECT_TRUE(ran.empty());
  Scene().Tick();  // the next frame starts the head
  EXPECT_EQ(ran, (std::vector<std::uint8_t>{10}));
  EXPECT_EQ(Scene().EffCount, 1);  // running: the zone does not fire again
}

// The map step's guards: a question pending on the cursor keeps the touched zone from firing; the
// home highlight request is cleared each frame for a leader only; the ships' camera point
// replaces the own man's, or holds the camera still.
TEST_F(SceneEventsTest, TheMapStepsGuardsAndCamera) {
  Build();
  EventPackBuilder b;
  b.AddObject(0, Placed(kTriggerZone, 1, 1, 48, 48, {b.AddEvent({}, {b.AddEffect(EffectOf(10))})}));
  Load(b);
  SetGameCursor(std::make_unique<Tqe_Cursor>(std::make_unique<platform::NullCursorDevice>()));
  int highlightCleared = 0;
  SceneHookSet().clearHomeHighlight = [&] { ++highlightCleared; };
  Own().PlaceAt(60, 60, 4);
  GameCursor()->QuestionPending = true;
  Scene().Tick();
  EXPECT_EQ(Scene().EffCount, 0);
  EXPECT_EQ(highlightCleared, 1);
  GameCursor()->QuestionPending = false;
  Scene().Tick();
  EXPECT_EQ(Scene().EffCount, 1);
  Own().InGroup = 1;
  Scene().Tick();
  EXPECT_EQ(highlightCleared, 2);
  Own().InGroup = 0;

  MapView()->SetMapSize(6400, 4800);
  MapView()->CenterOn(400, 300);
  bool held = false;
  SceneHookSet().shipCamera = [&](std::int32_t& x, std::int32_t& y) {
    x = 3000;
    y = 2000;
    return !held;
  };
  Scene().Tick();
  const std::int32_t shipX = MapView()->OriginX, shipY = MapView()->OriginY;
  EXPECT_GT(shipX, 2000);
  held = true;
  Own().PlaceAt(900, 900, 4);
  Scene().Tick();
  EXPECT_EQ(MapView()->OriginX, shipX);
  EXPECT_EQ(MapView()->OriginY, shipY);
  SceneHookSet().shipCamera = nullptr;
  Scene().Tick();
  EXPECT_NE(MapView()->OriginX, shipX);

  // The held tool's cursor over a work place it fits, and off it again.
  ASSERT_NE(TileMap(), nullptr);
  Role()->Tool.ToolId = 45010;
  GameCursor()->SetKind(20);
  TileMap()->WorkTargetKind = 2;
  Scene().Tick();
  EXPECT_EQ(GameCursor()->Kind, 20);
  TileMap()->WorkTargetKind = 1;
  Scene().Tick();
  EXPECT_EQ(GameCursor()->Kind, 21);
  TileMap()->WorkTargetKind = -1;
  Scene().Tick();
  EXPECT_EQ(GameCursor()->Kind, 20);
  SetGameCursor(nullptr);
}

// A mini-game's frame steps the game, then the furnace and the advanced skills; the automatic work
// and its tool cursor go on behind the game only while the cursor's activity is the work's and a
// work request runs.
TEST_F(SceneEventsTest, AMiniGamesFrameStepsTheWorkThatGoesOnBehindIt) {
  Build();
  SetGameCursor(std::make_unique<Tqe_Cursor>(std::make_unique<platform::NullCursorDevice>()));
  std::vector<std::string> calls;
  SceneHooks& hooks = SceneHookSet();
  hooks.miniGameTick = [&] { calls.push_back("game"); };
  hooks.miniGameSideSteps = [&] { calls.push_back("furnace"); };
  hooks.workSteps = [&] { calls.push_back("work"); };
  Scene().SceneKind = kSceneMiniGame;
  Role()->Tool.ToolId = 45010;
  TileMap()->WorkTargetKind = 1;
  struct Case {
    std::uint8_t activity, workStep;
    bool works;
  };
  for (const Case c : {Case{2, 5, true}, Case{2, 4, false}, Case{3, 5, false}, Case{0, 0, false}}) {
    calls.clear();
    GameCursor()->ActivityMode = c.activity;
    Role()->WorkStep = c.workStep;
    GameCursor()->SetKind(20);
    Scene().Tick();
    EXPECT_EQ(calls, c.works ? (std::vector<std::string>{"game", "furnace", "work"})
                             : (std::vector<std::string>{"game", "furnace"}))
        << int{c.activity} << " " << int{c.workStep};
    EXPECT_EQ(GameCursor()->Kind, c.works ? 21 : 20) << int{c.activity} << " " << int{c.workStep};
  }
  SetGameCursor(nullptr);
}

// The work-object set's edges, and which tools each work-place marker kind takes.
TEST(WorkObjects, TheSetsEdgesAndTheToolsOfEachMarker) {
  for (const std::uint16_t id : {16121, 16125, 44211, 44231, 55001, 55048, 59601, 59630, 59634, 59696})
    EXPECT_TRUE(IsWorkObjectId(id)) << id;
  for (const std::uint16_t id : {0, 16120, 16126, 44210, 44212, 44223, 44230, 59631, 59633, 59664, 59666, 65535})
    EXPECT_FALSE(IsWorkObjectId(id)) << id;
  struct Case {
    std::int32_t kind;
    std::uint16_t tool;
    bool fits;
  };
  for (const Case c : {Case{1, 45010, true}, Case{1, 45001, false}, Case{2, 45425, true}, Case{3, 45401, true},
                       Case{3, 45010, false}, Case{4, 45428, true}, Case{4, 44211, true}, Case{4, 45010, false},
                       Case{0, 45010, false}, Case{5, 45428, false}, Case{-1, 45010, false}})
    EXPECT_EQ(ToolFitsWorkPlace(c.kind, c.tool), c.fits) << c.kind << " " << c.tool;
}

TEST_F(SceneEventsTest, ZoneMapsCheckTheirHolder) {
  Build();
  std::vector<std::int32_t> asked;
  std::uint16_t holder = 9;
  SceneHookSet().zoneHolder = [&](std::int32_t slot) {
    asked.push_back(slot);
    return holder;
  };
  SceneHookSet().ownOrganisation = [] { return std::uint16_t{9}; };
  for (std::uint16_t map : {9605, 9606, 9613, 9701, 9711, 9713, 1000}) {
    Scene().MapId = map;
    Scene().CheckZoneOwner();
  }
  EXPECT_EQ(asked, (std::vector<std::int32_t>{5, 1, 8, 1}));
  Scene().StartRequested = 1;
  holder = 0;
  Scene().MapId = 9601;
  Scene().CheckZoneOwner();
  EXPECT_EQ(asked.size(), 4u);
}

}  // namespace
}  // namespace xv::test
