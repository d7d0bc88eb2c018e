/*
 * Drives the clean-up that runs when a battle begins, and the service chat handler, against
 * recording ports. The fixture replaces the ports with lambdas that append a line to calls or
 * chat, or that answer from its own flags, so a case sets the flags, runs one function and
 * compares the recorded list. That comparison covers order as well as content: a step that moves
 * fails just like a step that is missing. Cases share one fixture object inside a test, so the
 * loops clear the recorded lists before each row.
 */
#include "messages/battle_entry_cleanup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family_test_support.h"

namespace xv {
namespace {

// The flags bookBoy, auction, transfer and page are read through captured this at the moment a
// port is called, so a test may change them after SetUp and the next call sees the new value.
class BattleCleanupTest : public test::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // Resetting comes before the fakes are installed; done afterwards it would discard them.
    // TearDown resets again because the lambdas point into this fixture, which is destroyed after
    // the test.
    ResetBattleCleanupPorts();
    BattleCleanupPorts& p = CleanupPorts();
    // The inner lambda copies name, since the argument is gone by the time the port is called;
    // this is captured to reach calls.
    const auto note = [this](std::string name) { return [this, name] { calls.push_back(name); }; };
    p.bookBoyHired = [this] { return bookBoy; };
    p.dismissBookBoy = note("book boy dismissed");
    p.closeHolyBeastWindow = note("holy beast closed");
    p.closeOptionPop = note("option pop closed");
    p.hideSocialWindowsForBattle = note("social windows hidden");
    p.closeDrillWindow = note("drill window closed");
    p.auctionOpen = [this] { return auction; };
    p.closeAuctionForBattle = note("auction closed");
    p.closeTextInputForm = note("text input closed");
    p.transferMode = [this] { return transfer; };
    p.closeCrossServerWindows = note("cross-server windows closed");
    p.putOnHotKeys = [this](int list, int index) {
      calls.push_back("hot key " + std::to_string(list) + ":" + std::to_string(index));
    };
    p.hotKeyPage = [this] { return page; };
    // The new page is stored as well as recorded, so a later hotKeyPage call answers with what was
    // set.
    p.setHotKeyPage = [this](std::uint16_t n) {
      calls.push_back("page " + std::to_string(n));
      page = n;
    };
    p.saveShortcutPage = note("row saved");
    p.loadShortcutPage = note("row loaded");
    // A chat line is flattened to "text |channel,flag,sender" with the text turned from GBK to
    // UTF-8, so one string comparison covers all four arguments.
    p.addChatLine = [this](std::string_view text, std::uint8_t channel, std::uint8_t flag, std::int32_t sender) {
      chat.push_back(platform::GbkToUtf8(text) + " |" + std::to_string(channel) + "," + std::to_string(flag) + "," +
                     std::to_string(sender));
    };
    Ports().stopLifeSkillLoop = note("life skill work stopped");
  }
  void TearDown() override {
    ResetBattleCleanupPorts();
    FamilyTest::TearDown();
  }

  std::vector<std::string> calls;
  std::vector<std::string> chat;
  bool bookBoy = false, auction = false, transfer = false;
  std::uint16_t page = 7;
};

