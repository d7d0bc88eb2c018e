/*
 * Decides what happens when an item cell is used. UseItemOfCell reads the cell into an ItemUse,
 * applies the scene, state and battle refusals, and sends tabs 1 and 2 to the equipment path.
 * Other items pass SharedChecksEnd, then the first id row that matches, and RunCategoryStep if no
 * row ended the use. The order matters: each stage relies on the refusals before it, and the
 * earliest registered row wins. The row list, the ports and the pending question item are
 * function-local statics shared by all callers.
 */
#include "windows/item_list_choices.h"
#include "windows/item_use.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/xv_log.h"
#include "world/mir_high_level_skill.h"
#include "messages/rule_checks.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/cursor_world.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "windows/item_use_steps.h"
#include "windows/qe_item_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {

namespace {

// Both ends are inclusive, so a filler {0, 0} in a table still matches id 0. Callers with such
// tables test for a nonzero id before asking InRanges.
struct IdRange {
  std::uint16_t first, last;
  bool Holds(std::uint16_t id) const { return id >= first && id <= last; }
};

template <std::size_t N>
bool InRanges(std::uint16_t id, const std::array<IdRange, N>& ranges) {
  return std::any_of(ranges.begin(), ranges.end(), [id](const IdRange& r) { return r.Holds(id); });
}

// An unset hook answers no. Whether that permits or refuses depends on the caller: a restriction
// asked this way is off, while a permission tested with !Ask is denied.
bool Ask(const std::function<bool()>& hook) { return hook && hook(); }

using item_use_steps::Hide;
using item_use_steps::OwnMap;
using item_use_steps::UseThird;

void UseNote(std::string_view text) { item_use_steps::Note(text); }

// Gives 0 without a scene, which matches none of the map numbers tested here.
std::uint16_t CurrentMap() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->MapId : 0;
}

const Tqe_Man* OwnManOf() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->OwnMan : nullptr;
}

// One growing vector; adding rows may move its storage, so spans and row pointers taken earlier
// must not be kept across AddItemUseRows.
std::vector<ItemUseRow>& Rows() {
  static std::vector<ItemUseRow> rows;
  return rows;
}

std::optional<ItemKey>& PendingItem() {
  static std::optional<ItemKey> item;
  return item;
}

// ---- the equipment path ----

void PutOnEquipment(const ItemUse& use) {
  // The role is used without a test: UseItemOfCell has already returned when there is none, and
  // any new caller must ensure the same.
  Tqe_Role* role = Role();
  const ItemUsePorts& ports = ItemUsePortSet();
  const bool restricted = Ask(ports.restrictedMode);
  static constexpr std::array<IdRange, 21> kCultivationWeapons{{{11176, 11176}, {11180, 11184}, {12177, 12177},
                                                                {12181, 12185}, {13101, 13101}, {13105, 13109},
                                                                {14091, 14091}, {14095, 14099}, {15115, 15115},
                                                                {15119, 15123}, {15901, 15906}, {18116, 18116},
                                                                {18120, 18124}, {20085, 20085}, {22093, 22093},
                                                                {25082, 25082}, {27173, 27173}, {58591, 58592},
                                                                {0, 0}, {0, 0}, {0, 0}}};
  // Refused without a note. The id test keeps the table's {0, 0} fillers from matching.
  if (restricted && use.id != 0 && InRanges(use.id, kCultivationWeapons)) return;
  const std::uint16_t map = CurrentMap();
  if (map == 1744 || map == 1755) {
    static constexpr std::array<std::uint16_t, 13> kUniformPieces{11128, 12122, 13062, 14050, 15073, 18057, 20047,
                                                                  22055, 23032, 24026, 25045, 26062, 27123};
    // On these two maps the list is of what may be worn; a piece not on it is refused, whatever
    // the later rules would say.
    if (std::find(kUniformPieces.begin(), kUniformPieces.end(), use.id) == kUniformPieces.end())
      return UseNote("特殊场景,请装备统一装备"_gbk);
  }
  if (map >= 1706 && map <= 1721 && ports.forbiddenInUniformScene && ports.forbiddenInUniformScene(use.id))
    return UseNote("特殊场景,不得装备此装备"_gbk);
  // Uniform and other equipment are not mixed here. Putting on a uniform piece first takes off
  // each worn piece that is not uniform; putting on another piece is refused while a uniform piece
  // is worn, and nothing is taken off.
  if (Ask(ports.transferredServer) && !restricted) {
    if (IsUniformEquipment(use.id)) {
      // Unequip numbers its slots from 1 while Equipment is indexed from 0, hence the minus 1.
      for (int slot = 1; slot <= Tqe_Role::kEquipmentSlots; ++slot) {
        const std::uint16_t worn = role->Equipment[static_cast<std::size_t>(slot - 1)].ItemId;
        if (worn != 0 && !IsUniformEquipment(worn)) role->Unequip(slot);
      }
    } else {
      for (const RoleEquipmentSlot& slot : role->Equipment)
        if (slot.ItemId != 0 && IsUniformEquipment(slot.ItemId)) return UseNote("请先卸下统一装备"_gbk);
    }
  }
  // The target slot comes from the item's record, not from the cell; 0 means the item has no place
  // to be worn.
  const std::uint8_t slot = ItemRecord(use.id).equipSlot;
  if (slot == 0) return;
  role->Equip(slot, use.tab, use.row);
}

