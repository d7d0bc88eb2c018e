/*
 * Plays the logistics centre, the bank, a token keeper and a two-question quiz. Two process-wide
 * values carry the state: the number of talks so far, which decides what TalkAnswer sends, and the
 * number of the question still open. NumberedQuestion sets the latter and AnswerChat clears it;
 * AnswerRequest strips the framing from nearby chat and passes the line on to AnswerChat.
 */
#include "test_server/scene_logistics.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/estate_bodies.h"
#include "fixture_writers/service_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_npc_services.h"
#include "make_sample_data/sample_stalls.h"
#include "platform/code_page.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::logistics_scene {
namespace {

constexpr std::uint8_t kService = 185, kEstate = 188, kHomeFamily = 0x9E, kStoreRequest = 0x29;
constexpr std::uint8_t kCentreList = 46, kStored = 47, kBankList = 48;
constexpr std::uint8_t kTokenQuery = 0x31, kTokenQuerySubCode = 0xBD;
constexpr std::uint8_t kResourceZone = 189, kNumberedQuiz = 66, kNearbyChat = 4;
constexpr std::size_t kIdBytes = 4, kLinkBytes = 5;
constexpr std::uint16_t kLastQuestion = 2;

// The count lives as long as the process and is never reset, so a second login carries on where
// the last talk stopped.
int& LogisticsTalks() {
  static int talks = 0;
  return talks;
}

// The number of the question that waits for its answer, 0 while none does.
std::uint16_t& StandingQuestion() {
  static std::uint16_t number = 0;
  return number;
}

// Building the body also marks the question as standing, so call this only for a question that is
// really sent.
Bytes NumberedQuestion(std::uint16_t number, bool doubled, std::string_view utf8) {
  StandingQuestion() = number;
  return fixture::BodyWriter().U8(kNumberedQuiz).U16(number).U8(doubled ? 1 : 0).Raw(fixture::Gbk(utf8)).Body();
}

// Reads four little-endian bytes from the highest down: 50 C3 00 00 gives 50000. The caller must
// make sure that at + 4 bytes exist.
std::uint32_t LogisticsDWordAt(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

}  // namespace

ServerScene Scene() { return {std::string(kName), {}}; }

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  // A talk elsewhere returns before the counter moves, so it does not use up a turn.
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  const int talk = LogisticsTalks()++;
  if (talk == 0)
    return {ServerRecord(kService, fixture::StoredItemsBody(kLogisticsMoney, {})),
            ServerRecord(kEstate, fixture::LogisticsGoodsBody(kCentreList, {{sample::kSampleStallGoods, 5},
                                                                            {sample::kSampleStallPriceItem, 2}}))};
  if (talk == 3) return {ServerRecord(kResourceZone, NumberedQuestion(1, false, "物流中心设在哪座城？"))};
  if (talk == 2) {
    const Bytes granted =
        fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleTokenEffect)).Body();
    return {ServerRecord(play::kSceneEffects, granted)};
  }
  return {ServerRecord(kEstate, fixture::LogisticsGoodsBody(kBankList, {{sample::kSampleStallGoods, 10}}))};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  if (code == kNearbyChat && !b.empty()) {
    // The listeners' ids, then the links, then the line.
    const std::size_t links = 1 + static_cast<std::uint8_t>(b[0]) * kIdBytes;
    // This check must come before b[links] is read. With two ids and one link, links is 1 + 8 = 9
    // and text is 9 + 1 + 5 = 15. A text offset equal to the size is allowed and passes an empty
    // line on.
    if (b.size() <= links) return std::nullopt;
    const std::size_t text = links + 1 + static_cast<std::uint8_t>(b[links]) * kLinkBytes;
    return text <= b.size() ? AnswerChat(b.substr(text)) : std::nullopt;
  }
  if (code == kTokenQuery && b.size() >= 2 && static_cast<std::uint8_t>(b[0]) == kTokenQuerySubCode) {
    const auto token = static_cast<std::uint8_t>(b[1]);
    Answer a;
    a.note = "logistics: the effect of token " + std::to_string(token) + " asked (0x31 0xBD)";
    a.steps.push_back({0, kEstate, fixture::TokenEffectLeftBody(token, kTokenMinutesLeft),
                       "logistics: the token's time left (188/99)"});
    return a;
  }
  // Seven bytes are the sub-code, a four-byte key and a two-byte count; the length is tested
  // before b[0] is read.
  if (code != kHomeFamily || b.size() < 7 || static_cast<std::uint8_t>(b[0]) != kStoreRequest) return std::nullopt;
  const std::uint32_t key = LogisticsDWordAt(b, 1);
  const auto count = static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[5]) | static_cast<std::uint8_t>(b[6]) << 8);
  Answer a;
  a.note = "logistics: " + std::to_string(count) + " of " + std::to_string(key) + " to store (0x9E 0x29)";
  a.steps.push_back({0, kEstate, fixture::EstateResultBody(kStored, 1), "logistics: stored (188/47)"});
  return a;
}

std::optional<Answer> AnswerChat(std::string_view gbk) {
  const std::uint16_t number = StandingQuestion();
  if (number == 0) return std::nullopt;
  Answer a;
  a.note = "logistics: question " + std::to_string(number) + " answered " + platform::GbkToUtf8(gbk) + " on the chat line";
  // Clear first, then build the next question: NumberedQuestion stores the new number, and
  // clearing afterwards would wipe it. The answer to question 1 thus leaves 2 standing, while the
  // answer to question 2 leaves 0 and adds no step.
  StandingQuestion() = 0;
  if (number < kLastQuestion)
    a.steps.push_back({0, kResourceZone, NumberedQuestion(number + 1, true, "银号可以存放几件物品？"),
                       "logistics: the next question, its reward doubled (189/66)"});
  return a;
}

}  // namespace xv::test_server::logistics_scene
