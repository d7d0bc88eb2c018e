/*
 * Decides what the server makes of a GM command. Answer checks the message code, the length and
 * the account's right, in that order, then reads the player's id and the command byte and builds
 * the report note. Two commands also add steps to send; the others are reported and nothing more.
 * The right is passed in by the caller, and no state is kept here.
 */
#include "test_server/scene_gm.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/gm_bodies.h"
#include "make_sample_data/sample_talk_map.h"
#include "test_server/play_mode.h"

namespace xv::test_server::gm_scene {
namespace {

constexpr std::uint8_t kGmCommand = 0x73, kPlayerInfo = 172, kAttributes = 15, kJail = 10, kJump = 3;
// The training ground's go-ahead follows its map change.
constexpr int kGroundReadyMs = 50;
// The sample world's fist art, which the sample character has learnt.
constexpr std::uint16_t kFistArt = 1027;

// Goes from the highest byte down, so 64 00 00 00 gives 100. It makes no bounds check: the caller
// must have at + 4 bytes in the body.
std::uint32_t Le32At(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

}  // namespace

std::optional<GmAnswer> Answer(std::uint8_t code, std::string_view body, bool gameMaster) {
  if (code != kGmCommand) return std::nullopt;
  // Four bytes of id and one of command are the least that can be read. A refusal is still an
  // answer, with a note and no steps, while nullopt means that the message was no GM command.
  if (body.size() < 5) return GmAnswer{"gm: a GM command cut short refused", {}};
  if (!gameMaster) return GmAnswer{"gm: a GM command from an account without GM rights refused", {}};
  const std::uint32_t id = Le32At(body, 0);
  const auto command = static_cast<std::uint8_t>(body[4]);
  std::string note = "gm: command " + std::to_string(command) + " for " + std::to_string(id);
  // The days are an optional sixth byte: 64 00 00 00 0A 03 is noted as "gm: command 10 for 100
  // days 3", and without the 03 the days are left out.
  if (command == kJail && body.size() >= 6) note += " days " + std::to_string(static_cast<std::uint8_t>(body[5]));
  GmAnswer answer{note, {}};
  if (command == kAttributes) {
    // Only the id comes from the request; the other fields are fixed, so two ids asked for differ
    // in nothing else.
    fixture::GmPlayerRecordFields record;
    record.id = id;
    record.nameUtf8 = "示例侠客";
    record.scene = 1000;
    record.x = 1200;
    record.y = 900;
    record.strength = 12;
    record.money = 1000;
    record.arts = {{kFistArt, 20, false}};
    answer.note += ", answered with the player's record (172/1)";
    answer.steps.push_back({0, kPlayerInfo, fixture::GmPlayerRecord(record), "gm: the player's record (172/1)"});
  }
  if (command == kJump) {
    answer.note += ", who stands on the training ground";
    answer.steps.push_back({0, play::kOwnMapChange,
                            fixture::BodyWriter()
                                .U16(sample::kSampleTalkMapId)
                                .U16(sample::kSampleTalkArrivalX)
                                .U16(sample::kSampleTalkArrivalY)
                                .U8(4)
                                .Body(),
                            "gm: the own character jumps onto the training ground 2000"});
    answer.steps.push_back({kGroundReadyMs, play::kSceneReady, {}, "gm: training ground ready"});
  }
  return answer;
}

}  // namespace xv::test_server::gm_scene
