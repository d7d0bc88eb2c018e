/*
 * Holds one settings row per numbered choice kind and turns it into a filled list window.
 * RegisterChoiceLists gives each kind a builder that keeps a reference to its row. When a list is
 * opened, BuildChoiceKind dresses the window, turns the data string into the window's Context,
 * binds the callbacks, lets the kind's row builder add the lines and then shows the result. The
 * order matters, because row builders read Context and may replace titles set from the table, and
 * a RangeError raised on the way leaves the list unshown. Kind 44 has no list window and runs a
 * plain function instead.
 */
#include "features/event_windows/choice_lists.h"

#include <array>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/event_windows/choice_rows.h"
#include "screens/shared_dialogs.h"
#include "ui/weak_handle.h"

namespace xv {

namespace {


// These are 16-bit colours with five bits of red, six of green and five of blue: 31 fills the blue
// bits, 0xF800 the red ones, and 2113 (0x0841) is a near-black with the lowest red and blue steps
// set.
constexpr std::uint16_t kChoiceBlue = 31;
constexpr std::uint16_t kChoiceBlack = 2113;
constexpr std::uint16_t kChoiceRed = 0xF800;
// The largest value headerLeft can hold, so 255 can't be used as a real left offset for the second
// header.
constexpr std::uint8_t kKeepHeaderLeft = 255;

// Where a kind's stored value comes from.
enum class Stored : std::uint8_t { Reset, Data, Empty, AfterSeparator, BoxNumber };

// One kind's look and behaviour. A header offset of kKeepHeaderLeft keeps what the previous
// list set; top offsets of 0 keep the reset's defaults.
struct ChoiceKindSettings {
  std::uint8_t kind;
  // Screen position and size in the order SetBounds takes them, not left, top, right, bottom.
  std::int32_t left, top, width, height;
  std::string_view picture, title;
  bool largeTitle;
  std::uint16_t titleColour;
  // Zero means "keep the default", so a title can't be placed at offset 0 through this table.
  std::uint8_t titleTop;
  // Empty text alone does not switch the second header off: a non-zero headerTop is enough for
  // BuildChoiceKind to write its text, colour and offsets.
  std::string_view header;
  std::uint8_t headerLeft, headerTop;
  std::uint8_t indent;
  std::uint16_t rowColour;
  // Decides how the data string becomes the window's Context. The row builders and pick callbacks
  // read that number later, so this choice must fit what they expect: StorageBoxRows needs a box
  // number, LifeSkillRows an item id.
  Stored stored;
  // The mode goes to ShowList; the variant is written to Layout afterwards, and 0 leaves Layout as
  // showing set it.
  std::uint8_t mode, variant;
  // Called without a null check, so every row of the table must name a builder.
  choice_rows::RowBuilder rows;
  // May be null: the window's callback is then not written from the table, which leaves a row
  // builder free to bind its own.
  choice_rows::RowPick pick;
  choice_rows::RowPick hover;
};


// Shared by kinds 3, 4 and 26; the crystal title below serves kinds 27, 28 and 29.
constexpr std::string_view kPrizeTitle = "请选择要兑换的奖品"_gbk;
constexpr std::string_view kCrystalTitle = "请选择要敲打的水晶"_gbk;

// clang-format off
const std::array<ChoiceKindSettings, 43> kChoiceKinds{{
  {1, 280, 150, 353, 217, "amuse21", "宝藏      剩余次数/总数"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::TreasureRewardRows, ChooseTreasureReward, nullptr},
  {2, 280, 150, 353, 217, "amuse21", "请选择练功木偶"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 30, kChoiceBlack, Stored::Data, 1, 0, choice_rows::TrainingPuppetRows, ChooseTrainingDummy, nullptr},
  {3, 285, 85, 295, 326, "cwugon2", kPrizeTitle, false, kChoiceBlue, 0, {}, 0, 0, 30, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::PrizeRows, AskPrize, nullptr},
  {4, 290, 115, 274, 184, "cwugon1", kPrizeTitle, false, kChoiceBlue, 0, {}, 0, 0, 30, kChoiceBlack, Stored::Data, 1, 0, choice_rows::PrizeOptionRows, AskBonusPrize, nullptr},
  {5, 280, 150, 353, 217, "amuse21", "请选择武器类别"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::WeaponCategoryRows, AskWeaponCategory, nullptr},
  {6, 280, 120, 290, 340, "child02", "请设定武器属性"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Data, 1, 1, choice_rows::WeaponAttributeRows, AskWeaponAttribute, nullptr},
  {7, 280, 120, 290, 340, "child02", "请设定『爆』搭配的武功"_gbk, false, kChoiceBlue, 0, "  投第10点后将无法更换属性武功！"_gbk, kKeepHeaderLeft, 0, 50, kChoiceBlack, Stored::Data, 2, 0, choice_rows::BurstArtRows, AskBurstArt, nullptr},
  {8, 290, 115, 274, 184, "cwugon1", "凌波微步"_gbk, true, kChoiceBlue, 0, {}, 0, 0, 30, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::StepActionRows, ChooseMovementArtAction, nullptr},
  {9, 285, 85, 295, 326, "cwugon2", {}, true, kChoiceBlue, 0, {}, 0, 0, 30, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::MemoryPointRows, nullptr, nullptr},
  {10, 280, 120, 290, 340, "child02", "请选择要晶化的武器"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Empty, 2, 0, choice_rows::CrystalWeaponRows, PickCrystalWeapon, ShowRowItemInfo},
  {11, 285, 85, 295, 326, "cwugon2", "Ｑ宝商人呼叫卷"_gbk, false, kChoiceBlue, 0, {}, 146, 50, 30, kChoiceBlack, Stored::AfterSeparator, 1, 0, choice_rows::PetMerchantRows, PickPetMerchantService, nullptr},
  {12, 290, 115, 274, 184, "cwugon1", "更改外号及名称"_gbk, true, kChoiceBlue, 0, {}, 0, 0, 20, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::NameChangeRows, ChooseRename, nullptr},
  {13, 282, 100, 464, 325, "maze", "虚拟物品兑换"_gbk, false, kChoiceBlue, 0, "物品名称             所需点数       剩余数量"_gbk, 54, 0, 50, kChoiceBlack, Stored::Empty, 2, 2, choice_rows::VirtualItemRows, PickVirtualItem, ShowRowItemInfo},
  {14, 150, 50, 570, 449, "lote06", "请选取所要「开除」的帮众"_gbk, true, kChoiceBlack, 24, {}, 0, 55, 30, kChoiceBlue, Stored::Reset, 2, 0, choice_rows::ExpelMemberRows, ChooseMemberToExpel, nullptr},
  {15, 280, 150, 353, 217, "amuse21", "宝藏      使用次数/总数"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::RebirthTreasureRows, ChooseTreasureOption, nullptr},
  {16, 280, 150, 353, 217, "amuse21", "岱川戳戳乐"_gbk, true, kChoiceBlue, 0, "请选择「戳戳乐」的「头奖」物品"_gbk, 50, 0, 20, kChoiceBlack, Stored::Reset, 2, 0, choice_rows::PokeJackpotRows, ChoosePrizeItem, nullptr},
  {17, 290, 115, 274, 184, "cwugon1", "请选择欲前往岛屿"_gbk, true, kChoiceBlue, 0, {}, 0, 0, 30, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::IslandRows, ChooseIsland, nullptr},
  {18, 280, 120, 290, 340, "child02", "转伺服器"_gbk, true, kChoiceBlue, 0, "请选择即将「移民」到哪台伺服器"_gbk, 16, 0, 20, kChoiceBlack, Stored::Reset, 2, 0, choice_rows::ServerTransferRows, MigrationServerChosen, nullptr},
  {19, 280, 150, 353, 217, "amuse21", "特殊物品使用纪录"_gbk, true, kChoiceBlue, 0, "物品名               已用/可用"_gbk, 50, 0, 20, kChoiceBlack, Stored::Reset, 2, 0, choice_rows::ItemRecordRows, nullptr, nullptr},
  {20, 285, 85, 295, 326, "cwugon2", "队伍成员"_gbk, true, kChoiceBlue, 0, {}, 0, 0, 30, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::TeamMemberRows, nullptr, nullptr},
  {21, 280, 120, 290, 340, "child02", "请选择要存放的物品"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Empty, 2, 0, choice_rows::StoredMaterialRows, StoreMaterialChosen, nullptr},
  {22, 290, 115, 274, 184, "cwugon1", "原料储藏箱"_gbk, true, kChoiceBlue, 0, {}, 0, 0, 20, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::MaterialBoxRows, MaterialBoxMenuChosen, nullptr},
  {23, 280, 120, 290, 340, "child02", "请设定『爆』搭配的武功"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Data, 2, 0, choice_rows::WeaponArtRows, AskBurstArtChange, nullptr},
  {24, 290, 115, 274, 184, "cwugon1", "请选择要遗忘的属性"_gbk, true, kChoiceBlue, 0, {}, 0, 0, 30, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::AttributeToForgetRows, AskForgetAttribute, nullptr},
  {25, 290, 115, 274, 184, "cwugon1", {}, true, kChoiceBlue, 0, {}, 0, 0, 20, kChoiceBlack, Stored::BoxNumber, 1, 0, choice_rows::StorageBoxRows, StorageBoxMenuChosen, nullptr},
  {26, 290, 115, 274, 184, "cwugon1", kPrizeTitle, false, kChoiceBlue, 0, {}, 0, 0, 30, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::AwardItemRows, AskExtraPrize, nullptr},
  {27, 280, 120, 290, 340, "child02", kCrystalTitle, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Data, 2, 0, choice_rows::CrystalRows, PickCrystalToStrike, nullptr},
  {28, 280, 120, 290, 340, "child02", kCrystalTitle, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Data, 2, 0, choice_rows::CrystalRows, PickCrystalForTool, nullptr},
  {29, 280, 120, 290, 340, "child02", kCrystalTitle, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Data, 2, 0, choice_rows::StrikeToolRows, PickStrikeTool, nullptr},
  {32, 290, 115, 274, 184, "cwugon1", "供奉何物？"_gbk, true, kChoiceBlue, 0, {}, 0, 0, 30, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::OfferingRows, OfferingChosen, nullptr},
  {33, 290, 115, 274, 184, "cwugon1", "确定供花？"_gbk, true, kChoiceBlue, 0, {}, 0, 0, 30, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::FlowerOfferingRows, OfferFlowers, nullptr},
  {34, 290, 115, 274, 184, "cwugon1", "确定要寄祀守护神？"_gbk, true, kChoiceBlue, 0, {}, 0, 0, 30, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::EnshrineGuardianRows, EnshrineDeityChosen, nullptr},
  {35, 290, 115, 274, 184, "cwugon1", "确定要请回守护神？"_gbk, true, kChoiceBlue, 0, {}, 0, 0, 30, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::RecallGuardianRows, RecallDeityChosen, nullptr},
  {36, 290, 115, 274, 184, "cwugon1", "确定要送走守护神？"_gbk, true, kChoiceBlue, 0, {}, 0, 0, 30, kChoiceBlack, Stored::Reset, 1, 0, choice_rows::DismissGuardianRows, SendAwayDeityChosen, nullptr},
  {37, 280, 120, 290, 340, "child02", "请选择技能"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Data, 2, 0, choice_rows::LifeSkillRows, LifeSkillChosen, nullptr},
  {38, 280, 120, 290, 340, "child02", "请选择技能"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Data, 2, 0, choice_rows::LifeSkillRows, LifeSkillChosen, nullptr},
  {39, 280, 120, 290, 340, "child02", "请选择技能"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Data, 2, 0, choice_rows::LifeSkillRows, LifeSkillChosen, nullptr},
  {40, 280, 120, 290, 340, "child02", "请选择技能"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Data, 2, 0, choice_rows::LifeSkillRows, LifeSkillChosen, nullptr},
  {41, 280, 120, 290, 340, "child02", "请选择技能"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Data, 2, 0, choice_rows::LifeSkillRows, LifeSkillChosen, nullptr},
  {42, 280, 120, 290, 340, "child02", "请选择技能"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Data, 2, 0, choice_rows::LifeSkillRows, LifeSkillChosen, nullptr},
  {43, 280, 120, 290, 340, "child02", "请选择技能"_gbk, false, kChoiceBlue, 0, {}, 0, 0, 50, kChoiceBlack, Stored::Data, 2, 0, choice_rows::LifeSkillRows, LifeSkillChosen, nullptr},
  {45, 280, 150, 353, 217, "amuse21", "真武系统"_gbk, true, kChoiceBlue, 0, "真武效果            现有值/最大值"_gbk, 50, 0, 20, kChoiceBlack, Stored::Reset, 2, 0, choice_rows::TrueMartialRows, nullptr, ShowTrueMartialHint},
  {46, 280, 150, 353, 217, "amuse21", "特殊物品领取纪录"_gbk, true, kChoiceBlue, 0, "物品名              已领取/可领取"_gbk, 50, 0, 20, kChoiceBlack, Stored::Reset, 2, 0, choice_rows::ItemRecordRows, nullptr, nullptr},
}};
// clang-format on

constexpr std::int32_t kFirstStorageBox = 37122;
// Kept out of the table because it fills no window; RegisterChoiceLists registers it separately.
constexpr std::uint8_t kDealtItemsKind = 44;

// Turns the data string into the number kept in Context. With Data, "12" gives 12; with
// AfterSeparator, "7@345" gives 345; with BoxNumber, "37123" gives 1. Text that is not a whole
// decimal number raises RangeError from DecimalOf.
std::int32_t StoredValueOf(Stored stored, std::string_view data) {
  switch (stored) {
    case Stored::Data: return choice_rows::DecimalOf(data);
    case Stored::AfterSeparator: {
      // 0x40 is "@". Without one, DecimalOf receives empty text, which is no number, so the list
      // fails to open instead of using the whole string.
      const std::size_t at = data.find('\x40');
      return choice_rows::DecimalOf(at == std::string_view::npos ? std::string_view() : data.substr(at + 1));
    }
    // The storage boxes have consecutive item ids, so subtracting the first gives a number from 0.
    // The range is not checked here; StorageBoxRows rejects anything outside 0..2.
    case Stored::BoxNumber: return choice_rows::DecimalOf(data) - kFirstStorageBox;
    // Reached for Empty only, as BuildChoiceKind does not ask for a value when the kind says
    // Reset.
    default: return -1;
  }
}

// The common frame: bounds (which reset the window), look, stored value, callbacks, rows, show.
void BuildChoiceKind(const ChoiceKindSettings& k, TOds_Form& form, std::string_view data) {
  form.PictureName = Bytes(k.picture);
  // Titles, colours and offsets must follow this call, since the reset would wipe values written
  // earlier. Kinds with zero top offsets also count on it to bring the defaults back.
  form.SetBounds(k.left, k.top, k.width, k.height);
  form.Header1 = Bytes(k.title);
  form.HeaderColour1 = k.titleColour;
  form.LargeHeader = k.largeTitle;
  if (k.titleTop != 0) form.HeaderTop1 = k.titleTop;
  // Kinds 11 and 14 have no header text here but do have a top offset, so they enter this block as
  // well and get their position and colour set with empty text.
  if (!k.header.empty() || k.headerTop != 0) {
    form.Header2 = Bytes(k.header);
    form.HeaderColour2 = kChoiceRed;
    // Kind 7 is the one that skips this and keeps the left offset already in the window.
    if (k.headerLeft != kKeepHeaderLeft) form.HeaderLeft2 = k.headerLeft;
    if (k.headerTop != 0) form.HeaderTop2 = k.headerTop;
  }
  form.RowLeft = k.indent;
  form.RowColour = k.rowColour;
  if (k.stored != Stored::Reset) {
    // Cleared first because the next line can raise RangeError; the window is then left with -1
    // and not with a number from an earlier list.
    form.Context = -1;
    form.Context = StoredValueOf(k.stored, data);
  }
  // Bound before the rows are built, so a builder can still replace the callback. Kinds 9, 19, 20,
  // 45 and 46 have no pick in the table.
  if (k.pick != nullptr) form.OnRowChosen = BoundTo(&form, k.pick);
  if (k.hover != nullptr) form.OnRowHover = BoundTo(&form, k.hover);
  // Runs after Context is set, as builders such as LifeSkillRows choose their rows by it. It also
  // comes after the titles, so StorageBoxRows can put the box's name into Header1. If it raises,
  // ShowList below is not reached.
  k.rows(form, data);
  form.ShowList(k.mode);
  // Showing resets the display variant.
  if (k.variant != 0) form.Layout = k.variant;
}

}  // namespace

// The one shared set of hooks, made on the first call and kept until the program ends. Hooks start
// out empty, and calling an empty std::function throws, so users test a hook before calling it.
ChoiceListPorts& ChoiceListPortSet() {
  static ChoiceListPorts ports;
  return ports;
}

// Connects the settings table to the choice list registry. After this, OpenChoiceList can reach
// each of these kinds by number.
void RegisterChoiceLists() {
  // The lambda keeps a reference to the table row, which stays valid because kChoiceKinds is a
  // namespace-scope constant. Looping over a local copy of the table would leave the stored
  // builders with dangling references.
  for (const ChoiceKindSettings& k : kChoiceKinds)
    RegisterChoiceListKind(k.kind, [&k](TOds_Form& form, std::string_view data) { BuildChoiceKind(k, form, data); });
  // This kind deals its items and passes them on as an activity message, so it needs none of the
  // frame settings.
  RegisterWindowlessChoiceKind(kDealtItemsKind, choice_rows::DealtItems);
}

}  // namespace xv
