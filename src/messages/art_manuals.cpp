/*
 * Decides whether the own character may learn an art or read a manual, by testing attributes,
 * online time, edition flags and held arts against fixed tables. The functions only read the role
 * and the stage; the caller acts on the answer. Those that return a text give an empty one for yes
 * and the reason for no. GetManualLearnLevel finds the manual's row, tries its levels from the
 * highest down, and passes the row's special art to SpecialArtPrerequisites, which looks up the
 * arts required for that faction and tier.
 */
#include "messages/art_manuals.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "screens/qe_control_form.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/skill_move_timing.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kManualInBattle = "战斗中不能使用此物品"_gbk;
constexpr std::string_view kManualRefused = "『条件不合，无法使用』！"_gbk;
constexpr std::string_view kManualNotEnough = "条件不足"_gbk;
constexpr std::string_view kManualArtHeld = "身上已有此套武学"_gbk;
constexpr std::string_view kManualListFull = "身上武功已满,不能习得"_gbk;

// One attribute test: at least, at most or equal.
enum class ManualOp { AtLeast, AtMost, Equal };
// One test on the attribute with this code. Table rows leave out the operator when they mean at
// least, so {33, 45} asks for 45 or more.
struct ManualCond {
  int code;
  std::int64_t value;
  ManualOp op = ManualOp::AtLeast;
};
// An art together with the lowest level at which it counts as held.
struct ManualArt {
  std::uint16_t art;
  std::uint16_t level;
};

bool ManualAttr(const Tqe_Role& role, const ManualCond& c) {
  switch (c.op) {
    case ManualOp::AtLeast: return role.CompareAttribute(c.code, 0, c.value);
    // Comparison 1 is used as a strict "below", so the limit is raised by one: at most 20 is asked
    // as below 21, and 20 itself still passes.
    case ManualOp::AtMost: return role.CompareAttribute(c.code, 1, c.value + 1);
    case ManualOp::Equal: return role.CompareAttribute(c.code, 2, c.value);
  }
  return false;
}
// An empty list passes, as all_of is true over nothing.
bool ManualAll(const Tqe_Role& role, const std::vector<ManualCond>& conds) {
  return std::all_of(conds.begin(), conds.end(), [&](const ManualCond& c) { return ManualAttr(role, c); });
}

std::int32_t ManualOnlineTime() {
  // The online time the server reports, in 1/48 hours.
  const Tqe_StageCtrl* stage = StageCtrl();
  // Without a stage the time counts as 0, so the time limits in this file fail.
  return stage ? stage->HunterValue : 0;
}
// An online-time gate: passed by the time or by one of the first `flags` edition flags.
bool ManualGate(int hours, int flags) {
  // The limit is converted to the server's unit: 6000 hours become 288000, and 4500 hours become
  // 216000.
  if (ManualOnlineTime() >= hours * 48) return true;
  const TForm1* form = Form1();
  if (form == nullptr) return false;
  // The callers pass 4 or 3 flags; the count must stay within VariantSwitch. A flag passes the
  // gate only when it is exactly 1, and it then replaces the whole online time.
  for (int i = 0; i < flags; ++i)
    if (form->VariantSwitch[static_cast<std::size_t>(i)] == 1) return true;
  return false;
}
bool ManualNotCastrated(const Tqe_Role& role) { return role.Castration != 1; }

// What one art manual asks for. The fields up to notHeld form the first stage; `second` holds the
// attribute tests that a companion item can replace. With anyArt one of `arts` is enough,
// otherwise all are needed, and notHeld is an art that the character must not have yet.
struct ManualFirstStage {
  std::uint16_t item;
  std::int64_t exp43;
  std::int64_t exp68;
  int gateHours;
  bool notCastrated;
  std::vector<ManualArt> arts;
  bool anyArt;
  std::uint16_t notHeld;
  std::vector<ManualCond> second;
};

