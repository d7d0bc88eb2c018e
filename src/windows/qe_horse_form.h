// The own character's horse windows: Tqe_HorseNameForm, the horse menu that renames the own horse
// or gives it up, and Tqe_HorseForm, the stable, one page per horse that may be taken out (name,
// stamina, fee, tameness and the horse's figure trotting), whose OK takes the shown horse for its
// fee. The server's stable list (message 172 sub-code 8) fills and shows the stable. Neither
// window is modal; each is made on first use and kept, hidden, afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_HorseNameForm : public Tqe_Form {
 public:
  static constexpr int kChoices = 2;
  Tqe_HorseNameForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The OK button in focus: the window in front and shown.
  void Show();
  // Choice 0 asks the new name and sends it; choice 1 asks whether to give the horse up.
  void OkClicked();

  std::int32_t Chosen = 0;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;

 private:
  // The choice whose row holds the point relative to the window, or -1.
  static int ChoiceAt(std::int32_t x, std::int32_t y);
};

// One horse of the stable list as received (22 bytes).
struct StableHorse {
  static constexpr std::size_t kBytes = 22, kNameBytes = 14;
  std::uint8_t Number = 0;
  std::uint8_t Kind = 0;  // 1..6
  Bytes Name;
  std::uint16_t Stamina = 0, MaxStamina = 0;
  std::uint8_t Tameness = 0;
  std::uint32_t Fee = 0;
};

class Tqe_HorseForm : public Tqe_Form {
 public:
  static constexpr int kMaxHorses = 4;
  static constexpr std::uint32_t kFee = 1000;
  Tqe_HorseForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // The whole 22-byte records, at most four, whose kind lies in 1..6; a name's length above 14
  // is cut to 14.
  void LoadHorses(std::string_view body);
  // Page 1, the window in front and shown.
  void Show();
  void PreviousPage();
  void NextPage();
  // The shown horse's fee above the own money: "钱不够" and nothing sent; else the take request.
  void TakeHorse();
  // The horse figure's code for a kind byte (1..6; 0 for another), 6 further on for the professions
  // that ride with the other picture.
  static std::int32_t FigureOf(int kind, int profession);

  std::array<StableHorse, kMaxHorses> Horses{};
  std::int32_t Count = 0;
  std::int32_t Page = 0;
  std::int32_t LastPage = -1;
  std::uint8_t Frame = 0;
  std::uint32_t FrameTick = 0;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* PreviousButton = nullptr;
  Tqe_Button* NextButton = nullptr;
};

// The open windows, none before their first use.
Tqe_HorseNameForm* HorseNameForm();
Tqe_HorseForm* HorseForm();
// Made and registered with the window manager on first use, then shown.
void OpenHorseNameForm();
// Message 172 sub-code 8: an empty list says "没有马匹可领", else the stable is loaded and shown.
void ReadStableList(std::string_view body);
// 172 sub-code 8 into the horse message's table; the own horse's menu for the horses.
void RegisterHorseWindows();
// Both windows off the window manager and freed.
void FreeHorseWindows();

}  // namespace xv
