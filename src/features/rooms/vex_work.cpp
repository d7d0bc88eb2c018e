/*
 * Runs gathering and farm work with a tool, from finding the area under a point to sending the
 * requests and growing the plots. StartWork stores the pointed kind and area, and later WorkTick
 * calls rely on both: kinds 1 to 3 send a step each time the timer runs out, kind 4 advances the
 * player's own plot until it is harvested. GrowPlots advances the other plots on a separate clock.
 * The remaining setters write results, spot states and plot states into the same fields. The world
 * outside is reached through the links, each tested before it is called.
 */
#include "features/rooms/vex_work.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/single_instance.h"
#include "features/rooms/vex_com_pos.h"
#include "ui/game_clock.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/world_parts.h"

namespace xv {
namespace {

using namespace xv::literals;

// The areas of each kind by number (from 1), as left, top, right, bottom in world pixels; an
// empty rectangle holds no point.
constexpr std::array<WorkRect, 57> kTreeAreaRects{{
    {7500, 2731, 8120, 3248}, {5125, 5020, 5670, 5580}, {10783, 2297, 11353, 2878}, {4935, 1348, 5601, 1738},
    {8921, 7643, 9600, 8167}, {4517, 6646, 5050, 7179}, {7591, 8406, 8208, 8883}, {10652, 6293, 11264, 6729},
    {2625, 1344, 3296, 1692}, {1674, 4205, 2210, 4860}, {7751, 2107, 8431, 2592}, {1737, 3364, 2407, 3860},
    {6582, 8176, 7171, 8763}, {10729, 6492, 11117, 7105}, {3337, 4677, 3961, 5236}, {4082, 987, 4603, 1400},
    {3059, 1913, 3579, 2352}, {81, 4313, 693, 4798}, {10501, 6468, 11026, 6968}, {8973, 626, 9658, 1295},
    {9796, 1094, 10517, 1695}, {0, 0, 0, 0}, {2827, 7185, 3575, 7844}, {7208, 7201, 7976, 7695},
    {11252, 8226, 11828, 8802}, {7946, 1012, 8665, 1696}, {6934, 1977, 7924, 3120}, {2280, 6145, 3499, 7450},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {8876, 7243, 9980, 8491}, {10618, 18, 11525, 966},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1157, 1487, 2297, 2303},
    {8110, 3500, 9070, 4268}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {103, 24, 1332, 964}, {9600, 8112, 10272, 8976}, {11088, 1920, 12192, 2496}, {7776, 4656, 8400, 5328},
    {576, 2352, 1392, 3024}, {7296, 2640, 7968, 3264}, {7728, 7680, 8592, 8688}, {3360, 7680, 4224, 8592},
    {5616, 336, 6240, 960}, {2592, 2400, 3312, 3216}, {9552, 432, 10224, 912}, {12144, 3552, 12672, 4032},
    {8112, 3504, 90244, 4224}, {6624, 7440, 7152, 8016}, {3792, 336, 4464, 816}, {5280, 8544, 5856, 9024},
    {547, 587, 969, 939},
}};
// An area's number is its position, and that number goes out in the work request. Empty rectangles
// therefore hold their places: without the empty 22nd entry, area 23 would become 22.
constexpr std::array<WorkRect, 53> kFishingAreaRects{{
    {6322, 4162, 7176, 4692}, {3489, 4937, 4432, 5403}, {9991, 8298, 10598, 8689}, {7052, 7637, 7622, 8158},
    {4353, 750, 5131, 1356}, {388, 7252, 1115, 7679}, {7469, 6464, 7964, 6945}, {12102, 6063, 12754, 6544},
    {6773, 85, 7226, 442}, {5034, 4592, 5614, 5122}, {3833, 3533, 8596, 4141}, {1176, 5956, 1675, 6480},
    {5670, 6912, 6287, 7415}, {9064, 8366, 9676, 8785}, {2746, 5276, 3287, 5736}, {4972, 726, 5543, 1096},
    {2105, 2347, 2723, 2799}, {1306, 5187, 1807, 5594}, {10641, 4298, 11239, 4733}, {7672, 1413, 8267, 1795},
    {8414, 3336, 9223, 3898}, {0, 0, 0, 0}, {3154, 6906, 3688, 7221}, {0, 0, 0, 0},
    {11012, 7746, 11588, 8178}, {10189, 413, 11459, 1409}, {4714, 4109, 5497, 4620}, {3673, 5625, 4330, 6243},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {7489, 8067, 8209, 8499}, {8772, 2640, 9580, 3157},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {624, 4326, 1296, 4806},
    {8545, 5758, 9313, 6238}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {0, 0, 0, 0}, {3936, 8880, 4416, 9312}, {7536, 4416, 8016, 4896}, {192, 480, 1008, 768},
    {10992, 480, 12192, 1200}, {7056, 3072, 7488, 3648}, {9072, 7296, 9648, 7728}, {576, 3840, 1152, 4272},
    {8208, 4032, 8640, 4416}, {12000, 0, 12384, 240}, {9120, 4848, 9456, 5088}, {8784, 7776, 9120, 8064},
    {4992, 192, 5376, 528},
}};
constexpr std::array<WorkRect, 60> kOreAreaRects{{
    {7240, 1109, 7725, 1496}, {7429, 6376, 8016, 6969}, {573, 17, 1149, 466}, {11170, 3107, 11776, 3516},
    {3542, 8389, 4016, 8800}, {1397, 8650, 1923, 9001}, {5329, 7158, 5723, 7449}, {12017, 6588, 12531, 6986},
    {7862, 42, 8466, 439}, {2803, 2898, 3297, 3260}, {8869, 2045, 9366, 2464}, {48, 6514, 508, 6899},
    {3546, 8401, 3972, 8759}, {6911, 6190, 7446, 6559}, {1975, 1536, 2504, 1924}, {1919, 1742, 2399, 2095},
    {4476, 2769, 4936, 3080}, {3012, 4282, 3308, 4673}, {8193, 6907, 8790, 7339}, {1906, 1722, 2394, 2093},
    {11715, 3417, 12350, 3775}, {4049, 543, 4642, 865}, {1689, 7684, 2504, 8224}, {8910, 7763, 9460, 8096},
    {11828, 7746, 12588, 8178}, {8000, 250, 8500, 760}, {2526, 4568, 3252, 5106}, {6921, 4843, 7435, 5278},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {3104, 8732, 3600, 9072}, {10896, 7100, 11471, 7431},
    {8590, 1762, 9395, 2279}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2586, 4606, 3258, 5134},
    {11323, 2691, 11947, 3363}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {240, 380, 1211, 704}, {8256, 7104, 8880, 7392}, {4416, 240, 5184, 720}, {11472, 48, 12384, 384},
    {6672, 2304, 7248, 2688}, {8496, 2736, 8928, 3455}, {5856, 7776, 6576, 8208}, {4396, 8448, 4896, 8832},
    {3168, 608, 3792, 4992}, {6240, 1584, 6720, 2016}, {240, 380, 1211, 704}, {8256, 2016, 8784, 2352},
    {11664, 3936, 12336, 4416}, {10176, 5280, 10560, 5616}, {5232, 7728, 5664, 8016}, {2400, 144, 2976, 480},
    {1920, 9120, 2400, 9456}, {245, 380, 1211, 704}, {48, 96, 480, 384}, {118, 125, 435, 299},
}};


