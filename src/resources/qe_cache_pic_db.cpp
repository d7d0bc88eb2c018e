/*
 * Keeps menu pictures from a list of archives in one fixed memory block and draws them by number.
 * A draw first calls Use, which loads the picture if needed and renews its counter, then takes the
 * words from a surface or straight from the block. AgeCache lowers the counters, and a load that
 * lacks room packs the block by dropping expired pictures. records_ and loaded_ point at each
 * other, so they must change together. Information pages have their own archives and counter but
 * share the surface budget. Light masks live outside the cache.
 */
#include "resources/qe_cache_pic_db.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <span>

#include "core/errors.h"
#include "core/xv_log.h"
#include "resources/bad_entry_log.h"
#include "resources/display_format.h"
#include "resources/game_surfaces.h"
#include "resources/picture_blit.h"
#include "resources/pixel_routines.h"
#include "resources/resource_root.h"

namespace xv {
namespace {

// Numbering order; the palette archives hold palette pictures.
constexpr std::array<const char*, kMenuArchiveCount> kArchivePaths = {
    nullptr,  // the path given at creation
    "pic\\menu2.mrg",   "pic\\menu3.mrg",   "pic\\menu4.mrg", "pic\\menu5.mrg",
    "pic\\menu6.mrg",   "pic\\menu7.mrg",   "pic\\menu8.mrg", "pic\\menu9.mrg",
    "pic\\menu10.mrg",  "pic\\rtmenu1.mrg", "pic\\rtmenu2.mrg", "pic\\KComMrg.mrg",
    "pic\\KComMrg4.mrg", "pic\\smap.mrg"};
// These are indexes into kArchivePaths: 12 is KComMrg.mrg and 13 is KComMrg4.mrg. Reordering that
// list means moving these and kSearchOrder with it.
constexpr std::int32_t kFirstPaletteArchive = 12;
constexpr std::int32_t kLastPaletteArchive = 13;
// Name search order: menu7 (order 6) before menu6 (order 5).
constexpr std::array<std::int32_t, kMenuArchiveCount> kSearchOrder = {0, 1, 2,  3,  4,  6,  5, 7,
                                                                      8, 9, 10, 11, 12, 13, 14};
// A picture drawn many times a frame gains faster than ageing takes away; the counter stops
// here instead of overflowing.
constexpr std::int32_t kMaxUseCounter = std::numeric_limits<std::int32_t>::max() / 2;
// Numbers are logged once each, up to this many distinct ones.
constexpr std::size_t kMaxLoggedNumbers = 4096;

QrPictureSource& QrSource() {
  static QrPictureSource source;
  return source;
}

std::uint32_t& CacheGenerationCounter() {
  static std::uint32_t generation = 0;
  return generation;
}

std::unique_ptr<Tqe_CachePicDB>& CachePicDbInstance() {
  static std::unique_ptr<Tqe_CachePicDB> cache;
  return cache;
}

std::unique_ptr<std::array<Tqe_PlainPic, 8>>& Masks() {
  static std::unique_ptr<std::array<Tqe_PlainPic, 8>> masks;
  return masks;
}

// An archive that could not be opened counts as empty, so it takes up no picture numbers and the
// next archive starts at the same base.
std::int32_t CountOf(const std::shared_ptr<Tqe_MrgFile>& archive) {
  return archive ? archive->Count() : 0;
}

std::int32_t IndexIn(const std::shared_ptr<Tqe_MrgFile>& archive, std::string_view name) {
  return archive ? archive->MrgIndexOf(name) : -1;
}

// Treats both sides as Width * Height words with no gap between rows. The surface must already
// have the picture's size, because nothing here compares the two.
void CopyIntoSurface(Tqe_PlainPic& surface, const std::uint16_t* words) {
  const std::size_t count =
      static_cast<std::size_t>(surface.Width()) * static_cast<std::size_t>(surface.Height());
  std::uint16_t* out = surface.Pixels();
  if (Display555()) {
    for (std::size_t i = 0; i < count; ++i) out[i] = DisplayPixel555(words[i]);
  } else {
    std::memcpy(out, words, 2 * count);
  }
}

// The bytes of a non-empty picture of that size; nothing for a size we do not make.
std::optional<std::int64_t> NonEmptyPictureBytes(std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  return PictureBytes(width, height);
}

// Reads four bytes as little-endian, highest byte first in the loop: 10 02 00 00 in hex gives
// 0x0210, which is 528. The caller must make sure that at + 4 bytes exist. The cast to an unsigned
// byte stops values above 127 from spreading their sign.
std::int32_t Int32At(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 4; i-- > 0;) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return static_cast<std::int32_t>(v);
}

void LogOnce(std::unordered_set<std::int32_t>& logged, std::int32_t key, const std::string& text) {
  // The size test comes first, so once the set is full nothing more is inserted or logged, and a
  // picture that fails every frame cannot flood the log.
  if (logged.size() >= kMaxLoggedNumbers || !logged.insert(key).second) return;
  LogError(text);
}

}  // namespace