// The item ids must stay consecutive from 58652, because ManualUseConditionText works out the
// companion item from the distance to the first id. The table is built once, on first use.
const std::vector<ManualFirstStage>& ManualStages() {
  static const std::vector<ManualFirstStage> rows = {
      {58652, 50000000, 48000, 6000, true, {{3805, 100}, {3931, 60}, {3504, 60}}, false, 4023, {{32, 20, ManualOp::AtMost}, {33, 45}, {36, 50}}},
      {58653, 48000000, 45000, 6000, true, {}, false, 4024, {{32, 70}, {33, 50}, {36, 48}}},
      {58654, 44000000, 35000, 6000, true, {}, false, 4025, {{32, 65}, {36, 50}}},
      {58655, 44000000, 43000, 6000, true, {{3809, 100}}, false, 4026, {{31, 35}, {36, 50}}},
      {58656, 45000000, 40000, 6000, true, {}, false, 4027, {{32, 60}, {33, 50}}},
      {58657, 45000000, 36000, 6000, true, {{2708, 150}}, false, 4028, {{30, 45}, {33, 40}, {34, 40}}},
      {58658, 38000000, 33000, 6000, false, {}, false, 4029, {{31, 30}, {33, 40}, {35, 40}}},
      {58659, 45000000, 38000, 6000, false, {}, false, 4030, {{31, 28}, {34, 40}}},
      {58660, 40000000, 34000, 6000, true, {}, false, 4031, {{30, 45}, {32, 60}, {36, 45}}},
      {58661, 43000000, 36000, 4000, false, {{3803, 60}, {3843, 70}}, true, 4032, {{31, 28}, {32, 50}, {36, 45}}},
  };
  return rows;
}

// What one special-art manual asks for. `special` is the key into the prerequisite table,
// `practice` the code of an attribute that must reach a minimum, and the two lists are the
// attribute tests for reading at level 200 and at level 150.
struct ManualLevels {
  std::uint16_t item;
  std::uint16_t special;
  int practice;
  std::int64_t exp68;
  std::int64_t exp43;  // 0 none
  std::vector<ManualCond> level200;
  std::vector<ManualCond> level150;
};

const std::vector<ManualLevels>& ManualLevelRows() {
  static const std::vector<ManualLevels> rows = {
      {33613, 5524, 122, 60000, 0, {{30, 60}, {33, 55}, {36, 55}}, {{30, 50}, {33, 50}, {36, 45}}},
      {33615, 5525, 122, 60000, 0, {{30, 60}, {32, 50}, {33, 35}, {36, 40}}, {{30, 50}, {32, 40}, {33, 30}, {36, 40}}},
      {33705, 5526, 104, 45000, 0, {{30, 60}, {33, 50}, {35, 45}}, {{30, 55}, {33, 40}, {35, 40}}},
      {33707, 5527, 122, 60000, 0, {{30, 60}, {32, 50}, {34, 40}, {36, 50}}, {{30, 55}, {32, 45}, {34, 30}, {36, 45}}},
      {33709, 5528, 106, 60000, 0, {{30, 55}, {31, 30}, {33, 35}, {35, 60}}, {{30, 45}, {31, 20}, {33, 30}, {35, 45}}},
      {33819, 5529, 122, 60000, 0, {{30, 55}, {32, 30}, {33, 35}, {35, 60}}, {{30, 45}, {32, 20}, {33, 30}, {35, 50}}},
      {57978, 5522, 102, 50000, 0, {{30, 60}, {32, 55}, {34, 35}, {36, 50}}, {{30, 55}, {32, 45}, {34, 30}, {36, 50}}},
      {57980, 5523, 122, 60000, 0, {{30, 60}, {33, 50}, {36, 40}}, {{30, 50}, {33, 40}, {36, 35}}},
      {58668, 5508, 122, 100000, 80000000, {{30, 40}, {31, 30}, {33, 60}, {35, 45}, {36, 30}}, {{30, 40}, {31, 30}, {33, 50}, {35, 45}, {36, 30}}},
      {58669, 5500, 122, 50000, 50000000, {{30, 60}, {32, 25, ManualOp::AtMost}, {33, 50}, {36, 55}}, {{30, 50}, {32, 28, ManualOp::AtMost}, {33, 40}, {36, 45}}},
      {58670, 5501, 104, 50000, 0, {{31, 35}, {32, 65}, {33, 45}, {34, 35}}, {{31, 30}, {32, 60}, {33, 40}, {34, 30}}},
      {58671, 5502, 112, 50000, 0, {{32, 60}, {33, 55}, {34, 35}, {35, 50}}, {{32, 55}, {33, 45}, {34, 30}, {35, 50}}},
      {58672, 5510, 108, 50000, 45000000, {{31, 28}, {32, 60}, {33, 40}, {35, 50}}, {{31, 28}, {32, 50}, {33, 30}, {35, 45}}},
      {58673, 5507, 100, 50000, 45000000, {{30, 60}, {32, 50}, {33, 35}, {35, 40}}, {{30, 50}, {32, 40}, {33, 30}, {35, 40}}},
      {58674, 5509, 106, 50000, 45000000, {{30, 55}, {31, 25}, {34, 35}, {35, 55}}, {{30, 45}, {31, 20}, {34, 30}, {35, 40}}},
      {58675, 5504, 122, 48000, 0, {{30, 60}, {33, 40}, {36, 50}}, {{30, 50}, {33, 40}, {36, 45}}},
      {58676, 5503, 104, 48000, 0, {{31, 30}, {32, 40}, {35, 50}, {37, 1, ManualOp::Equal}}, {{31, 25}, {32, 30}, {35, 45}, {37, 1, ManualOp::Equal}}},
      {58677, 5521, 108, 50000, 45000000, {{30, 55}, {31, 25}, {32, 50}, {33, 35}, {35, 45}}, {{30, 45}, {31, 25}, {32, 50}, {33, 35}, {35, 45}}},
      {58678, 5505, 104, 45000, 0, {{30, 60}, {33, 50}, {35, 45}}, {{30, 55}, {33, 40}, {35, 40}}},
  };
  return rows;
}

