// The panel's commands: the command and skill buttons, learn mode, the item slots, the drop
// question and the letter keys, and the drive that keeps the chosen command going each frame.
#include <algorithm>
#include <array>
#include <string>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"
#include "core/item_name.h"
#include "core/request_queue.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/panel_context.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"

namespace xv {
namespace {

constexpr std::uint8_t kPanelCode = 0xD1, kPanelLearn = 0x0B, kPanelUseItem = 0x06, kPanelDrop = 0x05;
constexpr std::uint8_t kAllAbility = 5, kAllAbilityCap = 15;
constexpr std::int32_t kMiniMapItem = 32229;
// An item with this count or more is not used by a click: 198 passes, 199 does not.
constexpr std::uint8_t kItemCountLimit = 199;
constexpr std::int32_t kPlainAttackArt = 801201;
constexpr std::uint8_t kAimAllAround = 8;
// Skills that strike the aimed cell alone, whatever the hero table's second reach says.
constexpr std::array<std::int32_t, 5> kSingleCellSkills = {4110, 4126, 4089, 4091, 4062};

// A cell span of a safe zone, both ends inclusive; x is the fighter's column, y its row.
struct SafeSpan {
  std::int32_t map;
  SafeZoneUse use;
  int xFirst, xLast, yFirst, yLast;
};
// Clicks and keys have their own spans, and on 17339 they differ: a hero at column 100, row 10 is
// inside for a click but not for a key. Spans may overlap, since one match is enough.
constexpr SafeSpan kSafeSpans[] = {
    {17128, SafeZoneUse::Click, 27, 27, 59, 63}, {17128, SafeZoneUse::Key, 27, 27, 59, 63},
    {17129, SafeZoneUse::Click, 88, 88, 54, 58}, {17129, SafeZoneUse::Key, 88, 88, 54, 58},
    {17339, SafeZoneUse::Click, 98, 255, 0, 255},
    {17339, SafeZoneUse::Key, 112, 112, 63, 69}, {17339, SafeZoneUse::Key, 106, 112, 57, 75},
};

void CommandsNotice(std::string_view text) {
  if (const auto& notice = BattlegroundPortSet().notice) notice(text, 0);
}

void BattleClick(std::int32_t x, std::int32_t y) {
  if (const auto& click = BattlePortSet().handleClick) click(x, y, 1);
}

void BattleDoAction() {
  if (const auto& act = BattlePortSet().doAction) act();
}

// The running battle only when it is of the battleground kind; the drop question and the key
// refusals must not act on another kind of battle.
TGU_Fight* BattlegroundBattle() {
  TGU_Fight* f = BattleState();
  return f && f->BattleKind == kBattlegroundKind ? f : nullptr;
}

// A value with the random part the server expects: v + r / 100 + 0.01, r 0..29.
double Randomised(std::uint8_t v) { return v + BattleCtrl().Random(30) / 100.0 + 0.01; }

// Low byte first: item 32229 is 0x7DE5 and goes out as E5 7D. The braces build the string from two
// characters, so a zero byte is kept.
std::string CommandsWord(std::uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// The letter keys as skill slots 1..4.
int SkillSlotOfKey(std::uint16_t key) {
  // Only the upper-case codes match; 0 means the key belongs to no skill.
  switch (key) {
    case 'S': return 1;
    case 'D': return 2;
    case 'F': return 3;
    case 'G': return 4;
    default: return 0;
  }
}

}  // namespace

bool InBattlegroundSafeZone(std::int32_t map, int x, int y, SafeZoneUse use) {
  return std::any_of(std::begin(kSafeSpans), std::end(kSafeSpans), [=](const SafeSpan& s) {
    return s.map == map && s.use == use && x >= s.xFirst && x <= s.xLast && y >= s.yFirst && y <= s.yLast;
  });
}

std::string LearnSkillRequest(std::uint8_t slot) {
  return {static_cast<char>(kPanelCode), static_cast<char>(kPanelLearn), static_cast<char>(slot)};
}

// Nine bytes: three of head, the item, then the id as low and high word. Id 70000 is 0x11170 and
// goes out as 70 11 01 00. The id is made unsigned first, so that the shift brings in no sign
// bits.
std::string UseHeroItemRequest(std::uint8_t slot, std::uint16_t itemId, std::int32_t ownId) {
  const auto id = static_cast<std::uint32_t>(ownId);
  return std::string{static_cast<char>(kPanelCode), static_cast<char>(kPanelUseItem), static_cast<char>(slot)} +
         CommandsWord(itemId) + CommandsWord(static_cast<std::uint16_t>(id & 0xFFFF)) +
         CommandsWord(static_cast<std::uint16_t>(id >> 16));
}

std::string DropHeroItemRequest(std::uint8_t slot, std::uint16_t itemId, std::uint16_t x, std::uint16_t y) {
  return std::string{static_cast<char>(kPanelCode), static_cast<char>(kPanelDrop), static_cast<char>(slot)} +
         CommandsWord(itemId) + CommandsWord(x) + CommandsWord(y);
}

// The gate of the mouse and key commands: with another player's record on show they do nothing.
// The range is tested first because the record number is used for the lookup.
bool Trov_Warkind_19_Form::OwnHeroShown() const {
  if (ShownRecord == 0 || ShownRecord > kBattlefieldPlayerCount) return false;
  return BattlefieldPlayerRecord(ShownRecord).PlayerId == panel::OwnCharacter();
}

// Judged by the own fighter's cell in the battle; without a battle no cell counts as inside.
bool Trov_Warkind_19_Form::InSafeZone(SafeZoneUse use) const {
  const TGU_Fight* f = BattleState();
  if (!f) return false;
  const Human& self = f->Side1[0];
  return InBattlegroundSafeZone(panel::OwnMap(), self.CellX, self.CellY, use);
}

// Only prepares the own fighter; the caller still has to run BattleDoAction. A record without a
// valid hero gets reach 0.
void Trov_Warkind_19_Form::SetAttackCommand() {
  TGU_Fight* f = BattleState();
  if (!f) return;
  Human& h = f->Side1[0];
  f->Current.SelectedCommand = kCommandArtAttack;
  h.ArtId = kPlainAttackArt;
  h.AttackShape = kAimAllAround;
  const int hero = ShownHero();
  h.Reach = hero != 0 ? HeroEntry(hero).AttackReach : std::uint8_t{0};
  // A reach of 3 with a draw of 12 becomes 3.13. The addition runs from 0.01 to 0.30, so the whole
  // part remains the reach.
  h.Battleground.ReachValue = Randomised(h.Reach);
  h.Spread = 1;
  h.Battleground.SpreadValue = Randomised(h.Spread);
}

void Trov_Warkind_19_Form::SetSkillCommand(int slot) {
  TGU_Fight* f = BattleState();
  if (!f || slot < 1 || slot > kHeroSkills) return;
  const BattlegroundSkillSlot& s = Slot(slot);
  Human& h = f->Side1[0];
  f->Current.SelectedCommand = kCommandArtAttack;
  // Skill 4110 becomes art 411001, the same form as the plain attack's number.
  h.ArtId = s.SkillId * 100 + 1;
  switch (s.AimingMode) {
    case 0:
    case 1: h.AttackShape = 4; break;
    case 2: h.AttackShape = 1; break;
    case 3: h.AttackShape = 8; break;
    default: break;
  }
  h.Reach = s.Reach;
  h.Battleground.ReachValue = Randomised(h.Reach);
  std::uint8_t second = 0;
  const int hero = ShownHero();
  // For these skills the spread stays 0 and the hero table is not asked.
  const bool single = std::find(kSingleCellSkills.begin(), kSingleCellSkills.end(), s.SkillId) != kSingleCellSkills.end();
  // The level is checked before the table lookup, since an unlearned skill has level 0. The second
  // reach is held at 255 before it is narrowed to a byte, where 300 would turn into 44.
  if (!single && hero != 0 && s.Level >= 1 && s.Level <= kHeroSkillLevels)
    second = static_cast<std::uint8_t>(std::min<std::uint32_t>(HeroSkillLevel(hero, slot, s.Level).SecondReach, 255));
  h.Spread = second;
  h.Battleground.SpreadValue = Randomised(second);
}

// Mode 0 repeats walking, 1 the plain attack and 3 the chosen skill. Mode 2 gives no command,
// which is why other methods set it while they wait for a click or change commands.
void Trov_Warkind_19_Form::DriveCommand() {
  TGU_Fight* f = BattleState();
  if (!f || !OwnHeroShown()) return;
  Human& self = f->Side1[0];
  // An action under way is left to finish before the command is given again.
  const bool busy = self.ActionStage != 0;
  switch (CommandMode) {
    case 0:
      f->Current.SelectedCommand = kCommandWalk;
      BattleDoAction();
      break;
    case 1:
      if (busy) break;
      // Set anew before each repeat, so the command does not depend on what the last action left.
      self.ActionsAllowed = 1;
      SetAttackCommand();
      BattleDoAction();
      break;
    case 3:
      if (busy || ChosenSkill < 1 || ChosenSkill > kHeroSkills) break;
      self.ActionsAllowed = 1;
      SetSkillCommand(ChosenSkill);
      BattleDoAction();
      break;
    default:
      break;
  }
}

// Two rows of three boxes, slots 1 to 3 above 4 to 6. A click at 560, 540 falls in the second
// column (553 to 589) of the lower row and gives slot 5. Zero means no slot.
int Trov_Warkind_19_Form::ItemSlotAt(std::int32_t x, std::int32_t y) {
  for (int j = 1; j <= 3; ++j) {
    if (panel::InBox(x, y, 481 + 36 * j, 486, 517 + 36 * j, 522)) return j;
    if (panel::InBox(x, y, 481 + 36 * j, 532, 517 + 36 * j, 568)) return j + 3;
  }
  return 0;
}

// Relies on the caller having checked OwnHeroShown, because ShownRecord goes into the lookup
// untested.
void Trov_Warkind_19_Form::ClickItemSlot(std::int32_t x, std::int32_t y) {
  const int slot = ItemSlotAt(x, y);
  if (slot == 0) return;
  const BattlefieldItem item = BattlefieldPlayerRecord(ShownRecord).Items[static_cast<std::size_t>(slot - 1)];
  if (item.Id == 0 || item.Count >= kItemCountLimit) return;
  // This item needs a place on the small map first, so no request goes out yet. The slot is
  // remembered, and mode 2 keeps DriveCommand from repeating the former command meanwhile.
  if (item.Id == kMiniMapItem) {
    ClearFieldMarks();
    BattleClick(x, y);
    CommandMode = 2;
    MiniMapItemSlot = static_cast<std::uint8_t>(slot);
    CommandsNotice("请点选「小地图」"_gbk);
    return;
  }
  QueueRequest(UseHeroItemRequest(static_cast<std::uint8_t>(slot), item.Id, panel::OwnCharacter()));
}

// Mode 2 is held during the click, so DriveCommand has nothing to repeat, and 3 comes last, when
// the skill and the field are ready.
void Trov_Warkind_19_Form::ChooseSkill(int slot, std::int32_t x, std::int32_t y) {
  ClearFieldMarks();
  ChosenSkill = static_cast<std::uint8_t>(slot);
  CommandMode = 2;
  if (const TGU_Fight* f = BattleState(); f && f->Current.SelectedCommand != 0) BattleClick(x, y);
  CommandMode = 3;
}

// An unlearned skill is loaded from the level 1 row, since SetSkillLevel refuses level 0. The
// slot's own Level still shows 0, as FillSlot takes it from the record.
void Trov_Warkind_19_Form::EnterLearnMode(bool reloadSlots) {
  if (reloadSlots) {
    const BattlefieldPlayer& r = BattlefieldPlayerRecord(ShownRecord);
    for (int s = 1; s <= kHeroSkills; ++s) {
      const std::uint8_t level = r.SkillLevels[static_cast<std::size_t>(s - 1)];
      SetSkillLevel(s, level == 0 ? 1 : level);
    }
  }
  LearnMode = 1;
}

// A required level of 0 marks a skill that cannot be learned further. A refusal leaves learn mode
// on; a request ends it. Neither points nor levels change here.
void Trov_Warkind_19_Form::LearnSkill(int slot) {
  const BattlefieldPlayer& r = BattlefieldPlayerRecord(ShownRecord);
  const BattlegroundSkillSlot& s = Slot(slot);
  if (s.RequiredLevel == 0 || s.RequiredLevel > r.Level || r.UnspentPoints == 0) return;
  QueueRequest(LearnSkillRequest(static_cast<std::uint8_t>(slot)));
  LearnMode = 0;
}

void Trov_Warkind_19_Form::LearnAllAbility(bool levelTest) {
  const BattlefieldPlayer& r = BattlefieldPlayerRecord(ShownRecord);
  if (r.UnspentPoints == 0) return;
  LearnMode = 0;
  if (levelTest && MapGroupOf(panel::OwnMap()) == MapGroup::B && r.Level < 2) return;
  if (r.SkillLevels[kAllAbility - 1] >= kAllAbilityCap) {
    CommandsNotice("「全能力」投点已达上限！"_gbk);
    return;
  }
  QueueRequest(LearnSkillRequest(kAllAbility));
}

void Trov_Warkind_19_Form::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (!OwnHeroShown()) return;
  const TGU_Fight* battle = BattleState();
  const std::int32_t map = panel::OwnMap();
  const bool groupB = MapGroupOf(map) == MapGroup::B;
  if (groupB && !battle) return;
  const BattlefieldPlayer& r = BattlefieldPlayerRecord(ShownRecord);
  // Learn mode comes first because its boxes share places with the normal buttons: the upper row
  // then learns skills instead of giving commands.
  if (LearnMode == 1) {
    if (InSafeZone(SafeZoneUse::Click)) return;
    for (int s = 1; s <= kHeroSkills; ++s)
      if (panel::InBox(x, y, 605 + 38 * s, 482, 643 + 38 * s, 520)) {
        LearnSkill(s);
        return;
      }
    if (panel::InBox(x, y, 643, 530, 681, 568) && r.UnspentPoints != 0) {
      LearnAllAbility(true);
      return;
    }
    // The place of the fourth box in the lower row, which chooses a skill outside learn mode,
    // cancels learning here.
    if (panel::InBox(x, y, 757, 530, 795, 568)) {
      LearnMode = 0;
      return;
    }
    ClickItemSlot(x, y);
    return;
  }
  // The upper row holds attack, walk, stop and learn, in boxes 38 wide starting at 643.
  for (int i = 1; battle && i <= 4; ++i) {
    if (!panel::InBox(x, y, 605 + 38 * i, 482, 643 + 38 * i, 520)) continue;
    const bool safe = InSafeZone(SafeZoneUse::Click);
    switch (i) {
      case 1:
        if (CommandMode == 1 || groupB) return;
        if (safe) {
          if (map == 17339) CommandsNotice("安全区域范围攻击无效"_gbk);
          return;
        }
        ClearFieldMarks();
        BattleClick(x, y);
        SetAttackCommand();
        CommandMode = 1;
        BattleDoAction();
        return;
      case 2:
        ClearFieldMarks();
        // Mode 2 covers the click; the 0 set after it makes DriveCommand walk from its next call
        // on.
        CommandMode = 2;
        BattleClick(x, y);
        CommandMode = 0;
        return;
      case 3:
        if (CommandMode == 2) return;
        ClearFieldMarks();
        BattleClick(x, y);
        CommandMode = 2;
        return;
      default:
        if (r.UnspentPoints == 0) return;
        // The safe zones of 17128 and 17129 keep the slots as they are; 17339's refuses.
        if (safe && map == 17339) return;
        EnterLearnMode(!safe);
        return;
    }
  }
  // A hit on a skill box ends the click even when the skill is refused. Power is asked before
  // readiness, so a lack of it gives its notice even during the cooldown.
  for (int i = 1; battle && i <= kHeroSkills; ++i) {
    if (!panel::InBox(x, y, 605 + 38 * i, 530, 643 + 38 * i, 568)) continue;
    // The click does not ask whether the skill is learned; the key does.
    if (Slot(i).Kind == 2 && HasPowerForSkill(i) && IsSkillReady(i) && !InSafeZone(SafeZoneUse::Click))
      ChooseSkill(i, x, y);
    return;
  }
  ClickItemSlot(x, y);
}

void Trov_Warkind_19_Form::MouseRightDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (!OwnHeroShown() || !BattlegroundBattle() || !panel::InBox(x, y, 516, 484, 621, 559)) return;
  const int slot = ItemSlotAt(x, y);
  if (slot == 0) return;
  const BattlefieldItem item = BattlefieldPlayerRecord(ShownRecord).Items[static_cast<std::size_t>(slot - 1)];
  if (item.Id == 0) return;
  // Kept for the answer, which carries only the item id; together they find the same stack again.
  DropCount = item.Count;
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (!ask) return;
  std::string question(GbkString<"确定丢弃『">());
  question += ItemName(item.Id);
  question += GbkString<"』？">();
  // The panel may be gone by the time of the answer.
  ask->AskWithTag(question, item.Id, [](bool ok, std::int32_t tag) {
    if (Trov_Warkind_19_Form* panel = BattlegroundPanel()) panel->DropItemConfirmed(ok, tag);
  });
}