std::int32_t MenuBlockBudgetFor(std::int32_t memoryClass) {
  if (memoryClass <= 0) return 1000000;
  if (memoryClass == 1) return 2000000;
  return 4000000;
}

MenuSurfaceBudget MenuSurfaceBudgetFor(std::int32_t videoMemoryClass) {
  if (videoMemoryClass <= 0) return {430080, true};
  if (videoMemoryClass == 1) return {1572864, false};
  return {5242880, false};
}

// A QR picture already in the block is not read again from the new source until it has been
// dropped from the cache.
void SetQrPictureSource(QrPictureSource source) { QrSource() = std::move(source); }

// Colour 0 is the key here, which matches IsOpaqueAt treating 0 as transparent.
std::unique_ptr<Tqe_PlainPic> MakeCacheSurface(std::int32_t width, std::int32_t height) {
  auto surface = std::make_unique<Tqe_PlainPic>();
  surface->SetSize(width, height);
  surface->SetKeyMask(1);
  surface->SetKeyColour(0);
  return surface;
}

std::shared_ptr<Tqe_MrgFile> OpenMenuArchive(std::string_view path) {
  return OpenUsableArchive(path, "menu picture archive");
}

Tqe_CachePicDB::Tqe_CachePicDB(std::string_view firstArchivePath, std::int32_t blockBudget,
                               CacheSurfaceMaker surfaceMaker, const MenuArchiveOpener& open)
    : surfaceMaker_(std::move(surfaceMaker)) {
  // The budget counts 16-bit words and the capacity counts bytes. A budget of 1000000 gives
  // 2000000 bytes, and the buffer gets 1000004 words, four more than the capacity. A negative
  // budget becomes 0.
  blockCapacity_ = 2 * static_cast<std::int64_t>(std::max(blockBudget, 0));
  block_ = ZeroedBuffer<std::uint16_t>(static_cast<std::size_t>((blockCapacity_ + 8) / 2));
  OpenArchives(firstArchivePath, open);
  // The tables grow past their usual size when the archives hold more pictures, so that the
  // two QR numbers always have places.
  records_.resize(static_cast<std::size_t>(std::max(kMenuPictureRecords, total_ + 3)));
  loaded_.resize(records_.size());
  // The highest number is total_ + 2, so the tables need at least total_ + 3 entries: with 100
  // pictures the QR numbers are 101 and 102. Number 100 belongs to no archive.
  qrNumbers_ = {total_ + 1, total_ + 2};
  // Must follow OpenArchives, since the lookups need the archives and their bases.
  ResolveFrameBorders();
}

Tqe_CachePicDB::~Tqe_CachePicDB() = default;

void Tqe_CachePicDB::OpenArchives(std::string_view firstArchivePath, const MenuArchiveOpener& open) {
  for (std::int32_t k = 0; k < kMenuArchiveCount; ++k) {
    // The first path is a null pointer, and building a string_view from it would be undefined, so
    // entry 0 must take the other branch.
    archives_[k] = open(k == 0 ? firstArchivePath : std::string_view(kArchivePaths[k]));
    // A picture's number is its archive's base plus its entry. If the first archive holds 50
    // pictures, entry 3 of the second is number 53.
    bases_[k] = total_;
    total_ += CountOf(archives_[k]);
  }
  infoArchives_[0] = open("pic\\newinfo.mrg");
  const bool shared = ResourceRoot().find("share") != std::string::npos;
  infoArchives_[1] = open(shared ? "pic\\newinfo2.mrg" : "newinfo2.mrg");
}

