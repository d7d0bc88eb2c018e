// Message 185's strongbox and porter rows: the strongbox's application, contents, listing,
// withdrawals and rent (34..36, 38, 39) and the porter storage's fee and window (37, 40).
#pragma once

#include <cstdint>
#include <string_view>

#include "messages/family_common.h"

namespace xv {

class BodyCursor;
class Tqe_StageCtrl;

// A stored item's record (id, value, sub-value, u16 count), shared by the strongbox and the
// storage box; a cut record ends the message (what was done before stays).
struct StoredItemRecord {
  std::uint16_t id = 0, value = 0, count = 0;
  std::uint8_t sub = 0;
};
StoredItemRecord ReadStoredItemRecord(BodyCursor& in);
// The hover of a stored-items list: the row's item tooltip armed (rows past the tooltips' room
// have none).
void ArmStoredItemTooltip(std::int32_t row);
// A stored item's row: the name padded to 24 columns, "x " and the count.
Bytes StoredRowText(std::string_view name, std::uint16_t count);

inline constexpr std::uint32_t kStrongboxApplyMoney = 3000000;
inline constexpr std::uint8_t kFirstStrongboxRow = 34, kLastStrongboxRow = 40;

void HandleStrongboxApply(Tqe_StageCtrl& ctrl, std::string_view body);
// 35: u32 money (not negative), then records of id, value, sub-value, u16 count removed.
void HandleStoredItems(Tqe_StageCtrl& ctrl, std::string_view body);
// 36: records of id, value, sub-value, u16 count into the strongbox list, which is shown.
void HandleStrongboxList(Tqe_StageCtrl& ctrl, std::string_view body);
// 37: u16 item id, u32 fee per item: the porter window's question.
void HandleStoreOffer(Tqe_StageCtrl& ctrl, std::string_view body);
// 38: records of withdrawn items into the bag; the chosen row lowered by the last count.
void HandleWithdrawnItems(Tqe_StageCtrl& ctrl, std::string_view body);
// 39: u32 rent: the renewal question, tagged with the rent.
void HandleStrongboxRent(Tqe_StageCtrl& ctrl, std::string_view body);
void HandlePorterStorage(Tqe_StageCtrl& ctrl, std::string_view body);
// The renewal answer: paid (153/40) when the rent is negative or the money covers it.
void OnStrongboxRentAnswer(bool ok, std::int32_t rent);
// The row of sub-code 34..40 for the 185 table.
FamilyHandler StrongboxRow(std::uint8_t subCode);
// Rows 34..40 into the 185 table where no feature took them first.
void RegisterStrongboxRows();

}  // namespace xv
