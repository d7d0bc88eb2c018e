// The character record (fills, display name, directions, status tests, ranges, followers), the
// placement helpers, the player entries and the character table's map change.
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "support/world/world_entry_writer.h"
#include "world/characters/man_utils.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/world_population.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;
using fixture::Gbk;
using fixture::ManFields;

class ManRecordTest : public WorldTest {
 protected:
  // AddMan returns a place in the table and ManAt the record there. The record belongs to the
  // table, so the reference must not be used after the man is removed or the table is cleared.
  Tqe_Man& Other(std::int32_t id) { return *ManManager()->ManAt(ManManager()->AddMan(id)); }
};

TEST_F(ManRecordTest, DisplayNameShowsBlanksAndBarredCharactersAtItsEnds) {
  const Bytes dot = GbkString<"·">();
  // In the rows below the literal "\xA1\xA3" "ab" is split on purpose: a hex escape takes every
  // hex digit that follows, so written in one piece it would swallow the letters a and b.
  struct Case {
    const char* what;
    Bytes stored;  // put straight into the player entry, as a server-set name could be
    Bytes shown;
  } cases[] = {
      {"leading blank", " ab", "\nab"},
      {"trailing blank", "ab ", "ab\n"},
      {"blank inside stays", "a b", "a b"},
      {"trailing A1A3", "ab\xA1\xA3", "ab" + dot},
      {"leading A1A3", "\xA1\xA3" "ab", dot + "ab"},
      {"barred only for names, not for display", "ab\xC8\x58", "ab\xC8\x58"},
      {"ordinary double-byte ends", "\xB0\xA1\xB0\xA2", "\xB0\xA1\xB0\xA2"},
      {"single blank", " ", "\n"},
  };
  // One man serves all cases, because the display name is worked out from the stored name at each
  // call. A single blank is both the first and the last character, yet it is replaced by just one
  // line break.
  Tqe_Man& man = Other(500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    man.Player()->Name = c.stored;
    EXPECT_EQ(man.GetDisplayName(), c.shown);
  }
  // On another server the short home-server name comes first.
  TheCharacterHooks().onOtherServer = [] { return true; };
  // The hook keeps two bytes, so "north" becomes "no"; a blank then parts it from the name.
  TheCharacterHooks().shortServerName = [](std::string_view s) { return Bytes(s.substr(0, 2)); };
  man.HomeServer = "north";
  man.Player()->Name = "ab";
  EXPECT_EQ(man.GetDisplayName(), "no ab");
}

// A rename (message 181/30) stores the new name as it comes, cut to 16 bytes: only the names of
// the records are cleaned.
TEST_F(ManRecordTest, SetNameStoresTheNameAsItComesCutToSixteenBytes) {
  Tqe_Man& man = Other(505);
  man.SetName("a b");
  EXPECT_EQ(man.GetName(), "a b");
  // Twenty letters go in and the last four are lost.
  man.SetName("abcdefghijklmnopqrst");
  EXPECT_EQ(man.GetName(), "abcdefghijklmnop");
}

// Directions count from 0 for up and go round by the left: 1 up-left, 2 left, 3 down-left, 4 down,
// 5 down-right, 6 right, 7 up-right. Screen y grows downwards, so (100, 50) lies above (100, 100).
// The same point gives 4, facing down, and (200, 110) shows that a slight slope still counts as
// right.
TEST_F(ManRecordTest, DirectionToCoversTheEightSectorsAndTheSamePoint) {
  struct Case {
    std::int32_t toX, toY;
    std::uint8_t direction;
  } cases[] = {{150, 100, 6}, {100, 50, 0}, {50, 150, 3}, {100, 100, 4}, {150, 150, 5},
               {50, 50, 1},   {50, 100, 2}, {100, 150, 4}, {150, 50, 7}, {200, 110, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.toX) + "," + std::to_string(c.toY));
    EXPECT_EQ(Tqe_Man::DirectionTo(100, 100, c.toX, c.toY), c.direction);
    // The free function and the static method must agree on every case, the same point included.
    EXPECT_EQ(DirectionOfVector(100, 100, c.toX, c.toY), c.direction);
  }
}

