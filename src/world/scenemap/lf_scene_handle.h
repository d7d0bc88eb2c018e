// TLF_SceneHandle: the one current picture scene (maps drawn from one large background picture):
// its 20-pixel blocking cells, four layers of placed elements and up to ten battle grids, loaded
// by number from the scene data archives; the per-frame queries and draws of the map view.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/kept_memory.h"
#include "world/scenemap/elm_handle.h"

namespace xv {

class Tqe_MrgFile;
class Tqe_PlainPic;

// The background of a picture scene; the real one is made from the scene background archives.
class SceneGround {
 public:
  virtual ~SceneGround() = default;
  virtual void FindScenePicture(std::string_view /*name*/) {}
  virtual void DrawView(Tqe_PlainPic& /*screen*/, std::int32_t /*vx*/, std::int32_t /*vy*/) {}
};

// What the scene asks of the rest of the world while loading and drawing.
struct SceneMapHooks {
  // The own character's map id (race maps, home maps, the weather item maps).
  std::function<std::int32_t()> ownMapId;
  // Whether a battle exists, and its kind and id.
  std::function<bool(std::int32_t& kind, std::int32_t& id)> battleState;
  // The weather steps of a load and the control bar's 22 event-stage flags.
  std::function<void()> loadWeather;
  std::function<void()> clearEventStages;
  std::function<bool(std::int32_t stage)> eventStageSet;
  // The organisation-hall editor's reference point.
  std::function<std::pair<std::int32_t, std::int32_t>()> hallReference;
  // The screen picture that scenes draw into.
  std::function<Tqe_PlainPic*()> screen;
};
SceneMapHooks& SceneMapHookSet();

// A battle grid: anchor, second point, and n x n cells of four bytes.
struct SceneBattleGrid {
  static constexpr std::int32_t kMaxSide = 251;
  std::uint8_t Flag = 0;
  std::array<std::int16_t, 8> Header{};  // [0], [1] anchor; [4], [5] second point
  std::int32_t Size = 0;
  KeptTable<std::array<std::uint8_t, 4>> Cells{static_cast<std::size_t>(kMaxSide) * kMaxSide, {0, 0, 0, 1}};  // [row][col]
  std::array<std::uint8_t, 4>& Cell(std::int32_t row, std::int32_t col) {
    return Cells[static_cast<std::size_t>(row * kMaxSide + col)];
  }
};

// A visible object of layer 3: its index and depth key.
struct TPTarray {
  std::int32_t Index = 0;
  std::int32_t Depth = 0;
};

class TLF_SceneHandle : public KeptLargeObject {
 public:
  static constexpr std::int32_t kCellPixels = 20;
  static constexpr std::int32_t kMaxRows = 350;
  static constexpr std::int32_t kMaxCols = 343;
  static constexpr std::int32_t kGridSide = 350;
  static constexpr std::int32_t kPackedRowBytes = 43;
  static constexpr std::int32_t kLayers = 4;  // layers 2..5
  static constexpr std::int32_t kLayerSlots = 200;
  static constexpr std::int32_t kMaxGrids = 10;
  static constexpr std::int32_t kObjectLayer = 3;

  TLF_SceneHandle();
  ~TLF_SceneHandle();
  TLF_SceneHandle(const TLF_SceneHandle&) = delete;
  TLF_SceneHandle& operator=(const TLF_SceneHandle&) = delete;

  // Makes the named scene current: a "g" battle-scene name or a decimal scene number (aliased).
  // The record is read whole into a staging copy and committed only when all of it is sound;
  // a record cut short or past a limit raises GameError and leaves the scene as it was (but for
  // the element reset). The name is set last. A name that is no number raises ConvertError.
  void LoadScene(std::string_view name);
  // The scene from a record's bytes, as LoadScene reads an archive entry (same checks, same
  // commit), named `entryName` once it is in.
  void LoadRecord(std::string_view record, const std::string& entryName);
  void ResetElements();
  void ResetBattleGrids();
  // The scene number whose record the number shares (itself when none).
  static void SceneAlias(std::int32_t& number);

