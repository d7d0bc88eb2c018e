// TVex_Work: the gathering and farming of the world maps. It knows the work areas (rectangles of
// trees, fishing spots and ore in world pixels, numbered per kind) and whether each still yields,
// the 20 farm plots with their growth stages, and the work in progress: it checks a tool used on
// the map, sends the start, the work steps every 8,000 ms and the stop, grows the plots on the
// farm maps by time, and takes the server's area, plot and result messages. The server decides
// what the work yields.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace xv {

class Tqe_MsgSender;
class Tqe_Role;

struct WorkRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool Contains(std::int32_t x, std::int32_t y) const { return left <= x && x < right && top <= y && y < bottom; }
};

struct FarmPlot {
  std::int32_t Owner = 0;
  std::uint16_t Seed = 0;  // 0 empty
  std::uint8_t Stage = 0;  // 0 nothing growing
  std::uint32_t GrowthTime = 0;
};

// What the work object reads of and does to the world; unset links answer no, -1, 0 or nothing
// (the sender, the role and the notice line have the stage's defaults, the clock the frame's).
struct WorkLinks {
  std::function<Tqe_MsgSender*()> sender;
  std::function<Tqe_Role*()> role;
  std::function<void(std::string_view text)> note;
  std::function<std::uint32_t()> now;
  // The map renderer: the work kind of the tile under the pointer (4 field, 1 tree, 2 water, 3
  // ore, -1 none), the plot under the pointer, its working flag.
  std::function<std::int32_t()> pointedWorkKind;
  std::function<std::int32_t()> plotUnderPointer;
  std::function<void(bool on)> setRendererWorking;
  std::function<std::int32_t()> mapId;
  std::function<std::int32_t()> cursorKind;
  std::function<void(std::int32_t kind)> setCursorKind;
  std::function<void()> refreshToolHotKey;
  std::function<void(bool success)> continueAutoWork;
  std::function<bool()> aboardShip;  // on a ship at sea, both on-board flags set
  // The settings: the option that leaves gathered items behind, its list, and whether automatic
  // work runs (the role's automatic-work kind or the cursor's action mode 2).
  std::function<bool(std::uint16_t itemId)> leaveGatheredItem;
  std::function<bool()> autoWorkRunning;
};
WorkLinks& WorkLinkSet();
void ResetWorkLinks();

class TVex_Work {
 public:
  static constexpr int kTreeAreas = 57, kFishingAreas = 53, kOreAreas = 60, kPlots = 20;
  static constexpr std::uint32_t kStepMs = 8000, kMaxCarryMs = 2000, kStageMs = 4000;

  TVex_Work();

  // The work kind of a tool (1 chop, 2 fish, 3 mine, 4 sow, 5 farm), 0 for other items.
  static std::int32_t ToolWorkKind(std::uint16_t itemId);
  // The area (type 1 trees, 2 fishing, 3 ore) or the plot (type 4) under a world point; -1 none.
  std::int32_t AreaAt(std::int32_t x, std::int32_t y, std::int32_t type) const;
  // The rectangle of area `number` of a type (1..3); none outside its table.
  std::optional<WorkRect> AreaRect(std::int32_t type, std::int32_t number) const;
  // A tool used on the map: true when the work began.
  bool StartWork(std::int32_t x, std::int32_t y, std::uint16_t toolId, std::uint16_t toolValue, std::uint8_t toolSub);
  void WorkTick(std::uint16_t toolId, std::uint16_t toolValue, std::uint8_t toolSub);
  void StopWork();
  void GrowPlots();
  void TendOwnPlot(std::uint16_t toolId, std::uint16_t toolValue, std::uint8_t toolSub);
  void HarvestOwnPlot(std::uint16_t toolId, std::uint16_t toolValue, std::uint8_t toolSub);
  bool HasEnergy() const;

  // The server's messages, one record each; plot numbers outside 1..20 and area numbers outside
  // their tables are ignored.
  void RecordWorkResult(std::uint16_t itemId, std::uint8_t count, std::uint8_t skill, std::uint8_t level,
                        std::uint32_t experience);
  void SetSpotState(std::uint8_t type, std::uint8_t area, std::uint32_t value);
  void SowPlot(std::int32_t owner, std::uint8_t plot, std::uint16_t seed);
  void StartPlotGrowth(std::int32_t owner, std::uint8_t plot);
  void SetPlotStage(std::uint8_t plot, std::uint8_t stage);
  void SetPlot(std::uint8_t plot, std::uint8_t stage, std::uint8_t time, std::uint16_t seed);
  void ResetWorkTimer();

  FarmPlot* Plot(std::int32_t number);
  std::uint8_t AreaState(std::int32_t type, std::int32_t number) const;

  // --- fields, in order ---
  std::uint32_t WorkTimerStart = 0;
  std::uint32_t PlotClock = 0;
  std::uint32_t WorkCarry = 0;
  std::uint32_t PlotCarry = 0;
  std::int32_t AreaKind = -1;  // the pointed work kind when the work began
  std::int32_t CurrentArea = -1;
  std::uint8_t LastWorkKind = 0;
  std::array<std::uint8_t, kTreeAreas> TreeStates{};
  std::array<std::uint8_t, kFishingAreas> FishingStates{};
  std::array<std::uint8_t, kOreAreas> OreStates{};
  std::array<FarmPlot, kPlots> Plots{};
  // 1 once a mining work was taken up without its parameter after a re-login: ore area 59 then
  // asks no mining practice level.
  std::uint8_t MiningWaiver = 0;

 private:
  std::uint8_t* StateOf(std::int32_t type, std::int32_t number);
  bool HasPracticeMaster(std::int32_t skillNumber) const;
  void EndWorkState();
};

TVex_Work* WorkAreas();

// Gives the scene controller the work areas' maker.
void RegisterRoomsWorldParts();

}  // namespace xv