// Fills borders_ once, so later lookups need no name search. Styles 0 to 3 build names from
// prefix, suffix and part, such as "hbd103" for set 0, style 1, part 3. Style 4 has its own names
// and searches all the menu archives.
void Tqe_CachePicDB::ResolveFrameBorders() {
  static constexpr std::array<const char*, 2> kPrefix = {"hbd", "hgd"};
  static constexpr std::array<const char*, 4> kSuffix = {"00", "10", "20", "30"};
  static constexpr std::array<std::array<const char*, 4>, 2> kStyle4 = {
      {{"hbd40", "hgd4001", "hbd50", "hbd5001"}, {"hgd6", "hgd6001", "hgd7", "hgd7001"}}};
  static constexpr std::array<const char*, 2> kStyle4Rest = {"Nhb0", "Nhg0"};
  for (std::int32_t s = 0; s < kBorderSets; ++s) {
    for (std::int32_t t = 0; t < kBorderStyles; ++t) {
      for (std::int32_t k = 1; k <= kBorderParts; ++k) {
        std::string name = kPrefix[s];
        if (t < 4) name += kSuffix[t];
        // Parts above 5 carry no digit, so within a style they share one name and one picture.
        if (k <= 5) name += std::to_string(k);
        std::int32_t number = IndexIn(archives_[0], name);
        if (number >= 0) {
          // The lookup gives an entry within the archive, so the base is added only on a hit. A
          // miss in both archives leaves a negative number in the table.
          number += bases_[0];
        } else if (const std::int32_t e = IndexIn(archives_[1], name); e >= 0) {
          number = bases_[1] + e;
        }
        borders_[s][t][k - 1] = number;
      }
    }
    for (std::int32_t k = 1; k <= kBorderParts; ++k) {
      const std::string name = k <= 4 ? std::string(kStyle4[s][k - 1])
                                      : std::string(kStyle4Rest[s]) + std::to_string(k);
      borders_[s][4][k - 1] = PictureByName(name);
    }
  }
}

// Surfaces that already exist stay as they are. The new limits apply from the next draw that needs
// a surface.
void Tqe_CachePicDB::SetSurfaceBudget(std::int32_t bytes, bool direct) {
  surfaceBudget_ = bytes;
  direct_ = direct;
}

// The search order decides which archive wins when a name occurs twice, but the number returned
// still uses that archive's own base. -1 means that no archive has the name.
std::int32_t Tqe_CachePicDB::PictureByName(std::string_view name) const {
  for (std::int32_t k : kSearchOrder) {
    if (const std::int32_t e = IndexIn(archives_[k], name); e >= 0) return bases_[k] + e;
  }
  return -1;
}

// Information pages are numbered apart from menu pictures. With 30 pages in the first archive,
// entry 2 of the second is page 32, and DrawNewInfoBackground splits the number the same way.
std::int32_t Tqe_CachePicDB::NewInfoPicture(std::string_view name) const {
  if (const std::int32_t e = IndexIn(infoArchives_[0], name); e >= 0) return e;
  if (const std::int32_t e = IndexIn(infoArchives_[1], name); e >= 0) {
    return CountOf(infoArchives_[0]) + e;
  }
  return -1;
}

std::int32_t Tqe_CachePicDB::BorderPicture(std::int32_t set, std::int32_t style,
                                           std::int32_t part) const {
  // Parts count from 1 while sets and styles count from 0.
  if (set < 0 || set >= kBorderSets || style < 0 || style >= kBorderStyles || part < 1 ||
      part > kBorderParts) {
    throw RangeError();
  }
  return borders_[set][style][part - 1];
}

std::int32_t Tqe_CachePicDB::ArchiveBase(std::int32_t order) const {
  return order >= 0 && order < kMenuArchiveCount ? bases_[order] : -1;
}

void Tqe_CachePicDB::LogBadNumberOnce(std::int32_t number, std::string_view what) {
  LogOnce(loggedNumbers_, number, "menu picture " + std::to_string(number) + ": " + std::string(what));
}

// Returns the picture's place in loaded_, or -1 if it cannot be loaded. A failed load leaves the
// record unloaded, so the next call tries again. The place holds only until a later load packs the
// cache.
std::int32_t Tqe_CachePicDB::Use(std::int32_t number) {
  if (!InRange(number)) {
    LogBadNumberOnce(number, "no such picture number");
    return -1;
  }
  Record& r = records_[number];
  if (r.position < 0) {
    // LoadPicture fills the slot at loadedCount_ but leaves the count alone. It is raised here
    // after success, so a failed load does not expose a half-filled slot.
    if (!LoadPicture(number)) return -1;
    ++loadedCount_;
    return r.place;
  }
  std::int32_t& counter = loaded_[r.place].counter;
  // A counter that has run down to 0 or below restarts at the fresh value instead of climbing from
  // where it stood.
  counter = counter > 0 ? std::min(counter + 1, kMaxUseCounter) : kFreshUseCounter;
  return r.place;
}

