/*
 * Works out in milliseconds how long a martial-art move plays, and decides whether a special art
 * can be paid for right now. A text file is parsed into rows that fill one shared table;
 * SkillMoveDuration looks a move up there, or adds up frames from the catalogue for a self-made
 * art, then combines them with frame rate and slowdown. An art id is the move id divided by 100.
 * Live battle values come through the hooks of MartialBattleLinks, which may be unset. Load the
 * timings before asking for durations, or moves from the table get the default.
 */
#include "world/martial/skill_move_timing.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_map>

#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/special_art_slots.h"
#include "core/xv_log.h"
#include "resources/resource_root.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::size_t kMoveTimingMostBytes = 1 << 20;
constexpr int kMoveTimingNominalFrameRate = 50;
constexpr std::int32_t kMoveTimingLongest = 65500;
constexpr std::int32_t kMoveTimingDefault = 300;

std::unordered_map<std::int32_t, SkillMoveTiming>& MoveTimingTable() {
  static std::unordered_map<std::int32_t, SkillMoveTiming> table;
  return table;
}

// Both ends are inside the range, so a single art is written {n, n}.
struct MoveTimingRange {
  int first;
  int last;
};
template <std::size_t N>
bool MoveTimingInRanges(const MoveTimingRange (&ranges)[N], std::int64_t art) {
  return std::any_of(std::begin(ranges), std::end(ranges),
                     [art](const MoveTimingRange& r) { return art >= r.first && art <= r.last; });
}

// Arts whose moves always take the default time.
constexpr MoveTimingRange kMoveTimingFixedArts[] = {
    {1124, 1124}, {2209, 2209}, {2403, 2403}, {2509, 2509}, {2613, 2613}, {3009, 3009},
    {3306, 3306}, {3833, 3833}, {3926, 3926}, {3930, 3930}, {3941, 3941}, {3957, 3957},
    {3969, 3969}, {3974, 3981}, {4013, 4015}, {8014, 8014}};
constexpr MoveTimingRange kMoveTimingSpecialArts[] = {
    {1050, 1050}, {1054, 1054}, {1125, 1125}, {1129, 1129}, {1214, 1214}, {1217, 1218}, {1335, 1335},
    {1422, 1424}, {1523, 1523}, {1526, 1527}, {1914, 1915}, {2130, 2130}, {2225, 2225}, {2311, 2311},
    {2314, 2315}, {2514, 2514}, {2517, 2518}, {2623, 2623}, {2626, 2628}, {2727, 2727}, {3207, 3207},
    {3210, 3210}, {3313, 3314}, {3613, 3613}, {3616, 3616}, {5500, 5529}};

// Master price groups 1..4 of arts 5500..5529 (0 none) and their prices.
constexpr int kMasterPriceGroup[30] = {2, 2, 2, 3, 3, 4, 0, 2, 1, 2, 2, 0, 0, 0, 0,
                                       0, 0, 0, 0, 0, 0, 3, 2, 2, 2, 2, 2, 3, 2, 2};
// The cut prices are tabled, not divided: 75 becomes 8 and 125 becomes 13, rounded up, where the
// ordinary price truncates.
struct MasterPrice {
  int force;
  int forceCut;
  int aura;
  int auraCut;
};
constexpr MasterPrice kMasterPrices[4] = {
    {75, 8, 11000, 1100}, {100, 10, 10000, 1000}, {125, 13, 5000, 500}, {150, 15, 2500, 250}};

// The master price accepts any nonzero flag, the ordinary price only a flag equal to 1, so a flag
// of 2 cuts the first and not the second.
bool MoveTimingCostCut(bool exactlyOne) {
  const Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr) return false;
  return std::any_of(stage->CostCutFlags.begin(), stage->CostCutFlags.end(),
                     [exactlyOne](std::uint8_t f) { return exactlyOne ? f == 1 : f != 0; });
}

}  // namespace