// The reach depends on the item and its outer edge counts as inside: a 150 px tool works at 150
// and not at 151. An item the asked method does not know is out of range even at distance 0.
TEST_F(ManRecordTest, WorkingRangesByToolAndDistance) {
  Own().SetX(1000);
  Own().SetY(800);
  // The view's origin (900, 700) puts the own man at (100, 100) on the screen.
  struct Case {
    const char* what;
    int kind;  // 0 work, 1 craft, 2 use
    std::uint16_t item;
    std::int32_t dx;
    bool inRange;
  } cases[] = {
      {"work 150 px tool at 150", 0, 45001, 150, true},  {"work 150 px tool at 151", 0, 45001, 151, false},
      {"work seed at 60", 0, 16121, 60, true},           {"work seed at 61", 0, 16121, 61, false},
      {"work 180 px tool", 0, 45425, 180, true},          {"work 80 px tool", 0, 45039, 81, false},
      {"work unknown tool", 0, 45000, 0, false},          {"craft tool at 160", 1, 45025, 160, true},
      {"craft tool at 161", 1, 45025, 161, false},        {"craft other item", 1, 45001, 0, false},
      {"use item at 160", 2, 41265, 160, true},           {"use other item", 2, 41269, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The target lies on the man's own row, so dx is the whole distance.
    const std::int32_t x = 100 + c.dx, y = 100;
    const bool got = c.kind == 0   ? Own().InWorkRange(c.item, x, y, 900, 700)
                     : c.kind == 1 ? Own().InCraftRange(c.item, x, y, 900, 700)
                                   : Own().InUseRange(c.item, x, y, 900, 700);
    EXPECT_EQ(got, c.inRange);
  }
}

// Each of these methods returns the id to put into the command, or -1 when the command does not
// apply to the man.
TEST_F(ManRecordTest, TargetIdsOfTheCommandMenu) {
  Tqe_Man& service = Other(250);
  EXPECT_EQ(service.AttackTargetId(kOwnId, 0), -1);  // ids 100..300 are never attacked
  // An id in the range that is never attacked can still be a solo target, and then the man's own
  // id comes back.
  EXPECT_EQ(service.SoloTargetId(kOwnId), 250);

  Tqe_Man& member = Other(900);
  member.InGroup = 1;
  member.GroupId = 42;
  // A man in a group is attacked through his group, so the answer is 42 and not his own id 900.
  // The second argument is the asker's own group, with 0 for none.
  EXPECT_EQ(member.AttackTargetId(kOwnId, 0), 42);
  EXPECT_EQ(member.AttackTargetId(kOwnId, 42), -1);  // the own group
  // Solo commands are for men outside a group, and within a group only the leader can start a
  // fight.
  EXPECT_EQ(member.SoloTargetId(kOwnId), -1);
  EXPECT_FALSE(member.CanStartFight());
  member.IsGroupLeader = 1;
  EXPECT_TRUE(member.CanStartFight());

  // A busy man can neither be attacked nor start a fight, although he is the leader by now.
  member.MotionState = kMotionBusyB;
  EXPECT_EQ(member.AttackTargetId(kOwnId, 0), -1);
  EXPECT_FALSE(member.CanStartFight());
  member.MotionState = kMotionStanding;

  member.StatusKind = kStatusFighting | 0x40;  // the mark bits do not change the kind
  EXPECT_EQ(member.NonFightingId(), -1);
  EXPECT_EQ(member.AttackTargetId(kOwnId, 0), -1);
  // Attack and join exclude each other: while the group fights it can no longer be attacked, but
  // its fight can be joined, again under the group id and not by its own members.
  EXPECT_EQ(member.FightJoinId(kOwnId, 0), 42);
  EXPECT_EQ(member.FightJoinId(kOwnId, 42), -1);
  // The own man is never his own target, neither for joining nor alone.
  EXPECT_EQ(Own().FightJoinId(kOwnId, 0), -1);
  EXPECT_EQ(Own().SoloTargetId(kOwnId), -1);
  EXPECT_EQ(Other(0).SoloTargetId(kOwnId), -1);  // id 0 is nobody
}

TEST_F(ManRecordTest, FullRecordFillsTheManAndHisPlayerEntry) {
  ManFields f;
  f.x = 640;
  f.y = 480;
  f.direction = 9;  // no such direction: stored as facing down
  f.name = "a b";
  f.nickname = "nick";
  f.appearance = 7;
  f.profession = 8;
  f.party = 12;
  f.looks = {11001, 0, 13002};
  f.morality = -150;
  f.pk = 3;
  f.statusKind = 2;
  f.markFlags = 0x21;
  f.rankTitle = 15;
  f.follower1 = 47115;
  f.effectCode = 3;
  f.follower2 = 5;
  f.follower2Label = "cart";
  f.petKind = 9;
  f.petName = "pup";
  f.speedLevel = 30;
  // Four bytes follow the record, as when several records come in one message, to show that the
  // fill takes exactly its own size off the front.
  Bytes body = fixture::ManRecordFull(f) + "rest";
  ASSERT_EQ(body.size(), Tqe_Man::kFullRecordSize + 4);
  Tqe_Man& man = Other(500);
  man.FillFromFull(body);
  EXPECT_EQ(body, "rest");  // the record is taken off the front
  EXPECT_EQ(man.GetX(), 640);
  EXPECT_EQ(man.GetY(), 480);
  EXPECT_EQ(man.Direction, 4);
  EXPECT_EQ(man.GetName(), "a$b");  // every stored name is cleaned
  EXPECT_EQ(man.GetNickname(), "nick");
  EXPECT_EQ(man.GetAppearance(), 7);
  EXPECT_EQ(man.GetProfession(), 8);
  EXPECT_EQ(man.Player()->PartyId, 12);
  EXPECT_EQ(man.Look[0].ItemId, 11001);
  EXPECT_EQ(man.Look[2].ItemId, 13002);
  EXPECT_EQ(man.Morality, -150);
  EXPECT_EQ(man.PkValue, 3);
  EXPECT_EQ(man.StatusKind, 2);
  EXPECT_EQ(man.MarkFlags, 0x21);
  EXPECT_EQ(man.RankTitle, 15);
  EXPECT_EQ(man.Vitality, 100u);
  ASSERT_NE(man.Follower1, nullptr);
  EXPECT_EQ(man.Follower1->Type, 47115);
  // The record's effect code is mapped, not copied: code 3 gives kind 4.
  EXPECT_EQ(man.TimedEffectKind, 4);
  ASSERT_NE(man.Follower2, nullptr);
  EXPECT_EQ(man.Follower2->Name, "cart");
  ASSERT_NE(man.Pet, nullptr);
  EXPECT_EQ(man.Pet->Kind, 9);
  EXPECT_EQ(man.Pet->Name, "pup");
  // The speed level becomes a speed as 14 * level - 20, here 400.
  EXPECT_EQ(man.Speed, 14 * 30 - 20);
  EXPECT_EQ(man.MotionState, kMotionStanding);

  // The own man keeps his timed effect whatever the record says.
  Bytes own = fixture::ManRecordFull(f);
  // The second argument tells the fill that this is the own man.
  Own().FillFromFull(own, true);
  EXPECT_EQ(Own().TimedEffectKind, 0);
}

TEST_F(ManRecordTest, ShortRecordKeepsNamesAndFollowersItDoesNotCarry) {
  Tqe_Man& man = Other(500);
  man.SetName("Old");
  man.AttachFollower1(7);
  // Set beforehand to show that a short record clears it, while the name and the first follower
  // set above stay.
  man.Lifted = 1;
  ManFields f;
  f.x = 10;
  f.y = 20;
  f.direction = 2;
  // The formula gives -6 for level 1, which is raised to the lowest speed of 20.
  f.speedLevel = 1;  // 14 - 20 is below the slowest speed
  Bytes body = fixture::ManRecordShort(f);
  ASSERT_EQ(body.size(), Tqe_Man::kShortRecordSize);
  man.FillFromShort(body);
  EXPECT_TRUE(body.empty());
  EXPECT_EQ(man.GetName(), "Old");
  ASSERT_NE(man.Follower1, nullptr);
  EXPECT_EQ(man.Follower1->Type, 7);
  EXPECT_EQ(man.Follower2, nullptr);
  EXPECT_EQ(man.Pet, nullptr);
  EXPECT_EQ(man.Lifted, 0);
  EXPECT_EQ(man.Direction, 2);
  EXPECT_EQ(man.Speed, 20);
  EXPECT_EQ(man.WalkFrameInterval, 100u);
}

TEST_F(ManRecordTest, RecordsCutShortAreRefusedAndChangeNothing) {
  Tqe_Man& man = Other(500);
  man.SetX(5);
  ManFields f;
  f.x = 99;
  f.name = "New";
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "full" : "short");
    Bytes body = full ? fixture::ManRecordFull(f) : fixture::ManRecordShort(f);
    // One missing byte is enough. The length has to be checked before anything is read, or a
    // refused record would leave the man half filled and the body partly used up.
    body.pop_back();
    const Bytes before = body;
    EXPECT_THROW(full ? man.FillFromFull(body) : man.FillFromShort(body), RangeError);
    EXPECT_EQ(body, before);
    EXPECT_EQ(man.GetX(), 5);
    EXPECT_EQ(man.GetName(), "");
  }
}