// Checks the header first, then reserves room, then copies the pixels, and updates the tables
// last. A failure at any step therefore leaves no record of the picture.
bool Tqe_CachePicDB::LoadPicture(std::int32_t number) {
  std::int32_t order = -1;
  for (std::int32_t k = 0; k < kMenuArchiveCount; ++k) {
    // An empty archive has an empty range, so it cannot match even though it shares its base with
    // the next one.
    if (number >= bases_[k] && number < bases_[k] + CountOf(archives_[k])) order = k;
  }
  const std::int32_t qr = number == qrNumbers_[0] ? 0 : number == qrNumbers_[1] ? 1 : -1;
  if (order < 0 && qr < 0) {
    LogBadNumberOnce(number, "no archive holds it");
    return false;
  }

  PictureHeader header;
  std::optional<Bytes> qrBytes;
  if (qr >= 0) {
    if (QrSource()) qrBytes = QrSource()(qr);
    // Twelve bytes hold the width, height and pixel byte count that are read below.
    if (!qrBytes || qrBytes->size() < 12) {
      LogBadNumberOnce(number, "no QR picture held");
      return false;
    }
    header = {Int32At(*qrBytes, 0), Int32At(*qrBytes, 4)};
    const std::int64_t count = Int32At(*qrBytes, 8);
    // An empty optional compares unequal to any count, so this test also rejects zero, negative
    // and unsupported sizes.
    if (NonEmptyPictureBytes(header.width, header.height) != count ||
        static_cast<std::int64_t>(qrBytes->size()) - 12 < count) {
      LogBadNumberOnce(number, "QR picture does not match its header");
      return false;
    }
  } else if (order >= kFirstPaletteArchive && order <= kLastPaletteArchive) {
    Tqe_MrgFile& archive = *archives_[order];
    const std::int32_t entry = number - bases_[order];
    archive.MrgSeek(entry, 0);
    // The palette picture is first expanded in a shared work picture, because its size must be
    // known before room can be reserved.
    if (!paletteWork_.LoadFromMrg(archive, entry)) return false;  // logged by the loader
    header = {paletteWork_.Width(), paletteWork_.Height()};
    if (!NonEmptyPictureBytes(header.width, header.height)) {
      LogBadEntryOnce(archive, entry, "empty palette picture");
      return false;
    }
  } else {
    Tqe_MrgFile& archive = *archives_[order];
    const std::int32_t entry = number - bases_[order];
    std::int32_t count = 0;
    // The three values are read in sequence and leave the archive just before the pixels.
    // MrgReadNext below carries on from there, so no other read of this archive may come between.
    if (!archive.ReadValueAt(entry, header.width, 0) || !archive.ReadNextValue(entry, header.height) ||
        !archive.ReadNextValue(entry, count) || NonEmptyPictureBytes(header.width, header.height) != count) {
      LogBadEntryOnce(archive, entry, "menu picture header does not match its pixels");
      return false;
    }
  }

  // Each branch above has already turned away sizes that give no value, so the dereference has
  // something to read.
  const std::int64_t bytes = *NonEmptyPictureBytes(header.width, header.height);
  // Reserving may pack the cache and lower loadedCount_, so the new picture's place must be read
  // after this call.
  const std::optional<std::int64_t> at = Reserve(bytes);
  if (!at) {
    LogBadNumberOnce(number, "larger than the free picture block");
    return false;
  }
  auto* dest = reinterpret_cast<std::uint8_t*>(block_.data()) + *at;
  if (qrBytes) {
    std::memcpy(dest, qrBytes->data() + 12, static_cast<std::size_t>(bytes));
  } else if (order >= kFirstPaletteArchive && order <= kLastPaletteArchive) {
    std::memcpy(dest, paletteWork_.Pixels(), static_cast<std::size_t>(bytes));
  } else {
    Tqe_MrgFile& archive = *archives_[order];
    const std::int32_t entry = number - bases_[order];
    std::span<std::byte> span(reinterpret_cast<std::byte*>(dest), static_cast<std::size_t>(bytes));
    if (archive.MrgReadNext(entry, span) != bytes) {
      LogBadEntryOnce(archive, entry, "menu picture pixels cut short");
      // The reserved bytes were not yet counted as used, so the next load simply writes over them.
      return false;
    }
  }
  ++pictureReads_;
  Record& r = records_[number];
  r.position = *at;
  r.bytes = static_cast<std::int32_t>(bytes);
  r.place = loadedCount_;
  Loaded& e = loaded_[loadedCount_];
  // The slot may have served another picture before. SurfaceWords would draw a leftover surface as
  // if it were this one.
  e.surface.reset();
  e.number = number;
  e.width = header.width;
  e.height = header.height;
  e.counter = kFreshUseCounter;
  blockBytesInUse_ += bytes;
  return true;
}

