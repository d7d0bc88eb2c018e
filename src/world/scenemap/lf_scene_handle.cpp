/*
 * Loads a picture scene from the first data archive that holds its record, then serves its blocked
 * cells, battle grids and layered elements. LoadScene settles the entry name, ReadRecord parses
 * and checks the whole record into a staged copy, and only then does Commit overwrite the live
 * cells, grids and elements. For a frame, CollectVisible paints the ground and the lowest layer
 * and lists the objects in reach, DrawElement paints one object by its index, and DrawTopLayer
 * paints what lies above. Battle state, own map, screen and hall reference come from hooks that
 * may be unset.
 */
#include "world/scenemap/lf_scene_handle.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "core/single_instance.h"
#include "core/xv_log.h"
#include "resources/ground_handle.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"

namespace xv {
namespace {

constexpr std::size_t kNameField = 51;
// 2 bytes of interval, 51 of name, six 2-byte fields and four single bytes make 69; the w x h
// bytes that follow are extra.
constexpr std::size_t kElementFixedBytes = 69;
constexpr std::size_t kGridFixedBytes = 9;
constexpr std::int32_t kSearchRings = 40;

// Reads the record's little-endian fields; a field past the end raises GameError.
class RecordCursor {
 public:
  explicit RecordCursor(std::string_view bytes) : bytes_(bytes) {}
  std::uint32_t Unsigned(std::size_t n) {
    Need(n);
    std::uint32_t v = 0;
    // The lowest byte comes first, so 0x34 0x12 reads as 0x1234. The cast to an unsigned byte
    // keeps values from 0x80 up from spreading their sign into the higher bits.
    for (std::size_t i = 0; i < n; ++i) v |= std::uint32_t{static_cast<std::uint8_t>(bytes_[at_ + i])} << (8 * i);
    at_ += n;
    return v;
  }
  std::string_view Take(std::size_t n) {
    Need(n);
    const std::string_view part = bytes_.substr(at_, n);
    at_ += n;
    return part;
  }
  // A length byte and a fixed field of 50 characters.
  std::string ShortString() {
    const std::string_view field = Take(kNameField);
    // A length byte above 50 is cut to 50, and the cursor moves on by the full 51 bytes whatever
    // the length says.
    const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(field[0]), kNameField - 1);
    return std::string(field.substr(1, length));
  }