// ---- the shared checks before the case of the id ----

// The feeding items ask how many to feed; the feeding handler sends them.
void AskFeedingCount(const ItemUse& use) {
  Tqe_Role* role = Role();
  Tqe_TextInputForm* prompt = TextInputForm();
  if (role == nullptr || prompt == nullptr) return;
  const ItemKey item{use.id, use.value, use.sub};
  // The upper bound shown is the smaller of the carried count and 250: 300 carried shows 1..250,
  // 40 shows 1..40. It is only a hint, since ConfirmFeedAmount counts again when the answer comes.
  // The item key is captured by value because this ItemUse is gone by then.
  const int most = std::min(role->CountItemExact(item), 250);
  Bytes question;
  question += "请输入『"_gbk;
  question += ItemRecord(use.id).name.View();
  question += "』的喂养数量"_gbk;
  question += " 1.." + std::to_string(most);
  prompt->AskNumber(question, 0, [item](bool ok, std::int32_t count) { ConfirmFeedAmount(item, ok, count); });
}

// True when a check ended the use.
bool SharedChecksEnd(const ItemUse& use) {
  // Checks run from the most specific ids to the broad tool ranges. True means the use is over,
  // whether it was refused or fully handled here; false lets UseItemOfCell go on to the id rows.
  const ItemUsePorts& ports = ItemUsePortSet();
  const std::uint16_t id = use.id;
  if (id == 33780) {
    // The duel card: only in the arena, where the next click on a character challenges him.
    constexpr std::uint16_t kDuelArenaMap = 2807;
    constexpr std::int32_t kDuelCardCursor = 105;
    Tqe_Cursor* cursor = GameCursor();
    // Outside the arena the card ends its use without a note, so no id row or category step sees
    // it.
    if (CurrentMap() != kDuelArenaMap || cursor == nullptr) return true;
    Hide(use);
    cursor->SetKind(kDuelCardCursor);
    // A command left pending in the menu is cleared before the cursor gets the duel action, so the
    // next click serves the card alone.
    if (Tqe_CommandForm* menu = CommandFormIfMade()) menu->PendingCommand = 0;
    cursor->ArmAction(CursorWorldOf().CommandMenuAction(kDuelCardCursor));
    return true;
  }
  // The index test comes first so that an id without an item row is not judged by a record that is
  // not its own.
  if (ItemIndexOf(id) != 0 && ItemRecord(id).useAction == 6) {
    item_use_steps::UseEffectItem(use);
    return true;
  }
  // An unset permission port counts as refused here, because Ask answers no.
  if ((id >= 31701 && id <= 31705 && !Ask(ports.eventPermission1)) ||
      (id >= 31706 && id <= 31708 && !Ask(ports.eventPermission2))) {
    UseNote("使用条件不符"_gbk);
    return true;
  }
  if (id == 29017 && (!ports.eventCounter || ports.eventCounter() < 1)) return true;
  // The feeding items end here whether or not the prompt was opened, so they reach neither a row
  // nor the category step.
  if (id >= 40788 && id <= 40797) {
    if (ports.eventCounter && ports.eventCounter() != 0 && !BattleExists()) AskFeedingCount(use);
    return true;
  }
  // Opening the confirmation does not end the use; these two ids go on through the remaining
  // checks.
  if ((id == 63026 || id == 63027) && ports.openActionStateConfirmation) ports.openActionStateConfirmation();
  static constexpr std::array<std::uint16_t, 9> kSceneLimited{28055, 28056, 28168, 28173, 28205,
                                                              28267, 28268, 28331, 48016};
  if (std::find(kSceneLimited.begin(), kSceneLimited.end(), id) != kSceneLimited.end()) {
    const std::uint16_t own = OwnMap();
    if (own == 1744 || own == 1755) {
      UseNote("特殊场景,不能使用此物品"_gbk);
      return true;
    }
    if (BattleExists() && IsBattleItemAllowed()) {
      UseNote("特殊战役不能使用此物品"_gbk);
      return true;
    }
  }
  static constexpr std::array<std::uint16_t, 8> kBoatTools{45001, 45002, 45018, 45033, 45037, 45211, 45405, 45425};
  if (std::find(kBoatTools.begin(), kBoatTools.end(), id) != kBoatTools.end() && Ask(ports.boatMoving)) {
    UseNote("船必须停泊"_gbk);
    return true;
  }
  // The advanced range leaves out 45307: 45306 and 45308 need the skill, 45307 passes straight on.
  // The two ranges do not overlap, so one flag is enough to choose which skill test applies.
  const bool advancedTool = (id >= 45201 && id <= 45306) || (id >= 45308 && id <= 45358);
  const bool lifeTool = id >= 45401 && id <= 45440;
  if (advancedTool || lifeTool) {
    if (Ask(ports.partyWorkBlocked)) {
      UseNote("组队中 不能工作"_gbk);
      return true;
    }
    const Tmir_HighLevelSkill* skills = HighLevelSkill();
    // With no skill object the answer is also no, so the tool is refused rather than let through.
    const bool has = skills != nullptr && (advancedTool ? skills->HasSkillForTool(id) : skills->HasLifeSkillForTool(id));
    if (!has) {
      UseNote("无此进阶技能 无法使用此工具"_gbk);
      return true;
    }
  }
  return false;
}