// SetLook takes an equipment slot, not an index into Look: slot 1 goes to Look[0], slot 3 to
// Look[1] and slot 6 to Look[2].
TEST_F(ManRecordTest, LooksReportToTheBattleAndClearLooksKeepsTheThird) {
  std::vector<std::string> reports;
  TheCharacterHooks().onTimedEffect = [&](std::uint16_t item, int off) {
    // The second number is 0 when an item is put on and 1 when it is taken off.
    reports.push_back(std::to_string(item) + "/" + std::to_string(off));
  };
  Tqe_Man& man = Other(500);
  man.SetLook(1, 27173, 2, 30);
  man.SetLook(3, 12000, 0, 0);
  man.SetLook(6, 13000, 0, 0);
  man.SetLook(2, 14000, 0, 0);  // not drawn: no look, no report
  man.ClearLook(1);
  EXPECT_EQ(reports, (std::vector<std::string>{"27173/0", "12000/0", "13000/0", "27173/1"}));
  EXPECT_EQ(man.Look[0].ItemId, 0);
  // Empties the second look but leaves the third, and does it without reports, so the count stays
  // at four.
  man.ClearLooks();
  EXPECT_EQ(man.Look[1].ItemId, 0);
  EXPECT_EQ(man.Look[2].ItemId, 13000);
  EXPECT_EQ(reports.size(), 4u);
}

