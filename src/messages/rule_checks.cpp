/*
 * Answers yes/no and text questions about items, arts and battles from the current state of the
 * client, and edits the hot-key pages. Battle facts come through the optional functions in
 * MartialBattleLinks; an unset one reads as no battle, 0 or no objection, so the checks also work
 * before those links are filled. Item and art rules are looked up in the id tables at the top.
 * Nothing is cached: each call reads the role, own character, stage and settings anew, and copes
 * with their absence.
 */
#include "messages/rule_checks.h"

#include <algorithm>
#include <array>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "messages/attribute_weapons.h"
#include "messages/family_common.h"
#include "screens/qe_control_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/skill_move_timing.h"

namespace xv {
namespace {

using namespace xv::literals;

struct RuleRange {
  int first;
  int last;
};
// Both ends are included, so a single id is written as {n, n}. The 64-bit parameter takes 16-bit
// item ids and signed art ids without narrowing.
template <std::size_t N>
bool RuleInRanges(const RuleRange (&ranges)[N], std::int64_t v) {
  return std::any_of(std::begin(ranges), std::end(ranges), [v](const RuleRange& r) { return v >= r.first && v <= r.last; });
}

bool RuleBattleRunning() {
  const MartialBattleLink& links = MartialBattleLinks();
  return links.battleRunning && links.battleRunning();
}
// The unset value 0 equals none of the kinds tested for below.
int RuleBattleKind() {
  const MartialBattleLink& links = MartialBattleLinks();
  return links.battleKind ? links.battleKind() : 0;
}

constexpr std::uint16_t kUniforms[] = {11177, 12178, 13102, 14092, 15116, 18117, 20086,
                                       22094, 23051, 24044, 25083, 26097, 27174};
constexpr RuleRange kDiscardable[] = {
    {11179, 11184}, {12180, 12185}, {13104, 13109}, {14094, 14099}, {15118, 15123}, {15901, 15906},
    {18119, 18124}, {23054, 23063}, {33550, 33552}, {33618, 33622}, {33782, 33784}, {37122, 37124},
    {37199, 37199}, {37254, 37255}, {41051, 41232}, {48027, 48027}, {57501, 57523}, {57901, 57947},
    {58463, 58463}, {58494, 58495}, {58593, 58593}, {58679, 58900}, {63182, 63511}, {63533, 63533},
    {63553, 63554}, {63575, 63576}, {63601, 64000}};
// While the connection's mode flag is set these stay on the character.
constexpr RuleRange kKeptInMode[] = {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099},
                                     {15119, 15123}, {15901, 15906}, {18120, 18124}};
constexpr RuleRange kDrillable[] = {
    {1006, 1025}, {1027, 1029}, {1033, 1036}, {1038, 1040}, {1042, 1044}, {1046, 1047}, {1049, 1050},
    {1054, 1055}, {1105, 1123}, {1125, 1125}, {1129, 1129}, {1202, 1207}, {1209, 1212}, {1214, 1214},
    {1217, 1219}, {1303, 1304}, {1306, 1306}, {1401, 1402}, {1405, 1406}, {1502, 1508}, {1510, 1511},
    {1513, 1518}, {1521, 1521}, {1523, 1523}, {1526, 1528}, {1601, 1609}, {1701, 1703}, {1801, 1802},
    {1901, 1903}, {1907, 1907}, {1909, 1909}, {1914, 1914}, {2204, 2208}, {2303, 2309}, {2311, 2311},
    {2314, 2316}, {2401, 2402}, {2405, 2405}, {2505, 2508}, {2510, 2510}, {2514, 2514}, {2517, 2518},
    {2601, 2601}, {2604, 2605}, {2607, 2610}, {2612, 2621}, {2623, 2623}, {2626, 2628}, {2706, 2706},
    {2708, 2708}, {2711, 2711}, {2803, 2803}, {2806, 2806}, {2900, 2903}, {3008, 3008}, {3100, 3105},
    {3107, 3109}, {3202, 3203}, {3205, 3205}, {3207, 3207}, {3210, 3210}, {3303, 3305}, {3308, 3308},
    {3313, 3313}, {3406, 3409}, {3502, 3504}, {3507, 3507}, {3606, 3611}, {3613, 3613}, {3616, 3616},
    {3704, 3704}};
// The first group of rebirth arts is split by the level needed: 342 for this table, 350 for the
// next. HasThirdRebirthArts accepts an art from either.
constexpr RuleRange kRebirthA342[] = {{5500, 5502}, {5504, 5504}, {5507, 5507}, {5510, 5510},
                                      {5522, 5522}, {5524, 5527}, {5529, 5529}};
constexpr RuleRange kRebirthA350[] = {{5503, 5503}, {5505, 5505}, {5509, 5509}, {5516, 5516},
                                      {5521, 5521}, {5523, 5523}, {5528, 5528}};
constexpr RuleRange kRebirthB[] = {{2202, 2202}, {3843, 3843}, {4023, 4031}};
constexpr RuleRange kRebirthC[] = {{3827, 3827}, {4010, 4010}, {4018, 4021}, {4247, 4247}};

// Attribute kinds 1..4 and 12..17 by their one-character labels; 11 names a martial art.
std::string_view RuleAttributeLabel(int kind) {
  // The blanks for kinds 5..10 keep the index at kind - 1: kind 12 reads entry 11.
  static constexpr std::array<std::string_view, 17> kLabels = {
      "视"_gbk, "隐"_gbk, "召"_gbk, "唤"_gbk, "", "", "", "", "", "", "爆"_gbk,
      "回"_gbk, "吸"_gbk, "补"_gbk, "攻"_gbk, "防"_gbk, "反"_gbk};
  return kind >= 1 && kind <= 17 ? kLabels[static_cast<std::size_t>(kind - 1)] : std::string_view{};
}

// An empty record and a kind without a label both give the "not set" text. A first attribute of
// kind 1 and level 3 gives "属性:视 +3".
Bytes RuleWeaponText(const WeaponRecordView& record, std::uint8_t which) {
  if (record.bytes.empty()) return Bytes("尚未设定武器属性"_gbk);
  const int kind = which == 1 ? record.Kind1() : record.Kind2();
  const int level = which == 1 ? record.Level1() : record.Level2();
  if ((kind >= 1 && kind <= 4) || (kind >= 12 && kind <= 17))
    return Bytes("属性:"_gbk) + Bytes(RuleAttributeLabel(kind)) + " +" + std::to_string(level);
  if (kind == 11) {
    // Kind 11 adds the art's name in brackets; without the martial-art manager the brackets stay
    // empty.
    const TLF_KFManager* kf = KFManager();
    return Bytes("属性:"_gbk) + Bytes("爆"_gbk) + " (" + (kf ? kf->SkillName(record.ArtId()) : Bytes{}) + ") +" +
           std::to_string(level);
  }
  return Bytes("尚未设定武器属性"_gbk);
}

void RuleReloadShortcuts() {
  if (Tqe_ControlForm* bar = ControlForm()) bar->LoadShortcutPage();
}

}  // namespace

