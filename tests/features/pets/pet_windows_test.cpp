// The pet window (its colours, the mood notice, feeding by the table, the food grid's rows, the
// name prompt, the sick pet's refusals, the skill button) and the pet store (its goods, the
// numbers bought, an empty cell, the money label).
#include "features/pets/ny_pet_form.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "features/pets/ny_pet_point_form.h"

#include "core/gbk_text.h"
#include "core/item_table.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/qe_message_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/canvas_colours.h"
#include "support/ui/fake_paint.h"
#include "support/ui/toolkit_scope.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "ui/qe_label.h"
#include "ui/qe_scroll_button.h"
#include "ui/hover_item_cell.h"
#include "windows/ny_pet_item_image.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "windows/ny_pet_store_form.h"
#include "world/characters/ny_pet.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

using namespace xv::literals;

class PetWindowTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    DefineItemRows({{.id = 54001, .kind = 20}, {.id = 54002, .kind = 20}, {.id = 54003, .kind = 20}, {.id = 54010, .kind = 20},
                    {.id = 52003, .kind = 20}, {.id = 52006, .kind = 20}});
    ItemTable[ItemIndexOf(52003)].price = 1300;
    ItemTable[ItemIndexOf(52006)].price = 1600;
    RolePetRecord& r = Role()->Pets.Records[0];
    r.Kind = 52003;
    r.Name = Bytes("Bao");
    r.Mood = 60;
    r.InUse = 1;
    Role()->Pets.CurrentSlot = 1;
    Own().GivePet(52003, "Bao");
    Ctrl().Commute().ClearSendQueues();
  }
  void TearDown() override {
    DestroyPetForm();
    DestroyPetStoreForm();
    FamilyTest::TearDown();
  }
  void Hold(std::uint16_t id, int n = 1) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(Role()->AddItem({id, 1, 0}, ItemState::Ready));
  }
  Tny_PetForm& Window() {
    Tny_PetForm& form = PetFormMadeOnce();
    form.Open();
    return form;
  }
  void Clear() {
    Ctrl().Commute().ClearSendQueues();
    services.Notes.clear();
  }
  using Colours = std::set<std::uint16_t>;
  // The colours drawn in a rectangle given relative to the window's top-left corner.
  Colours ColoursIn(const Tqe_GrBasic& window, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    return test::ColoursIn(toolkit.canvas(), window, x, y, width, height);
  }
  ToolkitScope toolkit;
};

TEST(PetColours, TheStatisticsBands) {
  const struct {
    std::int32_t tameness, satiety, fatigue;
    std::uint16_t tamenessColour, satietyColour, fatigueColour;
  } cases[] = {
      {40, 30, 120, 0xF800, 0xF800, 0xFFFF}, {41, 31, 122, 0xFFE0, 0xFFE0, 0xFFE0}, {50, 51, 180, 0xFFE0, 0xFFFF, 0xFFE0},
      {51, 100, 182, 0xFFFF, 0xFFFF, 0xF800}, {100, 101, 121, 0xFFFF, 0xFFFF, 0xFFFF}, {101, 120, 250, 0x0000, 0x0000, 0x0000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TamenessColour(c.tameness), c.tamenessColour) << c.tameness;
    EXPECT_EQ(SatietyColour(c.satiety, c.tameness), c.satietyColour) << c.satiety;
    EXPECT_EQ(FatigueColour(c.fatigue, c.satiety, c.tameness), c.fatigueColour) << c.fatigue;
  }
}

TEST_F(PetWindowTest, ASadPetIsToldAtOpeningAndTheFoodFollowsTheFeedingTable) {
  Role()->Pets.Records[0].Mood = 49;
  Hold(54002);
  Hold(54003);
  Hold(54010);
  Tny_PetForm& form = Window();
  EXPECT_EQ(Notes(), std::vector<std::string>{"Q宝心情不好，无法用心帮你做事"});
  ASSERT_EQ(form.FeedCount, 3);
  Clear();
  form.FeedEntry(0);  // 54002 is not food for kind 52003
  form.FeedEntry(1);
  form.FeedEntry(2);
  form.FeedEntry(3);  // an empty entry
  form.FeedEntry(350);
  EXPECT_EQ(Notes(), std::vector<std::string>{"你喂错饲料啦...."});
  EXPECT_EQ(Sent(), (std::vector<std::string>{"970df3d2", "970e"}));
  Clear();
  Role()->Pets.Records[0].Kind = 52009;
  form.FeedEntry(0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"970df2d2"});
  Role()->Pets.Records[0].Mood = 50;
  Clear();
  form.Open();
  EXPECT_TRUE(Notes().empty());
}

