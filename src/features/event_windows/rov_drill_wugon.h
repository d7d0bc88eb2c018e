// Trov_DrillWugon: the window of the martial-art point items. The item's pool of proficiency
// (or martial-skill value) is spread over the own arts, each within the cap the server sends for
// it (message 50/23), and all assignments go out in one request. One instance, made by the item
// use and freed by closing or sending.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class SubCodeRouter;
class Tqe_Button;
class Tqe_ScrollButton;

struct PointItemKind {
  std::uint16_t itemId;
  std::uint8_t type;
  std::string_view title;
  std::int32_t pool;
  std::string_view notice;
};
// The eleven items by type 0..10; none for other types.
const PointItemKind* PointItemOfType(int type);
// Type 9 and 10 allow only their listed arts; a self-castrated character cannot practise the
// castration set.
bool PointTypeAllowsArt(int type, std::uint16_t artId);
bool ArtBarredAfterCastration(std::uint16_t artId);
// The request code of a type (0x0E .. 0xC7), 0 for other types.
std::uint8_t PointRequestCode(int type);

class Trov_DrillWugon : public Tqe_Form {
 public:
  struct Row {
    Bytes name;
    std::uint16_t artId = 0;
    std::uint16_t level = 0;
    std::int32_t proficiency = 0;
  };
  struct Cap {
    std::uint16_t artId = 0, levelCap = 0;
    std::int32_t valueCap = 0;
  };
  struct Assignment {
    std::uint16_t artId = 0;  // 0: none
    std::int32_t points = 0;
  };
  static constexpr std::size_t kMaxCaps = 50, kVisibleRows = 9;

  // 230, 85, 290 x 300: close, scroll and confirm buttons; no caps, no assignments.
  Trov_DrillWugon();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The pool of the type, and the cap request 0x31 0x10; types above 10 are ignored.
  void SetType(int type);
  // The rows from the own character's arts that the type allows, in slot order; then in front,
  // focused and modal.
  void FillArts();
  // The 8-byte cap records of 50/23, at most 50 kept.
  void TakeCaps(std::string_view body);
  // A press on row `entry` (0-based entry of the list).
  void PickArt(int entry);
  // The number prompt's answer for the picked row.
  void AssignPoints(bool ok, std::int32_t n);
  // The confirm button.
  void SendAssignments();
  void Send(bool ok, const Bytes& message);
  // The list moved by a step of the scroll buttons (0: kept), the thumb put at its place.
  void ScrollBy(int step);
  // The thumb dragged: the first shown row follows it.
  void ThumbMoved();
  void Close();

  std::uint8_t Type = 0;
  std::int32_t Pool = 0;
  std::vector<Row> Rows;
  std::vector<Cap> Caps;
  std::array<Assignment, 50> Assignments{};
  int Selected = -1;
  int ScrollPosition = 0;
  std::int32_t Limit = 0;
  Tqe_Button* ConfirmButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
};

// The window, none while closed.
Trov_DrillWugon* DrillWugonWindow();
// The item use of point type 0..10: made when missing, its type set and its arts filled.
void OpenDrillWugon(int type);
// 50/23 into the activity table.
void RegisterDrillWugonSubCodes(SubCodeRouter& activities);
// Where 50/23's art limits go while this window is closed (the offline study window fills it).
std::function<void(std::string_view body)>& ArtLimitsElsewhere();

}  // namespace xv
