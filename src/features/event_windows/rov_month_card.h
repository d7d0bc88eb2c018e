// Stored-value card trading: the list of cards on offer (message 169/105) in
// Trov_MonthCard_info_type with its four actions, and Trov_InputPriceForm, where a card is put
// on sale for money and an item. Every action sends one request and closes the windows. The
// card number and password are secrets: never logged, and wiped once the request is queued.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class SubCodeRouter;
class Tqe_Button;
class Tqe_Editor;
class Tqe_ScrollButton;

struct CardOffer {
  std::int32_t sellerId = 0;
  std::uint16_t points = 0, days = 0;
  std::int32_t price = 0;  // negative: no money asked
  std::uint16_t itemCount = 0, itemId = 0, itemValue = 0;
  std::uint8_t itemSub = 0;
  Bytes sellerName;
  std::uint8_t cardKind = 0;
};
inline constexpr std::size_t kCardOfferSize = 37;
// The whole 37-byte records of a body, names cut on a character boundary.
std::vector<CardOffer> ReadCardOffers(std::string_view body);

class Trov_MonthCard_info_type : public Tqe_Form {
 public:
  static constexpr int kVisibleRows = 14;
  // 280, 40, 500 x 450.
  Trov_MonthCard_info_type();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Reset();
  void TakeOffers(std::string_view body);
  void Withdraw();
  void Buy();
  void OpenMall();
  // A step of the scroll buttons (0: kept), the thumb put at its place.
  void ScrollBy(int step);
  // The thumb dragged: the first shown row follows it.
  void ThumbMoved();
  void Close();

  std::vector<CardOffer> Offers;
  int Selected = -1;
  int ScrollPosition = 0;
  Tqe_ScrollButton* Thumb = nullptr;
};

class Trov_InputPriceForm : public Tqe_Form {
 public:
  // 350, 80, 300 x 400: card number, password, item name, count and price, OK and Cancel.
  Trov_InputPriceForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Field 0..4 gets the focus; the window is modal either way.
  void FocusField(int field);
  // The checks in order; the first refusal tells its text and focuses its field.
  void Submit();
  void Resend();
  void Close();

  std::array<Tqe_Editor*, 5> Fields{};
  // While the debug flag is set: queues again the last offer queued (by this window or an
  // earlier one); nullptr without the flag.
  Tqe_Button* ResendButton = nullptr;
};

Trov_MonthCard_info_type* MonthCardWindow();
Trov_InputPriceForm* InputPriceWindow();
void OpenInputPriceForm();
// 169/105 into the event table.
void RegisterMonthCardSubCodes(SubCodeRouter& events);

}  // namespace xv
