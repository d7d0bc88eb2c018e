// The fixed rows of the mount and movement family (0x9F), the life-skill, repair and gold-stove
// rows of 0xA0, and the unbounded families 0x9F and 0xA5.
#include <cstdlib>

#include "client/msg_sender.h"

namespace xv {
namespace {

// These family codes go out as the first byte of the message; SendCmd159 writes its code itself,
// while the other methods hand theirs to SendSubCodeBody.
constexpr int kMountFamily = 0x9F;
constexpr int kWorkFamily = 0xA0;
constexpr int kCmd165Family = 0xA5;
// Coordinate units per cell: x values 160 to 175 all fall in cell 10.
constexpr int kJumpCell = 16;

}  // namespace

// Puts just the code 0x9F before the body, so a sub-code has to be the body's own first byte. The
// mount methods below pass theirs separately.
void Tqe_MsgSender::SendCmd159(std::string_view body) { Queue(Byte(kMountFamily) + Bytes(body)); }

void Tqe_MsgSender::SendCmd165(int subCode, std::string_view body) { SendSubCodeBody(kCmd165Family, subCode, body); }

void Tqe_MsgSender::SendMountCmd1(std::string_view name) { SendSubCodeBody(kMountFamily, 1, name); }
void Tqe_MsgSender::SendMountState(int state) { SendSubCodeBody(kMountFamily, 2, Byte(state)); }
void Tqe_MsgSender::SendCallHorse() { SendSubCodeBody(kMountFamily, 3, {}); }
void Tqe_MsgSender::SendStableHorse() { SendSubCodeBody(kMountFamily, 4, {}); }
void Tqe_MsgSender::SendMountCmd5() { SendSubCodeBody(kMountFamily, 5, {}); }
void Tqe_MsgSender::SendHorseChoice(int horse) { SendSubCodeBody(kMountFamily, 6, Byte(horse)); }

// Returns true when the request was queued and false when a rule refused it, in which case range
// keeps its value. range is the caller's own variable and is both read and changed here.
bool Tqe_MsgSender::SendJumpMove(int ownX, int ownY, int targetX, int targetY, std::uint8_t& range,
                                 bool targetBlocked) {
  // Cells are coordinates divided by 16, rounded toward zero.
  const int ownCol = ownX / kJumpCell, ownRow = ownY / kJumpCell;
  // The cells serve the tests below and are not sent.
  const int col = targetX / kJumpCell, row = targetY / kJumpCell;
  // A range of 0 means no jump is left. A target inside the own cell is refused even if its exact
  // coordinates differ.
  if (range == 0 || (col == ownCol && row == ownRow) || targetBlocked) return false;
  // The distance is columns plus rows, so a diagonal step costs 2. From (100,100) to (150,130) the
  // cells are 6,6 and 9,8, which makes 3 + 2 = 5: range 5 passes, range 4 is refused.
  if (std::abs(col - ownCol) + std::abs(row - ownRow) > range) return false;
  // Sends the full coordinates of both points, not the cells.
  SendSubCodeBody(kMountFamily, 7, Word(ownX) + Word(ownY) + Word(targetX) + Word(targetY));
  // Uses up the jump, so another call returns false until the caller sets range again.
  range = 0;
  return true;
}

void Tqe_MsgSender::SendWorkCmd1(std::string_view body) { SendSubCodeBody(kWorkFamily, 1, body); }
// The body is the two-byte value followed by the button byte.
void Tqe_MsgSender::SendRadarCmd(int value, int button) { SendSubCodeBody(kWorkFamily, 2, Word(value) + Byte(button)); }
void Tqe_MsgSender::SendWorkCmd3(int value, std::string_view body) {
  SendSubCodeBody(kWorkFamily, 3, Word(value) + Bytes(body));
}
void Tqe_MsgSender::SendWorkCmd6(int value) { SendSubCodeBody(kWorkFamily, 6, Byte(value)); }
void Tqe_MsgSender::SendWorkCmd7(std::string_view body) { SendSubCodeBody(kWorkFamily, 7, body); }
void Tqe_MsgSender::SendWorkCmd8(std::string_view body) { SendSubCodeBody(kWorkFamily, 8, body); }
void Tqe_MsgSender::SendWorkCmd11(std::string_view body) { SendSubCodeBody(kWorkFamily, 11, body); }
void Tqe_MsgSender::SendRepairCmd12(std::string_view body) { SendSubCodeBody(kWorkFamily, 12, body); }
void Tqe_MsgSender::SendRepairCmd13(std::string_view body) { SendSubCodeBody(kWorkFamily, 13, body); }
void Tqe_MsgSender::SendRepairCmd14(std::string_view body) { SendSubCodeBody(kWorkFamily, 14, body); }
void Tqe_MsgSender::SendRepairCmd15(std::string_view body) { SendSubCodeBody(kWorkFamily, 15, body); }
void Tqe_MsgSender::SendRepairCmd16(std::string_view body) { SendSubCodeBody(kWorkFamily, 16, body); }
void Tqe_MsgSender::SendRepairCmd17(std::string_view body) { SendSubCodeBody(kWorkFamily, 17, body); }
void Tqe_MsgSender::SendGoldStoveItem(int itemId) { SendSubCodeBody(kWorkFamily, 29, Word(itemId)); }
void Tqe_MsgSender::SendGoldStoveCmd30() { SendSubCodeBody(kWorkFamily, 30, {}); }
void Tqe_MsgSender::SendWorkCmd31() { SendSubCodeBody(kWorkFamily, 31, {}); }

}  // namespace xv