// ---- the rows of the medicines that continue into the category step ----

UseOutcome HideThenCategory(const ItemUse& use) {
  Hide(use);
  return UseOutcome::Category;
}

// This and the next three rules are gates: Category lets the medicine go on to RunCategoryStep,
// while Done ends the use after a note.
UseOutcome NotInBattle(const ItemUse&) {
  if (!BattleExists()) return UseOutcome::Category;
  UseNote("战斗中不能使用此物品"_gbk);
  return UseOutcome::Done;
}

UseOutcome OnlyInBattle(const ItemUse&) {
  if (BattleExists()) return UseOutcome::Category;
  UseNote("非战斗中,无法使用"_gbk);
  return UseOutcome::Done;
}

// Judged by the own character's map, 13000 to 13185 inclusive, through OwnMap, which falls back to
// the scene's map when there is no own character.
UseOutcome PracticeMapOnly(const ItemUse&) {
  const std::uint16_t own = OwnMap();
  if (own >= 13000 && own <= 13185) return UseOutcome::Category;
  UseNote("此场景不能使用「练功丹」"_gbk);
  return UseOutcome::Done;
}

// The talisman affliction is the own character's status 12; the notice is our wording, as the
// game names the affliction by its own word that we do not have.
constexpr std::size_t kTalismanAfflictionStatus = 12;

// A missing role is treated like an absent affliction, so the cure is refused and not spent.
UseOutcome TalismanCure(const ItemUse&) {
  const Tqe_Role* role = Role();
  if (role != nullptr && role->Status[kTalismanAfflictionStatus] != 0) return UseOutcome::Category;
  UseNote("你并未中符咒"_gbk);
  return UseOutcome::Done;
}

constexpr const char* kMedicineFamily = "medicines";

const std::array<ItemUseRow, 9> kMedicineRows{{
    {28054, 28054, HideThenCategory, kMedicineFamily},
    {28164, 28164, HideThenCategory, kMedicineFamily},
    {28390, 28390, HideThenCategory, kMedicineFamily},
    {28166, 28166, NotInBattle, kMedicineFamily},
    {28178, 28184, NotInBattle, kMedicineFamily},
    {28169, 28169, TalismanCure, kMedicineFamily},
    {28203, 28203, PracticeMapOnly, kMedicineFamily},
    {28270, 28270, OnlyInBattle, kMedicineFamily},
    {30004, 30004, OnlyInBattle, kMedicineFamily},
}};