bool RefuseInBattleKind(std::uint8_t test) {
  const bool running = RuleBattleRunning();
  // Outside a battle the kind is -1, so tests 1 and 4 match nothing. Test 2 must check running as
  // well, since -1 also differs from 5.
  const int kind = running ? RuleBattleKind() : -1;
  std::string_view text;
  bool refused = false;
  switch (test) {
    case 0:
      refused = !running;
      text = "非战斗中,无法使用"_gbk;
      break;
    case 1:
      refused = kind == 6 || kind == 10 || kind == 32;
      // The last text is for kind 32, but is also picked for unrelated kinds; that does no harm
      // because the text is shown only when refused.
      text = kind == 6 ? "武林大会,无法使用"_gbk : kind == 10 ? "门派比武,无法使用"_gbk : "模拟比武,无法使用"_gbk;
      break;
    case 2:
      refused = running && kind != 5;
      text = "非总坛战,无法使用"_gbk;
      break;
    case 3:
      // Refuses the same cases as test 0, but returns early so that no notice appears.
      return !running;
    case 4:
      refused = kind == 6;
      text = "武林大会,无法使用"_gbk;
      break;
    default:
      return false;
  }
  if (refused) Notice(text);
  return refused;
}

bool IsSpecialBattleOn() {
  const Tqe_Role* role = Role();
  // Kind 11 is excluded even while the role's flag is set.
  return RuleBattleRunning() && role != nullptr && role->ArtRules.SpecialBattleFlag != 0 && RuleBattleKind() != 11;
}

