// The item tooltip: placement, the price, attribute, condition and requirement lines, the lines
// read from an entry's value and sub-value, the server-kept weapon records, its life with the
// world stage, and the drawn tooltips of the sample items.
#include "support/common/test_paths.h"
#include "windows/qe_item_info_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/text_tables_housing.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/item_records.h"
#include "platform/cursor.h"
#include "screens/qe_control_form.h"
#include "support/core/item_file_writer.h"
#include "support/ui/golden_image.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

std::filesystem::path ItemTipGoldenFolder() { return test::GoldenFolder("windows"); }

// The tooltip's background: a dark field inside a light rim, so that the lines show on it.
std::vector<test::MrgEntrySpec> ItemTipPictures() {
  constexpr std::int32_t w = Tqe_ItemInfoForm::kWidth, h = Tqe_ItemInfoForm::kHeight;
  std::vector<std::uint16_t> pixels(static_cast<std::size_t>(w * h), 0x2104);
  // The two horizontal edges: the top row starts at index 0, the bottom row at (h - 1) * w, since
  // the picture is stored row by row.
  for (std::int32_t x = 0; x < w; ++x) pixels[static_cast<std::size_t>(x)] = pixels[static_cast<std::size_t>((h - 1) * w + x)] = 0xC618;
  for (std::int32_t y = 0; y < h; ++y) pixels[static_cast<std::size_t>(y * w)] = pixels[static_cast<std::size_t>(y * w + w - 1)] = 0xC618;
  // The archive needs an entry of this name with exactly w x h pixels, so the picture is built
  // from the form's own size constants and follows them when they change.
  return {{"add014", test::MenuPictureEntry(w, h, pixels)}};
}

// Builds the globals the tooltip reads (stage, role, players, martial arts), then the form itself,
// and takes them down in reverse. Item tables, service hooks and the game master flag are
// process-wide, so each test has to leave them cleared for the next.
class ItemInfoFormTest : public ::testing::Test {
 protected:
  ItemInfoFormTest() {
    // The blinking lines' phase follows the frame clock.
    FrameClock = 1000000;
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateStageCtrl();
    CreateRole();
    CreatePlayerManager();
    // Only the name records are filled. The requirement test depends on 3607 and 3616 both being
    // here, because it expects the name of the second when an item asks for the first.
    SetKFManager(std::make_unique<TLF_KFManager>(
        std::vector<KFNameRecord>{{1206, fixture::Gbk("落英剑法")}, {3607, fixture::Gbk("旧拳")}, {3616, fixture::Gbk("新拳")}},
        std::vector<KFLearnRecord>{}, std::vector<KFAttrRecord>{}));
    form = std::make_unique<Tqe_ItemInfoForm>();
    MenuHandler()->AddWindow(form.get());
  }
  ~ItemInfoFormTest() override {
    MenuHandler()->RemoveWindow(form.get());
    // A processed show request leaves the form as the handler's popup. The handler does not own
    // it, so the pointer is cleared before the form is freed and cannot dangle.
    if (MenuHandler()->Popup == form.get()) MenuHandler()->Popup = nullptr;
    form.reset();
    DestroyKFManager();
    DestroyPlayerManager();
    DestroyRole();
    DestroyStageCtrl();
    ResetItemTables();
    ItemInfoServices() = {};
    GameMasterFlag = 0;
  }
  // The record becomes the table's item of its id.
  ItemData& Put(const ItemData& record) {
    // The count is raised before use, so the new row's index equals the new count and row 0 is not
    // written from an empty table. Putting an id twice appends a second row and points the map at
    // the newer one.
    const std::uint16_t index = ++ItemCount;
    ItemTable[index] = record;
    ItemIndexMap[record.id] = index;
    return ItemTable[index];
  }
  // The maximum of 200 is what the condition line measures the sub-value against, so with the
  // defaults a sub-value of 200 is a perfect item and 40 is one at a fifth.
  ItemData& Put(std::uint16_t id, std::uint8_t category = 5, std::uint8_t maxCount = 200) {
    ItemData record = test::PlainItem(id, fixture::Gbk("物品"));
    record.kind = category;
    record.fullValue = maxCount;
    return Put(record);
  }
  // Shows at the middle of an 800 x 600 screen. A price of -1 means that the caller quotes none,
  // which leaves the price line to the record and the sub-value.
  void Show(std::uint16_t id, std::uint16_t value = 0, std::uint8_t sub = 0, std::int32_t price = -1) {
    form->ShowItemInfo(id, value, sub, 400, 300, price);
  }
  // Captions hold GBK bytes while this source is UTF-8, so expected strings must pass through here
  // before they are compared.
  static Bytes Text(std::string_view utf8) { return fixture::Gbk(utf8); }

