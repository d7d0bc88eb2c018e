// TVex_MapForm: the world map over the whole screen (Ctrl+M): one 400 x 300 page of the
// world-map canvas of nine pictures with its place labels and city markers, a blinking marker at
// the own position, up to ten position marks of message 149 and the last found player; four
// arrow buttons page the canvas. Any key or press outside the arrows closes it (the window
// manager's map-open mark).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/world_map_table.h"
#include "messages/own_state_messages.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

struct CanvasPoint {
  std::int32_t x = 0, y = 0;
  bool operator==(const CanvasPoint&) const = default;
};

// The last player found through the find service, as the scene controller keeps it.
struct FoundPlayerRecord {
  std::uint16_t mapId = 0;
  std::int32_t x = 0, y = 0;
  std::uint32_t arrivalTick = 0;
};

// What the window reads of other features; unset ports answer "none".
struct MapFormPorts {
  std::function<std::optional<FoundPlayerRecord>()> foundPlayer;
  std::function<void()> clearFoundArrival;
  // The vehicle the own character rides: its map position.
  std::function<std::optional<CanvasPoint>()> vehiclePosition;
  // The city map window (TOrb_MapForm): whether it has a picture of the own map, which it then
  // opens in the world map's place; hidden when the world map hides.
  std::function<bool()> cityMapShowsOwnMap;
  std::function<void()> hideCityMap;
};
MapFormPorts& MapFormPortSet();

class TVex_MapForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kPageWidth = 400, kPageHeight = 300;
  static constexpr std::uint8_t kPageCountX = 4, kPageCountY = 2;
  static constexpr std::uint32_t kFoundMarkMs = 60000;

  TVex_MapForm();

  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;

  void PageLeft();
  void PageRight();
  void PageUp();
  void PageDown();

  std::int32_t OriginX() const { return PageX * PageWidth; }
  std::int32_t OriginY() const { return PageX == 0 || PageX >= 2 ? PageY * PageHeight : 0; }
  // The pieces of the page and where they lie on the canvas, in drawing order.
  struct Piece {
    const char* name;
    CanvasPoint at;
  };
  std::vector<Piece> PagePieces() const;
  void DrawBackground();
  void DrawPlaceNames(std::int32_t originX, std::int32_t originY);
  void DrawCityMarkers();
  // The page of the own map (tile maps by the fixed rules, other scene kinds by the lists).
  void ChoosePage(std::uint16_t mapId, std::uint8_t sceneKind);

  // Canvas points of 12 x 12 markers' corners; none where the tables have no row.
  static CanvasPoint TileMapPoint(std::uint16_t mapId, std::int32_t x, std::int32_t y);
  std::optional<CanvasPoint> OwnPoint(std::uint16_t mapId, std::uint8_t sceneKind, std::int32_t x, std::int32_t y) const;
  std::optional<CanvasPoint> MarkPoint(const MapMark& mark) const;
  std::optional<CanvasPoint> FoundPoint(const FoundPlayerRecord& found, std::uint16_t ownMapId) const;
  // The fixed point of a few maps outside the tables, less the origin (x, y) it is asked for:
  // the markers take it as a canvas point (origin 0, 0) and take the page origin off when they
  // draw, so it never moves with the position on the map. None for any other map.
  static std::optional<CanvasPoint> ExtraMapOffset(std::uint16_t mapId, std::int32_t x, std::int32_t y);
  // At the first paint after the window opens: 1 draws the own map, 2 leaves it to the world map
  // window (the towns' groups in the picture scene, when that window has a view of the map).
  void ChooseMapMode();

  void SetMarks(const std::vector<MapMark>& marks);
  void ClearMarks() { MarkCount = 0; }

  std::int32_t OwnMarkPicture = 0;
  std::int32_t MarkPicture = 0;
  std::int32_t FoundMarkPicture = 0;
  std::int32_t PageX = 0, PageY = 0;
  std::int32_t PageWidth = kPageWidth, PageHeight = kPageHeight;
  std::uint8_t PageCountX = kPageCountX, PageCountY = kPageCountY;
  bool PageChosen = false;
  bool BlinkOn = false;
  std::array<MapMark, kMostMapMarks> Marks{};
  std::uint8_t MarkCount = 0;
  // 0 until the first paint decides it (set again at a paint while hidden), then ChooseMapMode's.
  std::uint8_t MapMode = 0;
  Tqe_Button* LeftButton = nullptr;
  Tqe_Button* RightButton = nullptr;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;

 private:
  void DrawMarks();
  void DrawFoundMark(const FoundPlayerRecord& found, std::uint16_t ownMapId);
  std::optional<CanvasPoint> TablePoint(std::uint8_t user, std::uint16_t mapId, std::uint16_t regionMap) const;
};

// The place tables: the resource root's "dat\WorldMap.txt", read on first use, else the
// built-in rows.
const WorldMapTable& WorldMapPlaces();
void ResetWorldMapPlaces();

// The world stage's instance (none outside it).
TVex_MapForm* MapForm();
// The map window made hidden with the world's hidden windows and freed with them.
void ConnectMapForm();

}  // namespace xv
