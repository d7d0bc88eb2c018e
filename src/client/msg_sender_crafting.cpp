// The crafting requests' own home-command builder.
#include "client/msg_sender.h"

namespace xv {

void Tqe_MsgSender::SendHomeCmd57() { SendHomeCommand(57, {}); }

}  // namespace xv