 private:
  void Need(std::size_t n) const {
    // at_ never passes the end, so this subtraction cannot wrap below zero.
    if (n > bytes_.size() - at_)
      throw GameError("scene record ends at byte " + std::to_string(bytes_.size()) + " before a field of " +
                      std::to_string(n) + " bytes at " + std::to_string(at_));
  }
  std::string_view bytes_;
  std::size_t at_ = 0;
};

void Limit(std::uint32_t value, std::uint32_t most, const char* what) {
  if (value > most)
    throw GameError(std::string("scene record: ") + what + " " + std::to_string(value) + " above " + std::to_string(most));
}

bool ParseNumber(std::string_view text, std::int32_t& value) {
  // The whole text must be one number that fits 32 bits: "12a", an empty text and a leading space
  // all fail.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

struct ElementRecord {
  std::uint16_t interval = 0;
  std::string name;
  std::uint16_t frameWidth = 0, frameHeight = 0, x = 0, y = 0;
  std::int16_t depthRow = 0;
  std::uint8_t kind = 0, frameCount = 0, w = 0, h = 0;
};

// Which battles keep the two battle-scene names apart.
bool SwapsBattleScenes() {
  std::int32_t kind = 0;
  std::int32_t id = 0;
  const auto& battle = SceneMapHookSet().battleState;
  // Without a running battle the two names are swapped too; only a battle of kind 3 with an id
  // from 5609 to 5708 keeps them as asked.
  if (!battle || !battle(kind, id)) return true;
  return !(kind == 3 && id >= 5609 && id <= 5708);
}

bool SceneBattleRuns() {
  std::int32_t kind = 0;
  std::int32_t id = 0;
  const auto& battle = SceneMapHookSet().battleState;
  return battle && battle(kind, id);
}

// The scene's background from the scene background archives, drawn as tiles around the view.
class SceneBackgroundGround final : public SceneGround {
 public:
  void FindScenePicture(std::string_view name) override { handle_.FindScenePicture(name); }
  void DrawView(Tqe_PlainPic& screen, std::int32_t vx, std::int32_t vy) override { handle_.DrawGround(vx, vy, &screen); }

 private:
  TGroundHandle handle_;
};

std::int32_t OwnMapId() {
  const auto& own = SceneMapHookSet().ownMapId;
  return own ? own() : 0;
}

}  // namespace

// ReadRecord has checked each count and size against its limit by the time this is full, so Commit
// indexes the fixed arrays without testing again.
struct TLF_SceneHandle::Staged {
  std::string groundName;
  std::uint16_t pixelWidth = 0, pixelHeight = 0, rows = 0, cols = 0;
  std::vector<std::uint8_t> packed;  // rows x (cols div 8 + 1)
  std::array<std::int32_t, kLayers> counts{};
  std::array<std::vector<ElementRecord>, kLayers> elements;
  struct Grid {
    std::array<std::int16_t, 4> words{};
    std::uint8_t n = 0;
    // A view into the record's bytes, not a copy, so the record must outlive the staged scene.
    std::string_view cells;
  };
  std::vector<Grid> grids;
};

// One set for the whole program, made on first use. The functions here test a hook before calling
// it; an unset one means no battle, map 0, no screen or no reference point.
SceneMapHooks& SceneMapHookSet() {
  static SceneMapHooks hooks;
  return hooks;
}

TLF_SceneHandle::TLF_SceneHandle() : cells_(static_cast<std::size_t>(kGridSide) * kGridSide, 0) {
  OpenScenePictureArchives();
  ResetSceneAliases();
  LoadSceneAliasFile();
  ground_ = std::make_unique<SceneBackgroundGround>();
  // The order is the search order: WSG99 first, then 11 down to 2, then the plain WSG.dat. A
  // record in an earlier archive hides those of the same name in later ones, and an archive that
  // failed to open stays as a null slot that LoadScene skips.
  dataArchives_.push_back(OpenSceneArchive("dat\\WSG99.dat"));
  for (int n = 11; n >= 2; --n) dataArchives_.push_back(OpenSceneArchive("dat\\WSG" + std::to_string(n) + ".dat"));
  dataArchives_.push_back(OpenSceneArchive("dat\\WSG.dat"));
}

// Gives back the use of the shared picture archives that the constructor took.
TLF_SceneHandle::~TLF_SceneHandle() { CloseScenePictureArchives(); }

TElmHandle& TLF_SceneHandle::Element(std::int32_t layer, std::int32_t index) {
  // Callers number the layers 2 to 5 and storage runs from 0 to 3, so Element(4, 7) is slot 7 of
  // layers_[2]. The index is held to the fixed slot count, not to the number of elements loaded.
  if (layer < 2 || layer > 5 || index < 0 || index >= kLayerSlots)
    throw GameError("no scene element " + std::to_string(index) + " in layer " + std::to_string(layer));
  return layers_[static_cast<std::size_t>(layer - 2)][static_cast<std::size_t>(index)];
}

void TLF_SceneHandle::ResetElements() {
  for (auto& layer : layers_)
    for (TElmHandle& e : layer) {
      e.State = 0;
      // LoadPicture leaves the picture alone when no archive holds the name, so without this an
      // element could show its picture from the previous scene.
      e.ClearPicture();
    }
}

void TLF_SceneHandle::ResetBattleGrids() {
  gridCount_ = 0;
  for (SceneBattleGrid& grid : grids_) {
    grid.Flag = 0;
    grid.Header.fill(0);
    // The loops run over the Size of the outgoing scene, so this has to happen before Commit
    // writes the new sizes.
    for (std::int32_t r = 0; r < grid.Size; ++r)
      for (std::int32_t c = 0; c < grid.Size; ++c) grid.Cell(r, c) = {0, 0, 0, 1};
  }
}

void TLF_SceneHandle::LoadScene(std::string_view requested) {
  std::string name(requested);
  if (!name.empty() && name[0] == 'g') {
    if (SwapsBattleScenes()) {
      if (name == "g11314")
        name = "g11311";
      else if (name == "g11311")
        name = "g11314";
    }
  } else {
    std::int32_t number = 0;
    // Raised before the hooks run and before anything of the current scene is touched.
    if (!ParseNumber(name, number)) throw ConvertError("'" + name + "' is not a valid scene number");
    SceneAlias(number);
    // Writing the number back drops leading zeros, so "007" becomes "7" and the padding below
    // makes it "0007", the same name that "7" gives.
    name = std::to_string(number);
  }
  // The hooks run ahead of the test for the same scene, so asking again for the current one still
  // clears the event stages and, outside battle, loads the weather.
  if (!SceneBattleRuns())
    if (const auto& weather = SceneMapHookSet().loadWeather) weather();
  if (const auto& clear = SceneMapHookSet().clearEventStages) clear();
  if (name.size() < 4) name.insert(0, 4 - name.size(), '0');
  // Compared after swap, alias and padding, so two requests that lead to the same entry count as
  // one scene.
  if (name == currentName_) return;
  ResetElements();

  for (const auto& archive : dataArchives_) {
    if (!archive) continue;
    const std::int32_t entry = archive->MrgIndexOf(name);
    if (entry < 0) continue;
    // The first hit is final: if its record is malformed the error goes to the caller and the
    // later archives are not tried.
    LoadRecord(archive->MrgReadEntry(entry), name);
    return;
  }
}

void TLF_SceneHandle::LoadRecord(std::string_view record, const std::string& entryName) {
  Staged staged;
  ReadRecord(record, staged);
  Commit(staged, entryName);
}

void TLF_SceneHandle::ReadRecord(std::string_view record, Staged& s) {
  // The sequence of reads is the record's layout. Each read moves the cursor, so none can be moved
  // or left out, not even those whose value is dropped.
  RecordCursor in(record);
  s.groundName = in.ShortString();
  s.pixelWidth = static_cast<std::uint16_t>(in.Unsigned(2));
  s.pixelHeight = static_cast<std::uint16_t>(in.Unsigned(2));
  s.rows = static_cast<std::uint16_t>(in.Unsigned(2));
  Limit(s.rows, kMaxRows, "rows");
  s.cols = static_cast<std::uint16_t>(in.Unsigned(2));
  Limit(s.cols, kMaxCols, "cols");
  // A row takes cols / 8 + 1 bytes even when cols divides evenly: 16 columns use 3 bytes, as do
  // 20. Commit has to step by the same width.
  const std::string_view packed = in.Take(static_cast<std::size_t>(s.rows) * (s.cols / 8 + 1));
  s.packed.assign(packed.begin(), packed.end());
  for (std::int32_t& count : s.counts) {
    count = static_cast<std::int32_t>(in.Unsigned(2));
    // A count equal to kLayerSlots is allowed, since the last index used is one less.
    Limit(static_cast<std::uint32_t>(count), kLayerSlots, "layer count");
  }
  for (std::size_t layer = 0; layer < s.elements.size(); ++layer) {
    for (std::int32_t i = 0; i < s.counts[layer]; ++i) {
      ElementRecord e;
      e.interval = static_cast<std::uint16_t>(in.Unsigned(2));
      e.name = in.ShortString();
      e.frameWidth = static_cast<std::uint16_t>(in.Unsigned(2));
      e.frameHeight = static_cast<std::uint16_t>(in.Unsigned(2));
      e.x = static_cast<std::uint16_t>(in.Unsigned(2));
      e.y = static_cast<std::uint16_t>(in.Unsigned(2));
      in.Unsigned(2);
      e.depthRow = static_cast<std::int16_t>(in.Unsigned(2));
      e.kind = static_cast<std::uint8_t>(in.Unsigned(1));
      e.frameCount = static_cast<std::uint8_t>(in.Unsigned(1));
      e.w = static_cast<std::uint8_t>(in.Unsigned(1));
      e.h = static_cast<std::uint8_t>(in.Unsigned(1));
      // Skips one byte for each cell of the element, 6 for a 3 x 2 one; otherwise the next element
      // would be read from the wrong place.
      in.Take(static_cast<std::size_t>(e.w) * e.h);
      s.elements[layer].push_back(std::move(e));
    }
  }
  in.Unsigned(1);
  const std::uint32_t grids = in.Unsigned(1);
  Limit(grids, kMaxGrids, "grid count");
  for (std::uint32_t g = 0; g < grids; ++g) {
    Staged::Grid grid;
    for (std::int16_t& w : grid.words) w = static_cast<std::int16_t>(in.Unsigned(2));
    grid.n = static_cast<std::uint8_t>(in.Unsigned(1));
    Limit(grid.n, SceneBattleGrid::kMaxSide, "grid size");
    // Four bytes a cell, so a grid of side 5 takes 100 bytes.
    grid.cells = in.Take(static_cast<std::size_t>(grid.n) * grid.n * 4);
    s.grids.push_back(grid);
  }
  static_assert(kElementFixedBytes == 69 && kGridFixedBytes == 9);
}

void TLF_SceneHandle::Commit(Staged& s, const std::string& entryName) {
  groundName_ = s.groundName;
  pixelWidth_ = s.pixelWidth;
  pixelHeight_ = s.pixelHeight;
  rows_ = s.rows;
  cols_ = s.cols;
  const std::size_t rowBytes = static_cast<std::size_t>(cols_ / 8 + 1);
  for (std::int32_t r = 0; r < rows_; ++r)
    for (std::int32_t c = 0; c < cols_; ++c) {
      const std::uint8_t byte = s.packed[static_cast<std::size_t>(r) * rowBytes + static_cast<std::size_t>(c / 8)];
      // The lowest bit is the leftmost column: column 10 is bit 2 of byte 1. Cells outside the new
      // rows and columns keep their old marks, which IsBlockedCell does not read because it tests
      // the bounds first.
      cells_[Cell(r, c)] = (byte >> (c % 8)) & 1;
    }
  ResetBattleGrids();
  for (std::size_t g = 0; g < s.grids.size(); ++g) {
    SceneBattleGrid& grid = grids_[g];
    const Staged::Grid& in = s.grids[g];
    grid.Header[0] = in.words[0];
    grid.Header[1] = in.words[1];
    // The third and fourth words go to places 4 and 5; places 2 and 3 stay at the zero set by the
    // reset.
    grid.Header[4] = in.words[2];
    grid.Header[5] = in.words[3];
    // Set before the copy because the offset depends on it: in a grid of side 5, row 1, column 2
    // starts at byte (1 * 5 + 2) * 4 = 28.
    grid.Size = in.n;
    for (std::int32_t r = 0; r < grid.Size; ++r)
      for (std::int32_t c = 0; c < grid.Size; ++c)
        for (std::size_t b = 0; b < 4; ++b)
          grid.Cell(r, c)[b] = static_cast<std::uint8_t>(in.cells[(static_cast<std::size_t>(r * grid.Size + c) * 4) + b]);
  }
  gridCount_ = static_cast<std::int32_t>(s.grids.size());
  for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
    layerCounts_[layer] = s.counts[layer];
    // Slots past the new count keep their old fields; the drawing loops stop at layerCounts_ and
    // so pass over them.
    for (std::size_t i = 0; i < s.elements[layer].size(); ++i) {
      const ElementRecord& r = s.elements[layer][i];
      TElmHandle& e = layers_[layer][i];
      e.Interval = r.interval;
      e.Name = r.name;
      e.FrameWidth = r.frameWidth;
      e.FrameHeight = r.frameHeight;
      e.X = r.x;
      e.Y = r.y;
      e.DepthRow = r.depthRow;
      e.Kind = r.kind;
      e.FrameCount = r.frameCount;
      e.W = r.w;
      e.H = r.h;
    }
  }
  ground_->FindScenePicture(groundName_);
  loaded_ = true;
  // Works on coordinates just copied from the record, so its relative shifts do not add up from
  // one load to the next.
  ApplyCorrections();
  for (std::size_t layer = 0; layer < layers_.size(); ++layer)
    for (std::int32_t i = 0; i < layerCounts_[layer]; ++i) {
      TElmHandle& e = layers_[layer][static_cast<std::size_t>(i)];
      e.LoadPicture(e.Name);
    }
  // Named last: a load that failed before here is tried again when the scene is asked for again.
  currentName_ = entryName;
}