// Fills the shared list once, through the initialiser of a local static. The order is precedence:
// these medicine rows stand ahead of the other medicine, box, picker and tool rows, and
// FindItemUseRow stops at the first match.
void RegisterOwnRows() {
  static const bool done = [] {
    Rows().insert(Rows().end(), kMedicineRows.begin(), kMedicineRows.end());
    for (const std::span<const ItemUseRow> more : {item_use_steps::MedicineRows(), item_use_steps::BoxRows(),
                                                       item_use_steps::PickerRows(), item_use_steps::ToolRows()})
      Rows().insert(Rows().end(), more.begin(), more.end());
    return true;
  }();
  (void)done;
}

}  // namespace

namespace item_use_steps {

void Note(std::string_view text) { AddStageNote(text, 0); }

// Queues the hide with the menu handler instead of hiding at once. Without a form it does nothing.
void Hide(const ItemUse& use) {
  if (Tqe_MenuHandler* m = MenuHandler(); m != nullptr && use.form != nullptr) m->QueueHide(use.form);
}

void UseThird(const ItemUse& use) {
  if (Tqe_Role* role = Role()) role->UseItem(3, use.row, 0);
}

// The item's key is stored before the question is shown, while the tag carries just the row. A row
// alone cannot tell whether the same item still lies there when the answer comes;
// PendingQuestionItem gives the key to compare with.
void AskToUse(const ItemUse& use, std::string_view question) {
  Tqe_OKCancelForm* ask = OKCancelForm();
  Tqe_ItemForm* form = use.form;
  if (ask == nullptr || form == nullptr) return;
  SetPendingQuestionItem(ItemKey{use.id, use.value, use.sub});
  ask->AskWithTag(question, use.row, [form](bool ok, std::int32_t tag) { form->OnAnswerUseItem(ok, tag); });
}

// Empty means no battle, while 0 means a battle whose kind is not supplied by a hook. Comparing
// the result with a number is therefore false outside battle, and callers need no separate test.
std::optional<int> BattleKind() {
  if (!BattleExists()) return std::nullopt;
  const auto& hook = RoleHookSet().runningBattleKind;
  return hook ? hook() : std::optional<int>(0);
}

// The own character's map is preferred; the scene's map stands in when there is no own character.
std::uint16_t OwnMap() {
  const Tqe_Man* own = OwnManOf();
  return own != nullptr ? own->MapId : CurrentMap();
}

bool IsMerchantCode(int code) { return (code >= 11 && code <= 18) || (code >= 138 && code <= 145); }

int OwnProfession() {
  const Tqe_Man* own = OwnManOf();
  return own != nullptr ? own->GetProfession() : 0;
}

bool IdIn(std::uint16_t id, std::uint16_t first, std::uint16_t last) { return id >= first && id <= last; }

// Keyed by the text, so each missing port is logged once per run however often it is needed.
void LogMissingOnce(const char* what) {
  static std::unordered_set<std::string> told;
  if (told.insert(what).second) LogInfo(std::string("item use: ") + what + " has no port joined");
}

// Five bytes: id and value with the low byte first, then the sub-value. Id 28054 is 0x6D96 and
// goes out as 96 6D.
Bytes UseItemFields(const ItemUse& use) {
  Bytes body;
  for (const std::uint16_t word : {use.id, use.value}) {
    body += static_cast<char>(word & 0xFF);
    body += static_cast<char>(word >> 8);
  }
  body += static_cast<char>(use.sub);
  return body;
}

}  // namespace item_use_steps

ItemUsePorts& ItemUsePortSet() {
  static ItemUsePorts ports;
  return ports;
}

// Registers the built-in rows on first use, so callers need no set-up call. The span views the
// live vector and is outdated once rows are added.
std::span<const ItemUseRow> ItemUseRows() {
  RegisterOwnRows();
  return Rows();
}

