// The six-number lottery's ticket window TB_SelectNumForm and its number pop-up
// TB_SelectNumPop: five ways to choose numbers, the ticket list with its totals, the buying
// requests, and the packages whose tickets a worker lists (lottery_tickets.h). The window keeps
// its tickets packed, 6 bytes each; its list box is given only the rows it shows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/lottery/lottery_tickets.h"
#include "ui/qe_form.h"
#include "ui/tb_list_box.h"

namespace xv {

class TB_ComboBox;
class TB_Image;
class TB_Label;
class Tqe_Button;
class TB_SelectNumForm;

enum class LotteryMode : std::uint8_t { OwnPick = 0, ComputerPick = 1, FullPackage = 2, SmartPackage = 3, CombinationPackage = 4 };

class TB_SelectNumPop : public Tqe_Form {
 public:
  TB_SelectNumPop();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }

  // Cell i puts number i + 1 (cell 49 clears) into the ticket window's pending slot.
  void CellClick(std::int32_t cell);
  void Hide();

  std::array<TB_Image*, 50> Cells{};
  Tqe_Button* CloseButton = nullptr;
  TB_SelectNumForm* Owner = nullptr;
};

class TB_SelectNumForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kPreferredSlot = 100, kBoardTwoSlot = 50;

  TB_SelectNumForm();
  ~TB_SelectNumForm() override;

  void Paint() override;
  // Takes the worker's progress first (totals, the button swap) and gives the list the rows it
  // shows, then paints itself, its children and the number pop-up over them.
  void PaintAndHitTest(PaintHandler& handler) override;

  // Creates the window once (the registry's SelectNumber row) with its pop-up.
  static TB_SelectNumForm* Open();
  void ShowSelectNumForm();
  void Hide();
  void AddTicket(const LotteryTicket& ticket);
  void SetSlotNumber(std::int32_t slot, std::uint8_t number);
  void SetMode(LotteryMode mode);

  void SlotClick(std::int32_t slot);
  void OwnPickClick();
  void ComputerPickClick();
  void ComputerPickCountEntered(bool ok, std::int32_t count);
  void FullPackageClick();
  void SmartPackageClick();
  void CombinationPackageClick();
  void SelectAllClick();
  void ComposeClick();
  void StopClick();
  void ClearClick();
  void BuyClick();
  void CloseClick();

  void ComposeFull(std::string_view numbers);
  void ComposeSmart(std::string_view preferred, std::string_view excluded);
  void ComposeCombination(std::string_view groupOne, std::uint8_t k, std::string_view groupTwo);
  void StopComposer();

  // The ticket list: emptied (the worker stopped first), counted, one row's text.
  void ClearTickets();
  std::uint64_t TicketCount() const { return Tickets.Count(); }
  Bytes TicketText(std::uint64_t index) const;
  bool TicketSelected(std::uint64_t index) const;
  void ToggleTicket(std::uint64_t index);
  // The worker's progress into the totals and the generate/stop swap (each frame).
  void SyncComposer();
  bool ComposerRunning() const { return Worker != nullptr && !Worker->Finished(); }
  // The captions of the two totals.
  const Bytes& CountText() const;
  const Bytes& AmountText() const;

  LotteryMode Mode = LotteryMode::OwnPick;
  Bytes ListA, ListB;
  std::int32_t PendingSlot = -1;
  std::uint16_t CurrentPeriod = 0;
  std::uint8_t SalesClosed = 0;
  std::uint16_t OwnPicksBought = 0, ComputerPicksBought = 0;

  std::array<TB_Image*, 5> Tabs{};  // by mode
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* GenerateButton = nullptr;
  Tqe_Button* StopButton = nullptr;
  Tqe_Button* ClearButton = nullptr;
  Tqe_Button* BuyButton = nullptr;
  TB_Label* CountValue = nullptr;
  TB_Label* AmountValue = nullptr;
  TB_Label* PreferredLabel = nullptr;
  TB_Label* ExcludedLabel = nullptr;
  TB_Label* GroupOneLabel = nullptr;
  TB_Label* GroupTwoLabel = nullptr;
  TB_Label* KLabel = nullptr;
  TB_Label* AllLabel = nullptr;
  TB_ComboBox* KCombo = nullptr;
  // Scrolls over the packed tickets; it holds only the rows it shows, made each frame.
  TB_ListBox* List = nullptr;
  std::array<TB_Image*, 49> BoardOne{}, BoardTwo{};
  std::array<TB_Image*, 5> Preferred{};
  std::unique_ptr<TB_SelectNumPop> Pop;

 private:
  struct SlotPlace {
    Bytes* list = nullptr;
    std::size_t position = 0;
    std::array<TB_Image*, 49>* board = nullptr;  // none for the preferred row
  };
  SlotPlace PlaceOf(std::int32_t slot);
  TB_Image* SlotWidget(std::int32_t slot) const;
  void ShowNumber(TB_Image* slot, std::uint8_t number);
  void RemoveEntry(std::int32_t slot);
  void RemoveValue(Bytes& list, std::int32_t firstSlot, std::uint8_t value);
  void PlaceGroupTwo();
  void SetTotals(std::uint64_t count);
  // The combination package's checks; k (lowered to the size of group one) or none after a
  // notice.
  bool CombinationK(std::uint8_t& k);
  void StartPackage(PackageNumbers numbers);
  void AppendDirect(const PackageNumbers& numbers);
  std::int64_t OwnMoney() const;
  // The rows the list shows from its top ticket on (the list then counts them from 0 while it
  // paints); the top ticket to restore after.
  std::uint32_t LendVisibleRows();

  PackedTickets Tickets;
  std::vector<std::uint64_t> PlainRows;  // own-pick rows written in the plain form
  std::vector<bool> SelectedTickets;
  std::unique_ptr<TB_AddComposeNums> Worker;
  bool WorkerSwapPending = false;
};

// The ticket window, none until opened.
TB_SelectNumForm* SelectNumForm();

}  // namespace xv