void TLF_SceneHandle::ApplyCorrections() {
  if (!groundName_.empty() && groundName_[0] == 'g') return;
  std::int32_t n = 0;
  if (!ParseNumber(groundName_, n)) return;
  const bool ship = n >= 9900 && n <= 9904;
  const bool home = (n >= 21000 && n <= 21009) || (n >= 22000 && n <= 22006);
  if (!ship && !home) return;
  for (std::size_t layer = 0; layer < layers_.size(); ++layer)
    for (std::int32_t i = 0; i < layerCounts_[layer]; ++i) {
      TElmHandle& e = layers_[layer][static_cast<std::size_t>(i)];
      if (ship) {
        if (n == 9900 && e.Name == "990009") e.Y = static_cast<std::uint16_t>(e.Y - 20);
        e.PartHeight = e.FrameHeight;
        // PartHeight decides what DrawStill cuts out for a part mark. A frame 200 high gives parts
        // of 50, or 100 for 990107; the other elements of a ship scene keep the full height, so
        // mark 1 shows them whole.
        if (e.Name.starts_with("9901"))
          e.PartHeight = static_cast<std::uint16_t>(e.Name == "990107" ? e.FrameHeight / 2 : e.FrameHeight / 4);
      } else if (e.Name == "2100008") {
        e.X = static_cast<std::uint16_t>(e.X - 60);
        e.Y = static_cast<std::uint16_t>(e.Y + 20);
      } else if (e.Name == "2100602") {
        // DrawStill moves this same name by a further 5 and 2 on home maps, so drawn whole there
        // it lands 12 right and 4 below the record's point.
        e.X = static_cast<std::uint16_t>(e.X + 7);
        e.Y = static_cast<std::uint16_t>(e.Y + 2);
      }
    }
}

