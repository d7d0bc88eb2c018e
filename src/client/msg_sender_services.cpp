// Character services of message 0x99 whose sub-code the builder fixes.
#include "client/msg_sender.h"

namespace xv {
namespace {

constexpr int kServiceCode = 0x99;
constexpr int kDestinationSubCode = 30;
constexpr int kFirstZeroSubCode = 31;
constexpr int kFinalSubCode = 33;
constexpr int kAnnounceSubCode = 34;

}  // namespace

void Tqe_MsgSender::SendCmd153Value(int subCode, int value) {
  std::uint8_t* pending = hooks_.pendingTreatment ? hooks_.pendingTreatment() : nullptr;
  Bytes message = Byte(kServiceCode) + Byte(subCode);
  if (pending != nullptr && *pending != 0) {
    if (subCode == kFinalSubCode) {
      message += Byte(*pending);
      *pending = 0;
    } else if (subCode == kAnnounceSubCode) {
      message += Byte(0) + Byte(*pending);
    } else {
      return;
    }
    Queue(message);
    return;
  }
  if (subCode == kDestinationSubCode)
    message += Byte(value) + Byte(hooks_.rememberedSubValue ? hooks_.rememberedSubValue() : 0);
  else if (subCode >= kFirstZeroSubCode && subCode <= kFinalSubCode)
    message += Byte(0);
  else if (subCode == kAnnounceSubCode)
    message += Byte(value);
  Queue(message);
}

}  // namespace xv
