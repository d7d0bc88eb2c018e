// The menu picture cache: every picture of the game windows by one number across the menu
// archives, decoded into one memory block on first use, copied onto a surface of its own when
// drawn, aged every frame and dropped when the block or the surface budget needs the room.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/byte_string.h"
#include "core/zeroed_memory.h"
#include "resources/ijl_jpg_to_bmp.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "resources/surface_view.h"

namespace xv {

// The picture tables have at least this many places; more when the archives hold more.
inline constexpr std::int32_t kMenuPictureRecords = 4500;
inline constexpr std::int32_t kMenuArchiveCount = 15;
inline constexpr std::int32_t kInfoPageWidth = 800;
inline constexpr std::int32_t kInfoPageHeight = 600;
inline constexpr std::int64_t kInfoPageSurfaceBytes = 960000;
inline constexpr std::int32_t kBorderSets = 2;
inline constexpr std::int32_t kBorderStyles = 5;
inline constexpr std::int32_t kBorderParts = 16;
// Use counters: just loaded or drawn, and expired (still in the block until compaction).
inline constexpr std::int32_t kFreshUseCounter = 2;
inline constexpr std::int32_t kExpiredUseCounter = -1;

// The block budget by the machine's memory class (the block holds twice the budget).
std::int32_t MenuBlockBudgetFor(std::int32_t memoryClass);
struct MenuSurfaceBudget {
  std::int32_t bytes = 0;
  bool direct = false;
};
// The surface budget and direct flag by the free video memory class.
MenuSurfaceBudget MenuSurfaceBudgetFor(std::int32_t videoMemoryClass);

// The two payment QR pictures (numbers T + 1 and T + 2, `which` 0 or 1) as their holder keeps
// them: int32 width, int32 height, int32 byte count, then that many bytes of pixels. Nothing
// when the holder has none.
using QrPictureSource = std::function<std::optional<Bytes>(std::int32_t which)>;
void SetQrPictureSource(QrPictureSource source);

// A picture's surface copy (colour key black) of the given size; null when none can be made,
// in which case the picture is drawn from the block.
using CacheSurfaceMaker =
    std::function<std::unique_ptr<Tqe_PlainPic>(std::int32_t width, std::int32_t height)>;
std::unique_ptr<Tqe_PlainPic> MakeCacheSurface(std::int32_t width, std::int32_t height);

// One archive of the cache by its game path, open for reading; null when it cannot be used
// (logged). The cache only reads an archive, so one may serve several caches in turn.
using MenuArchiveOpener = std::function<std::shared_ptr<Tqe_MrgFile>(std::string_view path)>;
std::shared_ptr<Tqe_MrgFile> OpenMenuArchive(std::string_view path);

class Tqe_CachePicDB {
 public:
  // Opens the fifteen menu archives (the first from `firstArchivePath`, the others under the
  // resource root) and the two information-page archives, and resolves the frame borders.
  // An archive that cannot be used counts as empty (logged).
  Tqe_CachePicDB(std::string_view firstArchivePath, std::int32_t blockBudget,
                 CacheSurfaceMaker surfaceMaker = MakeCacheSurface, const MenuArchiveOpener& open = OpenMenuArchive);
  ~Tqe_CachePicDB();
  Tqe_CachePicDB(const Tqe_CachePicDB&) = delete;
  Tqe_CachePicDB& operator=(const Tqe_CachePicDB&) = delete;

  // Set by the main window right after creating the cache.
  void SetSurfaceBudget(std::int32_t bytes, bool direct);

  // -1 when no archive has the name (menu7 is searched before menu6).
  std::int32_t PictureByName(std::string_view name) const;
  // Information-page number, -1 when neither information archive has the name.
  std::int32_t NewInfoPicture(std::string_view name) const;
  // Set 0..1: the male and female head pictures, as callers use them; style 0..4, part 1..16;
  // -1 when that picture was not found. Other arguments raise RangeError.
  std::int32_t BorderPicture(std::int32_t set, std::int32_t style, std::int32_t part) const;

  // A number that names no picture (out of range, -1, an entry that cannot be read) draws
  // nothing and is logged once; painting goes on.
  void DrawPicture(std::int32_t number, const SurfaceView& target, std::int32_t x, std::int32_t y,
                   bool transparent);
  // The rectangle of the picture with its top-left at (x, y); a negative number draws nothing.
  void DrawPictureClipped(std::int32_t number, const SurfaceView& target, const PixelRect& source,
                          std::int32_t x, std::int32_t y, bool transparent);
  void DrawPictureStretched(std::int32_t number, const SurfaceView& target,
                            const PixelRect& source, const PixelRect& dest, bool transparent);
  void DrawToPlainPic(std::int32_t number, Tqe_PlainPic& dest, std::int32_t x, std::int32_t y,
                      bool transparent);
  void DrawToPlainPicClipped(std::int32_t number, Tqe_PlainPic& dest, const PixelRect& source,
                             std::int32_t x, std::int32_t y, bool transparent);
  // An 800 x 600 JPEG information page at 0, 0; decoded once while it stays current.
  void DrawNewInfoBackground(std::int32_t page, const SurfaceView& target);

  // Only for loaded pictures; false / 0 otherwise (and for negative numbers).
  bool IsOpaqueAt(std::int32_t number, std::int32_t x, std::int32_t y) const;
  std::uint16_t PixelAt(std::int32_t number, std::int32_t x, std::int32_t y) const;
  // The picture's top-left 36 x 36, opaque, to 0, 0 of the shared icon work surface.
  void CopyToIconSurface(std::int32_t number);

  // Once a frame: counters down, the expired information page's surface freed.
  void AgeCache();

