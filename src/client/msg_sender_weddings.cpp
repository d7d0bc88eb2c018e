// The marriage requests and answers (code 138), the firework items (code 142) and the rebirth
// window's points (code 141).
#include <algorithm>

#include "client/msg_sender.h"

namespace xv {
namespace {

constexpr int kWeddingCode = 0x8A;
constexpr int kWeddingProposal = 6;
constexpr int kWeddingDivorce = 11;
constexpr int kWeddingDivorceAnswer = 12;
constexpr int kWeddingPartner = 14;
constexpr int kFireworkCode = 0x8E;
// The count of the ids around the firework is one byte.
constexpr std::size_t kFireworkMostIds = 255;
constexpr int kRebirthCode = 0x8D;

// The window's choices as the server numbers them; a choice not listed goes as it is.
struct RebirthChoiceByte {
  int choice, byte;
};
constexpr RebirthChoiceByte kRebirthChoiceBytes[] = {{2, 1}, {5, 2}, {6, 5},  {7, 6},   {8, 7},
                                                     {9, 8}, {10, 9}, {11, 10}, {12, 11}};

}  // namespace

void Tqe_MsgSender::SendWeddingCommand(std::string_view body) { Queue(Byte(kWeddingCode) + Bytes(body)); }

void Tqe_MsgSender::SendWeddingCmd(int subCode, std::string_view body) {
  Queue(Byte(kWeddingCode) + Byte(subCode) + Bytes(body));
}

void Tqe_MsgSender::SendProposal(std::uint32_t playerId) {
  Queue(Byte(kWeddingCode) + Byte(kWeddingProposal) + DWord(playerId));
}

void Tqe_MsgSender::SendDivorce(std::uint32_t spouseId) {
  Queue(Byte(kWeddingCode) + Byte(kWeddingDivorce) + DWord(spouseId));
}

void Tqe_MsgSender::SendDivorceAnswer(std::uint32_t playerId, int answer) {
  Queue(Byte(kWeddingCode) + Byte(kWeddingDivorceAnswer) + DWord(playerId) + Byte(answer));
}

void Tqe_MsgSender::SendPartnerRequest(std::uint32_t playerId) {
  Queue(Byte(kWeddingCode) + Byte(kWeddingPartner) + DWord(playerId));
}

void Tqe_MsgSender::SendFirework(const FireworkLaunch& f) {
  const std::size_t n = std::min(f.ids.size(), kFireworkMostIds);
  Bytes m = Byte(kFireworkCode) + Byte(f.kind) + WordToChars(f.itemId) + WordToChars(f.itemValue) + Byte(f.itemByte) +
            DWord(static_cast<std::uint32_t>(f.x)) + DWord(static_cast<std::uint32_t>(f.y)) + Byte(f.random) +
            Byte(f.effect) + Byte(static_cast<int>(n));
  for (std::size_t i = 0; i < n; ++i) m += DWord(f.ids[i]);
  Queue(m + f.text);
}

void Tqe_MsgSender::SendRebirthPoints(const std::array<std::uint8_t, 7>& values, int choice) {
  Bytes m = Byte(kRebirthCode);
  for (std::uint8_t v : values) m += Byte(v);
  if (choice != 1) {
    int byte = choice;
    for (const RebirthChoiceByte& row : kRebirthChoiceBytes)
      if (row.choice == choice) byte = row.byte;
    m += Byte(byte);
  }
  Queue(m);
}

}  // namespace xv