// Returns the byte offset of the free tail without claiming it; LoadPicture adds the size once the
// pixels are in. Packing is tried only when the tail is too short, and the result is empty if that
// does not free enough.
std::optional<std::int64_t> Tqe_CachePicDB::Reserve(std::int64_t size) {
  if (blockCapacity_ - blockBytesInUse_ < size) CompactCache();
  if (blockCapacity_ - blockBytesInUse_ < size) return std::nullopt;
  return blockBytesInUse_;
}

// Slides the kept pictures down over the expired ones in a single pass. It relies on loaded_ being
// in the same order as the pictures in the block. With sizes 100, 60 and 40 and the first expired,
// the second moves from offset 100 to 0, the third from 160 to 60, and 100 bytes stay in use.
void Tqe_CachePicDB::CompactCache() {
  std::int64_t gap = 0;
  std::int64_t inUse = 0;
  std::int32_t firstFree = -1;
  std::int32_t removed = 0;
  auto* base = reinterpret_cast<std::uint8_t*>(block_.data());
  for (std::int32_t place = 0; place < loadedCount_; ++place) {
    Loaded& e = loaded_[place];
    Record& r = records_[e.number];
    if (e.counter == kExpiredUseCounter) {
      if (e.surface) {
        // The surface bytes are given back while the entry still holds its size.
        surfaceBytesInUse_ -= 2LL * e.width * e.height;
        e.surface.reset();
      }
      gap += r.bytes;
      r.position = -1;
      r.place = -1;
      ++removed;
      if (firstFree < 0) firstFree = place;
      continue;
    }
    inUse += r.bytes;
    if (gap > 0) {
      // Source and target overlap when the gap is smaller than the picture, so this must be
      // memmove and not memcpy.
      std::memmove(base + r.position - gap, base + r.position, static_cast<std::size_t>(r.bytes));
      r.position -= gap;
      r.place = firstFree;
      // The surface moves along with its entry, so a picture that changes place does not have to
      // be copied to a new one.
      loaded_[firstFree] = std::move(e);
      ++firstFree;
    }
  }
  loadedCount_ -= removed;
  blockBytesInUse_ = inUse;
}

// Drops only the surfaces of pictures whose counter is below 1. Their pixels stay in the block, so
// a later draw can build the surface again without reading the archive.
void Tqe_CachePicDB::ReleaseSurfaces() {
  for (std::int32_t place = 0; place < loadedCount_; ++place) {
    Loaded& e = loaded_[place];
    if (e.surface && e.counter < 1) {
      e.surface.reset();
      surfaceBytesInUse_ -= 2LL * e.width * e.height;
    }
  }
  if (infoSurface_ && infoCounter_ <= 0) {
    infoSurface_.reset();
    surfaceBytesInUse_ -= kInfoPageSurfaceBytes;
  }
}

const std::uint16_t* Tqe_CachePicDB::BlockWords(std::int32_t number) const {
  // position counts bytes and block_ holds 16-bit words, hence the halving. The picture must be
  // loaded, and the pointer goes stale once a later load packs the block.
  return block_.data() + records_[number].position / 2;
}

std::uint16_t* Tqe_CachePicDB::BlockWords(std::int32_t number) {
  return block_.data() + records_[number].position / 2;
}

// Picks where a draw reads from. convert tells the caller whether the words still need turning
// into the display format: a surface already holds converted words, while the block keeps 5-6-5.
const std::uint16_t* Tqe_CachePicDB::SurfaceWords(std::int32_t place, bool& convert) {
  Loaded& e = loaded_[place];
  convert = false;
  if (e.surface) return e.surface->Pixels();
  const std::int64_t bytes = records_[e.number].bytes;
  // With a budget of 430080 and 400000 bytes in use, a 40000-byte picture does not fit. Direct
  // mode then draws from the block. Otherwise idle surfaces are released and a new one is made
  // even if the total remains above the budget.
  if (surfaceBudget_ < bytes + surfaceBytesInUse_) {
    if (direct_) {
      convert = Display555();
      return BlockWords(e.number);
    }
    ReleaseSurfaces();
  }
  e.surface = surfaceMaker_ ? surfaceMaker_(e.width, e.height) : nullptr;
  // CopyIntoSurface fills by the surface's own size, so a surface of another size would read the
  // wrong number of words. Without a usable surface the draw falls back to the block.
  if (!e.surface || e.surface->Width() != e.width || e.surface->Height() != e.height) {
    e.surface.reset();
    convert = Display555();
    return BlockWords(e.number);
  }
  CopyIntoSurface(*e.surface, BlockWords(e.number));
  // Counted only once the surface is kept, so the fallback above leaves the total unchanged.
  surfaceBytesInUse_ += bytes;
  return e.surface->Pixels();
}