  // Declared ahead of the form so that the toolkit and its pictures exist before the constructor
  // body runs and are still there when the form is destroyed.
  test::ToolkitScope scope{ItemTipPictures()};
  std::unique_ptr<Tqe_ItemInfoForm> form;
};

TEST_F(ItemInfoFormTest, PlacementIsCentredAndKeptInsideTheScreen) {
  Put(100);
  struct Case {
    std::int32_t x, y, left, top;
  };
  // The window is 316 x 288 and keeps 20 pixels from each edge. At 400, 300 it lands on 400 - 158
  // = 242 and 300 - 144 = 156; at 800, 600 it is held at 800 - 316 - 20 = 464 and 600 - 288 - 20 =
  // 292. The point 178, 164 is the last one that reaches the margin without clamping.
  for (const Case c : {Case{0, 0, 20, 20}, Case{800, 600, 464, 292}, Case{400, 300, 242, 156}, Case{178, 164, 20, 20}}) {
    form->ShowItemInfo(100, 0, 0, c.x, c.y, -1);
    EXPECT_EQ(form->Left, c.left) << c.x;
    EXPECT_EQ(form->Top, c.top) << c.y;
    EXPECT_EQ(form->Height, 288);
  }
  // Showing goes through the handler's queue, so the popup and visibility are checked only once
  // the queue has run.
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(MenuHandler()->Popup, form.get());
  EXPECT_TRUE(form->Visible);
}

TEST_F(ItemInfoFormTest, PriceAndSaleLines) {
  // This reference is still written to after the next Put, so the item table must not move its
  // rows when one is added.
  ItemData& ticket = Put(200, 51, 10);
  ticket.price = 1000;
  Put(201, 32);
  struct Case {
    std::uint16_t id;
    std::uint8_t sub;
    std::int32_t price;
    const char* line;
  };
  // A quoted price wins over the record's. Otherwise a sub-value of 5 out of 10 sells at 70% of
  // the remaining half: 1000 x 5 / 10 x 0.7 = 350. At 199 the share is capped at the whole, giving
  // 700, while 10 and 12 keep the plain price. Kind 32 uses the line for its category text
  // instead.
  for (const Case c : {Case{200, 0, 500, "价格 500 两"}, Case{200, 5, -1, "卖价 350 两"}, Case{200, 199, -1, "卖价 700 两"},
                       Case{200, 12, -1, "价格 1000 两"}, Case{200, 10, -1, "价格 1000 两"}, Case{201, 0, -1, "用毒物"}}) {
    Show(c.id, 0, c.sub, c.price);
    EXPECT_EQ(form->PriceLabel->Caption, Text(c.line)) << c.id << "/" << int{c.sub};
  }
  // A record maximum of 0 never divides: the price line stays.
  ticket.fullValue = 0;
  Show(200, 0, 5);
  EXPECT_EQ(form->PriceLabel->Caption, Text("价格 1000 两"));
}