TEST_F(PetWindowTest, TheFoodGridScrollsByTheRowsItsFoodNeeds) {
  const struct {
    int foods, feedRows, lastFirstRow;
  } cases[] = {{0, 2, 0}, {4, 3, 0}, {5, 4, 1}};
  for (const auto& c : cases) {
    for (RoleItemList& list : Role()->ItemLists) list = {};
    Hold(54001, c.foods);
    Tny_PetForm& form = Window();
    EXPECT_EQ(form.FeedRows, c.feedRows) << c.foods;
    for (int i = 0; i < 3; ++i) form.FeedRowDown();
    EXPECT_EQ(form.FirstFeedRow, c.lastFirstRow) << c.foods;
    form.FeedRowUp();
    form.FeedRowUp();
    EXPECT_EQ(form.FirstFeedRow, 0);
    DestroyPetForm();
  }
}

TEST_F(PetWindowTest, NamesAreCheckedBeforeTheyAreSentAndASickPetIgnoresScolding) {
  Tny_PetForm& form = Window();
  Clear();
  form.RenameEntered(true, "abcdefghij");
  EXPECT_EQ(Sent(), std::vector<std::string>{"97086162636465666768696a"});
  Clear();
  form.RenameEntered(true, "abcdefghijk");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TextInputForm()->Prompt(), Bytes("名称最长五个中文字(十个英文字)!请输入新的名字"_gbk));
  form.RenameEntered(true, "");
  EXPECT_EQ(TextInputForm()->Prompt(), Bytes("名字不可为空白!请输入新的名字"_gbk));
  form.RenameEntered(false, "abc");
  EXPECT_TRUE(Sent().empty());
  Role()->Pets.Records[0].Sickness = 1;
  form.ReadPetState();
  form.OnScold();
  form.OnPunish();
  EXPECT_EQ(Notes(), (std::vector<std::string>{"生病的Q宝,对你的责骂毫无反应", "生病的Q宝,对你的处罚毫无反应"}));
  EXPECT_TRUE(Sent().empty());
  form.OnSkills();
  EXPECT_EQ(PetForm(), &form) << "without skills the window stays";
  EXPECT_EQ(MessageForm()->Text(), Bytes("Bao") + Bytes("未学会任何技能"_gbk));
}

// Abandoning is refused while the pet holds money, asks with the pet's name and sends the
// current slot on OK; sending the pet out to play discards the window.
TEST_F(PetWindowTest, AbandoningAsksFirstAndPlayingOutDiscardsTheWindow) {
  Tny_PetForm& form = Window();
  Role()->SetCurPetMoney(5);
  Clear();
  form.OnAbandon();
  EXPECT_EQ(Notes(), std::vector<std::string>{"目前Q宝还有金钱或物品,无法抛弃"});
  Role()->SetCurPetMoney(0);
  form.OnAbandon();
  EXPECT_EQ(OKCancelForm()->Caption, Bytes("确定要抛弃"_gbk) + Bytes("Bao"));
  OKCancelForm()->Answer(false);
  EXPECT_TRUE(Sent().empty());
  form.OnAbandon();
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"970c01"});
  EXPECT_EQ(PetForm(), &form) << "abandoning hides the same window";
  Clear();
  ASSERT_NE(Own().Pet, nullptr);
  Own().Pet->WorkDoneBefore = 3;
  Window().OnPlayOuting();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9723"});
  EXPECT_EQ(PetForm(), nullptr);
  EXPECT_TRUE(Own().Pet->PlayAllowed);
  EXPECT_EQ(Own().Pet->WorkDoneBefore, 0);
}

