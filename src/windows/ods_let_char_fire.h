// TOds_LetCharFire and TOds_CharFire: a character firework writes a text in the sky of the map as
// sparkling dots. The text is cut into rows of 8 bytes and each glyph turned into dots; after a
// wait of two seconds the first row's dots fly from a launch point to their places, then the
// rows are shown in turn, and at last the dots vanish in random order. Ten run at once, one per
// slot of CharFireSlots; the particle system's drawing ticks them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

class TOds_CharFire {
 public:
  // Colour 1..6, variant 1..4 (the sprite sheet and its row).
  TOds_CharFire(std::uint8_t colour, std::uint8_t variant, std::uint32_t now);
  void Move(std::uint32_t now);
  // True when the drawing finished an animation cycle of a row's last dot.
  bool Draw(bool rowEnd, std::int32_t originX, std::int32_t originY, std::uint32_t now);

  std::int32_t X = 0, Y = 0, TargetX = 0, TargetY = 0, StartX = 0, StartY = 0;
  std::uint32_t MoveTick = 0;
  std::uint8_t State = 1;  // 1 at rest, 2 flying
  std::uint32_t AnimationTick = 0;
  std::uint8_t Frame = 0, FrameCount = 4;
  std::int32_t Speed = 120;
  std::int32_t Cell = 7;  // the sprite cell's side
  std::int32_t SourceLeft = 0, SourceTop = 0, SourceRight = 0, SourceBottom = 0;
  std::uint8_t SpriteRow = 1, Variant = 1;
  std::int16_t DotRow = 0, DotColumn = 0;
  bool Visible = false;
  std::int32_t Picture = -1;
};

class TOds_LetCharFire {
 public:
  static constexpr int kMostRows = 12, kRowBytes = 8;
  static constexpr std::size_t kMostTextBytes = kMostRows * kRowBytes;
  static constexpr std::uint16_t kNoGlyph = 65534, kNarrowByte = 65500;

  // The glyph number of a BIG5 pair (above 13909: none).
  static std::uint16_t GlyphIndex(std::uint8_t lead, std::uint8_t trail);
  // Text rows for a byte length: 1 for up to 8 bytes, then one more for each 8, 12 at most.
  static int RowsFor(std::size_t length);

  // Style 1 small, 2 large; a map point the text is centred on; the text's length decides the
  // rows (the text is cut to 96 bytes on a character boundary by its starter).
  void Prepare(std::uint8_t style, std::int32_t x, std::int32_t y, std::size_t textLength);
  void SetText(std::uint8_t colour, std::uint8_t style, std::string_view text, std::uint32_t now);
  // One frame: launching, settling, row switches, removal; true once the firework is finished.
  bool Tick(std::uint32_t now, std::int32_t originX, std::int32_t originY);

  void ComposeGlyph(const std::vector<std::uint8_t>& bits, int bytesPerRow, int glyphRows, int cellWidth);
  int CountDots() const;
  void CreateDots(std::uint32_t now);
  void ShuffleOrders(int dots, int launched);
  void ShowNextRow();

  std::uint8_t Style = 1, Colour = 1, Rows = 1, Slot = 1;
  std::int32_t OriginX = 0, OriginY = 0;
  std::int32_t ComposeColumn = 0;
  std::vector<std::int32_t> RowWidths, RowEnds;
  // Strip rows (17 small, 24 large) of dot cells, 1 where a dot is.
  std::vector<std::vector<std::uint8_t>> Strip;
  std::vector<std::unique_ptr<TOds_CharFire>> Dots;
  std::vector<int> RemovalOrder, LaunchOrder;
  std::uint8_t SwitchCount = 0;
  bool SwitchRequest = false;
  std::int32_t OrderPosition = 0, ShownRow = -1;
  bool Settled = false, Finished = false, LaunchDone = false;
  std::uint32_t BatchTick = 0, StartTick = 0;
};

// The ten firework slots (0-based here), each a firework or none.
std::array<std::unique_ptr<TOds_LetCharFire>, 10>& CharFireSlots();
// A firework started in a slot as every starter does: the text cut to 96 bytes on a character
// boundary, placed in a style at a map point, given the colour.
TOds_LetCharFire& StartCharFirework(int slot, int style, std::int32_t x, std::int32_t y, std::string_view text, int colour);
TOds_LetCharFire* CharFirework(int slot);
void ClearCharFireworks();
// Every firework ticked at the frame clock; a finished one frees its slot (and `freed` hears of
// it). False when no slot holds a firework.
bool TickCharFireworks(std::int32_t originX, std::int32_t originY, const std::function<void(int slot)>& freed);
// The draws of the fireworks (variants, orders): 0 .. bound-1; tests set a fixed one.
std::function<int(int bound)>& CharFireRandom();

}  // namespace xv
