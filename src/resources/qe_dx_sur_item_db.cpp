/*
 * Finds item pictures in a set of archives, keeps recently used ones decoded in memory and draws
 * them on the back surface. Item ids are turned into archive entry names through the item table,
 * and the entry is loaded into a slot of one of two rings, one for icons and one for ring pictures
 * with their reduced copies. The large picture has no ring: just the last one drawn is kept.
 * Archives must be opened before the first draw, because a slot is loaded once, when it is given
 * to an item. The single instance is made, reached and destroyed through the free functions at the
 * end.
 */
#include "resources/qe_dx_sur_item_db.h"

#include <algorithm>
#include <cstdio>

#include "core/errors.h"
#include "core/item_table.h"
#include "core/xv_log.h"
#include "resources/display_format.h"
#include "resources/game_surfaces.h"
#include "resources/picture_blit.h"
#include "resources/screen_pictures.h"

namespace xv {
namespace {

CarriedIconPresenter& Presenter() {
  static CarriedIconPresenter presenter;
  return presenter;
}

std::unique_ptr<Tqe_DXSurItemDB>& ItemDbInstance() {
  static std::unique_ptr<Tqe_DXSurItemDB> cache;
  return cache;
}

// The number is padded to five digits, which covers the whole 16-bit range: prefix "bm" and number
// 42 give "bm00042". With a two-letter prefix the text needs 8 of the 16 bytes, and snprintf would
// cut a longer one short.
std::string NumberedName(const char* prefix, std::uint16_t number) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%05u", prefix, static_cast<unsigned>(number));
  return text;
}

void MakeKeyed(Tqe_PlainPic& picture, std::int32_t width, std::int32_t height) {
  picture.SetSize(width, height);
  picture.SetKeyMask(1);
  picture.SetKeyColour(0);
}

WordRows RowsOf(const Tqe_MemSur& picture) {
  return {picture.Pixels(), picture.Width(), picture.Height()};
}

// Every fourth row and column of the 36 x 36 picture left out.
void Reduce(const Tqe_PlainPic& from, Tqe_PlainPic& to) {
  for (std::int32_t i = 0; i < kSmallRingPictureSide; ++i) {
    const std::int32_t sy = i + i / 3;
    for (std::int32_t j = 0; j < kSmallRingPictureSide; ++j) {
      const std::int32_t sx = j / 3 * 4 + j % 3;
      // The bounds check lets a source that is empty or smaller than expected give zero pixels
      // instead of a read outside it.
      to.Pixel(j, i) = from.Contains(sx, sy) ? from.Pixel(sx, sy) : 0;
    }
  }
}

// The slot rule of both rings: the item's own slot, else the first empty one (which becomes the
// ring position), else the slot after the ring position; a newly given slot is loaded.
template <class Slot, class Load>
std::int32_t FindSlot(std::vector<Slot>& slots, std::int32_t& next, std::uint16_t itemId,
                      Load load) {
  // Slots are filled from the front and never emptied, so the first empty slot proves that the
  // item is not further on. An id of 0 would match an empty slot, so callers must reject it first.
  const auto size = static_cast<std::int32_t>(slots.size());
  for (std::int32_t i = 0; i < size; ++i) {
    if (slots[i].itemId == itemId) return i;
    if (slots[i].itemId == 0) {
      // The id is stored before the load because the loaders read it from the slot. It stays there
      // even if the load finds nothing, so later look-ups return this slot without trying again.
      slots[i].itemId = itemId;
      next = i;
      load(i);
      return i;
    }
  }
  // Reached when the ring is full: with 40 slots and the position at 39, the next item replaces
  // slot 0. The size must not be zero here.
  next = (next + 1) % size;
  slots[next].itemId = itemId;
  load(next);
  return next;
}

}  // namespace

ItemRingSizes ItemRingSizesFor(std::int32_t videoMemoryClass) {
  if (videoMemoryClass <= 0) return {100, 40, false};
  if (videoMemoryClass == 1) return {100, 40, true};
  return {200, 80, true};
}