// The statistics page: each number in its row's colour at x 340 (the growth points at 360), the
// name centred on x 146 in cyan; the test glyphs draw the digits and Latin letters only.
TEST_F(PetWindowTest, TheStatisticsAreDrawnInTheirRowsAndColours) {
  RolePetRecord& r = Role()->Pets.Records[0];
  r.Tameness = 40;
  r.Satiety = 31;
  r.Fatigue = 182;
  r.Learning = 7;
  r.GrowthPoints = 3;
  Tny_PetForm& form = Window();
  test::FakePaint paint;
  form.PaintAndHitTest(paint);
  const auto colours = [this, &form](std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    return ColoursIn(form, x, y, width, height);
  };
  EXPECT_EQ(colours(340, 65, 16, 12), Colours{0xF800}) << "tameness 40";
  EXPECT_EQ(colours(340, 105, 16, 12), Colours{0xFFE0}) << "satiety 31";
  EXPECT_EQ(colours(340, 125, 24, 12), Colours{0xF800}) << "fatigue 182 is 91 of 100";
  EXPECT_EQ(colours(340, 145, 8, 12), Colours{0xFFFF}) << "learning";
  EXPECT_EQ(colours(340, 265, 20, 12), Colours{}) << "the growth points stand further right";
  EXPECT_EQ(colours(360, 265, 8, 12), Colours{0xFFFF});
  EXPECT_EQ(colours(146 - 7 * 3, 189, 3 * 8, 24), Colours{0x07FF}) << "the name";
}

// The skill button discards the window once a skill has experience and opens the skill window;
// the growth-point button opens that window modal over the pet window; the pet bank button does
// nothing while a bank window exists or without a map pet, else opens the bank and discards.
TEST_F(PetWindowTest, TheSkillGrowthPointAndBankButtonsOpenTheirWindows) {
  PetFormPorts& ports = PetFormPortSet();
  const PetFormPorts saved = ports;
  int skills = 0, banks = 0;
  bool bankExists = true;
  ports.openSkills = [&skills] { ++skills; };
  ports.openGrowthPoints = [] { OpenPetPointForm(); };
  ports.petBankExists = [&bankExists] { return bankExists; };
  ports.openPetBank = [&banks] { ++banks; };

  Role()->SetCurPetSkillExp(4, 1);
  Window().Buttons[4]->OnClick();
  EXPECT_EQ(skills, 1);
  EXPECT_EQ(PetForm(), nullptr) << "the skill button discards the window";

  Tny_PetForm& form = Window();
  form.Buttons[5]->OnClick();
  ASSERT_NE(PetPointForm(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, PetPointForm());
  PetPointForm()->OnCancel();

  form.Buttons[6]->OnClick();
  EXPECT_EQ(banks, 0) << "a bank window is open already";
  bankExists = false;
  std::unique_ptr<Tny_Pet> pet = std::move(Own().Pet);
  form.Buttons[6]->OnClick();
  EXPECT_EQ(banks, 0) << "no map pet";
  Own().Pet = std::move(pet);
  form.Buttons[6]->OnClick();
  EXPECT_EQ(banks, 1);
  EXPECT_EQ(PetForm(), nullptr);
  MenuHandler()->ProcessQueues();
  DestroyPetPointForm();
  ports = saved;
}

// A food cell shows its tooltip once, only after more than 400 ms, with the record's sub byte as
// its state and extra as its price; right presses clear the modal state except on a trade cell
// that may not be edited.
TEST_F(PetWindowTest, PetItemCellsShowTheTooltipOnceAndRightPressesByKind) {
  Hold(54003);
  Tny_PetForm& form = Window();
  form.FeedList[0].Sub = 7;
  form.FeedList[0].Extra = 33;
  struct Shown {
    std::uint16_t id;
    std::uint8_t state;
    std::int32_t price;
  };
  std::vector<Shown> shown;
  SetItemInfoHook([&shown](std::uint16_t id, std::uint16_t, std::uint8_t state, std::int32_t, std::int32_t,
                           std::int32_t price) { shown.push_back({id, state, price}); });
  Tny_PetItemImage& food = *form.FeedCells[0];
  food.MouseEnter();
  food.HoverTick = FrameClock - HoverItemCell::kTooltipMs;
  food.Paint();
  EXPECT_TRUE(shown.empty());
  food.HoverTick = FrameClock - (HoverItemCell::kTooltipMs + 1);
  food.Paint();
  food.Paint();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].id, 54003);
  EXPECT_EQ(shown[0].state, 7);
  EXPECT_EQ(shown[0].price, 33);
  SetItemInfoHook({});

  Tqe_MenuHandler& menus = *MenuHandler();
  int withdrawn = 0;
  Tny_PetItemImage trade(2, 0, 0);
  bool editing = false;
  trade.editing = [&editing] { return editing; };
  trade.rightPressed = [&withdrawn](std::int32_t) { ++withdrawn; };
  menus.SetModal(true, &form);
  trade.MouseRightDown({}, 0, 0);
  EXPECT_EQ(withdrawn, 0);
  EXPECT_EQ(menus.ModalWindow, &form) << "a confirmed trade leaves even the modal state";
  editing = true;
  trade.MouseRightDown({}, 0, 0);
  EXPECT_EQ(withdrawn, 1);
  EXPECT_EQ(menus.ModalWindow, nullptr);
  // A food cell without its window only clears the modal state.
  Tny_PetItemImage lone(1, 0, 0);
  menus.SetModal(true, &form);
  lone.MouseRightDown({}, 0, 0);
  EXPECT_EQ(menus.ModalWindow, nullptr);
}

