// The organisation windows the organisation replies open: the invitation (84), the rank view
// (88), the rules (89) and the members on line (92). Each is made once per message, registered
// with the window manager, focused and modal until it closes, and answers its opener through a
// continuation; a further message of its kind while it is open is dropped.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_EditOrgRule;
class Tqe_FixedLabel;
class TOds_Label;

// (true, command) for a request, (false, empty) when the window merely closed.
using OrgFormAnswer = std::function<void(bool ok, const Bytes& text)>;

// One member record of the rank view and the members on line.
struct OrgMemberEntry {
  Bytes Name;
  std::uint8_t Grade = 0;
  Bytes Title;
};

// The centring offset of a text of `bytes` in `width` pixels of 8-pixel cells.
std::int32_t CentringOffset(std::size_t bytes, std::int32_t width);

class Tqe_AskJoinOrgForm : public Tqe_Form {
 public:
  static constexpr std::size_t kRecordBytes = 1807;
  static constexpr int kRules = 15;
  Tqe_AskJoinOrgForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // The inviter's name and the invitation record, joined by "@#@"; split again at the first one.
  void SetText(std::string_view text);
  void ShowInvitation(std::string_view text, OrgFormAnswer answer);
  void PreviousRule();
  void NextRule();
  void Answer(bool accept);
  // The record's short strings: the name, seat 1..15's member, rule 1..15.
  Bytes OrgName() const;
  Bytes SeatName(int seat) const;
  Bytes Rule(int rule) const;
  // Figures X, Y (32-bit) and Z (64-bit).
  std::array<std::int64_t, 3> Figures() const;

  Bytes Inviter;
  Bytes Record;
  int RuleShown = 1;
  Tqe_Button* AcceptButton = nullptr;
  Tqe_Button* RefuseButton = nullptr;
  Tqe_Button* PreviousButton = nullptr;
  Tqe_Button* NextButton = nullptr;
  Tqe_FixedLabel* NameLabel = nullptr;

 private:
  OrgFormAnswer answer_;
};

class Tqe_ViewOrgRankForm : public Tqe_Form {
 public:
  static constexpr int kSeats = 15;
  Tqe_ViewOrgRankForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Reads the member records (a record cut short raises RangeError and shows nothing), focuses
  // the window and makes it modal.
  void ShowRanks(std::string_view records, OrgFormAnswer answer);
  // The records, at most 15, names padded to stand centred in their 140-pixel labels.
  static std::vector<OrgMemberEntry> ReadSeats(std::string_view records);
  // Members 1..15 put into the seat labels by rank: rank 1 label 1, rank 2 labels 2..3, rank 3
  // labels 4..7, rank 4 labels 8..15; a member beyond his rank's seats, or of another rank, none.
  void PlaceMembers();
  void ViewRules();
  void ChangeRank();
  void CloseRanks();

  std::uint16_t ValueA = 0;
  std::int64_t ValueB = 0;
  std::uint16_t ValueC = 0;
  // The records in order, the names padded to stand centred in their labels.
  std::vector<OrgMemberEntry> Seats;
  Bytes OrgName;
  // The own rank when the window opened (-1 none).
  std::int32_t OwnRank = -1;
  bool FeedingShown = false;
  // The stage's beast-feeding value, read at each paint (the server may send it after the
  // window opened); -1 while it is not known.
  std::function<std::int64_t()> FeedingValue;
  Tqe_FixedLabel* NameLabel = nullptr;
  std::array<Tqe_FixedLabel*, 3> FigureLabels{};
  std::array<TOds_Label*, kSeats> SeatLabels{};
  Tqe_Button* RulesButton = nullptr;
  Tqe_Button* ChangeButton = nullptr;
  Tqe_Button* CloseButton = nullptr;

 private:
  void Finish(bool ok, std::string_view command, bool release);
  OrgFormAnswer answer_;
};

class Tqe_OrgRuleForm : public Tqe_Form {
 public:
  static constexpr int kRules = 15;
  Tqe_OrgRuleForm();
  ~Tqe_OrgRuleForm() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Reads the rule records (numbers outside 1..15 are dropped), focuses and makes it modal.
  void ShowRules(std::string_view records, OrgFormAnswer answer);
  // The records as (number, text); a record cut short raises RangeError.
  static std::vector<std::pair<std::uint8_t, Bytes>> ReadRules(std::string_view records);
  // Rule n's text stored in its two display lines (split after a character at byte 49 or 50).
  void StoreRule(int n, std::string_view text);
  // Rules 1..15: n, length, the words after the "n." of line 1 trimmed, then line 2 trimmed.
  Bytes RulesBody() const;
  void ViewRanks();
  void CloseRules();
  void StartEditing();
  void PreviousPage();
  void NextPage();
  void EditRule(int button);
  void OnRuleEdited(bool ok, std::string_view text);
  // The rule's shown text: line 1 and line 2, each trimmed.
  Bytes RuleText(int n) const;
  void UpdateButtons();

  Bytes OrgName;
  std::array<Bytes, kRules> Line1{}, Line2{};
  std::uint8_t First = 1, Last = 5;
  bool Changed = false;
  bool Editing = false;
  bool FirstRank = false;
  std::unique_ptr<Tqe_EditOrgRule> Editor;
  Tqe_Button* RanksButton = nullptr;
  Tqe_Button* EditButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* PreviousButton = nullptr;
  Tqe_Button* NextButton = nullptr;
  std::array<Tqe_Button*, 5> RuleButtons{};
  Tqe_FixedLabel* NameLabel = nullptr;
  std::int32_t AddPicture = -1, ChangePicture = -1;
  // Sends the rules when the view-ranks button finds the rate allows it (at most five a second).
  std::function<bool()> AllowAction;

 private:
  void Finish(bool ok, std::string_view command);
  OrgFormAnswer answer_;
};

class Tqe_OrgManOnLine : public Tqe_Form {
 public:
  static constexpr int kPageRows = 9;
  Tqe_OrgManOnLine();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void ShowMembers(std::string_view records);
  // Name, rank in decimal, title of each record; a record cut short raises RangeError.
  static std::vector<std::array<Bytes, 3>> ReadMembers(std::string_view records);
  void PreviousPage();
  void NextPage();
  // The member row (an index of Rows) under a screen point; -1 for none.
  int RowAt(std::int32_t x, std::int32_t y) const;
  void CloseMembers();

  // Name, rank in decimal, title.
  std::vector<std::array<Bytes, 3>> Rows;
  std::int32_t First = 0, Last = -1, Pages = 0, Page = 0;
  Tqe_Button* PreviousButton = nullptr;
  Tqe_Button* NextButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  // A clicked member's name: true when the window is done (the member became the whisper
  // target); the own name and names not in the player table answer false.
  std::function<bool(const Bytes& name)> OnMemberPicked;
};

// The window, null while none exists.
template <class Form>
Form* OrgForm();
// Makes the window (it must not exist yet) and registers it with the window manager.
template <class Form>
Form& OpenOrgForm();
// Takes the window off the window manager and frees it after the frame (it may be closing from
// its own button's click).
template <class Form>
void CloseOrgForm();
// Frees the windows at once (the world's end and the tests).
void DestroyOrgForms();

}  // namespace xv
