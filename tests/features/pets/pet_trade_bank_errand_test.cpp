// The pet trade (183/27..31 and the window's lists), the pet bank's deposits, withdrawals and
// pending lists, and the errand window's prices, limits and sends.
#include <array>
#include <memory>
#include <tuple>
#include <utility>

#include "client/qe_gameset.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/pets/mir_pet_skill_form.h"
#include "features/pets/ny_pet_trade_form.h"
#include "features/pets/rov_input_edit_form.h"
#include "features/pets/rov_pet_bank_form.h"
#include "features/pets/rov_pet_life_skill_form.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/pet_bodies.h"
#include "messages/companion_message.h"
#include "messages/family_test_support.h"
#include "messages/rule_checks.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/tab_overlap_check.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_bar.h"
#include "ui/qe_scroll_button.h"
#include "ui/qe_tab_button.h"
#include "ui/window_registry.h"
#include "world/characters/ny_pet.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

using namespace xv::literals;
using fixture::BodyWriter;

constexpr std::int32_t kPartnerId = 4242;

class PetFeatureTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    DefineItemRows({{.id = 54001, .kind = 20, .weight = 1}, {.id = 54003, .kind = 20, .weight = 1},
                    {.id = 10004, .kind = 1, .weight = 2, .handlingClass = 1}, {.id = 52003, .kind = 20, .full = 1}});
    RolePetRecord& r = Role()->Pets.Records[0];
    r.Kind = 52003;
    r.Name = Bytes("Bao");
    r.Mood = 60;
    r.Strength = 30;
    r.Stamina = 30;  // carries 10
    r.InUse = 1;
    Role()->Pets.CurrentSlot = 1;
    Own().GivePet(52003, "Bao");
    CreateGameSet().Options[74] = 1;
    Role()->Strength = 20;  // the own character carries 100
    AddPlayer(kPartnerId, "Ann");
    RegisterPetTradeRows();
    Clear();
  }
  void TearDown() override {
    DestroyPetTradeForm();
    if (Trov_PetBankForm* bank = PetBankForm()) bank->Close();
    if (Trov_PetLifeSkillForm* errand = PetErrandForm()) errand->Close();
    DestroyGameSet();
    FamilyTest::TearDown();
  }
  void Clear() {
    Ctrl().Commute().ClearSendQueues();
    services.Notes.clear();
  }
  void Hold(std::uint16_t id, int n = 1, std::uint16_t value = 1) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(Role()->AddItem({id, value, 0}, ItemState::Ready));
  }
  int Held(std::uint16_t id) const { return Role()->CountItem(id); }
  void Companion(const Bytes& body) { HandleCompanionMessage(Ctrl(), body); }
  static Bytes Start(std::int32_t owner, std::int32_t partner) {
    fixture::PetFields pet;
    pet.growth = 1200;
    return fixture::PetTradeStartBody(owner, partner, pet);
  }
  static Bytes Entries(std::uint8_t mode, std::initializer_list<std::uint16_t> ids) {
    std::vector<fixture::PetItem> entries;
    for (const std::uint16_t id : ids) entries.push_back({id, 1, 0});
    return fixture::PetTradeEntriesBody(kPartnerId, mode, entries);
  }
  ToolkitScope toolkit{ListControlPictures()};
};

TEST_F(PetFeatureTest, TheTradeStartOpensTheWindowBySide) {
  const std::int32_t own = static_cast<std::int32_t>(Role()->OwnId);
  Companion(Start(own, kPartnerId));
  ASSERT_NE(PetTradeForm(), nullptr);
  EXPECT_EQ(PetTradeForm()->Side, 1);
  // The owner offers the pet first: kind, value 0, the kind's use count, count 1.
  EXPECT_EQ(Sent(), std::vector<std::string>{"97170123cb00000101"});
  EXPECT_EQ(PetTradeForm()->PartnerName, Bytes("Ann"));
  EXPECT_EQ(PetTradeForm()->Pet.growth, 1200);
  EXPECT_EQ(PetTradeForm()->MoneyLabel->FontSizeKind, 1) << "the money in the medium glyphs";
  Clear();
  Companion(Start(kPartnerId, own));
  EXPECT_EQ(PetTradeForm()->Side, 2);
  EXPECT_TRUE(Sent().empty());
  // With the switch off a start leaves the open trade alone.
  GameSet()->Options[74] = 0;
  PetTradeForm()->SetMoney(70);
  Companion(Start(own, kPartnerId));
  EXPECT_EQ(PetTradeForm()->Side, 2);
  EXPECT_EQ(PetTradeForm()->Money, 70u);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PetFeatureTest, EntriesFillTheLowestFreeSlotsAndThePartnersBagFollows) {
  Hold(54001, 3);
  Companion(Start(kPartnerId, static_cast<std::int32_t>(Role()->OwnId)));
  Tny_PetTradeForm& form = *PetTradeForm();
  Companion(Entries(1, {54001, 54001, 54001, 52003}));
  EXPECT_EQ(form.ItemCount, 3);
  EXPECT_EQ(form.PetCount, 1);
  EXPECT_EQ(form.ItemRows, 7);
  EXPECT_EQ(Held(54001), 0);
  form.Items[1].Value = 2;  // tell the slots apart
  form.Items[2].Value = 3;
  Companion(Entries(2, {54001}));
  EXPECT_EQ(form.ItemCount, 2);
  EXPECT_EQ(form.Items[0].Id, 0);
  EXPECT_EQ(Held(54001), 1);
  // An entry not held changes nothing and gives nothing back.
  Companion(Entries(2, {54003}));
  EXPECT_EQ(form.ItemCount, 2);
  EXPECT_EQ(Held(54003), 0);
  Hold(54003);
  Companion(Entries(1, {54003}));
  EXPECT_EQ(form.Items[0].Id, 54003);
  // A cut record ends the message after the whole ones.
  Bytes cut = Entries(1, {54001});
  cut += Bytes("\x01\x02\x03", 3);
  EXPECT_THROW(CompanionRouter().RouteBody(Ctrl(), cut), RangeError);
  EXPECT_EQ(form.ItemCount, 4);
  // The partner's cancel gives back every offered item whatever its slot.
  const int before = Held(54001) + Held(54003);
  Companion(fixture::PetTradeStateBody(2, kPartnerId));
  EXPECT_EQ(Held(54001) + Held(54003), before + 4);
  EXPECT_EQ(form.ItemCount, 0);
  EXPECT_FALSE(form.InTrade);
  EXPECT_TRUE(form.Visible);
}