void SetCarriedIconPresenter(CarriedIconPresenter presenter) { Presenter() = std::move(presenter); }

// Shows whatever CopyIconToSurface last put in the work picture, so that call comes first. Without
// a work picture or a presenter nothing is drawn.
void DrawCarriedIcon(std::int32_t x, std::int32_t y) {
  const Tqe_PlainPic* work = IconWorkSurface();
  if (work != nullptr && Presenter()) Presenter()(*work, x, y);
}

Tqe_DXSurItemDB::Tqe_DXSurItemDB(const ItemRingSizes& sizes) : sizes_(sizes) {
  // The lower bound of 1 keeps the modulo in FindSlot from dividing by zero.
  sizes_.iconRing = std::clamp(sizes_.iconRing, 1, kMaxIconRingSize);
  sizes_.pictureRing = std::clamp(sizes_.pictureRing, 1, kMaxPictureRingSize);
  picture_.SetSize(kItemPictureSide, kItemPictureSide);
  pictureSurface_.SetSize(kItemPictureSide, kItemPictureSide);
  if (sizes_.iconSurface) {
    iconSurface_ = std::make_unique<Tqe_PlainPic>();
    // Rounds up so that a partly filled last row still gets its space: with 8 cells to a row, 100
    // icons would take 13 rows.
    const std::int32_t rows = (sizes_.iconRing + kIconCellsPerRow - 1) / kIconCellsPerRow;
    MakeKeyed(*iconSurface_, kIconCellsPerRow * kRingPictureSide, rows * kRingPictureSide);
  }
  icons_ = std::vector<IconSlot>(static_cast<std::size_t>(sizes_.iconRing));
  for (IconSlot& s : icons_) MakeKeyed(s.picture, kRingPictureSide, kRingPictureSide);
  rings_ = std::vector<RingSlot>(static_cast<std::size_t>(sizes_.pictureRing));
  for (RingSlot& s : rings_) {
    MakeKeyed(s.picture, kRingPictureSide, kRingPictureSide);
    MakeKeyed(s.small, kSmallRingPictureSide, kSmallRingPictureSide);
  }
}

// An archive that raises ArchiveError is logged and left null, and look-ups skip it, so the
// remaining archives still serve. Other exceptions pass through to the caller.
void Tqe_DXSurItemDB::OpenArchives(std::string_view itemsArchivePath) {
  auto open = [](std::string_view path) -> std::unique_ptr<Tqe_MrgFile> {
    try {
      return std::make_unique<Tqe_MrgFile>(path);
    } catch (const ArchiveError& e) {
      LogError(std::string("item picture archive not usable: ") + e.what());
      return nullptr;
    }
  };
  archives_[0] = open(itemsArchivePath);
  archives_[1] = open("pic\\add.mrg");
  for (std::int32_t n = 2; n < kItemArchiveCount; ++n) {
    archives_[n] = open("pic\\add" + std::to_string(n) + ".mrg");
  }
}

Tqe_DXSurItemDB::EntryRef Tqe_DXSurItemDB::FindItemEntry(std::string_view name) const {
  // Searching from the highest number down lets an entry in a later archive replace one of the
  // same name in an earlier one; the main items archive is asked last.
  for (std::int32_t n = kItemArchiveCount - 1; n >= 0; --n) {
    if (const Tqe_MrgFile* a = Archive(n)) {
      if (const std::int32_t e = a->MrgIndexOf(name); e >= 0) return {e, n};
    }
  }
  return {};
}

// Empty for id 0 and for an id whose record index comes back as 0. The drawing methods use this as
// their test for a drawable item before they touch a ring.
std::optional<std::uint16_t> Tqe_DXSurItemDB::PictureNumberOf(std::uint16_t itemId) {
  std::uint16_t index = 0;
  const ItemData& record = ItemRecord(itemId, index);
  if (itemId == 0 || index == 0) return std::nullopt;
  return record.pictureNumber;
}

