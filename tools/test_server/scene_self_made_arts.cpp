#include "test_server/scene_self_made_arts.h"

#include "fixture_writers/body_writer.h"

namespace xv::test_server::self_made_arts_scene {
namespace {

constexpr std::uint8_t kSelfMadeArts = 182;
constexpr int kStepMs = 20;

// One catalogue record: art id, group, second byte, four attributes, further byte, name.
void AddRecord(fixture::BodyWriter& w, std::uint16_t id, std::string_view gbkName) {
  w.U16(id).U8(1).U8(2).U8(81).U8(10).U8(90).U8(5).U8(7).FixedName(gbkName, 14);
}

}  // namespace

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  int at = kFirstMs;
  const auto step = [&](Bytes body, std::string note) {
    scene.steps.push_back({at, kSelfMadeArts, std::move(body), "self-made-arts: " + std::move(note)});
    at += kStepMs;
  };
  fixture::BodyWriter page;
  page.U8(3);
  AddRecord(page, 10001, "ArtOne");
  AddRecord(page, 10002, "ArtTwo");
  step(page.Body(), "the catalogue's first page (182/3)");
  step(fixture::BodyWriter().U8(16).U16(10003).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6).U8(7).Raw("ArtThree").Body(),
       "one catalogue record (182/16)");
  step(fixture::BodyWriter().U8(1).U8(2).U8(5).Body(), "two wars run (182/1)");
  step(fixture::BodyWriter().U8(0).U8(3).Body(), "value slot 0 (182/0)");
  step(fixture::BodyWriter().U8(2).U16(500).Body(), "value slot 2 (182/2)");
  step(fixture::BodyWriter().U8(4).U8(1).Body(), "an ordinary art made (182/4)");
  step(fixture::BodyWriter().U8(9).U32(kDemonstratorId).U32(kDemonstratorId).U8(1).U8(2).U8(3).U8(4).U8(24).Body(),
       "another player's effect shown (182/9)");
  step(fixture::BodyWriter().U8(13).U8(0).Body(), "the effect change failed (182/13)");
  step(fixture::BodyWriter().U8(14).U8(3).Body(), "a creation refused (182/14)");
  step(fixture::BodyWriter().U8(17).Body(), "the art flag ends (182/17)");
  step(fixture::BodyWriter().U8(20).U8(0).Body(), "no sea building (182/20)");
  return scene;
}

}  // namespace xv::test_server::self_made_arts_scene
