/*
 * Runs the window in which an item's owner and a repairer settle an advanced repair. Drops and
 * clicks are checked here and sent to the server as repair commands; changes to show come in
 * through ShowGridItem and ShowMoney. RepairInvited and RepairOnSelf in the shared skill object
 * decide which side this client plays, and they must be set before Open because the constructor
 * fixes some controls by them. The recipe of the item in the slot is kept in Recipe, and the
 * crystal check, the hint text and the skill test all read it.
 */
#include "features/life_skills/mir_high_level_skill_repair.h"

#include <array>
#include <charconv>
#include <memory>
#include <string>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "world/mir_high_level_skill.h"
#include "screens/qe_command_form.h"
#include "screens/screen_drawing.h"
#include "ui/ods_grid.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// These names become the grids' captions, and DropOnReturnArea compares the source grid's name
// with them to choose which message to send. Captions and comparison must keep using the same
// constants.
constexpr std::string_view kCrystalGridName = "RepairNeedItems";
constexpr std::string_view kGivenGridName = "GivenItems";
constexpr std::uint8_t kAdvancedKind = 11;
// Divided by kSeriesUnit this gives 21, the sun series, so the lowest series code DropRepairItem
// takes is also the first one the crystal rules know.
constexpr std::int32_t kAdvancedSeries = 210000;
constexpr std::int32_t kSeriesUnit = 10000;
constexpr int kSunSeries = 21, kMoonSeries = 22, kStarSeries = 23, kIceSeries = 25;
constexpr std::uint16_t kTextInk = 31, kMoneyInk = 0xFFE0;
constexpr std::uint8_t kReturnTag = 1, kSlotTag = 2, kCrystalTag = 3, kGivenTag = 4;
constexpr std::uint8_t kGiven = 1, kTakenBack = 2;
constexpr std::uint8_t kAgree = 1, kCancel = 2;

// The ice series' crystals and the skill test by product group.
struct RepairGroup {
  // Both ends of a range belong to it; a single product is written as a range with equal ends.
  std::initializer_list<std::pair<std::uint16_t, std::uint16_t>> products;
  std::uint16_t crystal;
  std::string_view name;
  int lifeSkill;
};

using Span = std::pair<std::uint16_t, std::uint16_t>;
// Built on first use and kept for the whole run. The position in the array is the group number
// RepairGroupOf returns, so reordering entries changes those numbers. The ranges live as long as
// the table only because it is brace-initialised in place; a copied RepairGroup still points at
// the same ranges.
const std::array<RepairGroup, 12>& Groups() {
  static const std::array<RepairGroup, 12> groups{{
      {{{34101, 34110}, {34121, 34130}, {34141, 34150}, {34161, 34170}, {34181, 34190}, {34201, 34210}}, 16307,
       "冰系武器修复晶"_gbk, 7},
      {{{34221, 34230}, {34241, 34250}, {34301, 34310}, {34321, 34330}, {34341, 34350}}, 16308, "冰系防具修复晶"_gbk, 3},
      {{{34261, 34270}, {34281, 34290}}, 16309, "冰系饰品修复晶"_gbk, 1},
      {{{34361, 34361}, {34381, 34381}, {34401, 34401}, {34421, 34421}, {34441, 34441}, {34461, 34461}}, 16310,
       "日冰武器修复晶"_gbk, 7},
      {{{34362, 34362}, {34382, 34382}, {34402, 34402}, {34422, 34422}, {34442, 34442}, {34462, 34462}}, 16311,
       "月冰武器修复晶"_gbk, 7},
      {{{34363, 34363}, {34383, 34383}, {34403, 34403}, {34423, 34423}, {34443, 34443}, {34463, 34463}}, 16312,
       "星冰武器修复晶"_gbk, 7},
      {{{34481, 34488}, {34541, 34548}, {34721, 34728}, {34781, 34788}, {34841, 34848}}, 16313, "日冰防具修复晶"_gbk, 3},
      {{{34501, 34508}, {34561, 34568}, {34741, 34748}, {34801, 34808}, {34861, 34868}}, 16314, "月冰防具修复晶"_gbk, 3},
      {{{34521, 34528}, {34581, 34588}, {34761, 34768}, {34821, 34828}, {34881, 34888}}, 16315, "星系防具修复晶"_gbk, 3},
      {{{34601, 34608}, {34661, 34668}}, 16316, "日系饰品修复晶"_gbk, 1},
      {{{34621, 34628}, {34681, 34688}}, 16317, "月系饰品修复晶"_gbk, 1},
      {{{34641, 34648}, {34701, 34708}}, 16318, "星系饰品修复晶"_gbk, 1},
  }};
  return groups;
}

