// TOds_SeaSupply: the amounts of food, sailors and ammunition a ship takes on, with their costs,
// in four modes: 1 the own ship's departure, 2 the harbour's supply of a chosen ship, 3 aid from
// the own ship to another, 4 the own ship's supply from the supply-and-repair menu.
// TOds_WorkerPop: the crew pop-up of the ship control window and the ferry bar (one duty's crew,
// the ship's particulars, or the ferry's place and the time).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_form.h"
#include "ui/qe_pop_form.h"

namespace xv {

class TOds_Editor;
class Tqe_Button;

// The numerals 一..十 for 1..10; empty outside.
Bytes CrewNumeral(int n);

inline constexpr std::array<std::uint16_t, 9> kMinimumSailors{0, 10, 20, 50, 70, 140, 180, 20, 10};

class TOds_SeaSupply : public Tqe_Form {
 public:
  explicit TOds_SeaSupply(std::uint8_t mode);
  ~TOds_SeaSupply() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void FillAndShow(std::string_view body);
  void CloseWindow();
  void ClampRow(int row);
  void StepUp(int row);
  void StepDown(int row);
  void ResetAmounts();
  void Confirm();
  void FinishSupply();

  // The box of a row (1..8), its text and number.
  Bytes BoxText(int row) const;
  void SetBox(int row, std::int64_t value);
  void SetBoxText(int row, std::string_view text);
  std::int32_t BoxValue(int row) const;

  std::array<TOds_Editor*, 9> Boxes{};
  std::array<std::uint16_t, 9> StartAmounts{};
  std::array<Tqe_Button*, 9> PlusButtons{}, MinusButtons{};
  Tqe_Button *OkButton = nullptr, *ResetButton = nullptr, *CloseButton = nullptr;
  std::array<std::int32_t, 9> LowerLimits{}, UpperLimits{}, OwnRemaining{};
  std::int32_t AmmunitionRoom = 0;
  std::int32_t EditedRow = -1;
  std::uint8_t Mode = 1, RowCount = 7;
  static constexpr std::array<std::uint16_t, 8> kUnitPrices{0, 10, 500, 200, 400, 600, 700, 800};
  std::uint8_t LastWarnedRow = 0;

 private:
  std::uint16_t OwnAmount(int row) const;
  void Warn(int row, std::string_view text);
};

class TOds_WorkerPop : public Tqe_PopForm {
 public:
  TOds_WorkerPop();
  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void PopupAt(std::int32_t x, std::int32_t y);
  void Hide();
  // "时辰：" and the game clock's month, day, double hour and quarter.
  static Bytes TimeLine(int month, int day, int hour, int quarter);

  std::uint8_t Mode = 0;
  bool Shown = false;
  std::int32_t BackPicture = -1, MastPicture = -1, SailPicture = -1;
  // Mode 7 (the ferry bar's): the bar's sea-zone text and the place of the ferry ridden.
  Bytes SeaZoneText;
  std::int32_t FerryX = 0, FerryY = 0;
};

TOds_SeaSupply* SeaSupplyWindow();
// Closes an open window first; the new one is added to the window manager.
TOds_SeaSupply& CreateSeaSupplyWindow(std::uint8_t mode);
void CloseSeaSupplyWindow();

}  // namespace xv
