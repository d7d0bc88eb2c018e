#include "test_server/scene_shark.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/horse_shark_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_npc_services.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::shark_scene {
namespace {

constexpr std::uint8_t kHorseShark = 172, kSharkRecord = 14, kSharkRequest = 0x9F;
constexpr std::uint8_t kTraining = 0x09, kBombHit = 0x0A, kTrainingEnd = 0x0B;

}  // namespace

ServerScene Scene() {
  return {std::string(kName),
          {{100, kHorseShark,
            fixture::HorseSharkBody(kSharkRecord, fixture::SharkRecord({.name = "Fin",
                                                                        .attributes = {30, 40, 50, 60},
                                                                        .satiety = kSatiety,
                                                                        .kind = 1,
                                                                        .training = 120,
                                                                        .points = 2})),
            "shark: the own shark's record (172/14)"}}};
}

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  return {ServerRecord(play::kSceneEffects,
                       fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleSharkEffect)).Body())};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  if (code != kSharkRequest || b.empty()) return std::nullopt;
  Answer a;
  switch (static_cast<std::uint8_t>(b[0])) {
    case kTraining:
      a.note = "shark: training asked (0x9F 0x09)";
      return a;
    case kBombHit:
      a.note = "shark: a bomb hit (0x9F 0x0A)";
      return a;
    case kTrainingEnd:
      if (b.size() < 2) return std::nullopt;
      a.note = "shark: the training ended with " + std::to_string(static_cast<std::uint8_t>(b[1])) + " hits (0x9F 0x0B)";
      return a;
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::shark_scene
