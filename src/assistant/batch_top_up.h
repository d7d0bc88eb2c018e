// TForm4: the batch top-up of prepaid cards, a native window beside the game window. The player
// pastes one "card password" pair a line; the cards leave one at a time, each after the answer to
// the one before and at least 300 ms apart. The card texts are wiped from the list as soon as
// they are read and from the card table when the batch ends or stops; the result list shows
// only the last four characters of a card number.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "client/secret_text.h"
#include "core/lf_time.h"
#include "platform/side_window.h"

namespace xv {

inline constexpr int kTopUpCards = 50;

class TForm4 {
 public:
  TForm4();
  ~TForm4();
  TForm4(const TForm4&) = delete;
  TForm4& operator=(const TForm4&) = delete;

  platform::SideWindow& Window() { return window_; }
  void SetView(std::unique_ptr<platform::SideWindowView> view);
  // The view brought in line with the model; once per frame.
  void Present();

  void FormCreate();
  void ApplyTexts();
  void FormShow();
  void Button1Click();
  void Button2Click();
  void Pace();
  void SetState(std::uint8_t value) { BatchState = value; }
  bool IsWaitingForResult() const { return BatchState == 2; }
  // The answer to the card in flight. An answer for any other card (stale, or foreign to this
  // batch) is ignored: the batch goes on waiting. Code 8 sends the same card again.
  void ShowCardResult(std::string_view cardNumber, int resultCode);
  // The answer handler's port: the result recorded, then ready for the next card.
  void TakeAnswer(std::string_view cardNumber, int resultCode);
  // Reads Memo1 into the card table and wipes it; false when more than kTopUpCards lines are valid.
  bool ParseCards();
  bool HasCard(std::string_view cardNumber) const;

  std::uint8_t BatchState = 3;
  int CardCount() const { return static_cast<int>(cards_.size()); }
  int CurrentIndex() const { return current_; }

 private:
  struct Card {
    SecretText number;
    SecretText password;
  };
  void EndBatch();
  void AddResultLine(std::string_view text);

  platform::SideWindow window_;
  std::unique_ptr<platform::SideWindowView> view_;
  TlfTime_New paceWatch_;
  std::vector<Card> cards_;
  int current_ = 0;
};

TForm4* TopUpForm();
TForm4& CreateTopUpForm();
void DestroyTopUpForm();

}  // namespace xv
