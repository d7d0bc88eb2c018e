// Tny_PureListForm: the jail's list of prisoners with their release times, where the player pays
// to free one (mode 0) or only looks (mode 2); and the rule naming the jail of a sect. One
// instance, made on first use and kept until shutdown.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_ScrollButton;

struct Tny_JailEntry {
  std::int32_t PlayerId = 0;
  Bytes Name;  // at most 16 bytes
  std::uint32_t ReleaseTime = 0;  // game date: 96 a day, 2880 a month, 34560 a year
};

class Tny_PureListForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kPageSize = 10;
  static constexpr std::int32_t kThumbMin = 78, kThumbMax = 250;
  static constexpr std::size_t kNameRoom = 16;

  Tny_PureListForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Rebuilds the texts from the entries, keeps top (clamped into the list) and the selection,
  // and shows the window modally with the focus.
  void Open(std::uint8_t mode);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  void OnRescueAnswer(bool ok);

  // The jail map of a sect: -1 for the sects without a jail, 0 for any code not listed.
  static std::int32_t JailMapOfSect(std::int32_t sect);
  // "月", "日", the double hour's branch, "时", the quarter and "刻"; one-digit month and day
  // with a blank in front.
  static Bytes FormatReleaseTime(std::uint32_t t);

  std::uint8_t Mode = 0;
  std::int32_t FirstRow = 0;
  std::int32_t VisibleRows = 0;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  std::int32_t TrackPicture = -1;
  std::int32_t Count = 0;
  std::int32_t PageSize = kPageSize;
  std::int32_t Selected = -1;
  std::int32_t TopIndex = 0;
  std::vector<Tny_JailEntry> Entries;
  std::vector<Bytes> Names, Times;
  Bytes Title;
  Bytes RescuedName;
  std::int32_t JailMap = 0;
  Tqe_ScrollButton* Thumb = nullptr;

 private:
  // The row slot whose rectangle holds the screen point, or -1.
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;
};

// The one instance, none before its first use.
Tny_PureListForm* PureListForm();
// Made (titled "狱中玩家名单", hidden) and added to the window manager on first use.
Tny_PureListForm& PureListFormMadeOnce();
// The jail keeper's services open it through the window registry (mode, jail map).
void RegisterPureListForm();
void DestroyPureListForm();

}  // namespace xv
