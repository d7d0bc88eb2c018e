// Trov_ShowMap: the maze event's map with its explored cells (the scene switches of 169/98), opened by the maze map item and
// closed by the next key or press; it lives as long as the world stage.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "ui/qe_form.h"

namespace xv {

class Trov_ShowMap : public Tqe_Form {
 public:
  static constexpr std::int32_t kLeft = 200, kTop = 100;
  static constexpr std::size_t kCells = 18;

  Trov_ShowMap();
  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;

  // Where cell k (1..18) is drawn, relative to the window.
  static std::pair<std::int32_t, std::int32_t> CellPlace(std::size_t k);

  std::int32_t BackgroundPicture = -1;
  std::array<std::int32_t, kCells> CellPictures{};
};

// The world stage's instance (none outside it, nor after a server transfer).
Trov_ShowMap* MazeMap();
// The use of the maze map item: the window manager's maze-map flag, and the focus shows it.
void OpenMazeMap();
// Made with the world stage's maze and notice windows, freed when the stage is left.
void ConnectMazeMap();

}  // namespace xv