bool TLF_SceneHandle::IsBlockedCell(std::int32_t row, std::int32_t col) const {
  // Outside the scene counts as blocked, which keeps FindFreePoint from accepting a point beyond
  // the right or lower edge.
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return true;
  return cells_[Cell(row, col)] == 1;
}

bool TLF_SceneHandle::FindFreePoint(std::int32_t& x, std::int32_t& y) const {
  // Each axis is replaced on its own: with a width of 1600, x may be 0 to 1598, and 1599 becomes
  // 200 while a valid y stays.
  if (x < 0 || x > pixelWidth_ - 2) x = 200;
  if (y < 0 || y > pixelHeight_ - 2) y = 200;
  if (!IsBlockedCell(y / kCellPixels, x / kCellPixels)) return true;
  // Both carry over between probes, and each step sets just one of them. In cells from the start,
  // ring 0 visits (-1,0), (-1,-1), (1,-1), (2,-1), (2,1), (2,2), (-1,2) and (-2,2).
  std::int32_t cx = x;
  std::int32_t cy = y;
  std::int32_t r = -1;
  // Every ring probes eight points; the rings end before the search could leave any scene.
  for (std::int32_t s = 0; s < kSearchRings * 8; ++s) {
    const std::int32_t phase = s % 8;
    if (phase == 0) ++r;
    // The two distances grow by two cells a ring: 1 and 2 cells in ring 0, 3 and 4 in ring 1, up
    // to 79 and 80 in ring 39.
    const std::int32_t d = kCellPixels * (2 * r + 1);
    const std::int32_t e = kCellPixels * (2 * r + 2);
    switch (phase) {
      case 0: cx = x - kCellPixels; break;
      case 1: cy = y - d; break;
      case 2: cx = x + d; break;
      case 3: cx = x + e; break;
      case 4: cy = y + d; break;
      case 5: cy = y + e; break;
      case 6: cx = x - d; break;
      default: cx = x - e; break;
    }
    // A probe left of or above the scene would find cell 0 by truncation and put the arrival
    // outside the scene (a negative coordinate, which its 16-bit position cannot hold).
    if (cx >= 0 && cy >= 0 && !IsBlockedCell(cy / kCellPixels, cx / kCellPixels)) {
      x = cx;
      y = cy;
      return true;
    }
  }
  // After 320 failed probes x and y still hold the starting point, including any 200 put in above.
  return false;
}

