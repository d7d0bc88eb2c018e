// Tny_PetListForm: the pet keeper's list of boarded Q-pets, one at a time with what it has gained
// while boarded and the fee to fetch it; the fetch button asks for the pet shown. The window
// reads the own character's pet slots, which the boarded-pet list message fills.
#pragma once

#include <cstdint>

#include "windows/pet_figure_preview.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

class Tny_PetListForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kFeePerDay = 10, kTamenessCap = 50, kMoodCap = 65;

  // 599 x 422 at (100, 60), "alf001", its close, fetch, cancel and arrow buttons.
  Tny_PetListForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Slot 1 shown, the used slots counted; brought up, focused and modal.
  void Open();
  void Reset();
  void PrevPet();
  void NextPet();
  // The shown pet asked for when the fee is free or covered, else refused; closed either way.
  void OnFetch();
  void Close();

  // Whole days from the boarding date to `now` (months of 30 days, years of 12 months); -1 when
  // the date lies ahead.
  static std::int32_t DaysBoarded(std::uint32_t boarded, std::uint32_t now);
  // 10 a day, the tameness gained (at most 50) and the mood gained (at most 65); -1 ahead.
  static std::int32_t FetchFee(std::uint32_t boarded, std::uint32_t now);
  static std::int32_t TamenessGain(std::uint32_t boarded, std::uint32_t now);
  static std::int32_t MoodGain(std::uint32_t boarded, std::uint32_t now);
  // Tameness and mood as shown: a value below its cap gains the days boarded, up to the cap.
  static std::int32_t ShownTameness(std::int32_t tameness, std::uint32_t boarded, std::uint32_t now);
  static std::int32_t ShownMood(std::int32_t mood, std::uint32_t boarded, std::uint32_t now);

  std::uint8_t ShownSlot = 1;
  std::uint8_t PetCount = 0;
  std::int32_t Fee = 0;
  PetFigurePreview Preview;
  Tqe_Button* FetchButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* PrevButton = nullptr;
  Tqe_Button* NextButton = nullptr;

 private:
  void DrawPetInfo();
};

// The boarded-pet list asks for the window: made on first use, then opened.
Tny_PetListForm& OpenPetListForm();
Tny_PetListForm* PetListForm();
void DestroyPetListForm();

}  // namespace xv
