// The work areas and farm plots, and the server's work answers.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "client/server_message_table.h"
#include "features/rooms/work_messages.h"
#include "fixture_writers/body_writer.h"
#include "rooms_test_support.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using fixture::BodyWriter;

// Item ids go out low byte first, so the expected hex shows 45010 (0xAFD2) as d2af, 45014 (0xAFD6)
// as d6af and 44201 (0xACA9) as a9ac.
constexpr std::uint16_t kAxe = 45010, kRod = 45001, kPick = 45007, kHoe = 45014, kSeed = 44201;

// The links read this class's members at the moment they are called, so a test can change the map,
// the pointed kind, the plot or the cursor between two calls and the work object sees it at once.
class WorkTest : public test::RoomsTest {
 protected:
  // The base set-up comes first because it makes the work object. The handlers must be registered
  // before Dispatch can reach them, and Jing starts at 100 because work is refused at 0.
  void SetUp() override {
    RoomsTest::SetUp();
    RegisterWorkHandlers();
    WorkLinkSet().mapId = [this] { return map; };
    WorkLinkSet().pointedWorkKind = [this] { return pointed; };
    WorkLinkSet().plotUnderPointer = [this] { return plotUnderPointer; };
    WorkLinkSet().cursorKind = [this] { return cursor; };
    WorkLinkSet().setCursorKind = [this](std::int32_t k) { cursor = k; };
    OwnRole().Jing = 100;
    NameItem(kSeed, 41, "麦种");
    NameItem(30001, 42, "松木");
  }
  // Some tests put lambdas into the message links that capture their local counters by reference,
  // so these links are emptied before the next test. The base class resets the work links, whose
  // lambdas capture the test object.
  void TearDown() override {
    WorkMessageLinkSet() = {};
    RoomsTest::TearDown();
  }
  void Dispatch(std::uint8_t code, const Bytes& body) { DispatchToHandler(Ctrl(), code, body); }

  // Pointed kind 1 is a tree, 3 ore and 4 a farm plot. Cursor 22 stands for work mode, and 0 for
  // having left it.
  std::int32_t map = 1000, pointed = 1, plotUnderPointer = -1, cursor = 22;
};

// Each case gives a map, a work type and a point, and the area expected, with -1 for none. 999 and
// 13000 have no areas even for a point that map 1000 finds, and x 90000 is inside area 53 while
// 90244 is past its edge.
TEST_F(WorkTest, AreasAreSearchedByTheMapsFirstNumber) {
  struct Case {
    std::int32_t map, type, x, y, area;
  };
  // Map 1000 searches areas 1..5; 9122 trees from 57; 9123 ore 60 alone; 9350 ten areas from 50.
  for (const Case& c : {Case{1000, 1, 7600, 2800, 1}, Case{999, 1, 7600, 2800, -1}, Case{13000, 1, 7600, 2800, -1},
                        Case{9122, 1, 600, 600, 57}, Case{9123, 3, 200, 200, 60}, Case{9123, 3, 100, 100, -1},
                        Case{9350, 1, 3000, 3000, 50}, Case{9350, 3, 100, 100, 59}, Case{11000, 1, 90000, 4000, 53},
                        Case{11000, 1, 90244, 4000, -1}}) {
    map = c.map;
    EXPECT_EQ(Work().AreaAt(c.x, c.y, c.type), c.area) << c.map << " type " << c.type;
  }
  plotUnderPointer = 7;
  EXPECT_EQ(Work().AreaAt(0, 0, 4), 7);
  // During automatic work the remembered plot replaces the one under the pointer, so moving the
  // mouse does not change the target.
  OwnRole().AutoWorkKind = 1;
  OwnRole().RememberedPlot = 3;
  EXPECT_EQ(Work().AreaAt(0, 0, 4), 3);
}