// The built-in rows are put in first, so an added row cannot take over an id that one of them
// already holds.
void AddItemUseRows(std::span<const ItemUseRow> rows) {
  RegisterOwnRows();
  Rows().insert(Rows().end(), rows.begin(), rows.end());
}

// A linear search in registration order; where ranges overlap, the earlier row wins.
const ItemUseRow* FindItemUseRow(std::uint16_t id) {
  for (const ItemUseRow& row : ItemUseRows())
    if (id >= row.first && id <= row.last) return &row;
  return nullptr;
}

// Holds row number plus 1 for each id, with 0 for none. With row 0 covering 10..20 and row 1
// covering 15..30, id 15 gives 1 and id 25 gives 2, the same choice as FindItemUseRow. The id
// counter is 32 bits wide because a 16-bit one would wrap at a last id of 65535 and never end.
std::vector<std::uint16_t> BuildItemUseIndex(std::span<const ItemUseRow> rows) {
  std::vector<std::uint16_t> index(65536, 0);
  // Later rows first, so that the earliest row of an id is the one left.
  for (std::size_t r = rows.size(); r-- > 0;)
    for (std::uint32_t id = rows[r].first; id <= rows[r].last; ++id) index[id] = static_cast<std::uint16_t>(r + 1);
  return index;
}

std::optional<ItemKey> PendingQuestionItem() { return PendingItem(); }
void SetPendingQuestionItem(std::optional<ItemKey> item) { PendingItem() = item; }

// Picks the step by the item record's kind. The medicine kinds and kinds 30, 34, 35 and 44 return
// from their own step; those that break out of the switch, including unlisted kinds, finish in
// ServiceCodeStep.
void RunCategoryStep(const ItemUse& use) {
  namespace steps = item_use_steps;
  const std::uint16_t index = ItemIndexOf(use.id);
  if (index == 0) return;
  const std::uint8_t category = ItemRecord(use.id).kind;
  if ((category >= 18 && category <= 24) || category == 27 || category == 32 || category == 33 || category == 38)
    return steps::MedicineStep(use, category);
  const ItemUsePorts& ports = ItemUsePortSet();
  switch (category) {
    case 6: {
      if (!BattleExists()) return;
      const std::optional<int> kind = steps::BattleKind();
      const int field = ports.battleField ? ports.battleField() : 0;
      // The zone value is tested in battles of kind 5, and of kind 12 on fields 9601 to 9603. A
      // value of 89 still allows the throw; 90 refuses it.
      const bool safeZoneTested = kind == 5 || (kind == 12 && field >= 9601 && field <= 9603);
      if (safeZoneTested && ports.battleSafeZone && ports.battleSafeZone() > 89)
        return UseNote("安全区内无法使用暗器"_gbk);
      static constexpr std::array<std::uint16_t, 6> kInert{16013, 16016, 16017, 16020, 16050, 16051};
      // The six listed ids skip the battle use and leave the window open, but still go on to
      // ServiceCodeStep.
      if (std::find(kInert.begin(), kInert.end(), use.id) == kInert.end()) {
        if (ports.beginBattleItemUse) ports.beginBattleItemUse(use.id, use.value, use.sub);
        Hide(use);
      }
      break;
    }
    case 25:
      // A joined port replaces the built-in reading entirely, including its 5 second gap.
      if (ports.readBook) {
        ports.readBook();
      } else if (Tqe_Role* role = Role()) {
        // A book is read again only after the last reading's cursor has run 5 seconds.
        constexpr std::uint32_t kBookGapMs = 5000;
        const Tqe_Cursor* cursor = GameCursor();
        if (cursor == nullptr || FrameClock - cursor->TimedStart > kBookGapMs)
          role->ReadBook({use.lastPaintedId, use.value, use.sub});
      }
      break;
    case 30:
      return steps::TalismanStep(use);
    case 34:
      return steps::FourthListToolStep(use);
    case 35:
      return steps::SummonedImpStep(use);
    case 44:
      return steps::CardStep(use);
    default:
      break;
  }
  steps::ServiceCodeStep(use);
}

