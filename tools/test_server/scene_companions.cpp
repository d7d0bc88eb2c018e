/*
 * Scripts two scenes as timed server messages and answers the client requests that follow from
 * them. The companions scene moves the character first, then sends horse, pets and mercenary; the
 * stable scene is built on top of it and adds one later step. AnswerRequest keeps no state: each
 * reply depends only on the message and the own id.
 */
#include "test_server/scene_companions.h"

#include "fixture_writers/body_writer.h"
#include "test_server/play_mode.h"

namespace xv::test_server::companions_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kHorseFamily = 172, kOwnHorse = 9, kCompanions = 183, kMonsterStates = 161;
constexpr std::uint8_t kStoreSlots = 22, kChoosePet = 14, kMercenaries = 9;
constexpr std::uint8_t kAttack = 0x82, kGiveUp = 0x83, kMount = 0x9F, kPetFamily = 0x97, kMercenaryList = 0x1A;
// The monster's fight is declined: the event message's "effect ended" (169/113) lets the waiting
// battle effect go, so the horse and the menus take presses again.
constexpr std::uint8_t kBattleRequest = 0x30, kEventMessage = 169, kEffectEnded = 113;

// The 22-byte ride record: lead byte, kind byte, counted name (10 bytes), growth, two values and
// the strength byte.
Bytes RideRecord() {
  BodyWriter w;
  w.U8(0).U8(kHorseKindByte).FixedName(fixture::Gbk("乌云"), 10).U32(20000).U16(0).U16(0).U8(12);
  return w.Body();
}

// One kept pet in slot 1.
Bytes PetSlots() {
  BodyWriter w;
  const Bytes name = fixture::Gbk("小白");
  // The length byte counts GBK bytes, not characters: the two-character name gives 4. It is taken
  // from the encoded name, so the name can change without touching the fields after it.
  w.U8(kStoreSlots).U8(1).U8(0).U16(kPetKind).U8(static_cast<std::uint8_t>(name.size())).Raw(name);
  w.U8(60).U32(1000).U8(80).U8(10).U8(5).U8(5).U8(5).U8(5).U8(70).U8(0).U8(0).U32(0);
  for (int i = 0; i < 7; ++i) w.U32(0);
  return w.Body();
}

// The mercenary's name in its 10-byte field.
Bytes MercenaryName() {
  Bytes name = fixture::Gbk("阿牛");
  // Four GBK bytes are followed by six zeros. A name over ten bytes would be cut here, possibly in
  // the middle of a character.
  name.resize(10, '\0');
  return name;
}

// Reads two bytes, low byte first: 34 12 gives 0x1234. The casts stop bytes above 0x7F from being
// sign-extended, and the caller must make sure that both bytes exist.
std::uint16_t Word(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  ServerScene scene{std::string(kName), {}};
  // The scene change's own delays are kept and all shifted by kMoveMs, so its steps stay in their
  // order relative to each other.
  for (SceneStep& step : SceneChangeAnswer(play::kStartMap, kOwnX, kOwnY, 6)) {
    step.afterMs += kMoveMs;
    step.note = "companions: " + step.note;
    scene.steps.push_back(std::move(step));
  }
  scene.steps.push_back({kHorseMs, kHorseFamily, BodyWriter().U8(kOwnHorse).Raw(RideRecord()).Body(),
                         "companions: the own horse (172/9)"});
  scene.steps.push_back({kPetMs, kCompanions, PetSlots(), "companions: the kept pets (183/22)"});
  // The choice names slot 1, the slot PetSlots fills, and therefore comes 20 ms after the pet
  // list, at 470 ms.
  scene.steps.push_back({kPetMs + 20, kCompanions, BodyWriter().U8(kChoosePet).U8(1).Body(),
                         "companions: the pet chosen (183/14)"});
  scene.steps.push_back({kMercenaryMs, kCompanions,
                         BodyWriter().U8(kMercenaries).U32(ownId).U16(kMercenaryKind).Raw(MercenaryName()).Body(),
                         "companions: a mercenary follows (183/9)"});
  return scene;
}

// An Answer with no steps means the request is only reported; nullopt means the message is not one
// of these at all.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body) {
  if ((code == kAttack || code == kGiveUp) && body.size() >= 2) {
    const std::uint16_t key = Word(body, 0);
    if (code == kAttack)
      return Answer{"companions: monster " + std::to_string(key) + " attacks (0x82)",
                    {{0, kMonsterStates, BodyWriter().U16(key).U8(1).U32(ownId).Body(), "companions: the monster chases (161)"}}};
    // The rest has the same layout as the chase, with zero where the chase carries the own id.
    return Answer{"companions: monster " + std::to_string(key) + " gives up (0x83)",
                  {{0, kMonsterStates, BodyWriter().U16(key).U8(3).U32(0).Body(), "companions: the monster rests (161)"}}};
  }
  // The body is not looked at, so even an empty request is declined.
  if (code == kBattleRequest)
    return Answer{"companions: the monster's battle declined (0x30)",
                  {{0, kEventMessage, BodyWriter().U8(kEffectEnded).Body(), "companions: the effect ended (169/113)"}}};
  // This form accepts trailing bytes, while the forms 5 and 6 below need their exact lengths of
  // one and two bytes.
  if (code == kMount && body.size() >= 2 && body[0] == 2)
    return Answer{"companions: mount state " + std::to_string(static_cast<std::uint8_t>(body[1])) + " asked (0x9F 2)", {}};
  if (code == kMount && body.size() == 1 && body[0] == 5) return Answer{"companions: the horse given up (0x9F 5)", {}};
  if (code == kMount && body.size() == 2 && body[0] == 6)
    return Answer{"companions: horse " + std::to_string(static_cast<std::uint8_t>(body[1])) + " taken (0x9F 6)", {}};
  if (code == kPetFamily && body.size() == 1 && static_cast<std::uint8_t>(body[0]) == kMercenaryList)
    return Answer{"companions: the mercenary list asked (0x97 0x1A)", {}};
  return std::nullopt;
}

}  // namespace xv::test_server::companions_scene

namespace xv::test_server::stable_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kHorseFamily = 172, kStableList = 8;

// The records follow the list byte end to end with no count written between, so each must have the
// same layout.
Bytes StableRecord(std::uint8_t number, std::uint8_t kind, std::string_view name, std::uint16_t stamina) {
  const Bytes gbk = fixture::Gbk(name);
  return BodyWriter().U8(number).U8(kind).FixedName(gbk, 14).U16(stamina).U16(1400).U8(60).Body();
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  // The companions scene brings its own name, which has to be replaced. The added step at 18,000
  // ms lies far behind the mercenary at 500 ms.
  ServerScene scene = companions_scene::Scene(ownId);
  scene.name = std::string(kName);
  scene.steps.push_back({kStableMs, kHorseFamily,
                         BodyWriter().U8(kStableList).Body() + StableRecord(kFirstHorse, 2, "白龙", 900) +
                             StableRecord(kSecondHorse, 6, "赤兔", 1200),
                         "stable: two horses to take (172/8)"});
  return scene;
}

}  // namespace xv::test_server::stable_scene
