// The battle frame: its eighteen drawing layers in their fixed order, each a slot that the unit
// owning the layer fills (a slot left empty draws nothing), and the battle input's entry points
// for the scene input of kind 2.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace xv {

inline constexpr int kBattleFrameLayerCount = 18;

struct BattleFrameLayer {
  std::string_view name;
  std::function<void()> draw;
};

// The layers, in drawing order, named by their operations.
std::array<BattleFrameLayer, kBattleFrameLayerCount>& BattleFrameLayers();
// Fills the layers this unit owns (the scene ground, the scene canopy, the fog) and empties the
// others; called once at start-up and by tests.
void ResetBattleFrameLayers();
// The battle's scene input (kind 2), active while a battle state exists.
void RegisterBattleInput();
// The staff ids whose Insert and Pause keys work in battle: the configured ids.
bool IsBattleStaff(std::int32_t id);
// Staff characters (ids 90..400): they filter the fighter labels by id, see the fighters' ids,
// and look under the roofs and past the tall objects while they hold Ctrl.
bool IsStaffCharacter(std::int32_t id);
// An id in the configured comma-separated id list under `key` (empty by default: nobody).
bool IsListedBattleId(std::string_view key, std::int32_t id);
bool IsDebugViewer(std::int32_t id);
// Fills the layers of the field's decorations, cell pictures and markers (by their names).
void RegisterFieldMarkLayers();

}  // namespace xv
