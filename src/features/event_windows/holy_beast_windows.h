// The holy beast of the city zone the own character stands in: its window (zone, beast, level,
// the feed bar and the animated figure, a feed button), the feeding window that lists the feed
// items carried and asks how many to give, and the leader's dialog for the money value of one
// feeding unit. One registered instance each.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "messages/holy_beast_rows.h"
#include "ui/ods_grid.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_form.h"

namespace xv {

using HolyBeastRecord = HolyBeastZone;

std::string_view HolyBeastZoneName(int zone);
std::string_view HolyBeastName(int zone);

class Trov_NewHoly : public Tqe_Form {
 public:
  static constexpr std::int32_t kTopLevel = 5;
  static constexpr std::int32_t kTopLevelFeed = 375000;
  // 160, 60, 522 x 397 on "market01"; a copy of the current zone's record.
  Trov_NewHoly();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // The feed button hands over to the feeding window.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void ShowModal();
  void CloseWindow();
  void PaintBeast();

  // The bar's width for a level and feed value: 229 at most, always at the top level.
  static std::int32_t BarWidth(std::int32_t level, std::int32_t feed);
  // Where a figure stands; codes the table does not place stand at (320, 340).
  static std::pair<std::int32_t, std::int32_t> FigurePosition(std::int32_t figure);
  static std::uint32_t FrameInterval(std::int32_t figure);
  std::int32_t ShownFeed() const { return Record.Level == kTopLevel ? kTopLevelFeed : Record.FeedTotal; }

  Tqe_Button* CloseButton = nullptr;
  std::int32_t FeedButton = 0, BarFrame = 0, BarFill = 0;
  int Zone = 0;
  HolyBeastRecord Record;
  std::uint8_t Frame = 0;
  std::uint32_t FrameTick = 0;
};

class Trov_HolyGrowItem : public Tqe_Form {
 public:
  // 277, 24, 363 x 483 on "psn001"; the close button and the item grid of four pages.
  Trov_HolyGrowItem();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Page 4 of the grid takes the feed items of the fourth item list (on the zone maps only).
  void FillFeedItems();
  static bool IsFeedItem(std::uint16_t itemId);
  // Entries of the fourth item list with this id and value.
  static std::int32_t CountCarried(std::uint16_t itemId, std::uint16_t value);
  void AskQuantity(std::uint16_t itemId, std::uint16_t value);
  void QuantityEntered(bool ok, std::int32_t number);
  void CloseWindow();

  Tqe_Button* CloseButton = nullptr;
  TOds_Grid* Grid = nullptr;
  std::uint8_t Waiting = 0;
  std::int32_t Available = 0;
  std::uint16_t ChosenItem = 0;
};

class TInputEditForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kMaxUnit = 10000;
  // 300, 200, 194 x 133 on "add004"; the five-byte editor, OK and cancel.
  TInputEditForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void FocusEditor();
  void SubmitValue();
  void CloseDialog();
  static bool IsAllDigits(std::string_view text);

  Tqe_Editor* Editor = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
};

Trov_NewHoly* HolyBeastWindow();
Trov_HolyGrowItem* HolyBeastFeedWindow();
TInputEditForm* FeedingUnitDialog();
// Choice 3 of the zone services: on the zone maps, with a beast in the zone, asks the server and
// opens the window when missing; else "圣兽尚未升级".
void OpenHolyBeastWindow();
// The three kinds with the registry; the message port of the shown feed total.
void RegisterHolyBeastWindows();
void FillHolyBeastPorts();
// The zone's beast kind is set (a headquarters that may have its feeding unit changed).
bool ZoneBeastRaised(int zone);

}  // namespace xv