// The special arts' prerequisites: the arts of `all` held, and one of `any` (when listed); with
// `either`, the arts of `all` or one of `any`.
struct ManualArtGroup {
  std::vector<ManualArt> all;
  std::vector<ManualArt> any;
  bool either = false;
};
// Who may learn a special art, and with which arts. A special art may have several rows, one for
// each group of factions; the first row that admits the faction decides, so factions shouldn't be
// repeated among the rows of one art.
struct ManualPrerequisite {
  std::uint16_t special;
  std::vector<std::uint16_t> factions;  // empty: any faction
  bool sectSkill;                       // attribute 73 at least 100
  ManualArtGroup tier1;
  ManualArtGroup tier3;
};

// Builds an art list from bare ids, grouped by required level. The 170 group comes last because it
// is optional, so the arguments run 180, 200, 170 and not in ascending order.
std::vector<ManualArt> ManualAt(std::initializer_list<std::uint16_t> at180, std::initializer_list<std::uint16_t> at200,
                                std::initializer_list<std::uint16_t> at170 = {}) {
  std::vector<ManualArt> out;
  for (std::uint16_t a : at180) out.push_back({a, 180});
  for (std::uint16_t a : at200) out.push_back({a, 200});
  for (std::uint16_t a : at170) out.push_back({a, 170});
  return out;
}

