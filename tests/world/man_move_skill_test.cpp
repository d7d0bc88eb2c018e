// The movement-skill show on a frame clock (the skill archives are missing here, so every show
// runs without pictures), the teleport choice and the recall points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "resources/resource_root.h"
#include "support/common/temp_dir.h"
#include "support/world/recording_man_painter.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/role/teleport_places.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

// The hooks turn the show's dealings with the outside into plain members: pending is the travel
// flag the hooks read and write, sent collects the kind of each travel asked for, and battle
// stands for a running battle. The clock moves only when a test changes FrameClock, so every time
// limit can be hit to the millisecond.
class MoveSkillTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);  // the message builder
    StageCtrl()->Commute().ClearSendQueues();
    CharacterHooks& h = TheCharacterHooks();
    h.ownTravelPending = [this] { return pending; };
    h.setOwnTravelPending = [this](bool p) { pending = p; };
    h.sendOwnTravel = [this](std::uint8_t kind) { sent.push_back(kind); };
    h.battleRunning = [this] { return battle; };
    Own().PlaceAt(400, 300, 0);
  }
  void TearDown() override {
    // The place list and the resource roots outlive a test. They are reset here so that the folder
    // resolved by one test does not reach the next.
    ResetTeleportPlaces();
    ResetResourceRootsForTests();
    WorldTest::TearDown();
  }
  // The own man after `ms` more milliseconds.
  void After(std::uint32_t ms) {
    FrameClock += ms;
    Own().UpdateMoveSkill();
  }
  // Drains the queue: each call returns only the messages queued since the previous one, as
  // lowercase hex with two digits a byte. The loop variable is unsigned because a negative char
  // would index in front of kDigits after the shift.
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const Bytes& m : StageCtrl()->Commute().NormalQueue()) {
      std::string hex;
      for (unsigned char c : m) {
        static constexpr char kDigits[] = "0123456789abcdef";
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
      }
      out.push_back(hex);
    }
    StageCtrl()->Commute().ClearSendQueues();
    return out;
  }

  bool pending = false;
  bool battle = false;
  std::vector<std::uint8_t> sent;
};

TEST_F(MoveSkillTest, RiseFlashAndTheEndWithoutPictures) {
  Own().StartKongFuEffect(true, 0);
  EXPECT_EQ(Own().MotionState, kMotionSkill);
  const std::uint32_t start = FrameClock;
  // Each time counts from the start of the show, not from the previous step. The body stays down
  // up to 1000 ms, stands 50 px up one millisecond later and stops rising at 87 px, so 2000 and
  // 2500 give the same lift.
  for (const auto& [at, lift] : std::vector<std::pair<std::uint32_t, std::int32_t>>{{1000, 0}, {1001, 50}, {1500, 71}, {2000, 87}, {2500, 87}}) {
    FrameClock = start + at;
    Own().UpdateMoveSkill();
    EXPECT_EQ(300 - Own().MoveSkill.LiftedY, lift) << at;
  }
  // The flash plays 0..14 once, then 3..14 again and again.
  std::vector<int> frames;
  // A frame lasts 65 ms: 974 is the last millisecond of frame 14, since 15 * 65 = 975. The loop of
  // 12 frames takes 780 ms, so it starts over at 1755. The clock was just at 2500 and goes back
  // here, which works because the frame follows from the time elapsed and is not counted up.
  for (std::uint32_t t : {0u, 65u, 974u, 975u, 1754u, 1755u}) {
    FrameClock = start + t;
    Own().UpdateMoveSkill();
    frames.push_back(Own().MoveSkill.FlashFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 14, 3, 14, 3}));
  // Without its picture the skill part still plays its 16 frames, then the travel is asked.
  FrameClock = start + 2000 + 1599;
  // The skill part begins at 2000 ms and takes 16 * 100 ms, so at 1599 ms into it the last frame
  // is still showing.
  Own().UpdateMoveSkill();
  EXPECT_TRUE(sent.empty());
  FrameClock = start + 2000 + 1600;
  Own().UpdateMoveSkill();
  EXPECT_EQ(sent, (std::vector<std::uint8_t>{0}));
  EXPECT_TRUE(pending);
  // The travel is still pending, so a later update must not ask for it a second time.
  After(100);
  EXPECT_EQ(sent.size(), 1u);
  // No travel reply: the show ends by itself after 10 s.
  FrameClock = start + 10000;
  // The time-out has to undo everything the show changed: the motion state, the pending flag and
  // the lifted y.
  Own().UpdateMoveSkill();
  EXPECT_FALSE(Own().MoveSkill.Active);
  EXPECT_EQ(Own().MotionState, kMotionStanding);
  EXPECT_FALSE(pending);
  EXPECT_EQ(Own().GetY(), 300);
}

