// The logistics centre and the bank lists of message 188 (46..53): the centre's goods, the bank's
// goods to store, the grantors and a grantor's goods, the grantees, and the store and grant
// results, all in the shared service list; and the list rows' prompts that lead to the requests.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kLogisticsListSubCode = 46;
inline constexpr std::uint8_t kLogisticsStoredSubCode = 47;
inline constexpr std::uint8_t kBankStoreListSubCode = 48;
inline constexpr std::uint8_t kLogisticsGrantResultSubCode = 49;
inline constexpr std::uint8_t kLogisticsGrantorsSubCode = 50;
inline constexpr std::uint8_t kGrantorLogisticsListSubCode = 51;
inline constexpr std::uint8_t kBankStoredSubCode = 52;
inline constexpr std::uint8_t kLogisticsGranteesSubCode = 53;

inline constexpr std::size_t kLogisticsRecords = 500, kBankStoreRecords = 100, kLogisticsGrantors = 20,
                             kLogisticsGrantees = 5;

// Each handler takes the body after the sub-code; a cut field or a record past its list's room
// ends the message, the records before it kept.
void ReadLogisticsList(Tqe_StageCtrl& ctrl, std::string_view body);
void ShowLogisticsStored(Tqe_StageCtrl& ctrl, std::string_view body);
void ReadBankStoreList(Tqe_StageCtrl& ctrl, std::string_view body);
void ShowLogisticsGrantResult(Tqe_StageCtrl& ctrl, std::string_view body);
void ReadLogisticsGrantors(Tqe_StageCtrl& ctrl, std::string_view body);
void ReadGrantorLogisticsList(Tqe_StageCtrl& ctrl, std::string_view body);
void ShowBankStored(Tqe_StageCtrl& ctrl, std::string_view body);
void ReadLogisticsGrantees(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterLogisticsRows(SubCodeRouter& estate);

// The list rows' services: a bank row (1..100) asks the quantity to store, refusing items of
// kinds 9 and 12; a grantor-list row the quantity to take; a grantor name offers taking his
// goods or removing him.
void AskLogisticsDeposit(std::int32_t row);
void AskLogisticsWithdraw(std::int32_t row);
void ChooseAuthorisedPlayer(std::int32_t row);
void ChooseAuthorisedAction(std::int32_t row);
// The name prompts' answers: the own name is refused, else the grant (1) or withdrawal (2)
// request goes out and is remembered for the result's text.
void GrantLogisticsAnswer(bool ok, const Bytes& name);
void WithdrawLogisticsAnswer(bool ok, const Bytes& name);

// "%-24s" of the name, "x " and the count.
Bytes LogisticsRowText(std::string_view name, std::uint16_t count);

}  // namespace xv