const std::vector<ManualPrerequisite>& ManualPrerequisites() {
  static const std::vector<ManualPrerequisite> rows = [] {
    // Shortens the rows whose two tiers ask for the same thing: one art out of a single list, with
    // nothing that must be held besides.
    const auto same = [](std::uint16_t special, std::vector<std::uint16_t> factions, bool sect, std::vector<ManualArt> any) {
      return ManualPrerequisite{special, std::move(factions), sect, {{}, any}, {{}, any}};
    };
    // Used by tier 3 of 5503 only, where 3810 at 150 is needed as well; tier 1 asks for 3810 at
    // 200 and nothing else.
    const std::vector<ManualArt> wide5503 = ManualAt({3874, 3869, 1521, 2309}, {1526, 1527, 1914, 2314, 2518}, {1523, 2311});
    // For 5507, tier 1 takes either both 3883 and 3887 at 200 or one of these arts; tier 3 takes
    // both at 100 and one of these in addition.
    const std::vector<ManualArt> hall5507 = {{3205, 180}, {3210, 200}, {3207, 170}};
    return std::vector<ManualPrerequisite>{
        same(5500, {26}, true, ManualAt({2618}, {2626})),
        {5501, {15, 19}, true, {{}, ManualAt({3869}, {1526})}, {{}, ManualAt({3869, 1909, 1521}, {1526, 1527, 1914}, {1523})}},
        same(5502, {}, false, ManualAt({2708, 2724}, {2725, 2726})),
        {5503, {}, false, {{}, {{3810, 200}}}, {{{3810, 150}}, wide5503}},
        {5504, {25}, false, {{}, ManualAt({3898}, {2517})}, {{}, ManualAt({3898}, {2517}, {2514})}},
        same(5505, {}, false,
             ManualAt({3874, 3869, 1521, 2309, 1420, 1421, 2126, 2724}, {1526, 1527, 1914, 2314, 2518, 1422, 1423, 2128, 2726, 4018},
                      {1523, 2311, 1424})),
        {5507, {}, false, {{{3883, 200}, {3887, 200}}, hall5507, true}, {{{3883, 100}, {3887, 100}}, hall5507}},
        same(5508, {}, false,
             ManualAt({1107, 3607, 2618, 1040, 1209, 3898, 3800, 2605, 1210}, {1054, 1129, 1217, 1218, 2315, 2517, 2626, 2628, 3313, 3616},
                      {1050, 1125, 1214, 2514, 3613})),
        same(5509, {10}, true, ManualAt({}, {1019})),
        same(5510, {21, 36}, true, ManualAt({3607, 2126, 2125}, {4020, 3616, 2128, 2129})),
        {5510, {26}, true, {{}, {{2621, 80}}}, {{{2621, 80}}, {{2620, 180}, {2627, 200}, {2623, 170}}}},
        same(5521, {}, false, ManualAt({}, {3305})),
        same(5522, {23}, true, ManualAt({3800, 2309}, {2315, 2314, 4247})),
        same(5523, {22}, true, ManualAt({2224, 2234}, {2235, 2236})),
        same(5524, {10}, true, ManualAt({1040}, {1054}, {1050})),
        same(5525, {33}, true, ManualAt({3308}, {4019, 3313}, {3314})),
        same(5525, {32}, true, ManualAt({3205}, {3210, 4019}, {3207, 3314})),
        same(5526, {14}, true, ManualAt({1420, 1421}, {1422, 1423})),
        same(5527, {11}, true, ManualAt({1107}, {1129}, {1125})),
        same(5528, {12}, true, ManualAt({1209, 1210}, {1217, 1218, 3827})),
        same(5529, {13}, true, ManualAt({1331, 1332, 1333}, {1337, 1338, 1339}, {1334})),
    };
  }();
  return rows;
}

// An empty `all` counts as held, which is what lets a row list only alternatives. For the same
// reason a group with `either` set must fill `all`, or it would pass for everyone.
bool ManualHolds(const ManualArtGroup& group) {
  const auto held = [](const ManualArt& a) { return KnowsArtAtLevel(a.art, a.level); };
  const bool all = std::all_of(group.all.begin(), group.all.end(), held);
  const bool oneOf = std::any_of(group.any.begin(), group.any.end(), held);
  if (group.either) return all || oneOf;
  return all && (group.any.empty() || oneOf);
}

// A link that hasn't been set counts as no battle.
bool ManualBattleRunning() {
  const MartialBattleLink& links = MartialBattleLinks();
  return links.battleRunning && links.battleRunning();
}

}  // namespace

bool KnowsArtAtLevel(std::uint16_t artId, std::uint16_t level) {
  const Tqe_Role* role = Role();
  return role != nullptr && std::any_of(role->MartialArts.begin(), role->MartialArts.end(), [&](const RoleMartialArt& e) {
           // Id 0 marks a free entry, so asking for art 0 never finds one. Level 0 accepts the art
           // at whatever level it is held.
           return e.Id != 0 && e.Id == artId && e.Level >= level;
         });
}

Bytes ArtListFullText() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return {};
  // This looks at the entries themselves, whereas ArtLearnConditionText compares the number of
  // held arts with the capacity kept by the control form.
  const bool full = std::all_of(role->MartialArts.begin(), role->MartialArts.end(), [](const RoleMartialArt& e) { return e.Id != 0; });
  return full ? Bytes(kManualListFull) : Bytes{};
}

