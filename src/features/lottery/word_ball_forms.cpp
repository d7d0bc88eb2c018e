#include "features/lottery/word_ball_forms.h"

#include <memory>

#include "core/qe_util.h"
#include "features/lottery/lottery_common.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

template <class W>
std::unique_ptr<W>& WordCell() {
  static std::unique_ptr<W> window;
  return window;
}

template <class W>
W* OpenOnce() {
  return &lottery::EnsureWindowCell(WordCell<W>());
}

template <class W>
void FreeCell() {
  lottery::FreeWindowCell(WordCell<W>());
}

void BringToFront(Tqe_GrBasic& window) {
  window.SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(&window);
    handler->SetModal(true, &window);
  }
}

bool CardIndex(std::int32_t index) { return index >= 0 && static_cast<std::size_t>(index) < kWordCards; }

}  // namespace

std::uint8_t& WordBallMode() {
  static std::uint8_t mode = 0;
  return mode;
}

void ApplyCardRecords(std::array<std::uint16_t, kWordCards>& counts, std::string_view records) {
  counts = {};
  for (std::size_t at = 0; at + 3 <= records.size(); at += 3) {
    const std::int32_t index = static_cast<std::uint8_t>(records[at]) - 1;
    if (CardIndex(index)) counts[static_cast<std::size_t>(index)] = WordOf(records.substr(at + 1, 2));
  }
}

TB_ChangeGiftForm::TB_ChangeGiftForm() {
  Enabled = true;
  Visible = false;
}

TB_ChangeGiftForm* TB_ChangeGiftForm::Open() { return OpenOnce<TB_ChangeGiftForm>(); }
void TB_ChangeGiftForm::ShowWindow() { BringToFront(*this); }

void TB_ChangeGiftForm::AddDepositedWord(std::int32_t index) {
  if (CardIndex(index)) ++Held[static_cast<std::size_t>(index)];
}

TB_ChangeWordForm::TB_ChangeWordForm() {
  Enabled = true;
  Visible = false;
}

TB_ChangeWordForm* TB_ChangeWordForm::Open() { return OpenOnce<TB_ChangeWordForm>(); }
void TB_ChangeWordForm::ShowWindow() { BringToFront(*this); }

void TB_ChangeWordForm::Close() {
  FreeCell<TB_ChangeWordForm>();
  WordBallMode() = 0;
}

void TB_ChangeWordForm::ClearOffer(int side) {
  if (side == 0 || side == 1) Offers[static_cast<std::size_t>(side)] = {};
}

void TB_ChangeWordForm::SetPartnerOffer(std::int32_t kind, std::uint16_t count) {
  if (CardIndex(kind)) Offers[1][static_cast<std::size_t>(kind)] = count;
}

void TB_ChangeWordForm::MarkConfirmed(int side) {
  if (side == 0 || side == 1) Confirmed[static_cast<std::size_t>(side)] = true;
}

void TB_ChangeWordForm::MarkTraded(int side) {
  if (side == 0 || side == 1) Traded[static_cast<std::size_t>(side)] = true;
}

void TB_ChangeWordForm::SetMoney(int side, std::int32_t amount) {
  if (side == 0 || side == 1) Money[static_cast<std::size_t>(side)] = amount;
}

TB_ChooseWordForm* TB_ChooseWordForm::Open() {
  TB_ChooseWordForm* chooser = OpenOnce<TB_ChooseWordForm>();
  chooser->Enabled = true;
  BringToFront(*chooser);
  return chooser;
}

TB_ChangeGiftForm* ChangeGiftForm() { return WordCell<TB_ChangeGiftForm>().get(); }
TB_ChangeWordForm* ChangeWordForm() { return WordCell<TB_ChangeWordForm>().get(); }
TB_ChooseWordForm* ChooseWordForm() { return WordCell<TB_ChooseWordForm>().get(); }

void FreeWordBallForms() {
  FreeCell<TB_ChangeGiftForm>();
  FreeCell<TB_ChangeWordForm>();
  FreeCell<TB_ChooseWordForm>();
  WordBallMode() = 0;
}

}  // namespace xv