// The attribute armour is repaired by the recipe of its block's first id: 21 blocks of eight ids,
// 20 apart, from 34481.
constexpr std::uint16_t kFirstBlock = 34481, kBlockStep = 20, kBlockIds = 8;
// The last block therefore starts at 34481 + 20 * 20 = 34881 and ends at 34888.
constexpr int kBlocks = 21;

// Maps an attribute armour id to the first id of its block and returns every other id unchanged.
// For 34505 the offset is 24, which is block 1 with remainder 4, so the key is 34501. For 34489
// the remainder is 8, which lies in the gap between blocks, and the id stays as it is.
std::uint16_t RecipeKeyOf(std::uint16_t itemId) {
  if (itemId < kFirstBlock) return itemId;
  // Ids below the first block have already returned, so the offset is never negative and the
  // division and remainder below are valid.
  const int offset = itemId - kFirstBlock;
  if (offset / kBlockStep < kBlocks && offset % kBlockStep < kBlockIds)
    return static_cast<std::uint16_t>(itemId - offset % kBlockStep);
  return itemId;
}

void Note(std::string_view text) { AddStageNote(text, 0); }

// Null while there is no stage or the stage has no sender. The send helpers test for that and then
// send nothing.
Tqe_MsgSender* Sender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// Low byte first, and only the low 16 bits are kept: 34481 (0x86B1) becomes B1 86. A 32-bit number
// needs two calls, as in OfferMoneyClick.
Bytes Word(std::uint32_t v) { return Bytes{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
Bytes Byte(std::uint32_t v) { return Bytes(1, static_cast<char>(v & 0xFF)); }
// Five bytes in a fixed order: id, value, sub value. The item commands 12 to 15 are all built on
// it, with command 15 putting an action byte in front and command 12 adding the recipe index
// behind.
Bytes ItemBody(std::uint16_t id, std::uint16_t value, std::uint8_t sub) { return Word(id) + Word(value) + Byte(sub); }

void SendGiven(std::uint8_t action, std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  if (Tqe_MsgSender* s = Sender()) s->SendRepairCmd15(Byte(action) + ItemBody(id, value, sub));
}
void SendCrystalRemoved(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  if (Tqe_MsgSender* s = Sender()) s->SendRepairCmd14(ItemBody(id, value, sub));
}
void SendDecision(std::uint8_t decision) {
  if (Tqe_MsgSender* s = Sender()) s->SendRepairCmd17(Byte(decision));
}

// Afterwards RepairerSide and OwnRepair both answer false, so a window opened later is laid out
// for the owner unless the roles are set again.
void ClearRoles() {
  if (Tmir_HighLevelSkill* skills = HighLevelSkill()) {
    skills->RepairInvited = 0;
    skills->RepairOnSelf = 0;
  }
}

// A cell counts as filled only with a non-zero id and the shown kind; a missing grid or cell
// counts as empty. The const_cast is there only to call RecordAt, and the record is just read.
bool ItemSlotEmpty(const TOds_Grid* slot) {
  if (slot == nullptr) return true;
  const rGridCell* r = const_cast<TOds_Grid*>(slot)->RecordAt(0, 0);
  return r == nullptr || r->ItemId == 0 || r->Kind != kGridKindShown;
}

TOds_Grid& MakeGrid(Tqe_Form& window, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                    std::string_view picture, std::string_view name) {
  TOds_Grid& g = window.NewChild<TOds_Grid>();
  g.SetBounds(x, y, w, h);
  g.SetPicture(picture);
  g.Caption = Bytes(name);
  return g;
}

}  // namespace

RepairLinks& RepairLinkSet() {
  static RepairLinks links;
  return links;
}

// Searches the groups in order and returns the first whose range holds the product: 34505 lies in
// 34501..34508, which is group 7 with crystal 16314.
int RepairGroupOf(std::uint16_t productId) {
  const auto& groups = Groups();
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (const Span& span : groups[g].products)
      if (productId >= span.first && productId <= span.second) return static_cast<int>(g);
  return -1;
}

// The registry holds windows by their base type. The cast gives null both when no window is
// registered and when the registered one is of another type.
Tmir_HighLevelSkillRepair* HighLevelSkillRepair() {
  return dynamic_cast<Tmir_HighLevelSkillRepair*>(WindowInstance(RegisteredWindow::AdvancedRepair));
}

// Without a skill object the answer is false, so the client is then treated as the owner's side.
bool Tmir_HighLevelSkillRepair::RepairerSide() {
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  return skills != nullptr && skills->RepairInvited != 0;
}

bool Tmir_HighLevelSkillRepair::OwnRepair() {
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  return skills != nullptr && skills->RepairOnSelf != 0;
}

Tmir_HighLevelSkillRepair::Tmir_HighLevelSkillRepair() {
  SetBounds(160, 30, 570, 449);
  Picture = MenuPicture("lote06");
  Visible = true;
  // Read once here: the money button, the money box and the drag lock of the given items keep this
  // answer for the window's life. The accept callbacks ask for the role again on each call.
  const bool repairer = RepairerSide();
  CloseButton = &AddPictureButton(*this, 543, 10, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [this] { CancelClick(); };
  AgreeButton = &AddPictureButton(*this, 290, 280, 76, 30, MenuPicture("pad015"));
  AgreeButton->OnClick = [this] { AgreeClick(); };
  CancelButton = &AddPictureButton(*this, 290, 355, 76, 30, MenuPicture("pad016"));
  CancelButton->OnClick = [this] { CancelClick(); };
  MoneyButton = &AddPictureButton(*this, 513, 407, 35, 17, MenuPicture("seaf46"));
  MoneyButton->OnClick = [this] { OfferMoneyClick(); };
  MoneyButton->SetEnabled(!repairer);

  ReturnArea = &MakeGrid(*this, 24, 248, 232, 168, "market03", {});
  ReturnArea->Setup(0, 0, 0, kReturnTag);
  ReturnArea->OnItemDropped = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                     std::uint16_t, const Bytes& from) { return DropOnReturnArea(id, value, sub, from); };

  ItemSlot = &MakeGrid(*this, 58, 85, 44, 44, "itmcell", {});
  ItemSlot->Setup(1, 1, 0, kSlotTag);
  ItemSlot->DragLocked = true;
  ItemSlot->OnCanAccept = [this](std::uint16_t, std::int32_t) { return ItemSlotAccepts(); };
  ItemSlot->OnItemDropped = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t, std::uint16_t,
                                   const Bytes&) { return DropRepairItem(id, value, sub); };

  Crystals = &MakeGrid(*this, 360, 30, 126, 168, "advskl03", kCrystalGridName);
  Crystals->Setup(4, 3, 1, kCrystalTag);
  Crystals->AttachScrollBar({124, 0, 27, 168}, "scr001", {128, 4, 18, 20}, "scr002", {128, 144, 18, 20}, "scr003",
                            {125, 27, 24, 20}, 240, 4);
  // Any item may be dragged over the crystal grid; the real test comes at the drop, where
  // DropCrystal can tell the player why it refuses.
  Crystals->OnCanAccept = [](std::uint16_t, std::int32_t) { return true; };
  Crystals->OnItemDropped = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                   std::uint16_t, const Bytes&) { return DropCrystal(id, value, sub); };
  Crystals->OnItemDisplaced = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                     std::uint16_t, const Bytes&) { return ReplaceCrystal(id, value, sub); };

  GivenItems = &MakeGrid(*this, 410, 236, 84, 162, "advskl02", kGivenGridName);
  GivenItems->Setup(4, 2, 1, kGivenTag);
  // The repairer can look at the given items but not drag them out; only the owner's side may
  // change them, which GivenGridAccepts enforces for drops.
  GivenItems->DragLocked = repairer;
  GivenItems->OnCanAccept = [this](std::uint16_t, std::int32_t) { return GivenGridAccepts(); };
  GivenItems->OnItemDropped = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                     std::uint16_t, const Bytes&) { return DropGivenItem(id, value, sub); };
  GivenItems->OnItemDisplaced = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                       std::uint16_t, const Bytes&) { return ReplaceGivenItem(id, value, sub); };

  MoneyBox = &NewChild<Tqe_Editor>();
  MoneyBox->SetBounds(412, 405, 102, 23);
  MoneyBox->Picture = MenuPicture("seaf18");
  MoneyBox->SetMaxLength(8);
  MoneyBox->FontColor = kMoneyInk;
  MoneyBox->BackColor = 0;
  MoneyBox->Editable = repairer ? 0 : 1;
}

