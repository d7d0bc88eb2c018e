/*
 * Turns a short text into a firework of dots: glyph bitmaps are laid into a strip of 0/1 cells,
 * and each set cell of a text row becomes one dot. Prepare sizes the strip and rows, SetText then
 * fills them and creates the dots, and Tick moves and draws them. The first row flies in from a
 * launch point, the rows then take turns at the same place, and at the end the dots are removed in
 * random batches. Tick reports the end one call late, and TickCharFireworks then frees the slot.
 * Times are millisecond ticks passed in by the caller, and randomness goes through one replaceable
 * source.
 */
#include "windows/ods_let_char_fire.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "core/gb_big5.h"
#include "core/qe_util.h"
#include "resources/qe_chinese.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"

namespace xv {
namespace {

// Highest index SetText reads as a wide glyph; above it the byte is drawn as a narrow one.
constexpr std::uint16_t kLastGlyph = 13909;
constexpr std::uint32_t kWaitMs = 2000, kBatchMs = 60, kAnimationMs = 300;
constexpr int kLaunchBatch = 30;
constexpr std::int32_t kSmallWideOffset = 3840, kLargeWideOffset = 12288;

// Measures of one style. The sizes must agree: wideSize is wideBytes x glyphRows (2 x 15 = 30, 3 x
// 24 = 72), and likewise narrowSize, because ComposeGlyph indexes the bytes by row without a check
// of its own.
struct StyleLook {
  int stripRows, wideCell, narrowCell;
  int wideBytes, narrowBytes;      // glyph bytes per bitmap row
  int glyphRows;                   // bitmap rows of a glyph
  std::int32_t wideSize, narrowSize;
  std::int32_t launchX, launchY, launchSpeed;
  int removalBatch;
};
constexpr StyleLook kSmall{17, 18, 10, 2, 1, 15, 30, 15, 170, -20, 120, 30};
constexpr StyleLook kLarge{24, 24, 16, 3, 2, 24, 72, 48, 210, -20, 250, 50};

// Style 2 is the large look and any other number the small one, the same rule SetText applies to
// Style.
const StyleLook& FireLookOf(std::uint8_t style) { return style == 2 ? kLarge : kSmall; }

// Gives 0 to bound - 1. A bound below 1 or an emptied random source gives 0, so callers may use
// the result as an index into a non-empty list.
int FireDraw(int bound) {
  auto& random = CharFireRandom();
  if (bound <= 0) return 0;
  return random ? random(bound) : 0;
}

// The trail byte's place among the 157 of a lead byte; none below 0x40.
int Big5TrailOffset(std::uint8_t t) {
  if (t < 0x40) return -1;
  if (t <= 0x7E) return t - 0x40;
  // The second trail range follows straight on the first: 0x7E gives 62, 0xA1 gives 161 - 98 = 63
  // and 0xFE gives 156.
  if (t >= 0xA1 && t <= 0xFE) return t - 0x62;
  return -1;
}

// Takes the glyph's start but hands CopyGlyphBits the position of its last byte, hence the length
// - 1. A failed copy is blanked, so the character keeps its width and yields no dots.
std::vector<std::uint8_t> FireGlyphBits(std::int32_t offset, std::int32_t length, int kind) {
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(length), 0);
  if (ChineseExists() && !Chinese().CopyGlyphBits(bits, offset + length - 1, kind)) std::fill(bits.begin(), bits.end(), 0);
  return bits;
}

}  // namespace

// --- one dot ---

TOds_CharFire::TOds_CharFire(std::uint8_t colour, std::uint8_t variant, std::uint32_t now) {
  Variant = static_cast<std::uint8_t>(std::clamp<int>(variant, 1, 4));
  const bool first = Variant <= 2;
  Picture = MenuPicture(first ? "cfr001" : "cfr002");
  Cell = first ? 7 : 9;
  // The sprite sheet has a block of rows per variant: variants 1 and 3 use the row of the colour,
  // 2 and 4 the row six further down. Rows count from 1, as Draw subtracts one.
  SpriteRow = static_cast<std::uint8_t>(colour + 6 * (Variant - (first ? 1 : 3)));
  AnimationTick = now;
}

