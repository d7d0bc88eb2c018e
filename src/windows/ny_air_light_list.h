// Tny_AirLightList: the scrollable list pop-up of four fixed layouts chosen by its picture name:
// the stock themes ("tnd005") and wishes ("tnd006") of the wish window, the drop-down of the name
// input window ("add007") and, through Tny_OrgMemberForm, the organisation member list
// ("alf001"). A row's click selects its entry and tells the owner (OnPick) with the list's mode.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_pop_form.h"

namespace xv {

class Tqe_Button;
class Tqe_ScrollButton;

struct AirLightLayout {
  std::string_view picture;
  std::int32_t width, height;
  std::int32_t upX, upY, downX, downY, thumbX, thumbMin, thumbMax;
  std::int32_t trackRows, trackX, trackY;  // trackRows < 0: no track piece
  std::int32_t rowX, rowY, hotRight, clickLeft;
  std::uint16_t hoverInk, hoverBack, ink, selectedInk;
};

class Tny_AirLightList : public Tqe_PopForm {
 public:
  static constexpr std::int32_t kRowStep = 17, kRowHeight = 16;
  static constexpr std::uint8_t kThemes = 0, kWishes = 1, kTextInputDropDown = 3, kOrgMembers = 4;

  // The layout of the picture name; an unknown name takes the drop-down's.
  explicit Tny_AirLightList(std::string_view layout);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Count from the texts, visible rows the smaller of page size and count; the modal state
  // cleared and the pop-up queued shown.
  void Show(std::uint8_t mode);
  void Hide();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  // The entry under a screen point, or -1.
  std::int32_t EntryAt(std::int32_t x, std::int32_t y) const;

  const AirLightLayout& Layout;
  std::int32_t FirstRow = 0, VisibleRows = 0, Count = 0, PageSize = 0, Selected = 0, TopRow = 0;
  std::uint8_t Mode = 0;
  bool ShowStatus = false;
  std::vector<Bytes> Texts, Statuses;
  std::int32_t TrackPicture = -1;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
  std::function<void(std::uint8_t mode, std::int32_t entry)> OnPick;

 protected:
  // Background, track, rows, the mouse claim and the children.
  void PaintList(PaintHandler& handler);
};

// The organisation member list ("alf001"): its title drawn before the list's own pass.
class Tny_OrgMemberForm : public Tny_AirLightList {
 public:
  Tny_OrgMemberForm() : Tny_AirLightList("alf001") {}
  void PaintAndHitTest(PaintHandler& handler) override;
};

Tny_OrgMemberForm* OrgMemberForm();
void DestroyOrgMemberForm();
// 173/16 (the body after the sub-code): grade records (grade number, length byte, text) made into
// lines "第" n "位阶" + two blanks + text, ordered by the grade's first digit, shown fourteen a page
// in the member list (made and registered on first use, at left 90, top 60). A record cut by the
// body's end takes what is left and ends the list.
void ShowOrgGrades(std::string_view body);
// The line ordering: each later line whose third byte (the grade's first digit) is smaller than
// the line now at a place is exchanged with it at once.
void SortGradeLines(std::vector<Bytes>& lines);

}  // namespace xv
