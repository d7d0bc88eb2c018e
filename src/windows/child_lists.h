// The child care lists of the shared service list: the midwife's menu, the nursery, fetching a
// child back, the guardian choice, the pregnancy dates, the goods bought for the own child, its
// work, its battle aid and where its gathered resources go. Their rows send child commands (0xA4).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/ods_form.h"

namespace xv {

// Lists 191/63, 191/64 and 255/110..113, 116, 117, 120.
void RegisterChildLists();

// The row handlers (rows 1-based).
void ChooseMidwifeService(TOds_Form& form, std::int32_t row);
void ChooseNursery(TOds_Form& form, std::int32_t row);
void TakeBackChild(TOds_Form& form, std::int32_t row);
void AskChildPurchaseAmount(TOds_Form& form, std::int32_t row);
void SetChildPurchaseAmount(TOds_Form& form, bool ok, std::int32_t number);
void SendChildShopping(TOds_Form& form);
void ClearChildPurchase(TOds_Form& form);
void ChooseChildWork(TOds_Form& form, std::int32_t row);
void ChooseChildBattleAid(TOds_Form& form, std::int32_t row);
void SetInnerPowerFloor(bool ok, std::int32_t number);
void ChooseResourcePlace(TOds_Form& form, std::int32_t row);
void ChooseGuardian(TOds_Form& form, std::int32_t row);

// The child's carrying limit: 300 with a bag 58413, else 200 with a bag 58415, else 50.
std::int32_t ChildCarryLimit();

// The route of the region the own man stands in, kept by the child manager and copied into the
// own child; the route code the child commands 14 and 15 carry.
std::int16_t TakeChildRoute();

// One entry of the fetch list's text: state, child id and name, each ended by "@#@".
struct FetchEntry {
  std::uint16_t state = 0;
  std::int32_t id = 0;
  Bytes name;
};
// The entries after the first 3 bytes; an entry without its marks or with a state or id that
// is not a number ends the list at the last whole entry.
std::vector<FetchEntry> ParseFetchList(std::string_view data);

// "yyyy/m/d , hh:mm:ss" of a day count; empty for one DecodeDateTime refuses.
Bytes PregnancyDateText(double dateTime);

}  // namespace xv