void UseItemOfCell(Tqe_ItemImage& cell) {
  // Clears any earlier list choice before the checks, so even a refused use leaves no chosen row
  // behind.
  if (TOds_Form* list = OdsForm()) list->ChosenRow = -1;
  const std::uint16_t map = CurrentMap();
  if ((map >= 1741 && map <= 1743) || map == 6457 || (map >= 15904 && map <= 15933) || (map >= 15935 && map <= 15949))
    return UseNote("特殊场景不能使用此指令"_gbk);
  const ItemUsePorts& ports = ItemUsePortSet();
  if ((map == 1300 || map == 2800 || map == 3300 || map == 8100) && Ask(ports.quizFlag))
    return UseNote("「智力大挑战活动尚未结束」"_gbk);
  cell.Hover.Pending = false;
  // A cell whose parent is not an item form gives null and ends the use; the steps that follow
  // need the form for hiding and for questions.
  auto* form = dynamic_cast<Tqe_ItemForm*>(cell.Parent);
  Tqe_Role* role = Role();
  if (form == nullptr || role == nullptr) return;
  const std::optional<CellEntry> entry = cell.ReadEntry();
  // Marks this use as coming from the window and not from a hot key.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->HotKeySlot = kNoHotKeySlot;
  if (!entry || entry->ItemId == 0) return;
  const ItemUse use{entry->Tab, entry->Row, entry->ItemId, entry->Value, entry->SubValue, entry->State, form, cell.LastPaintedId};
  const std::uint16_t id = use.id;
  if (id == 28408) return;
  const bool battle = BattleExists();
  if (use.tab == 1 && battle && RoleHookSet().attributeWeaponEffectRunning && RoleHookSet().attributeWeaponEffectRunning())
    return UseNote("属性武器效果尚未结束,无法卸下此装备"_gbk);
  // Equipment leaves here, ahead of the item checks below; the state, prison, merchant and faint
  // refusals therefore do not apply to it.
  if (use.tab == 1 || use.tab == 2) return PutOnEquipment(use);
  if (use.state != 0 && use.state != 4) return;
  // An unset port lets the item through, unlike the permission ports tested with Ask.
  if (ports.canUseItem && !ports.canUseItem(id)) return UseNote("使用条件不符"_gbk);
  if (OwnMap() == 1802) return UseNote("狱中不能使用任何物品"_gbk);
  if (Ask(ports.restrictedMode) && ((id >= 37122 && id <= 37124) || id == 37162 || id == 37163)) return;
  static constexpr std::array<IdRange, 10> kMerchantBarred{{{28285, 28310}, {33788, 33813}, {35001, 35054}, {37162, 37163},
                                                            {37185, 37191}, {40787, 40787}, {44001, 44400}, {45001, 45360},
                                                            {56001, 57999}, {0, 0}}};
  const Tqe_Man* own = OwnManOf();
  // The id test guards against the filler range, as in PutOnEquipment. Without an own character
  // the merchant rule is skipped.
  if (id != 0 && InRanges(id, kMerchantBarred) && own != nullptr && item_use_steps::IsMerchantCode(own->GetAppearance()))
    return UseNote("商人,不能使用此指令"_gbk);
  if (battle && RoleHookSet().clayFigureValue && RoleHookSet().clayFigureValue() != 0)
    return UseNote("绝学泥偶效用仍在,不得使用此指令"_gbk);
  // A faint value of exactly 30 still allows the use.
  if (role->FaintValue() > 30) return UseNote("昏迷状态下无法使用"_gbk);
  const std::optional<int> kind = item_use_steps::BattleKind();
  if (kind == 25 && (id == 48016 || id == 63026 || id == 63027)) return UseNote("战斗中不能使用此物品"_gbk);
  static constexpr std::array<std::uint16_t, 7> kSealed{28046, 28094, 28095, 28143, 28172, 58084, 58085};
  // Sealed items end without a note, and only in battle.
  if (battle && Ask(ports.itemSealed) && std::find(kSealed.begin(), kSealed.end(), id) != kSealed.end()) return;
  if (battle && ((id >= 28285 && id <= 28310) || (id >= 40788 && id <= 40797) || id == 63026 || id == 63027))
    return UseNote("战斗中不能使用此物品"_gbk);
  if (SharedChecksEnd(use)) return;
  // A row that returns Category has done its own part and hands on to the category step, just as
  // if no row had matched.
  if (const ItemUseRow* row = FindItemUseRow(id); row != nullptr && row->run(use) == UseOutcome::Done) return;
  RunCategoryStep(use);
}

}  // namespace xv