// False means that there is no record or no archive entry, and dest is then untouched. The buffer
// starts as zeros, which is why pixels that the decoder does not write come out black.
bool Tqe_DXSurItemDB::DecodeInto(std::uint16_t itemId, Tqe_PlainPic& dest) {
  const auto number = PictureNumberOf(itemId);
  if (!number) return false;
  const EntryRef ref = FindItemEntry(NumberedName("jg", *number));
  if (ref.entry < 0) return false;
  jpeg_.IjlOpenEntry(ref.entry, *Archive(ref.archive));
  std::vector<std::uint8_t> rgb(TIJL_JpgToBmp::RowStride(kItemPictureSide) * kItemPictureSide);
  jpeg_.IjlDecodeRect(rgb, 0, 0, kItemPictureSide, kItemPictureSide);  // a damaged one stays black
  if (dest.Width() != kItemPictureSide || dest.Height() != kItemPictureSide) {
    dest.SetSize(kItemPictureSide, kItemPictureSide);
  }
  dest.FromRgb24(rgb);
  ++pictureDecodes_;
  return true;
}

void Tqe_DXSurItemDB::DrawItemPicture(std::int32_t x, std::int32_t y, std::uint16_t itemId) {
  if (!PictureNumberOf(itemId)) return;
  // The decode and the conversion to the display's pixel format run only when the item changes.
  // The id is remembered only after a successful decode, so a failed one is tried again at the
  // next draw.
  if (itemId != lastPicture_ && DecodeInto(itemId, picture_)) {
    const std::uint16_t* from = picture_.Pixels();
    std::uint16_t* to = pictureSurface_.Pixels();
    for (std::int32_t i = 0; i < kItemPictureSide * kItemPictureSide; ++i) {
      to[i] = Display555() ? DisplayPixel555(from[i]) : from[i];
    }
    lastPicture_ = itemId;
  }
  BlitWords(GameBackSurface(), x, y, RowsOf(pictureSurface_),
            {0, 0, kItemPictureSide, kItemPictureSide}, false, false);
}

void Tqe_DXSurItemDB::DecodeItemPicture(std::uint16_t itemId, Tqe_PlainPic& dest) {
  DecodeInto(itemId, dest);
}

std::int32_t Tqe_DXSurItemDB::FindIconSlot(std::uint16_t itemId) {
  return FindSlot(icons_, nextIcon_, itemId, [this](std::int32_t slot) { LoadIcon(slot); });
}

std::int32_t Tqe_DXSurItemDB::FindRingSlot(std::uint16_t itemId) {
  return FindSlot(rings_, nextRing_, itemId, [this](std::int32_t slot) { LoadRingPicture(slot); });
}

void Tqe_DXSurItemDB::LoadIcon(std::int32_t slot) {
  IconSlot& s = icons_[slot];
  const auto number = PictureNumberOf(s.itemId);
  const EntryRef ref = number ? FindItemEntry(NumberedName("bm", *number)) : EntryRef{};
  if (ref.entry < 0) return;  // the slot keeps what it showed
  s.picture.LoadFromMrg(*Archive(ref.archive), ref.entry);
  PutIconInSurface(slot);
}

void Tqe_DXSurItemDB::PutIconInSurface(std::int32_t slot) {
  if (!iconSurface_) return;
  // Slots run left to right, then down: with 8 cells to a row, slot 19 is column 3 of row 2.
  const std::int32_t left = slot % kIconCellsPerRow * kRingPictureSide;
  const std::int32_t top = slot / kIconCellsPerRow * kRingPictureSide;
  for (std::int32_t j = 0; j < kRingPictureSide; ++j) {
    // The cell is cleared row by row because neighbouring cells share the same surface rows.
    // Without clearing, the former icon could show wherever the new picture does not cover the
    // cell.
    std::fill_n(&iconSurface_->Pixel(left, top + j), kRingPictureSide, std::uint16_t{0});
  }
  // The icon is converted to the display format here, so draws from the shared surface pass false
  // for that argument.
  BlitWords(ViewOf(*iconSurface_), left, top, RowsOf(icons_[slot].picture),
            {0, 0, kRingPictureSide, kRingPictureSide}, false, Display555());
}