TEST_F(ItemInfoFormTest, ConditionLines) {
  Put(300);
  Put(28032, 5, 9);
  Put(52, 51, 10);
  struct Case {
    std::uint16_t id;
    std::uint16_t value;
    std::uint8_t sub;
    std::int32_t price;
    const char* line;
    std::uint16_t colour;
  };
  // With a maximum of 200, the sub-values 160, 120 and 40 stand for 80, 60 and 20 percent, and 0
  // leaves the line empty. Items counted in uses print the sub-value itself, but with a quoted
  // price the record's maximum is printed: 9 rather than 3.
  for (const Case c : {Case{300, 0, 200, -1, "状况：极佳", 0x07FF}, Case{300, 0, 1, -1, "状况：快坏了", 0xF800},
                       Case{300, 0, 0, -1, "", 0}, Case{300, 0, 160, -1, "状况：佳", 0x07FF},
                       Case{300, 0, 120, -1, "状况：良好", 0x07E0}, Case{300, 0, 40, -1, "状况：不佳", 0xFFE0},
                       Case{28032, 0, 3, -1, "可使用次数 3", 0x07E0}, Case{28032, 0, 3, 50, "可使用次数 9", 0x07E0},
                       Case{52, 0, 4, -1, "可使用次数 4", 0x07E0}}) {
    Show(c.id, c.value, c.sub, c.price);
    EXPECT_EQ(form->ConditionLabel->Caption, Text(c.line)) << c.id << "/" << int{c.sub};
    // A colour of 0 in a case means the colour is not compared, as for the empty line.
    if (c.colour != 0) { EXPECT_EQ(form->ConditionLabel->FontColor, c.colour) << c.line; }
  }
  // With the flag set, the condition gains sub-value and maximum, and the name gains id, value and
  // sub-value in that order.
  GameMasterFlag = 1;
  Show(300, 7, 200);
  EXPECT_EQ(form->ConditionLabel->Caption, Text("状况：极佳(200/200)"));
  EXPECT_EQ(form->NameLabel->Caption, Text("物品(300-7-200)"));
}

TEST_F(ItemInfoFormTest, AttributeLinesAndNames) {
  ItemData& item = Put(400);
  // Each effect is an attribute code and a signed amount. The sign picks the colour: yellow for a
  // gain, green for a loss.
  item.effects[0] = {30, 4};
  item.effects[1] = {35, -2};
  item.effects[2] = {6205, -3};
  Show(400);
  EXPECT_EQ(form->BonusLabel1->Caption, Text("臂力 +4"));
  EXPECT_EQ(form->BonusLabel1->FontColor, 0xFFE0);
  EXPECT_EQ(form->BonusLabel2->Caption, Text("机敏  -2"));
  EXPECT_EQ(form->BonusLabel2->FontColor, 0x07E0);
  EXPECT_EQ(form->BonusLabel3->Caption, Text("中毒 -3"));
  // Three right-column lines, then weight and condition: 140 + 5 x 18 + 26.
  EXPECT_EQ(form->BonusLabel3->Top, 176);
  EXPECT_EQ(form->WeightLabel->Top, 194);
  // An attribute code without a name blanks its line entirely instead of printing a bare number.
  item.effects[1] = {9999, 5};
  Show(400);
  EXPECT_EQ(form->BonusLabel2->Caption, "");
  EXPECT_EQ(Tqe_ItemInfoForm::AttributeName(10007), Text("照明 "));
  // The poison line above still prints for this code although the name lookup returns nothing, so
  // its text does not come from this function.
  EXPECT_EQ(Tqe_ItemInfoForm::AttributeName(6205), "");
  for (std::int32_t poison : {6211, 6212, 6216, 6218, 6220}) {
    const Bytes name = Tqe_ItemInfoForm::AttributeName(poison);
    // More than one byte means there is a name in front of the trailing space that the amount is
    // appended to.
    EXPECT_GT(name.size(), 1u) << poison;
    EXPECT_EQ(name.back(), ' ');
  }
}