TEST_F(BattleCleanupTest, WeatherKindByPlaceAndBattle) {
  struct Case {
    std::uint8_t kind;
    std::int32_t id;
    std::uint8_t weather;
  };
  // Kind 3 gives weather 3 for ids 5625 to 5640, both ends included: 5624 and 5641 give 0. An id
  // inside the range with kind 4 gives 0 too, so both values must match.
  const Case cases[] = {{3, 5625, 3}, {3, 5640, 3}, {3, 5630, 3}, {3, 5624, 0}, {3, 5641, 0}, {4, 5630, 0}, {0, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(BattleWeatherKind(c.kind, c.id), c.weather) << int(c.kind) << "/" << c.id;
}

TEST_F(BattleCleanupTest, StopWorkForBattle) {
  for (bool hired : {false, true}) {
    calls.clear();
    bookBoy = hired;
    StopWorkForBattle();
    // The book boy's dismissal stands between the life skill stop and the holy beast window, and
    // appears only when one is hired; the other three steps run in both cases.
    std::vector<std::string> expected = {"life skill work stopped"};
    if (hired) expected.push_back("book boy dismissed");
    expected.insert(expected.end(), {"holy beast closed", "option pop closed"});
    EXPECT_EQ(calls, expected) << hired;
  }
}

TEST_F(BattleCleanupTest, CloseWindowsForBattle) {
  struct Case {
    bool auction, transfer;
    std::vector<std::string> calls;
    std::vector<std::string> notes;
  };
  // The auction step falls before the text input is closed and the cross-server step after it.
  // Only the open auction leaves a notice for the player.
  const std::vector<Case> cases = {
      {false, false, {"social windows hidden", "drill window closed", "text input closed"}, {}},
      {true, false, {"social windows hidden", "drill window closed", "auction closed", "text input closed"},
       {"PK中..玩家拍卖物品不会遗失.."}},
      {false, true,
       {"social windows hidden", "drill window closed", "text input closed", "cross-server windows closed"}, {}},
  };
  for (const Case& c : cases) {
    calls.clear();
    services.Notes.clear();
    auction = c.auction;
    transfer = c.transfer;
    CloseWindowsForBattle(Ctrl());
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(Notes(), c.notes);
  }
}

TEST_F(BattleCleanupTest, PutItemsOnHotKeysTakesTheFreeEntriesAndKeepsThePage) {
  constexpr std::uint16_t kMedicine = 28007;
  constexpr std::uint16_t kBook = 30001;
  NameItem(kMedicine, 5, "金创药");
  ItemTable[5].kind = 20;  // list 3
  NameItem(kBook, 6, "秘籍");
  ItemTable[6].kind = 60;  // no inventory list
  RoleItemList& list = OwnRole().ItemList(3);
  // Entry 1 with state 0x85 is the one passed over. States 4 and 0x80 are taken, so neither a
  // non-zero state nor the high bit alone makes an entry unusable.
  const std::uint8_t states[] = {0, 0x85, 4, 0x80, 0};
  for (std::size_t i = 0; i < 5; ++i) {
    list.Entries[i].ItemId = kMedicine;
    list.Entries[i].State = states[i];
  }
  // Entry 5 lies within Length but holds another item, so it must not appear among the hot keys.
  list.Entries[5].ItemId = 1;
  list.Length = 6;
  struct Case {
    std::uint16_t item;
    std::int32_t count;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {kMedicine, 2, {"hot key 3:0", "hot key 3:2", "row saved", "page 7", "row loaded"}},
      {kMedicine, 400, {"hot key 3:0", "hot key 3:2", "hot key 3:3", "hot key 3:4", "row saved", "page 7", "row loaded"}},
      {kMedicine, 0, {}},
      {kMedicine, -3, {}},
      {kBook, 5, {"row saved", "page 7", "row loaded"}},
  };
  // A count of 2 takes entries 0 and 2; 400 stops at the four usable ones. A count of 0 or -3
  // returns before the row is saved, while the book, which has no list, still saves the row, sets
  // page 7 again and reloads.
  for (const Case& c : cases) {
    calls.clear();
    PutItemsOnHotKeys(Ctrl(), c.item, c.count);
    EXPECT_EQ(calls, c.calls) << c.item << " x" << c.count;
  }
}

TEST_F(BattleCleanupTest, ServiceChatLines) {
  struct Case {
    Bytes body;
    std::vector<std::string> chat;
  };
  // A body is one byte, a four-byte little-endian number and the text: 0F000000 is 15. With only
  // 0F00 left the number still reads as 15 and the text is empty, but a body of one byte or none
  // adds no line.
  const std::vector<Case> cases = {
      {test::FromHex("00 0F000000") + "hi", {"<客>15: hi |7,1,15"}},
      {test::FromHex("09 00000000") + fixture::Gbk("你好"), {"<客>系统: 你好 |7,1,0"}},
      {test::FromHex("00 0F000000"), {"<客>15:  |7,1,15"}},
      {test::FromHex("00 0F00"), {"<客>15:  |7,1,15"}},
      {test::FromHex("00"), {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    chat.clear();
    HandleServiceChat(Ctrl(), c.body);
    EXPECT_EQ(chat, c.chat) << test::FromHex("00").size();
  }
}

TEST_F(BattleCleanupTest, ServiceChatIsRegisteredFor199) {
  RegisterServiceChatHandler();
  // Going through the dispatcher shows that code 199 reaches the handler, and the chat line shows
  // that it was this handler that ran.
  EXPECT_EQ(DispatchToHandler(Ctrl(), 199, test::FromHex("00 01000000") + "x"), DispatchOutcome::Handled);
  EXPECT_EQ(chat, std::vector<std::string>{"<客>1: x |7,1,1"});
}

}  // namespace
}  // namespace xv
