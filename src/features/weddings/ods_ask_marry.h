// TOds_AskMarry: another player's proposal. The question waits for accept or refuse; a married
// character's accept only says so, the two faction rules come first, and a proposal left
// unanswered for five minutes is refused by itself. The answer goes out once (0x8A 0x07).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

class TOds_AskMarry : public Tqe_Form {
 public:
  static constexpr std::uint32_t kAnswerTimeMs = 300000;

  TOds_AskMarry();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void ShowProposal(std::string_view text);
  void AcceptClick();
  void RefuseClick();
  void DefectAnswer(bool yes);
  void Close();

  Bytes Text;
  std::uint32_t ShownAt = 0;
  Tqe_Button* AcceptButton = nullptr;
  Tqe_Button* RefuseButton = nullptr;
  std::int32_t ProposerId = 0;

 private:
  // 1 accept, 2 refuse; a window that answered sends nothing more.
  void SendAnswer(std::uint8_t answer);
  bool answered_ = false;
};

TOds_AskMarry* AskMarryWindow();
// Made, registered, given the proposer and showing the question (none while one is open).
TOds_AskMarry& OpenAskMarry(std::int32_t proposerId, std::string_view text);

}  // namespace xv
