// The table-game messages (0x98) whose operations fix their own sub-codes: the sky lantern, the
// password confirmation, mahjong, the chess, Go and five-in-a-row boards, the catch game's count
// and two item and window requests.
#include <cstdint>
#include <string>

#include "client/msg_sender.h"
#include "core/protocol_constants.h"

namespace xv {
namespace {

// Gives the 0x98 operations their sub-codes and packs their fields, nearly all as single bytes,
// into a body that SendSubCodeBody puts behind code and sub-code. The board game messages lead
// with the table, mahjong with a fixed mark before it. Moves, seats and answers are sent as given,
// without a check against the rules or the board, so the caller must pass valid ones. Only the
// lantern text, the mahjong sub-code and the catch count are tested, and a failed test sends
// nothing.
enum class TableGameSub : std::uint8_t {
  SkyLantern = 1,
  PasswordConfirm = 13,
  MahjongCountDown = 41,
  // This value and the next are the two ends, both included, of the range SendMahjongCommand
  // accepts; 42 lies outside it.
  MahjongFirstAction = 43,
  MahjongLastAction = 53,
  ChessPendingMove = 60,
  ChessFirstButton = 61,
  ChessFirstAnswer = 62,
  ChessSecondButton = 63,
  ChessSecondAnswer = 65,
  ChessMove = 66,
  GoMove = 80,
  GoButton = 81,
  GoUpdate = 82,
  GoAnswer = 83,
  GoBangMove = 110,
  GoBangUpdate = 111,
  GoBangAnswer = 112,
  GoBangFive = 113,
  CatchScore = 163,
  StudyQuickPoints = 170,
  ChildMenu = 176,
};

constexpr int kTableGameCode = 0x98;
constexpr int kMahjongMark = 3;
constexpr int kGoUpdateState = 4, kGoBangUpdateState = 3;
constexpr std::size_t kLanternTextBytes = 8;

}  // namespace

// Fills a text up to exactly eight bytes, which lets it be sent without a length: "lamp" gets four
// blanks, and an empty text becomes eight. The limit is in bytes, so it holds four two-byte
// characters. A longer text gives no value instead of being cut.
std::optional<Bytes> Tqe_MsgSender::PadText8(std::string_view text) {
  if (text.size() > kLanternTextBytes) return std::nullopt;
  Bytes padded(text);
  // The size test above keeps this subtraction from wrapping below zero.
  padded.append(kLanternTextBytes - padded.size(), ' ');
  return padded;
}

void Tqe_MsgSender::SendSkyLantern(std::uint32_t receiverId, int kind, std::string_view text) {
  const std::optional<Bytes> padded = PadText8(text);
  // A text that is too long ends the request here, with no note to the player.
  if (!padded) return;
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::SkyLantern), DWord(receiverId) + Word(kind) + *padded);
}

// A length byte stands before each text, since two texts of free length could not be told apart
// otherwise: "ab" and "xyz" give 98 0D 02 a b 03 x y z.
void Tqe_MsgSender::SendPasswordConfirm152(std::string_view first, std::string_view second) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::PasswordConfirm),
                  Byte(static_cast<int>(first.size())) + Bytes(first) + Byte(static_cast<int>(second.size())) + Bytes(second));
}

// Accepts 41 and 43 to 53 and drops the rest. The body starts with the mark 3 and the table. For
// the count-down, 41, the caller's body is left out: table 2 gives 98 29 03 02 whatever was
// passed.
void Tqe_MsgSender::SendMahjongCommand(int subCode, int table, std::string_view body) {
  const bool countDown = subCode == static_cast<int>(TableGameSub::MahjongCountDown);
  if (!countDown && (subCode < static_cast<int>(TableGameSub::MahjongFirstAction) ||
                     subCode > static_cast<int>(TableGameSub::MahjongLastAction)))
    return;
  SendSubCodeBody(kTableGameCode, subCode, Byte(kMahjongMark) + Byte(table) + (countDown ? Bytes() : Bytes(body)));
}

// Has the fields of SendChessMove in the same order, with the pending byte added at the end.
void Tqe_MsgSender::SendChessCmd60(int table, int piece, int position, int secondPosition, int pending) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::ChessPendingMove),
                  Byte(table) + Byte(piece) + Byte(position) + Byte(secondPosition) + Byte(pending));
}

void Tqe_MsgSender::SendChessCmd61(int table) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::ChessFirstButton), Byte(table));
}

