// The catalogue's learning check: the rules of "dat\KFLearn.dat" tested in order against the own
// character; the server decides in the end, this only tells the player why not.
#include <algorithm>
#include <string>

#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "screens/qe_command_form.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kLearnLevelNeeded = "等级需要"_gbk;
constexpr std::string_view kLearnLevelUnit = "级"_gbk;

// The order is fixed by the numbers in use: CheckCanLearn reads entry code - 1 for codes 1 to 15,
// and BasicSkillLabel reads entry type for types 0 to 14. Moving an entry would put the wrong
// skill name into both.
constexpr std::array<std::string_view, 15> kLearnBasicSkillLabels = {
    "基本刀法"_gbk, "基本枪法"_gbk, "基本剑法"_gbk, "基本鞭法"_gbk, "基本棍法"_gbk,
    "基本内功"_gbk, "基本刺术"_gbk, "基本轻功"_gbk, "基本毒术"_gbk, "基本医术"_gbk,
    "基本阵法"_gbk, "搏击格斗"_gbk, "闪躲纵跃"_gbk, "拆招卸力"_gbk, "基本暗器"_gbk};

// Gender rule 2 refuses castrated characters these arts.
struct LearnArtRange {
  int first;
  int last;
};
// Both ends of a range belong to it, and a single art has the same number twice. The list is
// searched from front to back for any hit, so its order does not matter.
constexpr LearnArtRange kLearnNoCastrated[] = {
    {1001, 1002}, {1008, 1008}, {1011, 1011}, {1014, 1014}, {1017, 1019}, {1027, 1029}, {1033, 1033},
    {1040, 1040}, {1046, 1046}, {1101, 1102}, {1107, 1107}, {1110, 1110}, {1112, 1112}, {1114, 1114},
    {1121, 1121}, {1201, 1201}, {1504, 1504}, {1520, 1520}, {1702, 1702}, {2202, 2202}, {2206, 2206},
    {2212, 2212}, {2300, 2308}, {2606, 2606}, {2618, 2619}, {2702, 2702}, {3008, 3008}, {3101, 3101},
    {3107, 3107}, {3402, 3402}, {3406, 3409}, {3501, 3502}, {3800, 3800}, {3842, 3842}, {3848, 3848},
    {3858, 3858}, {3891, 3891}};

// With "臂力" and 30 this gives "臂力等级需要30级".
Bytes LearnLevelText(std::string_view what, std::int64_t value) {
  return Bytes(what) + Bytes(kLearnLevelNeeded) + std::to_string(value) + Bytes(kLearnLevelUnit);
}

// An attribute rule: the own value and whether the rule fails; false when the code names none.
struct LearnAttribute {
  std::string_view text;  // the text before the value; empty for the tendency rule
  bool levelUnit;         // "等级需要" … "级"
  std::int64_t own;
  bool ownAbove;          // the rule fails when own > v (pk) instead of v > own
};

// Turns a rule's code into the role's current value and the words for a refusal. The texts are
// literals, so the string_view in the result stays valid after the return. Code 0 and other
// unlisted codes give nullopt, which the caller takes as an empty slot.
std::optional<LearnAttribute> LearnAttributeOf(const Tqe_Role& role, int code) {
  switch (code) {
    case 30: return LearnAttribute{"臂力"_gbk, true, role.Strength, false};
    case 31: return LearnAttribute{"胆识"_gbk, true, role.Courage, false};
    case 32: return LearnAttribute{"悟性"_gbk, true, role.Insight, false};
    case 33: return LearnAttribute{"福缘"_gbk, true, role.Fortune, false};
    case 34: return LearnAttribute{"定力"_gbk, true, role.Composure, false};
    case 35: return LearnAttribute{"机敏"_gbk, true, role.Agility, false};
    case 36: return LearnAttribute{"根骨"_gbk, true, role.Constitution, false};
    case 41: return LearnAttribute{"攻击力"_gbk, true, role.Attack, false};
    case 42: return LearnAttribute{"防御力"_gbk, true, role.Defence, false};
    case 43: return LearnAttribute{"实战经验需要"_gbk, false, role.Experience, false};
    case 55: return LearnAttribute{"煞气需要"_gbk, false, role.EvilAura, false};
    case 56: return LearnAttribute{"pk值不可高于"_gbk, false, role.PkValue, true};
    case 61: return LearnAttribute{"名声需要"_gbk, false, role.Fame, false};
    case 68: return LearnAttribute{"江湖历练需要"_gbk, false, role.Seasoning, false};
    case 80: return LearnAttribute{"武功顷向不符无法学习"_gbk, false, role.MartialLeaning, false};
    default: return std::nullopt;
  }
}

