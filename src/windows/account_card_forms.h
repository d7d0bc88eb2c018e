// The account side's card and registration windows of the login stage: the expired account's card
// entry (`Tqe_SaveMonthCardForm`, whose card number chooses what follows), the gift pick of certain
// cards (`Tqe_ShoesOrDrug`), the recipient of a top-up for another account (`Tqe_MonthCardForm2`,
// which holds what it is given and sends nothing) and the real-name registration
// (`Tqe_MonthCardForm3`). Card passwords, names and identity numbers are sent once and wiped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/byte_string.h"
#include "screens/shared_dialog.h"

namespace xv {

class Tqe_Button;
class Tqe_Editor;
class Tqe_PasswdEditor;

// What the card entry does with a card number and password of at most 10 characters each.
enum class CardRule { SendAsTyped, AskMethodGF, SendNow, AskMethodGD, GiftPick, OtherAccount, SendPending };
struct CardDecision {
  CardRule rule = CardRule::SendAsTyped;
  Bytes text;  // the method page's text (rules a, c) or the other account's card number (rule e)
};
// Num and Pwd as typed; the rules of the card's two-letter prefix and its number.
CardDecision DecideCard(std::string_view number, std::string_view password);
// The text cut or filled with blanks to exactly 10 characters.
Bytes TenCharacters(std::string_view text);

class Tqe_SaveMonthCardForm final : public SharedDialog {
 public:
  Tqe_SaveMonthCardForm();
  void Paint() override;
  void Open();
  void Confirm();

  Tqe_Editor* CardNumber = nullptr;
  Tqe_PasswdEditor* CardPassword = nullptr;
};

class Tqe_ShoesOrDrug final : public SharedDialog {
 public:
  Tqe_ShoesOrDrug();
  void Paint() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Open(std::string_view number, std::string_view password, std::uint8_t kind);
  void Confirm();
  void Cancel();

  Bytes Number, Password;
  std::uint8_t Kind = 1;
  std::int32_t Choice = 1;
};

class Tqe_MonthCardForm2 final : public SharedDialog {
 public:
  Tqe_MonthCardForm2();
  void Paint() override;
  void Reset();
  void CloseAndFree();

  Tqe_Editor* Account = nullptr;
  Tqe_PasswdEditor* AccountPassword = nullptr;
  Tqe_Button* OkButton = nullptr;
  Bytes CardNumber, CardPassword;
};

class Tqe_MonthCardForm3 final : public SharedDialog {
 public:
  Tqe_MonthCardForm3();
  void Paint() override;
  void Reset();
  void Submit();
  void CloseRegistration();

  Tqe_Editor* Name = nullptr;
  Tqe_PasswdEditor* IdentityNumber = nullptr;
};

void OpenSaveMonthCardForm();
void OpenRealNameRegistration();
void CloseRealNameRegistration();
void RefocusRealNameRegistration();
void RegisterAccountCardForms();

}  // namespace xv