std::int32_t TLF_SceneHandle::NearestBattleGrid(std::int32_t x, std::int32_t y) const {
  std::int32_t best = 100000;
  std::int32_t result = 0;
  for (std::int32_t i = 0; i < gridCount_; ++i) {
    const SceneBattleGrid& g = grids_[static_cast<std::size_t>(i)];
    const std::int32_t d = std::abs(x - g.Header[0]) + std::abs(y - g.Header[1]);
    // The distance is the sum of both axes, and on a tie the later grid wins. Result 0 is also
    // what comes back when there are no grids, so it does not prove that one exists.
    if (d <= best) {
      best = d;
      result = i;
    }
  }
  return result;
}

ElementDrawMode TLF_SceneHandle::Mode() const { return {PartMark, TintKind, OwnMapId()}; }

Tqe_PlainPic* TLF_SceneHandle::Screen() const {
  const auto& screen = SceneMapHookSet().screen;
  return screen ? screen() : nullptr;
}

void TLF_SceneHandle::CollectVisible(std::int32_t vx, std::int32_t vy, std::vector<TPTarray>& list, std::int32_t& count) {
  Tqe_PlainPic* screen = Screen();
  if (loaded_ && screen) {
    ground_->DrawView(*screen, vx, vy);
    // A fixed plain mode, because PartMark and TintKind may still hold what the last DrawElement
    // stored.
    const ElementDrawMode plain{0, 0, OwnMapId()};
    for (std::int32_t i = 0; i < layerCounts_[0]; ++i) {
      TElmHandle& e = layers_[0][static_cast<std::size_t>(i)];
      e.Draw(*screen, e.X - vx, e.Y - vy, plain);
    }
  }
  // Leaves list and count as the caller passed them.
  if (!ObjectsShown) return;
  std::int32_t k = 0;
  for (std::int32_t j = 0; j < layerCounts_[1]; ++j) {
    const TElmHandle& e = layers_[1][static_cast<std::size_t>(j)];
    // X and Y are the picture's top left corner, so the reach is wider to the left and above,
    // where a large picture can still extend into view. With vx 2000, X from 1000 to 2810 is
    // taken.
    if (e.X >= vx - 1000 && e.Y >= vy - 1000 && e.X <= vx + 810 && e.Y <= vy + 610) {
      // The first hit cuts the list down to one entry and later hits grow it. With no hit the old
      // entries remain, so count, not the list's size, tells how many are valid.
      list.resize(static_cast<std::size_t>(k + 1));
      // The second value is the pixel line at the lower edge of the depth row: row 12 gives 13
      // cells' height.
      list[static_cast<std::size_t>(k)] = {j, e.DepthRow * kCellPixels + kCellPixels};
      ++k;
    }
  }
  count = k;
}

