// The own character's attribute codes: the server's setter with its side effects, the condition
// setter and comparison used by scene events and requirements, item counts, skill levels, the
// click rate limit and the automatic storing of learning points.
#include <algorithm>
#include <limits>
#include <type_traits>
#include <string>
#include <variant>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/constants_config.h"
#include "core/errors.h"
#include "core/item_table.h"
#include "ui/game_clock.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using FieldRef = std::variant<std::monostate, std::uint8_t*, std::uint16_t*, std::int16_t*,
                              std::int32_t*, std::uint32_t*>;

constexpr int kCodeJing = 22;
constexpr int kCodeInnerForce = 27;
constexpr int kCodeLearningPoints = 40;
constexpr int kCodeLoadBase = 53;
constexpr int kCodePk = 56;
constexpr int kCodeFaction = 65;
constexpr int kCodeOrg = 70;
constexpr int kCodeParty = 75;
constexpr int kCodeAppearance = 230;
constexpr int kCodeProfession = 231;

constexpr std::uint32_t kActionWindowMs = 1000;
constexpr int kActionsPerWindow = 5;
constexpr std::uint32_t kPointStoreIntervalMs = 7000;
constexpr std::uint8_t kStateCodeMask = 0x7F;
constexpr std::uint8_t kToolInUse = 17;

// The option byte of the settings that switches the automatic learning-point storing on.
int PointStoreOptionByte() {
  return static_cast<int>(ConstantInt("gameset.option.auto_learning_points", 90));
}

struct PointStoreRule {
  std::uint16_t points;
  std::uint16_t item;
};
// Rows are tried from the top and the first affordable one whose item is held wins: with 30000
// points and both 58264 and 63523 held, 10000 points go and 20000 stay.
constexpr PointStoreRule kPointStoreRules[] = {
    {10000, 58264}, {25000, 63523}, {65200, 58181}, {65200, 48026}};

// Battle kinds in which a fighting child is not told of the own 内力.
constexpr int kKindsWithoutChildNotice[] = {6, 10, 11, 13, 15, 18, 19, 32};

// The fields every setter reaches.
FieldRef PlainField(Tqe_Role& r, int code) {
  // Each case returns a pointer of the field's own type, and that type decides the range Store
  // accepts. A code added here opens to the server setter and the condition functions alike.
  switch (code) {
    case 21: return &r.MaxJing;
    case 22: return &r.Jing;
    case 23: return &r.MaxQi;
    case 24: return &r.Qi;
    case 25: return &r.MaxShen;
    case 26: return &r.Shen;
    case 27: return &r.InnerForce;
    case 28: return &r.MaxInnerForce;
    case 30: return &r.Strength;
    case 31: return &r.Courage;
    case 32: return &r.Insight;
    case 33: return &r.Fortune;
    case 34: return &r.Composure;
    case 35: return &r.Agility;
    case 36: return &r.Constitution;
    case 37: return &r.Castration;
    case 40: return &r.LearningPoints;
    case 41: return &r.Attack;
    case 42: return &r.Defence;
    case 43: return &r.Experience;
    case 44: return &r.ArtAttack;
    case 45: return &r.ThrownAttack;
    case 46: return &r.Medicine;
    case 47: return &r.WeaponStrength;
    case 48: return &r.ArmourStrength;
    case 50: return &r.Load;
    case 51: return &r.MedicineTaken;
    case 52: return &r.Fullness;
    case 54: return &r.Drink;
    case 55: return &r.EvilAura;
    case 56: return &r.PkValue;
    case 57: return &r.EntryPoint;
    case 58: return &r.Bounty;
    case 60: return &r.Money;
    case 61: return &r.Fame;
    case 64: return &r.Sex;
    case 66: return &r.MasterLine;
    case 67: return &r.Spouse;
    case 68: return &r.Seasoning;
    case 69: return &r.Morality;
    case 73: return &r.SchoolSkillLevel;
    case 74: return &r.SchoolSkillExp;
    case 80: return &r.MartialLeaning;
    case 81: return &r.Partner1;
    case 82: return &r.Partner1Affinity;
    case 83: return &r.Partner2;
    case 84: return &r.Partner2Affinity;
    case 170: return &r.ReadingLevel;
    case 171: return &r.ReadingExp;
    case 172: return &r.TradeLevel;
    case 173: return &r.TradeExp;
    case 175: return &r.InnerForceShare;
    case 180: return &r.ArtCount;
    case 230: return &r.Appearance;
    case 231: return &r.Profession;
    case 238: return &r.Value238;
    case 239: return &r.Value239;
    case 245: return &r.Value245;
    case 246: return &r.MentorRecommendations;
    case 247: return &r.KnockDowns;
    case 248: return &r.PlayersKnockedDown;
    case 249: return &r.NpcsKnockedDown;
    case 250: return &r.Recommendation;
    case 251: return &r.VotingRight;
    case 252: return &r.TotalBattles;
    case 253: return &r.Wins;
    case 254: return &r.Losses;
    case 255: return &r.Deaths;
    // An unknown code yields the empty alternative, which Store reports as false and Read as no
    // value.
    default: return {};
  }
}