constexpr std::int32_t kMasterLevel = 100;
constexpr std::int32_t kChildOwnerBase = 30000000;

// The stage's role is used only when the link is unset; a link that returns null is taken at its
// word, so callers test the result.
Tqe_Role* WorkRole() {
  const WorkLinks& links = WorkLinkSet();
  return links.role ? links.role() : Role();
}

Tqe_MsgSender* WorkSender() {
  const WorkLinks& links = WorkLinkSet();
  if (links.sender) return links.sender();
  // Without a stage controller there is no sender, and the send helpers below then do nothing.
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

void WorkNote(std::string_view text) {
  if (const auto& link = WorkLinkSet().note) return link(text);
  AddStageNote(text, 0);
}

std::uint32_t WorkNow() {
  const WorkLinks& links = WorkLinkSet();
  return links.now ? links.now() : FrameClock;
}

void SetWorkCursor(std::int32_t kind) {
  if (const auto& link = WorkLinkSet().setCursorKind) link(kind);
}

void SetRendererWorking(bool on) {
  if (const auto& link = WorkLinkSet().setRendererWorking) link(on);
}

// The flag is false when work ended for lack of energy and true when WorkTick found the work
// cursor gone.
void ContinueAutoWork(bool success) {
  if (const auto& link = WorkLinkSet().continueAutoWork) link(success);
}

bool ToolIdIn(std::uint16_t id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
bool IdBetween(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The message 0x5A: work type, tool sub-value, tool id, tool value, area.
void SendWork(int subCode, int kind, int area, std::uint16_t toolId, std::uint16_t toolValue, std::uint8_t toolSub) {
  // The sender takes the tool's sub-value before its id and the area last, unlike this helper's
  // own parameter order.
  if (Tqe_MsgSender* sender = WorkSender()) sender->SendWorkCommand(subCode, kind, toolSub, toolId, toolValue, area);
}

void SendPlotWork(int plot, int subCode, std::uint16_t toolId, std::uint16_t toolValue, std::uint8_t toolSub) {
  if (Tqe_MsgSender* sender = WorkSender()) sender->SendWorkStep(plot, subCode, toolId, toolValue, toolSub);
}

}  // namespace

WorkLinks& WorkLinkSet() {
  static WorkLinks links;
  return links;
}

// Empties every link at once, so each later use falls back to its default.
void ResetWorkLinks() { WorkLinkSet() = {}; }

TVex_Work* WorkAreas() { return GlobalInstance<TVex_Work>::Get(); }

// Registers how the work areas are made and destroyed. Freeing the recipe table with them does no
// harm when it was never loaded, because resetting an empty owner does nothing.
void RegisterRoomsWorldParts() {
  // The recipe table is the world's too: it goes with the world.
  SetWorldPartMaker(WorldPart::WorkAreas, {[](std::uint32_t) { GlobalInstance<TVex_Work>::Create(); },
                                           [] {
                                             GlobalInstance<TVex_Work>::Destroy();
                                             FreeRecipeTable();
                                           }});
}

TVex_Work::TVex_Work() = default;

// Kinds 1, 2 and 3 equal the area kind they work on. Kinds 4 and 5 both belong to area kind 4: 4
// sows a plot and 5 tends a sown one. 0 means the item is no work tool.
std::int32_t TVex_Work::ToolWorkKind(std::uint16_t id) {
  if (ToolIdIn(id, {45010, 45023, 45035, 45039, 45403, 45423})) return 1;
  if (ToolIdIn(id, {45001, 45002, 45018, 45033, 45037, 45405, 45425})) return 2;
  if (ToolIdIn(id, {45007, 45021, 45034, 45038, 45401, 45421})) return 3;
  if (IdBetween(id, 16121, 16125) || IdBetween(id, 44201, 44205) || id == 44211 || IdBetween(id, 44218, 44222) ||
      IdBetween(id, 44226, 44229) || id == 44231 || IdBetween(id, 55001, 55003) || IdBetween(id, 55028, 55048) ||
      IdBetween(id, 59601, 59630) || IdBetween(id, 59634, 59663) || IdBetween(id, 59667, 59696))
    return 4;
  if (ToolIdIn(id, {45014, 45026, 45036, 45040, 45214, 45269, 45321, 45408, 45428})) return 5;
  return 0;
}

// Numbers count from 1 and the tables differ in length (57, 53 and 60), so number 55 exists for
// trees and ore but not for fishing. AreaAt depends on the empty answer, as its ranges run past
// the table ends.
std::optional<WorkRect> TVex_Work::AreaRect(std::int32_t type, std::int32_t number) const {
  // Generic because arrays of different lengths are different types.
  const auto pick = [number](const auto& table) -> std::optional<WorkRect> {
    if (number < 1 || number > static_cast<std::int32_t>(table.size())) return std::nullopt;
    return table[static_cast<std::size_t>(number - 1)];
  };
  switch (type) {
    case 1: return pick(kTreeAreaRects);
    case 2: return pick(kFishingAreaRects);
    case 3: return pick(kOreAreaRects);
    default: return std::nullopt;
  }
}

std::int32_t TVex_Work::AreaAt(std::int32_t x, std::int32_t y, std::int32_t type) const {
  const WorkLinks& links = WorkLinkSet();
  // Plots have no rectangles: the answer is a plot number, taken from the role while its automatic
  // work kind is 1 and otherwise from the pointer.
  if (type == 4) {
    const Tqe_Role* role = WorkRole();
    if (role != nullptr && role->AutoWorkKind == 1) return role->RememberedPlot;
    return links.plotUnderPointer ? links.plotUnderPointer() : -1;
  }
  const std::int32_t m = links.mapId ? links.mapId() : 0;
  // Five areas for each thousand of map ids: map 3000 gives 11..15. Maps below 1000 give -4..0,
  // which AreaRect refuses, so the result is -1.
  std::int32_t first = (m / 1000) * 5 - 4, count = 5;
  // The special maps replace the range just computed. For 9851 the thousands rule gives 41..45,
  // and this line makes it 43..50.
  if (m == 9151 || m == 9851 || m == 9852) first = 43, count = 8;
  if (m == 9141) first = 58;
  if (m == 9140) first = 51;
  if (m == 9000) first = 42;
  if (m >= 9350 && m <= 9352) first = 50, count = 10;
  // This override and the next hold for one work type only; other types on these maps keep 41..45.
  // Of the range 57..61 only tree area 57 exists.
  if (m == 9122 && type == 1) first = 57;
  if (m == 9123 && type == 3) first = 60;
  // Where areas overlap the lowest number wins. On map 4000 the ore point (2000, 1800) lies in
  // areas 16 and 20 and is reported as 16.
  for (std::int32_t n = first; n < first + count; ++n)
    if (const std::optional<WorkRect> r = AreaRect(type, n); r && r->Contains(x, y)) return n;
  return -1;
}

bool TVex_Work::HasEnergy() const {
  const Tqe_Role* role = WorkRole();
  // Strength and constitution lower the energy needed: a sum of 80 takes 10 off, so 20 suffices.
  // Without a role the answer is no.
  return role != nullptr && role->Jing >= 30 - (role->Strength + role->Constitution) / 8;
}

// Demands an entry of this kind at exactly level 100; a missing role counts as not mastered.
bool TVex_Work::HasPracticeMaster(std::int32_t skillNumber) const {
  const Tqe_Role* role = WorkRole();
  if (role == nullptr) return false;
  for (const RoleSheetValues::AdvancedSkill& e : role->Sheet.AdvancedSkills)
    if (e.Kind == skillNumber && e.Level == kMasterLevel) return true;
  return false;
}

// Returns true only when all tests have passed and the request was handed on. AreaKind, and often
// CurrentArea, are already overwritten when a later test refuses.
bool TVex_Work::StartWork(std::int32_t x, std::int32_t y, std::uint16_t toolId, std::uint16_t toolValue, std::uint8_t toolSub) {
  const WorkLinks& links = WorkLinkSet();
  AreaKind = links.pointedWorkKind ? links.pointedWorkKind() : -1;
  if (AreaKind == -1) return false;
  const std::int32_t k = ToolWorkKind(toolId);
  if (k == 0) return false;
  if (k <= 3) {
    // For the gathering kinds the tool must match what is pointed at: a kind 1 tool on an area of
    // kind 3 is refused silently.
    if (k != AreaKind) return false;
    if (!HasEnergy()) {
      ContinueAutoWork(false);
      WorkNote("(精力不足)好..累..喔...."_gbk);
      return false;
    }
    if (k == 1) {
      CurrentArea = AreaAt(x, y, 1);
      // Tree area 56 is open only to a role with advanced skill 1 at level 100.
      if (CurrentArea == 56 && !HasPracticeMaster(1)) {
        WorkNote("等级不足 无法在此工作区工作"_gbk);
        return false;
      }
      WorkNote("砍树..."_gbk);
    } else if (k == 2) {
      // Aboard a ship the area is 0 rather than a rectangle's number. It passes the -1 test below,
      // so fishing there needs no matching area.
      CurrentArea = links.aboardShip && links.aboardShip() ? 0 : AreaAt(x, y, 2);
      WorkNote("钓鱼..."_gbk);
    } else {
      CurrentArea = AreaAt(x, y, 3);
      // Ore area 59 asks for advanced skill 6 at level 100 unless MiningWaiver is 1.
      if (CurrentArea == 59 && MiningWaiver != 1 && !HasPracticeMaster(6)) {
        WorkNote("等级不足 无法在此工作区工作"_gbk);
        return false;
      }
      WorkNote("挖矿..."_gbk);
    }
    if (CurrentArea == -1) return false;
    // Sub-code 1 opens the work; WorkTick follows with 2 for each step and StopWork sends 3.
    SendWork(1, k, CurrentArea, toolId, toolValue, toolSub);
    return true;
  }
  if (AreaKind != 4) return false;
  if (k == 4) {
    if (!HasEnergy()) {
      ContinueAutoWork(false);
      WorkNote("(精力不足)好..累..喔...."_gbk);
      return false;
    }
    CurrentArea = AreaAt(x, y, 4);
    WorkNote("播种..."_gbk);
    if (CurrentArea < 0) return false;
    // Only the request goes out here. The plot itself is marked as sown by SowPlot.
    if (Tqe_MsgSender* sender = WorkSender()) sender->SendWorkCmd91(CurrentArea, toolId);
    return true;
  }
  CurrentArea = AreaAt(x, y, 4);
  // Plot answers null for -1 and 0, so this one test covers both a missed plot and a number out of
  // range. Unlike sowing, tending asks for no energy.
  const FarmPlot* plot = Plot(CurrentArea);
  if (plot == nullptr || plot->Seed == 0) return false;
  WorkNote("耕种..."_gbk);
  SendPlotWork(CurrentArea, 1, toolId, toolValue, toolSub);
  return true;
}

// Resets only the role's step and the renderer. Timers, cursor and the stop request are StopWork's
// part.
void TVex_Work::EndWorkState() {
  if (Tqe_Role* role = WorkRole()) role->WorkStep = 0;
  SetRendererWorking(false);
}

void TVex_Work::WorkTick(std::uint16_t toolId, std::uint16_t toolValue, std::uint8_t toolSub) {
  const WorkLinks& links = WorkLinkSet();
  // Work lasts only while the cursor is of kind 22. Any other cursor, or no cursor link, ends it
  // and reports success to the automatic work.
  if (!links.cursorKind || links.cursorKind() != 22) {
    EndWorkState();
    StopWork();
    ContinueAutoWork(true);
    return;
  }
  // Plot work leaves before the energy test and keeps time in TendOwnPlot, so the step timer code
  // below serves kinds 1 to 3 only.
  if (AreaKind == 4) {
    LastWorkKind = 4;
    TendOwnPlot(toolId, toolValue, toolSub);
    return;
  }
  if (!HasEnergy()) {
    WorkNote("(精力不足)好..累..喔...."_gbk);
    if (links.refreshToolHotKey) links.refreshToolHotKey();
    // Stopping comes before the continuation, because StopWork clears the cursor and timers and
    // would wipe whatever the continuation had set up.
    StopWork();
    ContinueAutoWork(false);
    return;
  }
  const std::uint32_t now = WorkNow();
  // A start of 0 means the timer is not running; the first tick starts it and nothing has elapsed
  // yet.
  if (WorkTimerStart == 0) {
    WorkTimerStart = now;
    WorkCarry = 0;
  }
  // Unsigned subtraction keeps the difference right when the millisecond clock wraps past its
  // maximum.
  const std::uint32_t elapsed = now - WorkTimerStart + WorkCarry;
  if (AreaKind < 1 || AreaKind > 3) return;
  LastWorkKind = static_cast<std::uint8_t>(AreaKind);
  if (elapsed <= kStepMs) return;
  // The surplus counts toward the next step, so uneven frames do not slow the work. The cap keeps
  // a long pause from being paid out as a burst: one tick sends at most one step.
  WorkCarry = std::min(elapsed - kStepMs, kMaxCarryMs);
  WorkTimerStart = now;
  const std::int32_t k = ToolWorkKind(toolId);
  // The tool is tested again because it is passed in on each tick; with a tool of another kind the
  // interval passes without a request.
  if (k >= 1 && k <= 3 && k == AreaKind) SendWork(2, k, CurrentArea, toolId, toolValue, toolSub);
}

// Sends the stop request without naming an area or tool. AreaKind and CurrentArea keep their
// values; ResetWorkTimer is what clears the kind.
void TVex_Work::StopWork() {
  SetWorkCursor(0);
  EndWorkState();
  SendWork(3, 0, 0, 0, 0, 0);
  WorkCarry = 0;
  WorkTimerStart = 0;
  LastWorkKind = 0;
}

void TVex_Work::GrowPlots() {
  const std::uint32_t now = WorkNow();
  if (PlotClock == 0) {
    PlotClock = now;
    PlotCarry = 0;
  }
  for (std::int32_t n = 1; n <= kPlots; ++n) {
    // The player's own plot is left to TendOwnPlot, which runs on the work timer; advancing it
    // here too would count the same time twice.
    if (n == CurrentArea) continue;
    FarmPlot& p = Plots[static_cast<std::size_t>(n - 1)];
    // Unsown and finished plots are skipped, and so is one at stage 1 with growth time 0: it is
    // sown but waits for StartPlotGrowth.
    if (p.Seed == 0 || p.Stage == 0 || (p.GrowthTime == 0 && p.Stage == 1)) continue;
    const std::uint32_t e = now - PlotClock + PlotCarry;
    p.GrowthTime = e;
    const std::uint32_t steps = std::min<std::uint32_t>(e / kStageMs, 200);
    PlotCarry = e % kStageMs;
    // The sum is capped before the narrowing, since a stage above 255 would wrap to a small number
    // and look young again.
    p.Stage = static_cast<std::uint8_t>(std::min<std::uint32_t>(p.Stage + steps, 255));
    if (steps > 0) p.GrowthTime %= kStageMs;
    // Growth is over past stage 5, or after more than 1000 ms in stage 5. Stage 0 then keeps the
    // plot out of this loop until a setter gives it a stage.
    if (p.Stage > 5 || (p.Stage == 5 && p.GrowthTime > 1000)) p.Stage = 0;
  }
  // Moved after the loop, because the plots above all measure from the same start time.
  PlotClock = now;
}

void TVex_Work::TendOwnPlot(std::uint16_t toolId, std::uint16_t toolValue, std::uint8_t toolSub) {
  FarmPlot* p = Plot(CurrentArea);
  if (p == nullptr || p->Seed == 0) return;
  const std::uint32_t now = WorkNow();
  if (WorkTimerStart == 0) {
    WorkTimerStart = now;
    WorkCarry = 0;
  }
  const std::uint32_t e = now + WorkCarry - WorkTimerStart;
  // WorkTick calls this with AreaKind 4, so the tool must be of kind 5. With any other tool the
  // timer start stays put, and the time counts once a fitting tool is back.
  if (ToolWorkKind(toolId) != AreaKind + 1) return;
  const std::uint32_t steps = e / kStageMs;
  // The part of a stage left over is carried and the timer restarts at now, so no time is lost or
  // counted twice between ticks.
  WorkCarry = e % kStageMs;
  p->Stage = static_cast<std::uint8_t>(std::min<std::uint32_t>(p->Stage + steps, 255));
  p->GrowthTime = steps > 0 ? e % kStageMs : e;
  // Still growing up to and including 1000 ms in stage 5; at 1001 ms, or beyond stage 5, the
  // harvest follows.
  if (p->Stage <= 5 && !(p->Stage == 5 && p->GrowthTime >= 1001)) {
    WorkTimerStart = now;
    return;
  }
  p->Stage = 0;
  HarvestOwnPlot(toolId, toolValue, toolSub);
}

// Sends the harvest, empties the plot and ends the work locally. Unlike StopWork it sends no
// general stop request.
void TVex_Work::HarvestOwnPlot(std::uint16_t toolId, std::uint16_t toolValue, std::uint8_t toolSub) {
  // Plot 0 is no plot: a harvest without an own plot sends nothing.
  FarmPlot* p = Plot(CurrentArea);
  if (p != nullptr) {
    SendPlotWork(CurrentArea, 2, toolId, toolValue, toolSub);
    p->Stage = 0;
    p->Seed = 0;
    p->GrowthTime = 0;
  }
  // No plot has number 0, so GrowPlots stops skipping the harvested one.
  CurrentArea = 0;
  SetWorkCursor(0);
  EndWorkState();
  WorkTimerStart = 0;
  WorkCarry = 0;
}

// Maps numbers 1..kPlots to their entries and gives null for the rest, including the 0 and -1 used
// for no plot.
FarmPlot* TVex_Work::Plot(std::int32_t number) {
  return number >= 1 && number <= kPlots ? &Plots[static_cast<std::size_t>(number - 1)] : nullptr;
}

std::uint8_t* TVex_Work::StateOf(std::int32_t type, std::int32_t number) {
  const auto pick = [number](auto& states) -> std::uint8_t* {
    return number >= 1 && number <= static_cast<std::int32_t>(states.size()) ? &states[static_cast<std::size_t>(number - 1)]
                                                                             : nullptr;
  };
  switch (type) {
    case 1: return pick(TreeStates);
    case 2: return pick(FishingStates);
    case 3: return pick(OreStates);
    default: return nullptr;
  }
}

std::uint8_t TVex_Work::AreaState(std::int32_t type, std::int32_t number) const {
  // The cast only lets the const reader share StateOf's lookup; nothing is written through the
  // pointer.
  const std::uint8_t* state = const_cast<TVex_Work*>(this)->StateOf(type, number);
  return state != nullptr ? *state : 0;
}

// Applies a work result in two independent parts: a count of 0 adds no item but still updates the
// skill.
void TVex_Work::RecordWorkResult(std::uint16_t itemId, std::uint8_t count, std::uint8_t skill, std::uint8_t level,
                                 std::uint32_t experience) {
  Tqe_Role* role = WorkRole();
  if (role == nullptr) return;
  const WorkLinks& links = WorkLinkSet();
  if (count != 0) {
    const bool autoWork = links.autoWorkRunning && links.autoWorkRunning();
    // During automatic work an item the link chooses to leave is reported by message and never
    // enters the role's items.
    if (autoWork && links.leaveGatheredItem && links.leaveGatheredItem(itemId)) {
      Bytes body = "#";
      // After the mark come seven bytes: item id low byte first, two zeros, the low byte of the
      // item's full value, the count and a zero. Id 45010 goes out as 0xD2 0xAF.
      for (const int b : {itemId & 0xFF, itemId >> 8, 0, 0, static_cast<int>(ItemRecord(itemId).fullValue), count & 0xFF, 0})
        body += static_cast<char>(b);
      if (Tqe_MsgSender* sender = WorkSender()) sender->SendCmd153(body);
    } else {
      role->ChangeItemCount(itemId, count, 0);
    }
  }
  // Life skill k's level and experience; an index past the eleven skills changes nothing.
  if (skill <= 10) {
    // Each life skill owns two neighbouring attribute numbers: skill 3 has its level in 196 and
    // its experience in 197.
    role->SetAttributeByCondition(190 + 2 * skill, level);
    role->SetAttributeByCondition(191 + 2 * skill, experience);
  }
}

void TVex_Work::SetSpotState(std::uint8_t type, std::uint8_t area, std::uint32_t value) {
  std::uint8_t* state = StateOf(type, area);
  if (state == nullptr) return;
  *state = value != 0 ? 1 : 0;
  // A nonzero value is just recorded; 0 also puts the cursor back and ends the local work state,
  // without sending a stop or clearing the timers.
  if (value != 0) return;
  SetWorkCursor(0);
  EndWorkState();
}

// Marks a plot as sown for any owner; the steps after the owner test apply only when the owner is
// the player's own role.
void TVex_Work::SowPlot(std::int32_t owner, std::uint8_t plot, std::uint16_t seed) {
  FarmPlot* p = Plot(plot);
  if (p == nullptr) return;
  p->Seed = seed;
  p->Stage = 1;
  p->Owner = owner;
  Tqe_Role* role = WorkRole();
  if (role == nullptr || static_cast<std::uint32_t>(owner) != role->OwnId) return;
  // From here the plot counts as the player's current work, so GrowPlots skips it and TendOwnPlot
  // advances it.
  CurrentArea = plot;
  SetRendererWorking(false);
  RoleItemList& list = role->ItemList(4);
  // Length is bounded by the array's room, so a larger count cannot run past the entries.
  for (int i = 0; i < std::min(list.Length, RoleItemList::kRoom); ++i) {
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (e.ItemId != seed) continue;
    // Only the first entry with this seed is marked, so one sowing uses one entry even when
    // several hold the same seed. The removal below asks for the same state.
    e.State = StateByte(ItemState::UsePending);
    break;
  }
  role->RemoveItem({seed, 0, ItemRecord(seed).fullValue}, ItemState::UsePending);
}

void TVex_Work::StartPlotGrowth(std::int32_t, std::uint8_t plot) {
  // The smallest nonzero time is enough to get a stage 1 plot past the waiting test in GrowPlots.
  if (FarmPlot* p = Plot(plot)) p->GrowthTime = 1;
}

void TVex_Work::SetPlotStage(std::uint8_t plot, std::uint8_t stage) {
  FarmPlot* p = Plot(plot);
  if (p == nullptr) return;
  p->Stage = stage;
  p->GrowthTime = 0;
  // Stage 0 empties the plot as well, so it can no longer be tended.
  if (stage == 0) p->Seed = 0;
}

void TVex_Work::SetPlot(std::uint8_t plot, std::uint8_t stage, std::uint8_t time, std::uint16_t seed) {
  FarmPlot* p = Plot(plot);
  if (p == nullptr) return;
  // A sown plot whose owner id is above 30000000 keeps its present state; once its seed is 0 it
  // accepts new values again.
  if (p->Owner > kChildOwnerBase && p->Seed != 0) return;
  p->Stage = stage;
  p->Seed = seed;
  // The time arrives in seconds and is kept in milliseconds; widening first leaves room for the
  // largest value, 255000.
  p->GrowthTime = static_cast<std::uint32_t>(time) * 1000;
}

void TVex_Work::ResetWorkTimer() {
  // With kind -1 WorkTick returns before sending any step, until StartWork sets a kind again.
  // CurrentArea is left as it was.
  AreaKind = -1;
  WorkTimerStart = 0;
  WorkCarry = 0;
}

}  // namespace xv
