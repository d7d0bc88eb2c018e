// The battleground store: its table by map and kind, the goods a table offers, the gold and slot
// checks of buying, the quantity match of selling, and what closing does to the battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "core/gbk_text.h"
#include "core/request_queue.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/rov_dota_store.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "fixture_writers/battlefield_bodies.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/resource_root.h"
#include "support/battle/battle_kit.h"
#include "support/common/temp_dir.h"
#include "support/resources/mrg_writer.h"
#include "support/ui/menu_archive_writer.h"
#include "ui/ods_grid.h"
#include "ui/ods_scroll_bar.h"

namespace xv {
namespace {

using fixture::StoreGood;
using fixture::StoreTableBytes;

// Drives the battleground store from table file to sent record: a test writes goods to a temporary
// resource directory, opens the store on them, and buys, sells or closes. Results come back
// through two lists, the notices shown to the player and the requests handed to the sink. The
// player is record 2, with 100 gold, and both the panel and the store work on that shared record.
// Resets come before the hooks are set, so nothing left by an earlier test takes part.
class DotaStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBattlefieldData();
    ResetBattlegroundPorts();
    ResolveResourceRoot(dir.path().string());
    BattlePortSet().ownMapId = [this] { return map; };
    BattlegroundPortSet().notice = [this](std::string_view text, int) { notices.push_back(std::string(text)); };
    SetRequestSink([this](const std::string& r) { sent.push_back(r); });
    Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
    panel.OwnRecord = panel.ShownRecord = 2;
    BattlefieldPlayerRecord(2).PlayerId = 500;
    BattlefieldPlayerRecord(2).Gold = 100;
  }
  // The battle state goes first, so the store is closed with no battle behind it. The sink and the
  // notice hook capture this fixture, so both must be dropped before it is destroyed.
  void TearDown() override {
    SetBattleState(nullptr);
    CloseDotaStore();
    SetRequestSink({});
    FreeBattlegroundPanel();
    ResetBattlegroundPorts();
    ResetBattlefieldData();
    ResetResourceRootsForTests();
  }
  // The goods go to dthing.tbl whatever the map, so they reach the store only where map and kind
  // pick that name, as 17001 with kind 0 does.
  TRov_DotaStore& Open(const std::vector<StoreGood>& goods, int kind = 0) {
    dir.Write("dat/dthing.tbl", StoreTableBytes(goods));
    TRov_DotaStore* store = OpenDotaStore(kind);
    EXPECT_NE(store, nullptr);
    return *store;
  }
  test::RecordingBattlePorts ports;
  test::TempDir dir;
  // The hook reads this member at each call, so a test changes map by plain assignment.
  std::int32_t map = 17001;
  std::vector<std::string> notices, sent;
};

TEST_F(DotaStoreTest, TableByMapAndKind) {
  struct Case {
    std::int32_t map;
    int kind;
    std::string_view path;
  };
  // Neither number decides alone: kind 3 gives dthing4 on 17128 but dthing2 on 17050, and kind 5
  // gives dthing5 on 17339 but the plain table on 17340.
  for (const Case& c : {Case{17128, 3, "\\dat\\dthing4.tbl"}, Case{17128, 4, "\\dat\\dthing3.tbl"},
                        Case{17320, 0, "\\dat\\dthing3.tbl"}, Case{17050, 3, "\\dat\\dthing2.tbl"},
                        Case{17339, 5, "\\dat\\dthing5.tbl"}, Case{17340, 5, "\\dat\\dthing.tbl"},
                        Case{17341, 6, "\\dat\\dthing6.tbl"}, Case{17001, 0, "\\dat\\dthing.tbl"}})
    EXPECT_EQ(StoreTablePath(c.map, c.kind), c.path) << c.map << " kind " << c.kind;
}