// A follower's place is the number of followers present in the slots before his. With the first
// and third attached, the third stands at 1 because the second is missing, the fourth would stand
// at 2, and so does the horse.
TEST_F(ManRecordTest, FollowerPlacesAndHorse) {
  Tqe_Man& man = Other(500);
  man.Player()->Profession = 133;
  EXPECT_EQ(man.FollowerPlace2(), 0);
  man.AttachFollower1(1);
  man.AttachFollower3(3);
  EXPECT_EQ(man.FollowerPlace2(), 1);
  EXPECT_EQ(man.FollowerPlace3(), 1);
  EXPECT_EQ(man.FollowerPlace4(), 2);
  man.AttachHorse(4);
  EXPECT_EQ(man.FollowerPlaceHorse(), 2);
  EXPECT_EQ(man.Horse->PictureOffset, 6);
  man.Riding = 1;
  man.Speed = 600;
  // Taking the horse away also has to end the ride and bring the riding speed of 600 down to 260;
  // otherwise the man would go on riding without a horse.
  man.RemoveHorse();
  EXPECT_EQ(man.Horse, nullptr);
  EXPECT_EQ(man.Riding, 0);
  EXPECT_EQ(man.Speed, 260);
}

TEST_F(ManRecordTest, ChildLeavesWithAnotherManOnly) {
  std::vector<std::int32_t> removed;
  // A child's id is the man's id plus 30000000, so man 500 gives 30000500. Clearing the table for
  // a map change must not report the own child, because it comes along.
  TheCharacterHooks().removeChild = [&](std::int32_t id) { removed.push_back(id); };
  Other(500).HasChild = 1;
  Own().HasChild = 1;
  ManManager()->RemoveMan(500);
  ManManager()->SaveOwnManAndClear();
  EXPECT_EQ(removed, std::vector<std::int32_t>{30000500});
}

