// TOds_Form: the one shared, modal list window. A service fills it (SetBounds resets it, then
// headers, rows, values and callbacks), shows it and is called back with the chosen row. Mode 1
// is a fixed text list, mode 2 a scrolling list with a scroll bar. The window knows none of
// its clients: the choices and the hovered row go out through the callbacks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/byte_string.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/valent_note_pop.h"

namespace xv {

struct OdsItemEntry {
  std::uint16_t itemId = 0;
  std::uint16_t value = 0;
  std::uint8_t quality = 0;
};

struct OdsRow {
  Bytes text;
  const void* object = nullptr;
};

inline constexpr std::size_t kOdsItemIdCount = 500;
inline constexpr std::size_t kOdsTooltipCount = 300;
inline constexpr std::size_t kOdsLockableRows = 10;
// More than this many ms of rest on a row before its item tooltip shows.
inline constexpr std::uint32_t kOdsTooltipDelayMs = 400;

class TOds_Form : public Tqe_Form {
 public:
  // Hidden, background "cwugon2", the close, OK and cancel buttons and the scroll bar; the
  // confession-letter pop-up made hidden and given to the window manager.
  TOds_Form();
  ~TOds_Form() override;
  TOds_Form(const TOds_Form&) = delete;
  TOds_Form& operator=(const TOds_Form&) = delete;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // Ignored while shown; otherwise the bounds, then ResetList: how a client starts a new list.
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) override;

  void ResetList();
  void ClearLines();
  void AddLine(std::string_view text);
  void AddLineObject(std::string_view text, const void* object);
  // In mode 2 also the rows the scroll bar shows; 0 in mode 2 is ignored.
  void SetRowHeight(std::uint8_t height);
  // Mode 1 only.
  void SetTextTop(std::int16_t top);
  // Non-zero values and a non-empty name are applied.
  void SetUpButtonLook(std::uint16_t left, std::uint16_t top, std::uint16_t width, std::uint16_t height,
                       std::string_view picture);
  void SetDownButtonLook(std::uint16_t left, std::uint16_t top, std::uint16_t width, std::uint16_t height,
                         std::string_view picture);
  void SetThumbLook(std::uint16_t left, std::uint16_t top, std::uint16_t width, std::uint16_t height,
                    std::string_view trackPicture);
  // Moves the up button by (dx, dy), the down button by dx and the rows by dy; nothing when the
  // up button would reach the window's left edge.
  void ShiftScrollBar(std::int16_t dx, std::int16_t dy);
  // RangeError when the title's left or a mode-1 row height leaves 0..255.
  void LayoutRows();
  // Opens the list modally (mask 1); ignored while shown.
  void ShowList(std::uint8_t mode);
  void CloseList();
  void CloseButtonClick() { CloseList(); }
  // The hover callback of item lists: arms the delayed tooltip of entry `index`. RangeError
  // outside 0..299.
  void ArmTooltip(std::int32_t index);
  // The exchange list's tab 1..4 (a click on a tab, or the opener for the first): the rows of
  // TabData's offers whose item category the tab lists, numbered from 1, with the item's name,
  // id and full quality as the row's values.
  void FillExchangeTab(std::uint8_t tab);

  std::uint8_t Mode = 0;
  std::uint8_t RowHeight = 0;
  std::uint8_t HeaderTop1 = 30;
  std::uint8_t HeaderTop2 = 65;
  std::uint8_t HeaderLeft1 = 0;
  std::uint8_t HeaderLeft2 = 0;
  std::uint8_t HeaderLeft3 = 0;
  std::uint8_t RowLeft = 0;
  std::uint16_t RowColour = 31;
  std::uint16_t HeaderColour1 = 31;
  std::uint16_t HeaderColour2 = 0;
  std::uint16_t HeaderColour3 = 0;
  std::uint16_t HeaderTop3 = 65;
  std::uint16_t ContextWord = 0;
  std::int16_t TextTop = 0;
  std::int16_t HoverIndex = -1;
  std::int32_t ChosenRow = -1;
  bool LargeHeader = false;
  bool HoverHighlight = true;
  bool Shown = false;
  bool CloseOnChoice = true;
  bool CloseOnRightChoice = true;
  Bytes Header1, Header2, Header3;
  Bytes PictureName;
  std::vector<std::int32_t> RowLefts;
  std::function<void(std::int32_t row)> OnRowChosen;
  std::function<void(std::int32_t row)> OnRowRightChosen;
  std::function<void()> OkHandler;
  std::function<void()> CancelHandler;
  std::function<void(std::int32_t index)> OnRowHover;
  std::vector<std::int32_t> Values1, Values2, Values3;
  std::vector<Bytes> ValueTexts;
  std::vector<OdsRow> Rows;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  // A plain button: the list closes itself from its click, so nothing hides it later.
  Tqe_Button* CloseButton = nullptr;
  TOds_ScrollBar* ScrollBar = nullptr;
  std::unique_ptr<TValentNotePop> NotePop;
  std::int32_t Context = 0;
  std::int32_t Context2 = 0;
  std::int32_t PendingItem = 0;
  std::int32_t Context4 = 0;
  std::array<std::uint16_t, kOdsItemIdCount> ItemIds{};
  std::array<OdsItemEntry, kOdsItemIdCount> EntryTable{};
  std::array<OdsItemEntry, kOdsItemIdCount> EntryTable2{};
  std::array<OdsItemEntry, kOdsTooltipCount> TooltipEntries{};
  bool RowLocks = false;
  std::array<std::uint8_t, kOdsLockableRows> RowLocked{};
  std::uint8_t Layout = 0;
  std::uint8_t TabIndex = 0;
  Bytes TabData;
  bool TooltipPending = false;
  std::uint32_t TooltipTick = 0;
  std::int32_t TooltipIndex = -1;
  bool ItemTooltips = false;
  std::array<std::int32_t, 3> ShadowIds{};

 private:
  struct RowPlace {
    std::int32_t index, slot, x, y;
  };
  // The drawn rows (mode 1 all, mode 2 the scroll bar's shown slots), in screen coordinates;
  // `visit` returns true to stop.
  void ForDrawnRows(const std::function<bool(const RowPlace&)>& visit) const;
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;
  void Choose(std::int32_t index, bool closeFirst, const std::function<void(std::int32_t)>& callback);
};

// The tab names of the four-tab layout and their fixed screen places.
inline constexpr std::int32_t kOdsTabLeft = 418;
inline constexpr std::int32_t kOdsTabStep = 60;
inline constexpr std::int32_t kOdsTabTop = 147;

}  // namespace xv