// The plain fields and those only the condition codes reach: equipped arts, basic skills and
// life skills.
FieldRef ConditionField(Tqe_Role& r, int code) {
  if (code >= 85 && code <= 99) return &r.EquippedArts[static_cast<std::size_t>(code - 85)];
  // Two codes share one skill, the even one for the level and the odd one for the proficiency: 117
  // gives (117 - 100) / 2 = 8, the proficiency of the ninth skill.
  if (code >= 100 && code <= 129) {
    RoleSkill& s = r.BasicSkills[static_cast<std::size_t>((code - 100) / 2)];
    if (code % 2 == 0) return &s.Level;
    return &s.Proficiency;
  }
  if (code >= 190 && code <= 211) {
    RoleLifeSkill& s = r.LifeSkills[static_cast<std::size_t>((code - 190) / 2)];
    if (code % 2 == 0) return &s.Level;
    return &s.Proficiency;
  }
  // Only the condition setter can write the load base; SetAttribute goes straight to PlainField,
  // which has no case 53.
  if (code == kCodeLoadBase) return &r.LoadBase;
  return PlainField(r, code);
}

template <typename T>
T Checked(int code, std::int64_t value) {
  // The value is compared as 64 bits before narrowing, so 300 for a one-byte field raises
  // RangeError instead of wrapping. The throw precedes the assignment in Store, so the field keeps
  // its old value.
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
    throw RangeError("attribute " + std::to_string(code) + ": value " + std::to_string(value) +
                     " outside its width");
  return static_cast<T>(value);
}

// Stores the value in the field; false when the code has no field.
bool Store(const FieldRef& field, int code, std::int64_t value) {
  return std::visit(
      [&](auto p) {
        using P = decltype(p);
        if constexpr (std::is_same_v<P, std::monostate>) {
          return false;
        } else {
          *p = Checked<std::remove_pointer_t<P>>(code, value);
          return true;
        }
      },
      field);
}

std::optional<std::int64_t> Read(const FieldRef& field) {
  if (std::holds_alternative<std::monostate>(field)) return std::nullopt;
  return std::visit(
      [](auto p) -> std::int64_t {
        if constexpr (std::is_same_v<decltype(p), std::monostate>) {
          return 0;
        } else {
          return static_cast<std::int64_t>(*p);
        }
      },
      field);
}

// Sets the faction, guild or party id of the own player entry; false for other codes.
bool StoreEntryId(Tqe_Role& r, int code, std::int64_t value) {
  if (code != kCodeFaction && code != kCodeOrg && code != kCodeParty) return false;
  const auto id = Checked<std::uint16_t>(code, value);
  if (code == kCodeFaction) r.SetFactionId(id);
  if (code == kCodeOrg) r.SetOrgId(id);
  if (code == kCodeParty) r.SetPartyId(id);
  return true;
}