void Tqe_CachePicDB::DrawPicture(std::int32_t number, const SurfaceView& target, std::int32_t x,
                                 std::int32_t y, bool transparent) {
  const std::int32_t place = Use(number);
  if (place < 0) return;
  bool convert = false;
  const std::uint16_t* words = SurfaceWords(place, convert);
  const Loaded& e = loaded_[place];
  BlitWords(target, x, y, {words, e.width, e.height}, {0, 0, e.width, e.height}, transparent,
            convert);
}

void Tqe_CachePicDB::DrawPictureClipped(std::int32_t number, const SurfaceView& target,
                                        const PixelRect& source, std::int32_t x, std::int32_t y,
                                        bool transparent) {
  // A negative number means no picture here and is passed over silently, whereas Use would log it.
  if (number < 0) return;
  const std::int32_t place = Use(number);
  if (place < 0) return;
  bool convert = false;
  const std::uint16_t* words = SurfaceWords(place, convert);
  const Loaded& e = loaded_[place];
  BlitWords(target, x, y, {words, e.width, e.height}, source, transparent, convert);
}

void Tqe_CachePicDB::DrawPictureStretched(std::int32_t number, const SurfaceView& target,
                                          const PixelRect& source, const PixelRect& dest,
                                          bool transparent) {
  const std::int32_t place = Use(number);
  if (place < 0) return;
  bool convert = false;
  const std::uint16_t* words = SurfaceWords(place, convert);
  const Loaded& e = loaded_[place];
  StretchWords(target, dest, {words, e.width, e.height}, source, transparent, convert);
}

void Tqe_CachePicDB::DrawToPlainPic(std::int32_t number, Tqe_PlainPic& dest, std::int32_t x,
                                    std::int32_t y, bool transparent) {
  // The size is not known until Use has loaded the picture, so the rectangle reaches to the
  // largest coordinate and is left for the blit to cut.
  DrawToPlainPicClipped(number, dest, {0, 0, std::numeric_limits<std::int32_t>::max(),
                                       std::numeric_limits<std::int32_t>::max()},
                        x, y, transparent);
}

void Tqe_CachePicDB::DrawToPlainPicClipped(std::int32_t number, Tqe_PlainPic& dest,
                                           const PixelRect& source, std::int32_t x,
                                           std::int32_t y, bool transparent) {
  const std::int32_t place = Use(number);
  if (place < 0) return;
  const Loaded& e = loaded_[place];
  // Reads from the block and asks for no conversion, so the destination picture receives 5-6-5
  // words whatever the display format, and no surface is made.
  BlitWords(ViewOf(dest), x, y, {BlockWords(e.number), e.width, e.height}, source, transparent,
            false);
}

