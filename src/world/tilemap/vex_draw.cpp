/*
 * Loads a tile map and holds it as the current one. A requested id picks the sea mask, then goes
 * through the alias table to give the record id, which selects the overlay pictures and the packed
 * record. That record is unpacked into a reused buffer, measured whole and only then copied into
 * cells, layers and blocking bits. A record that is missing or does not fit ends in ClearMap. The
 * constructor opens the archives, and one that fails to open stays in its list as a null entry
 * that the loaders skip.
 */
#include "world/tilemap/vex_draw.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "core/code_convert.h"
#include "core/lzss.h"
#include "core/single_instance.h"
#include "core/xv_log.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

constexpr std::size_t kGridBytes =
    static_cast<std::size_t>(TVex_Draw::kMaxWidth) * TVex_Draw::kMaxHeight * TVex_Draw::kCellBytes;
constexpr std::size_t kHeadBytes = 6;  // width, height, two scroll speeds
// The largest record the grid, the layers and the blocking bits can take; a header announcing
// more is damaged and nothing is allocated for it.
constexpr std::size_t kMaxRecordBytes =
    kHeadBytes + kGridBytes +
    TVex_Draw::kLayers * (4 + TVex_Draw::kLayerRoom * TVex_Draw::kLayerEntryBytes) +
    TVex_Draw::kReservedBytes + TVex_Draw::kBlockingBytes;
constexpr std::int32_t kScrollSpeedBias = 128;
constexpr std::int32_t kViewWidth = 800;
constexpr std::int32_t kViewHeight = 512;

// The constructor fills ObjectArchives in this order and ObjectArchive looks up by the same index,
// so both lists must stay parallel.
constexpr std::array<std::string_view, 11> kObjectArchivePaths = {
    "pic\\Vex_Com12.mrg", "pic\\Vex_Com11.mrg", "pic\\Vex_Com10.mrg", "pic\\Vex_Com8.mrg",
    "pic\\Vex_Com7.mrg",  "pic\\Vex_Com6.mrg",  "pic\\Vex_Com5.mrg",  "pic\\Vex_Com4.mrg",
    "pic\\Vex_Com3.mrg",  "pic\\Vex_Com2.mrg",  "pic\\Vex_Com.mrg"};
constexpr int kNewestMapArchive = 15;
constexpr int kOldestMapArchive = 5;

// A broken archive is as good as a missing one here: the map that needs it loads empty.
std::unique_ptr<Tqe_MrgFile> OpenArchive(std::string_view path) {
  try {
    return std::make_unique<Tqe_MrgFile>(path);
  } catch (const ArchiveError& e) {
    LogError(std::string("TVex_Draw: ") + e.what());
    return nullptr;
  }
}

// The whole text must be a number: "9120" gives 9120, while an empty text or one with trailing
// letters gives -1, which lies outside the id ranges tested below.
std::int32_t NumberOf(std::string_view text) {
  std::int32_t value = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : -1;
}

