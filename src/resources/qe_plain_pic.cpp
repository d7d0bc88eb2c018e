/*
 * Loads plain 16-bit pictures from archive entries and draws other surfaces onto this one: copied,
 * tinted, additive, alpha-blended, scaled or in a checker pattern. Most whole-picture calls hand
 * the full source rectangle to their clipped form, which passes the placement and the key settings
 * to a pixel routine. The hover forms draw first and then test the mouse against the same
 * placement. The destination must have pixels before anything is drawn into it, or GameError is
 * raised.
 */
#include "resources/qe_plain_pic.h"

#include <algorithm>
#include <bit>
#include <string>

#include "core/errors.h"
#include "resources/bad_entry_log.h"
#include "resources/hover_pick.h"
#include "resources/placement.h"
#include "resources/qe_mrg_file.h"
#include "resources/surface_view.h"

namespace xv {
namespace {

Placement Place(std::int32_t x, std::int32_t y, const Tqe_MemSur& source, const PixelRect& s,
                const Tqe_MemSur& dest) {
  return PlaceRect(x, y, source.Width(), source.Height(), s, dest.Width(), dest.Height());
}

PixelRect Whole(const Tqe_MemSur& source) { return {0, 0, source.Width(), source.Height()}; }

// Keying needs a bit common to the caller's flag and the source's mask: mask 2 with flag 3 is
// keyed, mask 2 with flag 1 is not.
bool Keyed(const Tqe_MemSur& source, std::uint8_t flag) { return (flag & source.KeyMask()) != 0; }
// With no common bit the routine is given 0, whatever key colour the source has.
std::uint16_t KeyArgument(const Tqe_MemSur& source, std::uint8_t flag) {
  return Keyed(source, flag) ? source.KeyColour() : 0;
}

// Runs routine(placement) for a non-empty placement; a destination without pixels raises.
template <class Routine>
void DrawPlaced(Tqe_PlainPic& dest, std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                const PixelRect& s, Routine routine) {
  // Checked before the placement, so a missing destination raises even when nothing would have
  // been drawn.
  if (!dest.Allocated()) throw GameError("memory not load");
  const Placement p = Place(x, y, source, s, dest);
  if (!p.empty) routine(p);
}

}  // namespace

// Allocates anew even when the size is unchanged, so the earlier pixels are lost and all start at
// 0.
void Tqe_PlainPic::SetSize(std::int32_t width, std::int32_t height) { Allocate(width, height); }

// Fills the picture at its present size, so SetSize comes first. Bytes beyond the last pixel are
// ignored.
void Tqe_PlainPic::FromRgb24(std::span<const std::uint8_t> rgb) {
  const std::size_t count = static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height());
  // Dividing counts whole pixels only: a 2x2 picture needs 12 bytes, and 11 / 3 = 3 is too few.
  if (rgb.size() / 3 < count) throw RangeError("24-bit pixels shorter than the picture");
  std::uint16_t* out = Pixels();
  for (std::size_t i = 0; i < count; ++i)
    out[i] = Rgb565FromBgr(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
}

bool Tqe_PlainPic::LoadFromMrg(Tqe_MrgFile& archive, std::int32_t entry) {
  auto bad = [&](const std::string& what) {
    Release();
    LogBadEntryOnce(archive, entry, what);
    return false;
  };
  std::int32_t width = 0, height = 0;
  // Reading the width at offset 0 also places the cursor, so callers need not seek. The height
  // follows at 4, and the pixels are then read from 8.
  if (!archive.ReadValueAt(entry, width, 0) || !archive.ReadNextValue(entry, height))
    return bad("picture header missing");
  const std::optional<std::int64_t> pixelBytes = PictureBytes(width, height);
  // The 8 is the width and height in front of the pixels. A 10x4 picture needs 8 + 80 = 88 bytes;
  // a longer entry is accepted and its tail is not read.
  if (!pixelBytes || 8 + *pixelBytes > archive.MrgEntrySize(entry))
    return bad("picture of " + std::to_string(width) + "x" + std::to_string(height) +
               " does not fit the entry");
  // A reload at the same size reuses the storage, since every pixel is overwritten. After a failed
  // load Allocated is false, so new storage is made even if the size matches.
  if (!Allocated() || width != Width() || height != Height()) SetSize(width, height);
  const auto bytes = std::as_writable_bytes(
      std::span<std::uint16_t>(Pixels(), static_cast<std::size_t>(width) * height));
  // The read goes straight into the picture, so a short one has already overwritten part of it;
  // bad() therefore empties it.
  if (archive.MrgReadNext(entry, bytes) != *pixelBytes) return bad("picture pixels cut short");
  // The file holds each pixel low byte first. A big-endian machine reads 1F 00 as 0x1F00 and swaps
  // it to 0x001F.
  if constexpr (std::endian::native == std::endian::big) {
    for (std::uint16_t& p : std::span<std::uint16_t>(Pixels(), bytes.size() / 2))
      p = static_cast<std::uint16_t>(p >> 8 | p << 8);
  }
  return true;
}

void Tqe_PlainPic::DrawTo(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                          std::uint8_t flag) {
  DrawClipped(x, y, source, Whole(source), flag);
}

void Tqe_PlainPic::DrawClipped(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                               const PixelRect& s, std::uint8_t flag) {
  // This path does not go through DrawPlaced, so it makes the same check itself.
  if (!Allocated()) throw GameError("memory not load");
  DrawSurfaceRect(ViewOf(*this), x, y, source, s, Keyed(source, flag));
}

void Tqe_PlainPic::DrawTinted(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                              std::uint16_t tint) {
  DrawTintedClipped(x, y, source, Whole(source), tint);
}

// There is no flag here: the source's key colour is passed on whatever its key mask says.
void Tqe_PlainPic::DrawTintedClipped(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                                     const PixelRect& s, std::uint16_t tint) {
  DrawPlaced(*this, x, y, source, s, [&](const Placement& p) {
    CopyTintedKeyed(source.Pixels(), source.Pitch(), Pixels(), Pitch(), p.r, p.DestLeft(),
                    p.DestTop(), tint, source.KeyColour());
  });
}

void Tqe_PlainPic::DrawAdditive(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                                std::uint8_t flag) {
  DrawAdditiveClipped(x, y, source, Whole(source), flag);
}

void Tqe_PlainPic::DrawAdditiveClipped(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                                       const PixelRect& s, std::uint8_t flag) {
  DrawPlaced(*this, x, y, source, s, [&](const Placement& p) {
    BlendAddKeyed(source.Pixels(), source.Pitch(), Pixels(), Pitch(), p.r, p.DestLeft(), p.DestTop(),
                  KeyArgument(source, flag));
  });
}

void Tqe_PlainPic::DrawAlpha(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                             std::int32_t alpha, std::uint8_t flag) {
  DrawAlphaClipped(x, y, source, alpha, Whole(source), flag);
}

void Tqe_PlainPic::DrawAlphaClipped(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                                    std::int32_t alpha, const PixelRect& s, std::uint8_t flag) {
  DrawPlaced(*this, x, y, source, s, [&](const Placement& p) {
    BlendKeyedAlpha(source.Pixels(), source.Pitch(), Pixels(), Pitch(), p.r, p.DestLeft(),
                    p.DestTop(), KeyArgument(source, flag), alpha);
  });
}

void Tqe_PlainPic::DrawScaled(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                              std::int32_t scale, std::uint8_t flag) {
  DrawScaledClipped(x, y, source, scale, Whole(source), flag);
}

// The placement is worked out from the unscaled sizes; `scale` reaches only the pixel routine.
void Tqe_PlainPic::DrawScaledClipped(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                                     std::int32_t scale, const PixelRect& s, std::uint8_t flag) {
  DrawPlaced(*this, x, y, source, s, [&](const Placement& p) {
    CopyScaledKeyed(source.Pixels(), source.Pitch(), Pixels(), Pitch(), p.r, p.DestLeft(),
                    p.DestTop(), KeyArgument(source, flag), scale);
  });
}

// The key is a fixed 0, not the source's key colour. The last argument is the parity of the
// destination corner, so the pattern follows the destination: a corner at (3, 4) gives 1, and a
// move by one pixel flips it.
void Tqe_PlainPic::DrawChecker(std::int32_t x, std::int32_t y, const Tqe_MemSur& source) {
  DrawPlaced(*this, x, y, source, Whole(source), [&](const Placement& p) {
    CopyCheckerKeyed(source.Pixels(), source.Pitch(), Pixels(), Pitch(), p.r, p.DestLeft(),
                     p.DestTop(), 0, (p.DestLeft() + p.DestTop()) & 1);
  });
}

// Same fixed key and same parity as DrawChecker, so both forms choose their pixels from the same
// values at a given position.
void Tqe_PlainPic::DrawCheckerTinted(std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                                     std::uint16_t tint) {
  DrawPlaced(*this, x, y, source, Whole(source), [&](const Placement& p) {
    CopyCheckerTintedKeyed(source.Pixels(), source.Pitch(), Pixels(), Pitch(), p.r, p.DestLeft(),
                           p.DestTop(), tint, 0, (p.DestLeft() + p.DestTop()) & 1);
  });
}

bool Tqe_PlainPic::DrawWithHover(void* target, std::int32_t mouseX, std::int32_t mouseY,
                                 std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                                 std::uint8_t flag) {
  return DrawClippedWithHover(target, mouseX, mouseY, x, y, source, Whole(source), flag);
}

// The mouse must be over a pixel that was drawn: a point of the source outside the drawn
// rectangle (the next frame of a picture strip, say) never picks the widget.
bool Tqe_PlainPic::DrawClippedWithHover(void* target, std::int32_t mouseX, std::int32_t mouseY,
                                        std::int32_t x, std::int32_t y, const Tqe_MemSur& source,
                                        const PixelRect& s, std::uint8_t flag) {
  // Drawing comes first and does not depend on the mouse; a false result says only that the target
  // was not reported.
  DrawClipped(x, y, source, s, flag);
  std::int32_t sx = 0, sy = 0;
  // Covers also gives the source position under the mouse, which the key test below needs.
  if (!Place(x, y, source, s, *this).Covers(mouseX, mouseY, sx, sy)) return false;
  // Without keying, every covered pixel picks the target, even one in the key colour.
  if (Keyed(source, flag) && source.PixelIs(sx, sy, source.KeyColour())) return false;
  ReportHover(target);
  return true;
}

bool Tqe_PlainPic::DrawCheckerWithHover(void* target, std::int32_t mouseX, std::int32_t mouseY,
                                        std::int32_t x, std::int32_t y,
                                        const Tqe_MemSur& source) {
  DrawChecker(x, y, source);
  std::int32_t sx = 0, sy = 0;
  if (!Place(x, y, source, Whole(source), *this).Covers(mouseX, mouseY, sx, sy)) return false;
  // Picks only source pixels where sx + sy is odd and the colour is not 0. The 0 matches the key
  // that DrawChecker uses.
  if (source.PixelIsChecker(sx, sy, 0)) return false;
  ReportHover(target);
  return true;
}

// Compares areas only and writes the mask as one unbroken run, so the rows line up only when the
// destination has the source's width. Pixels beyond the source's count stay as they were.
bool Tqe_PlainPic::MakeCheckerMask(const Tqe_MemSur& source, Tqe_MemSur& destination) {
  const std::int64_t count = static_cast<std::int64_t>(source.Width()) * source.Height();
  if (static_cast<std::int64_t>(destination.Width()) * destination.Height() < count) return false;
  std::uint16_t* out = destination.Pixels();
  for (std::int32_t y = 0; y < source.Height(); ++y)
    for (std::int32_t x = 0; x < source.Width(); ++x) {
      // The key colour counts here without looking at the key mask. In row 0 of a 4-wide source
      // whose only key pixel is at x = 2, the mask is 0x0841, 0, 0, 0: x = 2 is even but keyed,
      // and the odd places are 0 in any case.
      const std::uint16_t p = source.Pixel(x, y);
      *out++ = p == source.KeyColour() ? 0 : ((x + y) % 2 == 0 ? 0x0841 : 0);
    }
  return true;
}

}  // namespace xv