TEST_F(PetFeatureTest, TradeResultsAndTheWindowsButtons) {
  const std::int32_t own = static_cast<std::int32_t>(Role()->OwnId);
  // A trade's end without a window still tells the player.
  Companion(BodyWriter().U8(30).Body());
  EXPECT_EQ(Notes(), std::vector<std::string>{"完成Q宝交易!"});
  Companion(Start(own, kPartnerId));
  Tny_PetTradeForm& form = *PetTradeForm();
  Clear();
  Companion(fixture::PetTradeStateBody(1, own));
  EXPECT_TRUE(form.Editing);
  EXPECT_TRUE(Notes().empty());
  Companion(fixture::PetTradeStateBody(1, kPartnerId));
  EXPECT_FALSE(form.Editing);
  Companion(fixture::PetTradeStateBody(3, kPartnerId));
  EXPECT_TRUE(form.Editing);
  Companion(fixture::PetTradeStateBody(4));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"Ann已经确认交易", "Ann已经取消交易", "对方可拥有的Q宝数量已满,无法进行Q宝交易"}));
  Clear();
  form.OnMoney();
  form.OnOfferItems();
  EXPECT_EQ(Notes(), (std::vector<std::string>{"拥有Q宝的交易方,无法使用此按钮!", "拥有Q宝的交易方,无法使用此按钮!"}));
  form.OnConfirm();
  form.OnCancelClick();
  form.OnCloseClick();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"971601", "971602", "971600"}));
  EXPECT_FALSE(form.Editing);
  // The partner withdraws an offered item; an empty slot sends nothing.
  form.Side = 2;
  Clear();
  form.AddEntry(54001, 1, 0);
  form.WithdrawEntry(1);
  form.WithdrawEntry(0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"971702f1d201000001"});
  // The owner's side of the end: the money and the items come in.
  form.Side = 1;
  form.SetMoney(300);
  const std::uint32_t money = Role()->Money;
  Companion(BodyWriter().U8(30).Body());
  EXPECT_EQ(Role()->Money, money + 300);
  EXPECT_EQ(Held(54001), 1);
  EXPECT_TRUE(form.InTrade);
}

// The pages step within 1..3 and the item rows within the rows the entries need; the thumbs
// follow both. On the partner's side the end takes the money and brings the pet.
TEST_F(PetFeatureTest, TradePagesAndItemRowsMoveTheirThumbsAndThePartnerGetsThePet) {
  Hold(54001, 3);
  Role()->Money = 1000;
  Companion(Start(kPartnerId, static_cast<std::int32_t>(Role()->OwnId)));
  Tny_PetTradeForm& form = *PetTradeForm();
  form.PageNext();
  form.PageNext();
  form.PageNext();
  EXPECT_EQ(form.Page, 3);
  EXPECT_EQ(form.PageThumb->Left, 262);
  form.PagePrev();
  EXPECT_EQ(form.Page, 2);
  EXPECT_EQ(form.PageThumb->Left, 97 + 165 / 2);
  form.PageThumb->Left = 262;
  form.PageThumbDragged();
  EXPECT_EQ(form.Page, 3);
  Companion(Entries(1, {54001, 54001, 54001, 52003}));
  ASSERT_EQ(form.ItemRows, 7);
  form.ItemRowDown();
  form.ItemRowDown();
  EXPECT_EQ(form.FirstItemRow, 1);
  EXPECT_EQ(form.ItemThumb->Top, 289);
  form.ItemThumb->Top = 200;
  form.ItemThumbDragged();
  EXPECT_EQ(form.FirstItemRow, 0);
  form.ItemRowUp();
  EXPECT_EQ(form.FirstItemRow, 0);
  EXPECT_EQ(form.ItemThumb->Top, 136);
  form.SetMoney(300);
  const int pets = Held(52003);
  Companion(BodyWriter().U8(30).Body());
  EXPECT_EQ(Role()->Money, 700u);
  EXPECT_EQ(Held(52003), pets + 1);
  EXPECT_EQ(Held(54001), 0) << "the offered items stay given";
}

