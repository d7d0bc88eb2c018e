// The tile map's ground: the textures of the grounds a map uses, the cache of 48-pixel tiles
// that follows the view (a tile is rendered again only when it is stale), the transitions that
// higher grounds spill onto lower neighbours, the water phases and the flowing maze-road
// textures, and the frame that puts ground, overlays and layer 0 together.
#include <algorithm>
#include <string>
#include <vector>

#include "core/code_convert.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "resources/ijl_jpg_to_bmp.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kCell = TVex_Draw::kCellPixels;
constexpr std::string_view kMissingTexture = "缺图"_gbk;

// Three numbers describe a ground and must not be mixed up: code is what a map cell stores, slot
// indexes TextureIndex, and the order is the row in kGroundTable. Code 8, for example, has slot 21
// and order 6. Slots must be unique and below kGroundKinds.
struct GroundKind {
  std::uint8_t code;
  std::uint8_t slot;
  std::string_view texture;
};

// By order: a ground of higher order spills over its lower neighbours.
constexpr std::array<GroundKind, TVex_Draw::kGroundKinds> kGroundTable = {{
    {0, 0, "Dirt1"},        {1, 1, "Poison"},       {2, 2, "Blood"},        {3, 3, "FireSt"},
    {10, 4, "GWater2"},     {4, 5, "Dirt2"},        {8, 21, "Dirt4"},       {12, 6, "Dirt3"},
    {20, 7, "Road1"},       {24, 14, "StonePlace1"}, {30, 15, "MudPlace1"}, {34, 13, "Desert2"},
    {35, 29, "Desert3"},    {36, 30, "Desert4"},    {37, 31, "DRoad"},      {38, 8, "Desert1"},
    {40, 9, "Leave"},       {44, 10, "Grass1"},     {48, 11, "Grass2"},     {52, 12, "Grass3"},
    {54, 26, "Grass4"},     {56, 27, "Grass5"},     {60, 22, "SnowGround"}, {62, 16, "Ice1"},
    {64, 17, "Snow1"},      {80, 18, "Water1"},     {84, 19, "Water2"},     {88, 20, "Water3"},
    {90, 23, "Water4"},     {92, 24, "Water5"},     {94, 25, "Water6"},     {96, 28, "GWater1"},
    {98, 32, "water13"},    {99, 33, "water14"},    {100, 34, "water15"},
}};

// The animated waters show the texture of one of three codes by phase.
constexpr std::array<std::array<std::int32_t, 3>, 3> kWaterPhases = {{{80, 84, 88}, {90, 92, 94}, {98, 99, 100}}};

// Only the first code of a group animates. A cell storing 80 runs through 80, 84 and 88, while a
// cell storing 84 gets null here and keeps showing its own texture.
const std::array<std::int32_t, 3>* WaterPhasesOf(std::int32_t code) {
  for (const auto& phases : kWaterPhases)
    if (phases[0] == code) return &phases;
  return nullptr;
}

// Gives -1 for a code that is not in the table; callers must test for it before indexing.
std::int32_t SlotOf(std::int32_t code) {
  const std::int32_t order = TVex_Draw::GroundOrder(code);
  return order < 0 ? -1 : kGroundTable[static_cast<std::size_t>(order)].slot;
}

std::string_view TextureNameOfSlot(std::int32_t slot) {
  for (const GroundKind& kind : kGroundTable)
    if (kind.slot == slot) return kind.texture;
  return {};
}

// These grounds take their texture origin from ScrollX and ScrollY instead of from the cell alone.
bool IsFlowing(std::int32_t code) { return code == 1 || code == 2 || code == 3 || code == 10; }
bool IsSpillingWater(std::int32_t code) { return code >= 80 && code <= 94; }