TEST_F(MoveSkillTest, ABattleStopsTheShowAndOtherMenAskNothing) {
  Tqe_Man& other = *ManManager()->ManAt(ManManager()->AddMan(500));
  other.PlaceAt(600, 300, 0);
  other.StartKongFuEffect(true, 1);
  FrameClock += 3300;
  other.UpdateMoveSkill();
  EXPECT_TRUE(sent.empty());
  // The clock stands still between the two updates, so only the battle can have ended the show.
  battle = true;
  other.UpdateMoveSkill();
  EXPECT_FALSE(other.MoveSkill.Active);
}

TEST_F(MoveSkillTest, TheShowDrawsTheBodyLiftedWithItsLabel) {
  RecordingManPainter painter;
  Own().StartKongFuEffect(true, 2);
  After(1500);
  Own().DrawMoveSkill(0, 0, 7, false);
  // This adds no call of its own, which the count of two below confirms.
  Own().DrawEffects(0, 0);  // the label is not an overlay
  ASSERT_EQ(painter.calls.size(), 2u);
  EXPECT_EQ(painter.calls[0].what, "dressed");
  EXPECT_EQ(painter.calls[0].y, 300 - 71);
  EXPECT_EQ(painter.calls[1].what, "picture-text") << "written into the work picture after the body";
  EXPECT_EQ(painter.calls[1].text, std::string("挪动时空仪"_gbk));
  EXPECT_EQ(painter.calls[1].x, 400 - 35);
  EXPECT_EQ(painter.calls[1].colour, 0xFFE0);
  painter.calls.clear();
  Own().DrawMoveSkill(0, 0, 7, true);  // the small variant of the tile maps
  ASSERT_EQ(painter.calls.size(), 2u);
  EXPECT_EQ(painter.calls[0].what, "dressed-small");
}

TEST_F(MoveSkillTest, TeleportChoiceAndRecallPoints) {
  TempDir root;
  // The file mixes both line endings and has an empty third line. That line keeps its number, so
  // the last name is place 4, not 3.
  root.Write("dat/TeleportPlaces.txt", fixture::Gbk("长安\r\n洛阳\n\n扬州"));
  ResolveResourceRoot(root.path().string() + "/");
  OwnRole().OnTeleportChosen1(true, fixture::Gbk("洛阳"));
  EXPECT_EQ(OwnRole().Travel.Destination, 2);
  OwnRole().OnTeleportChosen3(true, fixture::Gbk("扬州"));
  EXPECT_EQ(OwnRole().Travel.Destination, 4);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"992201", "992203"}));
  // The empty name must be refused although the file has an empty line it would match.
  for (std::string_view name : {std::string_view{}, std::string_view("Rome")}) {
    services.Notes.clear();
    OwnRole().OnTeleportChosen1(true, name);
    ASSERT_EQ(services.Notes.size(), 1u);
    EXPECT_EQ(services.Notes[0].first, std::string("您无法传送到此处"_gbk));
  }
  EXPECT_TRUE(SentHex().empty());
  // Both ends of the range, 2611 and 13200, are allowed.
  for (const auto& [map, can] : std::vector<std::pair<int, bool>>{{2610, false}, {2611, true}, {13200, true}, {13201, false}})
    EXPECT_EQ(Tqe_Role::CanRememberMap(map), can) << map;
  OwnRole().OnRecallConfirmed(true, 1);
  OwnRole().OnRecallConfirmed(true, 2);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"991f00", "992202"}));
  // Declining sets the choice back to 0, so no old choice remains for a later confirmation.
  OwnRole().Travel.RecallChoice = 4;
  OwnRole().OnRecallConfirmed(false, 2);
  EXPECT_EQ(OwnRole().Travel.RecallChoice, 0);
}

// Lines past the limit are dropped from the end. An empty line between others counts as a place,
// but an empty text gives no places at all.
TEST(TeleportPlacesFile, LinesAndTheirLimit) {
  std::string text;
  for (int i = 1; i <= 80; ++i) text += "p" + std::to_string(i) + "\n";
  const std::vector<Bytes> places = ParseTeleportPlaces(text);
  ASSERT_EQ(places.size(), kTeleportPlaceCount);
  EXPECT_EQ(places[74], "p75");
  EXPECT_EQ(ParseTeleportPlaces("a\r\n\r\nb").size(), 3u);
  EXPECT_TRUE(ParseTeleportPlaces("").empty());
}

}  // namespace
}  // namespace xv::test