// Shows one full information page. The last decoded page is kept in infoPicture_, and a surface in
// display format is built from it unless direct mode is on.
void Tqe_CachePicDB::DrawNewInfoBackground(std::int32_t page, const SurfaceView& target) {
  const std::int32_t firstCount = CountOf(infoArchives_[0]);
  if (page < 0 || page >= firstCount + CountOf(infoArchives_[1])) {
    LogOnce(loggedPages_, page, "no information page " + std::to_string(page));
    return;
  }
  bool fresh = false;
  // The decoded picture outlives its surface, so showing the same page again needs no decoding
  // even after the surface was released.
  if (page == infoPage_) {
    infoCounter_ = infoCounter_ > 0 ? std::min(infoCounter_ + 1, kMaxUseCounter) : kFreshUseCounter;
  } else {
    Tqe_MrgFile& archive = page < firstCount ? *infoArchives_[0] : *infoArchives_[1];
    jpeg_.IjlOpenEntry(page < firstCount ? page : page - firstCount, archive);
    // infoPage_ has not changed yet, so a page that fails to open leaves the previous one valid.
    if (!jpeg_.Open()) return;  // logged by the decoder
    std::vector<std::uint8_t> rgb(TIJL_JpgToBmp::RowStride(kInfoPageWidth) * kInfoPageHeight);
    jpeg_.IjlDecodeRect(rgb, 0, 0, kInfoPageWidth, kInfoPageHeight);
    // The page's picture is made on the first page shown: most caches never show one.
    if (!infoPicture_.Allocated()) infoPicture_.SetSize(kInfoPageWidth, kInfoPageHeight);
    infoPicture_.FromRgb24(rgb);
    infoPage_ = page;
    infoCounter_ = kFreshUseCounter;
    ++infoPageDecodes_;
    fresh = true;
  }
  const WordRows pageRows{infoPicture_.Pixels(), kInfoPageWidth, kInfoPageHeight};
  const PixelRect whole{0, 0, kInfoPageWidth, kInfoPageHeight};
  if (direct_) {
    BlitWords(target, 0, 0, pageRows, whole, false, Display555());
    return;
  }
  if (!infoSurface_) {
    if (surfaceBudget_ < surfaceBytesInUse_ + kInfoPageSurfaceBytes) ReleaseSurfaces();
    infoSurface_ = surfaceMaker_ ? surfaceMaker_(kInfoPageWidth, kInfoPageHeight) : nullptr;
    if (!infoSurface_ || infoSurface_->Width() != kInfoPageWidth ||
        infoSurface_->Height() != kInfoPageHeight) {
      infoSurface_.reset();
      BlitWords(target, 0, 0, pageRows, whole, false, Display555());
      return;
    }
    surfaceBytesInUse_ += kInfoPageSurfaceBytes;
    // A new surface is blank, so it must be filled even when the page itself was already decoded.
    fresh = true;
  }
  if (fresh) CopyIntoSurface(*infoSurface_, infoPicture_.Pixels());
  BlitWords(target, 0, 0, {infoSurface_->Pixels(), kInfoPageWidth, kInfoPageHeight}, whole, false,
            false);
}

bool Tqe_CachePicDB::IsOpaqueAt(std::int32_t number, std::int32_t x, std::int32_t y) const {
  // Pictures that are not loaded and points outside them read as 0, so both count as transparent.
  // Asking does not load the picture.
  return PixelAt(number, x, y) != 0;
}

std::uint16_t Tqe_CachePicDB::PixelAt(std::int32_t number, std::int32_t x, std::int32_t y) const {
  if (!InRange(number) || records_[number].position < 0) return 0;
  const Loaded& e = loaded_[records_[number].place];
  if (x < 0 || y < 0 || x >= e.width || y >= e.height) return 0;
  // Rows follow each other without padding: in a picture 40 wide, point (3, 2) is word 2 * 40 + 3
  // = 83.
  return BlockWords(number)[static_cast<std::size_t>(y) * static_cast<std::size_t>(e.width) +
                            static_cast<std::size_t>(x)];
}

void Tqe_CachePicDB::CopyToIconSurface(std::int32_t number) {
  Tqe_PlainPic* work = IconWorkSurface();
  if (work == nullptr) return;
  // Drawn opaque, so zero pixels also overwrite what an earlier icon left on the work surface.
  DrawPictureClipped(number, ViewOf(*work), {0, 0, kIconSide, kIconSide}, 0, 0, false);
}

// Takes one step off each counter and stops at -1, so a counter of 2 reaches -1 after three calls
// without a draw. Menu pictures are not freed here; that waits until a load needs the room.
void Tqe_CachePicDB::AgeCache() {
  for (std::int32_t place = 0; place < loadedCount_; ++place) {
    Loaded& e = loaded_[place];
    if (records_[e.number].position >= 0 && e.counter >= 0) --e.counter;
  }
  if (infoPage_ >= 0 && infoCounter_ >= 0) --infoCounter_;
  // Unlike a menu picture, the page gives up its surface as soon as it expires, while its decoded
  // pixels remain.
  if (infoSurface_ && infoCounter_ == kExpiredUseCounter) {
    infoSurface_.reset();
    surfaceBytesInUse_ -= kInfoPageSurfaceBytes;
  }
}

// An empty result means that the picture is not loaded, which a counter of 0 or below does not.
std::optional<std::int32_t> Tqe_CachePicDB::UseCounter(std::int32_t number) const {
  if (!InRange(number) || records_[number].position < 0) return std::nullopt;
  return loaded_[records_[number].place].counter;
}