Tmir_HighLevelSkillRepair::~Tmir_HighLevelSkillRepair() = default;

// Safe to call again while a window is open: the existing one is reused with its grids and recipe,
// and only made visible, focused and modal again.
Tmir_HighLevelSkillRepair& Tmir_HighLevelSkillRepair::Open() {
  if (HighLevelSkillRepair() == nullptr) {
    SetWindowInstance(RegisteredWindow::AdvancedRepair, std::make_unique<Tmir_HighLevelSkillRepair>());
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(HighLevelSkillRepair());
  }
  Tmir_HighLevelSkillRepair& window = *HighLevelSkillRepair();
  window.ShowModal();
  return window;
}

void Tmir_HighLevelSkillRepair::ShowModal() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    if (RepairerSide() || MoneyBox == nullptr)
      handler->SetFocusControl(this);
    else
      handler->SetFocusControl(MoneyBox);
    handler->SetModal(true, this);
  }
}

// Taking the window out of the registry first means HighLevelSkillRepair already returns null
// while the window waits to be freed, so a new one can be opened at once. Without a menu handler
// the window is destroyed when this function returns.
void Tmir_HighLevelSkillRepair::CloseInstance() {
  std::unique_ptr<Tqe_GrBasic> window = TakeWindowInstance(RegisteredWindow::AdvancedRepair);
  if (!window) return;
  // The window may be closing from inside its own button: freed after the frame.
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // The modal state has to be ended while this function still owns the window, since the next
    // line moves the pointer away.
    handler->SetModal(false, window.get());
    handler->QueueFree(std::move(window));
  }
}

