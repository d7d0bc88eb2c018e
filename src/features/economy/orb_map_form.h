// TOrb_MapForm: the own position on one of four large region pictures, over the whole screen,
// with the server's reported positions and the last looked-up one; the area map window opens it
// for the maps the regions cover and hides it again.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/qe_form.h"

namespace xv {

class TOrb_AddButton;

struct RegionPoint {
  std::int32_t x = 0, y = 0;
  bool operator==(const RegionPoint&) const = default;
};

// Where a map position lies on the world map: the point and its region 1..4 (0 = none).
struct WorldMapSpot {
  RegionPoint point;
  std::uint8_t region = 0;
};

class TOrb_MapForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kWidth = 800, kHeight = 600;
  static constexpr std::int32_t kMostMarks = 10;

  TOrb_MapForm();

  static bool IsOnWorldMap(std::uint16_t mapId);
  // Mode 1 also makes the spot's region the shown one and centres the view on it.
  WorldMapSpot Locate(std::uint8_t mode, std::uint16_t mapId, std::int32_t x, std::int32_t y);
  static WorldMapSpot Place(std::uint16_t mapId, std::int32_t x, std::int32_t y);
  void Scroll(std::int32_t direction);
  void ShowWorldMap();
  void UpdateMemberMarks();

  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;

  std::int32_t OwnMarkPicture = -1, ReportedMarkPicture = -1, LookedUpMarkPicture = -1;
  std::int32_t FramePicture = -1, RegionPicture = -1;
  std::int32_t OriginX = 0, OriginY = 0;
  std::int32_t RegionWidth = 0, RegionHeight = 0;
  std::uint8_t OwnRegion = 0;
  RegionPoint OwnMark, LookedUpMark;
  std::array<RegionPoint, kMostMarks> ReportedMarks{};
  std::array<TOrb_AddButton*, 4> ScrollButtons{};
  // The blink's draw of 0 or 1; the scene's random numbers unless a test sets it.
  std::function<std::uint32_t()> BlinkDraw;
};

// The world stage's instance, made on first use (none before).
TOrb_MapForm* OrbMapForm();
TOrb_MapForm& EnsureOrbMapForm();
void FreeOrbMapForm();

}  // namespace xv
