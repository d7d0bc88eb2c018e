// The builders of the crafting and sowing requests that the work areas and the recipe window add.
#include "client/msg_sender.h"

namespace xv {

void Tqe_MsgSender::SendHomeCmd57() { SendHomeCommand(57, {}); }

void Tqe_MsgSender::SendWorkCmd91(int plot, int seedId) {
  Bytes m;
  for (const int b : {0x5B, plot & 0xFF, seedId & 0xFF, (seedId >> 8) & 0xFF}) m += static_cast<char>(b);
  SendRaw(m);
}

}  // namespace xv
