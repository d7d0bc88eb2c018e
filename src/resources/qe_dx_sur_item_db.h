// The item picture cache: the 120 x 120 JPEG picture of the item last shown, a ring of 36 x 36
// icons (mirrored on one surface when the video memory allows), and a ring of 36 x 36 ground
// and drag pictures with their 27 x 27 reductions and checkerboard shadows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/ijl_jpg_to_bmp.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"

namespace xv {

inline constexpr std::int32_t kItemPictureSide = 120;
inline constexpr std::int32_t kRingPictureSide = 36;
inline constexpr std::int32_t kSmallRingPictureSide = 27;
inline constexpr std::int32_t kMaxIconRingSize = 200;
inline constexpr std::int32_t kMaxPictureRingSize = 80;
inline constexpr std::int32_t kIconCellsPerRow = 20;
// Archive indexes: the items archive, "pic\add.mrg", then add2 .. add10.
inline constexpr std::int32_t kItemArchiveCount = 11;

struct ItemRingSizes {
  std::int32_t iconRing = 100;
  std::int32_t pictureRing = 40;
  bool iconSurface = false;
};
// The stage controller's choice by the free video memory class.
ItemRingSizes ItemRingSizesFor(std::int32_t videoMemoryClass);

// Where DrawCarriedIcon puts the work surface's top-left 36 x 36 on the visible screen: the
// game cursor hands it to the platform, which shows it over the presented frame.
using CarriedIconPresenter =
    std::function<void(const Tqe_PlainPic& workSurface, std::int32_t x, std::int32_t y)>;
void SetCarriedIconPresenter(CarriedIconPresenter presenter);
// The carried icon at (x, y) of the screen (the 800 x 600 picture's coordinates).
void DrawCarriedIcon(std::int32_t x, std::int32_t y);

class Tqe_DXSurItemDB {
 public:
  explicit Tqe_DXSurItemDB(const ItemRingSizes& sizes);
  Tqe_DXSurItemDB(const Tqe_DXSurItemDB&) = delete;
  Tqe_DXSurItemDB& operator=(const Tqe_DXSurItemDB&) = delete;

  // Opens (again) the items archive, "pic\add.mrg" and "pic\add2.mrg" .. "pic\add10.mrg".
  void OpenArchives(std::string_view itemsArchivePath);

  struct EntryRef {
    std::int32_t entry = -1;
    std::int32_t archive = -1;  // 10 .. 2, 1 for "add", 0 for the items archive
  };
  // The first archive of the search order (add10 first, the items archive last) holding it.
  EntryRef FindItemEntry(std::string_view name) const;

  // Items without a record in the item table (and item 0) draw nothing: a slot given to them
  // would only ever show another item's picture.
  // The 120 x 120 picture at (x, y) of the back surface, opaque; decoded once while it stays
  // the last one shown. A name missing from every archive shows the previous picture.
  void DrawItemPicture(std::int32_t x, std::int32_t y, std::uint16_t itemId);
  // The same decode into a caller's picture (sized 120 x 120 when it is not); nothing when the
  // name is missing.
  void DecodeItemPicture(std::uint16_t itemId, Tqe_PlainPic& dest);
  void DrawItemIcon(std::int32_t x, std::int32_t y, bool transparent, std::uint16_t itemId);
  // The item's icon, opaque, to the top-left of the shared icon work surface.
  void CopyIconToSurface(std::uint16_t itemId);
  // Draws the ring picture keyed into ScreenPic at (x0, y0); true when the mouse is outside it
  // or over a transparent pixel.
  bool PictureHitTest(std::int32_t mouseX, std::int32_t mouseY, std::uint16_t itemId,
                      std::int32_t x0, std::int32_t y0);
  bool SmallPictureHitTest(std::int32_t mouseX, std::int32_t mouseY, std::uint16_t itemId,
                           std::int32_t x0, std::int32_t y0);
  // The ring picture keyed into ScreenPic, centred on (x, y).
  void DrawItemPictureCentered(std::int32_t x, std::int32_t y, std::uint16_t itemId);
  // Kind 1: the shadow of the 36 x 36 picture, kind 2: of the 27 x 27 one, keyed into
  // ScreenPic at (x0, y0); only for items already in the picture ring. Always false.
  bool DrawShadowMask(std::int32_t kind, std::uint16_t itemId, std::int32_t x0, std::int32_t y0);
  // The rectangle of a picture with its top-left at (x, y) of the back surface, keyed on black,
  // clipped to both.
  void DrawPicToSurface(std::int32_t x, std::int32_t y, const PixelRect& source,
                        const Tqe_MemSur& picture);

  // State for tests: slots of an item (-1 when it has none), ring positions, decodes.
  std::int32_t IconSlotOf(std::uint16_t itemId) const;
  std::int32_t RingSlotOf(std::uint16_t itemId) const;
  const Tqe_PlainPic& IconPicture(std::int32_t slot) const { return icons_[slot].picture; }
  const Tqe_PlainPic& RingPicture(std::int32_t slot) const { return rings_[slot].picture; }
  const Tqe_PlainPic& SmallRingPicture(std::int32_t slot) const { return rings_[slot].small; }
  const Tqe_PlainPic* IconSurface() const { return iconSurface_.get(); }
  std::uint16_t LastPicture() const { return lastPicture_; }
  std::int32_t PictureDecodes() const { return pictureDecodes_; }
  const ItemRingSizes& Sizes() const { return sizes_; }

 private:
  struct IconSlot {
    std::uint16_t itemId = 0;
    Tqe_PlainPic picture;
  };
  struct RingSlot {
    std::uint16_t itemId = 0;
    Tqe_PlainPic picture;
    Tqe_PlainPic small;
    std::uint8_t shadowKind = 0;
    std::unique_ptr<Tqe_PlainPic> shadow;
  };

  // The item's picture number from the item table; nothing for items without a record.
  static std::optional<std::uint16_t> PictureNumberOf(std::uint16_t itemId);
  Tqe_MrgFile* Archive(std::int32_t index) const { return archives_[index].get(); }
  bool DecodeInto(std::uint16_t itemId, Tqe_PlainPic& dest);
  std::int32_t FindIconSlot(std::uint16_t itemId);
  std::int32_t FindRingSlot(std::uint16_t itemId);
  void LoadIcon(std::int32_t slot);
  void PutIconInSurface(std::int32_t slot);
  void LoadRingPicture(std::int32_t slot);
  bool HitTest(std::int32_t mouseX, std::int32_t mouseY, std::uint16_t itemId, std::int32_t x0,
               std::int32_t y0, bool small);

  ItemRingSizes sizes_;
  std::array<std::unique_ptr<Tqe_MrgFile>, kItemArchiveCount> archives_;
  TIJL_JpgToBmp jpeg_;
  std::uint16_t lastPicture_ = 0;
  Tqe_PlainPic picture_;
  Tqe_PlainPic pictureSurface_;
  std::unique_ptr<Tqe_PlainPic> iconSurface_;
  std::int32_t nextIcon_ = 0;
  std::int32_t nextRing_ = 0;
  std::vector<IconSlot> icons_;
  std::vector<RingSlot> rings_;
  std::int32_t pictureDecodes_ = 0;
};

// The one cache, made by the stage controller at its creation.
void CreateDXSurItemDB(const ItemRingSizes& sizes);
void DestroyDXSurItemDB();
bool DXSurItemDBExists();
// Raises GameError when there is no cache.
Tqe_DXSurItemDB& DXSurItemDB();

}  // namespace xv
