// The housing plots of the estate message (188): the plot list of a village or town map (16, 34),
// the scene's plot elements that show each plot's house, door and sign, and the own plots (31).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

// The element values of a village (100 slots) or town (87 slots) scene: a picture number in
// 21002..2200806 (its decimal digits name the picture), 5 hidden, 2 the scene's own picture.
inline constexpr std::uint32_t kElementHidden = 5;
inline constexpr std::uint32_t kElementOwnPicture = 2;
// The list the last plot list built; none before it. It survives scene changes.
std::optional<std::vector<std::uint32_t>>& PlotElements();

// What the plots reach in the housing controller, the scene and the windows (ports).
struct EstatePorts {
  // Tmir_homeHandle.HouseMapId: the first floor's map number of a plot's house.
  std::function<std::uint16_t(std::uint16_t map, std::uint8_t plot)> houseMapId;
  // Tmir_homeHandle.PlacePlotsFromTable, then PlacePlotLabels.
  std::function<void()> placePlots;
  // TLF_SceneHandle.ApplyElementList with the whole list.
  std::function<void(const std::vector<std::uint32_t>& elements)> applyElementList;
  // One element of the scene: shown with the named picture (TElmHandle.LoadPicture), or hidden.
  std::function<void(int slot, std::string_view picture)> showElement;
  std::function<void(int slot)> hideElement;
  // Tmir_PickUpForm: prepared with its counts (created when missing), freed, or registered and
  // shown modally.
  std::function<void(int plots, int houses)> preparePickUp;
  std::function<void()> freePickUp;
  std::function<void()> showPickUp;
  // The command menu's house-command mark cleared.
  std::function<void()> clearHouseCommandMark;
};
EstatePorts& EstatePortSet();
void ResetEstatePorts();
// The scene's ports filled with the scene map's elements of the object layer (none: nothing).
void ConnectEstateScene();

// Sub-codes 16, 31 and 34 into the estate table.
void RegisterEstatePlotSubCodes(SubCodeRouter& router);

}  // namespace xv