// Blank and comment lines still count, so the numbers in the faults match the file. "310401 20 15
// 5 # note" gives move 310401 with 20 frames, rate 15 and 5 late frames.
std::vector<SkillMoveTimingRow> ParseSkillMoveTimings(std::string_view text, std::vector<std::string>* faults) {
  std::vector<SkillMoveTimingRow> rows;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::int64_t values[4] = {};
    int taken = 0;
    bool bad = false;
    std::size_t at = 0;
    while (at < line.size()) {
      if (line[at] == ' ' || line[at] == '\t' || line[at] == '\r') {
        ++at;
        continue;
      }
      // A fifth field spoils the row; this test also keeps the index inside values.
      if (taken == 4) {
        bad = true;
        break;
      }
      const auto [ptr, ec] = std::from_chars(line.data() + at, line.data() + line.size(), values[taken]);
      // Stray letters end up here: "12abc" yields 12 first, then fails at the "a" on the next
      // pass.
      if (ec != std::errc{} || ptr == line.data() + at) {
        bad = true;
        break;
      }
      at = static_cast<std::size_t>(ptr - line.data());
      ++taken;
    }
    if (taken == 0 && !bad) continue;
    // Late frames are part of the frames, so they may not exceed them; SkillMoveDuration subtracts
    // one from the other and relies on this.
    const bool inRange = values[0] > 0 && values[0] <= 99999999 && values[1] >= 0 && values[1] <= 255 &&
                         values[2] >= 0 && values[2] <= 255 && values[3] >= 0 && values[3] <= values[1];
    if (bad || taken != 4 || !inRange) {
      if (faults) faults->push_back("line " + std::to_string(lineNumber) + ": not a move timing row");
      continue;
    }
    rows.push_back(SkillMoveTimingRow{static_cast<std::int32_t>(values[0]),
                                      SkillMoveTiming{static_cast<int>(values[1]), static_cast<int>(values[2]),
                                                      static_cast<int>(values[3])}});
  }
  return rows;
}

void SetSkillMoveTimings(const std::vector<SkillMoveTimingRow>& rows) {
  auto& table = MoveTimingTable();
  table.clear();
  // emplace leaves an existing key alone, which is what makes the first row of a move win.
  for (const SkillMoveTimingRow& row : rows) table.emplace(row.MoveId, row.Timing);
}

void LoadSkillMoveTimings() {
  std::vector<std::string> faults;
  const std::optional<std::string> text = ResourceFiles().ReadWholeFile(kSkillMoveTimingFile, kMoveTimingMostBytes);
  // Without the file the table is emptied, not kept.
  SetSkillMoveTimings(text ? ParseSkillMoveTimings(*text, &faults) : std::vector<SkillMoveTimingRow>{});
  for (const std::string& fault : faults) LogError(std::string(kSkillMoveTimingFile) + " " + fault);
}

MartialBattleLink& MartialBattleLinks() {
  static MartialBattleLink links;
  return links;
}

void GetSkillMoveTiming(std::int32_t moveId, int& frames, int& rate, int& lateFrames) {
  const auto& table = MoveTimingTable();
  const auto found = table.find(moveId);
  // An unlisted move reads as all zeros, which SkillMoveDuration takes to mean "no timing known".
  const SkillMoveTiming timing = found == table.end() ? SkillMoveTiming{} : found->second;
  frames = timing.Frames;
  rate = timing.Rate;
  lateFrames = timing.LateFrames;
}

// Early frames are stretched by the distance of the rate from 20, late ones by three times the
// slowdown. At 50 frames per second a frame is 1000 / 51 = 19 ms; with 20 frames, rate 15, 5 late
// and slowdown 10 that makes 15 * (19 + 5) + 5 * (19 + 30) = 605.
std::int32_t SkillMoveDuration(std::int32_t moveId, int slowdown) {
  const MartialBattleLink& links = MartialBattleLinks();
  const int rate = links.frameRate ? std::max(links.frameRate(), 0) : kMoveTimingNominalFrameRate;
  // The added 1 keeps a measured rate of 0 from dividing by zero.
  const std::int64_t frame = 1000 / (rate + 1);
  const std::int64_t art = moveId / 100;
  std::int64_t duration = 0;
  if (art > 10000) {
    const int n = SelfMadeArtFrames(static_cast<std::int32_t>(art));
    // Four weak moves make 24 frames, the one nonzero total below 25, so only such an art is
    // slowed.
    const std::int64_t extra = n >= 25 ? 0 : std::int64_t{slowdown} * 30 / 10;
    duration = (frame + extra) * n;
  } else {
    int f = 0;
    int r = 0;
    int l = 0;
    GetSkillMoveTiming(moveId, f, r, l);
    if (f == 0 && r == 0) {
      duration = kMoveTimingDefault;
    } else {
      const std::int64_t stretch = std::int64_t{std::abs(r - 20)} * slowdown / 10;
      const std::int64_t slow = std::int64_t{slowdown} * 30 / 10;
      duration = (f - l) * (frame + stretch) + l * (frame + slow);
    }
    // Runs after the table lookup so that it overrides any row the file has for these arts.
    if (MoveTimingInRanges(kMoveTimingFixedArts, art)) duration = kMoveTimingDefault;
  }
  // The cap is applied in 64 bits, before the value is narrowed.
  return static_cast<std::int32_t>(std::min<std::int64_t>(duration, kMoveTimingLongest));
}

