/*
 * Plays both sides of a mentorship: first a master who invites the own character, then an
 * apprentice who asks to be taught. Scene sends the opening by time, and the rest is driven by the
 * client, since the apprentice appears only after the invitation is answered. AnswerRequest keeps
 * no state, so a repeated request gets the same replies again.
 */
#include "test_server/scene_mentor.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/mentorship_bodies.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::mentor_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kServices = 185, kServiceRequest = 0x99, kSkillValues = 118, kManCame = 2;
constexpr std::uint8_t kCommandList = 0x0F, kApprenticeAnswer = 0x10, kInvitationAnswer = 0x11, kLookUp = 0x14;
constexpr std::uint8_t kTakeApprentice = 0x08, kExpel = 0x09, kWarn = 0x0A, kCancelWarning = 0x0B;
constexpr std::uint8_t kTeachLevels = 0x0C, kTeachIntro = 0x0D, kConditions = 0x0E;

// The facing is fixed at 2; name is UTF-8 and is converted to GBK for the record.
fixture::ManFields Man(std::uint16_t x, std::uint16_t y, const char* name) {
  fixture::ManFields man;
  man.x = x;
  man.y = y;
  man.direction = 2;
  man.name = fixture::Gbk(name);
  return man;
}

// One step that puts a man on the start map. Everyone stands 60 below the start row, so only x
// sets them apart: the master at +120, the apprentice at -120 and the newcomer at -240 from the
// start column.
SceneStep Arrives(int ms, std::uint32_t id, std::uint16_t x, const char* name, const char* note) {
  return {ms, kManCame, BodyWriter().U32(id).U16(play::kStartMap).Raw(fixture::ManRecordFull(Man(x, play::kStartY + 60, name))).Body(), note};
}

}  // namespace

ServerScene Scene() {
  // The basic blade, sword and inner-force skills at level 80 (group 100, kind 1).
  BodyWriter skills;
  // Each turn adds eight bytes to the same writer, four single bytes and a 32-bit level, so the
  // three skills make one body of 24 bytes.
  for (const std::uint8_t skill : {0, 2, 5}) skills.U8(100).U8(skill).U8(1).U8(0).U32(80);
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({100, kSkillValues, skills.Body(), "mentor: the basic arts at 80 (118)"});
  scene.steps.push_back(Arrives(150, kMasterId, play::kStartX + 120, "师父", "mentor: a master comes onto the map"));
  scene.steps.push_back(Arrives(200, kNewcomerId, play::kStartX - 240, "路人", "mentor: a newcomer comes onto the map"));
  // The four offer steps share one time, so their place in the list is what orders them. They come
  // 250 ms after the master, whose id the invitation carries.
  scene.steps.push_back({kOfferMs, kServices, fixture::MentorPlayer(17, kMasterId), "mentor: the master's invitation (185/17)"});
  scene.steps.push_back({kOfferMs, kServices, fixture::SectFeatureBytes({103, 105, 100, 110, 101, 100, 100, 102, 100, 104}),
                         "mentor: his sect features (185/28)"});
  scene.steps.push_back({kOfferMs, kServices, fixture::TeachableArts({{8001, 40}, {1027, 30}, {1206, 20}}),
                         "mentor: his offer (185/12)"});
  scene.steps.push_back({kOfferMs, kServices, fixture::TeachingText(fixture::Gbk("勤练武功 必有所成")),
                         "mentor: his introduction (185/15)"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  // The empty check must stay ahead of b[0] and also keeps b.substr(1) and b.size() - 1 below
  // within range.
  if (code != kServiceRequest || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  Answer a;
  switch (sub) {
    // The reply does not depend on the answer's bytes, which are only put into the note as hex.
    // Times count from this request: the apprentice arrives at 500 ms and asks at 600 ms, so he is
    // on the map before his id is used.
    case kInvitationAnswer:
      a.note = "mentor: the invitation answered " + ToHex(b.substr(1)) + " (0x99 0x11)";
      a.steps.push_back({0, kServices, fixture::MasterInfo(static_cast<std::int32_t>(kMasterId), fixture::Gbk("师父")),
                         "mentor: the own master (185/25)"});
      a.steps.push_back(Arrives(kRequestMs - 100, kApprenticeId, play::kStartX - 120, "徒弟", "mentor: an apprentice comes onto the map"));
      a.steps.push_back({kRequestMs, kServices, fixture::MentorPlayer(16, kApprenticeId), "mentor: he asks to be taught (185/16)"});
      return a;
    // The list naming the apprentice goes out ahead of the result, both without delay.
    case kApprenticeAnswer:
      a.note = "mentor: the request answered " + ToHex(b.substr(1)) + " (0x99 0x10)";
      a.steps.push_back({0, kServices, fixture::ApprenticeList({{static_cast<std::int32_t>(kApprenticeId), fixture::Gbk("徒弟")}}),
                         "mentor: the apprentice list (185/26)"});
      a.steps.push_back({0, kServices, fixture::MentorResult(14, 1), "mentor: he is the own apprentice (185/14)"});
      return a;
    // From here on requests are only reported: the Answer has a note and no steps. That differs
    // from the default case, where nullopt says the request is not one of these.
    case kTakeApprentice:
      a.note = "mentor: asked to become an apprentice " + ToHex(b.substr(1)) + " (0x99 0x08)";
      return a;
    case kExpel:
      a.note = "mentor: the apprentice expelled " + ToHex(b.substr(1)) + " (0x99 0x09)";
      return a;
    case kWarn:
    case kCancelWarning:
      // Both warning requests share this branch, so sub is tested again to choose the wording and
      // the code in the note.
      a.note = std::string(sub == kWarn ? "mentor: a warning letter to " : "mentor: the warning taken back from ") +
               ToHex(b.substr(1)) + (sub == kWarn ? " (0x99 0x0A)" : " (0x99 0x0B)");
      return a;
    case kCommandList:
      a.note = "mentor: the master's command list (0x99 0x0F)";
      return a;
    case kLookUp:
      a.note = "mentor: the teaching looked up " + ToHex(b.substr(1)) + " (0x99 0x14)";
      return a;
    case kTeachLevels:
      a.note = "mentor: the teaching levels " + ToHex(b.substr(1)) + " (0x99 0x0C)";
      return a;
    case kTeachIntro:
      // The text is reported by its length without the sub-code: a body of 11 bytes is noted as
      // 10.
      a.note = "mentor: the introduction of " + std::to_string(b.size() - 1) + " bytes (0x99 0x0D)";
      return a;
    case kConditions:
      a.note = "mentor: the learning conditions " + ToHex(b.substr(1)) + " (0x99 0x0E)";
      return a;
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::mentor_scene
