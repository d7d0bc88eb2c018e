// Message 185 sub-code 26: the own apprentices as the server lists them, kept in the own
// character's hundred apprentice slots (the sect founding counts them).
#pragma once

#include <string_view>

namespace xv {

class Tqe_StageCtrl;

// Records of u32 id (not negative), u8 name length and the name: the slots are emptied, then
// filled in order (names cut to 16 bytes, a 101st record ends the message). A cut record
// ends the message, keeping the records before it.
void HandleApprenticeList(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterApprenticeList();

}  // namespace xv
