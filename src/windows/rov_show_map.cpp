/*
 * Draws the maze picture with a tile for each cell whose scene switch is set, and ties that window
 * to the life of the world stage. One static unique_ptr owns the window. The stage part's first
 * callback creates it and gives the menu handler a raw pointer; the second takes that pointer back
 * before the object is destroyed. OpenMazeMap creates nothing: it raises a flag in the menu
 * handler and moves the focus, and does nothing while the window or the handler is missing.
 */
#include "windows/rov_show_map.h"

#include <memory>
#include <string>

#include "client/stage_parts.h"
#include "messages/event_rewards.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint8_t kMazeBattleScene = 2;
constexpr std::int32_t kMazeCellStep = 60, kMazeCellShift = 8;
constexpr std::int32_t kMazeRowTops[] = {30, 120, 210};
constexpr std::size_t kMazeCellsPerRow = 6;

std::unique_ptr<Trov_ShowMap>& MazeMapInstance() {
  static std::unique_ptr<Trov_ShowMap> form;
  return form;
}

}  // namespace

Trov_ShowMap::Trov_ShowMap() {
  Left = kLeft;
  Top = kTop;
  BackgroundPicture = MenuPicture("maze");
  for (std::size_t k = 1; k <= kCells; ++k) CellPictures[k - 1] = MenuPicture("maze_" + std::to_string(k));
  SetVisible(false);
}

// Cells run row by row, six to a row, and k must be 1..18 because the row indexes the three tops.
// Cell 8 gives row 1 and column 2, so x = 60 * 2 - 8 = 112 and y = 120.
std::pair<std::int32_t, std::int32_t> Trov_ShowMap::CellPlace(std::size_t k) {
  const std::size_t row = (k - 1) / kMazeCellsPerRow, column = (k - 1) % kMazeCellsPerRow + 1;
  return {kMazeCellStep * static_cast<std::int32_t>(column) - kMazeCellShift, kMazeRowTops[row]};
}

void Trov_ShowMap::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const Tqe_SceneCtrl* scene = SceneCtrl();
  // Leaving here also skips ClaimHit, so in this scene kind the window takes no mouse hits either.
  if (scene != nullptr && scene->SceneKind == kMazeBattleScene) return;
  DrawMenuPicture(BackgroundPicture, Left, Top, true);
  const auto& explored = SceneSwitches();
  for (std::size_t k = 1; k <= kCells; ++k)
    if (explored[k - 1] != 0) {
      const auto [x, y] = CellPlace(k);
      DrawMenuPicture(CellPictures[k - 1], Left + x, Top + y, true);
    }
  handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Trov_ShowMap* MazeMap() { return MazeMapInstance().get(); }

void OpenMazeMap() {
  Tqe_MenuHandler* m = MenuHandler();
  Trov_ShowMap* map = MazeMap();
  if (m == nullptr || map == nullptr) return;
  m->MazeMapOpen = true;
  m->SetFocusControl(map);
}

void ConnectMazeMap() {
  RegisterStagePart(StagePart::WorldMazeAndNotices,
                    {[](Tqe_StageCtrl&) {
                       MazeMapInstance() = std::make_unique<Trov_ShowMap>();
                       if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(MazeMapInstance().get());
                     },
                     [](Tqe_StageCtrl&) {
                       if (!MazeMapInstance()) return;
                       if (Tqe_MenuHandler* m = MenuHandler()) m->RemoveWindow(MazeMapInstance().get());
                       MazeMapInstance().reset();
                     }});
}

}  // namespace xv
