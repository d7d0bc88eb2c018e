// The Orb widget kit of the item mall and its sister windows: buttons and tabs that report their
// id, a scroll bar assembled from toolkit controls (by pages, or by entries in TOrb_Scroll2), an
// item cell that shows its tooltip after a rest and cannot be dragged, a text button, a picture
// bar with a caption, and two text helpers.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_image.h"
#include "ui/qe_tab_button.h"

namespace xv {

class Tqe_ScrollButton;

using OrbIdEvent = std::function<void(Tqe_GrBasic* sender, std::int32_t id)>;

class TOrb_AddButton : public Tqe_Button {
 public:
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  OrbIdEvent OnPressId;
  OrbIdEvent OnRightPressId;
};

class TOrb_TabButton : public Tqe_TabButton {
 public:
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  OrbIdEvent OnPressId;
};

// Not a widget: its arrows and thumb are children of the owner form, its track is drawn by the
// owner's paint (DrawTrack, at screen coordinates). The bar is vertical.
class TOrb_Scroll {
 public:
  TOrb_Scroll(Tqe_Form& owner, std::uint8_t orientation = 1);
  virtual ~TOrb_Scroll() = default;
  TOrb_Scroll(const TOrb_Scroll&) = delete;
  TOrb_Scroll& operator=(const TOrb_Scroll&) = delete;

  // The thumb moved: the position follows it, OnChange when it changed.
  virtual void ThumbMoved();
  // The position changed: the thumb follows it, OnChange (none when nothing scrolls).
  virtual void PositionChanged();

  void StepUp();
  void StepDown();
  // Ignored outside 0..MaxPosition or when unchanged; no event.
  void SetPosition(std::int32_t p);
  void SetPageSize(std::int32_t n);
  void SetMax(std::int32_t n);
  void SetTrackBounds(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  void SetSkin(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  // A window's own arrows and thumb (no track): their places in the owner, pictures and the
  // thumb's travel.
  struct Box {
    std::int32_t left = 0, top = 0, width = 0, height = 0;
  };
  struct Parts {
    Box up;
    std::string_view upPicture;
    Box down;
    std::string_view downPicture;
    Box thumb;
    std::string_view thumbPicture;
    std::int32_t thumbMin = 0, thumbMax = 0;
  };
  void SetParts(const Parts& parts);
  void DrawTrack() const;

  std::int32_t PageSize = 0;
  std::int32_t Position = 0;
  Tqe_Form* OwnerForm = nullptr;
  std::int32_t MaxPosition = 0;
  std::function<void(TOrb_Scroll* sender)> OnChange;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
  std::int32_t TrackPicture = -1;
  std::uint16_t TrackLeft = 0, TrackTop = 0, TrackWidth = 0, TrackHeight = 0;
  std::int32_t FirstIndex = 0, LastIndex = 0;
  std::uint8_t Skinned = 0;
};

class TOrb_Scroll2 : public TOrb_Scroll {
 public:
  using TOrb_Scroll::TOrb_Scroll;
  void ThumbMoved() override;
  void PositionChanged() override;
  // The position counts entries: the shown range starts at it.
  void RowRange();
};

class TOrb_ItemImage : public Tqe_Image {
 public:
  static constexpr std::uint8_t kNoPrice = 0, kWithPrice = 2, kNoPicture = 23;
  TOrb_ItemImage();

  void SetItem(std::uint16_t item, std::uint16_t subValue, std::uint8_t state, std::uint32_t price, std::uint8_t kind);
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::uint16_t SubValue = 0;
  std::uint8_t StateByte = 0;
  std::uint8_t Kind = 0;
  std::uint32_t Price = 0;
  OrbIdEvent OnLeftPress;
  OrbIdEvent OnRightPress;
  std::uint8_t HoverPending = 0;
  std::uint32_t HoverTick = 0;
};

class TOrb_StrBtn : public Tqe_GrBasic {
 public:
  TOrb_StrBtn();

  void SetText(std::string_view text, bool large, bool spacing);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::uint8_t LargeFont = 0;
  std::uint8_t Spacing = 0;
  std::uint32_t TextColour = 0xFFFF;
  std::int32_t TextOffset = 0;
  std::uint8_t Pressed = 0;
  std::uint8_t Enabled = 1;
  std::uint8_t ButtonId = 0;
  OrbIdEvent OnPress;
  Bytes Text;
};

class TOrb_ShowBar : public Tqe_GrBasic {
 public:
  explicit TOrb_ShowBar(std::int32_t picture);

  void SetText(std::string_view text) { Text = Bytes(text); }
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::uint8_t Enabled = 1;
  std::uint8_t Pressed = 0;
  std::uint8_t ButtonId = 0;
  Bytes Text;
  OrbIdEvent OnPress;
};

namespace orb {

// Days, hours, minutes and seconds, each non-zero part with its unit ("1天1小时1分1秒"); "无" for 0.
Bytes FormatDuration(std::uint32_t seconds);
// Without leading and trailing blanks: bytes up to 32 and the double-byte blank of glyph 13094.
Bytes TrimText(std::string_view text);

}  // namespace orb

}  // namespace xv
