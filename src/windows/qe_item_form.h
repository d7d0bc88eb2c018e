// Tqe_ItemForm: the own character's inventory window: four tabs over the first four item lists,
// twenty item cells with a scroll bar, the eight equipment cells of the body figure, seven
// waist-pouch cells while the character owns a pouch, and the sort, bag and close buttons. It
// also keeps what the cells and item use share: the item picked by a double click, the answers
// of item use's questions and the quantity answer for the hot-key bar. The cells hold no item
// data: every paint and click reads the own character afresh.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_image.h"
#include "ui/shared_windows.h"
#include "ui/qe_scroll_bar.h"
#include "ui/qe_tab_button.h"

namespace xv {

class Tqe_CloseButton;
class Tqe_ItemForm;

// More than this many ms of rest on a cell before its tooltip shows.
inline constexpr std::uint32_t kCellTooltipDelayMs = 400;

// What one item cell shows: the entry of (tab, row).
struct CellEntry {
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t SubValue = 0;
  std::uint8_t State = 0;  // low 7 bits
  std::int32_t Tab = 0;
  std::int32_t Row = 0;
};

// The hover shared by the three cell kinds: rest starts on entering, the tooltip shows on the
// first paint after more than 400 ms, leaving or pressing ends it.
struct CellHover {
  bool Pending = false;
  std::uint32_t Start = 0;
  void Enter();
  void Leave();
  // True once, on the first call after more than 400 ms of rest.
  bool Due();
};

class Tqe_ItemImage : public Tqe_Image, public ItemCellWidget {
 public:
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The item use of the entry shown.
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The cell's entry: tab, row (first row × 5 + cell index) and the entry's fields; none
  // without a parent window, or for a row past 515 or the list's used length.
  std::optional<CellEntry> ReadEntry() const;

  CellHover Hover;
  std::uint16_t LastPaintedId = 0;
};

class Tqe_EquipImage : public Tqe_Image, public ItemCellWidget {
 public:
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  // Both take the slot's item off.
  void DblClick() override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  CellHover Hover;
};

class TOds_PocketImage : public Tqe_Image {
 public:
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  // Takes the slot's item out of the pouch.
  void DblClick() override;

  CellHover Hover;
};

// What the window reads of subsystems that lie above it; unset hooks
// answer "no" (and 0 ground items).
struct InventoryPorts {
  std::function<int()> groundItemCount;
  // The own character stands on a placed object of kind 22.
  std::function<bool()> nearItemNpc;
  std::function<void()> cancelBattleAction;
  std::function<bool()> riding;
  std::function<bool()> childFollows;
  std::function<bool()> horseFollows;
  std::function<bool()> petOut;
  std::function<bool()> mercenaryOut;
  std::function<bool(std::uint16_t itemId)> canPutOnShortcutBar;
  // The chat line's item link at its caret; false when the line takes no more links.
  std::function<bool()> chatTakesItemLink;
  std::function<void(std::string_view link)> insertChatLink;
  // The control bar is on show (the double click's item-action window needs it).
  std::function<bool()> controlBarVisible;
  // The item-action window (page 4 with its text), made and opened when none exists.
  std::function<void(std::string_view text)> openItemActionWindow;
  // The map window takes the focus (item 41004).
  std::function<void()> openMapWindow;
  // The treasure-box picture window, made and registered when missing, shown in mode 0..3.
  std::function<void(int mode)> showTreasureBox;
  // The bonus window made and opened on page 5, 6 or 7 (item use asks first whether it exists).
  std::function<void(int page)> openBonusPage;
  // The guardian window shown for hosting slot 1 or 2 (made on first use).
  std::function<void(int slot)> openGuardianWindow;
  // What keeps the inventory button from opening the window: a blocking byte of the own
  // figure, an escort job (the command menu's free flag clear), the advanced skills' work.
  std::function<bool()> ownFigureBlocked;
  std::function<bool()> escortJobRuns;
  std::function<bool()> lifeSkillBusy;
  // The command menu, both character sheets, the system menu and the martial-arts window.
  std::function<void()> hideOtherOwnWindows;
};
InventoryPorts& InventoryPortSet();

class Tqe_ItemForm : public Tqe_Form {
 public:
  static constexpr int kTabs = 4;
  static constexpr int kCells = 20;
  static constexpr int kColumns = 5;
  static constexpr int kPouchSlots = 7;
  static constexpr std::array<int, 8> kEquipSlots{1, 2, 3, 4, 6, 7, 8, 9};
  static constexpr std::uint16_t kPouchItem = 40943;
  static constexpr std::uint16_t kBagItem = 58276;

  Tqe_ItemForm();