// Places a flying dot by the time since launch, always from its start, so rounding doesn't add up
// and skipped frames do no harm. State 2 is flying, 1 is at rest.
void TOds_CharFire::Move(std::uint32_t now) {
  if (State != 2) return;
  const std::int64_t dx = TargetX - StartX, dy = TargetY - StartY;
  // A dot already on its target would divide by a distance of zero below.
  if (dx == 0 && dy == 0) {
    State = 1;
    return;
  }
  const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
  const std::int64_t elapsed = static_cast<std::int64_t>(now - MoveTick);
  // The divisor makes the pace Speed / 2 pixels a second. With dx 30, dy 40 (distance 50), Speed
  // 120 and 500 ms, the dot is 30 x 120 x 500 / 100000 = 18 right and 24 down.
  const double divisor = static_cast<double>(distance) * 2000.0;
  X = StartX + static_cast<std::int32_t>(static_cast<double>(dx * Speed * elapsed) / divisor);
  Y = StartY + static_cast<std::int32_t>(static_cast<double>(dy * Speed * elapsed) / divisor);
  // Keeps flying dots on positions with an even coordinate sum. It must come before the clamping,
  // which may then put the dot on a target with an odd sum.
  if ((X + Y) % 2 != 0) ++X;
  const auto clampAxis = [](std::int32_t& v, std::int32_t start, std::int32_t target) {
    // Stops the axis at its target from either side. With start equal to target one of the two
    // conditions holds for any v, so the nudge above can't push a vertical flight off its line.
    if ((target >= start && v >= target) || (target <= start && v <= target)) v = target;
  };
  clampAxis(X, StartX, TargetX);
  clampAxis(Y, StartY, TargetY);
  if (X == TargetX && Y == TargetY) State = 1;
}

// Paints the source rectangle left by the call before, then works out the next one, so an empty
// rectangle skips the painting. True comes back just when a row's last dot wraps to frame 0; Tick
// uses that as the clock for switching rows.
bool TOds_CharFire::Draw(bool rowEnd, std::int32_t originX, std::int32_t originY, std::uint32_t now) {
  if (SourceRight > SourceLeft)
    DrawMenuPictureClipped(Picture, PixelRect{SourceLeft, SourceTop, SourceRight, SourceBottom}, X - originX, Y - originY,
                           true);
  bool cycled = false;
  if (now - AnimationTick > kAnimationMs) {
    AnimationTick = now;
    if (++Frame >= FrameCount) {
      Frame = 0;
      cycled = rowEnd;
    }
  }
  SourceLeft = Frame * Cell;
  SourceTop = (SpriteRow - 1) * Cell;
  SourceRight = (Frame + 1) * Cell;
  SourceBottom = SpriteRow * Cell;
  return cycled;
}

// --- the firework ---

std::uint16_t TOds_LetCharFire::GlyphIndex(std::uint8_t lead, std::uint8_t trail) {
  // The order of the tests matters: lead 0xC6 with a trail from 0xA1 must be taken before the
  // general range up to 0xC6, which would give it another index.
  if (lead < 0x80) return kNarrowByte;
  if (lead <= 0xA0) return kNoGlyph;
  const int t = Big5TrailOffset(trail);
  if (lead == 0xC6 && trail >= 0xA1) return static_cast<std::uint16_t>(13502 + (trail - 0xA1));
  if (lead == 0xC7 || lead == 0xC8) {
    const int i = 13502 + (lead - 0xC6) * 94 + (trail - 0xA1);
    return i < 0 ? kNoGlyph : static_cast<std::uint16_t>(i);
  }
  if (t < 0) return kNoGlyph;
  if (lead <= 0xA3) return static_cast<std::uint16_t>(13094 + (lead - 0xA1) * 157 + t);
  // Example: lead 0xA5, trail 0xA1 gives 1 x 157 + 63 = 220. This range ends at 0xC6 0x7E with 34
  // x 157 + 62 = 5400, and the next one starts at 5401.
  if (lead <= 0xC6) return static_cast<std::uint16_t>((lead - 0xA4) * 157 + t);
  return static_cast<std::uint16_t>(5401 + (lead - 0xC9) * 157 + t);
}

// Rounds up to whole rows, at most kMostRows. An empty text still gets one row, so RowEnds[0]
// exists for CreateDots.
int TOds_LetCharFire::RowsFor(std::size_t n) {
  if (n <= static_cast<std::size_t>(kRowBytes)) return 1;
  return static_cast<int>(std::min<std::size_t>((n + kRowBytes - 1) / kRowBytes, kMostRows));
}

