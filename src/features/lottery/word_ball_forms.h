// The word-ball lottery's windows: the exchange window TB_ChangeGiftForm (balls set aside, the
// prize rules checked, the exchange sent), the trading window TB_ChangeWordForm (the own offer of
// words and money, confirm and trade) and the king-card word chooser TB_ChooseWordForm.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "features/lottery/word_ball_rules.h"
#include "ui/qe_form.h"

namespace xv {

inline constexpr std::size_t kWordCards = kWordKinds;

// The word-ball mode: 0 the exchange window, 1 a trade.
std::uint8_t& WordBallMode();

// Every count 0, then each 3-byte record (card number 1-based, 16-bit count) sets its card.
void ApplyCardRecords(std::array<std::uint16_t, kWordCards>& counts, std::string_view records);

class Tqe_AddButton;
class Tqe_Button;

class TB_ChangeGiftForm : public Tqe_Form {
 public:
  static constexpr int kRowsPerPage = 7, kPages = 4;

  TB_ChangeGiftForm();
  static TB_ChangeGiftForm* Open();
  // The held counts from the records; every allocation back to 0.
  void SetHeldCounts(std::string_view records);
  void ShowWindow();
  // One card more of a 0-based card index (with the notice); an index past the table does nothing.
  void AddDepositedWord(std::int32_t index);
  // The king card's ball: one less of the kind held.
  void TakeKingCardWord(std::int32_t kind);
  // Balls between held and set aside: up sets one aside, down puts one back, reset all back.
  void MoveUp(int kind);
  void MoveDown(int kind);
  void ResetAllocation();
  // The rows of the page (clamped to the four pages) shown, every other row hidden.
  void ShowPage(int page);
  // A prize clicked: its rule checked on the balls set aside, then the question (the golden tool
  // kit first asks which tool).
  void ClickPrize(int prize);
  // The question's answer (tag: the prize, or 100 + the tool): the exchange sent.
  void AnswerExchange(bool yes, std::int32_t tag);
  // The prize (0..18) under a screen point, -1 for none.
  int PrizeAt(std::int32_t x, std::int32_t y) const;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  WordCounts Held{};
  WordCounts Allocated{};
  int Page = 0;
  // Each row's arrows (by kind), shown on the row's page only, and the window's buttons.
  std::array<Tqe_AddButton*, kWordKinds> UpButtons{}, DownButtons{};
  Tqe_Button* ResetButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* PreviousButton = nullptr;
  Tqe_Button* NextButton = nullptr;
};

class TB_ListBox;

class TB_ChangeWordForm : public Tqe_Form {
 public:
  TB_ChangeWordForm();
  static TB_ChangeWordForm* Open();
  void SetHeldCounts(std::string_view records) { ApplyCardRecords(Held, records); }
  // The own side: a word offer asked with the number prompt, then checked against the balls held
  // and sent whole (kinds with a non-zero offer); the money offer likewise against the own money.
  void AskWordOffer(int kind);
  void OfferWords(int kind, std::int32_t count);
  void AskMoneyOffer();
  void OfferMoney(std::int32_t amount);
  // The own confirm (the offer locked, trading allowed), trade and close buttons.
  void Confirm();
  void Trade();
  void PressClose();
  // The own side's presses: the money field, the confirm and the trade pictures.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void ShowWindow();
  // Frees the window; the word-ball mode is left as it is.
  static void Close();
  // The partner's id, and his name when he is on the map.
  void SetPartner(std::int32_t id);
  // Side 0 the own offer, 1 the partner's.
  void ClearOffer(int side);
  void SetPartnerOffer(std::int32_t kind, std::uint16_t count);
  void MarkConfirmed(int side);
  void MarkTraded(int side);
  void SetMoney(int side, std::int32_t amount);

  std::array<std::uint16_t, kWordCards> Held{};
  std::array<std::array<std::uint16_t, kWordCards>, 2> Offers{};
  std::array<bool, 2> Confirmed{}, Traded{};
  std::array<std::int32_t, 2> Money{};
  std::int32_t PartnerId = 0;
  bool OfferEditable = true, ConfirmEnabled = true, TradeEnabled = false;
  Bytes PartnerName;
  // Each side's word list: word + "x " + count.
  std::array<TB_ListBox*, 2> Lists{};

 private:
  void ShowOffer(int side, std::size_t kind);
};

class TB_ComboBox;

class TB_ChooseWordForm : public Tqe_Form {
 public:
  static constexpr int kOffered = 21;  // the last kind is never offered
  TB_ChooseWordForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  static TB_ChooseWordForm* Open();
  // OK with the text chosen: the first word equal to it sent, the exchange window's row 17 lowered
  // and the chooser closed; another text only gets a notice.
  void Choose(std::string_view text);
  static void Close();

  TB_ComboBox* Words = nullptr;
};

TB_ChangeGiftForm* ChangeGiftForm();
TB_ChangeWordForm* ChangeWordForm();
TB_ChooseWordForm* ChooseWordForm();
// Frees the three windows (tests, the client's end).
void FreeWordBallForms();

}  // namespace xv
