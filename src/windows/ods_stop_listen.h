// TOds_StopListen: the ignore list (page 1, players whose chat is not shown), the friend list
// (page 2, with a mark per friend for the friends' channel) and the refuse list (page 3, kept by
// the server). Pages 1 and 2 come from the own character's list files through the settings and
// are written back when the window closes; page 3 comes from message 190/4 and changes through
// requests 0xA3 4 and 5, answered by 190/5.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_ScrollButton;

class TOds_StopListen : public Tqe_Form {
 public:
  static constexpr std::int32_t kRows = 12, kRowStep = 21, kMaxRefused = 30;
  static constexpr std::int32_t kHighestStaffId = 300;

  TOds_StopListen();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The page loaded (page 3 from the data: short names), the scroll reset, the window focused
  // and modal. A page already shown is loaded anew.
  void OpenPage(std::uint8_t page, std::string_view data = {});
  void AddByName(bool ok, std::string_view text);
  void AddRefusedByName(bool ok, std::string_view text);
  // The cursor's pick: the character under the mouse.
  void PickFromMap();
  void RemoveConfirmed(bool ok);
  void RemoveRefusedConfirmed(bool ok);
  // 190/5: operation (1 add, 2 remove) and result (1 success).
  void RefuseListResult(std::string_view data);
  void ToggleMark(std::int32_t entry);
  // The entry drawn hovered under a window point, -1 for none: a row's name area (from x 10 on
  // pages 1 and 3; the mark and the name on page 2).
  std::int32_t HoveredEntry(std::int32_t x, std::int32_t y) const;
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  void ResetScroll();
  void ScrollToEnd();
  // Pages 1 and 2 written back (false, the window left open, when the file cannot be written),
  // page 3's pending request cleared; then the window goes.
  bool CloseAndSave();

  std::int32_t TrackPicture = -1;
  std::uint8_t Page = 1;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
  Tqe_Button* CloseButton = nullptr;
  std::int32_t TotalLines = 0;
  std::int32_t ChosenIndex = -1;
  std::int32_t DrawnCount = 0;
  std::int32_t FirstLine = 0;
  std::vector<Bytes> Names;  // pages 1 and 3
  std::vector<Bytes> Ids;    // page 1
  std::vector<Bytes> FriendNames, FriendMarks, FriendIds;

 private:
  void Reload(std::string_view data);
  void AskForName();
  void ArmPick();
  void MakeModal();
  // The entry of a visible row under a window point, -1 for none.
  std::int32_t EntryAt(std::int32_t x, std::int32_t y) const;
};

TOds_StopListen* StopListenWindow();
// The window made and added when none exists, then OpenPage.
TOds_StopListen& OpenStopListen(std::uint8_t page, std::string_view data = {});
void DestroyStopListen();
// Message 190 sub-codes 4 (page 3 when no window exists) and 5 (the refuse list's answer), and
// the command menu's ports for pages 1 and 2.
void RegisterStopListen();

}  // namespace xv