// With the other coast the six waters take their alternative textures "water7" .. "water12".
std::string TextureName(std::int32_t slot, bool coastAlt) {
  // The digit moves up by six, so "Water3" becomes "water9". The length and capital W keep
  // "GWater2" and "water13" out of this.
  const std::string_view name = TextureNameOfSlot(slot);
  if (coastAlt && name.size() == 6 && name.starts_with("Water") && name[5] >= '1' && name[5] <= '6')
    return "water" + std::to_string(name[5] - '0' + 6);
  return std::string(name);
}

// Gives null only for an ArchiveError; any other exception passes through to the caller.
std::unique_ptr<Tqe_MrgFile> OpenTextureArchive(std::string_view path) {
  try {
    return std::make_unique<Tqe_MrgFile>(path);
  } catch (const ArchiveError&) {
    return nullptr;  // the textures it would hold draw with the fallback
  }
}

// A 480 x 384 texture decoded from the first archive that holds the entry; none when no archive
// holds it or it cannot be decoded at that size.
std::unique_ptr<Tqe_PlainPic> DecodeTexture(std::initializer_list<Tqe_MrgFile*> archives, std::string_view name) {
  // The order of the archives is their priority, and null ones are skipped.
  for (Tqe_MrgFile* archive : archives) {
    if (!archive) continue;
    const std::int32_t entry = archive->MrgIndexOf(name);
    if (entry < 0) continue;
    TIJL_JpgToBmp jpeg;
    jpeg.IjlOpenEntry(entry, *archive);
    // An entry that is found but cannot be opened or is too small ends the search: later archives
    // are asked only when the name is absent. A larger picture is accepted and gives its top-left
    // 480 x 384 pixels.
    if (!jpeg.Open() || jpeg.Width() < TVex_Draw::kTextureWidth || jpeg.Height() < TVex_Draw::kTextureHeight)
      return nullptr;
    std::vector<std::uint8_t> rgb(TIJL_JpgToBmp::RowStride(TVex_Draw::kTextureWidth) * TVex_Draw::kTextureHeight);
    jpeg.IjlDecodeRect(rgb, 0, 0, TVex_Draw::kTextureWidth, TVex_Draw::kTextureHeight);
    auto texture = std::make_unique<Tqe_PlainPic>();
    texture->SetSize(TVex_Draw::kTextureWidth, TVex_Draw::kTextureHeight);
    texture->FromRgb24(rgb);
    return texture;
  }
  return nullptr;
}

}  // namespace

// Each water phase has a picture of its own, and grounds without phases use picture 0. All are
// sized here because rendering draws into them without sizing them.
TVex_CahPic::TVex_CahPic() {
  for (Tqe_PlainPic& picture : Pictures) picture.SetSize(kCell, kCell);
}

// The -1 of an unknown code sorts below every real ground: such a cell is spilled over by any
// known neighbour and never spills itself.
std::int32_t TVex_Draw::GroundOrder(std::int32_t code) {
  for (std::size_t order = 0; order < kGroundTable.size(); ++order)
    if (kGroundTable[order].code == code) return static_cast<std::int32_t>(order);
  return -1;
}