TEST_F(DotaStoreTest, GoodsAreTheNonZeroEntriesAmongTheFirstN) {
  // Three goods, so only entries 1..3 are looked at: entry 7 is not offered.
  const auto table = ParseStoreTable(StoreTableBytes({{1, 32201, 1, 10}, {3, 32203, 5, 30}, {7, 32207, 1, 70}}));
  ASSERT_TRUE(table);
  const std::vector<BattlefieldItem> goods = StoreGoods(*table);
  ASSERT_EQ(goods.size(), 2u);
  EXPECT_EQ(goods[0].Id, 32201);
  EXPECT_EQ(goods[1].Id, 32203);
  EXPECT_EQ(goods[1].Count, 5);
  // The goods page has a cell for each of the three goods, the first two filled.
  const auto& page = Open({{1, 32201, 1, 10}, {3, 32203, 5, 30}, {7, 32207, 1, 70}}).GoodsGrid->Pages[0];
  // Goods are packed to the front: 32203 moves from entry 3 to the second cell, and the third cell
  // stays with item 0. The page belongs to the store, so the reference ends with the close below.
  ASSERT_EQ(page.size(), 3u);
  EXPECT_EQ(page[1].ItemId, 32203);
  EXPECT_EQ(page[2].ItemId, 0);
  CloseDotaStore();
  // Over 255 goods the count stays at 255 rather than wrapping.
  std::vector<StoreGood> many;
  // A one-byte count would turn 300 into 44. The ids run from 30001 to 30300, which still fit the
  // signed 16-bit cast.
  for (int i = 1; i <= 300; ++i) many.push_back({i, static_cast<std::int16_t>(30000 + i), 1, 1});
  EXPECT_EQ(StoreGoods(*ParseStoreTable(StoreTableBytes(many))).size(), 255u);
  // The second argument sets the file length. One byte under 48,000 is refused, while extra bytes
  // past it are accepted.
  EXPECT_FALSE(ParseStoreTable(StoreTableBytes({}, 47999)));
  EXPECT_TRUE(ParseStoreTable(StoreTableBytes({{500, 1, 1, 1}}, 48100)));
}

TEST_F(DotaStoreTest, FileCasesMakeOrRefuseTheStore) {
  TRov_DotaStore* store = OpenDotaStore(0);
  ASSERT_NE(store, nullptr) << "no file: an empty store";
  EXPECT_FALSE(store->HasTable);
  EXPECT_TRUE(store->Goods.empty());
  // The first store must be gone before the short file is tried, or the last check would find it
  // instead of none.
  CloseDotaStore();
  dir.Write("dat/dthing.tbl", StoreTableBytes({{1, 32201, 1, 10}}, 47000));
  EXPECT_EQ(OpenDotaStore(0), nullptr) << "a short table makes no store";
  EXPECT_EQ(DotaStore(), nullptr);
}

// The goods bar keeps its buttons and thumb but draws no track and no pressed track.
TEST_F(DotaStoreTest, TheGoodsBarHasNoTrackPictures) {
  // Pictures are really there when the bar is built, so the two -1 values below cannot be put down
  // to an empty library.
  dir.Write("pic/menu.mrg", test::BuildMrgArchive({{"aaa000", test::SeededMenuPicture(4, 4, 1)},
                                                    {"cwugon21", test::SeededMenuPicture(15, 200, 2)},
                                                    {"vscrBG", test::SeededMenuPicture(15, 300, 3)}}));
  CreateCachePicDB("pic\\menu.mrg", MenuBlockBudgetFor(1));
  const TOds_ScrollBar* bar = Open({{1, 32201, 1, 10}}).GoodsGrid->Bar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->TrackPicture, -1);
  EXPECT_EQ(bar->BackPicture, -1);
  CloseDotaStore();
  DestroyCachePicDB();
}