void Tmir_HighLevelSkillRepair::LoadRecipe(std::uint16_t itemId) {
  // Cleared before anything can return, so an item with no recipe, or an unset link, can't leave
  // the previous item's recipe in force.
  Recipe = {};
  const auto& recipeOf = RepairLinkSet().recipeOf;
  if (!recipeOf) return;
  const RepairRecipe found = recipeOf(RecipeKeyOf(itemId));
  if (found.Index != 0) Recipe = found;
}

// Checks the item in steps and tells the player the reason for a refusal. The recipe is loaded
// first because the series test and the message both need it. Returning true lets the grid take
// the item.
bool Tmir_HighLevelSkillRepair::DropRepairItem(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  LoadRecipe(id);
  const ItemData& record = ItemRecord(id);
  if (ItemIndexOf(id) == 0 || record.handlingClass != kAdvancedKind) {
    Note("此物品非进阶武器防具饰品工具 无法修复"_gbk);
    return false;
  }
  // An item whose sub value equals its full value has no damage. Clearing the recipe here makes
  // DropCrystal refuse crystals as if no item had been offered.
  if (record.fullValue == sub) {
    Note("此物品尚未损害 无法修复"_gbk);
    Recipe = {};
    return false;
  }
  // This also catches an item without a recipe, whose series is 0.
  if (Recipe.Series < kAdvancedSeries) {
    Note("此物品非进阶物品 无法修复"_gbk);
    return false;
  }
  // Seven bytes: the five of the item, then the recipe's index as a word.
  if (Tqe_MsgSender* s = Sender()) s->SendRepairCmd12(ItemBody(id, value, sub) + Word(Recipe.Index));
  return true;
}

// Counts occupied cells over all pages, not just the page in view, because the limit of
// kMostCrystals applies to the whole deal.
int Tmir_HighLevelSkillRepair::CrystalCount() const {
  int count = 0;
  if (Crystals != nullptr)
    for (const auto& page : Crystals->Pages)
      for (const rGridCell& r : page)
        if (r.ItemId != 0 && r.Kind == kGridKindShown) ++count;
  return count;
}

// The tests run from general to specific: an item must be set, the crystal must suit it, and there
// must be room. A series of 0 stands for no recipe loaded.
bool Tmir_HighLevelSkillRepair::DropCrystal(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  if (Recipe.Series == 0) {
    Note("尚未放入所要修的物品"_gbk);
    return false;
  }
  if (!CrystalFits(id)) {
    Note("修复所需物品不符"_gbk);
    return false;
  }
  // With 13 crystals in the grid the next one is refused, so the count never passes kMostCrystals
  // through a drop here.
  if (CrystalCount() >= kMostCrystals) {
    Note("修复晶已经足够"_gbk);
    return false;
  }
  if (Tqe_MsgSender* s = Sender()) s->SendRepairCmd13(ItemBody(id, value, sub));
  return true;
}

