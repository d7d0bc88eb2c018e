/*
 * Puts a second player and two prisoners before the client, then answers the flower, lantern, jail
 * and mercenary requests. Scene sends the player records first, TalkAnswer grants the effect that
 * leads to the mercenary or jail requests, and AnswerRequest recognises a request by its code,
 * length and first byte. Numbers in the bodies are read low byte first through FestiveWord and
 * FestiveDWord. Nothing is stored here: the caller passes in the own id and the number of talks.
 */
#include "test_server/scene_festive.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/festive_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_festive.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::festive_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kPlayerRecord = 64, kManEnters = 2, kFeatures = 184, kLaunched = 1, kJail = 175;
constexpr std::uint8_t kFlowers = 0x80, kLantern = 0x98, kJailRequest = 0x8B, kPets = 0x97;
constexpr int kLinMs = 100, kLinOnMapMs = 150;

// The bytes 34 12 give 0x1234. Each byte goes through uint8 first, because a signed char of 0x80
// or more would fill the upper bits with ones. Neither reader checks the length, so the caller
// must make sure that the word, or the four bytes below, lie inside the body.
std::uint16_t FestiveWord(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::uint32_t FestiveDWord(std::string_view b, std::size_t at) {
  // The upper word is widened before the shift; as a plain int, a value from 0x8000 up would not
  // fit once shifted by 16.
  return FestiveWord(b, at) | static_cast<std::uint32_t>(FestiveWord(b, at + 2)) << 16;
}

SceneStep PlayerStep(int ms, std::uint32_t id, std::string_view name) {
  fixture::PlayerFields p;
  p.name = fixture::Gbk(name);
  return {ms, kPlayerRecord, BodyWriter().U32(id).Raw(fixture::PlayerRecord(p)).Body(),
          "festive: the player record of " + std::to_string(id)};
}

}  // namespace

std::vector<items_scene::WorldItem> Items() {
  return {{sample::kSampleFlowerItem, 0, 1}, {sample::kSampleLanternItem, 0, 1}};
}

ServerScene Scene() {
  fixture::ManFields man;
  man.x = kOtherX;
  man.y = kOtherY;
  man.direction = 2;
  man.name = fixture::Gbk("Lin");
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back(PlayerStep(kLinMs, kOtherPlayer, "Lin"));
  // The prisoners get player records although they never enter the map: the jail list carries
  // their ids without names.
  scene.steps.push_back(PlayerStep(kLinMs, kFirstPrisoner, "囚甲"));
  scene.steps.push_back(PlayerStep(kLinMs, kSecondPrisoner, "囚乙"));
  scene.steps.push_back({kLinOnMapMs, kManEnters,
                         BodyWriter().U32(kOtherPlayer).U16(play::kStartMap).Raw(fixture::ManRecordFull(man)).Body(),
                         "festive: Lin comes onto the map"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  Answer a;
  // The nine bytes hold the flower's item in 0 and 1 and the receiver in 5 to 8; those between are
  // not reported.
  if (code == kFlowers && b.size() == 9) {
    a.note = "festive: flower " + std::to_string(FestiveWord(b, 0)) + " to " + std::to_string(FestiveDWord(b, 5)) + " (0x80)";
    return a;
  }
  // Fifteen bytes are the leading 1, four of receiver, two of kind and eight of title. The title
  // has a fixed width, so any filler bytes reach the note and the reply too.
  if (code == kLantern && b.size() == 15 && b[0] == 1) {
    const std::uint32_t receiver = FestiveDWord(b, 1);
    const std::uint16_t kind = FestiveWord(b, 5);
    const std::string_view title = b.substr(7, 8);
    a.note = "festive: lantern " + std::to_string(kind) + " to " + std::to_string(receiver) + " titled \"" +
             std::string(title) + "\" (0x98 1)";
    // The sub code byte is put in front by hand. The lantern rises at Lin's place on the start
    // map, whoever the receiver is.
    a.steps.push_back({0, kFeatures,
                       Bytes(1, static_cast<char>(kLaunched)) +
                           fixture::SkyLanternLaunched(kind, play::kStartMap, ownId, kOtherX, kOtherY, title, ""),
                       "festive: the lantern launched (184/1)"});
    return a;
  }
  if (code == kJailRequest && b.size() >= 3 && b[0] == 1) {
    a.note = "festive: the jail list of map " + std::to_string(FestiveWord(b, 1)) + " asked (0x8B 1)";
    // The second values come to 3840 and 8657.
    a.steps.push_back({0, kJail, fixture::JailList({{kFirstPrisoner, 96 * 40}, {kSecondPrisoner, 2880 * 3 + 17}}),
                       "festive: two prisoners (175/1)"});
    return a;
  }
  // One byte of sub code, two of map and four of prisoner make seven. The reply names the prisoner
  // asked for, even one who is not in the list above.
  if (code == kJailRequest && b.size() == 7 && b[0] == 2) {
    const std::uint32_t prisoner = FestiveDWord(b, 3);
    a.note = "festive: prisoner " + std::to_string(prisoner) + " of map " + std::to_string(FestiveWord(b, 1)) +
             " rescued (0x8B 2)";
    a.steps.push_back({0, kJail, fixture::JailRescueResult(prisoner, 1), "festive: the rescue done (175/2)"});
    return a;
  }
  // The rest after the kind byte is the name; with exactly two bytes, substr(2) is still valid and
  // gives an empty one.
  if (code == kPets && b.size() >= 2 && b[0] == 1) {
    a.note = "festive: mercenary kind " + std::to_string(static_cast<std::uint8_t>(b[1])) + " hired as \"" +
             std::string(b.substr(2)) + "\" (0x97 1)";
    return a;
  }
  return std::nullopt;
}

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event, int talks) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  // Only the first talk, with `talks` at 0, grants the mercenary effect; each later one grants the
  // jail.
  const std::int32_t effect = talks == 0 ? sample::kSampleMercenaryEffect : sample::kSampleJailEffect;
  return {ServerRecord(play::kSceneEffects, BodyWriter().U32(event).U16(static_cast<std::uint16_t>(effect)).Body())};
}

}  // namespace xv::test_server::festive_scene
