/*
 * Shows the notices about the own character one after another, each as a timed step with a fixed
 * body. The scene only pushes steps and answers no requests. The other player is brought in first
 * because several later notices name him by id.
 */
#include "test_server/scene_own_notices.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/own_notice_bodies.h"
#include "test_server/play_mode.h"

namespace xv::test_server {

ServerScene OwnNoticesScene(std::uint32_t /*ownId*/) {
  using namespace own_notices_scene;
  using fixture::BodyWriter;
  fixture::ManFields other;
  other.x = kOtherX;
  other.y = kOtherY;
  other.direction = 2;
  other.name = fixture::Gbk("路人丙");
  ServerScene scene{kName, {}};
  // The note is what identifies the step in words; the body is moved, so each call hands over a
  // fresh one.
  const auto step = [&scene](int ms, std::uint8_t code, Bytes body, const char* note) {
    scene.steps.push_back({ms, code, std::move(body), note});
  };
  // This step has to stay ahead of the fight mark, the pairing, the show and the burst, which all
  // refer to kOtherId.
  step(100, 2, BodyWriter().U32(kOtherId).U16(play::kStartMap).Raw(fixture::ManRecordFull(other)).Body(),
       "own-notices: 20011 comes onto the map");
  step(200, 72, fixture::JobRewardBody(kMoney, kExperience, kFame), "own-notices: job reward");
  step(250, 75, fixture::ItemRecordsBody({{items_scene::kMedicine, 1, 1}}), "own-notices: item received");
  step(300, 107, fixture::ItemsTakenBody({{{kTakenLetter, 0, 1}, 1}}), "own-notices: post letter taken");
  step(350, 112, fixture::ArtProgressBody(10, 50, 8001, 3, 120), "own-notices: art progress");
  step(400, 126, fixture::ManIdBody(kOtherId), "own-notices: fight mark on 20011");
  step(450, 179, fixture::PairingBody(11, kOtherId, kCooperation, kRapport), "own-notices: pairing");
  // The firework is placed at the start column and 100 less in y, so it follows the start position
  // if that is changed.
  step(500, 177, fixture::CelebrationBody(1, play::kStartX, play::kStartY - 100, 2, 3), "own-notices: firework");
  step(kShowMs, 185, BodyWriter().U8(33).U32(kOtherId).U8(3).Body(), "own-notices: 20011's travel-device show");
  // The burst comes at 750 ms, 50 ms into the show and well before its rise is over, so both run
  // on the same player at once.
  step(kShowMs + 50, 188, BodyWriter().U8(65).Raw(fixture::ManIdBody(kOtherId)).Body(),
       "own-notices: 20011's burst");
  return scene;
}

}  // namespace xv::test_server
