// The sea-zone layout editor of scene kind 12: the placed facilities in back-to-front order with
// their occupancy grid of 16-pixel cells, the placement tests (terrain, grid, area and the fixed
// safe areas), the ghost of the chosen facility, demolition, the two water gates' fixed points and
// the layout sent back to the server.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/sea/sea_zone_fort.h"

namespace xv {

// The water gates' anchors on the sea-zone map.
inline constexpr std::int32_t kWaterGate1X = 5344, kWaterGate1Y = 5584, kWaterGate2X = 4816, kWaterGate2Y = 5966;

// Map pixels; left and top inside, right and bottom outside.
struct SeaZoneRect {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Contains(std::int32_t x, std::int32_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  bool operator==(const SeaZoneRect&) const = default;
};

// One placed facility: its 9-byte object record, figure, kind and rectangle.
struct TPMW_SZ_Element {
  std::uint8_t Code = 0;
  std::uint16_t X = 0, Y = 0;
  std::int32_t Value = 0;
  std::uint16_t Figure = 0;
  std::uint8_t Kind = 0;
  SeaZoneRect Rect;
};

// A figure's footprint: rows x columns of 16-pixel cells, 1 where the facility stands.
struct TPMW_SBMatrixDef {
  std::int32_t Rows = 0, Columns = 0;
  std::vector<std::uint8_t> Cells;  // row-major
  bool At(std::int32_t row, std::int32_t column) const {
    return Cells[static_cast<std::size_t>(row * Columns + column)] != 0;
  }
};

class TPMW_SeaZoneEdit {
 public:
  static constexpr std::int32_t kMaxElements = 1000;
  static constexpr std::int32_t kGridColumns = 801, kGridRows = 594;
  static constexpr std::int32_t kMaxOriginX = 12016, kMaxOriginY = 8991;
  static constexpr std::uint8_t kGate = 6;
  enum Refusal : std::uint8_t { kNotSea = 2, kNotLand = 3, kTooSmall = 4, kWrongSize = 5 };

  TPMW_SeaZoneEdit();

  // The object list (a 16-bit count, 9-byte records) as the server sent it, in its order; records
  // beyond 1000 and a cut record are dropped.
  void LoadElements(std::string_view objects);

  // ---- Input (scene kind 12) ----
  void ScrollUp();
  void ScrollDown();
  void ScrollLeft();
  void ScrollRight();
  void SetMousePos(std::int32_t x, std::int32_t y);
  // A left press on the map at a screen point: places in add mode, demolishes in demolish mode.
  void MouseDown(std::int32_t x, std::int32_t y);
  void TryPlaceAt(std::int32_t x, std::int32_t y);
  // Records the pending placement of the chosen kind at a screen point; false with a refusal
  // reason when a footprint cell is on the wrong terrain or occupied.
  bool TestFootprint(std::int32_t x, std::int32_t y);
  void PlacePending();
  void ShowRefusal();
  void DemolishPicked();
  // The building window's gate question answered: adds or repairs a water gate.
  void OnGateAnswer(bool ok);
  // The layout and the stock string (0xA6 1), or the edit ended unchanged (0xA6 3).
  void SendLayout(std::string_view stock);

  // ---- Drawing ----
  void DrawElements() const;
  void DrawCursor();
  void DrawChosenAt(std::int32_t x, std::int32_t y) const;

  // ---- Tables and tests ----
  static std::uint16_t PictureOfKind(std::uint8_t kind);
  static std::uint8_t CodeOfKind(std::uint8_t kind);
  static std::uint8_t KindOfCode(std::uint8_t code);
  static std::int32_t InitialValue(std::uint8_t kind);
  static bool IsUndamaged(std::uint8_t kind, std::int32_t value) { return value == InitialValue(kind); }
  static std::uint16_t PictureOfCode(std::int32_t value, std::uint8_t code);
  // Rows and columns of a figure's footprint (0 x 0 for an unknown figure).
  static std::array<std::int32_t, 2> FootprintSize(std::uint16_t figure);
  static TPMW_SBMatrixDef BuildFootprint(std::uint16_t figure);
  static SeaZoneRect FacilityRect(std::int32_t x, std::int32_t y, std::uint8_t kind);
  // The building window's stock row of a kind (-1 for none).
  static int StockRowOfKind(std::uint8_t kind);
  bool IsFull() const { return static_cast<std::int32_t>(Elements.size()) >= kMaxElements; }
  bool IsCellFree(std::int32_t cx, std::int32_t cy) const;
  // The element standing on gate 0 or 1's place (-1 for none).
  int FindGate(int gate) const;
  // The count and records in list order.
  Bytes ObjectList() const;

  bool Changed = false;
  std::uint8_t RefusalReason = 0;
  std::vector<TPMW_SZ_Element> Elements;
  bool Armed = false;
  std::uint8_t Kind = 0;
  bool WorldPress = false;
  std::int32_t MouseX = 0, MouseY = 0;
  std::int32_t PendingX = 0, PendingY = 0;
  SeaZoneRect PendingRect;
  std::uint8_t Mode = 0;  // 0 add, 1 demolish
  std::int32_t Picked = -1;

 private:
  void MarkFootprint(std::int32_t left, std::int32_t top, std::uint8_t kind, std::uint8_t value);
  void PlaceGateAt(int gate);
  void RemoveGate(int index);
  std::pair<std::int32_t, std::int32_t> Origin() const;
  void ScrollTo(std::int32_t x, std::int32_t y);
  bool InSafeArea(std::int32_t mx, std::int32_t my) const;

  std::vector<std::uint8_t> Grid;  // [cell x][cell y]
  FortRegion SafeA, SafeB;
};

}  // namespace xv
