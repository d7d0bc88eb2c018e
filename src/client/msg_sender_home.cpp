#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"

namespace xv {
namespace {

constexpr int kFurnitureCommand = 0x9D;

}  // namespace

void Tqe_MsgSender::SendHomeCmd1(std::string_view body) { SendHomeCommand(1, body); }
void Tqe_MsgSender::SendHomeCmd2(std::string_view body) { SendHomeCommand(2, body); }
void Tqe_MsgSender::SendHomeCmd3() { SendHomeCommand(3, {}); }
void Tqe_MsgSender::SendHomeCmd4(std::string_view name) { SendHomeCommand(4, name); }
void Tqe_MsgSender::SendHomeCmd5(std::string_view name) { SendHomeCommand(5, name); }
void Tqe_MsgSender::SendHomeCmd6() { SendHomeCommand(6, {}); }
void Tqe_MsgSender::SendHomeCmd7() { SendHomeCommand(7, {}); }
void Tqe_MsgSender::SendHomeCmd8Org() { SendHomeCommand(8, Byte(1)); }
void Tqe_MsgSender::SendHomeCmd8Own() { SendHomeCommand(8, Byte(2)); }
void Tqe_MsgSender::SendHomeCmd9(std::string_view body) { SendHomeCommand(9, body); }
void Tqe_MsgSender::SendHomeCmd10(int choice) { SendHomeCommand(10, Byte(choice)); }
void Tqe_MsgSender::SendHomeCmd11(std::string_view body) { SendHomeCommand(11, body); }
void Tqe_MsgSender::SendHomeCmd12(std::string_view body) { SendHomeCommand(12, body); }
void Tqe_MsgSender::SendHomeCmd13() { SendHomeCommand(13, {}); }
void Tqe_MsgSender::SendHomeCmd15(std::string_view body) { SendHomeCommand(15, body); }
void Tqe_MsgSender::SendHomeCmd16() { SendHomeCommand(16, {}); }
void Tqe_MsgSender::SendHomeCmd18(int slot) { SendHomeCommand(18, Byte(slot)); }
void Tqe_MsgSender::SendHomeCmd19(int slot) { SendHomeCommand(19, Byte(slot)); }
void Tqe_MsgSender::SendHomeCmd20() { SendHomeCommand(20, {}); }
void Tqe_MsgSender::SendHomeCmd21(std::string_view body) { SendHomeCommand(21, body); }
void Tqe_MsgSender::SendHomeCmd67(std::string_view body) { SendHomeCommand(67, body); }
void Tqe_MsgSender::SendHomeCmd22(int slot) { SendHomeCommand(22, Byte(slot)); }
void Tqe_MsgSender::SendHomeCmd24() { SendHomeCommand(24, {}); }
void Tqe_MsgSender::SendHomeCmd25(std::string_view body) { SendHomeCommand(25, body); }
void Tqe_MsgSender::SendHomeCmd26(std::string_view body) { SendHomeCommand(26, body); }
void Tqe_MsgSender::SendHomeCmd27(std::string_view body) { SendHomeCommand(27, body); }
void Tqe_MsgSender::SendHomeCmd30(std::string_view body) { SendHomeCommand(30, body); }
void Tqe_MsgSender::SendHomeCmd31(std::string_view body) { SendHomeCommand(31, body); }
void Tqe_MsgSender::SendHomeCmd32(std::string_view body) { SendHomeCommand(32, body); }
void Tqe_MsgSender::SendHomeCmd33() { SendHomeCommand(33, {}); }
void Tqe_MsgSender::SendHomeCmd34() { SendHomeCommand(34, {}); }
void Tqe_MsgSender::SendHomeCmd35() { SendHomeCommand(35, {}); }
void Tqe_MsgSender::SendHomeCmd36() { SendHomeCommand(36, {}); }
void Tqe_MsgSender::SendHomeCmd37() { SendHomeCommand(37, {}); }
void Tqe_MsgSender::SendCancelPorter() {
  SendHomeCommand(38, {});
  Note(GbkString<"脚夫功能已取消">());
}
void Tqe_MsgSender::SendHomeCmd52() { SendHomeCommand(52, {}); }
void Tqe_MsgSender::SendHomeCmd53() { SendHomeCommand(53, {}); }

void Tqe_MsgSender::SendCmd157(int first, int second) { Queue(Byte(kFurnitureCommand) + Byte(first) + Byte(second)); }
void Tqe_MsgSender::SendPlotCommand(std::string_view body) { Queue(Byte(kFurnitureCommand) + Bytes(body)); }

}  // namespace xv