bool IsBattleItemAllowed() {
  if (!RuleBattleRunning()) return false;
  const int kind = RuleBattleKind();
  const Tqe_Man* own = OwnMan();
  const int map = own ? own->MapId : 0;
  // On these three maps a battle of kind 14 refuses the item whatever its event id; elsewhere the
  // event list below decides.
  if (kind == 14 && (map == 4802 || map == 4302 || map == 4600)) return true;
  const Tqe_Role* role = Role();
  // In kind 10 only a faction id above 100 leads to a refusal.
  if (kind == 10 && role != nullptr && role->GetFactionId() > 100) return true;
  if (kind != 14) return false;
  const std::int32_t event = MartialBattleLinks().battleEventId ? MartialBattleLinks().battleEventId() : 0;
  return (event >= 127500 && event <= 127510) || event == 380200 || event == 380300 || event == 380900 ||
         event == 645500 || event == 645600 || event == 819100;
}

bool IsMapSkillLevelMet() {
  // Indexed by map - 9606: on map 9607 the fighter's cell y must be at least 153. With no fighter
  // link y is 0, which is below every bound.
  static constexpr int kBounds[8] = {149, 153, 151, 152, 147, 147, 151, 152};  // maps 9606..9613
  if (!RuleBattleRunning()) return false;
  const Tqe_Man* own = OwnMan();
  const int map = own ? own->MapId : 0;
  if (map < 9606 || map > 9613) return false;
  const int y = MartialBattleLinks().ownFighterCellY ? MartialBattleLinks().ownFighterCellY() : 0;
  return y >= kBounds[map - 9606];
}

// Returns the first obstacle found, in the order battle kind, inner force, evil aura, weapon.
Bytes CheckForceCost(std::uint16_t skillItem) {
  if (skillItem < 58603 || skillItem > 58635 || !RuleBattleRunning()) return {};
  if (RuleBattleKind() == 10) return Bytes("门派比武,无法使用"_gbk);
  // The ids run in groups of three rising grades: 58603 gives n = 0, cost 250 and aura 10000;
  // 58605 gives n = 2, cost 350 and aura 20000; 58606 starts again at n = 0.
  const int n = (skillItem - 58603) % 3;
  std::int32_t cost = 250 + 50 * n;
  const std::int32_t aura = 10000 + 5000 * n;
  const Tqe_StageCtrl* stage = StageCtrl();
  // Either flag cuts the force cost to a tenth, 350 to 35, but both together do not cut it twice.
  // The aura needed stays the same.
  if (stage != nullptr && (stage->CostCutFlags[0] != 0 || stage->CostCutFlags[1] != 0)) cost /= 10;
  const MartialBattleLink& links = MartialBattleLinks();
  const std::int32_t force = links.ownFighterInnerForce ? links.ownFighterInnerForce() : 0;
  if (force < cost) return Bytes("内力不足"_gbk);
  const Tqe_Role* role = Role();
  if ((role ? role->EvilAura : 0) < aura) return Bytes("煞气不足"_gbk);
  // An unset weapon link raises no objection, unlike a missing force link, whose 0 fails the cost
  // test.
  if (links.weaponFitsSkill && !links.weaponFitsSkill(skillItem)) return Bytes("手上武器不符"_gbk);
  return {};
}

// Returns the one shared function object by reference, so its provider assigns to the result and
// later calls see it.
std::function<bool(std::uint16_t itemId)>& PetHoldsItemHook() {
  static std::function<bool(std::uint16_t)> hook;
  return hook;
}

// The hook is tested first because calling an empty std::function throws.
bool PetCarriesBackpack() { return PetHoldsItemHook() && PetHoldsItemHook()(58205); }

