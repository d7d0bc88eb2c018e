// The inventory's direct item uses: limits, merchant items, graduation tokens and the stored
// learning points and sha qi with their corrections on OK.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "platform/cursor.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "windows/choice_list_table.h"
#include "windows/item_use.h"
#include "windows/item_use_direct.h"
#include "windows/qe_item_form.h"
#include "world/characters/qe_player.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Drives item uses as a player would: an item goes into list 3, its cell in the item form is
// right-pressed, and the outcome is read from the notices in services, the shared OK/Cancel form
// and the normal send queue. The role's fields set before the press decide which way the use goes.
// A use that asks first queues nothing until it is answered, so those tests press, check the
// caption and then call Answer. Dialogs, hooks and choice list kinds are reached through global
// functions, so a test that changes them puts them back.
class DirectUseTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DefineItemRows({{.id = 28283, .kind = 20}, {.id = 63523, .kind = 20}, {.id = 58399, .kind = 20},
                    {.id = 37174, .kind = 20}, {.id = 63065, .kind = 20}, {.id = 33719, .kind = 20},
                    {.id = 63589, .kind = 20}, {.id = 63534, .kind = 20}, {.id = 63537, .kind = 20},
                    {.id = 23062, .kind = 8, .slot = 8}});
    StageCtrl()->EnterStage(kStageLogin);
    CreateGameSet();
    // The queue has to start empty, because Press takes any queued record as proof that a use was
    // sent.
    StageCtrl()->Commute().ClearSendQueues();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    form = std::make_unique<Tqe_ItemForm>();
    MenuHandler()->AddWindow(form.get());
    RegisterDirectItemUseRows();
    Scene().MapId = 1000;
    Own().SetMapId(1000);
    // The form shows list 3, the same list that Press fills.
    form->Id = 3;
    form->RefreshPaging();
  }
  void TearDown() override {
    // The handler was given a raw pointer, so the window is taken out before the form that owns it
    // is destroyed.
    MenuHandler()->RemoveWindow(form.get());
    form.reset();
    ItemUsePortSet() = {};
    DestroyGameSet();
    WorldTest::TearDown();
  }
  // Holds the item in list 3 and right-presses its cell: the notices and whether a use was sent.
  std::pair<std::vector<Bytes>, bool> Press(std::uint16_t id) {
    OwnRole().ItemList(3) = {};
    EXPECT_TRUE(OwnRole().AddItem({id, 0, 0}, ItemState::Ready));
    // FirstRow is indexed from 0, so entry 2 belongs to list 3; with row 0 on top, the one item
    // held lies under cell 0.
    form->FirstRow[2] = 0;
    form->ItemCells[0]->MouseRightDown(0, 0, 0);
    std::vector<Bytes> notes;
    for (const auto& [text, colour] : services.Notes) notes.push_back(text);
    services.Notes.clear();
    const bool used = !StageCtrl()->Commute().NormalQueue().empty();
    StageCtrl()->Commute().ClearSendQueues();
    return {notes, used};
  }
  std::unique_ptr<Tqe_ItemForm> form;
  ToolkitScope scope;
};

TEST_F(DirectUseTest, LimitsRefuseAtTheirBounds) {
  OwnRole().Fame = 100000000;
  EXPECT_EQ(Press(28283), (std::pair<std::vector<Bytes>, bool>{{Bytes("名声已达100000000!"_gbk)}, false}));
  // One below the bound the same item is sent without a notice, so the refusal starts at exactly
  // 100000000.
  OwnRole().Fame = 99999999;
  EXPECT_EQ(Press(28283), (std::pair<std::vector<Bytes>, bool>{{}, true}));
  // Too little room: the notice, then the category step (kind 20 reaches its default use).
  OwnRole().Strength = 0;
  // Only the first notice is compared, as the default use that follows may add its own.
  const auto [notes, used] = Press(37174);
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes[0], Bytes("空间或负重不足"_gbk));
}

TEST_F(DirectUseTest, StoredValuesCorrectTheCharacterOnOk) {
  Tqe_OKCancelForm& ask = *OKCancelForm();
  OwnRole().LearningPoints = 24999;
  EXPECT_EQ(Press(63523), (std::pair<std::vector<Bytes>, bool>{{Bytes("学点为25000以上才能记忆"_gbk)}, false}));
  // The bound itself is enough: 24999 is refused with a notice, 25000 brings up the question.
  // Nothing is sent yet.
  OwnRole().LearningPoints = 25000;
  EXPECT_EQ(Press(63523).second, false);
  EXPECT_EQ(ask.Caption, Bytes("确定现在要记忆学点吗？"_gbk));
  ask.Answer(true);
  // OK sets the role's points to 0 at once, without waiting for a reply, and queues one record.
  EXPECT_EQ(OwnRole().LearningPoints, 0);
  EXPECT_EQ(StageCtrl()->Commute().NormalQueue().size(), 1u);
  StageCtrl()->Commute().ClearSendQueues();
  OwnRole().EvilAura = 500000;
  Press(58399);
  EXPECT_EQ(ask.Caption, Bytes("确定现在要储存煞气吗？"_gbk));
  ask.Answer(true);
  EXPECT_EQ(OwnRole().EvilAura, 0);
}

