// The word-ball lottery's windows as far as the lottery-card messages drive them: the exchange
// window TB_ChangeGiftForm, the trading window TB_ChangeWordForm and the word chooser
// TB_ChooseWordForm keep what the server tells them; their drawing and the player's side of
// exchange and trade are still to come.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/qe_form.h"

namespace xv {

inline constexpr std::size_t kWordCards = 22;

// The word-ball mode: 0 the exchange window, 1 a trade.
std::uint8_t& WordBallMode();

// Every count 0, then each 3-byte record (card number 1-based, 16-bit count) sets its card.
void ApplyCardRecords(std::array<std::uint16_t, kWordCards>& counts, std::string_view records);

class TB_ChangeGiftForm : public Tqe_Form {
 public:
  TB_ChangeGiftForm();
  static TB_ChangeGiftForm* Open();
  void SetHeldCounts(std::string_view records) { ApplyCardRecords(Held, records); }
  void ShowWindow();
  // One card more of a 0-based card index; an index past the table does nothing.
  void AddDepositedWord(std::int32_t index);

  std::array<std::uint16_t, kWordCards> Held{};
};

class TB_ChangeWordForm : public Tqe_Form {
 public:
  TB_ChangeWordForm();
  static TB_ChangeWordForm* Open();
  void SetHeldCounts(std::string_view records) { ApplyCardRecords(Held, records); }
  void ShowWindow();
  // Frees the window; the word-ball mode returns to 0.
  static void Close();
  void SetPartner(std::int32_t id) { PartnerId = id; }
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
};

class TB_ChooseWordForm : public Tqe_Form {
 public:
  static TB_ChooseWordForm* Open();
};

TB_ChangeGiftForm* ChangeGiftForm();
TB_ChangeWordForm* ChangeWordForm();
TB_ChooseWordForm* ChooseWordForm();
// Frees the three windows (tests, the client's end).
void FreeWordBallForms();

}  // namespace xv