// Scans the whole map for the grounds in use and decodes just those, so the map's size, its cells
// and CoastAlt must be set first. Used slots get consecutive positions and the fallback follows
// them. A map with codes 0, 4 and 80 uses slots 0, 5, 18, 19 and 20, at positions 0 to 4, with the
// fallback at 5.
void TVex_Draw::LoadGroundTextures() {
  // -1 marks a slot the map does not use; TextureOfCode turns it into the fallback position.
  TextureIndex.fill(-1);
  std::array<bool, kGroundKinds> used{};
  bool unknownLogged = false;
  for (std::int32_t x = 0; x < MapWidth; ++x) {
    for (std::int32_t y = 0; y < MapHeight; ++y) {
      const std::int32_t code = Cell(x, y)[0];
      // Animated water needs the textures of all three phases, although the map stores only the
      // first code.
      if (const auto* phases = WaterPhasesOf(code)) {
        for (std::int32_t shown : *phases) used[static_cast<std::size_t>(SlotOf(shown))] = true;
      } else if (const std::int32_t slot = SlotOf(code); slot >= 0) {
        used[static_cast<std::size_t>(slot)] = true;
      } else if (!unknownLogged) {
        // Only the first unknown code of a load is logged, since one bad map could hold thousands
        // of such cells.
        LogError("TVex_Draw.LoadGroundTextures: ground code " + std::to_string(code) + " at (" + std::to_string(x) +
                 ", " + std::to_string(y) + ") is not a ground, drawn with the fallback texture");
        unknownLogged = true;
      }
    }
  }
  TextureCount = 0;
  for (std::size_t slot = 0; slot < used.size(); ++slot)
    if (used[slot]) TextureIndex[slot] = TextureCount++;

  FreeGroundTextures();
  // The extra place at index TextureCount is for the fallback.
  GroundTextures.resize(static_cast<std::size_t>(TextureCount) + 1);
  const auto newest = OpenTextureArchive("pic\\Vex_J5.mrg");
  const auto older = OpenTextureArchive("pic\\Vex_J4.mrg");
  for (std::size_t slot = 0; slot < used.size(); ++slot) {
    if (!used[slot]) continue;
    const std::string name = TextureName(static_cast<std::int32_t>(slot), CoastAlt);
    auto texture = DecodeTexture({newest.get(), older.get()}, name);
    if (!texture) {
      // The slot draws with the fallback texture instead of the decoder's last picture.
      LogError(name + std::string(kMissingTexture));
      ShowDisplayMessage(name + std::string(kMissingTexture));
    }
    // May store null; TextureAt then passes on to the fallback.
    GroundTextures[static_cast<std::size_t>(TextureIndex[slot])] = std::move(texture);
  }
  const auto base = OpenTextureArchive("pic\\Vex_J.mrg");
  auto fallback = DecodeTexture({base.get()}, TextureNameOfSlot(0));
  if (!fallback) {
    LogError(std::string(TextureNameOfSlot(0)) + std::string(kMissingTexture));
    // Even without the archive the last position holds a picture of full size, so rectangles cut
    // from it stay within its bounds.
    fallback = std::make_unique<Tqe_PlainPic>();
    fallback->SetSize(kTextureWidth, kTextureHeight);
  }
  GroundTextures.back() = std::move(fallback);
}

// References given out by TextureAt end here, except the one to its own black picture. Until the
// next load TextureAt returns that picture for every position.
void TVex_Draw::FreeGroundTextures() { GroundTextures.clear(); }

// Tries the texture at the position, then the fallback at TextureCount, then a static black
// picture, so callers always get something to draw, even before any load.
const Tqe_PlainPic& TVex_Draw::TextureAt(std::int32_t position) const {
  static const std::unique_ptr<Tqe_PlainPic> kBlack = [] {
    auto black = std::make_unique<Tqe_PlainPic>();
    black->SetSize(kTextureWidth, kTextureHeight);
    return black;
  }();
  const auto at = [&](std::int32_t p) -> const Tqe_PlainPic* {
    if (p < 0 || static_cast<std::size_t>(p) >= GroundTextures.size()) return nullptr;
    return GroundTextures[static_cast<std::size_t>(p)].get();
  };
  if (const Tqe_PlainPic* texture = at(position)) return *texture;
  if (const Tqe_PlainPic* fallback = at(TextureCount)) return *fallback;
  return *kBlack;
}

// Maps a cell's code to a position in GroundTextures and never gives -1. With WaterPhase 1, code
// 80 is looked up as 84, which is slot 19.
std::int32_t TVex_Draw::TextureOfCode(std::int32_t code) const {
  if (const auto* phases = WaterPhasesOf(code))
    code = (*phases)[static_cast<std::size_t>(std::clamp(WaterPhase, 0, 2))];
  const std::int32_t slot = SlotOf(code);
  if (slot < 0) return TextureCount;
  const std::int32_t position = TextureIndex[static_cast<std::size_t>(slot)];
  return position < 0 ? TextureCount : position;
}