// The answer may come much later, so the battle and the shown hero are checked again, and the item
// is looked up anew instead of trusting a slot number.
void Trov_Warkind_19_Form::DropItemConfirmed(bool ok, std::int32_t itemId) {
  TGU_Fight* f = BattlegroundBattle();
  if (!ok || !f || !OwnHeroShown()) return;
  const BattlefieldPlayer& r = BattlefieldPlayerRecord(ShownRecord);
  std::uint8_t slot = 0;
  for (std::size_t k = 0; k < r.Items.size(); ++k)
    if (r.Items[k].Id == itemId && r.Items[k].Count == DropCount) {
      slot = static_cast<std::uint8_t>(k + 1);
      break;
    }
  const auto id = static_cast<std::uint16_t>(itemId);
  const int x = f->Side1[0].CellX, y = f->Side1[0].CellY;
  // The bounds come first, as they guard the cell access. Cells are addressed by row and then
  // column, the reverse of this function's arguments.
  const auto freeCell = [f](int cx, int cy) {
    return cx >= 0 && cy >= 0 && cx <= kCellHighest && cy <= kCellHighest && f->Cell(cy, cx).ObjectKind == 0;
  };
  if (freeCell(x, y)) {
    QueueRequest(DropHeroItemRequest(slot, id, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)));
    return;
  }
  // Only up and to the left, one diagonal step at a time.
  for (int i = 1; i <= 5; ++i) {
    // From column 10, row 4 this tries 9,3 then 8,2 then 7,1 then 6,0; the fifth step leaves the
    // field and ends without a request.
    const int cx = x - i, cy = y - i;
    if (cx < 0 || cy < 0) return;
    const TerrainCell& ground = f->Ground(cy, cx);
    if (ground.OnField == 0 || ground.StepCost == kImpassableStep || !freeCell(cx, cy)) continue;
    QueueRequest(DropHeroItemRequest(slot, id, static_cast<std::uint16_t>(cx), static_cast<std::uint16_t>(cy)));
    return;
  }
}