TEST_F(ItemInfoFormTest, RequirementLines) {
  ItemData& book = Put(500);
  book.requiredArt = 3607;
  book.requiredArtLevel = 10;
  Role()->MartialArts[0] = {0, 80, 0, 3616};
  Show(500);
  // The successor art is asked for at level 60, and the character has it at 80.
  EXPECT_EQ(form->RequirementLabel1->Caption, Text("使用条件 新拳 60级"));
  // Six pixels below the lower running position (condition line at 158, next 176).
  EXPECT_EQ(form->RequirementLabel1->Top, 176 + 26 - 20);
  EXPECT_EQ(form->Height, 288);
  EXPECT_EQ(form->WarningLabel->Caption, "");

  // The same form is shown again, so these empty captions also prove that the lines of the
  // previous item are cleared.
  ItemData& plain = Put(501);
  Show(501);
  EXPECT_EQ(form->RequirementLabel1->Caption, "");
  EXPECT_EQ(form->RequirementLabel2->Caption, "");
  EXPECT_EQ(form->WarningLabel->Caption, "");
  EXPECT_EQ(form->NoteLabel->Caption, "");

  // Basic skill 1 compared by level, then by points; a gender that differs refuses.
  plain.secondRequirement = 11;
  plain.secondRequirementMin = 30;
  // Level 29 misses the required 30 while 500 points pass it, so changing 11 to 12 alone turns the
  // refusal off.
  Role()->BasicSkills[1] = {29, 500};
  Show(501);
  EXPECT_EQ(form->RequirementLabel2->Caption, Text("使用条件 基本枪法 30 级"));
  // With no martial art requirement above it, the second line moves up into the first one's place
  // at 182, and the warning follows 18 pixels below.
  EXPECT_EQ(form->RequirementLabel2->Top, 182);
  EXPECT_EQ(form->WarningLabel->Caption, Text("无法使用此道具"));
  EXPECT_EQ(form->WarningLabel->Top, 200);
  plain.secondRequirement = 12;
  Show(501);
  EXPECT_EQ(form->RequirementLabel2->Caption, Text("使用条件 基本枪法 30 点"));
  EXPECT_EQ(form->WarningLabel->Caption, "");
  plain.requiredSex = 2;
  Role()->Sex = 1;
  Show(501);
  EXPECT_EQ(form->WarningLabel->Caption, Text("无法使用此道具"));
  // A skill index past the fifteen names nothing and compares nothing.
  plain.requiredSex = 0;
  // 991 is skill 99 compared by level: the unit is still printed, the name stays blank, and no
  // refusal appears although 30 is asked for.
  plain.secondRequirement = 991;
  Show(501);
  EXPECT_EQ(form->RequirementLabel2->Caption, Text("使用条件  30 级"));
  EXPECT_EQ(form->WarningLabel->Caption, "");

  // Holy-beast items and the hosting end.
  plain.secondRequirement = 0;
  plain.effects[0] = {8002, 5};
  Show(501);
  EXPECT_EQ(form->WarningLabel->Caption, Text("『月系』圣兽专用"));
  EXPECT_EQ(form->BonusLabel1->Caption, Text("喂养单位值:  +5"));
  Put(37187);
  StageCtrl()->Hosting[1] = {2, 45000.5};
  Show(37187);
  // Only the prefix is fixed here; the second check asks that some text for the end time follows
  // it.
  EXPECT_EQ(form->WarningLabel->Caption.rfind(Text("托管结束时间"), 0), 0u);
  EXPECT_GT(form->WarningLabel->Caption.size(), Text("托管结束时间").size());
}

