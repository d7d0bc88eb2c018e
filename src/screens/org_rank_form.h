// Tqe_OrgRankForm: the first-rank member's small window that asks for a member's name and, in
// mode 1, the title to grant him or, in mode 2, the rank (2..5) to give him, the rank picked from
// Tqe_RankPop if the player likes. It only collects the two texts; its answer checks and sends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_pop_form.h"

namespace xv {

class Tqe_Button;
class Tqe_Editor;

class Tqe_RankPop : public Tqe_PopForm {
 public:
  Tqe_RankPop();
  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The row (0..3) whose pick rectangle holds the screen point; -1 for none.
  int RowAt(std::int32_t x, std::int32_t y) const;

  // The rank chosen last.
  std::int32_t Id = 5;
};

class Tqe_OrgRankForm : public Tqe_Form {
 public:
  using Answer = std::function<void(bool ok, const Bytes& text)>;
  static constexpr std::uint8_t kTitleMode = 1, kRankMode = 2;

  Tqe_OrgRankForm();
  ~Tqe_OrgRankForm() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void SetMode(std::uint8_t mode);
  // Empties both inputs, focuses the name (which shows the window) and makes the window modal.
  void Ask(Answer answer);
  // The name's byte count in decimal, "@#@", the trimmed name and the trimmed value.
  Bytes ResultText() const;
  void OnTitleOk();
  void OnAssignOk();
  void OnCancel();
  void ShowPop();
  void RankPicked(std::int32_t rank);

  std::uint8_t Mode = 0;
  Tqe_Editor* NameEditor = nullptr;
  Tqe_Editor* ValueEditor = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* DropButton = nullptr;
  std::unique_ptr<Tqe_RankPop> Pop;

 private:
  void Reply(bool ok);
  Answer answer_;
};

// The window of the last opening, null when none.
Tqe_OrgRankForm* OrgRankForm();
// Each opening frees the window of the one before and makes a new one, registered, laid out for
// the mode and asking.
Tqe_OrgRankForm& OpenOrgRankForm(std::uint8_t mode, Tqe_OrgRankForm::Answer answer);
void DestroyOrgRankForm();

}  // namespace xv
