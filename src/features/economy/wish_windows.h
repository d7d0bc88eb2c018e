// The wish windows of the wish lanterns: the reading window shows the wish a lantern carries
// until a click anywhere on it closes it; the writing window, opened when the server grants a
// lantern (188/76), takes the wish in a text box and sends it with the lantern's slot (0x9E 0x3E).
// One of each at a time, modal while open. The treasure box (188/79..81) shares their way of
// being made, shown modally and freed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_Grid;
class TOds_Memo;
class Tqe_Button;
class Tqe_ScrollButton;

class Tmir_ReadWishMsg : public Tqe_Form {
 public:
  Tmir_ReadWishMsg();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // Keeps the lantern's number, takes the focus and holds the mouse (modal).
  void ShowWish(std::uint8_t lantern);

  std::uint8_t Lantern = 0;
};

class Tmir_EditWishMsg : public Tqe_Form {
 public:
  static constexpr std::int32_t kWishBytes = 100, kLineBytes = 30;

  Tmir_EditWishMsg();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // The text box takes the keys; the window holds the mouse (modal).
  void ShowModal();
  // The text box's lines joined: "你还没许愿啊" when empty, else 0x9E 0x3E with the granted slot
  // and the text, and the window closes.
  void SendClick();

  Tqe_Button* OkButton = nullptr;
  TOds_Memo* Text = nullptr;
  std::int32_t LeftTitle = -1, RightTitle = -1;
};

// What the windows read of the lanterns: a lantern's wish text and the slot the server granted.
struct WishWindowPorts {
  std::function<Bytes(std::uint8_t lantern)> wishText;
  std::function<std::uint8_t()> grantedSlot;
};
WishWindowPorts& WishWindowPortSet();

// The reading window of a lantern (made and added on first use) shown with its number.
void ReadWish(std::uint8_t lantern);
// The writing window (made and added on first use) shown for the granted lantern.
void WriteWish();
Tmir_ReadWishMsg* ReadWishWindow();
Tmir_EditWishMsg* EditWishWindow();
// Either window closed: modal state off, out of the window manager, freed after the frame.
void CloseReadWish();
void CloseEditWish();

// The treasure box: the kinds it holds (at most 30, five pieces each) beside the bag's box items;
// a right click on a bag item stores pieces of it, a click on a row takes pieces out, each after
// a number prompt. Shown modally until the server's answer to the request closes it.
class Tmir_JewelBox : public Tqe_Form {
 public:
  static constexpr std::size_t kKinds = 30;
  static constexpr std::int32_t kRows = 6;
  static constexpr std::uint8_t kMostPieces = 5;
  static constexpr std::int32_t kThumbStart = 278, kThumbTop = 280, kThumbBottom = 412;
  struct Content {
    std::uint16_t ItemId = 0;
    std::uint8_t Count = 0;
    Bytes Name;
    std::uint32_t Weight = 0;
  };

  Tmir_JewelBox();
  ~Tmir_JewelBox() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // Records of item id (2) and count (1) up to the end; a cut record raises RangeError, records
  // past the 30 kinds are dropped (logged).
  static std::vector<Content> ReadContents(std::string_view body);
  // The contents kept (names and weights from the item table), the first rows shown, the box
  // focused and modal.
  void ShowContents(std::vector<Content> contents);

  void StoreByRightClick(std::uint16_t itemId);
  void OnStoreCount(bool ok, std::int32_t n);
  void OnTakeOutCount(bool ok, std::int32_t n);
  // The visible row under the screen point, or -1.
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;
  void ScrollUp();
  void ScrollDown();
  void ThumbDragged();
  void PlaceThumb();

  // The 30 entries; the first EntryCount came from the server.
  std::array<Content, kKinds> Entries{};
  std::int32_t EntryCount = 0;
  std::int32_t VisibleRows = 0;
  std::int32_t FirstRow = 0;
  std::uint8_t CurrentCount = 0;
  std::uint8_t ChosenEntry = 0;
  std::int32_t BoxPicture = -1;
  TOds_Grid* BagGrid = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
};

// 188/79: ignored while the box is open; otherwise made, added and filled from the body.
void OpenTreasureBox(std::string_view body);
// 188/80 and 81: the notice of what was put in or taken out (item id, count), then the box closes.
void ShowTreasureStored(std::string_view body);
void ShowTreasureTaken(std::string_view body);
Tmir_JewelBox* JewelBoxWindow();
// Modal state off, out of the window manager and freed, so the next 79 makes it again.
void CloseTreasureBox();

}  // namespace xv