// The partner's chooser fills its places row by row, marks the bag at once, takes a place back
// for the next item and sends all 24 places, the empty ones as zeros.
TEST_F(PetFeatureTest, TheItemChooserFillsPlacesRowByRowAndSendsAllTwentyFour) {
  Hold(54001, 2);
  Hold(54003);
  Companion(Start(kPartnerId, static_cast<std::int32_t>(Role()->OwnId)));
  Tny_PetTradeForm& trade = *PetTradeForm();
  trade.Editing = true;
  trade.OnOfferItems();
  Tny_ItemSelectForm* chooser = ItemSelectForm();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->Visible);
  auto& bag = Role()->ItemList(3).Entries;
  bag[2].State = 0x80;  // the NPC shop's mark
  const auto marked = [&bag](int slot) { return (bag[static_cast<std::size_t>(slot)].State & 0x7F) == 21; };
  for (int slot = 0; slot < 3; ++slot) chooser->AddFromBag(3, slot);
  // Places (0,0), (1,0), (2,0) show entries 0, 6 and 12.
  EXPECT_EQ(chooser->Chosen[0].Id, 54001);
  EXPECT_EQ(chooser->Chosen[6].Id, 54001);
  EXPECT_EQ(chooser->Chosen[12].Id, 54003);
  EXPECT_TRUE(marked(0) && marked(1) && marked(2));
  chooser->ReturnChosen(6);
  EXPECT_EQ(chooser->Chosen[6].Id, 0);
  EXPECT_EQ(static_cast<int>(marked(0)) + static_cast<int>(marked(1)), 1) << "one of the two is back in the bag";
  chooser->AddFromBag(3, marked(0) ? 1 : 0);
  EXPECT_EQ(chooser->Chosen[6].Id, 54001);
  Clear();
  chooser->SendChosen();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  std::string expected = "971701";
  const std::string kEmpty = "000000000001";
  const std::array<std::string, 4> firstRow{"f1d201000001", "f1d201000001", "f3d201000001", kEmpty};
  for (int place = 0; place < 24; ++place) expected += place < 4 ? firstRow[static_cast<std::size_t>(place)] : kEmpty;
  EXPECT_EQ(sent[0], expected);
  EXPECT_FALSE(marked(0) || marked(1) || marked(2));
  EXPECT_EQ(bag[2].State, 0) << "a marked entry is set aside and released like any other";
}

// Each tab of the chooser's bag scrolls by the rows of its own list; an item of a kind that may
// not be traded is refused with a notice and one with a negative price without one; a bag cell
// adds its item wherever it is let go.
TEST_F(PetFeatureTest, TheItemChooserBagScrollsByItsListAndRefusesWhatMayNotBeTraded) {
  DefineItemRows({{.id = 54001, .kind = 20, .weight = 1}, {.id = 54005, .kind = 20, .weight = 1, .handlingClass = 4},
                  {.id = 54006, .kind = 20, .weight = 1}, {.id = 52003, .kind = 20, .full = 1}});
  ItemTable[ItemIndexOf(54006)].price = -1;
  Companion(Start(kPartnerId, static_cast<std::int32_t>(Role()->OwnId)));
  PetTradeForm()->Editing = true;
  PetTradeForm()->OnOfferItems();
  Tny_ItemSelectForm& chooser = *ItemSelectForm();
  for (const auto& [items, lastRow] : {std::pair{0, 0}, std::pair{6, 1}, std::pair{10, 1}, std::pair{11, 2}}) {
    Role()->ItemList(3) = {};
    Hold(54001, items);
    chooser.Bag.SelectTab(3);
    EXPECT_EQ(chooser.Bag.Bar->RangeMax, lastRow) << items << " items";
  }
  Role()->ItemList(3) = {};
  Hold(54005);
  Hold(54006);
  Hold(54001);
  chooser.AddFromBag(3, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"此物品不可拍卖"});
  chooser.AddFromBag(3, 1);
  EXPECT_EQ(Notes().size(), 1u) << "a negative price is refused without a word";
  EXPECT_EQ(chooser.Chosen[0].Id, 0);
  const auto& bag = Role()->ItemList(3).Entries;
  EXPECT_EQ(bag[0].State, 0);
  EXPECT_EQ(bag[1].State, 0);
  Tny_PetItemImage& third = *chooser.Bag.Cells[2];
  third.Paint();
  third.MouseLeftDown({}, 0, 0);
  MenuHandler()->Hit = nullptr;
  third.MouseLeftUp({}, 0, 0);
  EXPECT_EQ(chooser.Chosen[0].Id, 54001) << "let go over nothing";
  EXPECT_EQ(bag[2].State, 21);
}

// The chooser's tabs overlap: the selected one is painted over its neighbours and takes the
// clicks where they meet.
TEST_F(PetFeatureTest, TheItemChoosersSelectedTabLiesOverItsNeighbours) {
  Companion(Start(kPartnerId, static_cast<std::int32_t>(Role()->OwnId)));
  PetTradeForm()->Editing = true;
  PetTradeForm()->OnOfferItems();
  struct ChooserTabs {
    Tny_ItemSelectForm& window;
    std::array<Tqe_TabButton*, 4>& Tabs;
    void TabClick(int tab) { window.Bag.SelectTab(tab); }
    void PaintAndHitTest(PaintHandler& paint) { window.PaintAndHitTest(paint); }
  } tabs{*ItemSelectForm(), ItemSelectForm()->Bag.Tabs};
  ExpectEachSelectedTabTakesItsOverlaps(tabs);
}

TEST(PetTradeNames, NamesAreCentredWithTheHalfTowardZero) {
  EXPECT_EQ(Tny_PetTradeForm::NameLeft(333, 119, 14), 330);
  EXPECT_EQ(Tny_PetTradeForm::NameLeft(333, 119, 4), 374);
  EXPECT_EQ(Tny_PetTradeForm::NameLeft(112, 154, 0), 189);
}

