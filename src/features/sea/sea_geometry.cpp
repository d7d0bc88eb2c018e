/*
 * Answers fixed questions about sea maps (safe harbour, zone name, numerals), holds the sine
 * table, and runs the timed bar. The lookups read constant tables and keep no state. The sine
 * table is all zeros until BuildArcTable has run. A bar goes through Setup, which calls SetRects
 * and stamps the start; Draw then recomputes the fill from the clock before painting, so skipped
 * frames do not slow it.
 */
#include "features/sea/sea_geometry.h"

#include <cmath>
#include <numbers>

#include "core/gbk_text.h"
#include "features/sea/sea_links.h"
#include "resources/qe_cache_pic_db.h"
#include "ui/qe_label.h"
#include "resources/game_surfaces.h"

namespace xv {
namespace {

using namespace xv::literals;

struct SafeZone {
  std::uint16_t map;
  PixelRect rect;
};

constexpr std::array<SafeZone, 5> kSafeZones{{{9801, {10320, 1776, 10512, 2016}},
                                              {9804, {1200, 4704, 1487, 5072}},
                                              {9812, {10944, 8736, 11088, 9120}},
                                              {9813, {9936, 720, 10176, 912}},
                                              {9823, {11616, 4752, 11808, 5040}}}};

constexpr std::array<std::string_view, 10> kNumerals{"一"_gbk, "二"_gbk, "三"_gbk, "四"_gbk, "五"_gbk,
                                                     "六"_gbk, "七"_gbk, "八"_gbk, "九"_gbk, "十"_gbk};

Tqe_CachePicDB* PicturesIfMade() { return CachePicDBExists() ? &CachePicDB() : nullptr; }

ArcTableType& MutableArcTable() {
  static ArcTableType table{};
  return table;
}

}  // namespace

bool IsInSafeZone(std::uint16_t mapId, std::int32_t x, std::int32_t y) {
  // The first entry with the map's id decides the answer, so a second rectangle for the same map
  // would not be consulted.
  for (const SafeZone& zone : kSafeZones)
    if (zone.map == mapId)
      return zone.rect.left <= x && x < zone.rect.right && zone.rect.top <= y && y < zone.rect.bottom;
  return false;
}

bool IsInSafeZone(std::int32_t x, std::int32_t y) { return IsInSafeZone(sea::MapId(), x, y); }

Bytes SeaZoneName(std::uint16_t mapId) {
  // Both harbours need their own test before the modulo: 9853 leaves 53, which the range check
  // below would turn into an empty name.
  if (mapId == 9853) return Bytes("艋舯港"_gbk);
  if (mapId == 9854) return Bytes("赤嵌港"_gbk);
  const int k = mapId % 9800;
  // The zone is the id mod 9800 whatever the map: the callers ask only at sea.
  if (k < 1 || k > 30) return {};
  Bytes name = GbkString<"第">();
  if (k <= 10) {
    name += kNumerals[static_cast<std::size_t>(k - 1)];
  } else {
    // Above ten the name is two numerals, and a zero ones digit is written as 十: 23 gives 二三, 20
    // gives 二十.
    const int ones = k % 10 == 0 ? 10 : k % 10;
    name += kNumerals[static_cast<std::size_t>(k / 10 - 1)];
    name += kNumerals[static_cast<std::size_t>(ones - 1)];
  }
  name += "海域"_gbk;
  return name;
}

int NumeralIndex(std::string_view text) {
  // Only a whole single numeral matches; a two-numeral text such as 二三 gives 0.
  for (std::size_t i = 0; i < kNumerals.size(); ++i)
    if (kNumerals[i] == text) return static_cast<int>(i) + 1;
  return 0;
}

const ArcTableType& ArcTable() { return MutableArcTable(); }

void BuildArcTable() {
  ArcTableType& table = MutableArcTable();
  for (std::size_t i = 0; i < table.size(); ++i)
    table[i] = -std::sin(static_cast<double>(i) * std::numbers::pi / 180.0);
}

void TOds_TimeBar::Create() { *this = TOds_TimeBar(); }

void TOds_TimeBar::Setup(std::uint8_t kind, const PixelRect& inner, const PixelRect& outer, std::uint16_t frameColour,
                         std::uint16_t fillColour, std::int16_t duration) {
  // Kind and Duration must be stored before SetRects, which reads both.
  Kind = kind;
  Duration = duration;
  SetRects(inner, outer);
  FrameColour = frameColour;
  FillColour = fillColour;
  if (Tqe_CachePicDB* pictures = PicturesIfMade()) {
    if (kind == 3) {
      FillPicture = pictures->PictureByName("tbr001");
      BackPicture = pictures->PictureByName("tbr002");
    } else if (kind == 4) {
      FillPicture = pictures->PictureByName("seaf45");
    }
  }
  StartTick = sea::Now();
}

void TOds_TimeBar::SetRects(const PixelRect& inner, const PixelRect& outer) {
  InnerWidth = inner.right - inner.left;
  // A bar without a duration stays empty: no rate.
  Rate = Duration > 0 ? static_cast<double>(InnerWidth) / Duration * 2 : 0.0;
  Outer = outer;
  // Kind 2 starts with Fill covering the whole inner rectangle and Rest empty; the other kinds
  // start the other way round.
  const std::int32_t s = Kind == 2 ? inner.right : inner.left;
  Fill = {inner.left, inner.top, s, inner.bottom};
  FillStartX = s;
  Rest = {s, inner.top, inner.right, inner.bottom};
}

void TOds_TimeBar::Update() {
  // Unsigned subtraction keeps the elapsed time right when the tick counter wraps past zero.
  Elapsed = sea::Now() - StartTick;
  if (Fill.right - Fill.left < InnerWidth) {
    FillWidth = static_cast<std::int32_t>(static_cast<double>(Elapsed) * Rate / 2000.0);
    // The cap makes a finished fill exactly InnerWidth wide, which the equality test for Full
    // relies on.
    Fill.right = std::min(FillStartX + FillWidth, Fill.left + InnerWidth);
    Rest.left = Fill.right;
  }
  if (Fill.right - Fill.left == InnerWidth) Full = 1;
}

void TOds_TimeBar::Draw() {
  if (Kind != 2) Update();
  Tqe_CachePicDB* pictures = PicturesIfMade();
  const SurfaceView& back = GameBackSurface();
  if (Kind == 1 || Kind == 2) FillBox(back, Outer.left, Outer.top, Outer.right, Outer.bottom, FrameColour);
  if (Kind <= 2) {
    FillBox(back, Fill.left, Fill.top, Fill.right, Fill.bottom, FillColour);
    FillBox(back, Rest.left, Rest.top, Rest.right, Rest.bottom, 0xFFFF);
    return;
  }
  if (pictures == nullptr) return;
  if (Kind == 3) {
    pictures->DrawPicture(BackPicture, back, Outer.left, Outer.top, true);
    // Fill is in the picture's own coordinates, so its growing right edge uncovers more of the
    // picture while the screen position stays put.
    pictures->DrawPictureClipped(FillPicture, back, Fill, Outer.left + 6, Outer.top + 3, true);
  } else if (Kind == 4) {
    pictures->DrawPictureClipped(FillPicture, back, Fill, Outer.left, Outer.top + 442, true);
  }
}

}  // namespace xv
