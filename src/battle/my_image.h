// TMyImage: one picture of the battle user interface, an archive entry decoded into a palette
// picture, with the number of the menu cache's picture of the same name and a frame grid that
// picks one cell (a button state, an animation frame, a gauge fill) for each blit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"

namespace xv {

class Tqe_MrgFile;
class Tqe_PlainPic;

// The archives searched for a battle picture, in search order (a slot that is not open is
// skipped), and the scene picture archive whose entry 0 stands in for a name none of them has.
struct MyImageArchives {
  std::array<Tqe_MrgFile*, 13> searchOrder{};
  Tqe_MrgFile* fallback = nullptr;
};

class TMyImage {
 public:
  TMyImage(std::string_view name, const MyImageArchives& archives);

  void SetFrame(std::int32_t row, std::int32_t column, std::int32_t originX, std::int32_t originY,
                std::int32_t frameWidth, std::int32_t frameHeight);
  // Modes: 0 copy (keyed when the key flag says so), 1..9 tinted copies, 11 additive; 10, 12
  // and above draw nothing. A draw of column 9 in battle kind 28 is not made.
  void Draw(std::int32_t row, std::int32_t column, std::int32_t originX, std::int32_t originY, std::int32_t width,
            std::int32_t height, std::int32_t x, std::int32_t y, std::uint8_t keyFlag, std::uint8_t mode);
  void DrawAlpha(std::int32_t row, std::int32_t column, std::int32_t originX, std::int32_t originY,
                 std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y, std::int32_t alpha);
  void DrawAdditive(std::int32_t row, std::int32_t column, std::int32_t originX, std::int32_t originY,
                    std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y);
  // --- the battle panels, drawn with this picture ---
  // Chip2: every field cell's screen point refreshed; the visible cells' marks, special places,
  // camp markers and area effects.
  void DrawCellMarks();
  // Chip2: the cell under the mouse with the item lying on it.
  void DrawCursorCell();
  // Chip2: the special-state pictures and the texts of the top line.
  void DrawStatusTexts();
  // Table2: the command bar (reopened when the player may act again) and the command list.
  void DrawCommandPanels();
  void DrawCommandBar();
  void DrawCommandList();
  // TalkWin2: the current talk line of a scripted battle.
  void DrawTalk();

  // The tint of a tinted mode; 0 for the modes that are no tinted copy.
  static std::uint16_t ModeTint(std::uint8_t mode);

  // Where draws go; the frame picture unless a test points elsewhere.
  static void SetTarget(Tqe_PlainPic* target);
  static Tqe_PlainPic* Target();

  PixelRect SourceRect{};
  std::unique_ptr<Tqe_Mem8bit> Picture;  // empty when no archive had the entry
  std::int32_t CachePicture = 0;
  std::uint16_t Counter = 0;
  std::int32_t OriginX = 0, OriginY = 0;
  std::int32_t Column = 0, Row = 0;
  std::int32_t FrameWidth = 0, FrameHeight = 0;
  // Which archive of the search order supplied the picture (-1: the fallback or none).
  std::int32_t FoundIn = -1;

 private:
  // The frame cell of the stored frame into SourceRect; false (nothing to draw) without a picture.
  bool PlaceFrame();
};

}  // namespace xv
