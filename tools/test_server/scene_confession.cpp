/*
 * Plays the server's side of a confession board and a small storage box. Scene and Items give the
 * character the money and goods, TalkAnswer opens a service or a list depending on how many talks
 * came before, and AnswerRequest replies to what the client then asks. Replies are fixed data: a
 * cheer or a taken item is noted but changes no later answer.
 */
#include "test_server/scene_confession.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/choice_bodies.h"
#include "fixture_writers/confession_records.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_npc_services.h"
#include "make_sample_data/sample_study.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::confession_scene {
namespace {

constexpr std::uint8_t kBoardRequest = 0x31, kBoardSub = 0xAA, kZoneMessage = 189;

// Builds the value from the highest byte down, as the lowest is sent first: 49 4E 00 00 gives
// 20041. The view must hold at least four bytes.
std::uint32_t LittleU32(std::string_view b) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<std::uint8_t>(b[static_cast<std::size_t>(k)]);
  return v;
}

// The empty fourth text marks the first confession as unanswered. The numbers 52 and 17 and the
// names appear again in the cheer list of AnswerRequest, so change both places together.
std::vector<fixture::Confession> Confessions() {
  return {{52, 1, fixture::Gbk("阿明"), fixture::Gbk("自从在客栈见到你，每天都想着你。明天中午，我在桥边等你，好吗？"),
           fixture::Gbk("小芳"), Bytes(), fixture::Gbk("情人节告白信")},
          {17, 1, fixture::Gbk("阿强"), fixture::Gbk("你的笑容像春天的花。"), fixture::Gbk("小梅"), fixture::Gbk("谢谢你，我也喜欢你。"),
           fixture::Gbk("情人节告白信")}};
}

}  // namespace

ServerScene Scene() {
  // Enough money for the cheer's fee (the money attribute, 60).
  constexpr std::uint8_t kOwnValues = 123, kMoneyCode = 60;
  return {std::string(kName),
          {{200, kOwnValues, fixture::BodyWriter().U8(kMoneyCode).Flagged(kMoney).Body(), "confession: the own money set"}}};
}

// The cheer token, the storage box, the binding item and the twenty manual fragments a binding
// of a secret manual needs.
std::vector<items_scene::WorldItem> Items() {
  constexpr int kFragmentsForAManual = 20;
  std::vector<items_scene::WorldItem> items = {
      {sample::kSampleCheerItem, 0, 1}, {sample::kSampleStorageBoxItem, 0, 1}, {sample::kSampleBindingItem, 0, 1}};
  // The fragments go in as twenty separate entries instead of one entry with an amount, which
  // makes 23 items in all.
  for (int i = 0; i < kFragmentsForAManual; ++i) items.push_back({sample::kSampleManualItem, 0, 1});
  return items;
}

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  // The count lives as long as the process and is shared by all callers, so it does not start
  // again with a new session. It stands after the event check, so other events do not use up a
  // talk.
  static int talks = 0;
  // Talks 1 and 2 get the board; the third and later ones fall through to the migration list.
  if (++talks <= kBoardTalks) {
    const Bytes granted =
        fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleConfessionEffect)).Body();
    return {ServerRecord(play::kSceneEffects, granted)};
  }
  // The migration list (169/151 kind 18), then the talk ends with the service that only refuses.
  constexpr std::uint8_t kEventMessage = 169, kMigrationKind = 18;
  const Bytes ended = fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleServiceEffect)).Body();
  return {ServerRecord(kEventMessage, fixture::ChoiceListBody(kMigrationKind)), ServerRecord(play::kSceneEffects, ended)};
}

// The small box's contents (169/177): three cheer tokens.
std::optional<Answer> AnswerBox(std::string_view b) {
  // Reads the first byte unchecked, so the body must not be empty; AnswerRequest makes sure of
  // that.
  constexpr std::uint8_t kBoxList = 0x7A, kBoxTake = 0x78, kEventMessage = 169, kBoxContent = 177, kStoredCount = 3;
  Answer a;
  if (static_cast<std::uint8_t>(b[0]) == kBoxList && b.size() == 2) {
    a.note = "confession: the box's contents asked (0x31 0x7A " + std::to_string(static_cast<int>(b[1])) + ")";
    // The asked box kind is sent back in the reply. The amount is constant, so asking again after
    // a take still shows three.
    a.steps.push_back({0, kEventMessage,
                       fixture::BodyWriter().U8(kBoxContent).U8(static_cast<std::uint8_t>(b[1])).U16(sample::kSampleCheerItem).U16(0).U8(0).U16(kStoredCount).Body(),
                       "confession: the box holds three tokens (169/177)"});
    return a;
  }
  // Box kind, id, value, sub-value, then the amount's byte.
  if (static_cast<std::uint8_t>(b[0]) == kBoxTake && b.size() >= 8) {
    // The id sits in bytes 2 and 3, low byte first, and the amount in byte 7, hence the minimum of
    // eight bytes.
    const auto id = static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[2]) | static_cast<std::uint8_t>(b[3]) << 8);
    a.note = "confession: " + std::to_string(static_cast<int>(b[7])) + " of " + std::to_string(id) + " taken from the box (0x31 0x78)";
    return a;
  }
  return std::nullopt;
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  // Box and board requests share the code 0x31 and differ in their first byte. A box request of
  // the wrong length passes on to the board check, which turns it away.
  if (code == kBoardRequest && !b.empty())
    if (std::optional<Answer> box = AnswerBox(b)) return box;
  if (code != kBoardRequest || b.size() < 2 || static_cast<std::uint8_t>(b[0]) != kBoardSub) return std::nullopt;
  Answer a;
  switch (static_cast<std::uint8_t>(b[1])) {
    case 1:
      a.note = "confession: the board asked (0x31 0xAA 1)";
      a.steps.push_back({0, kZoneMessage, fixture::ConfessionListBody(Confessions()), "confession: two confessions (189/63/1)"});
      return a;
    case 3:
      a.note = "confession: the cheer list asked (0x31 0xAA 3)";
      // Sent in reverse: the confessor 20041 goes last so that he ends up at the front of the
      // client's list.
      a.steps.push_back({0, kZoneMessage,
                         // The client keeps the cheers last received first.
                         fixture::CheerListBody({{kConfessorId + 1, fixture::Gbk("阿强"), fixture::Gbk("小梅"), 17},
                                                 {kConfessorId, fixture::Gbk("阿明"), fixture::Gbk("小芳"), 52}}),
                         "confession: two cheers (189/63/2)"});
      return a;
    case 5:
      // Two command bytes and a four-byte confessor id make six; LittleU32 relies on this check.
      if (b.size() != 6) return std::nullopt;
      a.note = "confession: a cheer for " + std::to_string(LittleU32(b.substr(2))) + " (0x31 0xAA 5)";
      return a;
    default:
      // An unknown board request is still noted, with no reply, instead of being passed over as a
      // foreign message.
      a.note = "confession: request " + std::to_string(static_cast<int>(static_cast<std::uint8_t>(b[1]))) + " (0x31 0xAA)";
      return a;
  }
}

}  // namespace xv::test_server::confession_scene
