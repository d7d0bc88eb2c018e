// The numbered choice kinds' rows (a reward, a prize, a weapon attribute, a memory point...),
// registered into the windows' table of choice lists (windows/choice_list_table.h), and the
// server messages that open them.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"
#include "ui/ods_form.h"
#include "windows/choice_list_table.h"

namespace xv {

// What the lists reach outside their window; unset hooks do nothing.
struct ChoiceListPorts {
  // The storage box's window for box kind 0..2, focused and modal (storage box row 2).
  std::function<void(std::int32_t boxKind)> openStorageBox;
  // The current server's key, as "server.ini" names it (the server transfer list).
  std::function<Bytes()> currentServerKey;
  // A new NPC shop stock for the answer of a shop request (the Q-pet merchant's goods).
  std::function<void()> createNpcStore;
};
ChoiceListPorts& ChoiceListPortSet();

class SubCodeRouter;
// The lists that messages 169 (`events`) and 50 (`activities`) open, and 169/111's battle
// options of the control bar.
void RegisterChoiceListSubCodes(SubCodeRouter& events, SubCodeRouter& activities);

// The kinds of the settings table, each registered with the common frame and its rows.
void RegisterChoiceLists();

}  // namespace xv