// A map change has two halves: SaveOwnManAndClear keeps what the own man carries and empties the
// table, then RestoreOwnMan creates him anew at the given point. What was not saved, or is not set
// again by the hook, is lost.
TEST_F(ManRecordTest, OwnManKeepsWhatHeCarriesOverAMapChange) {
  Tqe_ManManager& men = *ManManager();
  Other(500);
  Own().Speed = 400;
  // Code 5 gives effect kind 2, which is the value expected after the change.
  Own().SetTimedEffect(5);
  Own().AuraEffectId = 77;
  Own().AuraDx = -3;
  Own().AttachFollower1(11);
  Own().GivePet(6, "pup");
  Own().Pet->Id = 4;
  OwnRole().Equipment[2] = {12000, 3, 1, 0};  // slot 3: drawn as look 2
  // A route belongs to the old map, so the restore must set it back to -1.
  men.RouteLeg = 2;
  TOds_ChildManager& children = *ChildManager();
  TOds_ChildMan& child = *children.ChildAt(children.AddChild(kOwnId + 30000000));
  // The restore hands the speed of 400 to the child through this pointer.
  children.OwnChild = &child;
  men.SaveOwnManAndClear();
  EXPECT_EQ(men.Count(), 0);
  // The looks come from the equipment and not from the old man: the role outlives the change, and
  // this hook dresses the new man from it.
  TheCharacterHooks().ownStateOntoMan = [](Tqe_Man& own) {
    const RoleEquipmentSlot& e = Role()->Equipment[2];
    own.SetLook(3, e.ItemId, e.SubValue, e.Value);
  };
  men.RestoreOwnMan(300, 400);
  ASSERT_NE(men.OwnMan, nullptr);
  // Only the own man comes back; the others have to be announced anew on the new map.
  EXPECT_EQ(men.IndexOfId(500), -1);
  EXPECT_EQ(Own().GetX(), 300);
  EXPECT_EQ(Own().Speed, 400);
  EXPECT_EQ(Own().TimedEffectKind, 2);
  EXPECT_EQ(Own().AuraEffectId, 77u);
  EXPECT_EQ(Own().AuraDx, -3);
  ASSERT_NE(Own().Follower1, nullptr);
  EXPECT_EQ(Own().Follower1->Type, 11);
  ASSERT_NE(Own().Pet, nullptr);
  EXPECT_EQ(Own().Pet->Name, "pup");
  EXPECT_EQ(Own().Look[1].ItemId, 12000);
  EXPECT_EQ(men.RouteLeg, -1);
  EXPECT_EQ(child.Speed, 400) << "the own child who follows keeps the own man's pace";
}

TEST_F(ManRecordTest, HorseCarriedOverTheMapChangeIsRiddenAgain) {
  Tqe_ManManager& men = *ManManager();
  // The horse is kept in the manager's fields and not on a man, so it survives the clearing. The
  // restore builds a new horse from them and then resets HorseCarried, so that the same horse is
  // not handed out again at the next change.
  men.HorseCarried = 1;
  men.HorseKind = 3;
  men.HorseName = "Swift";
  men.SavedRiding = 1;
  men.SaveOwnManAndClear();
  men.RestoreOwnMan(10, 10);
  ASSERT_NE(Own().Horse, nullptr);
  EXPECT_EQ(Own().Horse->Name, "Swift");
  EXPECT_EQ(Own().Horse->State, Tqe_Horse::kRidden);
  EXPECT_EQ(men.HorseCarried, 0);
}

TEST_F(ManRecordTest, WalkToStartsHalfwayAndHeadsForTheDestination) {
  Tqe_Man& man = Other(500);
  man.PlaceAt(100, 100, 0);
  // The first pair is the next point of the way, the second the final destination. The man is put
  // halfway to the next point at once, from 100 to 150, and the segment starts there.
  man.WalkTo(200, 100, 300, 100);
  EXPECT_EQ(man.GetX(), 150);
  EXPECT_EQ(man.DestX, 300);
  EXPECT_EQ(man.SegmentStartX, 150);
  EXPECT_EQ(man.MotionState, kMotionWalking);
  EXPECT_EQ(man.Direction, 6);
  // Another man's walk does not count: the answer is -1 until the own man walks.
  EXPECT_EQ(ManManager()->OwnWalkDirection(), -1);
  Own().WalkTo(Own().GetX(), Own().GetY() - 50, Own().GetX(), Own().GetY() - 100);
  EXPECT_EQ(ManManager()->OwnWalkDirection(), 0);
}

TEST_F(ManRecordTest, PackingAndSmallClassifiers) {
  EXPECT_EQ(WordToBytes(0x1234), "\x34\x12");
  // Positions count from 1 and the low byte comes first: 01 02 00 00 is 1 + 2 * 256 = 513. The
  // length is given because the text contains zero bytes, at which a plain literal would end.
  EXPECT_EQ(DWordAt(Bytes("\x01\x02\x00\x00", 4), 1), 513u);
  EXPECT_EQ(DWordAt(Bytes("x\x01\x02\x00\x00", 5), 2), 513u);
  // Four bytes must remain from the position on, and position 0 does not exist.
  EXPECT_THROW(DWordAt("abc", 1), RangeError);
  EXPECT_THROW(DWordAt("abcd", 0), RangeError);
  EXPECT_TRUE(IsAsterisk('*'));
  EXPECT_TRUE(IsOne(1));
  EXPECT_FALSE(IsOne(2));
  // The pairs sit on the edges of the bands: up to 24 gives mood 3, 25 to 49 mood 4, 50 to 75 mood
  // 0 and 76 to 100 mood 2. A value above 100 falls back to 0.
  const std::pair<std::int32_t, int> moods[] = {{24, 3}, {25, 4}, {49, 4}, {50, 0}, {75, 0},
                                                {76, 2}, {100, 2}, {101, 0}};
  for (const auto& [value, mood] : moods) EXPECT_EQ(PetMoodOf(value), mood) << value;
}