bool Compare(std::int64_t value, int op, std::int64_t reference) {
  // The operator numbers are 0 at least, 1 below, 2 equal and 3 unequal; with another number the
  // comparison fails.
  switch (op) {
    case 0: return value >= reference;
    case 1: return value < reference;
    case 2: return value == reference;
    case 3: return value != reference;
    default: return false;
  }
}

// No value means that no hook is installed or that the hook reports none; SetAttribute takes both
// as no running battle.
std::optional<int> BattleKind() {
  const RoleHooks& hooks = RoleHookSet();
  return hooks.runningBattleKind ? hooks.runningBattleKind() : std::nullopt;
}

}  // namespace

// Folds scattered ranges into the basic skill codes 110..129 that ConditionField knows; 155..162,
// for example, become 122..129. Apply it exactly once: 144 turns into 120, and a second pass would
// turn that into 110.
int Tqe_Role::NormaliseAttrCode(int code) {
  if (code >= 120 && code <= 125) return code - 10;
  if (code >= 130 && code <= 133) return code - 14;
  if (code == 144 || code == 145) return code - 24;
  if (code >= 155 && code <= 162) return code - 33;
  return code;
}

bool Tqe_Role::CompareValue(std::int32_t value, int op, std::int64_t reference) {
  return Compare(value, op, reference);
}

bool Tqe_Role::CompareUnsignedValue(std::uint32_t value, int op, std::int64_t reference) {
  return Compare(value, op, reference);
}

// The field is stored first because steps below, such as the PK copy and the point storing, read
// it back. The code is used as sent, without NormaliseAttrCode, and an unknown one returns before
// any side effect.
void Tqe_Role::SetAttribute(std::uint16_t code, std::int64_t value) {
  if (!StoreEntryId(*this, code, value) && !Store(PlainField(*this, code), code, value)) return;
  if (code == kCodePk) {
    Tqe_ManManager* men = ManManager();
    if (men && men->OwnMan) men->OwnMan->PkValue = PkValue;
  }
  const std::optional<int> battle = BattleKind();
  if (code == kCodeLearningPoints && battle) StoreLearningPoints();
  if (code == kCodeJing) {
    // Each pending suppression swallows one 精 update: with a count of 2, two updates pass without
    // a restore check and the third is checked again.
    if (RestoreSuppression > 0) {
      --RestoreSuppression;
    } else if ((AutoRestoreMode == 1 || AutoRestoreMode == 2) && JingBelowRestoreLevel()) {
      if (RoleHookSet().autoUseRestoreItems) RoleHookSet().autoUseRestoreItems();
    }
  }
  // The notice needs a running battle whose kind is not in the list: kind 6 stays quiet, kind 7
  // passes the new value on.
  if (code == kCodeInnerForce && battle &&
      std::find(std::begin(kKindsWithoutChildNotice), std::end(kKindsWithoutChildNotice),
                *battle) == std::end(kKindsWithoutChildNotice)) {
    if (RoleHookSet().feedFightingChild) RoleHookSet().feedFightingChild(code, InnerForce);
  }
  if (battle && RoleHookSet().markOwnCharacterChanged) RoleHookSet().markOwnCharacterChanged();
}

