// The stage controller's small operations: title-hidden ids, the range-halving effect and the
// command-changing effects, the confession answer, the money-button file, the server list check.
#include "messages/stage_operations.h"

#include "client/prl_files.h"
#include "core/errors.h"
#include "family_test_support.h"
#include "messages/event_message.h"
#include "messages/event_ports.h"
#include "messages/family_common.h"
#include "platform/game_path.h"
#include "support/common/temp_dir.h"
#include "support/core/log_capture.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Exercises the stage controller's small operations through event messages, timed effects and
// direct calls. The fixture stands in for the battle: the range ports read and write one optional
// value, and a counter records how often the commands are rebuilt. Results are read from the
// controller, the sent bytes, the log and these two fields.
class StageOperationsTest : public EventFamilyTest {
 protected:
  void SetUp() override {
    EventFamilyTest::SetUp();
    EventPorts& p = EventPortSet();
    p.playerMoveRange = [this]() -> std::optional<std::uint8_t> { return range; };
    p.setPlayerMoveRange = [this](std::uint8_t r) { range = r; };
    p.setCommandAvailability = [this] { ++rebuilds; };
  }
  // An empty value stands for no running battle; the effects then find no range to change.
  std::optional<std::uint8_t> range;
  int rebuilds = 0;
};

TEST_F(StageOperationsTest, TitleHiddenIdsGrowUpToTwoHundred) {
  EXPECT_FALSE(IsTitleHiddenId(Ctrl(), 5));
  HandleEventMessage(BodyWriter().U8(208).I32(5).Body());
  EXPECT_TRUE(IsTitleHiddenId(Ctrl(), 5));
  EXPECT_FALSE(IsTitleHiddenId(Ctrl(), 6));
  // Ids are stored one by one, and the exception does not undo earlier ones: 6 stays, while 7
  // behind the bad id is not reached.
  EXPECT_THROW(HandleEventMessage(BodyWriter().U8(208).I32(6).U32(0x80000001u).I32(7).Body()), RangeError);
  EXPECT_TRUE(IsTitleHiddenId(Ctrl(), 6));
  EXPECT_FALSE(IsTitleHiddenId(Ctrl(), 7));
  BodyWriter many;
  many.U8(208);
  for (int id = 100; id < 400; ++id) many.I32(id);
  // 5 and 6 are already held, so 198 places remain. They take ids 100 to 297, and 298 throws.
  EXPECT_THROW(HandleEventMessage(many.Body()), RangeError);
  EXPECT_TRUE(IsTitleHiddenId(Ctrl(), 297)) << "the 200th id stays";
  EXPECT_FALSE(IsTitleHiddenId(Ctrl(), 298));
}

TEST_F(StageOperationsTest, RangeHalvingAndCommandEffects) {
  struct Case {
    std::uint8_t before, saved, during;
  };
  // The last argument 0 starts the effect and 1 ends it. Halving is whole-number division, so 7
  // becomes 3, but a range of 1 stays 1 rather than dropping to 0.
  for (const Case& k : {Case{1, 1, 1}, Case{7, 7, 3}}) {
    range = k.before;
    OnTimedEffect(Ctrl(), 27173, 0);
    EXPECT_EQ(Ctrl().RangeHalved, 1);
    EXPECT_EQ(Ctrl().SavedRange, k.saved);
    EXPECT_EQ(range, k.during);
    OnTimedEffect(Ctrl(), 27173, 1);
    EXPECT_EQ(Ctrl().RangeHalved, 0);
    EXPECT_EQ(range, k.before);
    EXPECT_EQ(Ctrl().SavedRange, 0);
  }
  // Ending outside a battle keeps the saved range for a later end.
  range = 7;
  OnTimedEffect(Ctrl(), 27173, 0);
  range.reset();
  OnTimedEffect(Ctrl(), 27173, 1);
  EXPECT_EQ(Ctrl().SavedRange, 7);

  range = 4;
  OnTimedEffect(Ctrl(), 15906, 0);
  OnTimedEffect(Ctrl(), 15907, 0);
  OnTimedEffect(Ctrl(), 11180, 1);
  // The three calls together cause a single rebuild.
  EXPECT_EQ(rebuilds, 1);
  range.reset();
  OnTimedEffect(Ctrl(), 11180, 0);
  EXPECT_EQ(rebuilds, 1) << "only while a battle runs";
}

// The fourth byte is 1 for yes and 2 for no, followed by the number in four bytes, lowest first:
// 0x01020304 goes out as 04030201. The number -1 sends nothing.
TEST_F(StageOperationsTest, ConfessionAnswers) {
  AnswerConfession(false, 5);
  AnswerConfession(true, 0x01020304);
  AnswerConfession(true, -1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"31b3020205000000", "31b3020104030201"}));
}

TEST_F(StageOperationsTest, MoneyButtonsOpenTheMallAndTheTopUp) {
  int mall = 0, topUp = 0;
  EventPortSet().openMall = [&] { ++mall; };
  EventPortSet().openTopUp = [&] { ++topUp; };
  // Two of the four ids open a window, one each; the others are ignored without an exception.
  for (int id : {0, 1, 2, -1}) OpenMoneyButtonWindow(id);
  EXPECT_EQ(mall, 1);
  EXPECT_EQ(topUp, 1);
}

// The directory is empty, so both checks fail to read the file, yet only the first leaves a line,
// as information and not as an error.
TEST_F(StageOperationsTest, AMissingServerListIsLoggedOnce) {
  TempDir dir;
  const platform::GameFiles files(dir.path());
  LogCapture log;
  CheckServerIni(files);
  CheckServerIni(files);
  EXPECT_TRUE(log.Errors().empty());
  ASSERT_EQ(log.Infos().size(), 1u);
  EXPECT_TRUE(log.Contains("server.ini cannot be read"));
}

}  // namespace
}  // namespace xv::test
