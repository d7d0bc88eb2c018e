/*
 * Supplies the opening steps, the carried items and the talk reply of the repair scene, and turns
 * repair requests into report lines. No state is kept between calls: AnswerRequest judges a
 * request by its own bytes, so requests may come in any order and are not compared with what Items
 * lists. An agreeing decision is the one request that also sends a message back.
 */
#include "test_server/scene_repair.h"

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_npc_services.h"
#include "make_sample_data/sample_repair.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::repair_scene {
namespace {

constexpr std::uint8_t kWork = 160, kLifeSkillZone = 189, kOwnAttributes = 123, kMoneyCode = 60;
constexpr std::uint8_t kRepairOpen = 11, kRepairItem = 12, kRepairCrystal = 13, kRepairGiven = 15, kRepairMoney = 16,
                       kRepairDecision = 17;
constexpr std::uint8_t kAgreed = 1;

// Low byte first: 0x2C then 0x81 gives 0x812C. Going through uint8_t keeps a char of 0x80 or more
// from being sign-extended into the high bits. The caller must have made sure that at + 1 lies
// inside the body.
std::uint16_t RepairWordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

}  // namespace

ServerScene Scene() {
  return {std::string(kName),
          {{100, kOwnAttributes, fixture::BodyWriter().U8(kMoneyCode).Flagged(kMoney).Body(), "repair: the own money (123)"},
           {500, kLifeSkillZone, fixture::BodyWriter().U8(kRepairOpen).U32(kRepairerId).U32(0).Body(),
            "repair: the repairer asks (189/11)"}}};
}

std::vector<items_scene::WorldItem> Items() {
  std::vector<items_scene::WorldItem> items{{sample::kSampleRepairSword, 0, sample::kSampleRepairWorn},
                                            {sample::kSampleRepairCrystal, 0, 1},
                                            {sample::kSampleRepairCrystal, 0, 1}};
  // One entry per piece, like the crystals above, so the list holds 1 + 2 + 3 = 6 entries.
  for (int k = 0; k < kMaterials; ++k) items.push_back({sample::kSampleRepairMaterial, 0, 1});
  return items;
}

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  // Map and event must both match; an empty list tells the caller that this scene has no reply to
  // the talk.
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  return {ServerRecord(play::kSceneEffects,
                       fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleRepairServiceEffect)).Body())};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  // No value means the message is not this scene's, whereas an Answer without steps is a request
  // that is reported and gets no reply.
  if (code != kWork || b.empty()) return std::nullopt;
  Answer a;
  switch (static_cast<std::uint8_t>(b[0])) {
    case kRepairItem:
      // The last value read is the recipe word at 6 and 7, so eight bytes are the least that will
      // do; longer bodies pass.
      if (b.size() < 8) return std::nullopt;
      a.note = "repair: item " + std::to_string(RepairWordAt(b, 1)) + " worn to " +
               std::to_string(static_cast<std::uint8_t>(b[5])) + " by recipe " + std::to_string(RepairWordAt(b, 6)) +
               " (160/12)";
      return a;
    case kRepairCrystal:
      if (b.size() < 6) return std::nullopt;
      a.note = "repair: crystal " + std::to_string(RepairWordAt(b, 1)) + " (160/13)";
      return a;
    case kRepairGiven:
    case kRepairMoney:
      a.note = "repair: an offer (160/" + std::to_string(static_cast<std::uint8_t>(b[0])) + ")";
      return a;
    case kRepairDecision:
      if (b.size() < 2) return std::nullopt;
      a.note = "repair: the owner decides " + std::to_string(static_cast<std::uint8_t>(b[1])) + " (160/17)";
      // Any other decision, 0 for instance, is still reported but sends nothing.
      if (static_cast<std::uint8_t>(b[1]) == kAgreed)
        a.steps.push_back({0, kLifeSkillZone, fixture::BodyWriter().U8(kRepairDecision).U32(kRepairerId).U8(kAgreed).Body(),
                           "repair: the repairer agrees (189/17)"});
      return a;
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::repair_scene