// Leaves its result in TextureX and TextureY, which the next call overwrites, so the caller must
// use them at once.
void TVex_Draw::TextureOrigin(std::int32_t x, std::int32_t y, std::int32_t code) {
  // Flowing textures repeat every 9 x 7 tiles, 432 x 336 pixels, not over the full 480 x 384. The
  // spare tile lets a 48-pixel cut start anywhere: at most 431 + 48 = 479. For x = 8 and ScrollX =
  // 100 the origin is 484 % 432 = 52.
  if (IsFlowing(code)) {
    // The scroll may have run far below zero on one axis; the remainder is kept positive.
    TextureX = (((x % 9) * kCell + ScrollX) % 432 + 432) % 432;
    TextureY = (((y % 7) * kCell + ScrollY) % 336 + 336) % 336;
  } else {
    // Cells left of or above the map (drawn for a small map's margin) count from the texture's
    // far edge instead of outside it.
    TextureX = ((x % TextureTilesX + TextureTilesX) % TextureTilesX) * kCell;
    TextureY = ((y % TextureTilesY + TextureTilesY) % TextureTilesY) * kCell;
  }
}

// Takes the column first while the cache takes the row first. Both count from 1 at the view's
// first cell, and the cache must already hold an object there.
TVex_CahPic& TVex_Draw::TileAt(std::int32_t col, std::int32_t row) {
  TVex_CahPic* tile = TileCache.GetCell(row, col).Object;
  return *tile;
}

// Brings the 18 x 13 tiles of the view up to date and tells whether any was rendered, which
// DrawGround needs to know if its kept copies still hold.
bool TVex_Draw::RenderVisibleTiles() {
  bool drawn = false;
  for (std::int32_t y = FirstRow; y <= FirstRow + 12; ++y) {
    for (std::int32_t x = FirstCol; x <= FirstCol + 17; ++x) {
      const auto cell = Cell(x, y);
      // Such a cell is not rendered, yet DrawGround still copies whatever its cached tile holds.
      if (cell[2] != 0) continue;
      TVex_CahPic& tile = TileAt(x - FirstCol + 1, y - FirstRow + 1);
      const std::int32_t code = cell[0];
      // Set before the staleness test, because DrawGround picks the picture by Index even when
      // nothing is rendered in this frame.
      tile.Index = WaterPhasesOf(code) ? WaterPhase : 0;
      const auto phase = static_cast<std::size_t>(tile.Index);
      // Staleness is kept per phase, so a water tile is rendered once for each phase and
      // afterwards only switches pictures. Maze roads scroll and are rendered every frame.
      if (!MazeRoad && tile.Filled[phase]) continue;
      TextureOrigin(x, y, code);
      tile.Pictures[phase].DrawClipped(0, 0, TextureAt(TextureOfCode(code)),
                                       PixelRect{TextureX, TextureY, TextureX + kCell, TextureY + kCell}, 0);
      tile.Filled[phase] = 1;
      // The transitions are drawn onto the picture just filled, so they must follow it.
      DrawTransitions(x, y);
      drawn = true;
    }
  }
  return drawn;
}

// Without a last view the next frame cannot count as still, so no copy is taken or used in it.
void TVex_Draw::ForgetKeptGround() {
  LastGroundView.reset();
  for (KeptGroundCopy& kept : KeptGrounds) kept.valid = false;
}

// One copy per phase, since animated water shows different pictures in each.
TVex_Draw::KeptGroundCopy& TVex_Draw::KeptGroundOfPhase() {
  return KeptGrounds[static_cast<std::size_t>(std::clamp(WaterPhase, 0, 2))];
}

