/*
 * Tells a child's story from pregnancy to naming through timed messages, with a second child of
 * another player nearby. Scene() ends the own child's part by asking for a name, and AnswerRequest
 * completes it once the name arrives. Both derive the child's id from the own id with the same
 * offset, which is how they mean the same child without shared state.
 */
#include "test_server/scene_child.h"

#include <bit>
#include <cstring>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/child_records.h"
#include "test_server/play_mode.h"

namespace xv::test_server::child_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kSectAndChild = 191, kChildCommand = 0xA4, kNameAnswer = 23;
constexpr std::uint8_t kBorn = 61, kNamed = 65, kProfile = 68, kState = 76, kOnMap = 82, kAskName = 85, kPregnancy = 95;
// Date-times in days: the next pregnancy possible from 2026-03-01, this one ending 2026-01-20.
constexpr double kNextPregnancy = 46082.0, kPregnancyEnd = 46042.0;

// Keeps the 8 bytes of the double as they are, so that U64 can write them; a numeric conversion
// would send a different bit pattern.
std::uint64_t DoubleBits(double d) { return std::bit_cast<std::uint64_t>(d); }

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  ServerScene scene{std::string(kName), {}};
  const auto ownChild = static_cast<std::int32_t>(ownId) + kChildIdOffset;
  scene.steps.push_back({kPregnancyMs, kSectAndChild,
                         BodyWriter().U8(kPregnancy).U64(DoubleBits(kNextPregnancy)).U64(DoubleBits(kPregnancyEnd)).Body(),
                         "child: the own pregnancy (191/95)"});
  scene.steps.push_back({kBirthMs, kSectAndChild, BodyWriter().U8(kBorn).U8(1).Body(), "child: a son is born (191/61)"});
  // Only the low 16 bits of the id go into this message, while the replies to the name carry all
  // 32. An id of 30005151, for instance, is sent here as 55199.
  scene.steps.push_back({kNameMs, kSectAndChild, BodyWriter().U8(kAskName).U16(static_cast<std::uint16_t>(ownChild)).Body(),
                         "child: its name asked (191/85)"});
  fixture::ChildFields other;
  other.id = kOtherParentId + kChildIdOffset;
  other.figure = 1;
  other.name = fixture::Gbk("阿福");
  other.x = kOtherChildX;
  other.y = kOtherChildY;
  scene.steps.push_back({kOtherChildMs, kSectAndChild, BodyWriter().U8(kOnMap).U16(1).Raw(fixture::ChildRecord(other)).Body(),
                         "child: another player's child (191/82)"});
  // Has to come after the step at 5000 ms, which introduces the child with this id.
  scene.steps.push_back({kErrandMs, kSectAndChild, BodyWriter().U8(kState).I32(other.id).U8(5).Body(),
                         "child: the other child sets off on an errand (191/76 5)"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body) {
  // The size is tested before body[0] is read, so an empty body is turned away here. The name
  // starts at byte 3 and is passed on as received, without the Gbk() conversion the fixed names go
  // through.
  if (code != kChildCommand || body.size() < 3 || static_cast<std::uint8_t>(body[0]) != kNameAnswer) return std::nullopt;
  const Bytes name(body.substr(3));
  const auto ownChild = static_cast<std::int32_t>(ownId) + kChildIdOffset;
  fixture::ChildProfileFields profile;
  profile.childId = ownChild;
  profile.guardianId = ownId;
  profile.figure = 1;
  profile.x = play::kStartX - 60;
  profile.y = play::kStartY;
  profile.mapId = play::kStartMap;
  profile.name = name;
  profile.father = fixture::Gbk("示例角色");
  profile.mother = fixture::Gbk("示例妻子");
  return Answer{"child: named (0xA4 23)",
                {{0, kSectAndChild, BodyWriter().U8(kNamed).I32(ownChild).Raw(name).Body(), "child: the name (191/65)"},
                 {20, kSectAndChild, BodyWriter().U8(kProfile).Raw(fixture::ChildProfile(profile)).Body(),
                  "child: the own child's profile (191/68)"}}};
}

}  // namespace xv::test_server::child_scene
