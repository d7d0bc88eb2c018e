// The windows of the rebirth and top-ten messages: the rebirth window and one top-ten board.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "messages/celebration.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

// TLFTransmigration: the rebirth window. Rows 0..6 are the own character's base attributes
// (codes 30..36), row 7 the free points; the "+" and "-" of a row move points within the limits
// of the window's mode (1..12) and of the row's opening value; confirm sends the seven values and
// the window waits for the server's result, which closes it.
class TLFTransmigration : public Tqe_Form {
 public:
  static constexpr int kAttributes = 7;
  static constexpr int kFreeRow = 7;
  struct Row {
    std::int32_t Value = 0, X = 0, Y = 0;
  };

  // 250, 50, 411 x 368 on "bne001"; rows from the own character's attributes 30..36, no free
  // points, opening values 0.
  TLFTransmigration();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Shown, focused and made the modal window.
  void ShowModal();
  // An opening: the seven values as values and opening values, the mode and the free points.
  void Open(const RebirthValues& values, std::uint8_t mode, std::int32_t freePoints);

  // The span test of a row (0..6) for one step up or down.
  bool StepAllowed(int row, bool increase) const;
  void IncreaseClick(int row);
  void DecreaseClick(int row);
  // Values back to the opening ones; one free point in modes 5, 6, 7, 9 and 10; in mode 3 the
  // step buttons shown again.
  void ResetClick();
  // "属性点未分配完毕" while points are left; otherwise the values go out with the mode.
  void ConfirmClick();
  // Closed and freed; nothing is sent.
  void CloseClick();

  std::int32_t FreePoints() const { return Rows[kFreeRow].Value; }
  std::int32_t ValueOf(int row) const { return Rows[static_cast<std::size_t>(row)].Value; }
  // The values as the request carries them (their low bytes).
  RebirthValues Values() const;

  Tqe_Button* ResetButton = nullptr;
  std::array<Tqe_Button*, 2 * kAttributes> StepButtons{};  // the seven "+", then the seven "-"
  Tqe_Button* ConfirmButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  std::array<Row, kAttributes + 1> Rows{};
  std::array<std::int32_t, kAttributes> StartValues{};
  std::uint8_t Mode = 1;

 private:
  void ShowStepButtons(bool shown);
};

TLFTransmigration* TransmigrationForm();
// Made (a window left from before is closed first) and registered with the window manager.
TLFTransmigration& CreateTransmigrationForm();
// Hidden, taken from the window manager and freed after the frame.
void CloseTransmigrationForm();

class TOds_Label;

// TOds_TenBoard: a top-ten board of one kind: its title, and ten names on labels whose hint is
// the name's value.
class TOds_TenBoard : public Tqe_Form {
 public:
  static constexpr int kEntries = 10;

  // 220, 85, 735 x 407 (the hit area; "ten001" is smaller), the labels in two columns of five.
  explicit TOds_TenBoard(std::uint8_t kind);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // The board's title: kinds 1..20 the board names, 21..36 the sects, 37, 39 and 40 their own;
  // empty for a kind without a board.
  static std::string_view TitleOf(int kind);
  // The labels take the names and, for a value other than 0, the value as their hint.
  void FillLabels();

  std::uint8_t Kind = 0;
  std::string_view Title;
  std::vector<TopTenEntry> Entries;
  std::array<TOds_Label*, kEntries> Labels{};
  Tqe_Button* CloseButton = nullptr;
};

TOds_TenBoard* TenBoard();
// Made for the board kind with its entries, registered, focused and made the modal window; none
// for a kind without a title.
TOds_TenBoard* OpenTenBoard(std::uint8_t kind, const std::vector<TopTenEntry>& entries);
void CloseTenBoard();


}  // namespace xv