TEST_F(PetFeatureTest, PetBankDepositsAreCheckedInOrderAndOkSendsWhatIsLeft) {
  Hold(54001, 3);
  Hold(54003);
  OpenPetBank();
  Trov_PetBankForm& bank = *PetBankForm();
  // Fatigue 201 refuses, 200 does not.
  Role()->Pets.Records[0].Fatigue = 201;
  bank.DepositItem(3, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"宠物太累了无法帮你背负物品！"});
  Role()->Pets.Records[0].Fatigue = 200;
  bank.DepositItem(3, 0);
  bank.DepositItem(3, 1);
  EXPECT_EQ(bank.PetItemCount, 2);
  EXPECT_EQ(bank.PetLoad, 2);
  EXPECT_EQ(Held(54001), 1);
  // Taken back again: the pair cancels and OK sends only the other deposit.
  bank.WithdrawItem(0, 0);
  bank.DepositItem(3, 3);
  Clear();
  bank.ConfirmClicked();
  EXPECT_EQ(Sent(), std::vector<std::string>{"971cf1d2010000f3d2010000"});
  EXPECT_EQ(PetBankForm(), nullptr);
}

TEST_F(PetFeatureTest, PetBankCancelUndoesAndAFullPetTakesNothingQuietly) {
  Hold(54001, 3);
  OpenPetBank();
  Trov_PetBankForm& bank = *PetBankForm();
  for (int i = 0; i < 3; ++i) bank.DepositItem(3, i);
  EXPECT_EQ(Held(54001), 0);
  bank.CloseClicked();
  EXPECT_EQ(Held(54001), 3);
  EXPECT_TRUE(Sent().empty());
  // Empty: OK closes and sends nothing.
  OpenPetBank();
  PetBankForm()->ConfirmClicked();
  EXPECT_EQ(PetBankForm(), nullptr);
  EXPECT_TRUE(Sent().empty());
  // A pet with 100 items below its load takes nothing and says nothing.
  OpenPetBank();
  Trov_PetBankForm& full = *PetBankForm();
  full.PetItemCount = 100;
  Clear();
  full.DepositItem(3, 0);
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(Held(54001), 3);
  // The own character at 300 items takes nothing from the pet.
  full.PetItemCount = 1;
  full.PetGrid[0][0] = {54003, 1, 0, 0};
  Hold(10004, 297);
  full.WithdrawItem(0, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"空间不足"});
  full.CloseClicked();
}

// The bank's refusal reads the item's handling class, not the category that picks its bag list.
TEST_F(PetFeatureTest, PetBankRefusesItemsOfHandlingClassTenWhateverTheirCategory) {
  DefineItemRows({{.id = 54001, .kind = 20, .weight = 1}, {.id = 54003, .kind = 20, .weight = 1},
                  {.id = 52003, .kind = 20, .full = 1}, {.id = 54005, .kind = 10, .weight = 1},
                  {.id = 54007, .kind = 20, .weight = 1, .handlingClass = 10}});
  Hold(54005);
  Hold(54007);
  OpenPetBank();
  Trov_PetBankForm& bank = *PetBankForm();
  bank.DepositItem(3, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"此物品不可储存"});
  Clear();
  bank.DepositItem(2, 0);  // category 10 lies in the second bag list
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(bank.PetItemCount, 1);
  EXPECT_EQ(Held(54005), 0);
  EXPECT_EQ(Held(54007), 1);
  bank.CloseClicked();
}

// A take cancels only the put of the very same item: another value of the same id is a move of
// its own and both go to the server.
TEST_F(PetFeatureTest, PetBankPairsCancelOnlyTheSameItem) {
  Hold(54001, 1, 5);
  OpenPetBank();
  Trov_PetBankForm& bank = *PetBankForm();
  bank.PetGrid[3][0] = {54001, 9, 0, 0};
  bank.PetItemCount = 1;
  bank.DepositItem(3, 0);
  bank.WithdrawItem(3, 0);
  Clear();
  bank.ConfirmClicked();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"971df1d2090000", "971cf1d2050000"}));
}

// The item rules see what the pet carries only while its bank window is open.
TEST_F(PetFeatureTest, TheItemRulesAskTheOpenBankWhetherThePetCarriesItsBackpack) {
  EXPECT_FALSE(PetCarriesBackpack());
  OpenPetBank();
  EXPECT_FALSE(PetCarriesBackpack());
  PetBankForm()->PetGrid[2][3] = {58205, 1, 0, 0};
  EXPECT_TRUE(PetCarriesBackpack());
  PetBankForm()->Close();
  EXPECT_FALSE(PetCarriesBackpack());
}