void TOds_LetCharFire::Prepare(std::uint8_t style, std::int32_t x, std::int32_t y, std::size_t textLength) {
  Rows = static_cast<std::uint8_t>(RowsFor(textLength));
  if (style == 2) {
    // The large style shifts an axis only if the result stays above zero: x 300 becomes 50, but x
    // 250 stays 250.
    OriginX = x - 250 <= 0 ? x : x - 250;
    OriginY = y - 300 <= 0 ? y : y - 300;
  } else {
    OriginX = x - 185;
    OriginY = y - 260;
  }
  const StyleLook& look = FireLookOf(style);
  // One narrow cell per byte is enough room, since a wide glyph uses two bytes: 2 x 10 covers 18
  // and 2 x 16 covers 24.
  const std::size_t columns = textLength * static_cast<std::size_t>(look.narrowCell);
  Strip.assign(static_cast<std::size_t>(look.stripRows), std::vector<std::uint8_t>(columns, 0));
  RowWidths.assign(Rows, 0);
  RowEnds.assign(Rows, 0);
}

// Sets strip cells for the glyph's one bits, highest bit leftmost, and drops bits beyond the
// strip. ComposeColumn runs on from glyph to glyph and isn't set back here or in Prepare, so each
// text needs a fresh object.
void TOds_LetCharFire::ComposeGlyph(const std::vector<std::uint8_t>& bits, int bytesPerRow, int glyphRows, int cellWidth) {
  for (int row = 0; row < glyphRows && row < static_cast<int>(Strip.size()); ++row)
    for (int b = 0; b < bytesPerRow; ++b) {
      const std::uint8_t byte = bits[static_cast<std::size_t>(row * bytesPerRow + b)];
      for (int bit = 0; bit < 8; ++bit) {
        const int column = ComposeColumn + 8 * b + bit;
        if ((byte & (0x80 >> bit)) != 0 && column < static_cast<int>(Strip[static_cast<std::size_t>(row)].size()))
          Strip[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = 1;
      }
    }
  ComposeColumn += cellWidth;
}

void TOds_LetCharFire::SetText(std::uint8_t colour, std::uint8_t style, std::string_view text, std::uint32_t now) {
  Style = style == 2 ? 2 : 1;
  Colour = Style == 2 ? 5 : colour;
  const StyleLook& look = FireLookOf(Style);
  const bool small = Style == 1;
  // p is the 1-based position of the next byte. The last byte has no partner, so it's taken as
  // narrow.
  std::size_t p = 1;
  int r = 1;
  while (p <= text.size()) {
    std::uint16_t i = kNoGlyph;
    if (p < text.size()) {
      const Bytes big5 = GbToBig5(text.substr(p - 1, 2), true);
      if (big5.size() >= 2) i = GlyphIndex(static_cast<std::uint8_t>(big5[0]), static_cast<std::uint8_t>(big5[1]));
    }
    int advance = 0;
    if (i <= kLastGlyph) {
      // Small glyph 2 starts at 3840 + 30 x 2 = 3900.
      const std::int32_t offset = (small ? kSmallWideOffset : kLargeWideOffset) + look.wideSize * i;
      ComposeGlyph(FireGlyphBits(offset, look.wideSize, small ? 1 : 3), look.wideBytes, look.glyphRows, look.wideCell);
      p += 2;
      advance = look.wideCell;
    } else {
      const auto c = static_cast<std::uint8_t>(text[p - 1]);
      ComposeGlyph(FireGlyphBits(look.narrowSize * c, look.narrowSize, small ? 2 : 4), look.narrowBytes, look.glyphRows,
                   look.narrowCell);
      p += 1;
      advance = look.narrowCell;
    }
    const auto limit = [](int row) { return static_cast<std::size_t>(row * kRowBytes + 1); };
    // A glyph whose bytes run past the row's limit moves whole to the next row and counts towards
    // that width. Glyphs past the last row add no width and so get no dots.
    if (p > limit(r)) ++r;
    if (p <= limit(r) && r <= Rows) RowWidths[static_cast<std::size_t>(r - 1)] += advance;
  }
  Dots.clear();
  // The slots stay null until CreateDots fills them; both walk the strip up to the same total
  // width, so the numbers match.
  Dots.resize(static_cast<std::size_t>(CountDots()));
  CreateDots(now);
  StartTick = BatchTick = now;
}

int TOds_LetCharFire::CountDots() const {
  const int width = std::accumulate(RowWidths.begin(), RowWidths.end(), 0);
  int n = 0;
  for (const auto& row : Strip)
    for (int c = 0; c < width && c < static_cast<int>(row.size()); ++c) n += row[static_cast<std::size_t>(c)] == 1 ? 1 : 0;
  return n;
}

// Creates the dots text row by text row, so each row owns a contiguous run of indices, which
// RowEnds, ShowNextRow and Tick rely on.
void TOds_LetCharFire::CreateDots(std::uint32_t now) {
  const StyleLook& look = FireLookOf(Style);
  int d = 0, base = 0;
  for (int t = 0; t < Rows; ++t) {
    const int width = RowWidths[static_cast<std::size_t>(t)];
    for (int k = 0; k < static_cast<int>(Strip.size()); ++k)
      for (int c = 0; c < width; ++c) {
        const auto& row = Strip[static_cast<std::size_t>(k)];
        if (base + c >= static_cast<int>(row.size()) || row[static_cast<std::size_t>(base + c)] != 1) continue;
        if (d >= static_cast<int>(Dots.size())) continue;
        auto dot = std::make_unique<TOds_CharFire>(Colour, static_cast<std::uint8_t>(FireDraw(4) + 1), now);
        // Uses c without base, so all text rows form at the same place. Cell c 3, k 2 lands 15
        // right and 10 down of the origin.
        dot->TargetX = dot->X = dot->StartX = OriginX + 5 * c;
        dot->TargetY = dot->Y = dot->StartY = OriginY + 5 * k;
        dot->DotRow = static_cast<std::int16_t>(k);
        dot->DotColumn = static_cast<std::int16_t>(c);
        if (t == 0) {
          dot->X = dot->StartX = OriginX + look.launchX;
          dot->Y = dot->StartY = OriginY + look.launchY;
          dot->Visible = true;
          dot->Speed = look.launchSpeed;
        }
        Dots[static_cast<std::size_t>(d++)] = std::move(dot);
      }
    // Index of the row's last dot. A row without dots repeats the end before it, or -1 for the
    // first row.
    RowEnds[static_cast<std::size_t>(t)] = d - 1;
    base += width;
  }
  ShuffleOrders(d, RowEnds[0] + 1);
}

void TOds_LetCharFire::ShuffleOrders(int dots, int launched) {
  const auto shuffled = [](int n) {
    std::vector<int> order(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(order.begin(), order.end(), 0);
    // Fisher-Yates shuffle: the draw from 0 to i keeps the list a permutation, so no dot is
    // launched or removed twice.
    for (int i = n - 1; i > 0; --i) std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(FireDraw(i + 1))]);
    return order;
  };
  RemovalOrder = shuffled(dots);
  LaunchOrder = shuffled(launched);
}