TEST_F(ManRecordTest, SceneFamilies) {
  // The family is mostly the scene number divided by 100, as 1305 gives 13 and 10712 gives 107.
  // Some numbers go their own way: 2000 gives 2, and the neighbours 9804 and 9805 give 7 and -1,
  // while 9852 follows the rule with 98.
  const std::pair<std::uint16_t, int> cases[] = {{1305, 13}, {2000, 2},  {9852, 98}, {9804, 7},
                                                 {9805, -1}, {10712, 107}, {8100, 81}, {0, 0}};
  for (const auto& [scene, family] : cases) EXPECT_EQ(SceneFamilyOf(scene), family) << scene;
}

TEST_F(ManRecordTest, RingPointsAndNoFreeSpotWhereEverythingIsBlocked) {
  // A circle of radius 60 on the ground around (100, 200), seen flattened to half its height.
  const auto ring = RingPoints8(100, 100, 60);
  // The points run in the order of the directions, from up round by the left. A diagonal point
  // lies 60 * 0.707 = 42 px to the side and half of that, 21 px, up or down, which gives (58, 79)
  // for point 1.
  const ScreenPoint expected[] = {{100, 70}, {58, 79}, {40, 100}, {58, 121},
                                  {100, 130}, {142, 121}, {160, 100}, {142, 79}};
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(ring[k], expected[k]) << k;
  // A picture scene without its renderer counts every cell as blocked.
  for (std::uint8_t d = 0; d < 8; ++d) EXPECT_FALSE(FindFreeSpotAround(100, 100, 60, d).has_value());
}

// On zone and home maps a ring point is free when the map's grid walks to it from the own
// child's cell; without an own child no point is.
TEST_F(ManRecordTest, OnZoneAndHomeMapsTheFreeSpotIsOneTheOwnChildCanWalkTo) {
  for (const std::uint8_t kind : {6, 8}) {
    Scene().SceneKind = kind;
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    TheCharacterHooks().gridWalkBetween = [&](std::int32_t fromX, std::int32_t fromY, std::int32_t x, std::int32_t y) {
      asked.emplace_back(fromX, fromY);
      return x > 100 && y < 100;  // only ring point 7 (up-right)
    };
    // The search starts from the own child's place, so without a child there is nothing to walk
    // from.
    EXPECT_FALSE(FindFreeSpotAround(100, 100, 60, 4).has_value()) << int(kind) << ": no own child";
    TOds_ChildManager& children = *ChildManager();
    TOds_ChildMan& child = *children.ChildAt(children.AddChild(kOwnId + 30000000));
    child.X = 90;
    child.Y = 95;
    children.OwnChild = &child;
    // Direction 4 asks for the point below, which the grid refuses; the search has to go on round
    // the ring until it reaches point 7.
    const auto spot = FindFreeSpotAround(100, 100, 60, 4);
    ASSERT_TRUE(spot.has_value()) << int(kind);
    EXPECT_EQ(*spot, (ScreenPoint{142, 79})) << int(kind);
    ASSERT_FALSE(asked.empty());
    // The very first question already starts from the child's place, so the call without a child
    // cannot have asked from anywhere else.
    EXPECT_EQ(asked.front(), (std::pair<std::int32_t, std::int32_t>{90, 95}));
    // The pointer is cleared before the child is removed, so that it never refers to a record that
    // is gone. The next kind then starts without an own child again.
    children.OwnChild = nullptr;
    children.RemoveChild(kOwnId + 30000000);
  }
  // The hook refers to a list that lives only inside the loop, so it must not stay installed.
  TheCharacterHooks().gridWalkBetween = nullptr;
  Scene().SceneKind = 0;
}

