// The small modal windows of housing: the confirmation Tmir_OkCancelForm (buy a parcel, pay a
// loan instalment, three home-stall questions), the text input Tmir_InPutForm (names, prices,
// sign names) and the offer answer Tmir_TradeAnsForm. Each lives in a global from its opening to
// its answer; the mode bytes of Tmir_homeHandle tell it which question it asks.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_form.h"

namespace xv {

// The base of the housing windows: a background, OK and Cancel pictures, and the close that
// ends the modal state, takes the window out of the window order and frees it after the frame.
class HousingForm : public Tqe_Form {
 public:
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }
  void ShowModal();

 protected:
  Tqe_Button& AddButton(std::int32_t left, std::int32_t top, std::string_view picture);
  void DrawText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour = 31,
                std::int32_t width = 194) const;
};

class Tmir_OkCancelForm : public HousingForm {
 public:
  Tmir_OkCancelForm();
  void Paint() override;
  void Confirm();
  void Close();

  Tqe_Button* OKButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
};

class Tmir_InPutForm : public HousingForm {
 public:
  static constexpr int kMaxText = 32;
  Tmir_InPutForm();
  void Paint() override;
  void Confirm();
  void Cancel();

  Tqe_Editor* Input = nullptr;
  Tqe_Button* OKButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
};

class Tmir_TradeAnsForm : public HousingForm {
 public:
  Tmir_TradeAnsForm();
  void Paint() override;
  void ShowOffer(std::uint16_t map, std::uint32_t offerer, std::uint8_t parcel, std::int32_t price);
  void Accept();
  void Decline();

  std::uint16_t Map = 0;
  std::uint8_t Parcel = 0;
  std::uint32_t Offerer = 0;
  std::int32_t Price = 0;
  Bytes OwnerName, Address;
  Tqe_Button* OKButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
};

// The windows in their globals (none while closed).
Tmir_OkCancelForm* HousingConfirmForm();
Tmir_InPutForm* HousingInputForm();
Tmir_TradeAnsForm* HousingTradeForm();
// Each opener sets the mode byte first; these create the window when missing, add it to the
// window order and show it modally.
void OpenHousingConfirm();
void OpenHousingInput();
void OpenHousingList();
Tmir_TradeAnsForm& OpenHousingTradeForm();
void CloseHousingConfirm();
void CloseHousingInput();
void CloseHousingTradeForm();

// A price typed by the player: decimal digits only, 0..2,147,483,647; none otherwise.
std::optional<std::int32_t> ParsePrice(std::string_view text);

}  // namespace xv
