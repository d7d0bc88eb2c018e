// The storages worked through the shared service list: the medicine box's menu and content,
// the sect storage's rows and the stored items' tooltips. A left choice takes one item out, a
// right choice asks how many; the row changes at once, the storage when the server answers.
#pragma once

#include <cstdint>

#include "ui/ods_form.h"

namespace xv {

// Lists 255/102 (the medicine-box menu) and 255/103 (its content).
void RegisterStorageLists();

// Row 1 opens the deposit window (layout 3); row 2 the content list, or "药箱是空的".
void ChooseMedicineBox(TOds_Form& form, std::int32_t row);
void WithdrawOneMedicine(TOds_Form& form, std::int32_t row);
void AskMedicineAmount(TOds_Form& form, std::int32_t row);
void WithdrawMedicineAmount(TOds_Form& form, bool ok, std::int32_t number);
void ShowMedicineTooltip(TOds_Form& form, std::int32_t index);

// Row 1 opens the deposit window (layout 4); row 2 asks the server for the storage list.
void ChooseSectStorage(TOds_Form& form, std::int32_t row);
// The sect rows keep "id@value@quality" in ValueTexts and the count in Values1.
void WithdrawOneSectItem(TOds_Form& form, std::int32_t row);
void AskSectItemAmount(TOds_Form& form, std::int32_t row);
void WithdrawSectItemAmount(TOds_Form& form, bool ok, std::int32_t number);
void ShowValueTextTooltip(TOds_Form& form, std::int32_t index);
void ShowStoredItemTooltip(TOds_Form& form, std::int32_t index);

}  // namespace xv