void TOds_LetCharFire::ShowNextRow() {
  if (++ShownRow > Rows - 1) ShownRow = 0;
  // A dot belongs to the first row whose end isn't below its index. With ends 39 and 69, dot 40 is
  // in row 1.
  const auto rowOf = [this](std::size_t d) {
    int t = 0;
    while (t < Rows - 1 && static_cast<int>(d) > RowEnds[static_cast<std::size_t>(t)]) ++t;
    return t;
  };
  for (std::size_t d = 0; d < Dots.size(); ++d)
    if (Dots[d]) Dots[d]->Visible = rowOf(d) == ShownRow;
}

// Runs one step: wait, launch and flight, row switching, removal. Setting Finished still returns
// false; the next call returns true.
bool TOds_LetCharFire::Tick(std::uint32_t now, std::int32_t originX, std::int32_t originY) {
  if (Finished) return true;
  if (now - StartTick < kWaitMs) return false;
  const int firstRowDots = RowEnds.empty() ? 0 : RowEnds[0] + 1;
  if (!Settled) {
    if (!LaunchDone && now - BatchTick > kBatchMs) {
      for (int i = 0; i < kLaunchBatch; ++i) {
        // With no dots in the first row the launch counts as done at once, which lets the phase
        // below settle with zero resting dots.
        if (LaunchOrder.empty()) {
          LaunchDone = true;
          break;
        }
        TOds_CharFire& dot = *Dots[static_cast<std::size_t>(LaunchOrder[static_cast<std::size_t>(OrderPosition)])];
        dot.State = 2;
        dot.MoveTick = now;
        if (OrderPosition == static_cast<int>(LaunchOrder.size()) - 1) {
          LaunchDone = true;
          // Removal reuses this position for RemovalOrder, so it must start again from zero.
          OrderPosition = 0;
          break;
        }
        ++OrderPosition;
      }
      BatchTick = now;
    }
    int resting = 0;
    for (int d = 0; d < firstRowDots; ++d) {
      TOds_CharFire& dot = *Dots[static_cast<std::size_t>(d)];
      if (dot.Visible) {
        dot.Move(now);
        dot.Draw(false, originX, originY, now);
      }
      resting += dot.State == 1 ? 1 : 0;
    }
    // LaunchDone is needed too, so that dots at rest can't end the phase while others still wait
    // for their batch.
    if (resting == firstRowDots && LaunchDone) Settled = true;
    return false;
  }
  // A shown row without dots has no last dot to switch the rows: the firework ends there.
  const int shown = std::max(ShownRow, 0);
  const int rowStart = shown == 0 ? 0 : RowEnds[static_cast<std::size_t>(shown - 1)] + 1;
  if (RowEnds[static_cast<std::size_t>(shown)] < rowStart) {
    Finished = true;
    return false;
  }
  for (std::size_t d = 0; d < Dots.size(); ++d) {
    if (!Dots[d] || !Dots[d]->Visible) continue;
    const bool rowEnd = std::find(RowEnds.begin(), RowEnds.end(), static_cast<int>(d)) != RowEnds.end();
    // The hidden rows are skipped above, so the shown row's last dot alone can ask for a switch.
    if (Dots[d]->Draw(rowEnd, originX, originY, now)) SwitchRequest = !SwitchRequest;
  }
  if (SwitchRequest) {
    SwitchRequest = false;
    ShowNextRow();
    ++SwitchCount;
  }
  // Removal starts after 10 switches in the small style, or four per row in the large one, so 12
  // for three rows. Rows go on switching while dots vanish.
  const int switches = Style == 1 ? 10 : Rows * 4;
  if (SwitchCount >= switches && now - BatchTick > kBatchMs) {
    for (int i = 0; i < FireLookOf(Style).removalBatch; ++i) {
      if (OrderPosition >= static_cast<int>(RemovalOrder.size())) {
        Finished = true;
        break;
      }
      Dots[static_cast<std::size_t>(RemovalOrder[static_cast<std::size_t>(OrderPosition++)])].reset();
    }
    // Catches a batch that ends exactly on the last dot: 60 small dots finish with the second
    // batch of 30 and don't wait for a third.
    if (OrderPosition >= static_cast<int>(RemovalOrder.size())) Finished = true;
    BatchTick = now;
  }
  return false;
}