TEST_F(PetWindowTest, TheStoreSendsTheKindOfTheSelectedPositionAndNothingWithoutOne) {
  Role()->Money = 4321;
  Tny_PetStoreForm& store = PetStoreFormMadeOnce();
  store.Open();
  ASSERT_NE(PetStore(), nullptr);
  EXPECT_EQ(PetStore()->GoodsCount, 14);
  EXPECT_EQ(store.Rows, 6);
  EXPECT_EQ(PetStore()->Goods[2].Extra, 1300) << "the price from the item row";
  EXPECT_EQ(store.MoneyLabel->Caption, "4321");
  Role()->Money = 1;
  EXPECT_EQ(store.MoneyLabel->Caption, "4321") << "the money at opening";
  const struct {
    int position;
    const char* sent;
  } cases[] = {{4, "9707010" "6"}, {11, "97070111"}, {13, "97070113"}};
  for (const auto& c : cases) {
    store.Open();
    Clear();
    store.SelectGoods(c.position);
    store.OnBuy();
    EXPECT_EQ(Sent(), std::vector<std::string>{c.sent}) << c.position;
  }
  store.Open();
  store.SelectGoods(4);
  EXPECT_EQ(store.Preview.Figure, 20505);
  EXPECT_EQ(store.PriceLabel->Caption, "1600");
  store.OnClearSelection();
  Clear();
  store.OnBuy();
  EXPECT_TRUE(Sent().empty());
  // An empty cell (position 14 on) selects nothing.
  store.Open();
  store.RowDown();
  EXPECT_EQ(store.Thumb->Top, 155 + 100 / 2) << "first row 1 of 0..2";
  store.RowDown();
  store.RowDown();
  EXPECT_EQ(store.FirstRow, 2);
  EXPECT_EQ(store.Thumb->Top, 255);
  store.Thumb->Top = 204;
  store.ThumbDragged();
  EXPECT_EQ(store.FirstRow, 0) << "49 of 100 pixels is not yet one row of two";
  store.Thumb->Top = 255;
  store.ThumbDragged();
  EXPECT_EQ(store.FirstRow, 2);
  Tny_PetItemImage& lastRowCell = *store.Cells[15];
  EXPECT_EQ(lastRowCell.RecordIndex(), 25);
  lastRowCell.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(store.Selection, 0);
}

class PetPointTest : public PetWindowTest {
 protected:
  void TearDown() override {
    DestroyPetPointForm();
    PetWindowTest::TearDown();
  }
  // Learning, strength, stamina, speed and the growth points of the current pet.
  void SetPet(std::array<std::uint8_t, 4> values, std::uint8_t points) {
    RolePetRecord& r = Role()->Pets.Records[0];
    r.Learning = values[0];
    r.Strength = values[1];
    r.Stamina = values[2];
    r.Speed = values[3];
    r.GrowthPoints = points;
  }
};