  // Outside the scene is blocked.
  bool IsBlockedCell(std::int32_t row, std::int32_t col) const;
  // Moves the point onto a free cell, searching rings around it; a point with no free cell
  // within the searched rings stays as the first step left it. False then.
  bool FindFreePoint(std::int32_t& x, std::int32_t& y) const;
  std::int32_t NearestBattleGrid(std::int32_t x, std::int32_t y) const;
  // Draws the ground and layer 2; lists the objects of layer 3 near the view with depth keys.
  void CollectVisible(std::int32_t vx, std::int32_t vy, std::vector<TPTarray>& list, std::int32_t& count);
  struct Info {
    std::int32_t screenX = 0, screenY = 0;
    std::string name;
    std::int32_t count = 0;
  };
  // Index 0..199 of layer 3 (GameError otherwise).
  Info ElementInfo(std::int32_t vx, std::int32_t vy, std::int32_t index) const;
  void DrawElement(std::int32_t vx, std::int32_t vy, std::int32_t index, std::uint8_t mark, std::uint8_t tint);
  bool LaneObjectShown(std::int32_t index, std::int64_t number);
  void DrawTopLayer(std::int32_t vx, std::int32_t vy);
  // Values 0..last (last at most 199, and within the list) change the objects of layer 3.
  void SetObjectStates(const std::vector<std::int32_t>& values, std::int32_t last);
  void BlockFootprint(std::int32_t figure, std::int32_t x, std::int32_t y);
  bool WithinRange(std::int32_t r, std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by) const;

  std::int32_t PixelWidth() const { return pixelWidth_; }
  std::int32_t PixelHeight() const { return pixelHeight_; }
  std::int32_t Rows() const { return rows_; }
  std::int32_t Cols() const { return cols_; }
  bool Loaded() const { return loaded_; }
  const std::string& CurrentName() const { return currentName_; }
  const std::string& GroundName() const { return groundName_; }
  std::int32_t GridCount() const { return gridCount_; }
  SceneBattleGrid& Grid(std::int32_t i) { return grids_[static_cast<std::size_t>(i)]; }
  // Layer 2..5.
  std::int32_t LayerCount(std::int32_t layer) const { return layerCounts_[static_cast<std::size_t>(layer - 2)]; }
  TElmHandle& Element(std::int32_t layer, std::int32_t index);
  void SetCell(std::int32_t row, std::int32_t col, std::uint8_t value) { cells_[Cell(row, col)] = value; }
  void SetGround(std::unique_ptr<SceneGround> ground) { ground_ = std::move(ground); }

  std::uint8_t ObjectsShown = 1;
  std::uint8_t PartMark = 0;
  std::uint8_t TintKind = 0;

 private:
  struct Staged;
  static std::size_t Cell(std::int32_t row, std::int32_t col) {
    return static_cast<std::size_t>(row) * kGridSide + static_cast<std::size_t>(col);
  }
  static void ReadRecord(std::string_view record, Staged& staged);
  void Commit(Staged& staged, const std::string& entryName);
  void ApplyCorrections();
  ElementDrawMode Mode() const;
  Tqe_PlainPic* Screen() const;

  std::unique_ptr<SceneGround> ground_;
  std::string groundName_;
  std::int32_t rows_ = 0;
  std::int32_t cols_ = 0;
  KeptTable<std::uint8_t> cells_;
  bool loaded_ = false;
  std::string currentName_;
  std::vector<std::unique_ptr<Tqe_MrgFile>> dataArchives_;  // in search order: WSG99, WSG11 .. WSG2, WSG
  std::int32_t gridCount_ = 0;
  std::array<SceneBattleGrid, kMaxGrids> grids_;
  std::int32_t pixelWidth_ = 0;
  std::int32_t pixelHeight_ = 0;
  std::array<std::array<TElmHandle, kLayerSlots>, kLayers> layers_;
  std::array<std::int32_t, kLayers> layerCounts_{};
};

// The scene alias table is our data: the file replaces the built-in rows when present.
inline constexpr char kSceneAliasFile[] = "dat\\SceneAlias.txt";
struct SceneAliasPair {
  std::int32_t number = 0;
  std::int32_t target = 0;
};
// The pairs of an alias file's text ("number target" a line, '#' comments, blank lines), sorted,
// a repeated number keeping its first target; a line that is no pair of scene numbers is
// skipped and named in the faults returned.
std::vector<std::string> ParseSceneAliases(std::string_view text, std::vector<SceneAliasPair>& pairs);
// The built-in rows, replaced by the file's pairs when the file exists (its faults logged).
void ResetSceneAliases();
void LoadSceneAliasFile();

// The world's picture scene: made by the world creation, none once freed.
TLF_SceneHandle* SceneMap();
TLF_SceneHandle& CreateSceneMap();
void DestroySceneMap();

}  // namespace xv