// The backpack goes on only an empty pet and comes off only alone: taking it off another load
// undoes the visit; OK marks the pet as wearing it or not. The own load limits a withdrawal.
TEST_F(PetFeatureTest, PetBankBackpackGoesOnAnEmptyPetAndOffAlone) {
  DefineItemRows({{.id = 54001, .kind = 20, .weight = 1}, {.id = 52003, .kind = 20, .full = 1},
                  {.id = 58205, .kind = 20, .weight = 1}});
  Hold(54001);
  Hold(58205);
  OpenPetBank();
  Trov_PetBankForm& bank = *PetBankForm();
  bank.DepositItem(3, IndexOfBagItem(54001));
  bank.DepositItem(3, IndexOfBagItem(58205));
  EXPECT_EQ(Notes(), std::vector<std::string>{"放入宠物背包失败,请先清空宠物身上其他物品"});
  bank.WithdrawItem(0, 0);
  bank.DepositItem(3, IndexOfBagItem(58205));
  bank.DepositItem(3, IndexOfBagItem(54001));
  ASSERT_EQ(bank.PetItemCount, 2);
  EXPECT_EQ(bank.PetGrid[0][0].Id, 58205);
  Clear();
  bank.WithdrawItem(0, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"取下宠物背包失败,请先清空宠物身上其他物品"});
  EXPECT_EQ(PetBankForm(), nullptr) << "the visit is undone and the window closed";
  EXPECT_EQ(Held(54001), 1);
  EXPECT_EQ(Held(58205), 1);
  EXPECT_TRUE(Sent().empty());
  MenuHandler()->ProcessQueues();

  OpenPetBank();
  PetBankForm()->DepositItem(3, IndexOfBagItem(58205));
  PetBankForm()->ConfirmClicked();
  EXPECT_EQ(Sent(), std::vector<std::string>{"971c5de3010000"});
  EXPECT_TRUE(Own().Pet->CarriesBackpack);
  MenuHandler()->ProcessQueues();
  Clear();
  OpenPetBank();
  Trov_PetBankForm& again = *PetBankForm();
  again.PetGrid[0][0] = {58205, 1, 0, 0};
  again.PetGrid[1][0] = {54001, 1, 0, 0};
  again.PetItemCount = 2;
  again.PlayerLoad = Role()->MaxLoad();
  again.WithdrawItem(1, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"玩家负重量不足"});
  again.PlayerLoad = 0;
  again.WithdrawItem(1, 0);
  again.WithdrawItem(0, 0);
  again.ConfirmClicked();
  EXPECT_EQ(Sent(), std::vector<std::string>{"971df1d20100005de3010000"});
  EXPECT_FALSE(Own().Pet->CarriesBackpack);
}

// The pet bank's tabs as the overlap check sees a window of tabs.
struct PetBankTabs {
  Trov_PetBankForm& bank;
  std::array<Tqe_TabButton*, PetBagTabs::kTabs>& Tabs;
  void TabClick(int tab) { Tabs[static_cast<std::size_t>(tab - 1)]->OnClick(); }
  void PaintAndHitTest(PaintHandler& handler) { bank.PaintAndHitTest(handler); }
};

// The selected tab lies over its neighbours, and choosing a tab shows the pet's grid from its
// top again; a bag item set aside (state 16 or more) stays out of the bag cells.
TEST_F(PetFeatureTest, PetBankTabsLieSelectedOnTopAndRestartThePetGrid) {
  Hold(54001, 2);
  Role()->ItemList(3).Entries[1].State = StateByte(ItemState::OfferedForSale);
  OpenPetBank();
  Trov_PetBankForm& bank = *PetBankForm();
  PetBankTabs tabs{bank, bank.Bag.Tabs};
  ExpectEachSelectedTabTakesItsOverlaps(tabs);
  tabs.TabClick(3);
  bank.PetBar->SetPosition(7);
  bank.PetScrolled();
  ASSERT_EQ(bank.PetTopRow, 7);
  tabs.TabClick(2);
  EXPECT_EQ(bank.PetTopRow, 0);
  EXPECT_EQ(bank.PetBar->ScrollPos, 0);
  tabs.TabClick(3);
  for (Tny_PetItemImage* cell : {bank.Bag.Cells[0], bank.Bag.Cells[1]}) cell->Paint();
  EXPECT_FALSE(bank.Bag.Cells[0]->Inactive);
  EXPECT_TRUE(bank.Bag.Cells[1]->Inactive) << "an item offered for sale is not shown";
  EXPECT_EQ(bank.Bag.Cells[1]->Picture, 0);
}

TEST(PetErrandPrices, RoundedHalfToEvenOnExactIntegers) {
  const struct {
    std::int32_t price, cost, proceeds;
  } cases[] = {{10, 11, 7}, {15, 16, 10}, {25, 28, 18}, {5, 6, 4}, {35, 38, 24}, {0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ErrandCost(c.price), c.cost) << c.price;
    EXPECT_EQ(ErrandProceeds(c.price), c.proceeds) << c.price;
  }
}

TEST_F(PetFeatureTest, ErrandSalesStopAtTheMoneyCapAndSendsFollowTheKind) {
  Own().Pet->LifeSkillLevels = {5, 5, 5, 5, 5, 5};
  Own().Pet->LifeSkillMarks[0] = 1;  // selling
  ItemTable[ItemIndexOf(10004)].price = 10;  // sells for 7
  Ctrl().Families.QPet.Errand[0][0] = {10004, 1, 0};
  Ctrl().Families.QPet.Errand[1][0] = {10004, 2, 0};
  Role()->SetCurPetMoney(1000000 - 7);
  OpenPetErrand();
  Trov_PetLifeSkillForm& errand = *PetErrandForm();
  EXPECT_EQ(errand.Kind, 1);
  errand.CellReleased(0, 0, 0);  // exactly 1,000,000
  EXPECT_EQ(errand.Total, 7);
  errand.CellReleased(0, 1, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"宠物金额上限已满,请先提领出宠物身上金额"});
  Clear();
  errand.SendErrand();
  EXPECT_EQ(Sent(), std::vector<std::string>{"971e011427010000"});
  EXPECT_EQ(Notes(), std::vector<std::string>{"Q宝帮忙贩卖物品中...."});
  EXPECT_EQ(PetErrandForm(), nullptr);
  // OK on the deposit errand with nothing chosen closes and sends nothing.
  OpenPetErrand();
  PetErrandForm()->Kind = 2;
  Clear();
  PetErrandForm()->SendErrand();
  EXPECT_EQ(PetErrandForm(), nullptr);
  EXPECT_TRUE(Sent().empty());
  // The send errand with a known friend but nothing chosen stays open.
  OpenPetErrand();
  Trov_PetLifeSkillForm& send = *PetErrandForm();
  send.Kind = 4;
  send.FriendName->SetText("Ann");
  send.SendErrand();
  EXPECT_EQ(Notes(), std::vector<std::string>{"你没点选物品"});
  ASSERT_NE(PetErrandForm(), nullptr);
  // From the last errand the next is the first, with the lists emptied.
  send.Kind = 5;
  send.NextErrand();
  EXPECT_EQ(send.Kind, 0);
  EXPECT_EQ(send.ChosenCount, 0);
  send.Close();
  EXPECT_EQ(Own().Pet->LifeSkillMarks, (std::array<std::uint8_t, 6>{}));
}