// Tests run from general to special: the art list first, then online time and attributes, then
// what the single art asks for. Without a role the answer is the general refusal.
Bytes ArtLearnConditionText(std::int32_t artId) {
  const Tqe_Role* rolePtr = Role();
  if (rolePtr == nullptr) return Bytes(kManualNotEnough);
  const Tqe_Role& role = *rolePtr;
  Bytes result;
  int count = 0;
  for (const RoleMartialArt& e : role.MartialArts) {
    if (e.Id != 0) ++count;
    if (e.Id != 0 && e.Id == artId) result = kManualArtHeld;
  }
  const Tqe_ControlForm* bar = ControlForm();
  // Tested after the search, so a full list replaces the message that the art is already held.
  // Without a control form the capacity is taken as 16.
  if (count >= (bar ? bar->ArtCapacity : 16)) result = kManualListFull;
  if (!result.empty()) return result;
  const std::int32_t online = ManualOnlineTime();
  // These two arts have their own rules and never reach the common tests below. The 192000 asked
  // here and below is 4000 hours in units of 1/48 hour, and no edition flag can replace it.
  if (artId == 3809 || artId == 3879) {
    if (!ManualAttr(role, {43, 40000000}) || online < 192000 || !ManualAttr(role, {33, 30})) return Bytes(kManualNotEnough);
    // Below 100 (not the others' 130) the art may be learnt without further tests.
    if (!ManualAttr(role, {104, 100})) return {};
    if (!ManualNotCastrated(role)) return Bytes(kManualNotEnough);
    // From 100 in attribute 104 on, 3879 also needs 3809 at level 100 or higher.
    if (artId == 3879 && !KnowsArtAtLevel(3809, 100)) return Bytes(kManualNotEnough);
    return {};
  }
  // Common to the other arts: attributes 43 and 68 at their minimum, and both 110 and 126 at 130.
  if (!ManualAll(role, {{43, 40000000}, {68, 30000}, {110, 130}, {126, 130}}) || online < 192000)
    return Bytes(kManualNotEnough);
  // An art without a case below stays allowed once the common tests have passed.
  bool met = true;
  switch (artId) {
    case 3827: met = ManualAttr(role, {106, 130}) && ManualNotCastrated(role); break;
    case 4010: met = ManualAttr(role, {122, 130}); break;
    case 4018: met = ManualAttr(role, {104, 130}) && ManualNotCastrated(role); break;
    case 4019: met = ManualAttr(role, {100, 130}) && ManualNotCastrated(role); break;
    case 4020: met = ManualAttr(role, {108, 130}) && ManualNotCastrated(role); break;
    case 4021: met = ManualAttr(role, {122, 130}) && ManualNotCastrated(role); break;
    case 4247: met = ManualAttr(role, {102, 130}); break;
    default: break;
  }
  return met ? Bytes{} : Bytes(kManualNotEnough);
}

// The battle test comes first, so during a battle this text is returned for whatever item is asked
// about, even one that no row describes.
Bytes ManualUseConditionText(std::uint16_t itemId) {
  if (ManualBattleRunning()) return Bytes(kManualInBattle);
  const Tqe_Role* rolePtr = Role();
  if (rolePtr == nullptr) return Bytes(kManualRefused);
  const Tqe_Role& role = *rolePtr;
  if (itemId == 58998) {
    // Its first stage is its only one: attribute 110 is not asked.
    if (ManualAttr(role, {43, 100000000}) && !KnowsArtAtLevel(3801, 0)) return {};
    return Bytes(kManualRefused);
  }
  const auto& rows = ManualStages();
  const auto row = std::find_if(rows.begin(), rows.end(), [itemId](const ManualFirstStage& r) { return r.item == itemId; });
  if (row == rows.end()) return Bytes(kManualRefused);
  const auto held = [](const ManualArt& a) { return KnowsArtAtLevel(a.art, a.level); };
  // Rows without arts ask for none. They need their own test for the any-of case, because any_of
  // over an empty list is false.
  const bool arts = row->arts.empty() || (row->anyArt ? std::any_of(row->arts.begin(), row->arts.end(), held)
                                                      : std::all_of(row->arts.begin(), row->arts.end(), held));
  // The first stage must hold in full, and no item replaces any part of it. The gate accepts 6000
  // hours (4000 for 58661) or one of the first four edition flags.
  const bool first = ManualAttr(role, {43, row->exp43}) && ManualAttr(role, {68, row->exp68}) && ManualGate(row->gateHours, 4) &&
                     (!row->notCastrated || ManualNotCastrated(role)) && arts && !KnowsArtAtLevel(row->notHeld, 0);
  // Attribute 110 at 130 is asked of every manual in the table, whatever its row says.
  if (!first || !ManualAttr(role, {110, 130})) return Bytes(kManualRefused);
  if (ManualAll(role, row->second)) return {};
  // Each manual has a companion item at the same distance from 28206 as the manual is from 58652:
  // 58655 is 3 further on, which gives 28209. Holding it makes up for failed tests of the second
  // list.
  const std::uint16_t companion = static_cast<std::uint16_t>(28206 + (itemId - 58652));
  if (role.CompareItemCount(companion, 0, 1)) return {};
  return Bytes(kManualRefused);
}

