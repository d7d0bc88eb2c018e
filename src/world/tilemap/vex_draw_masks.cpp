// The tile map's two bit masks: blocking of 16-pixel sub-cells (most significant bit first, 1441
// rows a byte column) and sea of 48-pixel cells (least significant bit first, 480 rows a byte
// column), the sea mask's archives and map 9857's own file.
#include <algorithm>

#include "core/xv_log.h"
#include "resources/resource_root.h"
#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

constexpr std::string_view kSeaArchivePath = "dat\\SeaBK.mrg";
constexpr std::string_view kSeaArchiveNewPath = "dat\\SeaBK1.mrg";
constexpr std::string_view kSeaMask9857Path = "dat\\9857.sbk";
// Bytes of map 9857's mask cleared after loading: cells that are land there whatever the file
// says.
constexpr std::size_t kLand9857Single = 8736;
constexpr std::size_t kLand9857First = 9216;
// The range includes this byte. At 480 rows a byte column, 9216 to 9219 are rows 96 to 99 of
// column 19, which holds cells 152 to 159.
constexpr std::size_t kLand9857Last = 9219;

// A missing archive is logged and leaves null, which ReadSeaEntry treats as holding no entry.
std::unique_ptr<Tqe_MrgFile> OpenSeaArchive(std::string_view path) {
  try {
    return std::make_unique<Tqe_MrgFile>(path);
  } catch (const ArchiveError& e) {
    LogError(std::string("TVex_Draw.OpenSeaArchives: ") + e.what());
    return nullptr;
  }
}

// Reads the entry into the mask; an entry longer than the mask gives only its first bytes.
bool ReadSeaEntry(Tqe_MrgFile* archive, std::string_view id, std::vector<std::uint8_t>& mask) {
  // False means that nothing was read, so the caller can try another archive; a shortened read
  // still counts as true.
  if (!archive) return false;
  const std::int32_t entry = archive->MrgIndexOf(id);
  if (entry < 0) return false;
  if (archive->MrgEntrySize(entry) > static_cast<std::int32_t>(mask.size()))
    LogError("TVex_Draw.LoadTileMap(" + std::string(id) + "): sea entry of " +
             std::to_string(archive->MrgEntrySize(entry)) + " bytes, only the first " +
             std::to_string(mask.size()) + " are read");
  archive->MrgReadAt(entry, std::as_writable_bytes(std::span(mask)), 0);
  return true;
}

}  // namespace

// Takes sub-cell numbers, three to a cell each way, and treats everything outside the map as
// blocked. (10, 5) is byte 1 * 1441 + 5 = 1446, bit 0x80 >> 2 = 0x20.
bool TVex_Draw::IsBlocked16(std::int32_t sx, std::int32_t sy) const {
  if (sx < 0 || sy < 0 || sx >= 3 * MapWidth || sy >= 3 * MapHeight) return true;
  const std::size_t at = static_cast<std::size_t>(sx / 8) * kBlockingRows + static_cast<std::size_t>(sy);
  return (Blocking[at] & (0x80u >> (sx % 8))) != 0;
}

// Takes pixels, unlike IsBlocked16, and ignores points outside the map. Its index and bit must
// match those of IsBlocked16.
void TVex_Draw::SetBlocked16(std::int32_t x, std::int32_t y, bool blocked) {
  const std::int32_t sx = x / kSubCellPixels;
  const std::int32_t sy = y / kSubCellPixels;
  if (sx < 0 || sy < 0 || sx >= 3 * MapWidth || sy >= 3 * MapHeight) return;
  const std::size_t at = static_cast<std::size_t>(sx / 8) * kBlockingRows + static_cast<std::size_t>(sy);
  const auto bit = static_cast<std::uint8_t>(0x80u >> (sx % 8));
  if (blocked)
    Blocking[at] = static_cast<std::uint8_t>(Blocking[at] | bit);
  else
    Blocking[at] = static_cast<std::uint8_t>(Blocking[at] & ~bit);
}

// Takes pixels and counts everything outside the mask's full size as sea. Pixel (480, 96) is cell
// (10, 2): byte 1 * 480 + 2 = 482, bit 1 << 2 = 4.
bool TVex_Draw::IsSeaCell(std::int32_t x, std::int32_t y) const {
  const std::int32_t cx = x / kCellPixels;
  const std::int32_t cy = y / kCellPixels;
  if (cx < 0 || cy < 0 || cx >= kMaxWidth || cy >= kMaxHeight) return true;
  const std::size_t at = static_cast<std::size_t>(cx / 8) * kSeaMaskRows + static_cast<std::size_t>(cy);
  return (SeaMask[at] & (1u << (cx % 8))) != 0;
}

// Takes cells, not pixels, and changes the same bit that IsSeaCell reads. The kMaxWidth and
// kMaxHeight tests keep the write within the mask.
void TVex_Draw::SetShipMaskBit(std::int32_t cx, std::int32_t cy, bool closed) {
  if (cx < 0 || cy < 0 || cx >= 3 * MapWidth || cy >= 3 * MapHeight || cx >= kMaxWidth || cy >= kMaxHeight) return;
  std::uint8_t& byte = SeaMask[static_cast<std::size_t>(cx / 8) * kSeaMaskRows + static_cast<std::size_t>(cy)];
  const auto bit = static_cast<std::uint8_t>(1u << (cx % 8));
  byte = closed ? static_cast<std::uint8_t>(byte | bit) : static_cast<std::uint8_t>(byte & ~bit);
}

// Has to run before LoadSeaMask, which otherwise finds no archive and leaves the mask empty.
void TVex_Draw::OpenSeaArchives() {
  SeaArchive = OpenSeaArchive(kSeaArchivePath);
  SeaArchiveNew = OpenSeaArchive(kSeaArchiveNewPath);
}

void TVex_Draw::LoadSeaMask(std::string_view id) {
  // Cleared first, so a map found in neither archive has no sea instead of the previous map's.
  std::fill(SeaMask.begin(), SeaMask.end(), std::uint8_t{0});
  // The older archive is asked only when the newer one has no entry for the map.
  if (!ReadSeaEntry(SeaArchiveNew.get(), id, SeaMask)) ReadSeaEntry(SeaArchive.get(), id, SeaMask);
  if (id == "9857") LoadSeaMask9857();
}

// Replaces whatever the archives gave for this map, even when its own file is missing.
void TVex_Draw::LoadSeaMask9857() {
  std::fill(SeaMask.begin(), SeaMask.end(), std::uint8_t{0});
  std::optional<platform::ReadOnlyFile> file = ResourceFiles().OpenForReading(kSeaMask9857Path);
  if (!file) {
    LogError("TVex_Draw.LoadSeaMask9857: " + std::string(kSeaMask9857Path) + " is missing, no sea");
    return;
  }
  if (file->Size() > SeaMask.size())
    LogError("TVex_Draw.LoadSeaMask9857: " + std::to_string(file->Size()) + " bytes, only the first " +
             std::to_string(SeaMask.size()) + " are read");
  file->ReadAt(0, SeaMask.data(), SeaMask.size());
  // Has to follow the read, which would otherwise put the file's bits back. Byte 8736 is row 96 of
  // byte column 18, cells 144 to 151.
  SeaMask[kLand9857Single] = 0;
  std::fill(SeaMask.begin() + kLand9857First, SeaMask.begin() + kLand9857Last + 1, std::uint8_t{0});
}

}  // namespace xv