// --- the slots ---

std::array<std::unique_ptr<TOds_LetCharFire>, 10>& CharFireSlots() {
  static std::array<std::unique_ptr<TOds_LetCharFire>, 10> slots;
  return slots;
}

// Returned by reference, so callers can put in their own source. The default needs a bound of at
// least 1, which FireDraw ensures.
std::function<int(int bound)>& CharFireRandom() {
  static std::function<int(int)> random = [](int bound) {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, bound - 1)(engine);
  };
  return random;
}

// Replaces whatever the slot held, so earlier pointers to it die. An out-of-range slot is clamped:
// 12 uses index 9, and Slot, which counts from 1, becomes 10.
TOds_LetCharFire& StartCharFirework(int slot, int style, std::int32_t x, std::int32_t y, std::string_view text, int colour) {
  auto& held = CharFireSlots()[static_cast<std::size_t>(std::clamp(slot, 0, 9))];
  held = std::make_unique<TOds_LetCharFire>();
  held->Slot = static_cast<std::uint8_t>(std::clamp(slot, 0, 9) + 1);
  // The cut comes first because Prepare sizes rows and strip by the length of the very text
  // SetText composes.
  const Bytes cut = CutOnCharacter(text, TOds_LetCharFire::kMostTextBytes);
  held->Prepare(static_cast<std::uint8_t>(style), x, y, cut.size());
  held->SetText(static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(style), cut, FrameClock);
  return *held;
}

// Unlike StartCharFirework, a slot out of range isn't clamped but gives null, as an empty slot
// does.
TOds_LetCharFire* CharFirework(int slot) {
  if (slot < 0 || slot >= static_cast<int>(CharFireSlots().size())) return nullptr;
  return CharFireSlots()[static_cast<std::size_t>(slot)].get();
}

void ClearCharFireworks() {
  for (auto& firework : CharFireSlots()) firework.reset();
}

bool TickCharFireworks(std::int32_t originX, std::int32_t originY, const std::function<void(int slot)>& freed) {
  bool any = false;
  for (std::size_t i = 0; i < CharFireSlots().size(); ++i) {
    auto& firework = CharFireSlots()[i];
    if (!firework) continue;
    if (firework->Tick(FrameClock, originX, originY)) {
      // The slot is emptied before the callback, which gets the 0-based index and may start a new
      // firework there; this call's result doesn't count that one.
      firework.reset();
      if (freed) freed(static_cast<int>(i));
      continue;
    }
    any = true;
  }
  return any;
}

}  // namespace xv