// A refused start returns false and must queue nothing; the notes, compared once near the end,
// tell the refusals apart. The rod on a tree leaves no note, while the point outside the areas
// still notes the chopping before it fails.
TEST_F(WorkTest, StartingChecksToolTileEnergyAndPractice) {
  EXPECT_FALSE(Work().StartWork(7600, 2800, kRod, 0, 1)) << "a rod on a tree";
  EXPECT_TRUE(TakeSent().empty());
  OwnRole().Jing = 0;
  EXPECT_FALSE(Work().StartWork(7600, 2800, kAxe, 0, 1));
  OwnRole().Jing = 100;
  EXPECT_TRUE(Work().StartWork(7600, 2800, kAxe, 3, 9));
  // 0x5A start: serial, sub-code 1, type 1, tool sub 9, tool 45010, value 3, area 1.
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  // Ten hex digits are skipped: the message code and a four-byte serial, whose value the test does
  // not fix.
  EXPECT_EQ(sent[0].substr(0, 2), "5a");
  EXPECT_EQ(sent[0].substr(10), "0101" "09" "d2af" "0300" "01");
  map = 12000;  // area 56 of the trees without the logging master
  EXPECT_FALSE(Work().StartWork(5400, 8700, kAxe, 0, 1));
  EXPECT_FALSE(Work().StartWork(100, 100, kAxe, 0, 1)) << "no area holds the point";
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"(精力不足)好..累..喔....", "砍树...", "等级不足 无法在此工作区工作", "砍树..."}));
  pointed = 4;
  plotUnderPointer = 3;
  // The hoe needs something sown in the plot, the seed does not: the same plot 3 refuses the one
  // and accepts the other.
  EXPECT_FALSE(Work().StartWork(0, 0, kHoe, 0, 1)) << "an empty plot";
  EXPECT_TRUE(Work().StartWork(0, 0, kSeed, 0, 1));
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"5b03" "a9ac"}));
}

TEST_F(WorkTest, TheHoeAndTheHarvestSendThePlotBeforeTheSubCode) {
  pointed = 4;
  plotUnderPointer = 3;
  // Without a sown plot the hoe would be refused. The harvest call names no plot; it uses the one
  // that the start below made current.
  Work().SowPlot(5000, 3, kSeed);
  ASSERT_TRUE(Work().StartWork(0, 0, kHoe, 0x0102, 7));
  Work().HarvestOwnPlot(kHoe, 0x0102, 6);
  // 0x5C: serial, plot 3, sub-code 1 (start) or 2 (harvest), tool 45014, value 0x0102, tool sub.
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 2), "5c");
  EXPECT_EQ(sent[0].substr(10), "03" "01" "d6af" "0201" "07");
  EXPECT_EQ(sent[1].substr(0, 2), "5c");
  EXPECT_EQ(sent[1].substr(10), "03" "02" "d6af" "0201" "06");
  // The client empties the plot as it sends the harvest, before any answer arrives.
  EXPECT_EQ(Work().Plot(3)->Seed, 0);
}

TEST_F(WorkTest, OreArea59AsksTheMiningMasterUnlessAResumedWorkWaivedIt) {
  // On this map the point (100, 100) is ore area 59, as the area test shows.
  map = 9350;
  pointed = 3;
  EXPECT_FALSE(Work().StartWork(100, 100, kPick, 0, 1));
  EXPECT_TRUE(TakeSent().empty());
  Work().MiningWaiver = 1;
  EXPECT_TRUE(Work().StartWork(100, 100, kPick, 0, 1));
  EXPECT_EQ(TakeSent().size(), 1u);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"等级不足 无法在此工作区工作", "挖矿..."}));
}

TEST_F(WorkTest, StepsGoOutEvery8000MsCarryingAtMost2000) {
  ASSERT_TRUE(Work().StartWork(7600, 2800, kAxe, 0, 1));
  // Takes the start message out of the queue, so that tick counts just the steps.
  TakeSent();
  const auto tick = [this](std::uint32_t at) {
    now = at;
    Work().WorkTick(kAxe, 0, 1);
    return TakeSent().size();
  };
  EXPECT_EQ(tick(100000), 0u);
  // Exactly 8,000 ms is not enough; the step goes out once the time is exceeded. At 108020 it is
  // 20 ms over, and those 20 ms are carried.
  EXPECT_EQ(tick(108000), 0u);
  EXPECT_EQ(tick(108020), 1u);
  EXPECT_EQ(Work().WorkCarry, 20u);
  EXPECT_EQ(tick(119020), 1u);
  EXPECT_EQ(Work().WorkCarry, 2000u) << "11,000 ms later carries 2,000, not 3,000";
  cursor = 0;  // the player left work mode
  // Only 80 ms have passed, so this message comes from leaving work mode and not from the step
  // time. The timer then stands at 0, meaning stopped.
  EXPECT_EQ(tick(119100), 1u);
  EXPECT_EQ(Work().WorkTimerStart, 0u);
}