TEST_F(ItemInfoFormTest, ValueLinesOfSingleIds) {
  Put(14901, 5, 10);
  // The high byte of 0x0C14 is 12, the shots left. The low byte 0x14 is 20, of which a quarter, 5,
  // is shown as loaded.
  Show(14901, 0x0C14);
  EXPECT_EQ(form->BonusLabel2->Caption, Text("已装填:5发"));
  EXPECT_EQ(form->BonusLabel3->Caption, Text("还能发射12次"));

  Put(23045);
  Show(23045, 0, 200);
  EXPECT_EQ(form->BonusLabel2->Caption, Text("尚未指定召唤对象"));
  EXPECT_EQ(form->ConditionLabel->Caption, Text("状况：极佳"));
  Show(23045, 5, 2);
  EXPECT_EQ(form->BonusLabel2->Caption, Text("召唤:"));
  EXPECT_EQ(form->BonusLabel3->Caption, Text("被召唤人不在线上"));
  // The id 65541 is 65536 + 5, so its low 16 bits are the value passed to the tooltip. The same
  // call reported the person as offline until this player was added.
  const int slot = PlayerManager()->AddPlayer(65541);
  PlayerManager()->PlayerAt(slot)->Name = Text("侠客");
  Show(23045, 5, 2);
  EXPECT_EQ(form->BonusLabel3->Caption, Text("  侠客"));

  const ParcelTableEntry* lot = nullptr;
  // The lot is looked up by map and plot so that its name comes from the table and not from a copy
  // in the test. Entries are searched from 1 to 384.
  for (int i = 1; i <= 384 && !lot; ++i)
    if (EmptySpaces[i].mapNumber == 21001 && EmptySpaces[i].plotNumber == 4) lot = &EmptySpaces[i];
  // Has to be fatal, because the lines below dereference the pointer.
  ASSERT_NE(lot, nullptr);
  EXPECT_EQ(HouseLotName(23107), Bytes(lot->name));
  EXPECT_EQ(HouseLotName(25000), "");
  Put(40840);
  Show(40840, 23107, 5);
  EXPECT_EQ(form->BonusLabel2->Caption, Bytes(lot->name));
  EXPECT_EQ(form->BonusLabel3->Caption, Text("城镇大房子"));
  // A deed has no condition line, even though the sub-value of 5 would give an ordinary item one.
  EXPECT_EQ(form->ConditionLabel->Caption, "");

  // Route 1: stations 2 and 10, three passengers; both names are short.
  Put(38001, 28);
  // Ticket layout: destination in bits 11 to 15, passengers in bits 8 to 10, origin in bits 3 to
  // 7. Here that is 20480 + 768 + 16 = 21264.
  Show(38001, static_cast<std::uint16_t>((10 << 11) | (3 << 8) | (2 << 3)));
  EXPECT_EQ(form->BonusLabel1->Caption, Text("起站： 扬 州 站"));
  EXPECT_EQ(form->BonusLabel2->Top, form->BonusLabel1->Top + 18);
  EXPECT_EQ(form->BonusLabel3->Caption, Text("搭乘人数： 3"));
  // An index past the route's table names no station.
  Put(38003, 28);
  // Only the destination, 31, lies outside the table. The origin, 7, is still named, so each
  // station is checked on its own.
  Show(38003, static_cast<std::uint16_t>((31 << 11) | (7 << 3)));
  EXPECT_EQ(form->BonusLabel1->Caption, Text("起站： 扬州山洞站"));
  EXPECT_EQ(form->BonusLabel2->Caption, Text("讫站： "));

  // All bits set shows the width of each number: 6 bits for the first and 5 for each of the
  // others, 16 together.
  EXPECT_EQ(Tqe_ItemInfoForm::UnpackTicketNumbers(0xFFFF), (std::array<std::int32_t, 3>{63, 31, 31}));
  ItemData& lottery = Put(40322);
  lottery.description.Assign(Text("彩票"));
  Role()->WordLotteryIssue = 7;
  // Packs to 3072 + 128 + 5 = 3205. The issue number comes from the role, not from the item, and
  // the record's own description stays between the two added parts.
  Show(40322, static_cast<std::uint16_t>((3 << 10) | (4 << 5) | 5));
  EXPECT_EQ(form->Description, Text("第7戳彩票       号码:3 4 5"));
  Put(40916);
  // The value is day x 100 + session, so 1503 is day 15, session 3, the third of the twelve double
  // hours. Session 13 has no name, and only the hour's name drops out.
  Show(40916, 1503);
  EXPECT_EQ(form->Description, Text("          场次：15日 寅时"));
  Show(40916, 1513);
  EXPECT_EQ(form->Description, Text("          场次：15日 时"));
}