bool Within(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

// Reads the record's little-endian fields, never past its end.
class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  // The subtraction cannot wrap as long as at_ stays within the record. Unsigned, Take and Skip do
  // not check the length themselves, so a caller has to ask Has first or have measured the record
  // before.
  bool Has(std::size_t n) const { return n <= bytes_.size() - at_; }
  std::uint32_t Unsigned(std::size_t n) {
    std::uint32_t v = 0;
    // The lowest byte comes first: 0x80 0x02 reads as 0x0280 = 640. The result has 32 bits, so n
    // may be at most 4.
    for (std::size_t i = 0; i < n; ++i) v |= std::uint32_t{bytes_[at_ + i]} << (8 * i);
    at_ += n;
    return v;
  }
  std::span<const std::uint8_t> Take(std::size_t n) {
    const auto part = bytes_.subspan(at_, n);
    at_ += n;
    return part;
  }
  void Skip(std::size_t n) { at_ += n; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

void LoadPicture(Tqe_MrgFile* archive, std::string_view name, std::unique_ptr<Tqe_Mem8bit>& picture) {
  // The new picture replaces the old one before anything is looked up, so a missing archive or
  // name leaves an empty picture, not a null pointer or the previous map's picture.
  picture = std::make_unique<Tqe_Mem8bit>();
  if (archive) {
    const std::int32_t entry = archive->MrgIndexOf(name);
    if (entry >= 0) {
      archive->MrgSeek(entry, 0);
      picture->LoadFromMrg(*archive, entry);
    }
  }
  picture->SetKeyMask(1);
  picture->SetKeyColour(0);
}

}  // namespace

std::string TileMapRecordId(std::string_view id) {
  std::string r(id == "9115" ? std::string_view("9114") : id);
  if (r == "9853" || r == "9854" || r == "9855" || r == "9856")
    r = "9120";
  else if (r == "9140" || r == "9141")
    r = "9122";
  else if (r == "6457")
    r = "1000";
  // These tests run after the chain above and build on each other: 8201 becomes 9501, and any
  // other id starting with 95 ends there too.
  if (r == "8201") r = "9501";
  if (r == "9302") r = "9103";
  if (r == "9301") r = "9104";
  if (r.starts_with("95")) r = "9501";
  return r;
}

TVex_Draw::TVex_Draw()
    : SeaMask(kSeaMaskBytes), Cells(kGridBytes), Blocking(kBlockingBytes) {
  LastPhaseTick = FrameClock;
  for (std::string_view path : kObjectArchivePaths) ObjectArchives.push_back(OpenArchive(path));
  // Newest first, because FindRecord stops at the first archive that holds the id.
  for (int n = kNewestMapArchive; n >= kOldestMapArchive; --n)
    MapArchives.push_back(OpenArchive("pic\\MapMrg" + std::to_string(n) + ".mrg"));
  LoadPicture(ObjectArchive("pic\\Vex_Com.mrg"), "Mt1", MountainPicture);
  LoadFixedPictures();
  InitDrawing();
  ResetView();
  BattleBackground = 10000;
  WorkTargetTest = false;
  HitEntry = 0;
  InitArrivalRegions();
  OpenSeaArchives();
}

TVex_Draw::~TVex_Draw() = default;

void TVex_Draw::LoadFixedPictures() {
  static constexpr std::array<std::string_view, 14> kComNames = {
      "DropStone", "farm1", "farm2", "farm3", "farm4", "farm5", "fruit",
      "Mayn",      "My",    "Rice",  "Vigitable", "Ma", "KTree", "KSTree"};
  // Each slot gets an empty picture first, since the loads below leave gaps: they fill 0..13 and
  // 18..45, while 14..17 and 46 keep the empty one.
  for (auto& picture : FixedPictures) picture = std::make_unique<Tqe_Mem8bit>();
  for (std::size_t i = 0; i < kComNames.size(); ++i)
    LoadPicture(ObjectArchive("pic\\Vex_Com.mrg"), kComNames[i], FixedPictures[i]);
  const std::unique_ptr<Tqe_MrgFile> work = OpenArchive("pic\\workpic2.mrg");
  const auto load = [&](std::size_t index, int number) {
    LoadPicture(work.get(), std::to_string(number), FixedPictures[index]);
  };
  for (int k = 0; k < 4; ++k) load(18 + static_cast<std::size_t>(k), 44218 + k);
  for (int k = 0; k < 3; ++k) load(22 + static_cast<std::size_t>(k), 55001 + k);
  for (int k = 0; k <= 20; ++k) load(25 + static_cast<std::size_t>(k), 55028 + k);
}

// Null has two causes, a path that is not in the list and an archive that failed to open;
// LoadPicture treats both as a missing picture.
Tqe_MrgFile* TVex_Draw::ObjectArchive(std::string_view path) const {
  for (std::size_t i = 0; i < kObjectArchivePaths.size(); ++i)
    if (kObjectArchivePaths[i] == path) return ObjectArchives[i].get();
  return nullptr;
}

void TVex_Draw::ResetView() {
  ViewWidth = kViewWidth;
  ViewHeight = kViewHeight;
  VisibleCols = (kViewWidth - OffsetX) / kCellPixels + 2;
  VisibleRows = (kViewHeight - OffsetY) / kCellPixels + 2;
  LastFirstCol = -1;
  LastFirstRow = -1;
  ForgetKeptGround();
  OffsetX = -16;
  OffsetY = -16;
  ScrollSpeedX = 1;
  ScrollSpeedY = 1;
  TextureTilesX = 10;
  TextureTilesY = 8;
  FrameCounter = 0;
  // Zeroes the cells of the current MapWidth x MapHeight, so a loader must call ResetView before
  // it copies cells in, not after.
  ClearMapCells();
  // Eighths, ten from each 32-bit draw (every map change and refused record draws all 2,048).
  static std::mt19937 engine{std::random_device{}()};
  std::uint32_t bits = 0;
  int left = 0;
  const auto eighth = [&] {
    if (left == 0) {
      // Ten values use 30 of the 32 bits and the last two are dropped; the 2,048 values take 205
      // draws.
      bits = engine();
      left = 10;
    }
    const auto value = static_cast<std::uint8_t>(bits & 7);
    bits >>= 3;
    --left;
    return value;
  };
  for (std::size_t i = 0; i < RandomA.size(); ++i) {
    RandomA[i] = eighth();
    RandomB[i] = eighth();
  }
}

void TVex_Draw::ClearMapCells() {
  // Works from the size still in the fields, so it has to run before a new size is stored, or
  // cells of a larger old map would survive. The clamp keeps a size beyond the grid from writing
  // past Cells.
  const std::int32_t width = std::clamp(MapWidth, 0, kMaxWidth), height = std::clamp(MapHeight, 0, kMaxHeight);
  for (std::int32_t x = 0; x < width; ++x) {
    // Cells are stored by column with room for kMaxHeight rows, 480 * 5 = 2400 bytes, so column 2
    // starts at byte 4800 whatever the map's height.
    auto* column = &Cells[static_cast<std::size_t>(x) * kMaxHeight * kCellBytes];
    std::fill_n(column, static_cast<std::size_t>(height) * kCellBytes, std::uint8_t{0});
  }
}

void TVex_Draw::LoadTileMap(std::string_view requested) {
  LoadSeaMask(requested == "9115" ? std::string_view("9114") : requested);
  // The sea mask above follows the requested id with only the 9115 alias applied; everything from
  // here on uses the record id. Map 6457 therefore also gets the unblocking done for 1000 below.
  const std::string id = TileMapRecordId(requested);
  LoadOverlayPictures(id);

  const Bytes packed = FindRecord(id);
  if (packed.empty()) {
    LogError("TVex_Draw.LoadTileMap(" + std::string(requested) + "): no map archive holds record " + id +
             ", the map is empty");
    ClearMap();
  } else {
    LoadPackedRecord(packed, "TVex_Draw.LoadTileMap(" + std::string(requested) + "): record " + id);
  }

  // These openings must follow the record, whose blocking bits overwrite the whole table.
  if (id == "2000") {
    SetBlocked16(8501, 5572, false);
    SetBlocked16(8836, 5751, false);
  } else if (id == "1000") {
    SetBlocked16(9624, 2011, false);
    SetBlocked16(9305, 2200, false);
  }
  // Comes last because the textures to load depend on the cells of the map just read.
  LoadGroundTextures();
}

bool TVex_Draw::LoadPackedRecord(std::string_view packed, const std::string& what) {
  const std::int32_t size = LzssHeaderSize(packed);
  // Checked before the buffer is sized, so a damaged header cannot ask for a huge allocation. The
  // limit works out at 2,056,111 bytes.
  if (size <= 0 || static_cast<std::size_t>(size) > kMaxRecordBytes) {
    LogError(what + " announces " + std::to_string(size) + " bytes, the map is empty");
    ShowDisplayMessage("express error");
    ClearMap();
    return false;
  }
  // A size field that disagrees with the packed bytes is reported but not fatal: the record is
  // read from the announced size, zero-filled when the bytes run short and cut when they run long.
  std::vector<std::uint8_t>& record = recordScratch_;
  // assign overwrites the whole buffer with zeros, so a record that unpacks short ends in zeros
  // and not in bytes of the map loaded before.
  record.assign(static_cast<std::size_t>(size), 0);
  const LzssResult r = LzssDecode(packed, record);
  if (r.Overlong || r.Count != size) {
    LogError(what + " express error: unpacks to " + std::string(r.Overlong ? "more than " : "") +
             std::to_string(r.Count) + " of " + std::to_string(size) + " bytes");
    ShowDisplayMessage("express error");
  }
  return LoadRecord(record, what);
}

bool TVex_Draw::LoadRecord(std::span<const std::uint8_t> record, const std::string& what) {
  if (ReadRecord(record)) return true;
  LogError(what + " does not fit the map grid, the map is empty");
  // A failed ReadRecord has changed nothing, so the previous map would still be in place without
  // this.
  ClearMap();
  return false;
}

void TVex_Draw::LoadOverlayPictures(std::string_view id) {
  const std::int32_t number = NumberOf(id);
  CoastAlt = id.starts_with("98") || Within(number, 9119, 9120) || Within(number, 9220, 9223) ||
             Within(number, 9136, 9137) || Within(number, 9314, 9316);
  if (CoastAlt)
    LoadPicture(ObjectArchive("pic\\Vex_Com4.mrg"), "Coast2", CoastPicture);
  else
    LoadPicture(ObjectArchive("pic\\Vex_Com.mrg"), "Coast", CoastPicture);
  // Only the first four characters count here, so an id with a suffix after 9130 still selects the
  // maze road, while the numeric ranges for the coast need the full id to match.
  const std::int32_t head = NumberOf(id.substr(0, 4));
  MazeRoad = Within(head, 9130, 9134) || head == 9306 || Within(head, 9311, 9313);
  if (MazeRoad)
    LoadPicture(ObjectArchive("pic\\Vex_Com5.mrg"), "MazRoad", MountainPicture);
  else
    LoadPicture(ObjectArchive("pic\\Vex_Com.mrg"), "Mt1", MountainPicture);
}

Bytes TVex_Draw::FindRecord(std::string_view id) {
  for (const auto& archive : MapArchives) {
    if (!archive) continue;
    const std::int32_t entry = archive->MrgIndexOf(id);
    if (entry >= 0) return archive->MrgReadEntry(entry);
  }
  return {};
}

bool TVex_Draw::ReadRecord(std::span<const std::uint8_t> record) {
  // The whole record is measured before anything of the current map changes.
  RecordReader check(record);
  if (!check.Has(kHeadBytes)) return false;
  const std::int32_t width = static_cast<std::int32_t>(check.Unsigned(2));
  const std::int32_t height = static_cast<std::int32_t>(check.Unsigned(2));
  // This limit also keeps the byte count below small: at most 640 * 480 * 5 = 1,536,000.
  if (width > kMaxWidth || height > kMaxHeight) return false;
  check.Skip(2);
  const std::size_t cellBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kCellBytes;
  if (!check.Has(cellBytes)) return false;
  check.Skip(cellBytes);
  for (std::size_t layer = 0; layer < kLayers; ++layer) {
    if (!check.Has(4)) return false;
    const auto count = static_cast<std::int32_t>(check.Unsigned(4));
    // A stored count of 0x80000000 or more turns negative in the cast and is refused here as well.
    if (count < 0 || count > kLayerRoom) return false;
    const std::size_t bytes = static_cast<std::size_t>(count) * kLayerEntryBytes;
    if (!check.Has(bytes)) return false;
    check.Skip(bytes);
  }
  // Bytes left over after the blocking bits are ignored, not refused.
  if (!check.Has(kReservedBytes + kBlockingBytes)) return false;

  // The second pass reads without Has, relying on the measuring above; both passes must step
  // through the same fields in the same order.
  RecordReader in(record);
  ClearMapCells();
  MapWidth = static_cast<std::int32_t>(in.Unsigned(2));
  MapHeight = static_cast<std::int32_t>(in.Unsigned(2));
  // Has to stand between the new size and the fields below, because it sets both scroll speeds to
  // 1 and zeroes the cells.
  ResetView();
  // The speed is stored as an unsigned byte shifted by 128: 129 gives 1 and 127 gives -1.
  ScrollSpeedX = static_cast<std::int32_t>(in.Unsigned(1)) - kScrollSpeedBias;
  ScrollSpeedY = static_cast<std::int32_t>(in.Unsigned(1)) - kScrollSpeedBias;
  for (std::int32_t x = 0; x < MapWidth; ++x) {
    const auto column = in.Take(static_cast<std::size_t>(MapHeight) * kCellBytes);
    // The record packs its columns by map height, the grid spaces them by kMaxHeight. With 100
    // rows, column 1 sits at byte 500 of the cell data but goes to byte 2400 of Cells.
    std::copy(column.begin(), column.end(), Cells.begin() + static_cast<std::ptrdiff_t>(
                                                                static_cast<std::size_t>(x) * kMaxHeight * kCellBytes));
  }
  for (std::size_t layer = 0; layer < kLayers; ++layer) {
    LayerCount[layer] = static_cast<std::int32_t>(in.Unsigned(4));
    auto& entries = Layers[layer];
    entries.resize(static_cast<std::size_t>(LayerCount[layer]));
    for (TVex_LayerEntry& e : entries) {
      e.ObjectId = static_cast<std::int32_t>(in.Unsigned(4));
      e.Column = static_cast<std::int32_t>(in.Unsigned(4));
      e.Row = static_cast<std::int32_t>(in.Unsigned(4));
    }
  }
  in.Skip(kReservedBytes);
  const auto bits = in.Take(kBlockingBytes);
  std::copy(bits.begin(), bits.end(), Blocking.begin());
  return true;
}

void TVex_Draw::ClearMap() {
  // Needs the old size, so it comes before the zeros below.
  ClearMapCells();
  MapWidth = 0;
  MapHeight = 0;
  ResetView();
  for (std::size_t layer = 0; layer < kLayers; ++layer) {
    LayerCount[layer] = 0;
    Layers[layer].clear();
  }
  // A set bit means blocked, so 0xFF closes all eight sub-cells of a byte.
  std::fill(Blocking.begin(), Blocking.end(), std::uint8_t{0xFF});
}

std::span<const std::uint8_t, TVex_Draw::kCellBytes> TVex_Draw::Cell(std::int32_t x, std::int32_t y) const {
  static constexpr std::array<std::uint8_t, kCellBytes> kNone{};
  // The test is against the grid, not the map: a position past the map's edge but inside the grid
  // reads its zeroed cell. The array is static so that the returned span stays valid.
  if (x < 0 || y < 0 || x >= kMaxWidth || y >= kMaxHeight) return std::span<const std::uint8_t, kCellBytes>(kNone);
  const std::size_t at = (static_cast<std::size_t>(x) * kMaxHeight + static_cast<std::size_t>(y)) * kCellBytes;
  return std::span<const std::uint8_t, kCellBytes>(Cells.data() + at, kCellBytes);
}

std::span<const TVex_LayerEntry> TVex_Draw::Layer(std::size_t layer) const {
  if (layer >= kLayers) return {};
  // The span views the layer's own vector, so it must not be kept across a map load, which resizes
  // or clears that vector.
  return Layers[layer];
}

TVex_Draw* TileMap() { return GlobalInstance<TVex_Draw>::Get(); }
TVex_Draw& CreateTileMap() { return GlobalInstance<TVex_Draw>::Create(); }
void DestroyTileMap() { GlobalInstance<TVex_Draw>::Destroy(); }

}  // namespace xv