TLF_SceneHandle::Info TLF_SceneHandle::ElementInfo(std::int32_t vx, std::int32_t vy, std::int32_t index) const {
  // Element has no const form, hence the cast; nothing is changed through it. An index outside the
  // slots raises GameError.
  const TElmHandle& e = const_cast<TLF_SceneHandle*>(this)->Element(kObjectLayer, index);
  return {e.X - vx, e.Y - vy, e.Name.empty() ? std::string("0") : e.Name, layerCounts_[1]};
}

void TLF_SceneHandle::DrawElement(std::int32_t vx, std::int32_t vy, std::int32_t index, std::uint8_t mark,
                                  std::uint8_t tint) {
  TElmHandle& e = Element(kObjectLayer, index);
  // Stored in the scene, not just passed on, so both stay set until the next DrawElement or
  // DrawTopLayer.
  PartMark = mark;
  TintKind = tint;
  const std::int32_t own = OwnMapId();
  // Only on these maps is LaneObjectShown asked, and a refusal leaves the object undrawn.
  if ((own >= 17152 && own <= 17158) || (own >= 17176 && own <= 17315)) {
    std::int64_t number = 0;
    const auto [end, ec] = std::from_chars(e.Name.data(), e.Name.data() + e.Name.size(), number);
    // A lane marker whose name is no number is not a marker.
    if (ec == std::errc() && end == e.Name.data() + e.Name.size() && !LaneObjectShown(index, number)) return;
  }
  if (Tqe_PlainPic* screen = Screen()) e.Draw(*screen, e.X - vx, e.Y - vy, Mode());
}

void TLF_SceneHandle::DrawTopLayer(std::int32_t vx, std::int32_t vy) {
  // Without this the top layers would be cut and tinted like the last object drawn.
  PartMark = 0;
  TintKind = 0;
  Tqe_PlainPic* screen = Screen();
  if (!screen) return;
  const ElementDrawMode mode = Mode();
  // Storage layer 2 is hidden together with the objects, while layer 3 is drawn either way.
  for (std::size_t layer = ObjectsShown ? 2 : 3; layer < 4; ++layer)
    for (std::int32_t i = 0; i < layerCounts_[layer]; ++i) {
      TElmHandle& e = layers_[layer][static_cast<std::size_t>(i)];
      e.Draw(*screen, e.X - vx, e.Y - vy, mode);
    }
}