// Spends points on at most one item per call. The guards come before the lookup because
// FindToolEntry marks a list 4 entry as in use.
void Tqe_Role::StoreLearningPoints() {
  const Tqe_GameSet* settings = GameSet();
  const auto option = static_cast<std::size_t>(PointStoreOptionByte());
  if (!settings || option >= settings->Options.size() || settings->Options[option] == 0) return;
  if (FrameClock - PointStoreTick <= kPointStoreIntervalMs) return;
  for (const PointStoreRule& rule : kPointStoreRules) {
    if (LearningPoints < rule.points) continue;
    const std::optional<ToolEntry> entry = FindToolEntry(rule.item);
    if (!entry) continue;
    if (Tqe_StageCtrl* stage = StageCtrl(); stage && stage->MsgSender())
      stage->MsgSender()->SendUseItem(rule.item, entry->Value, entry->SubValue, 1, 0);
    // The points test above keeps this subtraction from going below zero. The next server value
    // for code 40 replaces the local figure.
    LearningPoints = static_cast<std::uint16_t>(LearningPoints - rule.points);
    PointStoreTick = FrameClock;
    return;
  }
}

// Unlike SetAttribute it normalises the code, reaches arts and skills, and sets off no side
// effects. An unknown code is dropped silently, while a value too wide for its field still throws.
void Tqe_Role::SetAttributeByCondition(int code, std::int64_t value) {
  code = NormaliseAttrCode(code);
  if (StoreEntryId(*this, code, value)) return;
  Store(ConditionField(*this, code), code, value);
}

bool Tqe_Role::CompareAttribute(int code, int op, std::int64_t reference) const {
  code = NormaliseAttrCode(code);
  // These two codes can be stored but not compared: the answer is false for each operator, unequal
  // included.
  if (code == kCodeAppearance || code == kCodeProfession) return false;
  // Code 53 compares the whole computed capacity, although the condition setter writes only
  // LoadBase, one part of that sum.
  if (code == kCodeLoadBase) return CompareValue(MaxLoad(), op, reference);
  if (code == kCodeFaction) return CompareValue(GetFactionId(), op, reference);
  if (code == kCodeOrg) return CompareValue(GetOrgId(), op, reference);
  if (code == kCodeParty) return CompareValue(GetPartyId(), op, reference);
  // The fields are only read here.
  const std::optional<std::int64_t> value = Read(ConditionField(const_cast<Tqe_Role&>(*this), code));
  if (!value) return false;
  // Unsigned 32-bit values (money, fame, battle counts) compare as the numbers they are.
  return Compare(*value, op, reference);
}

bool Tqe_Role::CompareSkillLevel(std::uint16_t artId, int op, int level) const {
  for (const RoleMartialArt& art : MartialArts) {
    if (art.Id != 0 && art.Id == artId) return Compare(art.Level, op, level);
  }
  // An art that is not in the list counts as below and unequal to any level, so operators 1 and 3
  // hold and the others fail.
  return op == 1 || op == 3;
}

bool Tqe_Role::CompareItemCount(std::uint16_t itemId, int op, int count) const {
  return CountItemOp(itemId, op, false, count);
}

bool Tqe_Role::CountItemOp(std::uint16_t itemId, int op, bool wholeItems, int count) const {
  int held = 0;
  const int listNumber = ListOfItem(itemId);
  if (listNumber != 0) {
    const std::uint8_t full = ItemRecord(itemId).fullValue;
    const RoleItemList& list = ItemList(listNumber);
    for (int i = 0; i < list.Length && i < RoleItemList::kRoom; ++i) {
      const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (e.ItemId != itemId) continue;
      const int state = e.State & kStateCodeMask;
      // States 0 and 20 count in each list, state 2 only in lists 1 and 2, state 4 only in list 3;
      // entries in another state are ignored.
      const bool counts = state == 0 || state == 20 || (state == 2 && listNumber <= 2) ||
                          (state == 4 && listNumber == 3);
      if (counts && (!wholeItems || e.SubValue == full)) ++held;
    }
  }
  // Worn pieces are added whatever wholeItems says.
  for (const RoleEquipmentSlot& slot : Equipment) {
    if (slot.ItemId == itemId && itemId != 0) ++held;
  }
  return Compare(held, op, count);
}