TEST_F(ManRecordTest, ItemLinksExpandedAndUnregisteredOnesDropped) {
  DefineItems({{11001, 1}, {11002, 1}});
  // A link in a text is a zero byte followed by five bytes: a 16-bit item id, a 16-bit value and
  // one more byte. The marker is built by count because the literal "\0" would convert to an empty
  // string.
  const Bytes link1 = Bytes(1, '\0') + fixture::BodyWriter().U16(11001).U16(0).U8(0).Body();
  const Bytes link2 = Bytes(1, '\0') + fixture::BodyWriter().U16(11002).U16(5).U8(0).Body();
  const Bytes shown = GbkString<"【】">();
  EXPECT_EQ(ExpandItemLinks("a" + link1 + "b" + link2 + "c", false), "a" + shown + "b" + shown + "c");
  // With the second argument true the hook is asked about each link. The one it denies disappears
  // with its marker and all five bytes, so b and c end up side by side.
  TheCharacterHooks().hasItemLink = [](const ItemLinkRecord& r) { return r.itemId == 11001; };
  EXPECT_EQ(ExpandItemLinks("a" + link1 + "b" + link2 + "c", true), "a" + shown + "bc");
  // A marker without its five bytes ends the expansion.
  EXPECT_EQ(ExpandItemLinks("a" + link1 + Bytes(1, '\0') + "xy", false), "a" + shown + Bytes(1, '\0') + "xy");
}