// Each of the four moves adds 12 frames when its strength is above 80, else 6, so a found art has
// 24 to 48. An unknown art gives 0, and its duration is then 0 too.
int SelfMadeArtFrames(std::int32_t artId) {
  const TLF_KFManager* catalogue = KFManager();
  const Tqe_StageCtrl* stage = StageCtrl();
  if (catalogue == nullptr || stage == nullptr) return 0;
  // The stage's count may be negative or larger than the catalogue's array, so it is clamped at
  // both ends before indexing.
  const std::size_t count =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(stage->SelfMadeArtCount, 0)), catalogue->SelfMadeArts.size());
  for (std::size_t i = 0; i < count; ++i) {
    const SelfMadeArtRecord& record = catalogue->SelfMadeArts[i];
    if (record.ArtId() != artId) continue;
    int frames = 0;
    for (int k = 0; k < 4; ++k) frames += record.MoveStrength(k) > 80 ? 12 : 6;
    return frames;
  }
  return 0;
}

// The result falls in steps, not smoothly: 59 gives 8 and 60 gives 6. From 300 to 600 there is no
// slowdown; above 600 it is 10 again.
int SlowdownOfValue(std::int32_t value) {
  if (value < 20) return 10;
  if (value < 40) return 9;
  if (value < 60) return 8;
  if (value < 80) return 6;
  if (value < 100) return 4;
  if (value < 300) return 2;
  if (value <= 600) return 0;
  return 10;
}

bool KnowsArt3004() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  return std::any_of(role->MartialArts.begin(), role->MartialArts.end(),
                     [](const RoleMartialArt& entry) { return entry.Id == 3004; });
}

bool IsSpecialMoveId(std::int32_t moveId) { return MoveTimingInRanges(kMoveTimingSpecialArts, moveId / 100); }

void SpecialArtSlot(std::int32_t artId, int& slot) {
  if (const std::optional<int> own = SpecialArtWeaponSlot(artId)) slot = *own;
}

// An art without a price gets the row's defaults, whose minimum level of 600 turns lower levels
// away.
SpecialArtPriceRow SpecialArtPrice(std::int32_t artId) {
  switch (artId) {
    case 5500: case 5501: case 5502: case 5507: case 5509: case 5510: case 5522:
    case 5523: case 5524: case 5525: case 5526: case 5528: case 5529:
      return {150, 200, 1, 2000, 80};
    case 5503: case 5504: case 5521: case 5527:
      return {150, 225, 1, 1000, 40};
    case 5505:
      return {150, 250, 1, 500, 20};
    case 5508:
      return {150, 175, 1, 3000, 80};
    default:
      return {};
  }
}

// Outside a battle nothing is checked and the answer is empty. If both force and aura are short,
// the aura reason is returned, because it is assigned last.
Bytes CheckSpecialArtCost(std::int32_t artId, int level) {
  const MartialBattleLink& links = MartialBattleLinks();
  if (!links.battleRunning || !links.battleRunning()) return {};
  const Tqe_Role* role = Role();
  const std::int64_t innerForce = links.ownFighterInnerForce ? links.ownFighterInnerForce() : 0;
  const std::int64_t aura = role ? role->EvilAura : 0;
  const bool surcharge = role != nullptr && role->ArtRules.CostSurcharge > 0;
  const SpecialArtPriceRow price = SpecialArtPrice(artId);
  // Levels 1 to 150 are priced as 150; level 0 stays as it is and fails the minimum.
  if (level >= 1 && level <= 150) level = 150;
  Bytes reason;
  if (level >= 251 && role != nullptr && role->ArtRules.MeridianFlag != 0) {
    const int group = artId >= 5500 && artId <= 5529 ? kMasterPriceGroup[artId - 5500] : 0;
    // Arts with no master price, such as 5506, pass free of charge here.
    if (group == 0) return {};
    const MasterPrice& master = kMasterPrices[group - 1];
    const bool cut = MoveTimingCostCut(false);
    std::int64_t force = cut ? master.forceCut : master.force;
    const std::int64_t needAura = cut ? master.auraCut : master.aura;
    // The surcharge is 5 percent, truncated: 75 becomes 78, but a cut price of 8 stays 8.
    if (surcharge) force += force * 5 / 100;
    if (force > innerForce) reason = "内力不足"_gbk;
    if (aura < needAura) reason = "煞气不足"_gbk;
    return reason;
  }
  if (level < price.MinimumLevel) return Bytes("等级不符"_gbk);
  // Art 5500 at level 200 needs 50 * 1 + 200 = 250 force and 50 * 80 + 2000 = 6000 aura. The
  // surcharge lifts the force to 262, and a cut then leaves 26 and 600.
  std::int64_t force = std::int64_t{level - price.MinimumLevel} * price.ForcePerLevel + price.BaseForce;
  if (surcharge) force += force * 5 / 100;
  std::int64_t needAura = std::int64_t{level - price.MinimumLevel} * price.AuraPerLevel + price.BaseAura;
  if (MoveTimingCostCut(true)) {
    force /= 10;
    needAura /= 10;
  }
  if (force > innerForce) reason = "内力不足"_gbk;
  if (needAura > aura) reason = "煞气不足"_gbk;
  return reason;
}

}  // namespace xv
