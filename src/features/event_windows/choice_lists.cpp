#include "features/event_windows/choice_lists.h"

#include <map>

#include "core/errors.h"
#include "screens/shared_dialogs.h"

namespace xv {

namespace {

std::map<std::uint8_t, ChoiceListBuilder>& ChoiceKinds() {
  static std::map<std::uint8_t, ChoiceListBuilder> kinds;
  return kinds;
}

}  // namespace

bool ChoiceKindOpensList(std::uint8_t kind) { return kind != 0 && kind != 30 && kind != 31 && kind <= 46; }

void RegisterChoiceListKind(std::uint8_t kind, ChoiceListBuilder build) {
  if (!ChoiceKindOpensList(kind) || !build) return;
  ChoiceKinds()[kind] = std::move(build);
}

bool HasChoiceListKind(std::uint8_t kind) { return ChoiceKinds().contains(kind); }

void ClearChoiceListKinds() { ChoiceKinds().clear(); }

void OpenChoiceList(std::uint8_t kind, std::string_view data) {
  const auto found = ChoiceKinds().find(kind);
  if (found == ChoiceKinds().end()) return;
  TOds_Form* form = OdsForm();
  if (form == nullptr) return;
  if (form->Shown) form->CloseButtonClick();
  // The builder may register kinds of its own; the copy keeps this one alive while it runs.
  const ChoiceListBuilder build = found->second;
  try {
    build(*form, data);
  } catch (const RangeError&) {
    form->ClearLines();
    throw;
  }
}

}  // namespace xv