// Copies the cached tiles to the surface, or a kept copy of the result when nothing changed. After
// a change the first frame draws and notes the view, the second draws and keeps its pixels, and
// from the third on they are copied, separately for each phase.
void TVex_Draw::DrawGround(Tqe_PlainPic& surface, std::int32_t x, std::int32_t y, bool tilesDrawn) {
  // The 18 x 13 tiles from the view's cell cover every column of a surface up to 817 pixels
  // wide and the rows down to 624 less the view's offset, when the view starts inside the map.
  constexpr std::int32_t kCoveredWidth = 18 * kCell - (kCell - 1);
  const std::int32_t rows = std::min(surface.Height(), 13 * kCell - OffsetY);
  // A copy is worth keeping only where the tiles overwrite every pixel of it; otherwise it would
  // also hold whatever lay on the surface before.
  const bool keepable = !MazeRoad && x >= 0 && y >= 0 && surface.Allocated() && surface.Width() <= kCoveredWidth &&
                        rows > 0;
  const GroundView view{x, y, surface.Width(), surface.Height()};
  const bool still = keepable && !tilesDrawn && LastGroundView == view;
  if (!still) ForgetKeptGround();
  LastGroundView = keepable ? std::optional<GroundView>(view) : std::nullopt;
  // Meaningful only when still is true, which includes rows > 0.
  const auto words = static_cast<std::size_t>(surface.Width()) * static_cast<std::size_t>(rows);
  KeptGroundCopy& kept = KeptGroundOfPhase();
  if (still && kept.valid) {
    std::copy_n(kept.pixels.data(), words, surface.Pixels());
    return;
  }
  for (std::int32_t r = 1; r <= 13; ++r) {
    for (std::int32_t c = 1; c <= 18; ++c) {
      TVex_CahPic& tile = TileAt(c, r);
      // For x = 100 FirstCol is 2, so the first column lands at 96 - 100 = -4.
      surface.DrawTo((FirstCol + c - 1) * kCell - x, (FirstRow + r - 1) * kCell - y,
                     tile.Pictures[static_cast<std::size_t>(tile.Index)], 0);
    }
  }
  // Taken before DrawFrame goes on to coast and mountains, so the copy holds ground alone.
  if (still) {
    kept.pixels.assign(surface.Pixels(), surface.Pixels() + words);
    kept.valid = true;
  }
}

// Ascending, so that the highest ground is drawn last and lies on top.
void TVex_Draw::SortNeighbours(std::array<Neighbour, 8>& neighbours) {
  for (std::size_t i = 0; i < neighbours.size(); ++i)
    for (std::size_t m = i + 1; m < neighbours.size(); ++m)
      if (neighbours[m].Order < neighbours[i].Order) std::swap(neighbours[i], neighbours[m]);
}

