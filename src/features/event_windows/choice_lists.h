// OpenChoiceList: the shared service list filled for one numbered choice kind (a reward, a
// prize, a weapon attribute, a memory point...) from a data string, then shown. The kinds form
// a table that the event windows extend kind by kind; a kind without a row opens nothing, and
// kinds 0, 30, 31 and those above 46 never open a list.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"
#include "ui/ods_form.h"

namespace xv {

// Fills the reset list for its kind from the data and shows it; a body it cannot read raises
// RangeError before the list is shown.
using ChoiceListBuilder = std::function<void(TOds_Form& form, std::string_view data)>;

// A later registration for the same kind replaces the earlier one; kinds that never open a
// list are not taken.
void RegisterChoiceListKind(std::uint8_t kind, ChoiceListBuilder build);
bool HasChoiceListKind(std::uint8_t kind);
void ClearChoiceListKinds();
bool ChoiceKindOpensList(std::uint8_t kind);

// An open list is closed first, as its close button would; a builder's RangeError leaves the
// list empty and hidden and is passed on.
void OpenChoiceList(std::uint8_t kind, std::string_view data);

// What the lists reach outside their window; unset hooks do nothing.
struct ChoiceListPorts {
  // The storage box's window for box kind 0..2, focused and modal (storage box row 2).
  std::function<void(std::int32_t boxKind)> openStorageBox;
  // The current server's key, as "server.ini" names it (the server transfer list).
  std::function<Bytes()> currentServerKey;
  // The password confirmation of a server transfer to the server of `key`.
  std::function<void(const Bytes& key)> confirmServerTransfer;
};
ChoiceListPorts& ChoiceListPortSet();

class SubCodeRouter;
// The lists that messages 169 (`events`) and 50 (`activities`) open, and 169/111's battle
// options of the control bar.
void RegisterChoiceListSubCodes(SubCodeRouter& events, SubCodeRouter& activities);

// The kinds of the settings table, each registered with the common frame and its rows.
void RegisterChoiceLists();

}  // namespace xv