// Purchases are checked for room, the pet's money and its load in that order; the catalogue keeps
// what was chosen, and dropping a purchase gives its cost back.
TEST_F(PetFeatureTest, ErrandPurchasesCheckRoomMoneyAndLoadAndDropsRefundTheCost) {
  ItemData& stone = ItemTable[ItemIndexOf(54001)];
  stone.handlingClass = 2;
  stone.price = 15;  // costs 16
  stone.weight = 4;  // the pet carries 10
  stone.fullValue = 3;
  Own().Pet->LifeSkillLevels[1] = 5;
  Role()->SetCurPetMoney(40);
  OpenPetErrand();
  Trov_PetLifeSkillForm& errand = *PetErrandForm();
  ASSERT_EQ(errand.Kind, 0);
  ASSERT_EQ(errand.Catalogue[0][0].Id, 54001);
  for (int i = 0; i < 2; ++i) errand.CellReleased(0, 0, 0);
  EXPECT_EQ(errand.Catalogue[0][0].Id, 54001) << "the catalogue keeps its entry";
  EXPECT_EQ(errand.RightList[0][0].Id, 54001);
  EXPECT_EQ(errand.RightList[1][0].Sub, 3);
  EXPECT_EQ(std::tuple(errand.PetMoney, errand.Total, errand.Load, errand.ChosenCount), std::tuple(8, 32, 8, 2));
  errand.CellReleased(0, 0, 0);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"宠物身上无足够的金额"});
  errand.PetMoney = 100;
  errand.CellReleased(0, 0, 0);  // 8 + 4 above 10
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"欲购买物已超过宠物负重"});
  errand.ChosenCount = 100;
  errand.CellReleased(0, 0, 0);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"已超过物品上限"});
  errand.ChosenCount = 2;
  errand.PetMoney = 8;
  EXPECT_EQ(std::tuple(errand.Total, errand.Load), std::tuple(32, 8)) << "refusals change nothing";

  errand.CellReleased(1, 0, 0);
  EXPECT_EQ(errand.RightList[0][0].Id, 0);
  EXPECT_EQ(std::tuple(errand.PetMoney, errand.Total, errand.Load, errand.ChosenCount), std::tuple(24, 16, 4, 1));
  errand.Total = 0;
  errand.CellReleased(1, 1, 0);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"您未点选欲购买物"});
  EXPECT_EQ(errand.RightList[1][0].Id, 54001);

  Own().Pet->ErrandByte = 7;
  ASSERT_NE(SceneCtrl(), nullptr);
  SceneCtrl()->PetActionTick = 0;
  errand.SendErrand();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"971e02f1d2000003"});
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"Q宝帮忙购买物品中...."});
  EXPECT_EQ(PetErrandForm(), nullptr);
  EXPECT_EQ(Own().Pet->LifeSkillMarks[1], 1) << "OK keeps the sent errand's mark";
  EXPECT_EQ(Own().Pet->ErrandByte, 0);
  EXPECT_NE(SceneCtrl()->PetActionTick, 0u);
}

// The send and find errands name an on-line player, typed or picked from the friend list; the
// request carries that player's id.
TEST_F(PetFeatureTest, FriendErrandsSendTheIdOfTheOnlinePlayerNamed) {
  Own().Pet->LifeSkillLevels = {5, 5, 5, 5, 5, 5};
  Own().Pet->LifeSkillMarks[5] = 1;  // find
  Own().Pet->LifeSkillMarks[4] = 1;  // send: first in the window's order
  Trov_PetLifeSkillForm::KeepOneSkillMark();
  EXPECT_EQ(Own().Pet->LifeSkillMarks, (std::array<std::uint8_t, 6>{0, 0, 0, 0, 1, 0}));
  Ctrl().Families.QPet.Errand[0][0] = {10004, 1, 0};
  OpenPetErrand();
  Trov_PetLifeSkillForm& errand = *PetErrandForm();
  ASSERT_EQ(errand.Kind, 4);
  EXPECT_TRUE(errand.FriendName->Visible);
  EXPECT_TRUE(errand.FriendButton->Visible);
  errand.CellReleased(0, 0, 0);
  ASSERT_EQ(errand.ChosenCount, 1);
  for (const char* typed : {"Bob", ""}) {
    errand.FriendName->SetText(typed);
    errand.SendErrand();
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"名称输入错误，或此人不在线上，请重新输入！"}) << typed;
    EXPECT_TRUE(errand.FriendName->Text.empty());
    EXPECT_EQ(PetErrandForm(), &errand);
  }
  EXPECT_TRUE(TakeSent().empty());
  GameSet()->FriendNames = {Bytes("Zed"), Bytes("Ann")};
  Tmir_SearchFriPop pop;
  pop.SetItemCount(2);
  pop.MouseLeftDown({}, pop.Left + 4, pop.Top + 22 + 20 + 15);  // the second row
  EXPECT_EQ(errand.FriendName->Text, Bytes("Ann"));
  errand.SendErrand();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"971e05921000001427010000"});
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"Q宝帮忙送东西中...."});

  OpenPetErrand();
  Trov_PetLifeSkillForm& find = *PetErrandForm();
  find.NextErrand();
  ASSERT_EQ(find.Kind, 5);
  find.FriendName->SetText("Ann");
  find.SendErrand();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"971e0692100000"});
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"Q宝帮忙寻人中...."});
  OpenPetErrand();
  PetErrandForm()->CancelClicked();
  EXPECT_EQ(PetErrandForm(), nullptr);
  EXPECT_EQ(Own().Pet->LifeSkillMarks, (std::array<std::uint8_t, 6>{})) << "cancel clears every mark";
}