void TVex_Draw::DrawTransitions(std::int32_t x, std::int32_t y) {
  static constexpr std::array<std::array<std::int32_t, 2>, 8> kAround = {
      {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
  const std::int32_t own = GroundOrder(Cell(x, y)[0]);
  std::array<Neighbour, 8> neighbours{};
  for (std::size_t k = 0; k < kAround.size(); ++k) {
    const std::int32_t nx = x + kAround[k][0];
    const std::int32_t ny = y + kAround[k][1];
    Neighbour& n = neighbours[k];
    // The direction points from the neighbour back to this cell, as an index into kAround: the
    // upper-left neighbour, k = 0, gets 7, which is (1, 1). It selects the row of the mask
    // picture.
    n.Direction = 7 - static_cast<std::int32_t>(k);
    if (nx < 0 || ny < 0 || nx >= MapWidth || ny >= MapHeight) continue;  // order 0: never drawn
    const auto cell = Cell(nx, ny);
    n.Inside = true;
    n.Order = GroundOrder(cell[0]);
    n.Code = cell[0];
    n.Style = cell[1];
  }
  SortNeighbours(neighbours);
  for (const Neighbour& n : neighbours)
    if (n.Inside && n.Order > own) DrawTransition(x, y, n.Style, n.Direction, n.Code);
}

// Cuts the neighbour's texture to shape in ScratchTile, then lays it over the cell's tile. The
// cell must be within the view and its tile's Index already set.
void TVex_Draw::DrawTransition(std::int32_t x, std::int32_t y, std::int32_t style, std::int32_t direction,
                               std::int32_t code) {
  // Codes 80 to 94 spill only onto each other, never onto land, whatever the order says.
  if (IsSpillingWater(code) && !IsSpillingWater(Cell(x, y)[0])) return;
  // The origin comes from the receiving cell, so the spilled texture continues the neighbour's
  // pattern without a seam.
  TextureOrigin(x, y, code);
  ScratchTile.DrawClipped(0, 0, TextureAt(TextureOfCode(code)),
                          PixelRect{TextureX, TextureY, TextureX + kCell, TextureY + kCell}, 0);
  // Mask columns go by style and rows by direction: style 2 with direction 7 starts at (96, 336).
  const std::int32_t mx = style * kCell;
  const std::int32_t my = direction * kCell;
  ScratchTile.DrawClipped(0, 0, *TransitionMasks, PixelRect{mx, my, mx + kCell, my + kCell}, 1);
  TVex_CahPic& tile = TileAt(x - FirstCol + 1, y - FirstRow + 1);
  tile.Pictures[static_cast<std::size_t>(tile.Index)].DrawTo(0, 0, ScratchTile, 1);
}

Tqe_PlainPic& TVex_Draw::DrawSurface() { return DrawTarget ? *DrawTarget : ScreenPic(); }

// Draws one frame for the view whose top-left is map pixel (x, y). The order matters: cache
// position and water phase come before the tiles, the tiles before the ground, and the overlays
// last. The list is emptied and refilled by CollectLayer1.
void TVex_Draw::DrawFrame(std::int32_t x, std::int32_t y, std::vector<std::int32_t>& list) {
  FirstCol = x / kCell;
  FirstRow = y / kCell;
  OffsetX = x % kCell;
  OffsetY = y % kCell;
  WorkTargetKind = -1;
  // -1 means there is no earlier frame to build on, so the whole cache is cleared.
  if (LastFirstCol == -1) {
    TileCache.ClearAll(FirstRow - 1, FirstCol - 1);
    ForgetKeptGround();
  } else if (FirstCol != LastFirstCol || FirstRow != LastFirstRow) {
    // The cache's origin is one cell before the view because TileAt counts from 1.
    TileCache.ScrollAndClear(FirstRow - 1, FirstCol - 1);
    ForgetKeptGround();
  }

  if (CoastAlt) {
    if (FrameClock - LastPhaseTick > 1200) {
      WaterPhase = (WaterPhase + 1) % 3;
      LastPhaseTick = FrameClock;
    }
  } else {
    // Frames 0 to 6 show phase 0, 7 to 13 phase 1 and 14 to 19 phase 2.
    WaterPhase = (FrameCounter % 20) / 7;
  }
  const bool tilesDrawn = RenderVisibleTiles();
  // The ground covers every column of the world picture down to 624 pixels less the offset when
  // the view starts inside the map: the frame's clear is left out there.
  const std::int32_t covered = x >= 0 && y >= 0 ? 13 * kCell - OffsetY : 0;
  DrawGround(DrawTarget ? *DrawTarget : ScreenPicUnder(covered), x, y, tilesDrawn);
  DrawCoast();
  DrawMountains();
  DrawLayer0();
  list.clear();
  CollectLayer1(list);

  // The wrap at 100 is a multiple of the 20-frame water cycle, so the phases run on without a
  // jump.
  FrameCounter = (FrameCounter + 1) % 100;
  if (MazeRoad) {
    if (FrameCounter % 6 == 0) {
      ScrollX -= ScrollSpeedX;
      ScrollY -= ScrollSpeedY;
    }
    // Adding 432 or 336 does not change the picture, as TextureOrigin works modulo the same
    // numbers.
    if (ScrollX < 0) ScrollX += 432;
    if (ScrollY < 0) ScrollY += 336;
  }
  // Compared in the next frame to decide whether the cache must scroll.
  LastFirstCol = FirstCol;
  LastFirstRow = FirstRow;
}

}  // namespace xv