TEST_F(ManRecordTest, PlayerRecordsAreCutCleanedAndNeverReadPastTheirEnd) {
  Tqe_Player p(5);
  // Both names are longer than their 16 bytes, and the X behind the record shows that reading
  // stops at its end.
  Bytes record = fixture::PlayerRecord({"ABCDEFGHIJKLMNOPQRS", "a nickname longer than 16", 3, 4, 0, 0, 9}) + "X";
  p.ReadFromServer(record);
  EXPECT_EQ(record, "X");
  EXPECT_EQ(p.Name, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(p.Nickname, "a nickname longe");
  EXPECT_EQ(p.Appearance, 3);
  EXPECT_EQ(p.PartyId, 9);

  Bytes spaced = fixture::PlayerRecord({"a b", "", 1, 1, 0, 0, 0});
  p.ReadFromServer(spaced);
  EXPECT_EQ(p.Name, "a$b");

  // The cuts leave nothing, a piece of the start, and all but the last byte. Each is refused
  // without taking anything from the input, and the name from the earlier record stays.
  const Bytes whole = fixture::PlayerRecord({"Cut", "Short", 1, 2, 3, 4, 5});
  for (std::size_t n : {std::size_t{0}, std::size_t{3}, whole.size() - 1}) {
    SCOPED_TRACE(n);
    Bytes cut = whole.substr(0, n);
    EXPECT_THROW(p.ReadFromServer(cut), RangeError);
    EXPECT_EQ(cut.size(), n);
    EXPECT_EQ(p.Name, "a$b");
  }
}

TEST_F(ManRecordTest, PlayerTableLookupsAndMemberships) {
  Tqe_PlayerManager players;
  const int a = players.AddPlayer(1), b = players.AddPlayer(2);
  // The search ignores the case of the ASCII letters, while the double-byte character behind them
  // has to match as it is.
  players.PlayerAt(a)->Name = Bytes("HERO\xB0\xA1", 6);
  players.PlayerAt(b)->Name = "zed";
  EXPECT_EQ(players.IndexOfName(Bytes("hero\xB0\xA1", 6)), a);
  EXPECT_EQ(players.IndexOfName("ZED"), b);
  EXPECT_EQ(players.IndexOfName("nobody"), -1);

  players.PlayerAt(a)->OrgId = 7;
  players.PlayerAt(b)->OrgId = 7;
  // Moves every member of organisation 7 to 8, and ClearOrg then takes them all out. Each step is
  // checked on a different player.
  players.MoveOrg(7, 8);
  EXPECT_EQ(players.PlayerAt(b)->OrgId, 8);
  players.ClearOrg(8);
  EXPECT_EQ(players.PlayerAt(a)->OrgId, 0);

  // The two bytes in front are passed over. An entry is a 32-bit player id and a title of 8 bytes,
  // 12 bytes in all, so the second one with only 6 is ignored and player 1 gets no title.
  Bytes titles(2, '\0');
  titles += fixture::BodyWriter().U32(2).FixedName("TITLE_TOO_LONG", 8).Body();
  titles += fixture::BodyWriter().U32(1).FixedName("boss", 8).Body().substr(0, 6);  // cut short
  players.ReadFactionTitles(titles);
  EXPECT_EQ(players.PlayerAt(b)->FactionTitle, "TITLE_TO");
  EXPECT_EQ(players.PlayerAt(a)->FactionTitle, "");

  players.PlayerAt(a)->FactionId = 3;
  players.PlayerAt(b)->FactionId = 3;
  // With a player id only that player leaves, and his title goes too. With 0 as the id, as further
  // down, everybody in the given faction leaves.
  players.LeaveFaction(2, 0);
  EXPECT_EQ(players.PlayerAt(b)->FactionId, 0);
  EXPECT_EQ(players.PlayerAt(b)->FactionTitle, "");
  EXPECT_EQ(players.PlayerAt(a)->FactionId, 3);
  players.LeaveFaction(0, 3);
  EXPECT_EQ(players.PlayerAt(a)->FactionId, 0);

  // The byte pair A1 40 inside a name is shown as A1 B7 in notices; the single letters around it
  // stay.
  players.PlayerAt(a)->Name = Bytes("x\xA1\x40y", 4);
  EXPECT_EQ(players.PlayerAt(a)->GetNoticeName(), Bytes("x\xA1\xB7y", 4));
}

TEST_F(ManRecordTest, RemovingAPlayerTellsTheMessageWindow) {
  std::vector<std::string> told;
  TheCharacterHooks().notifyFriendOnline = [&](std::int32_t id, std::uint8_t state) {
    told.push_back(std::to_string(id) + "/" + std::to_string(state));
  };
  Tqe_PlayerManager& players = *PlayerManager();
  players.AddPlayer(600);
  players.RemovePlayer(600);
  // The second call finds no entry and must stay silent, or the window would be told twice about
  // one player.
  players.RemovePlayer(600);  // gone: nothing more
  EXPECT_EQ(told, std::vector<std::string>{"600/2"});
  EXPECT_EQ(players.IndexOfId(600), -1);
}

TEST_F(ManRecordTest, MarkedPlayersShowTheirMarkAndHighlightedOnesTheirFlag) {
  Tqe_PlayerManager& players = *PlayerManager();
  players.AddPlayer(700);
  const std::int32_t ids[] = {700};
  // Marked before any man with this id exists: the mark is kept with the players, and the man
  // created afterwards takes it over. The highlight id works the same way for man 701.
  players.MarkPlayers(ids);
  players.HighlightId = 701;
  EXPECT_EQ(Other(700).EffectBits & kEffectMarkRing, kEffectMarkRing);
  EXPECT_EQ(Other(701).Highlighted, 1);
  players.UnmarkPlayers(ids);
  EXPECT_EQ(Other(700).EffectBits & kEffectMarkRing, 0u);
}

TEST_F(ManRecordTest, FactionAndGuildNamesComeFromTheirTables) {
  Tqe_OrgManager& orgs = *OrgManager();
  // The record has 60 bytes in front, then a length byte and the name; 5 is the length of "Blade".
  // Loading uses up the whole text.
  Bytes org = fixture::BodyWriter().Raw(Bytes(60, '\0')).U8(5).Raw("Blade").Body();
  orgs.OrgAt(orgs.AddOrg(9))->LoadFromText(org);
  EXPECT_TRUE(org.empty());
  Tqe_PlayerManager& players = *PlayerManager();
  Tqe_Player& p = *players.PlayerAt(players.AddPlayer(800));
  p.OrgId = 9;
  // The player entry keeps its own copy of the name, filled in here from the id. An id that is not
  // in the table gives an empty name.
  ManManager()->RefreshOrgNames();
  EXPECT_EQ(p.OrgName, "Blade");
  EXPECT_EQ(Tqe_ManManager::OrgNameOf(10), "");

  // The name field is 8 bytes wide, so "LongSectName" arrives as "LongSect". The 16-bit 4 in front
  // of it is the id by which the faction is looked up.
  Bytes faction = fixture::BodyWriter().I32(800).U16(4).FixedName("LongSectName", 8).Body();
  faction += Bytes(32, '\0');
  FactionManager()->LoadFactions(1, faction);
  EXPECT_EQ(Tqe_ManManager::FactionNameOf(4), "LongSect");
  p.FactionId = 4;
  ManManager()->RefreshFactionNames();
  EXPECT_EQ(p.FactionName, "LongSect");
}

}  // namespace
}  // namespace xv::test
