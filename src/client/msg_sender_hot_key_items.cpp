// The messages of items used from the hot-key bar that no other family builds.
#include "client/msg_sender.h"

namespace xv {
namespace {

constexpr int kHotKeyTableGameCode = 0x98;
// 0x96 is 150, the number in the names of the two methods that send it.
constexpr int kHotKeyTableGameDirectUse = 0x96;
// The three home sub-codes are 74, 80 and 64 in decimal, matching the SendHomeCmd names below.
constexpr int kHotKeyPillSubCode = 0x4A;
constexpr int kHotKeyBuffSubCode = 0x50;
constexpr int kHotKeyHomeItemSubCode = 0x40;
constexpr int kHotKeyWeddingCode = 0x8A;
constexpr int kHotKeyWeddingItemUse = 0x0A;

}  // namespace

// Keeps a fixed 0 between kind and subValue, so the body is three bytes.
void Tqe_MsgSender::SendTableGameSub150(int kind, int subValue) {
  SendSubCodeBody(kHotKeyTableGameCode, kHotKeyTableGameDirectUse, Byte(kind) + Byte(0) + Byte(subValue));
}

// This overload sends a body the caller has already laid out and adds no 0.
void Tqe_MsgSender::SendTableGameSub150(std::string_view body) {
  SendSubCodeBody(kHotKeyTableGameCode, kHotKeyTableGameDirectUse, body);
}

// A fixed 1 follows the pill byte.
void Tqe_MsgSender::SendHomeCmd74(int pill) { SendHomeCommand(kHotKeyPillSubCode, Byte(pill) + Byte(1)); }

// The item fields come last, after the buff byte and a fixed 1.
void Tqe_MsgSender::SendHomeCmd80(int buff, int itemId, int value, int subValue) {
  SendHomeCommand(kHotKeyBuffSubCode, Byte(buff) + Byte(1) + ItemFields(itemId, value, subValue));
}

void Tqe_MsgSender::SendHomeCmd64() { SendHomeCommand(kHotKeyHomeItemSubCode, {}); }

void Tqe_MsgSender::SendWeddingItemUse(int itemId, int value, int subValue) {
  SendSubCodeBody(kHotKeyWeddingCode, kHotKeyWeddingItemUse, ItemFields(itemId, value, subValue));
}

}  // namespace xv