void Trov_Warkind_19_Form::HotKey(std::uint16_t key) {
  if (!OwnHeroShown()) return;
  const bool refusedInSafeZone = key == 'A' || key == 'D' || key == 'F' || key == 'G' || key == 'O' || key == 'S';
  if (refusedInSafeZone && BattlegroundBattle() && InSafeZone(SafeZoneUse::Key)) return;
  const BattlefieldPlayer& r = BattlefieldPlayerRecord(ShownRecord);
  const int skill = SkillSlotOfKey(key);
  // Learn mode swallows all keys, so a letter that learns a skill does not also use it.
  if (LearnMode == 1) {
    if (skill != 0)
      LearnSkill(skill);
    else if (key == 'I')
      LearnAllAbility(false);
    return;
  }
  switch (key) {
    case 'A':
      if (CommandMode == 1 || MapGroupOf(panel::OwnMap()) == MapGroup::B) break;
      ClearFieldMarks();
      // A key has no mouse position, so 0, 0 is passed for the click.
      BattleClick(0, 0);
      SetAttackCommand();
      CommandMode = 1;
      BattleDoAction();
      break;
    case 'B':
      if (CommandMode == 2) break;
      ClearFieldMarks();
      BattleClick(0, 0);
      CommandMode = 2;
      break;
    case 'O':
      if (r.UnspentPoints != 0) EnterLearnMode(true);
      break;
    case 'W':
      ClearFieldMarks();
      CommandMode = 2;
      BattleClick(0, 0);
      CommandMode = 0;
      break;
    default:
      break;
  }
  // The skill letters have no case in the switch above, so a key does either a command or a skill.
  if (skill == 0) return;
  if (Slot(skill).Kind == 2 && HasPowerForSkill(skill) && IsSkillReady(skill) &&
      r.SkillLevels[static_cast<std::size_t>(skill - 1)] != 0)
    ChooseSkill(skill, 0, 0);
}

void Trov_Warkind_19_Form::CancelLearnMode() {
  if (OwnHeroShown() && LearnMode == 1) LearnMode = 0;
}

}  // namespace xv