bool Tqe_Role::AllowAction() {
  const std::uint32_t now = FrameClock;
  // The window opens with an action, not on fixed seconds: if it starts at 0, five clicks up to
  // 400 ms pass, a sixth at 900 is refused and one at 1001 opens a new window. Unsigned
  // subtraction keeps this right when the clock wraps.
  if (now - ActionWindowStart > kActionWindowMs) {
    ActionWindowStart = now;
    ActionCount = 1;
    return true;
  }
  // A refused action neither counts nor moves the window start, so steady clicking cannot prolong
  // the refusal.
  if (ActionCount >= kActionsPerWindow) return false;
  ++ActionCount;
  return true;
}

bool Tqe_Role::JingBelowRestoreLevel(int jing) const {
  if (MaxJing >= 1 && MaxJing <= 600) return jing < 80;
  if (MaxJing >= 601 && MaxJing <= 1200) return jing < 300;
  return jing < 600;
}

// Computed anew on each call. Strength 20 and constitution 30 give 5 * 20 + 3 * 30 = 190; one load
// item makes it 290 and an ordinary pet 300, before LoadBase.
std::uint16_t Tqe_Role::MaxLoad() const {
  constexpr std::uint16_t kLoadItems[] = {40331, 40515, 37387};
  constexpr int kLoadItemBonus = 100;
  constexpr std::uint16_t kLoadFaction = 15;
  int capacity = 5 * Strength + 3 * Constitution;
  // Each load item gives its 100 once, however many copies lie in list 3, so together they add at
  // most 300.
  bool found[3] = {false, false, false};
  const RoleItemList& list = ItemList(3);
  for (int i = 0; i < list.Length && i < RoleItemList::kRoom; ++i) {
    const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    const int state = e.State & kStateCodeMask;
    // States 1..15 rule an entry out, which differs from CountItemOp: there state 4 counts in list
    // 3, here it does not.
    if (state != 0 && state < 16) continue;
    for (std::size_t k = 0; k < 3; ++k) {
      if (!found[k] && e.ItemId == kLoadItems[k]) {
        found[k] = true;
        capacity += kLoadItemBonus;
      }
    }
    if (found[0] && found[1] && found[2]) break;
  }
  // From level 13 the bonus starts at 2 and grows by 2 for every full 12 levels: 24 still gives 2,
  // 25 gives 4.
  if (GetFactionId() == kLoadFaction && SchoolSkillLevel >= 13)
    capacity += (SchoolSkillLevel - 13) / 12 * 2 + 2;
  constexpr std::uint16_t kStrongPet = 52008;
  // An installed hook decides alone: if it reports no pet there is no bonus, even when
  // Pets.CurrentSlot is set.
  if (const auto& pet = RoleHookSet().currentPetKind) {
    if (const std::optional<std::uint16_t> kind = pet()) capacity += *kind == kStrongPet ? 20 : 10;
  } else if (Pets.CurrentSlot != 0) {
    capacity += CurPetKind() == kStrongPet ? 20 : 10;
  }
  capacity += LoadBase;
  return static_cast<std::uint16_t>(capacity);
}

// The lookup also changes state: the first match in list 4 is set to in use with its top bit kept,
// so 0x80 becomes 0x91. Call it only when the item is about to be used.
std::optional<Tqe_Role::ToolEntry> Tqe_Role::FindToolEntry(std::uint16_t itemId) {
  const int listNumber = ListOfItem(itemId);
  if (listNumber != 3 && listNumber != 4) return std::nullopt;
  RoleItemList& list = ItemList(listNumber);
  for (int i = 0; i < list.Length && i < RoleItemList::kRoom; ++i) {
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (e.ItemId != itemId) continue;
    if (listNumber == 4)
      e.State = static_cast<std::uint8_t>((e.State & ~kStateCodeMask) | kToolInUse);
    return ToolEntry{e.Value, e.SubValue, i};
  }
  return std::nullopt;
}

}  // namespace xv