void Tqe_DXSurItemDB::LoadRingPicture(std::int32_t slot) {
  RingSlot& s = rings_[slot];
  std::uint16_t index = 0;
  const ItemData& record = ItemRecord(s.itemId, index);
  if (index == 0 || s.itemId == 0) return;
  // Ring pictures are looked up by the name in the item's record, not by a name built from its
  // picture number.
  const EntryRef ref = FindItemEntry(record.mapPicture.View());
  if (ref.entry < 0) return;
  s.picture.LoadFromMrg(*Archive(ref.archive), ref.entry);  // a bad entry leaves it empty
  Reduce(s.picture, s.small);
}

void Tqe_DXSurItemDB::DrawItemIcon(std::int32_t x, std::int32_t y, bool transparent,
                                   std::uint16_t itemId) {
  if (!PictureNumberOf(itemId)) return;
  const std::int32_t slot = FindIconSlot(itemId);
  // With the shared surface, the slot's cell is copied as it stands. Otherwise the slot's own
  // picture is the source, still unconverted, and each draw converts it.
  if (iconSurface_) {
    const std::int32_t left = slot % kIconCellsPerRow * kRingPictureSide;
    const std::int32_t top = slot / kIconCellsPerRow * kRingPictureSide;
    BlitWords(GameBackSurface(), x, y, RowsOf(*iconSurface_),
              {left, top, left + kRingPictureSide, top + kRingPictureSide}, transparent, false);
    return;
  }
  BlitWords(GameBackSurface(), x, y, RowsOf(icons_[slot].picture),
            {0, 0, kRingPictureSide, kRingPictureSide}, true, Display555());
}

void Tqe_DXSurItemDB::CopyIconToSurface(std::uint16_t itemId) {
  Tqe_PlainPic* work = IconWorkSurface();
  if (work == nullptr || !PictureNumberOf(itemId)) return;
  const std::int32_t slot = FindIconSlot(itemId);
  if (iconSurface_) {
    const std::int32_t left = slot % kIconCellsPerRow * kRingPictureSide;
    const std::int32_t top = slot / kIconCellsPerRow * kRingPictureSide;
    // Copied without transparency, so zero pixels also overwrite the icon that the work picture
    // held before.
    BlitWords(ViewOf(*work), 0, 0, RowsOf(*iconSurface_),
              {left, top, left + kRingPictureSide, top + kRingPictureSide}, false, false);
    return;
  }
  BlitWords(ViewOf(*work), 0, 0, RowsOf(icons_[slot].picture),
            {0, 0, kRingPictureSide, kRingPictureSide}, false, Display555());
}

// Draws the picture and tests it in one call, loading it into the ring if needed. True means that
// the pixel under the mouse is 0, the key colour, or that the item has no record. The mouse is
// taken relative to the picture's corner: mouse x 110 with x0 100 tests column 10.
bool Tqe_DXSurItemDB::HitTest(std::int32_t mouseX, std::int32_t mouseY, std::uint16_t itemId,
                              std::int32_t x0, std::int32_t y0, bool small) {
  if (!PictureNumberOf(itemId)) return true;
  RingSlot& s = rings_[FindRingSlot(itemId)];
  const Tqe_PlainPic& picture = small ? s.small : s.picture;
  if (ScreenPicturesExist()) ScreenPic().DrawTo(x0, y0, picture, 1);
  return picture.PixelIs(mouseX - x0, mouseY - y0, 0);
}