// Sun, moon and star crystals are found by arithmetic and ice crystals by product group. Series
// 220000 gives 22, so with grade 3 the crystal must be 61000 + 10 * 1 + 3 = 61013.
bool Tmir_HighLevelSkillRepair::CrystalFits(std::uint16_t crystalId) const {
  const int series = Recipe.Series / kSeriesUnit;
  if ((series == kSunSeries || series == kMoonSeries || series == kStarSeries) && Recipe.Grade >= 1 &&
      Recipe.Grade <= 5)
    return crystalId == 61000 + 10 * (series - kSunSeries) + Recipe.Grade;
  if (series == kIceSeries) {
    const int group = RepairGroupOf(Recipe.Product);
    if (group >= 0) return crystalId == Groups()[static_cast<std::size_t>(group)].crystal;
  }
  // Reached when no rule names a crystal: another series, a grade outside 1 to 5, or an ice
  // product in no group. Such a recipe accepts any item as its crystal.
  return true;
}

// Builds the hint Paint shows, using the same series and group choice as CrystalFits; a new
// crystal rule needs changing in both. It is empty without a recipe or for a series it doesn't
// know, and Paint then draws no line.
Bytes Tmir_HighLevelSkillRepair::RepairInfoText() const {
  const int series = Recipe.Series / kSeriesUnit;
  if (series == kSunSeries || series == kMoonSeries || series == kStarSeries) {
    // Indexed by series minus 21, so the order must stay sun, moon, star. The test above keeps the
    // index within 0 to 2.
    static constexpr std::array<std::string_view, 3> kKinds{" 修复此物品需日系"_gbk, " 修复此物品需月系"_gbk,
                                                             " 修复此物品需星系"_gbk};
    return Bytes("每一颗修复晶能修复1成"_gbk) + Bytes(kKinds[static_cast<std::size_t>(series - kSunSeries)]) +
           std::to_string(Recipe.Grade) + Bytes("级修复晶"_gbk);
  }
  if (series == kIceSeries) {
    const int group = RepairGroupOf(Recipe.Product);
    if (group < 0) return {};
    return Bytes("每一颗修复晶能修复2%"_gbk) + Bytes(" 修复此物品需"_gbk) +
           Bytes(Groups()[static_cast<std::size_t>(group)].name);
  }
  return {};
}

// The product's group names the life skill to test, and the role's level in it must reach the
// recipe's level; an equal level is enough. A product in no group, or a missing role, fails the
// test.
bool Tmir_HighLevelSkillRepair::HasRepairSkillLevel() const {
  const int group = RepairGroupOf(Recipe.Product);
  const Tqe_Role* role = Role();
  if (group < 0 || role == nullptr) return false;
  const auto skill = static_cast<std::size_t>(Groups()[static_cast<std::size_t>(group)].lifeSkill);
  return role->LifeSkills[skill].Level >= Recipe.Level;
}

bool Tmir_HighLevelSkillRepair::DropGivenItem(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  SendGiven(kGiven, id, value, sub);
  return true;
}

// An item pushed out of the grid by another is reported as taken back, the same message a drop on
// the return area sends.
bool Tmir_HighLevelSkillRepair::ReplaceGivenItem(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  SendGiven(kTakenBack, id, value, sub);
  return true;
}

bool Tmir_HighLevelSkillRepair::ReplaceCrystal(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  SendCrystalRemoved(id, value, sub);
  return true;
}

// The source grid decides the message: crystals go out as command 14 and given items as command 15
// with the taken-back action. Items from any other grid send nothing, yet the drop is still
// accepted.
bool Tmir_HighLevelSkillRepair::DropOnReturnArea(std::uint16_t id, std::uint16_t value, std::uint8_t sub,
                                                 std::string_view fromGrid) {
  if (fromGrid == kCrystalGridName) SendCrystalRemoved(id, value, sub);
  if (fromGrid == kGivenGridName) SendGiven(kTakenBack, id, value, sub);
  return true;
}

// The owner may fill the slot, and so may a repairer who works on his own item, since he is both
// sides at once.
bool Tmir_HighLevelSkillRepair::ItemSlotAccepts() const { return OwnRepair() || !RepairerSide(); }
bool Tmir_HighLevelSkillRepair::GivenGridAccepts() const { return !RepairerSide(); }