void TLF_SceneHandle::SetObjectStates(const std::vector<std::int32_t>& values, std::int32_t last) {
  struct FurnitureSlot {
    std::int32_t slot, value;
    std::uint16_t x, y;
  };
  static constexpr std::array<FurnitureSlot, 9> kFurniture = {{{17, 2200606, 126, 461},
                                                                {17, 2200607, 108, 460},
                                                                {17, 2200608, 118, 462},
                                                                {17, 2200609, 108, 460},
                                                                {45, 2100008, 320, 880},
                                                                {48, 2100608, 683, 1072},
                                                                {52, 2200008, 1260, 990},
                                                                {54, 2200608, 1638, 1328},
                                                                {55, 2100608, 250, 1192}}};
  // The smallest of the three bounds applies; an empty list gives -1 and the loop does not run.
  const std::int32_t end = std::min<std::int32_t>({last, kLayerSlots - 1, static_cast<std::int32_t>(values.size()) - 1});
  for (std::int32_t i = 0; i <= end; ++i) {
    const std::int32_t v = values[static_cast<std::size_t>(i)];
    TElmHandle& e = layers_[1][static_cast<std::size_t>(i)];
    // Three cases: 21002 to 2200806 is a picture number that becomes the element's name, 2 shows
    // the element under the name it has, and anything else hides it.
    if (v > 21001 && v < 2200807) {
      for (const FurnitureSlot& f : kFurniture) {
        // One picture number anywhere makes the whole table apply, so such a list must reach slot
        // 55. A list of 50 passes slots 17, 45 and 48 and raises the error at 52, with positions
        // already set for the earlier ones.
        if (static_cast<std::size_t>(f.slot) >= values.size())
          throw RangeError("object states: furniture slot " + std::to_string(f.slot) + " beyond a list of " +
                           std::to_string(values.size()));
        if (values[static_cast<std::size_t>(f.slot)] == f.value) {
          TElmHandle& placed = layers_[1][static_cast<std::size_t>(f.slot)];
          placed.X = f.x;
          placed.Y = f.y;
        }
      }
      e.Name = std::to_string(v);
      e.State = 1;
      e.LoadPicture(e.Name);
    } else if (v == 2) {
      e.State = 1;
      e.LoadPicture(e.Name);
    } else {
      // The state that the draws in TElmHandle treat as hidden.
      e.State = 5;
      e.ClearPicture();
    }
  }
}

void TLF_SceneHandle::BlockFootprint(std::int32_t figure, std::int32_t x, std::int32_t y) {
  if (figure < 41378 || figure > 41390) return;
  // First and last column offsets for eight rows going down from the point: row 4 is the widest,
  // -8 to 7 or 16 cells, and row 7 covers just -1 and 0.
  static constexpr std::array<std::int32_t, 8> kFrom = {-6, -6, -7, -7, -8, -6, -4, -1};
  static constexpr std::array<std::int32_t, 8> kTo = {5, 5, 5, 6, 7, 5, 3, 0};
  const std::int32_t row0 = static_cast<std::uint16_t>(y) / kCellPixels;
  const std::int32_t col0 = static_cast<std::uint16_t>(x) / kCellPixels;
  // This only adds marks. They last until a Commit rewrites the scene's cells, and asking for the
  // current scene again does not do that.
  for (std::int32_t i = 0; i < 8; ++i)
    for (std::int32_t k = kFrom[static_cast<std::size_t>(i)]; k <= kTo[static_cast<std::size_t>(i)]; ++k) {
      const std::int32_t row = row0 + i;
      const std::int32_t col = col0 + k;
      // The grid's edge clips the footprint.
      if (row >= 0 && row < kGridSide && col >= 0 && col < kGridSide) cells_[Cell(row, col)] = 1;
    }
}

bool TLF_SceneHandle::WithinRange(std::int32_t r, std::int32_t ax, std::int32_t ay, std::int32_t bx,
                                  std::int32_t by) const {
  const auto& reference = SceneMapHookSet().hallReference;
  const auto point = reference ? reference() : std::pair<std::int32_t, std::int32_t>{0, 0};
  // The reference point only switches the test on; its value takes no part in the comparison
  // below.
  if (point.first == 0 && point.second == 0) return false;
  // The range is one-sided: with r 50, a at (120,100) and b at (100,100) pass, while the two
  // swapped give -20 and fail.
  return ax - bx >= 0 && ax - bx <= r && ay - by >= 0 && ay - by <= r;
}

TLF_SceneHandle* SceneMap() { return GlobalInstance<TLF_SceneHandle>::Get(); }
TLF_SceneHandle& CreateSceneMap() { return GlobalInstance<TLF_SceneHandle>::Create(); }
void DestroySceneMap() { GlobalInstance<TLF_SceneHandle>::Destroy(); }

}  // namespace xv
