// The bank of one visit: money deposits, withdrawals and remittances, the storage list through
// which stored items come back, the deposit window's pending group and the server's bank
// messages 38, 39, 40 and 136 (and the hall cabinets' 180/10..12, which list into the same
// storage list). The handle exists from the first BankHandle() of a visit until the visit ends;
// each new handle makes new windows. Money and items follow the server's answers only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "core/lf_time.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;
class TLF_BankItemForm;

inline constexpr int kBankRecordRoom = 1001;
inline constexpr int kBankListPage = 18;
inline constexpr std::uint32_t kBankClickPaceMs = 1000;
inline constexpr std::uint16_t kPortableBank = 48012, kPortableBank2 = 48015;

struct BankRecord {
  std::uint16_t ItemId = 0;
  std::int32_t Count = 0;
  std::uint16_t Value = 0;
  std::uint8_t SubValue = 0;
};

class TLF_BankHandle {
 public:
  // Use BankHandle(): a new handle makes its storage-list and deposit windows.
  TLF_BankHandle();
  void Destroy();

  void AskDepositMoney();
  void AskWithdrawMoney();
  void AskRemittance();
  void ShowDepositWindow();
  void ListStoredItems();
  void WithdrawOne(std::int32_t row);
  void OnWithdrawAmountAnswer(bool ok, std::int32_t n);
  void AskStorageFee(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  void ClearPendingDeposit();
  void CloseStorageList();
  // Ends the visit: both windows out of the window manager, the handle freed.
  static void CloseBank();

  // The pending deposit group; the three lists always change together.
  std::vector<std::uint16_t> PendingIds;
  std::vector<std::uint16_t> PendingValues;
  std::vector<std::uint8_t> PendingSubs;
  std::uint16_t FeeItemId = 0;
  std::uint16_t FeeItemValue = 0;
  std::uint8_t FeeItemSub = 0;
  std::int32_t Mode = -1;  // 0 money withdrawal, 1 storage list
  std::array<BankRecord, kBankRecordRoom> Records{};
  std::int32_t RecordCount = 0;
  Bytes PayeeName;
  std::int32_t SelectedRecord = -1;
};

// The storage list box: rows of "name X count", 18 a page, left click withdraws one (paced to
// one a second), right click asks a quantity.
class TLF_BankListBox : public Tqe_GrBasic {
 public:
  TLF_BankListBox();
  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeave() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  virtual void Clear();
  void SetFontKind(int kind);
  void AddLine(std::string_view line);
  // The line whose rectangle holds the screen point, or -1.
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;
  // The hovered row's item tooltip near (x, y).
  virtual void ShowRowInfo(std::int32_t row, std::int32_t x, std::int32_t y);

  std::int32_t Selection = -1;
  std::uint8_t FontKind = 0;
  std::int32_t FirstRow = 0;
  bool HoverRunning = false, HoverStarted = false;
  std::uint32_t HoverTick = 0;
  std::int32_t HoveredRow = -1;
  bool TooltipsEnabled = true;
  std::int32_t CharWidth = 8, RowHeight = 15;
  std::vector<Bytes> Lines;
  std::int32_t LineCount = 0;
};

class TLF_BankCloseButton : public Tqe_Button {
 public:
  void Paint() override;
};

class TLF_BankReciveObjForm : public Tqe_Form {
 public:
  TLF_BankReciveObjForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void PageUp();
  void PageDown();

  TLF_BankListBox* ListBox = nullptr;
  Tqe_Button* PageUpButton = nullptr;
  Tqe_Button* PageDownButton = nullptr;
  Tqe_Button* OkButton = nullptr;
  TLF_BankCloseButton* CloseButton = nullptr;
};

// The bank's unit state, shared by the handle, the deposit window and the handlers.
struct BankUnit {
  std::unique_ptr<TLF_BankHandle> handle;
  std::unique_ptr<TLF_BankReciveObjForm> storageList;
  std::unique_ptr<TLF_BankItemForm> depositWindow;
  std::int32_t StoredUnits = 0;
  std::int32_t Balance = 0;
  std::int32_t FeePerItem = 0;
  std::uint8_t ClickMode = 0;  // 1 left click (one item), 0 right click (a quantity)
  std::int32_t LikeCount = 0;
  std::unique_ptr<TlfTime> ClickWatch;
  // The portable bank in use, and the list-3 index of its item.
  bool PortableBank = false;
  std::int32_t PortableIndex = -1;
};
BankUnit& Bank();

// The handle, made when none exists.
TLF_BankHandle& BankHandle();
// The handle when a visit is open, else null.
TLF_BankHandle* OpenBank();
// Frees the handle (its windows go with the next handle or CloseBank).
void FreeBankHandle();
// Frees everything of the bank (tests, the world's end).
void DiscardBank();

bool HoldsPortableBank();
// The carried money compared with n as unsigned 32-bit numbers.
bool HasEnoughMoney(std::uint32_t n);
// While the portable bank is in use, each bank request uses its item once.
void PortableBankCharge();
// The watch the bank windows run at every paint: a portable bank no longer held closes the bank.
void WatchPortableBank();
// The portable bank opened from its item (list-3 index).
void StartPortableBank(std::int32_t index);

// The server's bank messages (the body after the code byte).
void HandleBankMoney(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleBankItem(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleBankList(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleBankStoreFee(Tqe_StageCtrl& ctrl, std::string_view body);
// 180/10..12 (the body after the sub-code).
void HandleCabinetContents(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleCabinetStored(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleCabinetTaken(Tqe_StageCtrl& ctrl, std::string_view body);
// Answers of the count prompt of 136 and of the safe box's monthly-rent question.
void OnBankStoreCount(bool ok, std::int32_t count);
void OnPayRentAnswer(bool ok, std::int32_t fee);

// The bank's notice and chat-line texts.
Bytes BankListLine(std::uint16_t itemId, std::int32_t count);

// 38, 39, 40, 136 into the dispatcher's table; 180/10..12 into the hall router.
void RegisterBankHandlers(SubCodeRouter& hall);
// The registry's Bank row: the NPC services' and the convenience bank's five actions by number
// (7 deposit money, 8 withdraw money, 9 deposit items, 10 withdraw items, 40 remit).
void RegisterBankWindow();
void RunBankAction(std::int32_t action);

}  // namespace xv
