// The escort agency: its jobs (the job kinds asked in the boss's talk, the offered rewards of
// message 77, a job taken with 0x43 and its job item handed in with 0x41), the consignment of
// items to another player (0x3D per run of like items, after the fee talk and the receiver's
// name) and the receiving of items consigned to the player (message 73, 0x3F). One handle
// exists from the agency's talk choice until it is closed or a server result frees it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "core/item_key.h"
#include "features/economy/bank.h"
#include "features/economy/bank_item_form.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_StageCtrl;
class TLF_BodyGaurdReciveObjForm;

inline constexpr int kEscortListRows = 14;
inline constexpr int kEscortMarks = 240;

// Escort job items (lists 3, then 5) and post-office job items (list 3 only).
bool IsEscortJobItem(std::uint16_t id);
bool IsPostJobItem(std::uint16_t id);
// "报酬", a blank below 1001, the reward, " 元的工作".
Bytes JobLine(std::int32_t reward);
// The first carried item of the lists (in order) that passes the test.
std::optional<ItemKey> FindCarried(std::initializer_list<int> lists, const std::function<bool(std::uint16_t)>& test);

// The list box of the job lists and of the receiving window: 14 rows a page, 240 row marks,
// Shift and Ctrl extend the marks, a right click takes a mark back.
class TLF_BodyGaurdListBox : public TLF_BankListBox {
 public:
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeave() override {}
  void Clear() override;
  // The visible line under the screen point, or -1.
  std::int32_t LineAt(std::int32_t x, std::int32_t y) const;
  bool Marked(std::int32_t line) const { return line >= 0 && line < kEscortMarks && Marks[static_cast<std::size_t>(line)] != 0; }

  std::function<void(std::int32_t selection)> OnRow;
  std::array<std::uint8_t, kEscortMarks> Marks{};
  std::uint8_t TooltipShown = 0;
  std::int32_t LastHoveredRow = -1;
  std::int32_t RowsWithoutHover = 0;

 protected:
  // The receiving window's hint, count and tooltips; the post office's list has none.
  virtual bool EscortTexts() const { return true; }
};

class TLF_BodyGaurdListCanSendForm : public Tqe_Form {
 public:
  TLF_BodyGaurdListCanSendForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void OnJobChosen(std::int32_t row);

  TLF_BodyGaurdListBox* ListBox = nullptr;
  Tqe_Button* CloseButton = nullptr;
};

// One item consigned to the player (message 73).
struct TLF_BodyGaurdSelfBoj {
  std::uint8_t NameLength = 0;
  Bytes Sender;
  std::uint16_t ItemId = 0, Value = 0;
  std::uint8_t SubValue = 0;
};

class TLF_BodyGaurdReciveObjForm : public Tqe_Form {
 public:
  TLF_BodyGaurdReciveObjForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseRightDown(ShiftState, std::int32_t, std::int32_t) override {}
  void SendSelection();

  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* ReceiveButton = nullptr;
  std::uint8_t MultiSelect = 0;
  TLF_BodyGaurdListBox* ListBox = nullptr;
};

// The consignment window: the deposit window's pages of the own items; a left click consigns
// one item, a right click asks how many like items.
class TLF_BodyGaurdItemForm : public TLF_BankItemForm {
 public:
  TLF_BodyGaurdItemForm();
  void Paint() override;
  void Pick(const TLF_BankItemImage& cell) override;
  bool PickDragsCell() const override { return false; }
};

class TLF_BodyGaurdHandle {
 public:
  explicit TLF_BodyGaurdHandle(std::uint8_t kind);

  bool HasJobItem();
  void AskJobKind();
  void AskValuableJobKind();
  bool CanTakeValuableJob();
  void RequestJobs(std::uint8_t kind);
  void ShowJobs();
  void FinishJob();
  static int CompareCombatExp(std::int64_t v);
  static int CompareFame(std::int64_t v);
  static int CompareJianghuExp(std::int64_t v);
  static int ValuableEscortKind(int k);

  void OpenConsignWindow();
  void PickItem(int tab, std::uint16_t id, std::uint8_t sub, std::uint16_t value);
  int CollectLike(int tab, std::uint16_t id, std::uint16_t value);
  void OnConsignCountAnswer(bool ok, std::int32_t n);
  void AskConsignFee(std::uint16_t id);
  void OnFeeAnswer(std::int32_t answer);
  void OnReceiverAnswer(bool ok, std::string_view name);
  void SendConsignments(std::string_view name);
  void RequestConsigned();

  std::int32_t ReceiveState = -1;
  std::uint8_t ConsignCount = 0;
  std::uint8_t Kind = 0;
  std::uint16_t PickedId = 0, PickedValue = 0;
  std::uint8_t PickedSub = 0;
  ItemKey JobItem{};
  std::uint8_t JobKind = 0;
  std::vector<TLF_BodyGaurdSelfBoj> Consigned;
  std::vector<std::int32_t> Rewards;
};

// The agency's unit state: the handle, the pending consignment, the click mode and the windows.
struct EscortUnit {
  std::unique_ptr<TLF_BodyGaurdHandle> handle;
  std::vector<std::uint16_t> PendingIds, PendingValues;
  std::vector<std::uint8_t> PendingSubs;
  std::uint8_t ClickMode = 1;  // 1 one item (left click), 2 a quantity (right click)
  std::unique_ptr<TLF_BodyGaurdItemForm> consignWindow;
  std::unique_ptr<TLF_BodyGaurdReciveObjForm> receiveWindow;
  std::unique_ptr<TLF_BodyGaurdListCanSendForm> jobWindow;
};
EscortUnit& EscortAgency();
TLF_BodyGaurdHandle* EscortHandle();
// A new handle of the kind when none exists (or always, `renew`).
TLF_BodyGaurdHandle& MakeEscortHandle(std::uint8_t kind, bool renew = false);
void FreeEscortHandle();
// The handle's close by its kind (the window concerned freed, then the handle).
void CloseEscort();
// Everything freed (tests, the world's end).
void DiscardEscort();

// The agency NPC's talk choices (4 consign, 5 receive, 6 jobs, 11 finish, 26 valuable jobs); the
// callers pace 4 and 5.
void RunEscortService(std::int32_t service);

void HandleConsignedGoods(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleEscortGoods(Tqe_StageCtrl& ctrl, std::string_view body);
// 77: sub-code 1 the post office's rewards, 2..6 the agency's.
void HandleJobLists(Tqe_StageCtrl& ctrl, std::string_view body);

// 73, 76, 77 into the dispatcher; the registry's Escort row; the ports of message 26.
void RegisterEscort();

}  // namespace xv