  // The override of the bag button: shown exactly when the character holds an item 58276.
  void SetVisible(bool value) override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void SetLayout(int layout);
  void ChooseLayout();
  void UpdateItem62803Flag();
  void RefreshPaging();
  void OnTabClick();
  void OnScroll();
  void OnCellDropped(Tqe_Image& dragged, Tqe_GrBasic* target);
  void OnEquipCellDropped(Tqe_Image& dragged, Tqe_GrBasic* target);
  void OnPouchCellDropped(Tqe_Image& dragged, Tqe_GrBasic* target);
  bool CanDropOnGround(int n) const;
  static int BlockReason(int kind);
  void PutItemsOnHotKeys(bool yes, std::int32_t number);
  void OnCloseClick();
  // The cells' double click, before their own: the cell's item id is remembered and returned.
  std::uint16_t NoteClickedItem(int cell);
  // The item-action window's hot-key action: whether the double-clicked item may go there (the
  // rule shows its own refusal).
  bool ClickedItemFitsHotKeys() const;
  // "百纳袋" on a yellow box under the bag button while the mouse rests on it.
  void DrawBagLabel();
  // The inventory system button's open action: lists compacted, paging, the window to the
  // front with the focus and the other own windows hidden, layout, flag, bonus panel.
  void Open();
  // Status 10 came on: a shown window hides and lets go of the item it carries on the cursor.
  void HideLettingGo();

  // The question answers: each uses the list-3 entry of the tag on a yes.
  void OnAnswerStoreShaQi(bool yes, std::int32_t tag);
  void OnAnswerTakeShaQi(bool yes, std::int32_t tag);
  void OnAnswerSwapFullPoints(bool yes, std::int32_t tag);
  void OnAnswerStore10000(bool yes, std::int32_t tag);
  void OnAnswerTake10000(bool yes, std::int32_t tag);
  void OnAnswerStore25000(bool yes, std::int32_t tag);
  void OnAnswerTake25000(bool yes, std::int32_t tag);
  void OnAnswerUseItem(bool yes, std::int32_t tag);
  // Uses the row the command menu remembered, not the tag.
  void OnAnswerUseCommandItem(bool yes, std::int32_t tag);
  // The key questions use nothing: the treasure-box picture opens in its mode (classic: 0 for
  // tag 0, 2 for tag 1; ultimate 1; golden 3, which also remembers the golden key).
  void OnAnswerClassicKey(bool yes, std::int32_t tag);
  void OnAnswerUltimateKey(bool yes, std::int32_t tag);
  void OnAnswerGoldenKey(bool yes, std::int32_t tag);

  // The study and practice checks of the manuals and practice books (item_use_study.cpp): a
  // refusal is one notice line and false; an acceptance spends 精 and 神 and arms the study (65,
  // 67) or practice (47) cursor. The sect manual sends its study request itself (0xA3 1).
  static void CheckSectManual(std::uint16_t itemId);
  static bool CheckManualStudy(std::uint16_t art);
  static bool CheckMemberStudy(std::uint16_t art);
  static bool CheckPractice(int kind);

  // The active tab 1..4 (the window's own Id, which the tab buttons set).
  int ActiveTab() const { return Id >= 1 && Id <= kTabs ? Id : 1; }
  // The list row a cell shows.
  int CellRow(int cell) const { return FirstRow[static_cast<std::size_t>(ActiveTab() - 1)] * kColumns + cell; }

  std::uint16_t DblClickItemId = 0;
  std::int32_t BagCaptionShown = 0;
  std::uint8_t ItemSubValue = 0;
  std::uint8_t ItemTab = 0;
  std::uint8_t Layout = 2;
  std::uint16_t ItemId = 0;
  std::uint16_t ItemValue = 0;
  std::int32_t TabRowTop = 139;
  std::int32_t ItemCount = 0;
  std::uint8_t HoldsItem62803 = 0;
  Tqe_ScrollBar* ScrollBar = nullptr;
  Tqe_CloseButton* CloseButton = nullptr;
  Tqe_Button* SortButton = nullptr;
  std::array<std::int32_t, kTabs> FirstRow{};
  std::array<std::int32_t, kTabs> LastFirstRow{};
  std::array<Tqe_TabButton*, kTabs> TabButtons{};
  std::array<Tqe_ItemImage*, kCells> ItemCells{};
  std::array<Tqe_EquipImage*, 8> EquipCells{};
  std::array<TOds_PocketImage*, kPouchSlots> PouchCells{};
  Tqe_Button* BagButton = nullptr;

 private:
  // Uses the tag's list-3 entry when it still holds the item the question was asked for.
  bool UseAnsweredEntry(bool yes, std::int32_t tag);
  void DropOnGround(const Tqe_ItemImage& cell);
  void PlaceLayoutCells();
};

// The world stage's instance (none outside it); built hidden with the stage's hidden windows.
Tqe_ItemForm* InventoryForm();
void ConnectInventoryForm();

}  // namespace xv
