// The own character's elemental totals: sun, moon, star and ice attack and defence from the
// worn items, their marks, the sets, charm items, designated arts, pills and the
// headquarters' levels; and their panel in the inventory window.
#include <algorithm>
#include <array>
#include <string>

#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/item_table.h"
#include "screens/screen_drawing.h"
#include "world/characters/role/item_list_kinds.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kMarkedClass = 11;
constexpr int kSetPieces = 7;
// A set counts only when all seven ids are worn; the tallies in RecalcEquipBonuses compare with
// kSetPieces, so six pieces give nothing.
constexpr std::array<std::uint16_t, 7> kFirstSet = {20056, 22065, 23042, 24039, 25054, 26069, 27133};
constexpr std::array<std::uint16_t, 7> kSecondSet = {20083, 22092, 23044, 24041, 25081, 26096, 27170};
constexpr std::array<std::uint16_t, 6> kIceStops = {11179, 12180, 13104, 14094, 15118, 18119};
constexpr std::array<std::uint16_t, 7> kRankedArts = {3827, 4010, 4018, 4019, 4020, 4021, 4247};
// Zero-based positions in the role's EquippedArts, one per group of arts that raises the elemental
// defences.
constexpr std::size_t kRankedArtWord = 9, kInternalArtWord = 5;
constexpr std::size_t kWeaponSlot = 5;  // slot 6
constexpr std::uint16_t kIceCharm = 37147;
constexpr std::int32_t kPillBonus = 200, kCharmBonus = 100, kHeadquartersStep = 100, kIceHeadquartersStep = 50;
// Sun, moon and star index the elemental arrays as well as DefencePills and BonusLevels. Ice
// indexes only the latter two, since its totals are the separate IceAttack and IceDefence.
constexpr std::size_t kSun = 0, kMoon = 1, kStar = 2, kIce = 3;

void AddToAll(std::array<std::int32_t, 3>& totals, std::int32_t amount) {
  for (std::int32_t& t : totals) t += amount;
}

bool IsInternalRankedArt(std::uint16_t id) {
  return id == 2202 || id == 3843 || (id >= 4023 && id <= 4032);
}

}  // namespace

// Zeroes the totals before looking for the role, so without a role they stay 0. In mode 1
// ApplyItemMarks clamps after each marked item, which makes slot order matter: 10 less 15 becomes
// 0, and a later slot's 20 then gives 20, not 5 more than the unclamped sum. Sets, charms, arts
// and pills are added after that loop and are never clamped.
void Tmir_HighLevelSkill::RecalcEquipBonuses(int mode) {
  ElementAttack = {};
  ElementDefence = {};
  EquipAttack = EquipDefence = 0;
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  int firstSet = 0, secondSet = 0;
  for (const RoleEquipmentSlot& slot : role->Equipment) {
    // Items of this special kind are passed over whole: no attribute pairs, no marks and no count
    // towards a set.
    if (SpecialItemKind(slot.ItemId) == 1) continue;
    const ItemData& record = ItemRecord(slot.ItemId);
    for (const ItemEffect& pair : record.effects) {
      const std::int32_t v = pair.amount;
      switch (pair.attribute) {
        case 47: EquipAttack += v; break;
        case 48: EquipDefence += v; break;
        case 2101: ElementAttack[kSun] += v; break;
        case 2102: ElementDefence[kSun] += v; break;
        case 2201: ElementAttack[kMoon] += v; break;
        case 2202: ElementDefence[kMoon] += v; break;
        case 2301: ElementAttack[kStar] += v; break;
        case 2302: ElementDefence[kStar] += v; break;
        // The 26xx pairs count for all four elements: the three here, and ice through the same
        // attribute numbers in RecalcIceBonuses.
        case 2401: case 2601: AddToAll(ElementAttack, v); break;
        case 2402: case 2602: AddToAll(ElementDefence, v); break;
        default: break;
      }
    }
    // Only for this handling class is the slot's value read as packed marks.
    if (slot.ItemId != 0 && record.handlingClass == kMarkedClass) ApplyItemMarks(slot.ItemId, slot.Value, mode);
    firstSet += std::count(kFirstSet.begin(), kFirstSet.end(), slot.ItemId) > 0 ? 1 : 0;
    secondSet += std::count(kSecondSet.begin(), kSecondSet.end(), slot.ItemId) > 0 ? 1 : 0;
  }
  if (firstSet >= kSetPieces) AddToAll(ElementDefence, 400);
  if (secondSet >= kSetPieces) AddToAll(ElementDefence, 30);
  const auto holds = [role](std::uint16_t id) { return role->CompareItemCount(id, 0, 1); };
  if (holds(58396)) ElementDefence[kSun] += kCharmBonus;
  if (holds(58397)) ElementDefence[kMoon] += kCharmBonus;
  if (holds(58398)) ElementDefence[kStar] += kCharmBonus;
  // These items add to each other and to the single-element charms: holding 58396, 58404 and 58405
  // gives sun defence 100 + 200 + 250 = 550.
  if (holds(58404)) AddToAll(ElementDefence, 200);
  if (holds(58405)) AddToAll(ElementDefence, 250);
  if (holds(58406)) AddToAll(ElementDefence, 300);
  AddArtAndPillBonuses();
}

