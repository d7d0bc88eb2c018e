// The refreshable storage: the refresh gates (20 free places, 60000 ms, the button's 2000 ms),
// the reward lists of 93/1/1 into the 50 slots, claims and their results, the countdown text.
#include "features/economy/back_handle.h"

#include <memory>

#include "client/stage_parts.h"
#include "core/net_common.h"
#include "fixture_writers/post_bodies.h"
#include "messages/family_ports.h"
#include "messages/family_test_support.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

constexpr std::uint16_t kBackTea = 10006, kBackJade = 10007;

class BackHandleTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    platform::SetWallClockFromElapsedForTests([this] { return elapsedMs; });
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    NameItem(kBackTea, 42, "茶叶");
    NameItem(kBackJade, 43, "玉佩");
    RegisterBackHandle();
    ClearSent();
  }
  void TearDown() override {
    DiscardBackHandle();
    ClearStageParts();
    ResetFamilyPorts();
    platform::ResetClocksForTests();
    FamilyTest::TearDown();
  }
  void ClearSent() { Ctrl().Commute().ClearSendQueues(); }
  // 93 as the notice family hands it on: the reader after the sub-code and the result.
  void Answer(const Bytes& body) {
    TNetCommon_Read in;
    in.SetBuffer(body, 3);
    const auto result = static_cast<std::uint8_t>(body[1]);
    if (result == 1) Ports().readRewardList(in);
    if (result == 3) Ports().readClaimResult(in);
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    const TLF_ListBoxBack& box = *BackHandle().Window->ListBox;
    for (std::int32_t i = 0; i < box.LineCount; ++i) out.push_back(platform::GbkToUtf8(box.Lines[static_cast<std::size_t>(i)]));
    return out;
  }
  static fixture::RewardRecord Reward(std::int32_t key, std::uint16_t id, std::int32_t count) { return {key, 7, id, count}; }

  std::uint64_t elapsedMs = 1000000;
  ToolkitScope toolkit;
};

TEST_F(BackHandleTest, TheFirstOpeningRefreshesAndLaterOnesOnlyList) {
  TLF_BackHandle& back = BackHandle();
  back.Open();
  EXPECT_TRUE(back.Window->Visible);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"c1010332"}));  // 50 free places
  EXPECT_EQ(back.FirstOpen, 0);
  ClearSent();
  back.Close();
  back.Open();
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  EXPECT_EQ(Notes().back(), "您没有任何物品");
}

// The world's set-up makes the storage afresh, hidden with the window manager; its first opening
// in that world asks for a refresh again.
TEST_F(BackHandleTest, EachWorldSetUpMakesTheStorageAfresh) {
  BuildStagePart(Ctrl(), StagePart::WorldBank);
  TLF_BackHandle* made = ExistingBackHandle();
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(made->Window->Visible);
  EXPECT_GE(MenuHandler()->Windows.IndexOf(made->Window.get()), 0);
  made->Open();
  made->StoreRecord(BackRecord{5, 7, kBackTea, 1});
  ClearSent();
  BuildStagePart(Ctrl(), StagePart::WorldBank);
  EXPECT_EQ(ExistingBackHandle()->RecordCount, 0);
  ExistingBackHandle()->Open();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"c1010332"}));
}

TEST_F(BackHandleTest, RefreshGatesByFreePlacesAndTheMinute) {
  TLF_BackHandle& back = BackHandle();
  const struct {
    int used;
    std::uint64_t since;  // ms since the last request
    const char* sent;
    const char* note;
  } cases[] = {
      {31, 60000, "", "背包已有物品,暂时无法刷新"},  // 19 free
      {30, 60000, "c1010314", ""},                    // 20 free, the minute is over
      {0, 59999, "", "还未到刷新时间"},
      {0, 60000, "c1010332", ""},
  };
  for (const auto& c : cases) {
    back.Reset();
    for (int i = 0; i < c.used; ++i) back.StoreRecord({i + 1, 0, kBackTea, 1});
    back.RefreshWatch.Start();
    elapsedMs += c.since;
    ClearSent();
    const std::size_t notes = Notes().size();
    back.TryRefresh();
    EXPECT_EQ(Sent(), c.sent[0] ? std::vector<std::string>{c.sent} : std::vector<std::string>{}) << c.used << " " << c.since;
    if (c.note[0]) EXPECT_EQ(Notes().back(), c.note);
    else EXPECT_EQ(Notes().size(), notes);
  }
  // The refresh button: a second press within 2000 ms only tells.
  back.Reset();
  ClearSent();
  back.Window->OnRefreshClick();
  elapsedMs += 1999;
  back.Window->OnRefreshClick();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"c1010332"}));
  EXPECT_EQ(Notes().back(), "还未到刷新时间");
  // Nothing is sent for no free place; above 50 the byte is 0.
  ClearSent();
  back.SendRefresh(0);
  back.SendRefresh(51);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"c1010300"}));
}

