/*
 * Takes the own character to the lantern map, fills it with wishes by timed steps, and answers the
 * two requests of wishing. AnswerRequest remembers nothing: the lantern number is read from each
 * request, so a written wish is hung without checking that its lantern was granted before. Both
 * replies go out at once.
 */
#include "test_server/scene_wish_lanterns.h"

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"

namespace xv::test_server::wish_lanterns_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kEstate = 188, kHomeFamily = 0x9E;
constexpr std::uint8_t kHangSubCode = 77, kWishesSubCode = 75, kSlotSubCode = 76, kOneWishSubCode = 74;
constexpr std::uint8_t kAskSubCode = 0x3F, kWishSubCode = 0x3E;
constexpr std::uint8_t kFacing = 4;

}  // namespace

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({kMovedMs, play::kOwnMapChange,
                         BodyWriter().U16(sample::kSampleLanternGateId).U16(kOwnX).U16(kOwnY).U8(kFacing).Body(),
                         "wish lanterns: the own character goes to the lantern gate 2808"});
  scene.steps.push_back({kMovedMs + map_change_scenes::kReadyAfterMs, play::kSceneReady, {}, "wish lanterns: scene ready"});
  // Shares its time with the wishes below, so only its place in the list puts the hanging first.
  scene.steps.push_back({kHungMs, kEstate, BodyWriter().U8(kHangSubCode).U8(1).Body(),
                         "wish lanterns: the lanterns hung (188/77)"});
  // After the sub-code come the wishes with no count before them, each a wisher's id, a lantern
  // number and a text.
  scene.steps.push_back({kHungMs, kEstate,
                         BodyWriter()
                             .U8(kWishesSubCode)
                             .U32(kFarWisher).U8(10).Text8("愿天下太平")
                             .U32(kOtherWisher).U8(30).Text8("年年有余")
                             .Body(),
                         "wish lanterns: two wishes (188/75)"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  // Two bytes are needed for the sub-code and the lantern; with exactly two, a written wish has an
  // empty text.
  if (code != kHomeFamily || b.size() < 2) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]), lantern = static_cast<std::uint8_t>(b[1]);
  Answer a;
  if (sub == kAskSubCode) {
    a.note = "wish lanterns: a wish asked at lantern " + std::to_string(lantern) + " (0x9E 0x3F)";
    // Request bytes 3F 0C ask for lantern 12 and are answered with 4C 0C.
    a.steps.push_back({0, kEstate, BodyWriter().U8(kSlotSubCode).U8(lantern).Body(),
                       "wish lanterns: lantern " + std::to_string(lantern) + " granted (188/76)"});
    return a;
  }
  if (sub == kWishSubCode) {
    const std::string_view text = b.substr(2);
    a.note = "wish lanterns: the wish \"" + std::string(text) + "\" at lantern " + std::to_string(lantern) + " (0x9E 0x3E)";
    // The text goes back byte for byte as the client sent it, without conversion or a check of its
    // length; only the wisher's id is added.
    a.steps.push_back({0, kEstate, BodyWriter().U8(kOneWishSubCode).U32(ownId).U8(lantern).Raw(text).Body(),
                       "wish lanterns: the own wish hung (188/74)"});
    return a;
  }
  return std::nullopt;
}

}  // namespace xv::test_server::wish_lanterns_scene