// Adds onto the current totals without resetting them, so it must run once per recalculation,
// after the zeroing; a second call would count everything twice.
void Tmir_HighLevelSkill::AddArtAndPillBonuses() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const std::uint16_t ranked = role->EquippedArts[kRankedArtWord];
  if (std::find(kRankedArts.begin(), kRankedArts.end(), ranked) != kRankedArts.end()) {
    const int level = role->SkillLevel(ranked);
    // One point for every two levels above 100, rounded up: 101 and 102 give 1, 103 gives 2, 200
    // gives 50. At 100 or below nothing is added.
    if (level > 100) AddToAll(ElementDefence, (level - 101) / 2 + 1);
  }
  const std::uint16_t internal = role->EquippedArts[kInternalArtWord];
  // Here the whole skill level is added, with no threshold.
  if (IsInternalRankedArt(internal)) AddToAll(ElementDefence, role->SkillLevel(internal));
  for (std::size_t pill = kSun; pill <= kStar; ++pill)
    if (DefencePills[pill] != 0) ElementDefence[pill] += kPillBonus;
  for (std::size_t e = kSun; e <= kStar; ++e) ElementDefence[e] += kHeadquartersStep * BonusLevels[e];
}

// An item of list kind 1 changes the attack totals, one of list kind 2 the defence totals, and any
// other leaves everything untouched, including the clamp. For example, marks 0x512C on an attack
// item unpack to c 3, f 2, e 1, l 5: moon attack gains 15 from l and 5 from f, sun attack gains 5
// from e.
void Tmir_HighLevelSkill::ApplyItemMarks(std::uint16_t itemId, std::uint16_t marks, int mode) {
  const std::uint8_t category = ItemRecord(itemId).kind;
  const bool attackItem = IsItemListKind1(category);
  if (!attackItem && !IsItemListKind2(category)) return;
  std::array<std::int32_t, 3>& target = attackItem ? ElementAttack : ElementDefence;
  const int sign = mode == 1 ? -1 : 1;
  // Elements are numbered from 1 here, so the range checks before each call are what keep the
  // index inside the array.
  const auto add = [sign](std::array<std::int32_t, 3>& totals, int element, std::int32_t amount) {
    totals[static_cast<std::size_t>(element - 1)] += sign * amount;
  };
  // The lowest two bits are ignored. c decides how many of the other fields count: from 1 on l,
  // from 2 on e as well, and at 3 also f.
  const int c = marks >> 2 & 0x3, f = marks >> 4 & 0xF, e = marks >> 8 & 0xF, l = marks >> 12 & 0xF;
  if (c >= 1) {
    if (l >= 1 && l <= 3) add(target, l, 5);
    else if (l >= 4 && l <= 6) add(target, l - 3, 15);
  }
  if (c >= 2 && e >= 1 && e <= 3) add(target, e, 5);
  if (c == 3) {
    // Values 6..8 work only on attack items and raise both sides of one element: f 7 gives moon
    // attack 20 and moon defence 100. On a defence item they give nothing.
    if (attackItem && f >= 6 && f <= 8) {
      add(ElementAttack, f - 5, 20);
      add(ElementDefence, f - 5, 100);
    } else if (f >= 1 && f <= 3) {
      add(target, f, 5);
    }
  }
  if (mode != 1) return;
  for (std::int32_t& t : ElementAttack) t = std::max(t, 0);
  for (std::int32_t& t : ElementDefence) t = std::max(t, 0);
}

