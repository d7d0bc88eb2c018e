/*
 * Carries both sides of two player-to-player requests, a ring offer and a summons. An incoming
 * request becomes a yes/no question tagged with the requester's id, and the reply goes out as
 * message 155; an incoming outcome only shows a notice. The summons needs nothing but the tag
 * between question and reply, while the ring id waits in the game cursor's ArmedItemId, which
 * other actions can change.
 */
#include "messages/ring_summons_rows.h"

#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kRingOffer = 90, kRingOutcome = 91, kSummons = 92, kSummonsOutcome = 93;
constexpr int kAnswerCode = 155;
constexpr char kRingAnswer = '4', kSummonsAnswer = '6';
constexpr std::uint8_t kSummonsBusy = 3;
constexpr std::uint8_t kStallMark = 0x08;
constexpr int kOutcomeColour = 2;

// An id of 0x80000000 or more turns negative in the cast and throws, so nothing is asked or sent
// for it.
std::int32_t RequesterId(BodyCursor& in) {
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) throw RangeError("message 169: a negative player id");
  return id;
}

Bytes Quoted(std::string_view name) { return Bytes("『"_gbk) + Bytes(name) + Bytes("』"_gbk); }

// The body is the kind character, the id, the answer byte and then the tail, which only the ring
// answer uses. Without a stage or sender the answer is dropped silently.
void SendPlayerAnswer(char kind, std::int32_t id, std::uint8_t answer, const Bytes& tail = {}) {
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr;
  if (sender == nullptr) return;
  sender->SendCoded(kAnswerCode, Bytes(1, kind) + PackDWord(static_cast<std::uint32_t>(id)) +
                                     Bytes(1, static_cast<char>(answer)) + tail);
}

// The port reports (ok, tag) and the answer functions take (id, accepted), so the lambda swaps
// them. With no port set, no question appears and the requester gets no reply.
void Ask(std::string_view text, std::int32_t tag, void (*answer)(std::int32_t, bool)) {
  if (!Ports().askYesNo) return;
  Ports().askYesNo(text, tag, -1, -1, [answer](bool ok, std::int32_t t) { answer(t, ok); });
}

void HandleRingOffer(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t proposer = RequesterId(in);
  const std::uint16_t ring = in.Word();
  // Stored before asking, because AnswerRingProposal reads the ring back from the cursor; the
  // question's tag has room for the proposer only.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->ArmedItemId = ring;
  Ask(Quoted(KnownPlayerName(proposer).value_or(Bytes())) + Bytes("询问你是否愿意接受他的对戒"_gbk), proposer,
      AnswerRingProposal);
}

// The outcome of a request of ours; the receiver must be known to the client.
void HandleOutcome(std::string_view body, bool ring) {
  BodyCursor in(body);
  const std::int32_t receiver = RequesterId(in);
  const std::uint8_t answer = in.Byte();
  // An unknown receiver ends it here, even for answer 4, whose text has no name in it.
  const std::optional<Bytes> name = KnownPlayerName(receiver);
  if (!name) return;
  if (ring) {
    if (answer == 1) Notice(Quoted(*name) + Bytes("同意收下你的对戒"_gbk), kOutcomeColour);
    if (answer == 2) Notice(Quoted(*name) + Bytes("拒绝收下你的对戒"_gbk), kOutcomeColour);
    return;
  }
  // An accepted summons (1) shows no notice.
  if (answer == 2) Notice(Quoted(*name) + Bytes("不同意被召唤"_gbk), kOutcomeColour);
  if (answer == 3) Notice(Quoted(*name) + Bytes("忙碌中..."_gbk), kOutcomeColour);
  if (answer == 4) Notice("场景位置不对"_gbk, 0);
}

void HandleSummons(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t summoner = RequesterId(in);
  // Checked before asking, so a busy player is not interrupted; 3 is the value HandleOutcome shows
  // as busy.
  if (SummonsFindsOwnBusy()) return SendPlayerAnswer(kSummonsAnswer, summoner, kSummonsBusy);
  Ask(Bytes("是否愿意接受『"_gbk) + KnownPlayerName(summoner).value_or(Bytes()) + Bytes("』的召唤"_gbk), summoner,
      AnswerSummons);
}

}  // namespace

void AnswerRingProposal(std::int32_t proposerId, bool accepted) {
  const Tqe_Cursor* cursor = GameCursor();
  // Without a cursor the ring is 0, which matches neither pair ring, so nothing is sent.
  const std::uint16_t ring = cursor != nullptr ? cursor->ArmedItemId : 0;
  // A cursor that took up another item since the offer answers nobody.
  if (ring != kPairRingA && ring != kPairRingB) return;
  SendPlayerAnswer(kRingAnswer, proposerId, accepted ? 1 : 2, PackWord(ring));
}

void AnswerSummons(std::int32_t summonerId, bool accepted) {
  SendPlayerAnswer(kSummonsAnswer, summonerId, accepted ? 1 : 2);
}

// The first condition met decides. An unset port, no group manager or no own character each count
// as not busy.
bool SummonsFindsOwnBusy() {
  const FamilyPorts& ports = Ports();
  if (ports.selfPracticeWindowExists && ports.selfPracticeWindowExists()) return true;
  if (ports.hallTalkOpen && ports.hallTalkOpen()) return true;
  if (const Tqe_GroupManager* groups = GroupManager(); groups != nullptr && groups->OwnGroup != 0) return true;
  const Tqe_Man* own = OwnMan();
  return own != nullptr && (own->MarkFlags & kStallMark) != 0;
}

void RegisterRingSummonsSubCodes(SubCodeRouter& events) {
  events.Register(kRingOffer, HandleRingOffer);
  events.Register(kRingOutcome, [](Tqe_StageCtrl&, std::string_view body) { HandleOutcome(body, true); });
  events.Register(kSummons, HandleSummons);
  events.Register(kSummonsOutcome, [](Tqe_StageCtrl&, std::string_view body) { HandleOutcome(body, false); });
}

}  // namespace xv
