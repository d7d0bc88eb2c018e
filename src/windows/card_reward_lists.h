// The prepaid card's reward lists (255/104..137) and the points-to-monthly-fee months list
// (255/114): a reward row is confirmed by the shared yes/no window and handed to the card top-up.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/ods_form.h"

namespace xv {

// The reward number the top-up receives for a confirmed question `tag` of a list whose tags
// start at `tagBase`: the row number, but for the term-or-points list (base 74) the term (tag
// 75) gives 1, or 255 for a card number longer than 10 characters, and the points (76) 0.
std::int32_t CardRewardNumber(std::int32_t tagBase, std::int32_t tag, std::string_view cardNumber);

// A reward row chosen: "确定选择「X」" asked with the tag row + tag base.
void AskCardReward(TOds_Form& form, std::uint8_t subKind, std::int32_t row);
// The answer: on yes the card number, its password and the reward number go to the top-up.
// The password is wiped either way.
void ConfirmCardReward(TOds_Form& form, std::int32_t tagBase, bool ok, std::int32_t tag);
// Row 1 turns points into one month (0x7F 0x02), row 2 into three (0x7F 0x02 0x03).
void ChooseMonthConversion(std::int32_t row);

// The reward lists and the months list in the list builder's table.
void RegisterCardRewardLists();

}  // namespace xv