TEST_F(DotaStoreTest, HeroItemsShowAFullStackAs199AndSellOnlyByTheRealCount) {
  // Six slots, with gaps at the second and the last three. The store copies them by position, so
  // the indexes below match the slots.
  BattlefieldPlayerRecord(2).Items = {{{32210, 200}, {}, {32211, 3}, {}, {}, {}}};
  TRov_DotaStore& store = Open({{1, 32201, 1, 10}});
  ASSERT_EQ(store.HeroItems.size(), 6u);
  EXPECT_EQ(store.HeroItems[0].Count, 199);
  EXPECT_EQ(store.HeroItems[1].Id, 0) << "gaps stay in place";
  // Item and count match the third slot, so the refusal comes from the mode alone: selling needs
  // SelectSellMode first.
  store.SellItem(32211, 3);
  EXPECT_EQ(notices, std::vector<std::string>{std::string("次区只许「卖」！"_gbk)});
  EXPECT_TRUE(sent.empty());
  store.SelectSellMode();
  store.SellItem(32210, 199);
  EXPECT_TRUE(sent.empty()) << "the shown 199 matches no slot holding 200";
  store.SellItem(32211, 3);
  // The item id closes the record, low byte first: 32211 is 0x7DD3, so d3 7d.
  EXPECT_EQ(sent, std::vector<std::string>{test::FromHex("d1 0d 03 d3 7d")});
  sent.clear();
  store.BuyItem(32201);
  EXPECT_EQ(notices.back(), std::string("次区只许「买」！"_gbk)) << "even an affordable good";
  EXPECT_TRUE(sent.empty());
}

TEST_F(DotaStoreTest, BuyingChecksGoldThenAFreeSlot) {
  // With 100 gold, a price of 101 is refused and a price equal to the gold passes. The negative
  // price passes too, since it is not above the gold.
  TRov_DotaStore& store = Open({{1, 32201, 1, 100}, {2, 32202, 1, 101}, {3, 32203, 1, -5}});
  store.BuyItem(32202);
  EXPECT_EQ(notices, std::vector<std::string>{std::string("玩家身上无足够金额！"_gbk)});
  store.BuyItem(32201);
  store.BuyItem(32203);
  store.BuyItem(40000);  // not in the table: no price to check
  // Each record ends with the id, low byte first: 32201 is c9 7d, 32203 is cb 7d and 40000 is 40
  // 9c.
  EXPECT_EQ(sent, (std::vector<std::string>{test::FromHex("d1 03 c9 7d"), test::FromHex("d1 03 cb 7d"),
                                             test::FromHex("d1 03 40 9c")}));
  sent.clear();
  BattlefieldPlayerRecord(2).Items.fill({1, 1});
  store.BuyItem(32201);
  EXPECT_TRUE(sent.empty()) << "six slots taken: nothing sent, nothing said";
  EXPECT_EQ(notices.size(), 1u);
  // The store outlives the panel here. TearDown frees the panel a second time, so freeing must
  // accept that there is none.
  FreeBattlegroundPanel();
  store.BuyItem(32201);
  EXPECT_TRUE(sent.empty()) << "no battleground screen";
}

TEST_F(DotaStoreTest, ClosingHandsTheBattleAClickOffTheStoreMaps) {
  std::vector<std::string> clicks;
  // The hook holds a local list by reference, so every store opened here is closed before the body
  // ends.
  BattlePortSet().handleClick = [&clicks](int x, int y, int b) {
    clicks.push_back(std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(b));
  };
  SetBattleState(test::BattleStateBuilder({"....", "...."}).Kind(kBattlegroundKind).Build());
  Trov_Warkind_19_Form& panel = *BattlegroundPanel();
  for (const std::int32_t m : {17050, 17339}) {
    map = m;
    // Set again each round, so that the value read after the close is the work of that close.
    panel.CommandMode = 1;
    Open({{1, 32201, 1, 1}}).Close();
    EXPECT_EQ(DotaStore(), nullptr);
    EXPECT_EQ(panel.CommandMode, m == 17050 ? 1 : 0) << m;
  }
  // Two closes yield one click. The command mode also tells the maps apart: it stays 1 on 17050
  // and falls to 0 on 17339.
  EXPECT_EQ(clicks, std::vector<std::string>{"0,0,1"});
}

}  // namespace
}  // namespace xv