TEST_F(ItemInfoFormTest, SlotLinesByKind) {
  Put(11178, 5, 50);
  struct Case {
    std::uint16_t value;
    const char *first, *second, *third;
  };
  // The two values differ only in the low byte. Zero there leaves the second slot blank, while
  // 0x80 fills it even though its amount is 0, printed as -0.
  for (const Case c : {Case{0x3A00, "悟性:+5", "", "效果已启用"}, Case{0x3A80, "悟性:+5", "福缘:-0", "效果已启用"}}) {
    Show(11178, c.value, 7);
    EXPECT_EQ(form->SlotLabel1->Caption, Text(c.first));
    EXPECT_EQ(form->SlotLabel2->Caption, Text(c.second));
    EXPECT_EQ(form->SlotLabel3->Caption, Text(c.third));
    // The sub-value is the record's maximum from here on.
    EXPECT_EQ(form->ConditionLabel->Caption, Text("状况：极佳"));
  }
  ItemData& helmet = Put(600);
  helmet.handlingClass = 11;
  // 0x1408 carries 1 in its top four bits and 4 in the next four.
  Show(600, 0x1408);
  EXPECT_EQ(form->SlotLabel1->Caption, Text("人: 日加5"));
  EXPECT_EQ(form->SlotLabel2->Caption, Text("地: 麻痹加10%"));
  EXPECT_EQ(form->SlotLabel3->Caption, "");

  Put(61811);
  SuitStoneTable[1] = test::SuitStone(61811, 1, 3, 3);
  SuitStoneTable[1].bonus[1] = 12;
  SuitStoneCount = 1;
  // The level is one-based: value 2 reads the 12 stored in bonus[1]. A value of 0 selects no
  // bonus, which leaves the label without text after its colon.
  Show(61811, 2);
  EXPECT_EQ(form->SlotLabel1->Caption, Text("等级:」」「"));
  EXPECT_EQ(form->SlotLabel2->Caption, Text("效果:闪避加12%"));
  Show(61811, 0);
  EXPECT_EQ(form->SlotLabel2->Caption, Text("效果:"));

  Put(11186);
  // A sub-value equal to the maximum of 200 marks an unused item, so 1000/1000 is shown and the
  // value of 300 is ignored. With 9 the value becomes the remaining figure, 300/1000.
  Show(11186, 300, 200);
  EXPECT_EQ(form->ProficiencyLabel->Caption, Text("自修熟练度 +4%"));
  EXPECT_EQ(form->ConditionLabel->Caption, Text("1000/1000"));
  Show(11186, 300, 9);
  EXPECT_EQ(form->ProficiencyLabel->Caption, Text("自修熟练度 +44%"));
  EXPECT_EQ(form->ConditionLabel->Caption, Text("300/1000"));
  EXPECT_EQ(form->ConditionLabel->FontColor, 0xFFE0);

  // Applied poison shows only to a character who knows poison or medicine well enough.
  ItemData& blade = Put(700, 2);
  blade.grade = 3;
  // Poison layout: kind 1 in bits 12 to 15, 4 doses in bits 8 to 11, level 6 from bit 2 up, which
  // makes 4096 + 1024 + 24 = 5144.
  const std::uint16_t poisoned = static_cast<std::uint16_t>((1 << 12) | (4 << 8) | (6 << 2));
  Show(700, poisoned, 200);
  EXPECT_EQ(form->PoisonLabel1->Caption, "");
  // Raising this one skill is the only change between the two calls, so it alone makes the lines
  // appear.
  Role()->BasicSkills[9].Level = 30;
  Show(700, poisoned, 200);
  EXPECT_EQ(form->PoisonLabel1->Caption, Text("抹了物品毒"));
  EXPECT_EQ(form->PoisonLabel2->Caption, Text("剩余毒 4 次"));
  EXPECT_EQ(form->PoisonLabel3->Caption, Text("毒等级 6"));
  EXPECT_EQ(form->PoisonLabel1->Top, 166);
}

// The wound lines from the control bar's record; server and file values past their tables
// (status, poison kind, gem code, ticket route, weapon kind) name nothing.
TEST_F(ItemInfoFormTest, WoundLinesAndValuesPastTheirTables) {
  Tqe_ControlForm& bar = CreateControlForm();
  // In order: current wound, its maximum, the attribute value and the status code. The tooltip
  // reads them from the bar at each show, so a later change to the status needs only another Show.
  bar.Wound = {35, 120, 7, 3};
  Put(63026);
  Show(63026);
  EXPECT_EQ(form->RecordLabels[4]->Caption, Text("受创值:    35/120"));
  EXPECT_EQ(form->RecordLabels[5]->Caption, Text("属性值:    7"));
  EXPECT_EQ(form->RecordLabels[6]->Caption, Text("附加状态:  内伤"));
  EXPECT_EQ(form->RecordLabels[6]->Top, 220);
  // One status above the table and one below zero: both must keep the label and leave out the
  // name, not index outside the table.
  for (const std::int32_t status : {7, -1}) {
    bar.Wound.status = status;
    Show(63026);
    EXPECT_EQ(form->RecordLabels[6]->Caption, Text("附加状态:  ")) << status;
  }
  DestroyControlForm();

  Put(700, 2);
  Role()->BasicSkills[9].Level = 30;
  // Kind 15 has no name, yet the dose count beside it is still valid and must be printed.
  Show(700, static_cast<std::uint16_t>((15 << 12) | (4 << 8)), 200);
  EXPECT_EQ(form->PoisonLabel1->Caption, Text("抹了"));
  EXPECT_EQ(form->PoisonLabel2->Caption, Text("剩余毒 4 次"));

  Put(600).handlingClass = 11;
  // 14 in the top four bits, 9 in the next four and 3 from bit 2 up. An unnamed code leaves its
  // slot's prefix standing alone and does not stop the other slots.
  Show(600, static_cast<std::uint16_t>((14 << 12) | (9 << 8) | (3 << 2)));
  EXPECT_EQ(form->SlotLabel1->Caption, Text("人: "));
  EXPECT_EQ(form->SlotLabel2->Caption, Text("地: 混乱减50%"));
  EXPECT_EQ(form->SlotLabel3->Caption, Text("天: "));

  Put(38050, 28);
  // The item id selects the route, and this one has no route. Both stations stay blank, whatever
  // their numbers.
  Show(38050, static_cast<std::uint16_t>((2 << 11) | (1 << 3)));
  EXPECT_EQ(form->BonusLabel1->Caption, Text("起站： "));
  EXPECT_EQ(form->BonusLabel2->Caption, Text("讫站： "));

  for (const ItemData& item : test::TooltipSampleItems()) Put(item);
  fixture::WeaponRecordFields claw = fixture::SampleClawRecord();
  claw.weaponKind = 9;
  const Bytes bytes = fixture::WeaponRecord(claw);
  std::copy(bytes.begin(), bytes.end(), StageCtrl()->AttributeWeapons[0].begin());
  // The value is the weapon's serial, used to find its record. The unknown kind costs only the
  // name; the strength still comes from the record.
  Show(15901, claw.serial);
  EXPECT_EQ(form->NameLabel->Caption, "");
  EXPECT_EQ(form->RecordLabels[4]->Caption, Text("武器强度   +140"));
}