void Tqe_MsgSender::SendChessCmd62(int table, int answer) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::ChessFirstAnswer), Byte(table) + Byte(answer));
}

void Tqe_MsgSender::SendChessCmd63(int table, int what) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::ChessSecondButton), Byte(table) + Byte(what));
}

void Tqe_MsgSender::SendChessCmd65(int table, int answer) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::ChessSecondAnswer), Byte(table) + Byte(answer));
}

void Tqe_MsgSender::SendChessMove(int table, int piece, int position, int secondPosition) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::ChessMove),
                  Byte(table) + Byte(piece) + Byte(position) + Byte(secondPosition));
}

void Tqe_MsgSender::SendGoMove(int table, int seat, int colour, int x, int y) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::GoMove),
                  Byte(table) + Byte(seat) + Byte(colour) + Byte(x) + Byte(y));
}

void Tqe_MsgSender::SendGoCmd81(int table, int seat) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::GoButton), Byte(table) + Byte(seat));
}

// The short form sends state 4 with answer 0 through the overload below; the five-in-a-row
// counterpart uses state 3.
void Tqe_MsgSender::SendGoCmd82(int table, int seat) { SendGoCmd82(table, seat, kGoUpdateState, 0); }

void Tqe_MsgSender::SendGoCmd82(int table, int seat, int what, int answer) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::GoUpdate),
                  Byte(table) + Byte(seat) + Byte(what) + Byte(answer));
}

void Tqe_MsgSender::SendGoAnswer(int table, int answer) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::GoAnswer), Byte(table) + Byte(answer));
}

void Tqe_MsgSender::SendGoBangMove(int table, int seat, int colour, int x, int y) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::GoBangMove),
                  Byte(table) + Byte(seat) + Byte(colour) + Byte(x) + Byte(y));
}

void Tqe_MsgSender::SendGoBangCmd111(int table, int seat) { SendGoBangCmd111(table, seat, kGoBangUpdateState, 0); }

void Tqe_MsgSender::SendGoBangCmd111(int table, int seat, int what, int answer) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::GoBangUpdate),
                  Byte(table) + Byte(seat) + Byte(what) + Byte(answer));
}

void Tqe_MsgSender::SendGoBangAnswer(int table, int answer) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::GoBangAnswer), Byte(table) + Byte(answer));
}

// Repeats the layout of SendGoBangMove under its own sub-code, with the kind of line as a sixth
// byte.
void Tqe_MsgSender::SendGoBangFive(int table, int seat, int colour, int x, int y, int lineKind) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::GoBangFive),
                  Byte(table) + Byte(seat) + Byte(colour) + Byte(x) + Byte(y) + Byte(lineKind));
}

// Sends the count masked, next to the offset k that is needed to undo it. If k were 3 and the word
// mask 15, a count of 10 would give 13 ^ 15 = 2, and 2 ^ 15 - 3 is 10 again.
void Tqe_MsgSender::SendCatchScore(int count, std::uint32_t firstCounter, std::uint32_t secondCounter) {
  const CatchScoreKeys keys = CatchScoreMasks();
  // Widening the first counter makes the sum 64-bit: FFFFFFFF plus 1 stays 100000000 instead of
  // wrapping to 0, which would change k.
  const std::uint64_t mixed = (std::uint64_t{firstCounter} + secondCounter + keys.add) ^ keys.byteMask;
  // The modulus must not be 0. The remainder is sent in one byte, so it also has to stay small
  // enough for that.
  const int k = static_cast<int>(mixed % keys.modulus);
  // The count is widened before k is added, so a count near the int limit cannot overflow.
  const std::int64_t masked = (static_cast<std::int64_t>(count) + k) ^ keys.wordMask;
  // The masked count has to fit the two-byte field. A count that does not, or a negative one, is
  // dropped rather than sent cut.
  if (count < 0 || masked < 0 || masked > 0xFFFF) return;
  SendTableGameCommand(static_cast<int>(TableGameSub::CatchScore), Byte(k) + Word(static_cast<int>(masked)));
}

void Tqe_MsgSender::SendTableGameSub170() {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::StudyQuickPoints), {});
}

// The body is passed on untouched, so the caller must have packed it completely.
void Tqe_MsgSender::SendTableGameSub176(std::string_view body) {
  SendSubCodeBody(kTableGameCode, static_cast<int>(TableGameSub::ChildMenu), body);
}

}  // namespace xv