// The attribute pairs of all worn items, the charm and the pill are summed first, so an
// ice-stopping item cannot hold them back. It ends the method during the marks pass, which leaves
// out later slots' marks and the headquarters step on the last line.
void Tmir_HighLevelSkill::RecalcIceBonuses() {
  IceAttack = IceDefence = 0;
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  for (const RoleEquipmentSlot& slot : role->Equipment)
    for (const ItemEffect& pair : ItemRecord(slot.ItemId).effects) {
      if (pair.attribute == 2501 || pair.attribute == 2601) IceAttack += pair.amount;
      if (pair.attribute == 2502 || pair.attribute == 2602) IceDefence += pair.amount;
    }
  if (role->CompareItemCount(kIceCharm, 0, 1)) IceDefence += kCharmBonus;
  if (DefencePills[kIce] != 0) IceDefence += kPillBonus;
  for (std::size_t i = 0; i < role->Equipment.size(); ++i) {
    const RoleEquipmentSlot& slot = role->Equipment[i];
    const int special = SpecialItemKind(slot.ItemId);
    // This test comes before the stop list, so an item of these special kinds neither adds marks
    // nor ends the pass.
    if (special >= 1 && special <= 3) continue;
    if (std::find(kIceStops.begin(), kIceStops.end(), slot.ItemId) != kIceStops.end()) return;
    if (slot.ItemId == 0) continue;
    std::int32_t& target = i == kWeaponSlot ? IceAttack : IceDefence;
    // The same three nibbles as in ApplyItemMarks, but ice uses the values 11 and 12, which that
    // method ignores, so no nibble counts for both. A weapon with 0xBCC0 gains ice attack 5 + 5 +
    // 20 = 30 and ice defence 100.
    const int hi = slot.Value >> 12 & 0xF, mid = slot.Value >> 8 & 0xF, low = slot.Value >> 4 & 0xF;
    if (hi == 11) target += 5;
    if (hi == 12) target += 15;
    if (mid == 12) target += 5;
    if (low == 11) target += 5;
    if (low == 12 && i == kWeaponSlot) {
      IceAttack += 20;
      IceDefence += 100;
    }
  }
  IceDefence += kIceHeadquartersStep * BonusLevels[kIce];
}

// Adjusts a total in place instead of recalculating. To agree with the next recalculation, delta
// has to be plus or minus kCharmBonus.
void Tmir_HighLevelSkill::ChangeCharmBonus(std::uint16_t itemId, int delta) {
  switch (itemId) {
    case 58396: ElementDefence[kSun] += delta; break;
    case 58397: ElementDefence[kMoon] += delta; break;
    case 58398: ElementDefence[kStar] += delta; break;
    case kIceCharm: IceDefence += delta; break;
    default: break;
  }
}

// Levels below 70 or above 200 give 0, as does a missing role. Art 4127 at level 135 gives 3 * 80
// = 240.
std::uint32_t Tmir_HighLevelSkill::ArtRankBonus(std::uint16_t artId) const {
  const Tqe_Role* role = Role();
  const int level = role != nullptr ? role->SkillLevel(artId) : 0;
  const std::uint32_t weight = artId == 4127 || artId == 4130 ? 3 : 1;
  if (level >= 70 && level <= 100) return weight * 50;
  if (level >= 101 && level <= 130) return weight * 70;
  if (level >= 131 && level <= 160) return weight * 80;
  if (level >= 161 && level <= 199) return weight * 90;
  if (level == 200) return weight * 100;
  return 0;
}

std::function<BattleArtEffect()>& BattleArtEffectHook() {
  // Created on the first call and shared by all callers. It stays empty until assigned, and
  // calling an empty std::function throws, so test it first.
  static std::function<BattleArtEffect()> hook;
  return hook;
}

