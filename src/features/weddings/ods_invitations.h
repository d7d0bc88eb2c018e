// The wedding invitations: TOds_SendInvitation sends cards to one typed name or to the friend
// list (0x8A 0x04), its pop-up TOds_InvitPop picks the name from the friend list, TOds_RcvInvit lists a send's results name by name, TOds_ReadInvit shows one
// card with the couple, the wedding's day and third of a day and the three lottery prizes.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"
#include "ui/qe_pop_form.h"

namespace xv {

class Tqe_Button;
class Tqe_Editor;
class Tqe_ScrollButton;
class TOds_SendInvitation;

// The friend list beside the send window's name box; a click on a row puts that friend's name in
// the box.
class TOds_InvitPop : public TOds_PopForm {
 public:
  explicit TOds_InvitPop(TOds_SendInvitation& owner);
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The shown row (0 at the top) under a point, or -1.
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;

 private:
  TOds_SendInvitation& owner_;
};

class TOds_SendInvitation : public Tqe_Form {
 public:
  static constexpr std::uint16_t kInvitationCard = 40386;
  static constexpr int kMostNames = 50;
  static constexpr std::size_t kNameMost = 16;

  TOds_SendInvitation();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void FocusEditor();
  void ShowFriendList();
  // The friend list's entry at `index` into the name box (out of range: nothing).
  void PickFriend(std::int32_t index);
  void SendClick();
  // The friend list's names, as many as the cards held plus one, at most 51.
  void SendToFriends();
  static int CountInvitationCards();
  void Close();

  Tqe_Editor* NameBox = nullptr;
  Tqe_Button* FriendButton = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  std::int32_t FramePicture = -1;
  std::unique_ptr<TOds_InvitPop> FriendPop;
};

// The friend-list send's body after the sub-code: the names taken by the rule of the cards.
Bytes FriendInvitationNames(const std::vector<Bytes>& friends, int cards);

class TOds_RcvInvit : public Tqe_Form {
 public:
  static constexpr int kRows = 12;
  // The thumb's travel, in the window's client coordinates.
  static constexpr std::int32_t kThumbStart = 78, kThumbEnd = 350 - 50;

  TOds_RcvInvit();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void ShowSuccesses(const std::vector<Bytes>& names);
  void AddFailures(const std::vector<Bytes>& names);
  void ScrollUp();
  void ScrollDown();
  // The thumb's OnMove: the top row follows the thumb.
  void ThumbMoved();
  // After each scroll step: the thumb follows the top row.
  void PlaceThumb();
  void Close();

  std::int32_t TrackPicture = -1;
  // The rows painted run from FirstDrawnRow for DrawnRows rows.
  std::int32_t TotalRows = 0, MarkedRow = -1, FirstDrawnRow = 0, DrawnRows = 0, TopRow = 0;
  std::vector<Bytes> Names, Results;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;

 private:
  void CountRows();
};

class TOds_ReadInvit : public Tqe_Form {
 public:
  TOds_ReadInvit();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // False (the notice "婚礼已经结束") for a record of time 0 without a name.
  bool ShowInvitation(std::string_view record);
  void SetWeddingTime(std::int32_t time);
  void Close();

  std::int32_t NameOffset = 0;
  Bytes CoupleName, Gift1, Gift2, Gift3, MonthText, DayText, FirstHourName, LastHourName;
};

TOds_SendInvitation* SendInvitationWindow();
// The command menu's "send invitations": the window, or "身上没有喜帖" without a card.
void OpenSendInvitation();
TOds_RcvInvit* InvitationResultsWindow();
TOds_RcvInvit& OpenInvitationResults();
TOds_ReadInvit* InvitationCardWindow();
void OpenInvitationCard(std::string_view record);
void CloseInvitationWindows();

}  // namespace xv