bool Tqe_CachePicDB::HasSurface(std::int32_t number) const {
  return InRange(number) && records_[number].position >= 0 &&
         loaded_[records_[number].place].surface != nullptr;
}

std::int32_t Tqe_CachePicDB::PictureWidth(std::int32_t number) const {
  if (!InRange(number) || records_[number].position < 0) return 0;
  return loaded_[records_[number].place].width;
}

std::int32_t Tqe_CachePicDB::PictureHeight(std::int32_t number) const {
  if (!InRange(number) || records_[number].position < 0) return 0;
  return loaded_[records_[number].place].height;
}

void CreateCachePicDB(std::string_view firstArchivePath, std::int32_t blockBudget) {
  // The old cache goes first, so the two blocks do not exist together. If construction throws, no
  // cache is left and the generation has already moved on.
  CachePicDbInstance().reset();
  ++CacheGenerationCounter();
  CachePicDbInstance() = std::make_unique<Tqe_CachePicDB>(firstArchivePath, blockBudget);
}

void DestroyCachePicDB() {
  CachePicDbInstance().reset();
  // The generation changes on destruction as well as creation, so code that remembers it can tell
  // that its picture numbers belong to an earlier cache.
  ++CacheGenerationCounter();
}

std::uint32_t CachePicDBGeneration() { return CacheGenerationCounter(); }

bool CachePicDBExists() { return CachePicDbInstance() != nullptr; }

Tqe_CachePicDB& CachePicDB() {
  // Callers that may run without a cache can ask CachePicDBExists first.
  if (!CachePicDbInstance()) throw GameError("the menu picture cache does not exist");
  return *CachePicDbInstance();
}

// The new set is built aside and then replaces the old one whole. If the archive is missing, the
// eight pictures stay empty and merging them does nothing.
void LoadLightMasks() {
  auto masks = std::make_unique<std::array<Tqe_PlainPic, 8>>();
  if (auto archive = OpenMenuArchive("pic\\mask.mrg")) {
    for (std::int32_t i = 0; i < 8; ++i) (*masks)[i].LoadFromMrg(*archive, i);
  }
  Masks() = std::move(masks);
}

void FreeLightMasks() { Masks().reset(); }

const Tqe_PlainPic& LightMask(std::int32_t kind, std::int32_t frame) {
  static const Tqe_PlainPic empty;
  if (!Masks() || kind < 1 || kind > 4 || frame < 0 || frame > 1) return empty;
  // Two frames are stored for each kind, and kinds count from 1: kind 3, frame 1 is picture 2 * 2
  // + 1 = 5.
  return (*Masks())[static_cast<std::size_t>(2 * (kind - 1) + frame)];
}

namespace {

// Shared by both merges, which differ only in the blend routine. It does the clipping that the
// pixel routines expect from their caller.
void MergeLightMaskWith(decltype(&BlendMax) blend, Tqe_PlainPic& light, std::int32_t kind, std::int32_t frame,
                        std::int32_t x, std::int32_t y) {
  const Tqe_PlainPic& mask = LightMask(kind, frame);
  if (mask.Pixels() == nullptr || light.Pixels() == nullptr || mask.Width() <= 0 || mask.Height() <= 0) return;
  // (x, y) is the centre of the mask. A mask 64 wide at x = 10 starts at -22, so left is 0 and the
  // blend reads mask columns 22 to 63.
  const std::int32_t x0 = x - mask.Width() / 2, y0 = y - mask.Height() / 2;
  const std::int32_t left = std::max(x0, 0), top = std::max(y0, 0);
  // The area is held to 800 by 600 even when the light picture is larger.
  const std::int32_t right = std::min({x0 + mask.Width(), light.Width(), 800});
  const std::int32_t bottom = std::min({y0 + mask.Height(), light.Height(), 600});
  if (left >= right || top >= bottom) return;
  blend(mask.Pixels(), mask.Pitch(), light.Pixels(), light.Pitch(), {left - x0, top - y0, right - x0, bottom - y0}, left,
        top);
}

}  // namespace

void MergeLightMaskDoubled(Tqe_PlainPic& light, std::int32_t kind, std::int32_t frame, std::int32_t x, std::int32_t y) {
  MergeLightMaskWith(BlendMaxDoubled, light, kind, frame, x, y);
}

void MergeLightMask(Tqe_PlainPic& light, std::int32_t kind, std::int32_t frame, std::int32_t x, std::int32_t y) {
  MergeLightMaskWith(BlendMax, light, kind, frame, x, y);
}

}  // namespace xv
