// The pieces the tile-map drawing keeps: a cached 48-pixel ground tile with one picture per
// water phase, a map-object kind of the object catalogue, and an entry of the object-picture
// cache.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/qe_cache_array.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"

namespace xv {

class TVex_Draw;

// A ground tile: Index is the phase shown, Filled[p] whether picture p holds the cell's ground.
struct TVex_CahPic : Tqe_CahPic {
  TVex_CahPic();
  std::array<Tqe_PlainPic, 3> Pictures;
};

// One object kind of the catalogue, drawn by the tile map that owns it.
class TVex_Com {
 public:
  static constexpr std::int8_t kNotAnimated = -1;

  explicit TVex_Com(TVex_Draw& owner) : owner_(&owner) {}

  // Draws the object at the screen position and runs the frame's hit tests; true when one of
  // them found this object under the mouse.
  bool Draw(std::int32_t x, std::int32_t y, std::int32_t position);
  // Advances the animation kept for the drawing position and selects the frame shown.
  void StepAnimation(std::int32_t position);
  // The work-area marker of the work objects 3544..3571 at the object's screen position: a farm
  // plot's stage and crop, a felled tree's stump, an emptied mine's stones, an emptied fishing
  // spot hidden. DrawnAsMarker then keeps the object picture away.
  void DrawWorkMarker(std::int32_t x, std::int32_t y, std::int32_t position);

  std::int32_t ObjectId = -1;
  std::string PictureName;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t AnchorX = 0;
  std::int32_t AnchorY = 0;
  std::int8_t FrameCount = kNotAnimated;
  std::int8_t FrameDelay = 0;
  PixelRect FrameRect{};
  bool DrawnAsMarker = false;

 private:
  // The cached picture of this object, loaded on first sight.
  const Tqe_Mem8bit& Picture();

  TVex_Draw* owner_;
};

struct TVex_ObjectCacheEntry {
  std::int32_t Id = -1;
  std::unique_ptr<Tqe_Mem8bit> Picture;
};

// What the tile map asks of the world above it while drawing: the work kind the child manager
// holds for the child-work cursor; for the work markers, the own character's map, whether the
// scene is the tile-map kind, a farm plot's growth stage and seed item, and the work areas (the
// area of a type under a map point, -1 none, and its state). Unset, they answer 0, no and -1.
struct FarmPlotView {
  std::uint8_t stage = 0;
  std::uint16_t seed = 0;
};
struct TileMapLinks {
  std::function<std::int32_t()> childWorkKind;
  std::function<std::int32_t()> ownMapId;
  std::function<bool()> tileScene;
  std::function<FarmPlotView(std::int32_t plot)> farmPlot;
  std::function<std::int32_t(std::int32_t x, std::int32_t y, std::int32_t type)> workAreaAt;
  std::function<std::uint8_t(std::int32_t type, std::int32_t area)> workAreaState;
};
// The fixed picture (FixedPictures index) of a plot's crop, by its seed item.
std::int32_t CropPictureIndex(std::uint16_t seed);
TileMapLinks& TileMapLinkSet();
void ResetTileMapLinks();

}  // namespace xv