TEST_F(DirectUseTest, MerchantItemsAndGraduationTokens) {
  // Item 23062 worn in slot 8 refuses 63065 even for a merchant.
  Own().SetAppearance(11);
  // Equipment is indexed from 0, so slot 8 is entry 7.
  OwnRole().Equipment[7].ItemId = 23062;
  EXPECT_EQ(Press(63065), (std::pair<std::vector<Bytes>, bool>{{Bytes("已经在使用中..."_gbk)}, false}));
  Own().SetAppearance(1);
  // Faction kind 100 may use either token: each asks.
  Tqe_PlayerManager& players = *PlayerManager();
  const int at = players.IndexOfId(static_cast<std::int32_t>(OwnRole().OwnId));
  // The index is checked before PlayerAt uses it; without the own player in the list there is no
  // faction to set.
  ASSERT_GE(at, 0);
  players.PlayerAt(at)->FactionId = 100;
  Tqe_OKCancelForm& ask = *OKCancelForm();
  for (std::uint16_t token : {std::uint16_t{33719}, std::uint16_t{63589}}) {
    SCOPED_TRACE(token);
    // Both tokens ask with the same words, so the caption is emptied first; otherwise the second
    // check could pass on the first token's text.
    ask.Caption.clear();
    EXPECT_EQ(Press(token), (std::pair<std::vector<Bytes>, bool>{{}, false}));
    EXPECT_EQ(ask.Caption, Bytes("确定使用毕业令吗？"_gbk));
    ask.Answer(false);
  }
}

TEST_F(DirectUseTest, LearningPointConversionAsksOnlyWithABookAndSendsOnYes) {
  Tqe_OKCancelForm& ask = *OKCancelForm();
  const auto notes = [this] {
    std::vector<Bytes> out;
    for (const auto& [text, colour] : services.Notes) out.push_back(text);
    services.Notes.clear();
    return out;
  };
  OwnRole().ItemList(3) = {};
  AskLearningPointConversion();
  EXPECT_EQ(notes(), std::vector<Bytes>{Bytes("未持有该道具"_gbk)});
  EXPECT_TRUE(StageCtrl()->Commute().NormalQueue().empty());
  // The entry is written directly and not through AddItem, so the list's Length is raised by hand
  // on the next line.
  OwnRole().ItemList(3).Entries[0].ItemId = 63524;  // the third book alone is enough
  OwnRole().ItemList(3).Length = 1;
  // No comes first on purpose: the queue is not cleared between the passes, so it must still hold
  // 0 records after the refusal and exactly 1 after the yes.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    ask.Caption.clear();
    AskLearningPointConversion();  // every use asks anew
    EXPECT_EQ(ask.Caption, Bytes("确定要转换?"_gbk));
    ask.Answer(yes);
    EXPECT_EQ(notes(), std::vector<Bytes>{Bytes(yes ? "开始转换"_gbk : "取消转换"_gbk)});
    EXPECT_EQ(StageCtrl()->Commute().NormalQueue().size(), yes ? 1u : 0u);
  }
  ASSERT_EQ(StageCtrl()->Commute().NormalQueue().size(), 1u);
  // The two bytes are searched for inside the record, which leaves whatever surrounds them open.
  EXPECT_NE(Bytes(StageCtrl()->Commute().NormalQueue().front()).find("\xA5\x01"), std::string::npos);
}

TEST_F(DirectUseTest, TheIslandChartAndItsTwinAreRefusedInABattleBeforeTheParty) {
  std::vector<std::uint8_t> opened;
  // The handler keeps a reference to the local vector, so it must be unregistered before this test
  // returns.
  RegisterChoiceListKind(17, [&opened](TOds_Form&, std::string_view) { opened.push_back(17); });
  struct Case {
    std::uint16_t id;
    bool battle, party;
    std::string_view note;
    bool used, lists;
  } const cases[] = {
      {63534, true, true, "战斗中不能使用此物品"_gbk, false, false},
      {63534, false, true, "组队状态下不可使用此物品"_gbk, false, false},
      {63534, false, false, "", false, true},
      {63537, true, false, "战斗中不能使用此物品"_gbk, false, false},
      {63537, false, true, "组队状态下不可使用此物品"_gbk, false, false},
      {63537, false, false, "", true, false},
  };
  // The first case sets both battle and party and expects the battle notice, which fixes the order
  // of the two checks. With neither set the items differ: 63534 opens choice list 17 and sends
  // nothing, 63537 sends its use and opens no list.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " battle " << c.battle << " party " << c.party);
    const bool battle = c.battle;
    SetBattleExistsHook([battle] { return battle; });
    OwnRole().SetPartyId(c.party ? 7 : 0);
    opened.clear();
    const auto [notes, used] = Press(c.id);
    EXPECT_EQ(notes, c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)});
    EXPECT_EQ(used, c.used);
    EXPECT_EQ(opened.size(), c.lists ? 1u : 0u);
  }
  // TearDown in this fixture resets neither the battle hook nor the choice list kinds, so both are
  // undone here.
  SetBattleExistsHook(nullptr);
  OwnRole().SetPartyId(0);
  ClearChoiceListKinds();
}

}  // namespace
}  // namespace xv::test