BonusPanelValues Tmir_HighLevelSkill::PanelValues(const BattleArtEffect& effect) const {
  constexpr std::int32_t kGuardEffect = 412701, kElementEffect = 412801, kStrikeEffect = 413001;
  const Tqe_Role* role = Role();
  // Aggregate initialisation: the order must follow the fields of BonusPanelValues. The totals are
  // copied, so the effect's bonus never builds up in the members from one drawing to the next.
  BonusPanelValues v{ElementAttack, ElementDefence, role != nullptr ? role->WeaponStrength : 0,
                     role != nullptr ? role->ArmourStrength : 0};
  if (!effect.active) return v;
  const auto rank = [this](std::uint16_t art) { return static_cast<std::int32_t>(ArtRankBonus(art)); };
  // With art 4127 at level 120 and effect level 2 the line rises by 3 * 70 + 3 * 2 = 216.
  if (effect.id == kGuardEffect) v.defenceLine += rank(4127) + 3 * effect.level;
  if (effect.id == kElementEffect)
    for (std::int32_t& d : v.defence) d += rank(4128) + effect.level;
  if (effect.id == kStrikeEffect) v.attackLine += rank(4130) + 3 * effect.level;
  return v;
}

void Tmir_HighLevelSkill::DrawBonusPanel(std::int32_t left, std::int32_t top, bool buttonShown,
                                          std::uint8_t layout) const {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const auto& battle = BattleArtEffectHook();
  // Without a hook the default effect is inactive, so the plain totals are shown.
  const BonusPanelValues v = PanelValues(battle ? battle() : BattleArtEffect{});
  static constexpr std::array<std::string_view, 8> kLabels = {"日攻"_gbk, "月攻"_gbk, "星攻"_gbk, "日防"_gbk,
                                                              "月防"_gbk, "星防"_gbk, "攻"_gbk,   "防"_gbk};
  static constexpr std::array<std::uint16_t, 3> kColours = {31, 65535, 2016};
  static constexpr std::array<std::int32_t, 3> kColumns = {82, 154, 227};
  // The label left-aligned to `labelWidth` characters, the value right-aligned to `valueWidth`.
  const auto formatted = [](std::string_view label, std::size_t labelWidth, std::int32_t value, std::size_t valueWidth) {
    // Widths count bytes, and a GBK Chinese character takes two, so the two-character labels
    // already fill a width of 4. The value 75 then gets two leading spaces; a number longer than
    // its width is not cut.
    std::string text(label);
    if (text.size() < labelWidth) text.append(labelWidth - text.size(), ' ');
    const std::string number = std::to_string(value);
    if (number.size() < valueWidth) text.append(valueWidth - number.size(), ' ');
    return text + number;
  };
  const std::int32_t attackY = layout == 1 ? 75 : buttonShown ? 82 : 338;
  const std::int32_t defenceY = layout == 1 ? 103 : buttonShown ? 110 : 366;
  for (std::size_t e = 0; e < 3; ++e) {
    const std::int32_t wrap = static_cast<std::int32_t>(20 * kLabels[e].size());
    DrawSmallText(left + kColumns[e], top + attackY, formatted(kLabels[e], 4, v.attack[e], 4),
                  LineLook(kColours[e], wrap));
    DrawSmallText(left + kColumns[e], top + defenceY, formatted(kLabels[e + 3], 4, v.defence[e], 4),
                  LineLook(kColours[e], wrap));
  }
  const std::int32_t lineY = layout == 1 ? 316 : 361;
  DrawSmallText(left + 320, top + lineY, formatted(kLabels[6], 2, v.attackLine, 5),
                LineLook(63488, static_cast<std::int32_t>(40 * kLabels[6].size())));
  DrawSmallText(left + 387, top + lineY, formatted(kLabels[7], 2, v.defenceLine, 5),
                LineLook(65504, static_cast<std::int32_t>(40 * kLabels[7].size())));
  // Outside layout 1 the ice line takes a height the elemental rows leave free: they stand at 82
  // and 110 with the button, at 338 and 366 without it.
  const std::int32_t iceY = layout == 1 ? 316 : buttonShown ? 338 : 110;
  // Ice is read straight from the members, as PanelValues does not carry it and no battle effect
  // changes it.
  DrawSmallText(left + 82, top + iceY, std::string("冰攻"_gbk) + std::to_string(IceAttack), LineLook(2047, 150));
  DrawSmallText(left + 154, top + iceY, std::string("冰防"_gbk) + std::to_string(IceDefence), LineLook(2047, 150));
}

}  // namespace xv