TEST_F(ItemInfoFormTest, ServerKeptWeaponRecords) {
  for (const ItemData& item : test::TooltipSampleItems()) Put(item);
  ItemData& ancient = Put(11180, 1);
  ancient.weight = 9;
  fixture::WeaponRecordFields claw = fixture::SampleClawRecord();
  claw.level2 = 3;
  claw.durability = 1200;
  claw.maxDurability = 1500;
  const Bytes bytes = fixture::WeaponRecord(claw);
  // Stored in slot 2 with the earlier slots left alone, so the record has to be found by its
  // serial, 119, and not by position.
  std::copy(bytes.begin(), bytes.end(), StageCtrl()->AttributeWeapons[2].begin());
  Show(15901, 119);
  EXPECT_EQ(form->NameLabel->Caption, Text("昊天爪"));
  EXPECT_EQ(form->RecordLabels[4]->Caption, Text("武器强度   +140"));
  EXPECT_EQ(form->RecordLabels[6]->Caption, Text("防具强度   +150"));
  EXPECT_EQ(form->RecordLabels[1]->Top, 187);
  EXPECT_EQ(form->RecordLabels[2]->Caption, "1200");
  EXPECT_EQ(form->RecordLabels[2]->Left, 215);
  EXPECT_EQ(form->RecordLabels[3]->Left, 258);
  EXPECT_EQ(form->RecordLabels[5]->Caption, Text("重量 6"));
  EXPECT_EQ(form->RecordLabels[7]->Caption, Text("已使用过还原粉"));
  EXPECT_EQ(form->WarningLabel->Top, 208);
  // The weight is printed among the record's labels, so the ordinary weight line must stay empty
  // or it would appear twice.
  EXPECT_EQ(form->WeightLabel->Caption, "");

  // An ancient weapon without its record: the slot machine's figures stand in.
  ItemInfoServices().slotMachineWindowExists = [] { return true; };
  Show(11180, 5);
  EXPECT_EQ(form->RecordLabels[4]->Caption, Text("武器强度   +610"));
  EXPECT_EQ(form->RecordLabels[2]->Caption, "1000");
  fixture::WeaponRecordFields old;
  old.serial = 5;
  old.durability = 80;
  old.maxDurability = 100;
  old.baseStrength = 25;
  old.flags = 1;
  const Bytes oldBytes = fixture::WeaponRecord(old, true);
  std::copy(oldBytes.begin(), oldBytes.end(), StageCtrl()->AncientWeapons[0].begin());
  // The hook is removed so that the figures below can come only from the record just stored.
  ItemInfoServices().slotMachineWindowExists = nullptr;
  Show(11180, 5);
  EXPECT_EQ(form->RecordLabels[4]->Caption, Text("武器强度   +25"));
  EXPECT_EQ(form->RecordLabels[6]->Caption, "");
  EXPECT_EQ(form->RecordLabels[1]->Top, 168);
  EXPECT_EQ(form->RecordLabels[2]->Left, 219);
  EXPECT_EQ(form->RecordLabels[5]->Top, 149);
  // This line follows from flags = 1 in the record.
  EXPECT_EQ(form->RecordLabels[7]->Caption, Text("无毁水晶效果存在"));
}