TEST_F(WorkTest, OtherPlotsGrowByTimeOnceStarted) {
  Work().SowPlot(5000, 2, kSeed);
  const auto grow = [this](std::uint32_t at) {
    now = at;
    Work().GrowPlots();
    return Work().Plot(2)->Stage;
  };
  EXPECT_EQ(grow(100000), 1);
  EXPECT_EQ(grow(120000), 1) << "sown, growth not started";
  // Growth counts from this call, at 120000, and not from the sowing. Each stage takes 4,000 ms,
  // so 124000 gives stage 2. The next look, 12,000 ms later, climbs three stages in one call and
  // reaches 5.
  Work().StartPlotGrowth(5000, 2);
  EXPECT_EQ(grow(124000), 2);
  EXPECT_EQ(grow(136000), 5);
  // Exactly 1,000 ms at stage 5 still keeps the plot; it is cleared when that is exceeded.
  EXPECT_EQ(grow(137000), 5);
  EXPECT_EQ(grow(137100), 0) << "more than 1,000 ms at stage 5";
}

TEST_F(WorkTest, PlotMessagesKeepChildPlotsAndIgnorePlotsOutsideTheField) {
  // The owner number marks this as a child's plot; the plot list must leave it at stage 1 while it
  // sets plot 2 to stage 4.
  Work().SowPlot(30000077, 1, kSeed);  // a child's plot
  Dispatch(108, BodyWriter().U8(3).U16(kSeed).U8(2).U8(4).U16(kSeed).U8(1).Body());
  EXPECT_EQ(Work().Plot(1)->Stage, 1);
  EXPECT_EQ(Work().Plot(2)->Stage, 4);
  EXPECT_EQ(Work().Plot(2)->GrowthTime, 1000u);
  Dispatch(103, BodyWriter().U8(2).U8(0).U8(0).U8(3).U8(21).U8(3).Body());
  EXPECT_EQ(Work().Plot(2)->Seed, 0);
  // Each group is a work type, a count and that many pairs of area and state: type 1 with areas 5
  // and 58, then type 3 with area 60.
  Dispatch(109, BodyWriter().U8(1).U8(2).U8(5).U8(1).U8(58).U8(1).U8(3).U8(1).U8(60).U8(1).Body());
  EXPECT_EQ(Work().AreaState(1, 5), 1);
  EXPECT_EQ(Work().AreaState(3, 60), 1);
  // The own plot harvested: with no own plot (0) nothing goes out.
  Work().CurrentArea = 0;
  Work().HarvestOwnPlot(kHoe, 0, 1);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(WorkTest, GatherResultsNoteIgnoreAndRecord) {
  Dispatch(100, BodyWriter().U16(12183).U8(0).U8(0).U8(0).U32(0).Body());
  EXPECT_TRUE(Notes().empty()) << "an ignored item says nothing, even as a failure";
  // A count of 0 is a failure, and the text follows the kind of work last done, with a general one
  // for kind 0.
  for (auto [kind, text] : {std::pair{1, "好硬的木头,手都长水泡了..."}, {2, "鱼都不吃饵,等到快睡着..."},
                            {3, "好难挖,手都长水泡了..."}, {4, "耕种失败"}, {0, "工作失败"}}) {
    Work().LastWorkKind = static_cast<std::uint8_t>(kind);
    // Cleared on each pass so that the comparison sees this kind's text alone.
    services.Notes.clear();
    Dispatch(100, BodyWriter().U16(30001).U8(0).U8(0).U8(3).U32(50).Body());
    EXPECT_EQ(Notes(), (std::vector<std::string>{text})) << kind;
  }
  // The body is item, count 2, craft 1, level 4 and experience; the level goes into the player's
  // entry for craft 1.
  Dispatch(100, BodyWriter().U16(30001).U8(2).U8(1).U8(4).U32(77).Body());
  EXPECT_EQ(Notes().back(), "得到 松木");
  EXPECT_EQ(OwnRole().LifeSkills[1].Level, 4);
  // Left behind by the settings while automatic work runs: handed back as a 0x99 "#" body.
  WorkLinkSet().autoWorkRunning = [] { return true; };
  WorkLinkSet().leaveGatheredItem = [](std::uint16_t id) { return id == 30001; };
  TakeSent();
  Dispatch(100, BodyWriter().U16(30001).U8(2).U8(1).U8(4).U32(77).Body());
  // After the code and "#" come item 30001 (0x7531) and, last, the count 2, both low byte first.
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"99" "23" "3175" "0000" "00" "0200"}));
}