// Three kinds of manual are handled in turn: those that ask for online time alone, two single
// items with rules of their own, and the rows of ManualLevelRows. An item that fits none of them
// gives 0.
std::uint16_t GetManualLearnLevel(std::uint16_t itemId) {
  const Tqe_Role* rolePtr = Role();
  if (rolePtr == nullptr) return 0;
  const Tqe_Role& role = *rolePtr;
  // These manuals need 216000 units, that is 4500 hours, and then give level 200 at once. The time
  // is compared directly, so edition flags don't help here as they do in ManualGate.
  static constexpr std::uint16_t kOnlineOnly[] = {33612, 33614, 33704, 33706, 33708, 33818, 57967, 57968, 57969,
                                                  57970, 57971, 57972, 57973, 57975, 57976, 57977, 57979};
  if (std::find(std::begin(kOnlineOnly), std::end(kOnlineOnly), itemId) != std::end(kOnlineOnly))
    return ManualOnlineTime() >= 216000 ? 200 : 0;
  // The condition covers both tests before the ?, so the item gives 200 only when Castration is 1
  // and the time has been reached.
  if (itemId == 57974) return role.Castration == 1 && ManualOnlineTime() >= 216000 ? 200 : 0;
  // The only item that answers with level 1.
  if (itemId == 33852) return ManualAttr(role, {43, 2000000000}) && role.ArtRules.ThirdTransformation != 0 ? 1 : 0;
  const auto& rows = ManualLevelRows();
  const auto row = std::find_if(rows.begin(), rows.end(), [itemId](const ManualLevels& r) { return r.item == itemId; });
  if (row == rows.end()) return 0;
  // The tests shared by the levels of one row. It reads `row`, so it may be called only after the
  // check above that a row was found. An exp43 of 0 leaves out the test of attribute 43.
  const auto common = [&](int practiceNeeded) {
    return ManualAttr(role, {68, row->exp68}) && (row->exp43 == 0 || ManualAttr(role, {43, row->exp43})) && ManualGate(4500, 3) &&
           ManualAttr(role, {row->practice, practiceNeeded});
  };
  // The highest level is tried first, since a character who meets it will often meet the lower one
  // too. 58675 asks for 125 in its practice attribute here, the other manuals for 130.
  if (common(itemId == 58675 ? 125 : 130) && ManualAll(role, row->level200) && SpecialArtPrerequisites(row->special, 1)) return 200;
  // Only 58668 has this step, and it asks for no arts. Its attribute limits are at least as high
  // as those for 200, so it is reached when the arts of tier 1 are missing.
  if (itemId == 58668 && common(130) && ManualAll(role, {{30, 40}, {31, 33}, {33, 60}, {35, 45}, {36, 33}})) return 180;
  if (common(130) && ManualAll(role, row->level150) && SpecialArtPrerequisites(row->special, 3)) return 150;
  return 0;
}

// Finds the row for the special art and the character's faction, then tests the arts of the wanted
// tier. Other tiers, a missing role and an art without a suitable row all give false.
bool SpecialArtPrerequisites(std::uint16_t specialArt, std::uint8_t tier) {
  const Tqe_Role* role = Role();
  if (role == nullptr || (tier != 1 && tier != 3)) return false;
  const std::uint16_t faction = role->GetFactionId();
  const bool sectSkill = role->SchoolSkillLevel >= 100;
  for (const ManualPrerequisite& row : ManualPrerequisites()) {
    if (row.special != specialArt) continue;
    // A row for other factions is passed over, not refused: for 5525 a character of faction 32
    // skips the row of faction 33 and is judged by the next one.
    if (!row.factions.empty() && std::find(row.factions.begin(), row.factions.end(), faction) == row.factions.end()) continue;
    // Once the faction fits, the answer is final; a missing sect skill isn't made up for by a
    // later row.
    if (row.sectSkill && !sectSkill) return false;
    // Any faction may learn 5521, but its own sect only with the sect skill at 100.
    if (specialArt == 5521 && faction == 33 && !sectSkill) return false;
    return ManualHolds(tier == 1 ? row.tier1 : row.tier3);
  }
  return false;
}

}  // namespace xv