  // The sum T of the fifteen archives' entry counts, and an archive's first number.
  std::int32_t Total() const { return total_; }
  std::int32_t ArchiveBase(std::int32_t order) const;
  std::int32_t RecordCount() const { return static_cast<std::int32_t>(records_.size()); }
  std::int32_t LoadedCount() const { return loadedCount_; }
  std::int64_t BlockBytesInUse() const { return blockBytesInUse_; }
  std::int64_t SurfaceBytesInUse() const { return surfaceBytesInUse_; }
  std::int32_t SurfaceBudget() const { return surfaceBudget_; }
  bool DirectFlag() const { return direct_; }
  // The counter of a picture in the block (expired ones too); nothing when not loaded.
  std::optional<std::int32_t> UseCounter(std::int32_t number) const;
  bool HasSurface(std::int32_t number) const;
  // Size of a loaded picture, 0 x 0 otherwise.
  std::int32_t PictureWidth(std::int32_t number) const;
  std::int32_t PictureHeight(std::int32_t number) const;
  // How many pictures were read from their archive and pages decoded, since creation.
  std::int32_t PictureReads() const { return pictureReads_; }
  std::int32_t InfoPageDecodes() const { return infoPageDecodes_; }
  std::int32_t CurrentInfoPage() const { return infoPage_; }
  bool HasInfoPageSurface() const { return infoSurface_ != nullptr; }

 private:
  struct Record {
    std::int64_t position = -1;  // byte offset in the block; -1 not loaded
    std::int32_t bytes = 0;
    std::int32_t place = -1;  // in the loaded list
  };
  struct Loaded {
    std::unique_ptr<Tqe_PlainPic> surface;
    std::int32_t number = -1;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t counter = kExpiredUseCounter;
  };
  struct PictureHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;
  };

  void OpenArchives(std::string_view firstArchivePath, const MenuArchiveOpener& open);
  void ResolveFrameBorders();
  bool InRange(std::int32_t number) const {
    return number >= 0 && number < static_cast<std::int32_t>(records_.size());
  }
  // The list place of a usable picture, loading it on first use and counting the use;
  // -1 (logged once) for a number that names no picture.
  std::int32_t Use(std::int32_t number);
  bool LoadPicture(std::int32_t number);
  // The block offset for `size` more bytes, compacting first when needed.
  std::optional<std::int64_t> Reserve(std::int64_t size);
  void CompactCache();
  void ReleaseSurfaces();
  // Where a surface draw takes its words from: the picture's surface, made on the way when
  // the budget allows, else the block (then `convert` asks for the 5-5-5 conversion).
  const std::uint16_t* SurfaceWords(std::int32_t place, bool& convert);
  const std::uint16_t* BlockWords(std::int32_t number) const;
  std::uint16_t* BlockWords(std::int32_t number);
  void LogBadNumberOnce(std::int32_t number, std::string_view what);

  CacheSurfaceMaker surfaceMaker_;
  std::array<std::array<std::array<std::int32_t, kBorderParts>, kBorderStyles>, kBorderSets> borders_{};
  bool direct_ = false;
  std::int64_t surfaceBytesInUse_ = 0;
  std::int32_t surfaceBudget_ = 0;
  TIJL_JpgToBmp jpeg_;
  std::array<std::shared_ptr<Tqe_MrgFile>, kMenuArchiveCount> archives_;
  std::array<std::int32_t, kMenuArchiveCount> bases_{};
  std::array<std::shared_ptr<Tqe_MrgFile>, 2> infoArchives_;
  std::int32_t total_ = 0;
  Tqe_Mem8bit paletteWork_;
  std::int64_t blockBytesInUse_ = 0;
  std::int64_t blockCapacity_ = 0;  // bytes usable for pictures: twice the budget
  ZeroedBuffer<std::uint16_t> block_;
  std::int32_t loadedCount_ = 0;
  Tqe_PlainPic infoPicture_;
  std::unique_ptr<Tqe_PlainPic> infoSurface_;
  std::int32_t infoPage_ = -1;
  std::int32_t infoCounter_ = kExpiredUseCounter;
  std::vector<Record> records_;
  std::vector<Loaded> loaded_;
  std::array<std::int32_t, 2> qrNumbers_{};
  std::unordered_set<std::int32_t> loggedNumbers_;
  std::unordered_set<std::int32_t> loggedPages_;
  std::int32_t pictureReads_ = 0;
  std::int32_t infoPageDecodes_ = 0;
};

// The one cache, made at every surface initialisation and freed with the surfaces.
void CreateCachePicDB(std::string_view firstArchivePath, std::int32_t blockBudget);
void DestroyCachePicDB();
bool CachePicDBExists();
// Changes whenever the cache is made or freed: picture numbers resolved by name stay good while
// it stands still.
std::uint32_t CachePicDBGeneration();
// Raises GameError when there is no cache.
Tqe_CachePicDB& CachePicDB();

// The eight scene light masks of "pic\mask.mrg": kind 1..4, frame 0..1. Loaded at program
// start; an entry that cannot be read stays an empty picture.
void LoadLightMasks();
void FreeLightMasks();
// An empty picture for a kind or frame out of range or before loading.
const Tqe_PlainPic& LightMask(std::int32_t kind, std::int32_t frame);
// The light mask of kind 1..4 and frame 0..1 merged into `light` (BlendMaxDoubled) with its
// centre at (x, y), clipped to `light` and to 800 x 600. Nothing for other kinds, an unloaded
// mask or a light picture without pixels.
void MergeLightMaskDoubled(Tqe_PlainPic& light, std::int32_t kind, std::int32_t frame, std::int32_t x, std::int32_t y);
// The same with the mask's own values (BlendMax).
void MergeLightMask(Tqe_PlainPic& light, std::int32_t kind, std::int32_t frame, std::int32_t x, std::int32_t y);

}  // namespace xv