bool Tqe_DXSurItemDB::PictureHitTest(std::int32_t mouseX, std::int32_t mouseY,
                                     std::uint16_t itemId, std::int32_t x0, std::int32_t y0) {
  return HitTest(mouseX, mouseY, itemId, x0, y0, false);
}

bool Tqe_DXSurItemDB::SmallPictureHitTest(std::int32_t mouseX, std::int32_t mouseY,
                                          std::uint16_t itemId, std::int32_t x0,
                                          std::int32_t y0) {
  return HitTest(mouseX, mouseY, itemId, x0, y0, true);
}

void Tqe_DXSurItemDB::DrawItemPictureCentered(std::int32_t x, std::int32_t y,
                                              std::uint16_t itemId) {
  if (!PictureNumberOf(itemId) || !ScreenPicturesExist()) return;
  const RingSlot& s = rings_[FindRingSlot(itemId)];
  ScreenPic().DrawTo(x - kRingPictureSide / 2, y - kRingPictureSide / 2, s.picture, 1);
}

bool Tqe_DXSurItemDB::DrawShadowMask(std::int32_t kind, std::uint16_t itemId, std::int32_t x0,
                                     std::int32_t y0) {
  if ((kind != 1 && kind != 2) || itemId == 0) return false;
  // Unlike FindRingSlot, this look-up loads nothing, so a mask is drawn only for an item that an
  // earlier hit test or centred draw has put in the ring.
  const std::int32_t slot = RingSlotOf(itemId);
  if (slot < 0) return false;
  RingSlot& s = rings_[slot];
  // A slot holds one mask at a time, so asking for the other kind builds it anew. The mask is made
  // aside and stored only on success.
  if (s.shadowKind != kind) {
    const Tqe_PlainPic& from = kind == 1 ? s.picture : s.small;
    auto shadow = std::make_unique<Tqe_PlainPic>();
    if (from.Width() > 0 && from.Height() > 0) {
      MakeKeyed(*shadow, from.Width(), from.Height());
      if (Tqe_PlainPic::MakeCheckerMask(from, *shadow)) {
        s.shadow = std::move(shadow);
        s.shadowKind = static_cast<std::uint8_t>(kind);
      }
    }
  }
  if (s.shadowKind == kind && s.shadow && ScreenPicturesExist()) {
    ScreenPic().DrawTo(x0, y0, *s.shadow, 1);
  }
  return false;
}

void Tqe_DXSurItemDB::DrawPicToSurface(std::int32_t x, std::int32_t y, const PixelRect& source,
                                       const Tqe_MemSur& picture) {
  BlitWords(GameBackSurface(), x, y, RowsOf(picture), source, true, Display555());
}

std::int32_t Tqe_DXSurItemDB::IconSlotOf(std::uint16_t itemId) const {
  for (std::int32_t i = 0; i < sizes_.iconRing; ++i) {
    // Empty slots hold id 0, so 0 is refused here rather than reported as found.
    if (itemId != 0 && icons_[i].itemId == itemId) return i;
  }
  return -1;
}

std::int32_t Tqe_DXSurItemDB::RingSlotOf(std::uint16_t itemId) const {
  for (std::int32_t i = 0; i < sizes_.pictureRing; ++i) {
    if (itemId != 0 && rings_[i].itemId == itemId) return i;
  }
  return -1;
}

void CreateDXSurItemDB(const ItemRingSizes& sizes) {
  // The new cache is built before the old one is released, so a constructor that throws leaves the
  // old one in place. References taken earlier from DXSurItemDB end with the old object.
  ItemDbInstance() = std::make_unique<Tqe_DXSurItemDB>(sizes);
}

void DestroyDXSurItemDB() { ItemDbInstance().reset(); }

bool DXSurItemDBExists() { return ItemDbInstance() != nullptr; }

Tqe_DXSurItemDB& DXSurItemDB() {
  if (!ItemDbInstance()) throw GameError("the item picture cache does not exist");
  return *ItemDbInstance();
}

}  // namespace xv