TEST_F(PetPointTest, PressesMovePointsBetweenThePoolAndTheAttributesWithinTheirBounds) {
  struct Case {
    const char* what;
    std::array<std::uint8_t, 4> values;
    std::uint8_t points;
    std::vector<int> presses;  // +a raises attribute a - 1, -a lowers it
    std::array<std::uint8_t, 4> after;
    std::uint8_t pool;
  };
  const Case cases[] = {
      {"three points, four raises", {10, 20, 30, 40}, 3, {1, 1, 1, 1}, {13, 20, 30, 40}, 0},
      {"raised and lowered back", {10, 20, 30, 40}, 3, {1, 1, 1, -1, -1, -1}, {10, 20, 30, 40}, 3},
      {"never below the opening value", {10, 20, 30, 40}, 3, {-2, -2, 3}, {10, 20, 31, 40}, 2},
      {"at 200 no rise", {200, 199, 0, 0}, 5, {1, 2, 2}, {200, 200, 0, 0}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetPet(c.values, c.points);
    Tny_PetPointForm& w = OpenPetPointForm();
    for (int p : c.presses) (p > 0 ? w.RaiseButtons : w.LowerButtons)[static_cast<std::size_t>(std::abs(p) - 1)]->OnClick();
    EXPECT_EQ(w.New, c.after);
    EXPECT_EQ(w.Pool, c.pool);
    EXPECT_EQ(w.Start, c.values);
    w.OnCancel();
  }
  // Without a current pet every value is 0 and no press changes anything.
  Role()->Pets.CurrentSlot = 0;
  Tny_PetPointForm& w = OpenPetPointForm();
  w.Raise(0);
  w.Lower(1);
  EXPECT_EQ(w.New, (std::array<std::uint8_t, 4>{}));
  EXPECT_EQ(w.Pool, 0);
}

// The pool at x 88 and each attribute's opening and new value at x 78 and 158, in blue.
TEST_F(PetPointTest, ThePoolAndBothValuesOfEachAttributeAreDrawnInTheirColumns) {
  SetPet({1, 2, 3, 4}, 5);
  Tny_PetPointForm& w = OpenPetPointForm();
  w.Raise(3);
  test::FakePaint paint;
  paint.x = w.Left + 5;
  paint.y = w.Top + 150;
  w.PaintAndHitTest(paint);
  EXPECT_EQ(ColoursIn(w, 88, 15, 8, 12), Colours{0x001F});
  for (int a = 0; a < 4; ++a) {
    SCOPED_TRACE(a);
    EXPECT_EQ(ColoursIn(w, 78, 45 + 20 * a, 8, 12), Colours{0x001F});
    EXPECT_EQ(ColoursIn(w, 158, 45 + 20 * a, 8, 12), Colours{0x001F});
    EXPECT_EQ(ColoursIn(w, 90, 45 + 20 * a, 60, 12), Colours{}) << "nothing between the columns";
  }
  EXPECT_EQ(paint.hit, &w);
}

TEST_F(PetPointTest, OkSendsOnlyTheIncreasesAndKeepsThePoolCancelSendsNothing) {
  SetPet({10, 20, 30, 40}, 5);
  Tny_PetPointForm& w = OpenPetPointForm();
  EXPECT_EQ(MenuHandler()->ModalWindow, &w);
  w.Raise(0);
  w.Raise(0);
  w.Raise(3);
  w.CancelButton->OnClick();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(Role()->CurPetGrowthPoints(), 5) << "cancel keeps the pet's points";
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
  OpenPetPointForm();
  EXPECT_EQ(w.Pool, 5) << "each opening reads the pet again";
  w.Raise(0);
  w.Raise(0);
  w.Raise(3);
  w.OkButton->OnClick();
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"971201020401"}));
  EXPECT_EQ(Role()->CurPetGrowthPoints(), 2);
  // Unchanged: nothing is sent, the window closes all the same.
  OpenPetPointForm();
  w.OkButton->OnClick();
  EXPECT_TRUE(TakeSent().empty());
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(w.Visible);
  // An attribute above the cap is pressed down to it: its change fits no byte and OK gives up.
  SetPet({220, 20, 30, 40}, 5);
  OpenPetPointForm();
  w.Raise(0);
  w.Raise(1);
  EXPECT_EQ(w.New[0], 200);
  w.OkButton->OnClick();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(Role()->CurPetGrowthPoints(), 5);
  EXPECT_EQ(MenuHandler()->ModalWindow, &w) << "the window stays open";
}

}  // namespace
}  // namespace xv::test
