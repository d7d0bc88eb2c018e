// The sea headquarters' windows: the building window beside the layout editor (TSea_Build), the
// depot view (TPMW_InquireDepotForm), the holy beast's window (TPMW_FeedStBeast) and the
// leader's feeding reward (TPMW_RewardFeedForm); each one instance at a time. Also the water
// gates' blocking of the sea-zone ship mask.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/byte_string.h"
#include "features/sea/sea_zone_edit.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_Editor;
class TOds_Grid;

// The five facilities of the stock rows: name, object code and stock item id.
struct SeaFacilityRow {
  std::string_view name;
  std::uint8_t code;
  std::uint16_t stockId;
};
const std::array<SeaFacilityRow, 5>& SeaFacilityRows();

class TSea_Build : public Tqe_Form {
 public:
  static constexpr int kShownRows = 10;
  TSea_Build();
  // Focused; the map stays clickable (no modal state).
  void Show();
  // 7-byte entries (id, two fields, count): the count of each known id into its row.
  void LoadStock(std::string_view entries);
  // The five entries of ids 49053..49057 with the current counts.
  Bytes PackStock() const;
  void SelectFacility(int index);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void ConfirmClick();
  void CancelClick();
  void AddModeClick();
  void DemolishModeClick();
  void NextPage();
  void PrevPage();
  // The shown row (0..9) under a screen point, -1 for none.
  int RowAt(std::int32_t x, std::int32_t y) const;
  void ShowPageButtons(bool shown);

  std::array<std::int32_t, 20> Stock{};
  std::array<Bytes, 20> Names;
  std::int32_t Page = 0;
  std::int32_t Selected = -1;
  Tqe_Button* ConfirmButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* AddButton = nullptr;
  Tqe_Button* DemolishButton = nullptr;
  Tqe_Button* NextButton = nullptr;
  Tqe_Button* PrevButton = nullptr;
};

class TPMW_InquireDepotForm : public Tqe_Form {
 public:
  TPMW_InquireDepotForm();
  // The placed counts from the object list the command window keeps.
  void CountPlaced();
  void LoadRemaining(std::string_view entries);
  void FormatDepotRows();
  void Show();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void NextPage() { Page = 1; }
  void PrevPage() { Page = 0; }

  struct Counts {
    std::uint16_t Placed = 0, Remaining = 0, Total = 0;
  };
  std::array<Counts, 5> Records{};
  std::array<Bytes, 20> Rows;
  std::int32_t Page = 0;
};

class TPMW_FeedStBeast : public Tqe_Form {
 public:
  static constexpr std::array<std::int32_t, 6> kThresholds{500, 1500, 7500, 75000, 375000, 375000};
  TPMW_FeedStBeast();
  // Level, feed value, marker; the level and marker also kept as the holy beast's (HolyBeast()).
  void UpdateBeast(std::string_view record);
  void ApplyLayout();
  // The bar's pixels for the level and value: 230 at the threshold, 0 at level 5 and for
  // anything above 255 or beyond 32 bits.
  static std::uint8_t BarLength(std::uint8_t level, std::uint32_t value);
  void Show();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The feed button's screen rectangle (empty at level 5).
  WidgetRect FeedButtonRect() const;

  std::uint8_t Level = 0;
  std::uint32_t Value = 0;
  std::uint8_t Bar = 0;
  std::uint32_t FrameTick = 0;
  std::uint8_t FrameNumber = 0;
  Tqe_Button* CloseButton = nullptr;
};

// Feeding the holy beast: the fourth item list's feedable items in a grid; a right click on one
// asks the amount, sent as 0xA6 5 (item, amount).
class TPMW_FeedStBeastForm : public Tqe_Form {
 public:
  TPMW_FeedStBeastForm();
  void Show();
  void FillGrid();
  static bool IsFeedable(std::uint16_t itemId);
  void ItemChosen(std::uint16_t itemId);
  void AmountEntered(bool ok, std::int32_t amount);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  TOds_Grid* Grid = nullptr;
  std::int32_t Held = 0;
  std::uint16_t Chosen = 0;
};

// The guild master's unit value of the feeding reward (0xA6 7).
class TPMW_RewardFeedForm : public Tqe_Form {
 public:
  TPMW_RewardFeedForm();
  void Show();
  void Submit();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  static bool IsAllDigits(std::string_view text);

  Tqe_Editor* Input = nullptr;
  Tqe_Button* AcceptButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
};

struct HolyBeastState {
  std::uint8_t Stage = 0;
  std::int32_t Value = -1;  // the marker: all bits set until the first record
};
HolyBeastState& HolyBeast();

TPMW_InquireDepotForm* InquireDepotForm();
// Made and added to the window manager when none exists (the command window's depot command).
TPMW_InquireDepotForm& CreateInquireDepotForm();
TSea_Build* SeaBuildWindow();
TSea_Build& CreateSeaBuildWindow();
TPMW_FeedStBeast* FeedStBeastForm();
TPMW_FeedStBeast& CreateFeedStBeastForm();
TPMW_FeedStBeastForm* FeedingForm();
TPMW_FeedStBeastForm& CreateFeedingForm();
TPMW_RewardFeedForm* RewardFeedForm();
TPMW_RewardFeedForm& CreateRewardFeedForm();
TPMW_SeaZoneEdit* SeaZoneEditor();
TPMW_SeaZoneEdit& CreateSeaZoneEditor();
// Each window's end: modal state cleared, out of the window manager, freed after the frame.
void CloseSeaBuildWindow();
void CloseInquireDepotForm();
void CloseFeedStBeastForm();
void CloseRewardFeedForm();
void CloseFeedingForm();
// The editor freed and scene kind 1 again.
void CloseSeaZoneEditor();
// A stop of the edit from outside (182/20): 0xA6 3 sent and editor and window closed while the
// building window exists; true when it did.
bool StopSeaZoneEdit();
// The windows gone (tests, the world's teardown).
void FreeSeaZoneWindows();

// The editor's calls on the building window: a stock row raised or lowered, the window shown
// again (its selected row cleared when asked).
void AdjustSeaBuildStock(int row, int delta);
void ShowSeaBuildWindowAgain(bool clearSelection);

// The editor's mouse and map layer in scene kind 12; an arrow key's scroll (1 up, 2 down, 3 left,
// 4 right).
void RegisterSeaZoneEditorInput();
void ScrollSeaZoneEditor(std::uint8_t direction);

// The water gates: state 0, 1 or 2 written over the ship mask around the gate anchored at
// (x, y); any other point changes nothing.
void SetWaterGateBlocking(int state, std::int32_t x, std::int32_t y);
int WaterGateAt(std::int32_t x, std::int32_t y);
void ApplyWaterGateShape(int gate, int state);
void ClearGateShape();
void FillGateShape0();
void FillGateShape1();
void FillGateShape2();
// The last state written for each of the two gates (0 before any).
int WaterGateState(int gate);
void ForgetWaterGates();
// The cells of the gate's block that the ship mask holds closed (0 for another gate).
int ClosedGateCells(int gate);

}  // namespace xv
