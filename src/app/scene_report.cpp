#include "app/scene_report.h"

#include <cstdio>

#include "world/characters/qe_man_manager.h"
#include "world/scene/qe_scene.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::app {

std::string SceneReportText() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (!scene) return "no scene\n";
  std::string out = "map " + std::to_string(scene->MapId) + "\nkind " + std::to_string(scene->SceneKind) + "\nname ";
  for (unsigned char c : Tqe_SceneCtrl::SceneName(scene->MapId)) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", c);
    out += hex;
  }
  out += '\n';
  if (const TVex_Draw* tiles = TileMap())
    out += "tile map " + std::to_string(tiles->MapWidth) + " " + std::to_string(tiles->MapHeight) + "\n";
  if (const Tqe_MapCtrl* view = MapView()) {
    out += "map size " + std::to_string(view->MapWidth) + " " + std::to_string(view->MapHeight) + "\n";
    out += "view " + std::to_string(view->OriginX) + " " + std::to_string(view->OriginY) + "\n";
  }
  if (const Tqe_ManManager* men = ManManager(); men && men->OwnMan)
    out += "own " + std::to_string(men->OwnMan->GetX()) + " " + std::to_string(men->OwnMan->GetY()) + "\n";
  return out;
}

}  // namespace xv::app