TEST_F(BackHandleTest, RewardListsFillTheSlotsAndListThem) {
  TLF_BackHandle& back = BackHandle();
  Answer(fixture::RewardListBody(1, {Reward(5, kBackTea, 3), Reward(6, kBackJade, 1), Reward(9, kBackTea, 2)}));
  EXPECT_EQ(back.RecordCount, 3);
  EXPECT_EQ(back.Records[1].Spare, 7);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"茶叶            X 3", "玉佩            X 1", "茶叶            X 2"}));
  // The flag 0 keeps the records and lists them again.
  Answer(fixture::RewardListBody(0, {}));
  EXPECT_EQ(back.RecordCount, 3);
  EXPECT_EQ(Lines().size(), 3u);
  // The flag with count 0 empties the backpack.
  Answer(fixture::RewardListBody(1, {}));
  EXPECT_EQ(back.RecordCount, 0);
  EXPECT_EQ(Notes().back(), "您没有任何物品");
  // A count beyond the body ends at the body; records past 50 are dropped.
  Bytes cut = fixture::RewardListBody(1, {Reward(1, kBackTea, 1), Reward(2, kBackTea, 1)});
  cut[3] = 9;
  Answer(cut);
  EXPECT_EQ(back.RecordCount, 2);
  std::vector<fixture::RewardRecord> many;
  for (int i = 1; i <= 55; ++i) many.push_back(Reward(i, kBackTea, i));
  Answer(fixture::RewardListBody(1, many));
  EXPECT_EQ(back.RecordCount, 50);
  EXPECT_EQ(back.Records[49].Key, 50);
}

// Records without a key or an item take no slot and are not counted, however many arrive.
TEST_F(BackHandleTest, RecordsWithoutKeyOrItemAreNotStored) {
  TLF_BackHandle& back = BackHandle();
  std::vector<fixture::RewardRecord> blank(51, Reward(0, kBackTea, 1));
  blank.push_back(Reward(4, 0, 1));
  blank.push_back(Reward(8, kBackJade, 2));
  Answer(fixture::RewardListBody(1, blank));
  EXPECT_EQ(back.RecordCount, 1);
  EXPECT_EQ(back.FreeSlots(), 49);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"玉佩            X 2"}));
  Answer(fixture::RewardListBody(1, {Reward(0, kBackTea, 1)}));
  EXPECT_EQ(back.RecordCount, 0);
  EXPECT_EQ(Notes().back(), "您没有任何物品");
}

TEST_F(BackHandleTest, ClaimsRemoveTheirRecordsAndCongratulate) {
  TLF_BackHandle& back = BackHandle();
  Answer(fixture::RewardListBody(1, {Reward(5, kBackTea, 3), Reward(6, kBackJade, 1), Reward(9, kBackTea, 2), Reward(9, kBackJade, 4)}));
  // The middle record of three moves the later ones up; both records of key 9 go together.
  Answer(fixture::ClaimResultBody(6));
  EXPECT_EQ(Notes().back(), "恭喜您领取了玉佩*1");
  EXPECT_EQ(back.RecordCount, 3);
  EXPECT_EQ(back.Records[1].Key, 9);
  Answer(fixture::ClaimResultBody(9));
  EXPECT_EQ(back.RecordCount, 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"茶叶            X 3"}));
  // Keys of 0 or below, unknown keys and unknown items change nothing.
  back.StoreRecord({11, 0, 999, 1});
  const std::size_t notes = Notes().size();
  for (std::uint32_t key : {0u, 0xFFFFFFFFu, 77u, 11u}) Answer(fixture::ClaimResultBody(key));
  EXPECT_EQ(Notes().size(), notes);
  EXPECT_EQ(back.RecordCount, 2);
}

TEST_F(BackHandleTest, ARowClickClaimsItsRecordAtMostEveryTwoSeconds) {
  TLF_BackHandle& back = BackHandle();
  Answer(fixture::RewardListBody(1, {Reward(5, kBackTea, 3), Reward(0x0102, kBackJade, 1)}));
  back.Open();
  ClearSent();
  TLF_ListBoxBack& box = *back.Window->ListBox;
  const WidgetRect r = box.ScreenRect();
  const std::int32_t x = r.left + 25, row2 = r.top + 10 + box.RowHeight + 2;
  box.MouseLeftDown(0, x, row2);
  box.MouseLeftDown(0, x, row2);  // within 2000 ms: ignored
  elapsedMs += 2000;
  box.MouseLeftDown(0, r.left + 300, r.top + 200);  // no row: the selection again
  EXPECT_EQ(Sent(), (std::vector<std::string>{"c1010202010000" "02", "c1010202010000" "02"}));
  EXPECT_EQ(box.Selection, 2);
}

TEST_F(BackHandleTest, TheCountdownShowsOneSecondAtLeastUntilTheMinuteIsOver) {
  const struct {
    std::int64_t elapsed;
    const char* text;
  } cases[] = {{0, "刷新时间:60秒"}, {1500, "刷新时间:58秒"}, {59999, "刷新时间:1秒"}, {60000, "刷新时间:1秒"}, {60001, "刷新时间:可刷新"}};
  for (const auto& c : cases) EXPECT_EQ(platform::GbkToUtf8(TLF_BackFormReciveObj::RefreshTimeText(c.elapsed)), c.text) << c.elapsed;
}

}  // namespace
}  // namespace xv::test