TEST_F(WorkTest, AnExhaustedSpotEndsTheWorkAndSowingAnswersByResult) {
  ASSERT_TRUE(Work().StartWork(7600, 2800, kAxe, 0, 1));
  OwnRole().WorkStep = 5;
  Dispatch(101, BodyWriter().U8(1).U8(1).U32(0x10000).Body());  // 16 bits of 65,536: none left
  EXPECT_EQ(Work().AreaState(1, 1), 0);
  EXPECT_EQ(OwnRole().WorkStep, 0);
  EXPECT_EQ(cursor, 0);
  OwnRole().OwnId = 5000;
  // Only the answer for the player's own id makes its plot, 4, the current one; those for 6000
  // leave it alone. Result 3 sows plot 5 with its growth time set to 1, and result 2 gives the
  // failure note.
  Dispatch(102, BodyWriter().U32(5000).U8(4).U16(kSeed).U8(1).Body());
  Dispatch(102, BodyWriter().U32(6000).U8(5).U16(kSeed).U8(3).Body());
  Dispatch(102, BodyWriter().U32(6000).U8(6).U16(kSeed).U8(2).Body());
  EXPECT_EQ(Work().CurrentArea, 4);
  EXPECT_EQ(Work().Plot(5)->GrowthTime, 1u);
  EXPECT_EQ(Notes().back(), "播种失败!");
}

TEST_F(WorkTest, LifeSkillLabels) {
  struct Case {
    std::uint8_t kind, profession;
    std::uint16_t level;
    std::uint32_t experience;
    const char* label;
  };
  // Crafts count from 1 here, so weaving is 3 although skill id 220020 holds it as 2. Kind and
  // craft both 0 give no label. The last percentage equals 4294967295 x 100 / 160; the product
  // does not fit in 32 bits and needs wider arithmetic.
  for (const Case& c : {Case{0, 3, 6, 250, "_织布 等级:6/25%"}, Case{2, 0, 1, 0, "(月) 等级:1/0%"}, Case{0, 0, 9, 9, ""},
                        Case{1, 11, 0, 0xFFFFFFFF, "(日)_厨师 等级:0/2684354559%"}}) {
    const Bytes record = BodyWriter().U8(c.kind).U8(c.profession).U16(c.level).U32(c.experience).Body();
    EXPECT_EQ(platform::GbkToUtf8(FormatLifeSkillLabel(record)), c.label);
  }
}

TEST_F(WorkTest, ABrokenToolIsRemovedAndOnlyItem45005KeepsTheCursorAction) {
  int cancels = 0;
  WorkMessageLinkSet().cancelCursorAction = [&] { ++cancels; };
  // Both tools are of category '#'.
  NameItem(45011, 43, "锯子");
  NameItem(45005, 44, "鱼网");
  ItemTable[43].kind = '#';
  ItemTable[44].kind = '#';
  for (const auto& [id, name, cancelled] : {std::tuple{45011, "锯子", 1}, {45005, "鱼网", 0}}) {
    cancels = 0;
    const auto tool = static_cast<std::uint16_t>(id);
    // The two values after the tool id, 9 and 3, must match those in the message, which uses them
    // to find the item to remove.
    OwnRole().AddItem({tool, 9, 3}, ItemState::Ready);
    OwnRole().WorkStep = 5;
    Dispatch(105, BodyWriter().U16(tool).U16(9).U8(3).U8(0).Body());
    EXPECT_EQ(Notes().back(), std::string(name) + " 坏掉了!");
    EXPECT_EQ(OwnRole().CountItem(tool), 0) << id;
    EXPECT_EQ(OwnRole().WorkStep, 0);
    EXPECT_EQ(cancels, cancelled) << id;
  }
}

TEST_F(WorkTest, TheRestEndTakesTheMoneyEvenWhenItFails) {
  int finished = 0;
  WorkMessageLinkSet().finishEffect = [&] { ++finished; };
  Dispatch(95, BodyWriter().U8(2).U8(2).U32(4321).Body());
  EXPECT_EQ(OwnRole().Money, 4321u);
  OwnRole().MaxJing = 80;
  // This body ends before the money field, which then counts as 0 and overwrites the 4321. Success
  // sets Jing to the maximum, here down from 100 to 80.
  Dispatch(95, BodyWriter().U8(2).U8(1).Body());
  EXPECT_EQ(OwnRole().Money, 0u);
  EXPECT_EQ(OwnRole().Jing, 80);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"休息失败", "结束休息,你感到精神饱满."}));
}

}  // namespace
}  // namespace xv