TEST_F(PetFeatureTest, TheBuyCatalogueLeavesItsLastRowsSecondAndThirdColumnsFree) {
  // 299 records of 16 purchasable ids of handling class 1: more than the catalogue holds. Ahead
  // of them one of category 1 and handling class 0, which is not for sale.
  ItemTable[1].id = 44253;
  ItemTable[1].kind = 1;
  ItemTable[1].handlingClass = 0;
  for (std::uint16_t i = 2; i < 301; ++i) {
    ItemTable[i].id = static_cast<std::uint16_t>(44252 + i % 16);
    ItemTable[i].kind = 20;
    ItemTable[i].handlingClass = 1;
  }
  ItemCount = 300;
  Own().Pet->LifeSkillLevels[1] = 5;
  OpenPetErrand();
  Trov_PetLifeSkillForm& errand = *PetErrandForm();
  ASSERT_EQ(errand.Kind, 0);
  int filled = 0;
  for (const auto& column : errand.Catalogue)
    for (const PetItemRecord& r : column) filled += r.Id != 0;
  EXPECT_EQ(filled, 238);
  EXPECT_EQ(errand.Catalogue[0][0].Id, 44254) << "the first record of class 1 leads";
  EXPECT_NE(errand.Catalogue[0][79].Id, 0);
  EXPECT_EQ(errand.Catalogue[1][79].Id, 0);
  EXPECT_EQ(errand.Catalogue[2][79].Id, 0);
  // Without the buy skill nothing is prepared.
  errand.Close();
  Own().Pet->LifeSkillLevels[1] = 0;
  OpenPetErrand();
  for (const auto& column : PetErrandForm()->Catalogue) EXPECT_EQ(column[0].Id, 0);
  PetErrandForm()->Close();
}

TEST_F(PetFeatureTest, TheMoneyDialogChecksBothCapsAndBothPursesBeforeItSends) {
  struct Case {
    const char* what;
    bool deposit;
    std::uint32_t own;
    std::int32_t pet;
    std::uint8_t profession;
    std::uint16_t commerce;
    std::string typed;
    std::vector<std::string> sent, notes;
    bool open;  // still open afterwards, the field emptied
  };
  const Case cases[] = {
      {"withdraw past the own cap", false, 6000000, 5, 1, 0, "1", {}, {"玩家金额上限已满"}, true},
      {"withdraw just inside it", false, 5999999, 5, 1, 0, "1", {"972001000000"}, {}, false},
      {"a merchant of commerce 25 holds 200,000,000", false, 199999999, 5, 12, 25, "1", {"972001000000"}, {}, false},
      {"commerce 9 keeps the plain cap", false, 6000000, 5, 12, 9, "1", {}, {"玩家金额上限已满"}, true},
      {"more than the pet holds", false, 0, 5, 1, 0, "6", {}, {"宠物身上无那么多金额！"}, true},
      {"deposit to exactly the pet's cap", true, 10, 999990, 1, 0, "10", {"971f0a000000"}, {}, false},
      {"one more is refused", true, 11, 999990, 1, 0, "11", {}, {"宠物金额上限已满"}, true},
      {"more than the own purse", true, 10, 0, 1, 0, "11", {}, {"玩家身上无足够金额！"}, true},
      {"digits and a letter: emptied without a word", true, 100, 0, 1, 0, "12a", {}, {}, true},
      {"empty", true, 100, 0, 1, 0, "", {}, {"请输入正确数字"}, true},
      {"0 closes without sending", true, 100, 0, 1, 0, "0", {}, {}, false},
  };
  OpenPetBank();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Role()->Money = c.own;
    Role()->Pets.Records[0].Money = c.pet;
    Own().SetProfession(c.profession);
    Role()->Sheet.CommerceLevel = c.commerce;
    PetBankForm()->MouseLeftDown({}, 420, 80);  // the money icon
    Trov_InputEditForm* dialog = PetMoneyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(PetBankForm()->DepositMoney) << "a new dialog deposits";
    if (!c.deposit) dialog->MouseLeftDown({}, 335, 295);
    EXPECT_EQ(PetBankForm()->DepositMoney, c.deposit);
    dialog->Amount->Text = Bytes(c.typed);
    dialog->OkButton->OnClick();
    EXPECT_EQ(TakeSent(), c.sent);
    EXPECT_EQ(TakeNotes(), c.notes);
    EXPECT_EQ(PetMoneyDialog() != nullptr, c.open);
    if (PetMoneyDialog() != nullptr) {
      EXPECT_TRUE(dialog->Amount->Text.empty());
      EXPECT_EQ(MenuHandler()->ModalWindow, dialog);
      dialog->CancelButton->OnClick();
    }
    EXPECT_EQ(MenuHandler()->ModalWindow, PetBankForm()) << "the bank modal again";
    MenuHandler()->ProcessQueues();
  }
}

