/*
 * Draws the own ship's deck as the map view and picks which deck elements show. DrawShipDeck
 * gathers the scene's visible elements and the crew into the view's draw list, then walks that
 * list, so characters and deck parts overlap by depth. Elements go through DeckElementMode with
 * the ship window's state; characters go to the view's drawObject link. The top layer and the
 * fires are drawn after the list.
 */
#include "features/sea/deck_view.h"

#include <charconv>
#include <string>
#include <vector>

#include "features/sea/ods_boat_manager.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/sea/sea_effects.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

// The element's x key sorts it after every drawable of its depth row.
constexpr std::int32_t kDeckElementKeyX = 65535;
constexpr std::int32_t kGatherCursorKind = 22;
constexpr std::uint8_t kGatheringStep = 5;

// The whole name must parse as a number: "1025" gives 25, while an empty name, "25a" or a value
// beyond 32 bits gives none.
std::optional<std::int32_t> ElementNumber(const std::string& name) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return value % 1000;
}

}  // namespace

// The single cases come before the ranges, because they would otherwise fall into them: 107 would
// get mode 1 instead of 6. In state 3 element 25 is hidden and 6 is drawn in mode 0; numbers from
// 300 up are never drawn.
std::optional<std::uint8_t> DeckElementMode(std::int32_t number, std::uint8_t state) {
  const auto when = [](bool shown) { return shown ? std::optional<std::uint8_t>(0) : std::nullopt; };
  switch (number) {
    case 25: return when(state != 3 && state != 4);
    case 1: case 2: return when(state == 2);
    case 6: return when(state == 3);
    case 7: return when(state == 4);
    case 18: return when(state == 5);
    case 19: return when(state == 6);
    case 107: return 6;
    default: break;
  }
  if (number < 100) return 0;
  if (number < 200) return 1;
  if (number < 300) return 0;
  return std::nullopt;
}

bool DrawShipDeck(Tqe_MapCtrl& view) {
  TOds_BoatManager* boats = BoatManager();
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
  if (boats == nullptr || own == nullptr || own->BoatId == 0 || boats->OwnShip() == nullptr || !boats->AtSea ||
      !boats->OnDeck)
    return false;
  const Tqe_Cursor* cursor = GameCursor();
  const Tqe_Role* role = Role();
  if (cursor != nullptr && cursor->Kind == kGatherCursorKind && role != nullptr && role->WorkStep == kGatheringStep)
    if (TVex_Draw* tiles = TileMap()) tiles->WorkTargetKind = -1;
  TLF_SceneHandle* scene = SceneMap();
  // Still true without a scene: the character is on the deck, even though nothing could be drawn.
  if (scene == nullptr) return true;
  const std::int32_t ox = view.OriginX, oy = view.OriginY;
  std::vector<TPTarray> elements;
  std::int32_t count = 0;
  scene->CollectVisible(ox, oy, elements, count);
  if (Tqe_ManManager* crew = ManManager()) crew->AddShipCrewToDrawList(ox, oy);
  for (std::int32_t i = 0; i < count; ++i) {
    const TPTarray& e = elements[static_cast<std::size_t>(i)];
    // The null object marks the entry as a deck element for the loop below, which finds it again
    // by its index.
    view.AddDrawItem(nullptr, DrawKind::MapPiece, e.Index, kDeckElementKeyX, e.Depth);
  }
  const TOds_CtrlBoat* window = CtrlBoat();
  // Without the ship window the state is 0, which shows element 25 and hides those tied to states
  // 2 to 6.
  const std::uint8_t state = window != nullptr ? window->DeckState : 0;
  const auto& drawObject = MapViewLinkSet().drawObject;
  for (std::int32_t i = 0; i < view.DrawCount; ++i) {
    const TDrawItem& item = view.DrawItem(i);
    if (item.Obj == nullptr) {
      // A deck element whose name is no number is not one of the ship's parts: it is left out.
      const std::optional<std::int32_t> number = ElementNumber(scene->ElementInfo(ox, oy, item.Tag).name);
      if (const auto mode = number ? DeckElementMode(*number, state) : std::nullopt)
        scene->DrawElement(ox, oy, item.Tag, *mode, 0);
    } else if ((item.Kind == DrawKind::Man || item.Kind == DrawKind::Child) && drawObject) {
      drawObject(view, item);
    }
  }
  scene->DrawTopLayer(ox, oy);
  DrawIntoFramePicture([&] { boats->DrawDeckFires(ox, oy); });
  return true;
}

}  // namespace xv
