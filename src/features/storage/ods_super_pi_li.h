// TOds_SuperPiLi: the storage bag's window. Store mode moves own items into a pending list that
// goes to the bag (0x98 173); take mode shows the bag's content and moves chosen items into a
// pending list that is taken out (0x98 174). The bag holds at most 100 items; the server keeps it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class TOds_Grid;

class TOds_SuperPiLi : public Tqe_Form {
 public:
  static constexpr int kStoreMode = 1, kTakeMode = 2;
  static constexpr std::int32_t kRoom = 100;

  explicit TOds_SuperPiLi(int mode);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // The bag's records (5 bytes each; at most 100 kept, more are dropped and logged); then the
  // focus and the modal state.
  void Fill(std::string_view records);
  void Close();

  static bool IsUnstorable(std::uint16_t itemId);
  bool PickStoreItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell);
  bool AcceptStore(std::uint16_t itemId) const;
  bool ReturnStoreItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell);
  bool PickTakeItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell);
  bool AcceptTake(std::uint16_t itemId) const;
  bool ReturnTakeItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t cell);
  void Confirm();
  void ClearPending();
  int PendingCount() const;
  std::int32_t PendingWeight() const;
  void UpdateFreeSpace();

  int Mode = kStoreMode;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* ConfirmButton = nullptr;
  Tqe_Button* ClearButton = nullptr;
  Tqe_Button* SortButton = nullptr;
  TOds_Grid* LeftGrid = nullptr;
  TOds_Grid* RightGrid = nullptr;
  std::vector<Bytes> Stored;
  std::int32_t FreeSpace = kRoom;
  std::int32_t Background = -1;
};

TOds_SuperPiLi* StorageBag();
// A new window of the mode, added to the window manager and filled; none while one is open.
TOds_SuperPiLi* OpenStorageBag(int mode, std::string_view records);
void CloseStorageBag();
// The 184/177 port and the service list's choice it reads.
void RegisterStorageBag();

}  // namespace xv