// Id and level must match in the same entry. With a required level of 0 it is enough that the art
// is in the list.
bool LearnKnowsArt(const Tqe_Role& role, std::uint16_t art, std::uint16_t level) {
  return std::any_of(role.MartialArts.begin(), role.MartialArts.end(),
                     [&](const RoleMartialArt& entry) { return entry.Id == art && entry.Level >= level; });
}

bool LearnHasItemIn(const Tqe_Role& role, std::int32_t lowest, std::int32_t highest) {
  const RoleItemList& list = role.ItemList(3);
  // The stored length is held to the room of the list, so the loop cannot index past Entries
  // whatever the number says.
  const int length = std::clamp(list.Length, 0, RoleItemList::kRoom);
  for (int i = 0; i < length; ++i) {
    const std::int32_t id = list.Entries[static_cast<std::size_t>(i)].ItemId;
    // Id 0 is skipped before the range is looked at, so an empty slot can't satisfy a range that
    // reaches down to 0 or below.
    if (id != 0 && id >= lowest && id <= highest) return true;
  }
  return false;
}

}  // namespace

// The first failing rule writes its text and ends the check, so the order of the blocks decides
// which reason the player sees. An empty reason also comes back when nothing could be tested: no
// role, an id outside 0..65535, or an art without a record.
void TLF_KFManager::CheckCanLearn(std::int64_t artId, Bytes& reason) const {
  reason.clear();
  if (CommandForm().LearnFromMasterMode) return;
  const Tqe_Role* rolePtr = Role();
  if (rolePtr == nullptr || artId < 0 || artId > 65535) return;
  const Tqe_Role& role = *rolePtr;
  // With two records for one art the first in the file counts and the later one is not looked at.
  const auto found = std::find_if(learn_.begin(), learn_.end(),
                                  [&](const KFLearnRecord& r) { return r.ArtId == artId; });
  if (found == learn_.end()) return;
  const KFLearnRecord& rule = *found;

  if (rule.Sect != 0 && rule.Sect != role.GetFactionId()) {
    reason = "门派不符,无法学习"_gbk;
    return;
  }
  const bool castrated = role.Castration == 1;
  switch (rule.GenderRule) {
    // 0 is a real rule here and not "no rule": it asks for Sex 1. Only values above 3 leave the
    // gender open.
    case 0:
      if (role.Sex != 1) reason = "性别不符,无法学习"_gbk;
      break;
    case 1:
      if (role.Sex != 2) reason = "性别不符,无法学习"_gbk;
      break;
    case 2:
      if (castrated && std::any_of(std::begin(kLearnNoCastrated), std::end(kLearnNoCastrated),
                                   [&](const LearnArtRange& r) { return artId >= r.first && artId <= r.last; }))
        reason = "自宫者无法学习"_gbk;
      break;
    case 3:
      if (!castrated) reason = "自宫者才可学习"_gbk;
      break;
    default:
      break;
  }
  // The cases above leave the switch with break, so the filled text is the sign of failure.
  // Without this return a later rule could replace it.
  if (!reason.empty()) return;

  for (std::size_t i = 0; i < 3; ++i) {
    const std::uint16_t art = rule.PrerequisiteArts[i];
    // A slot with art 0 is unused. The other slots must all be met, not just one of them.
    if (art == 0 || LearnKnowsArt(role, art, rule.PrerequisiteLevels[i])) continue;
    // If the catalogue has no name for the art, SkillName is empty and the text starts at "等级需要".
    reason = LearnLevelText(SkillName(art), rule.PrerequisiteLevels[i]);
    return;
  }

  for (std::size_t i = 0; i < 3; ++i) {
    const int need = rule.LifeSkillLevels[i];
    // Codes and levels are parallel arrays: slot i of one belongs to slot i of the other. A code
    // other than these three asks for nothing.
    switch (rule.LifeSkillCodes[i]) {
      case 73:
        if (role.SchoolSkillLevel < need) reason = LearnLevelText("门派技能"_gbk, need);
        break;
      case 170:
        if (role.ReadingLevel < need) reason = LearnLevelText("读书识字"_gbk, need);
        break;
      case 172:
        if (role.TradeLevel < need) reason = LearnLevelText("交易之道"_gbk, need);
        break;
      default:
        break;
    }
    if (!reason.empty()) return;
  }

  for (std::size_t i = 0; i < 2; ++i) {
    const int code = rule.BasicSkillCodes[i];
    // Codes count from 1 and the arrays from 0. This test keeps code - 1 within 0..14 for both the
    // role's skills and the labels.
    if (code < 1 || code > 15) continue;
    if (role.BasicSkills[static_cast<std::size_t>(code - 1)].Level < rule.BasicSkillLevels[i]) {
      reason = LearnLevelText(kLearnBasicSkillLabels[static_cast<std::size_t>(code - 1)], rule.BasicSkillLevels[i]);
      return;
    }
  }

  for (std::size_t i = 0; i < 8; ++i) {
    const std::optional<LearnAttribute> attribute = LearnAttributeOf(role, rule.AttributeCodes[i]);
    if (!attribute) continue;
    const std::int64_t v = rule.AttributeValues[i];
    // An equal value passes both ways. Code 30 with v 40 refuses an own value of 39 and accepts
    // 40; code 56 with v 10 accepts 10 and refuses 11.
    const bool unmet = attribute->ownAbove ? attribute->own > v : v > attribute->own;
    if (!unmet) continue;
    // The text for code 80 is a whole sentence, so no number is put behind it.
    if (rule.AttributeCodes[i] == 80)
      reason = attribute->text;
    else if (attribute->levelUnit)
      reason = LearnLevelText(attribute->text, v);
    else
      reason = Bytes(attribute->text) + std::to_string(v);
    return;
  }

  // The reverse of the life skill rule above: here any level above 0 refuses the art.
  switch (rule.ForbiddenSkill) {
    case 73:
      if (role.SchoolSkillLevel > 0) reason = "不可以有门派技能"_gbk;
      break;
    case 170:
      if (role.ReadingLevel > 0) reason = "不可以有读书识字技能"_gbk;
      break;
    case 172:
      if (role.TradeLevel > 0) reason = "不可以有交易之道技能"_gbk;
      break;
    default:
      break;
  }
  if (!reason.empty()) return;

  // Both limits are themselves allowed. Zero does not switch them off: a record with 0 for both
  // admits only a Morality of exactly 0.
  if (role.Morality > rule.HighestMorality) {
    reason = Bytes("善恶值不可高于"_gbk) + std::to_string(rule.HighestMorality);
    return;
  }
  if (role.Morality < rule.LowestMorality) {
    reason = Bytes("善恶值不可低于"_gbk) + std::to_string(rule.LowestMorality);
    return;
  }

  // One item with an id from LowestItem to HighestItem is enough, both ends included. The refusal
  // names only the lowest item of the range.
  if (rule.LowestItem != 0 && !LearnHasItemIn(role, rule.LowestItem, rule.HighestItem)) {
    // An id beyond the item ids names no item: the table's record 0, as for an unknown id.
    const std::uint16_t item = rule.LowestItem > 0 && rule.LowestItem <= 65535 ? static_cast<std::uint16_t>(rule.LowestItem) : 0;
    reason = Bytes("缺少"_gbk) + CutOnCharacter(ItemRecord(item).name.View(), 68);
  }
}

// Takes the type counted from 0, one less than the code in a learning rule: type 0 and code 1 are
// both "基本刀法".
std::string_view BasicSkillLabel(int type) {
  return type >= 0 && type < static_cast<int>(kLearnBasicSkillLabels.size()) ? kLearnBasicSkillLabels[static_cast<std::size_t>(type)]
                                                                              : std::string_view{};
}

}  // namespace xv
