// Values the server sets on the battle controller outside the battle messages: the fighters'
// status values of message 189/20 and the opponent picture switch of message 50/91.
#pragma once

#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

// Records of kind (byte), fighter id and value (dwords, neither above 2^31 - 1) to the end. A
// side-1 fighter takes kinds 1, 2, 3 and 24 into their slots; a side-2 fighter (id above
// 99,999,999, its slot the id's hundred-thousands below 10^8) takes any kind into its one slot.
// A cut or negative record ends the message, the records before stay.
void SetFighterStatusValues(Tqe_StageCtrl& ctrl, std::string_view body);
// 0 and 1 set the switch, 3 asks the server (0x31 9 5), other values change nothing.
void HandlePictureSwitch(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterFighterStateRows(SubCodeRouter& zone, SubCodeRouter& activity);

}  // namespace xv
