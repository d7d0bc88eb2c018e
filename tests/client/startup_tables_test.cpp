/*
 * Runs the start-up table load against a temporary folder and checks the global tables it fills
 * and how it reports trouble. The fixture writes a full set of files before each test; a test then
 * removes or replaces the ones it is about and calls Run, which also collects the texts passed to
 * the callback. A missing or damaged effect file, or a missing day-gift file, ends the load with a
 * fatal result, while NPC file trouble is only reported.
 */
#include "client/startup_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/day_login_table.h"
#include "core/dgl_dirty_word.h"
#include "core/effect_table.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/npc_table.h"
#include "support/common/temp_dir.h"
#include "support/core/counted_file_writer.h"
#include "support/core/item_file_writer.h"
#include "support/core/log_capture.h"
#include "support/core/npc_file_writer.h"
#include "support/core/recording_message_box.h"
#include "support/core/word_list_writer.h"

namespace xv {
namespace {

using namespace xv::literals;

class StartupTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables are globals shared by the tests, so each test begins by resetting them. The
    // filter has to exist before Run, because the failure tests read its words after a load that
    // stopped early.
    ResetItemTables();
    ResetNpcTables();
    CreateDirtyWordFilter();
    // A full set of tables, with names in other cases than the game writes them.
    dir.Write("dat/item3.DAT", test::ItemFileBytes({test::PlainItem(1, "zero"), test::PlainItem(7, "a"),
                                                    test::PlainItem(7, ""), test::PlainItem(9, "b")}));
    dir.Write("dat/npc3.dat", test::NpcFileBytes({test::PlainNpc(1, "z"), test::PlainNpc(5, "a"),
                                                   test::PlainNpc(5, "b"), test::PlainNpc(8, "c")}));
    dir.Write("dat/NPC4.DAT", test::NpcFileBytes({test::PlainNpc(1, "z"), test::PlainNpc(6, "xd")}));
    dir.Write("dat/EFFECT.dat", test::CountedFileBytes<EffectRecord>(
                                    {test::EffectWithLists(3, 1, "e", {"AddMaxLife:5"})}));
    dir.Write("dat/dayloginitem.dat",
              test::CountedFileBytes<DayLoginItemRecord>({test::DayGifts(1, 100, 1)}));
    dir.Write("dat/dirtyword.dat", test::WordListFileBytes({"bad", "worse"}));
  }
  void TearDown() override {
    DestroyDirtyWordFilter();
    ResetItemTables();
    ResetNpcTables();
  }
  StartupTablesResult Run() {
    // The callback receives only a view, so the text is copied into a string that outlives the
    // call.
    return LoadStartupTables(dir.path(), [this](std::string_view t) { messages.emplace_back(t); });
  }

  test::TempDir dir;
  test::RecordingMessageBox box;
  std::vector<std::string> messages;
};

TEST_F(StartupTablesTest, LoadsEveryTableAndItsIndex) {
  const StartupTablesResult r = Run();
  ASSERT_TRUE(r.ok) << r.fatalMessage;
  EXPECT_EQ(r.exitCode, 0);
  // The file holds four records, yet the count is two higher; id 48036 sits in slot 4, right after
  // the file's last record. Of the two records with id 7, the index gives the first, slot 1.
  EXPECT_EQ(ItemCount, 6);
  EXPECT_EQ(ItemIndexOf(7), 1);
  EXPECT_EQ(ItemIndexOf(9), 3);
  EXPECT_EQ(ItemIndexOf(48036), 4);
  // Id 6 from the second file goes between ids 5 and 8, so id 8 moves from slot 3 to slot 4. The
  // count equals the last slot's number, as slot 0 is not counted. The merged name "xd" loses its
  // first byte.
  EXPECT_EQ(NpcCount, 4);
  EXPECT_EQ(NpcSlotIndex[5], 2);  // the later slot wins
  EXPECT_EQ(NpcSlotIndex[6], 3);  // merged from the second file
  EXPECT_EQ(NpcTable[3].name.View(), "d");
  EXPECT_EQ(NpcSlotIndex[8], 4);
  ASSERT_NE(EffectTBManager, nullptr);
  ASSERT_NE(EffectTBManager->FindEffect(3), nullptr);
  EXPECT_EQ(EffectTBManager->FindEffect(3)->pairCounts[0], 1);
  ASSERT_NE(DayLoginItemTBManager, nullptr);
  EXPECT_EQ(DayLoginItemTBManager->MaxDay(), 1);
  ASSERT_NE(DirtyWordFilter(), nullptr);
  EXPECT_EQ(DirtyWordFilter()->Words(), (std::vector<Bytes>{"bad", "worse"}));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(box.texts.empty());
}

TEST_F(StartupTablesTest, MissingEffectFileIsFatal) {
  // The name must be spelled as in SetUp: remove() reports no error for a path that does not
  // exist, and the file would stay.
  std::filesystem::remove(dir.path() / "dat" / "EFFECT.dat");
  const StartupTablesResult r = Run();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.fatalMessage, "do not find <dat\\Effect.dat>");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(DirtyWordFilter()->Words().empty());  // start-up stopped at that step
}

TEST_F(StartupTablesTest, MissingDayGiftFileIsFatal) {
  std::filesystem::remove(dir.path() / "dat" / "dayloginitem.dat");
  const StartupTablesResult r = Run();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.fatalMessage, "do not find <dat\\DayLoginItem.dat>");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(box.texts, std::vector<std::string>{"DayLoginItem.Dat Not Found"});
  EXPECT_TRUE(DirtyWordFilter()->Words().empty());  // start-up stopped before the word list
}

TEST_F(StartupTablesTest, DamagedEffectFileIsFatalWithItsReason) {
  test::LogCapture log;
  // Announces 40 records but holds none, so the count cannot match the file's size.
  dir.Write("dat/EFFECT.dat", test::CountedFileBytes<EffectRecord>({}, 40));
  const StartupTablesResult r = Run();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.fatalMessage.find("dat\\Effect.dat"), std::string::npos);
  EXPECT_NE(r.fatalMessage.find("record count 40"), std::string::npos);
  EXPECT_TRUE(log.Contains("record count 40"));
}

TEST_F(StartupTablesTest, NpcFileProblemsAreShownAndStartUpGoesOn) {
  std::filesystem::remove(dir.path() / "dat" / "NPC4.DAT");
  // An empty file gives the read-error text, while the removed one gives the does-not-exist text.
  dir.Write("dat/npc3.dat", "");
  const StartupTablesResult r = Run();
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(messages, (std::vector<std::string>{"Npc3.Dat" + std::string("读档错误"_gbk),
                                                "Npc4.Dat" + std::string("档不存在"_gbk)}));
  EXPECT_EQ(NpcCount, 0);
}

}  // namespace
}  // namespace xv