// Does not use the fixture, because the form must be made and destroyed by the stage part itself.
// It therefore does its own setup and cleanup.
TEST(ItemInfoFormStage, TheWorldStageMakesItHiddenAndTheToolkitReachesIt) {
  test::ToolkitScope scope{ItemTipPictures()};
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  Tqe_StageCtrl& ctrl = CreateStageCtrl();
  ClearStageParts();
  // Connecting must come before the part is built, since it is what lets the stage create the
  // form. The registered parts are cleared before and after so that no registration passes between
  // tests.
  ConnectItemInfoForm();
  BuildStagePart(ctrl, StagePart::WorldHiddenWindows);
  ASSERT_NE(ItemInfoForm(), nullptr);
  EXPECT_FALSE(ItemInfoForm()->Visible);
  EXPECT_EQ(ItemInfoForm()->WarningLabel->Caption, "gfggfgdggdgggdg");
  EXPECT_FALSE(ItemInfoVisible());
  // Goes through the toolkit's port instead of the form. Even with id 0 the window opens, but only
  // after the queue has run.
  ShowItemInfo(0, 0, 0, 0, 0, -1);
  MenuHandler()->ProcessQueues();
  EXPECT_TRUE(ItemInfoVisible());
  const StagePart parts[] = {StagePart::WorldHiddenWindows};
  LeaveStageParts(ctrl, parts);
  EXPECT_EQ(ItemInfoForm(), nullptr);
  // Leaving the stage destroys the form while it is the popup, so the handler must have let go of
  // it too.
  EXPECT_EQ(MenuHandler()->Popup, nullptr);
  ClearStageParts();
  DestroyStageCtrl();
}

// The sample items' tooltips as drawn over a black screen: the medicine (name, its 精 line,
// weight, description), the weapon (bonus and malus lines, both requirement lines and the
// refusal), and the attribute weapon with its server record (name, strength, armour,
// durability, weight, the restoring-powder line).
TEST_F(ItemInfoFormTest, GoldenSampleTooltips) {
  ItemData medicine = test::PlainItem(10004, Text("示例药丸"));
  medicine.kind = 1;
  medicine.effects[0] = {22, 30};
  medicine.price = 20;
  medicine.weight = 1;
  medicine.description.Assign(Text("示例数据的物品"));
  Put(medicine);
  for (const ItemData& item : test::TooltipSampleItems()) Put(item);
  const fixture::WeaponRecordFields claw = fixture::SampleClawRecord();
  // The record's serial has to match the 119 given as the value in the last case, otherwise the
  // drawn tooltip would lack its record lines.
  const Bytes bytes = fixture::WeaponRecord(claw);
  std::copy(bytes.begin(), bytes.end(), StageCtrl()->AttributeWeapons[0].begin());
  struct Case {
    std::uint16_t id, value;
    std::uint8_t sub;
    const char* file;
  };
  for (const Case c : {Case{10004, 0, 0, "item_tip_medicine.ppm"}, Case{10005, 0, 150, "item_tip_weapon.ppm"},
                       Case{15901, 119, 0, "item_tip_attribute_weapon.ppm"}}) {
    // Each tooltip is painted over the same canvas, so without this the previous one would remain
    // in the next comparison.
    std::fill_n(scope.canvas().Pixels(), 800 * 600, std::uint16_t{0});
    form->ShowItemInfo(c.id, c.value, c.sub, 400, 300, -1);
    MenuHandler()->ProcessQueues();
    MenuHandler()->PaintWindows();
    // The comparison returns an empty text on a match and a message otherwise, which the failing
    // check then prints with the file name.
    EXPECT_EQ(test::CompareWithGolden(scope.canvas(), ItemTipGoldenFolder() / c.file), "") << c.file;
  }
}

}  // namespace
}  // namespace xv
