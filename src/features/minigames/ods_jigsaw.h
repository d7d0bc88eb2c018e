// The jigsaw puzzle (games 24, 33, 34, 35 and the bag item's 50): a 320 x 480 picture cut into a
// grid, its pieces shuffled into a tray on the right and dragged onto the board on the left
// against a clock. Level 0 plays three pictures with finer grids, levels 1..3 one. It works in
// screen coordinates.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

struct TOds_JigsawPiece {
  std::uint8_t Home = 0;
  std::uint8_t Column = 0;
  std::uint8_t Row = 0;
  bool Present = false;
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

class TOds_Jigsaw final : public IMiniGame {
 public:
  // Uniform over 0..n-1 (n >= 1).
  using RandomInt = std::function<std::uint32_t(std::uint32_t n)>;

  static constexpr std::uint8_t kNone = 255;
  static constexpr std::int32_t kTrayX = 354;
  static constexpr std::int32_t kBoardX = 34;
  static constexpr std::int32_t kTopY = 4;
  static constexpr std::int32_t kPictureWidth = 320;
  static constexpr std::int32_t kPictureHeight = 480;

  // Create(level) for the game number; the pictures of the three stages drawn, the first
  // stage's pictures loaded, the clock started. The host calls SetupStage right after.
  TOds_Jigsaw(std::int32_t level, std::int32_t gameNumber, RandomInt random);

  void Destroy() override;
  void Tick() override;
  void Draw() override;
  void DrawOverlay() override;
  void MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) override;
  void MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) override;

  void LoadStagePictures();
  // The grid of the stage; the tray order extended with the new pieces; the pieces built.
  void SetupStage();
  void BuildPieces();
  bool IsComplete() const;
  void PlacePiece(std::uint8_t cell, std::uint8_t piece);
  void SwapCells(std::uint8_t a, std::uint8_t b);

  // The picture lists of level 0 and of levels 1..3, and a picture's preview name.
  static const std::vector<std::string>& PictureList(std::int32_t level);
  static std::string PreviewName(const std::string& picture);

  std::unique_ptr<Tqe_PlainPic> Picture;
  std::vector<std::uint8_t> DecodeBuffer;
  std::unique_ptr<Tqe_Mem8bit> Preview;
  std::uint8_t PieceCount = 0;
  std::vector<std::uint8_t> TrayOrder;
  std::uint8_t Stage = 1;
  std::uint8_t PieceWidth = 0, PieceHeight = 0, Columns = 0, Rows = 0;
  std::vector<TOds_JigsawPiece> Pieces;
  std::vector<TOds_JigsawPiece> Board;
  std::array<std::string, 4> PictureNames;  // stages 1..3
  std::array<std::string, 4> PreviewNames;
  std::uint8_t PickedSlot = kNone;
  std::uint8_t PickedCell = kNone;
  std::int16_t SecondsLeft = 0;
  bool Lost = false;
  bool Finished = false;
  bool Won = false;
  std::uint32_t LastSecondTick = 0;
  std::uint8_t Level = 0;

 private:
  // The cell (tray slot or board cell) of the grid under a screen point with the given origin.
  std::int32_t CellAt(std::int32_t originX, std::int32_t x, std::int32_t y) const;
  void CompletionRule();
  void DrawPiece(const TOds_JigsawPiece& piece, std::int32_t x, std::int32_t y) const;

  std::int32_t gameNumber_ = 0;
  RandomInt random_;
};

// The jigsaw's level by game number: 24 → 0, 33..35 → 1..3, 50 → 1.
std::int32_t JigsawLevelOf(std::int32_t gameNumber);

}  // namespace xv
