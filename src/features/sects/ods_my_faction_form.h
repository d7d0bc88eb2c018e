// TOds_MyFactionForm: the command window of a player-founded sect: three pages of commands (the
// head's, the seniors' with duties, every member's), each checked against the player's rights
// before it sends its sect request, asks a question first or opens a list.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

class TOds_MyFactionForm : public Tqe_Form {
 public:
  static constexpr std::size_t kSectRecordBytes = 104;
  static constexpr std::size_t kMemberCountAt = 65, kMergeVotesAt = 96, kMergeStateAt = 100;

  TOds_MyFactionForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The page last shown, to the front, focused and modal.
  void ShowWindow();
  // The page remembered, the modal state ended, the window removed and freed (after the frame).
  void CloseSectWindow();
  void HideWindow();
  // The rights checks in order, then the command's action.
  void RunCommand(std::int32_t number);
  // The command whose label holds the window point on the current page (0 none) and its button.
  struct CommandPlace {
    std::int32_t number = 0;
    std::int32_t buttonX = 0, buttonY = 0, labelX = 0, labelY = 0;
  };
  CommandPlace CommandAt(std::int32_t x, std::int32_t y) const;
  // The tab (1..3) under the window point, 0 for none.
  static int TabAt(std::int32_t x, std::int32_t y);

  void DonateAnswered(bool ok, std::int32_t amount);
  void NomineeAnswered(bool ok, std::string_view name);
  void JoinFormallyAnswered(bool ok);
  void MergeVoteAnswered(bool ok);
  // The merge check's answer (191/7 while MergeCheck is set): the record taken, the merge
  // request sent when at least half the members agree; the window closes unless no merge is
  // under way.
  void TakeMergePoll(std::string_view body);

  // The founding checks' refusal text, empty when every check passes.
  static Bytes FoundingRefusal();

  Tqe_Button* CloseButton = nullptr;
  std::int32_t ButtonPicture = -1;
  std::int32_t TabPicture = -1;
  std::uint8_t Page = 1;
  std::uint8_t MergeCheck = 0;
  std::array<std::uint8_t, kSectRecordBytes> SectRecord{};
};

TOds_MyFactionForm* SectWindow();
// The command menu's sect entry: made and added when none is open, and shown.
void OpenSectWindow();
void DestroySectWindow();

}  // namespace xv