// The dialog's field and buttons sit inside its 8-pixel border, where its background shows them.
TEST_F(PetFeatureTest, TheMoneyDialogPlacesItsWidgetsInsideItsBorder) {
  OpenPetBank();
  PetBankForm()->MouseLeftDown({}, 420, 80);  // the money icon
  Trov_InputEditForm* dialog = PetMoneyDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Amount->ScreenRect(), (WidgetRect{326, 253, 466, 285}));
  EXPECT_EQ(dialog->OkButton->ScreenRect(), (WidgetRect{338, 310, 386, 330}));
  EXPECT_EQ(dialog->CancelButton->ScreenRect(), (WidgetRect{420, 310, 468, 330}));
  dialog->CancelButton->OnClick();
  MenuHandler()->ProcessQueues();
}

TEST_F(PetFeatureTest, TheSkillListShowsLevelsAndOpensTheErrandOfALearnedSkill) {
  // Profession levels by proficiency; life-skill levels by the pet curve.
  for (const auto& [proficiency, level] : {std::pair{0, 0}, std::pair{149, 1}, std::pair{150, 2}, std::pair{600, 3}})
    EXPECT_EQ(Tmir_PetSkillForm::ProfessionLevel(proficiency), level) << proficiency;
  RolePetRecord& r = Role()->Pets.Records[0];
  r.SkillExp1 = 600;
  r.SkillExps = {4, 5, 1050, 0, 0, 2000};
  Tmir_PetSkillForm& list = OpenPetSkillForm();
  EXPECT_EQ(list.ProfessionName, "厨师"_gbk) << "kind 52003";
  EXPECT_EQ(list.ProfessionLevelShown, 3);
  EXPECT_EQ(list.Levels, (std::array<int, 6>{4, 5, 100, 0, 0, 100})) << "above 1,050 shows 100";
  EXPECT_EQ(MenuHandler()->ModalWindow, &list);
  // A skill the pet object has not learned is refused with the pet's name.
  list.MouseLeftDown({}, list.Left + 100, list.Top + 120 + 21 * 3 + 5);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"Bao没有修复物品的生活技能"}));
  EXPECT_EQ(list.Chosen, -1);
  EXPECT_EQ(PetSkillForm(), &list);
  struct Case {
    const char* what;
    int row;
    bool friendButton;
  };
  for (const Case& c : {Case{"寻人 shows the friend button", 5, true}, Case{"贩卖物品 hides it", 0, false}}) {
    SCOPED_TRACE(c.what);
    Own().Pet->LifeSkillLevels = {};
    Own().Pet->LifeSkillMarks = {};
    Own().Pet->LifeSkillLevels[static_cast<std::size_t>(c.row)] = 3;
    Tmir_PetSkillForm& w = OpenPetSkillForm();
    EXPECT_EQ(w.RowAt(w.Left + 257, w.Top + 120 + 21 * c.row + 15), c.row);
    EXPECT_EQ(w.RowAt(w.Left + 258, w.Top + 120 + 21 * c.row), -1);
    w.MouseLeftDown({}, w.Left + 100, w.Top + 120 + 21 * c.row + 5);
    EXPECT_EQ(PetSkillForm(), nullptr);
    EXPECT_EQ(Own().Pet->LifeSkillMarks[static_cast<std::size_t>(c.row)], 1);
    ASSERT_NE(PetErrandForm(), nullptr);
    EXPECT_EQ(PetErrandForm()->FriendButton->Visible, c.friendButton);
    PetErrandForm()->Close();
    MenuHandler()->ProcessQueues();
  }
}

TEST_F(PetFeatureTest, TheDevelopmentListAsksForASkillNotYetDeveloped) {
  RegisterPetSkillWindows();
  EnsureWindow(RegisteredWindow::PetLifeSkill);
  OpenWindow(RegisteredWindow::PetLifeSkill);
  auto* w = dynamic_cast<Tmir_SelSkillForm*>(WindowInstance(RegisteredWindow::PetLifeSkill));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, w);
  // "贩卖物品技能" is 12 bytes: its row runs from L + 28 to L + 144.
  EXPECT_EQ(w->RowAt(w->Left + 100, w->Top + 50), 0);
  EXPECT_EQ(w->RowAt(w->Left + 150, w->Top + 50), -1);
  Role()->Pets.Records[0].SkillExps = {0, 7, 0, 0, 0, 0};
  w->MouseLeftDown({}, w->Left + 100, w->Top + 45 + 23 + 5);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"你的Q宝已开发过此生活技能"}));
  EXPECT_TRUE(TakeSent().empty());
  w->MouseLeftDown({}, w->Left + 150, w->Top + 50);
  EXPECT_TRUE(TakeSent().empty()) << "beside every row";
  w->MouseLeftDown({}, w->Left + 40, w->Top + 45 + 23 * 5 + 5);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"971b06"}));
  EXPECT_EQ(WindowInstance(RegisteredWindow::PetLifeSkill), nullptr);
  MenuHandler()->ProcessQueues();
  ClearRegisteredWindows();
}

}  // namespace
}  // namespace xv::test