std::uint8_t Slot3RadiusBonus() {
  const Tqe_Role* role = Role();
  // Index 2 is the third equipment slot.
  return role != nullptr && role->Equipment[2].ItemId == 45307 ? 6 : 0;
}

bool IsUniformEquipment(std::uint16_t itemId) {
  const auto uniform = [](std::uint16_t id) { return std::find(std::begin(kUniforms), std::end(kUniforms), id) != std::end(kUniforms); };
  // A non-zero id is judged by itself, without looking at the role. For 0 one worn uniform is
  // enough; empty slots cannot match, as 0 is not in the list.
  if (itemId != 0) return uniform(itemId);
  const Tqe_Role* role = Role();
  return role != nullptr && std::any_of(role->Equipment.begin(), role->Equipment.end(),
                                        [&](const RoleEquipmentSlot& slot) { return uniform(slot.ItemId); });
}

bool IsDiscardableItem(std::uint16_t itemId) {
  Tqe_StageCtrl* stage = StageCtrl();
  // Comes first because it overrides the discard list: with the mode flag set 11180 is refused,
  // while 11179, missing from the kept ranges, can still be discarded.
  if (stage != nullptr && stage->Commute().ModeFlag != 0 && RuleInRanges(kKeptInMode, itemId)) return false;
  return RuleInRanges(kDiscardable, itemId) || SpecialItemKind(itemId) == 2;
}

bool IsSkill10718(std::int32_t mapId) { return mapId == 10718; }

bool IsDrillableArt(std::int32_t artId) { return RuleInRanges(kDrillable, artId); }

bool HasThirdRebirthArts() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  // One art from each of the three groups is needed, at its group's level. They may stand in any
  // order, so the flags gather over the whole list.
  bool a = false, b = false, c = false;
  for (const RoleMartialArt& e : role->MartialArts) {
    if (e.Id == 0) continue;
    a = a || (RuleInRanges(kRebirthA342, e.Id) && e.Level >= 342) || (RuleInRanges(kRebirthA350, e.Id) && e.Level >= 350);
    b = b || (RuleInRanges(kRebirthB, e.Id) && e.Level >= 138);
    c = c || (RuleInRanges(kRebirthC, e.Id) && e.Level >= 270);
  }
  return a && b && c;
}

void AddToShortcutBar(std::uint16_t id, std::uint16_t value, std::uint8_t kind) {
  Tqe_GameSet* settings = GameSet();
  if (settings == nullptr) return;
  // The first free cell in page order is taken; with all pages full nothing is added. The id is
  // not searched for first, so adding it twice fills two cells.
  for (HotKeyPage& page : settings->HotKeyPages)
    for (HotKeyRecord& cell : page)
      if (cell.ItemId == 0) {
        // Resetting the cell drops whatever the fields not set here still held.
        cell = HotKeyRecord{};
        cell.ItemId = id;
        cell.Value = value;
        cell.SubValue = kind;
        RuleReloadShortcuts();
        return;
      }
}

// Clears the first cell holding the id and stops; a second cell with the same id stays.
void RemoveFromShortcutBar(std::uint16_t id) {
  Tqe_GameSet* settings = GameSet();
  if (settings == nullptr) return;
  for (HotKeyPage& page : settings->HotKeyPages)
    for (HotKeyRecord& cell : page)
      if (cell.ItemId == id) {
        cell = HotKeyRecord{};
        RuleReloadShortcuts();
        return;
      }
}

// Without a stage an empty record is passed on, which reads as "not set". WeaponAttributeText4
// works alike on the other set of records.
Bytes WeaponAttributeText(int record, std::uint8_t which) {
  const Tqe_StageCtrl* stage = StageCtrl();
  return RuleWeaponText(stage ? AncientWeaponRecord(*stage, record) : WeaponRecordView{}, which);
}

Bytes WeaponAttributeText4(int record, std::uint8_t which) {
  const Tqe_StageCtrl* stage = StageCtrl();
  return RuleWeaponText(stage ? AttributeWeaponRecord(*stage, record) : WeaponRecordView{}, which);
}

}  // namespace xv