// Sends the money offer once the text is a whole number the player can pay. An empty or malformed
// text is ignored without a note, while too large a sum gets a note and resets the box to 0.
void Tmir_HighLevelSkillRepair::OfferMoneyClick() {
  if (MoneyBox == nullptr) return;
  const std::string& text = MoneyBox->Text;
  std::int64_t amount = 0;
  // from_chars stops at the first character that isn't part of the number, so the end must be
  // compared with the text's end: "12a" parses as 12 but is turned down. It also accepts a minus
  // sign, hence the test for negative amounts.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || amount < 0) return;
  const Tqe_Role* role = Role();
  const std::uint32_t money = role != nullptr ? role->Money : 0;
  // Compared in 64 bits before narrowing, so the cast to 32 bits below can't cut off part of the
  // amount.
  if (static_cast<std::uint64_t>(amount) > money) {
    Note("你身上钱不够"_gbk);
    MoneyBox->SetText("0");
    return;
  }
  if (Tqe_MsgSender* s = Sender()) {
    const auto v = static_cast<std::uint32_t>(amount);
    // Low word first: 70000 is 0x00011170 and goes out as 70 11 01 00.
    s->SendRepairCmd16(Word(v) + Word(v >> 16));
  }
}

void Tmir_HighLevelSkillRepair::AgreeClick() {
  if (ItemSlotEmpty(ItemSlot)) {
    Note("你尚未放入要修复的物品"_gbk);
    return;
  }
  // The level is tested only when a player repairs his own item and SecondWork is set; an owner
  // who agrees to another's work isn't held to his own skill.
  if (CommandForm().SecondWork != 0 && OwnRepair() && !HasRepairSkillLevel()) {
    Note("技能等级不足.."_gbk);
    return;
  }
  SendDecision(kAgree);
  CloseInstance();
}

// Also the handler of the close button, so closing the window always counts as a cancel. What
// follows CloseInstance uses no member of the window, and must stay so, because without a menu
// handler the window is already destroyed by then.
void Tmir_HighLevelSkillRepair::CancelClick() {
  CommandForm().SecondWork = 0;
  CloseInstance();
  SendDecision(kCancel);
  ClearRoles();
}

// Applies a change to the grids without sending anything, so a change shown here isn't reported
// back. A grid number outside 1 to 3 is ignored.
void Tmir_HighLevelSkillRepair::ShowGridItem(int grid, std::uint16_t id, std::uint16_t value, std::uint8_t sub,
                                             bool add) {
  TOds_Grid* target = grid == 1 ? ItemSlot : grid == 2 ? Crystals : grid == 3 ? GivenItems : nullptr;
  if (target == nullptr) return;
  if (!add) {
    target->RemoveItem(id, value, sub, 1, -1);
    return;
  }
  if (grid == 1) {
    // The cell is overwritten directly, so a second item simply replaces the first; the slot has
    // just one cell.
    if (rGridCell* r = target->RecordAt(0, 0)) {
      *r = rGridCell{id, value, sub, 0, kGridKindShown, 1, kSlotTag};
    }
    // The item's recipe as its drop found it: attribute armour has none of its own and goes by
    // its block's first id, so the repairer's side can take the crystals the owner's side does.
    LoadRecipe(id);
    return;
  }
  target->AddItemToPage(1, id, value, sub, 1);
}

void Tmir_HighLevelSkillRepair::ShowMoney(std::uint32_t amount) {
  if (MoneyBox != nullptr) MoneyBox->SetText(std::to_string(amount));
}

void Tmir_HighLevelSkillRepair::Paint() {
  // Backgrounds come first, then the grids and last the hint text, since later drawing covers
  // earlier drawing.
  DrawMenuPicture(Picture, Left, Top, false);
  DrawMenuPicture(MenuPicture("itmscrl"), Left + 484, Top + 30, true);
  DrawMenuPicture(MenuPicture("advskl04"), Left + 154, Top + 30, true);
  for (TOds_Grid* grid : {ReturnArea, ItemSlot, Crystals, GivenItems})
    if (grid != nullptr) grid->Paint();
  const Bytes info = RepairInfoText();
  if (!info.empty()) DrawSmallText(Left + 170, Top + 46, info, LineLook(kTextInk, 128, 0, 20));
}

void Tmir_HighLevelSkillRepair::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  PaintWindow(handler);
}

// Gives the registry two ways in: one that only makes a window and one that opens it, ignoring the
// window and the two numbers it is passed.
void RegisterRepairWindow() {
  RegisterWindowKind(RegisteredWindow::AdvancedRepair,
                     {[] { return std::make_unique<Tmir_HighLevelSkillRepair>(); },
                      [](Tqe_GrBasic&, std::int32_t, std::int32_t) { Tmir_HighLevelSkillRepair::Open(); }});
}

}  // namespace xv
