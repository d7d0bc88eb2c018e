// The refreshable reward backpack: up to 50 reward entries the server fills on request (0xC1 1 3,
// at most once a minute and only with 20 places free), claimed one by one (0xC1 1 2); the
// answers arrive as message 93 sub-code 1. The handle and its list window live from the first
// use in the world until the world ends.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/byte_string.h"
#include "core/lf_time.h"
#include "features/economy/bank.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class TNetCommon_Read;

inline constexpr int kBackRecords = 50;
inline constexpr int kBackRecordBytes = 16;
inline constexpr int kBackRefreshFreePlaces = 20;
inline constexpr std::uint32_t kBackRefreshMs = 60000;
inline constexpr std::uint32_t kBackClickMs = 2000;

// One entry as received: the server's key, a value the client keeps unread, the item and count.
struct BackRecord {
  std::int32_t Key = 0;
  std::int32_t Spare = 0;
  std::int32_t ItemId = 0;
  std::int32_t Count = 0;
  bool InUse() const { return Key != 0 && ItemId != 0; }
  // Up to 16 bytes of a received record, the rest zero.
  static BackRecord FromBytes(std::string_view bytes);
};

// The list box: claims the clicked row (2000 ms between accepted clicks), tooltips of the record.
class TLF_ListBoxBack : public TLF_BankListBox {
 public:
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState, std::int32_t, std::int32_t) override {}
  void ShowRowInfo(std::int32_t row, std::int32_t x, std::int32_t y) override;

  TlfTime_New ClickWatch;
};

class TLF_BackFormReciveObj : public Tqe_Form {
 public:
  TLF_BackFormReciveObj();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void PageUp();
  void PageDown();
  void OnRefreshClick();
  // "刷新时间:%d秒" while the minute runs (1 at least), then "刷新时间:可刷新".
  static Bytes RefreshTimeText(std::int64_t elapsedMs);

  TLF_ListBoxBack* ListBox = nullptr;
  Tqe_Button* PageUpButton = nullptr;
  Tqe_Button* PageDownButton = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* RefreshButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  TlfTime_New RefreshWatch;
};

class TLF_BackHandle {
 public:
  // The window made hidden and added to the window manager.
  TLF_BackHandle();
  ~TLF_BackHandle();
  TLF_BackHandle(const TLF_BackHandle&) = delete;
  TLF_BackHandle& operator=(const TLF_BackHandle&) = delete;

  void Reset();
  void Open();
  void Close();
  std::int32_t FreeSlots() const { return kBackRecords - RecordCount; }
  void TryRefresh();
  void SendRefresh(std::int32_t free);
  void SendClaim(std::int32_t key, std::int32_t row);
  void ListItems();
  void ReadRewardList(TNetCommon_Read& in);
  void ReadClaimResult(TNetCommon_Read& in);
  void ClaimResult(std::int32_t key);
  void StoreRecord(const BackRecord& record);
  // The slot (0-based) in use with this key, or -1.
  std::int32_t FindRecord(std::int32_t key) const;
  bool RemoveRecord(std::int32_t key);
  void Compact();

  std::int32_t RecordCount = 0;
  std::array<BackRecord, kBackRecords> Records{};
  std::uint8_t FirstOpen = 1;
  TlfTime_New RefreshWatch;
  std::unique_ptr<TLF_BackFormReciveObj> Window;
};

// The handle, made at the first use.
TLF_BackHandle& BackHandle();
TLF_BackHandle* ExistingBackHandle();
// Frees the handle and its window (the world's end, tests).
void DiscardBackHandle();
// The registry's RefreshableStorage row (the command menu's entry) and the 93/1 ports.
void RegisterBackHandle();

}  // namespace xv
