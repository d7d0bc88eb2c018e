// The handlers of the characters on the map and of the players, factions, guilds and parties:
// a body in, the tables' state out; a body cut short keeps what came before the cut.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "messages/character_messages.h"
#include "messages/contest_ports.h"
#include "resources/script_setting.h"
#include "world/characters/world_population.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;
using fixture::BodyWriter;
using fixture::ManFields;

// The id and map take six bytes ahead of the record. Entries carry no count or separator, so a
// message with several men is their plain concatenation.
Bytes ManEntry(std::int32_t id, std::uint16_t map, const Bytes& record) {
  return BodyWriter().I32(id).U16(map).Raw(record).Body();
}

ManFields Fields(std::uint16_t x, std::uint16_t y, const char* name) {
  ManFields f;
  f.x = x;
  f.y = y;
  f.name = name;
  return f;
}

// One walk record is twelve bytes: the id, the position the man starts from and the position he
// goes to.
Bytes Walk(std::int32_t id, std::uint16_t x, std::uint16_t y, std::uint16_t toX, std::uint16_t toY) {
  return BodyWriter().I32(id).U16(x).U16(y).U16(toX).U16(toY).Body();
}

// The last two values of the record are the faction number and the party number, so entries built
// here belong to no faction, and to no party unless one is passed.
Bytes PlayerEntry(std::int32_t id, const char* name, std::uint16_t party = 0) {
  return BodyWriter().I32(id).Raw(fixture::PlayerRecord({name, "", 1, 1, 0, 0, party})).Body();
}

// Man and Player look the id up again on each call and give nullptr for an id that is not in the
// table. Tests therefore see the present entry after a handler has changed the table, and can
// check absence directly.
class CharacterMessagesTest : public WorldTest {
 protected:
  Tqe_StageCtrl& Ctrl() { return *StageCtrl(); }
  Tqe_ManManager& Men() { return *ManManager(); }
  Tqe_Man* Man(std::int32_t id) { return Men().ManAt(Men().IndexOfId(id)); }
  Tqe_Player* Player(std::int32_t id) { return PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(id)); }
};

TEST_F(CharacterMessagesTest, MenEnterWithTheirRecordsAndACutRecordEndsTheMessage) {
  const Bytes body = ManEntry(20001, 1000, fixture::ManRecordFull(Fields(100, 200, "One"))) +
                     ManEntry(20002, 3345, fixture::ManRecordFull(Fields(300, 400, "Two")));
  // Both men arrive in one body, and the map number alone separates them: 1000 leaves the special
  // figure at 0, 3345 turns it on with figure 10102.
  HandleMenEnter(Ctrl(), body);
  ASSERT_NE(Man(20001), nullptr);
  EXPECT_EQ(Man(20001)->GetName(), "One");
  EXPECT_EQ(Man(20001)->MapId, 1000);
  EXPECT_EQ(Man(20001)->GetX(), 100);
  EXPECT_EQ(Man(20001)->SpecialFigure, 0);
  EXPECT_EQ(Man(20002)->SpecialFigure, 1);  // map 3345's figure
  EXPECT_EQ(Man(20002)->SpecialFigureId, 10102);

  // The fourth man's entry is cut to 50 bytes, six of them id and map, so his record runs out
  // while it is read. Entries are applied one at a time: the third man stays although the call
  // ends with RangeError, and the fourth is never added.
  const Bytes cut = ManEntry(20003, 1000, fixture::ManRecordFull(Fields(1, 2, "Three"))) +
                    ManEntry(20004, 1000, fixture::ManRecordFull(Fields(5, 6, "Four"))).substr(0, 50);
  EXPECT_THROW(HandleMenEnter(Ctrl(), cut), RangeError);
  ASSERT_NE(Man(20003), nullptr);
  EXPECT_EQ(Man(20003)->GetName(), "Three");
  EXPECT_EQ(Man(20004), nullptr);
}

TEST_F(CharacterMessagesTest, MenRecordsRefreshPresentMenAndAddNewOnes) {
  HandleMenEnter(Ctrl(), ManEntry(20001, 1000, fixture::ManRecordFull(Fields(100, 200, "One"))));
  HandleMenRecords(Ctrl(), ManEntry(20001, 1001, fixture::ManRecordFull(Fields(110, 210, "Uno"))) +
                               ManEntry(20005, 3345, fixture::ManRecordFull(Fields(7, 8, "Five"))));
  // Man 20001 was refreshed in place and 20005 added, which with the one man already in the table
  // makes three. A second entry for 20001 would give four.
  EXPECT_EQ(Men().Count(), 3);
  EXPECT_EQ(Man(20001)->GetName(), "Uno");
  EXPECT_EQ(Man(20001)->MapId, 1001);
  EXPECT_EQ(Man(20005)->GetX(), 7);
  EXPECT_EQ(Man(20005)->SpecialFigure, 0);  // no special figure from this message
}

TEST_F(CharacterMessagesTest, ShortRecordsMarkVehicleArrivalsGroupsAndSpecialFigures) {
  HandleMenEnter(Ctrl(), ManEntry(20001, 1000, fixture::ManRecordFull(Fields(1, 1, "Old"))));
  struct Case {
    std::int32_t id;
    std::uint16_t vehicle;
    std::uint8_t arrival;
  } cases[] = {{20010, 47100, 0}, {20011, 47115, 1}, {20001, 47115, 0}};  // 20001 was present
  // The vehicle travels in follower1. Only 20011 counts as arriving: his vehicle is 47115 and he
  // is new to the map. 20010 is new but rides 47100, and 20001 has the right vehicle but was
  // already there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ManFields f = Fields(50, 60, "");
    f.follower1 = c.vehicle;
    HandleMenRecords2(Ctrl(), ManEntry(c.id, 1000, fixture::ManRecordShort(f)));
    EXPECT_EQ(Man(c.id)->VehicleArrival, c.arrival);
  }
  EXPECT_EQ(Man(20001)->GetName(), "Old");  // the short record carries no names

  // A party member of a party led by 20030: the group is made and he joins it; map 3345 still
  // gives the special figure.
  HandlePlayerRecords(Ctrl(), PlayerEntry(20030, "Lead", 5) + PlayerEntry(20031, "Mate", 5));
  // The player records go in first because the party's leader is looked up in the player table,
  // and the member's party number 5 comes from his player record. Party 6 names the same leader,
  // yet the group takes its name from party 5, the member's own.
  HandlePartyRecords(Ctrl(), BodyWriter().U16(5).I32(20030).U8(4).Raw("Band").Body() +
                                 BodyWriter().U16(6).I32(20030).U8(1).Raw("x").Body());
  Scene().SceChanging = 0;
  HandleMenRecords2(Ctrl(), ManEntry(20031, 3345, fixture::ManRecordShort(Fields(1, 1, ""))));
  Tqe_Group* group = GroupManager()->GroupOfLeader(20030);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Name, "Band");
  // Only the man who just came onto the map is counted; the leader 20030 is not listed among the
  // members.
  EXPECT_EQ(group->MemberCount, 1);
  EXPECT_EQ(group->Members[0], 20031);
  EXPECT_EQ(Man(20031)->SpecialFigure, 1);
}

TEST_F(CharacterMessagesTest, WalkRecordsMoveOthersButNotTheOwnMan) {
  HandleMenEnter(Ctrl(), ManEntry(20001, 1000, fixture::ManRecordFull(Fields(100, 100, "One"))) +
                             ManEntry(20002, 1000, fixture::ManRecordFull(Fields(500, 500, "Two"))));
  Own().PlaceAt(1200, 900, 4);
  // The body mixes four kinds of record: another man, the own man, an id that is not on the map
  // and a record one byte short of its twelve. The unknown id is passed over without ending the
  // message, so the RangeError comes from the last record.
  const Bytes body = Walk(20001, 100, 100, 160, 100) + Walk(static_cast<std::int32_t>(kOwnId), 1200, 900, 10, 10) +
                     Walk(99999, 1, 1, 2, 2) + Walk(20002, 500, 500, 500, 560).substr(0, 11);
  EXPECT_THROW(HandleMenWalk(Ctrl(), body), RangeError);
  EXPECT_EQ(Man(20001)->DestX, 160);
  EXPECT_EQ(Man(20001)->MotionState, kMotionWalking);
  // The step from x 100 to 160 at the same y turns the man to direction 6.
  EXPECT_EQ(Man(20001)->Direction, 6);
  EXPECT_EQ(Own().DestX, 1200);  // the own man's echo is ignored
  EXPECT_EQ(Own().MotionState, kMotionStanding);
  EXPECT_EQ(Man(20002)->DestY, 500);  // the cut record is not applied
}

TEST_F(CharacterMessagesTest, PlacedMovedLeavingVehicleAndMark) {
  HandleMenEnter(Ctrl(), ManEntry(20001, 1000, fixture::ManRecordFull(Fields(100, 100, "One"))));
  // Index 3 is just a recognisable value: placing another man must leave the selection alone, and
  // placing the own man must clear it to -1.
  Men().SelectedIndex = 3;
  HandleManPlaced(Ctrl(), BodyWriter().I32(20001).U16(40).U16(50).U8(12).Body());
  EXPECT_EQ(Man(20001)->GetX(), 40);
  EXPECT_EQ(Man(20001)->Direction, 4);  // no direction 12: facing down
  EXPECT_EQ(Men().SelectedIndex, 3);
  HandleManPlaced(Ctrl(), BodyWriter().I32(static_cast<std::int32_t>(kOwnId)).U16(60).U16(70).U8(2).Body());
  EXPECT_EQ(Own().GetX(), 60);
  EXPECT_EQ(Men().SelectedIndex, -1);
  // The direction byte is missing here. The position before it is complete but is not applied, so
  // x stays 40: a placement is read whole before it changes the man.
  EXPECT_THROW(HandleManPlaced(Ctrl(), BodyWriter().I32(20001).U16(1).U16(2).Body()), RangeError);
  EXPECT_EQ(Man(20001)->GetX(), 40);

  // Unlike a placement, this message carries a map number between the id and the position.
  HandleManMoved(Ctrl(), BodyWriter().I32(20001).U16(1001).U16(8).U16(9).U8(1).Body());
  EXPECT_EQ(Man(20001)->MapId, 1001);
  EXPECT_EQ(Man(20001)->GetY(), 9);

  // A vehicle id creates the follower and 0 removes it, so the same message serves for mounting
  // and dismounting.
  HandleManVehicle(Ctrl(), BodyWriter().I32(20001).U16(47120).Body());
  ASSERT_NE(Man(20001)->Follower1, nullptr);
  HandleManVehicle(Ctrl(), BodyWriter().I32(20001).U16(0).Body());
  EXPECT_EQ(Man(20001)->Follower1, nullptr);

  // The kinds do not follow the mark numbers: 3 gives 4 and 4 gives 3, while 5 and 9 both give 2.
  // Mark 0 comes last so that it has to clear the kind left by the one before.
  const std::pair<std::uint8_t, std::int32_t> marks[] = {{1, 1}, {2, 1}, {3, 4}, {4, 3}, {5, 2}, {9, 2}, {0, 0}};
  for (const auto& [mark, kind] : marks) {
    HandleManMark(Ctrl(), BodyWriter().I32(20001).U8(mark).Body());
    EXPECT_EQ(Man(20001)->TimedEffectKind, kind) << int(mark);
  }

  HandleManLeaves(Ctrl(), BodyWriter().I32(20001).Body());
  HandleManLeaves(Ctrl(), BodyWriter().I32(20001).Body());  // gone: nothing
  EXPECT_EQ(Man(20001), nullptr);
  EXPECT_NE(Player(20001), nullptr);  // the player entry outlives the man
}

TEST_F(CharacterMessagesTest, TheOwnManMovedToAnotherMapEndsWhatRanOnTheOldOne) {
  // The effect state is set by hand so that the zeros below can only come from the handler. The
  // message moves the own man, so the scene's map follows him.
  Scene().EffectRunning = 1;
  Scene().EffCount = 2;
  HandleManMoved(Ctrl(), BodyWriter().I32(static_cast<std::int32_t>(kOwnId)).U16(1000).U16(30).U16(40).U8(2).Body());
  EXPECT_EQ(Scene().MapId, 1000);
  EXPECT_EQ(Scene().EffectRunning, 0);
  EXPECT_EQ(Scene().EffCount, 0);
}

TEST_F(CharacterMessagesTest, LooksOfOthersAndEquipmentOfTheOwnCharacter) {
  HandleMenEnter(Ctrl(), ManEntry(20001, 1000, fixture::ManRecordFull(Fields(1, 1, "One"))));
  // After the id come six-byte records: slot byte, item, value and one more byte. Here slot 1
  // lands in Look[0] and slot 6 in Look[2], so the slot number is not the index of the look.
  HandleEquip(Ctrl(), BodyWriter().I32(20001).U8(1).U16(11001).U16(3).U8(4).U8(6).U16(13001).U16(0).U8(0).Body());
  EXPECT_EQ(Man(20001)->Look[0].ItemId, 11001);
  EXPECT_EQ(Man(20001)->Look[0].Value, 3);
  EXPECT_EQ(Man(20001)->Look[2].ItemId, 13001);
  // Byte 26 clears kind 6, byte 25 has no picture, byte 10 clears the first two.
  HandleUnequip(Ctrl(), BodyWriter().I32(20001).U8(25).U8(26).Body());
  EXPECT_EQ(Man(20001)->Look[2].ItemId, 0);
  EXPECT_EQ(Man(20001)->Look[0].ItemId, 11001);
  HandleUnequip(Ctrl(), BodyWriter().I32(20001).U8(10).Body());
  EXPECT_EQ(Man(20001)->Look[0].ItemId, 0);

  const std::int32_t own = static_cast<std::int32_t>(kOwnId);
  // For the own character, slot 3 is Equipment[2] and also shows as Look[1]. The message repeats
  // an item that already lies in the slot; it stays there with State 0.
  OwnRole().Equipment[2] = {12005, 7, 1, 18};  // the own change waits for the server
  HandleEquip(Ctrl(), BodyWriter().I32(own).U8(3).U16(12005).U16(7).U8(1).Body());
  EXPECT_EQ(OwnRole().Equipment[2].ItemId, 12005);
  EXPECT_EQ(OwnRole().Equipment[2].State, 0);
  EXPECT_EQ(Own().Look[1].ItemId, 12005);
  // The slot is emptied before the message arrives, so the handler meets an empty entry and still
  // has to remove the item from the figure.
  OwnRole().Equipment[2].ItemId = 0;  // taken off by the own request
  HandleUnequip(Ctrl(), BodyWriter().I32(own).U8(3).Body());
  EXPECT_EQ(OwnRole().Equipment[2].ItemId, 0);
  EXPECT_EQ(Own().Look[1].ItemId, 0);
  // A record cut short keeps the records before it.
  EXPECT_THROW(HandleEquip(Ctrl(), BodyWriter().I32(20001).U8(1).U16(11009).U16(0).U8(0).U8(3).U16(1).Body()),
               RangeError);
  // The second record has only three of its six bytes. It ends the message with RangeError after
  // the first has already changed the look.
  EXPECT_EQ(Man(20001)->Look[0].ItemId, 11009);
}

TEST_F(CharacterMessagesTest, PlayerListsRefreshAHeldIdInsteadOfAddingASecondEntry) {
  std::vector<std::int32_t> online;
  // The hook stands in for the friend notice and records only state 1, the one counted here.
  TheCharacterHooks().notifyFriendOnline = [&](std::int32_t id, std::uint8_t state) {
    if (state == 1) online.push_back(id);
  };
  HandlePlayerRecords(Ctrl(), PlayerEntry(30001, "First") + PlayerEntry(30002, "Second"));
  const int count = PlayerManager()->Count();
  // Both records carry an id that is already held, so the count stays and the last name wins. The
  // notice is sent per record, not per player, which is why the id appears twice.
  HandleFriendOnline(Ctrl(), PlayerEntry(30001, "Again") + PlayerEntry(30001, "Thrice"));
  EXPECT_EQ(PlayerManager()->Count(), count);
  EXPECT_EQ(Player(30001)->Name, "Thrice");
  EXPECT_EQ(online, (std::vector<std::int32_t>{30001, 30001}));

  // A record cut short ends the list; the one before stays.
  const Bytes cut = PlayerEntry(30003, "Third") + PlayerEntry(30004, "Fourth").substr(0, 7);
  EXPECT_THROW(HandlePlayerRecords(Ctrl(), cut), RangeError);
  EXPECT_NE(Player(30003), nullptr);
  // The cut comes three bytes into the record. Either no entry or an entry with an empty name is
  // accepted, but never a partly read name.
  EXPECT_EQ(Player(30004) ? Player(30004)->Name : Bytes(), "");
}

TEST_F(CharacterMessagesTest, PartyRecordsStopAtANegativeLeaderKeepingEarlierOnes) {
  HandlePlayerRecords(Ctrl(), PlayerEntry(30010, "Lead"));
  const Bytes body = BodyWriter().U16(1).I32(30010).U8(2).Raw("P1").Body() +
                     BodyWriter().U16(2).I32(-5).U8(2).Raw("P2").Body() +
                     BodyWriter().U16(3).I32(30010).U8(2).Raw("P3").Body();
  // The leader -5 throws at the second record. Party 1 is already stored, and party 3 is never
  // reached although its own record is sound.
  EXPECT_THROW(HandlePartyRecords(Ctrl(), body), RangeError);
  Tqe_PartyManager& parties = *PartyManager();
  // An assertion rather than an expectation, because the next line uses the index to reach the
  // party.
  ASSERT_GE(parties.IndexOfId(1), 0);
  EXPECT_EQ(parties.PartyAt(parties.IndexOfId(1))->LeaderId, 30010);
  EXPECT_EQ(parties.IndexOfId(2), -1);
  EXPECT_EQ(parties.IndexOfId(3), -1);
  // A rest of six bytes or fewer ends it too.
  EXPECT_THROW(HandlePartyRecords(Ctrl(), BodyWriter().U16(4).I32(30010).Body()), RangeError);
  // A leader unknown to the player table leads as nobody.
  HandlePartyRecords(Ctrl(), BodyWriter().U16(7).I32(123).U8(0).Body());
  // Party 7 itself is stored; only its leader falls back to 0.
  EXPECT_EQ(parties.PartyAt(parties.IndexOfId(7))->LeaderId, 0);
}

TEST_F(CharacterMessagesTest, GuildRecordsNamesAndTheTraditionalScript) {
  const Bytes traditional = GbkString<"扛">();
  HandlePlayerRecords(Ctrl(), BodyWriter().I32(30020).Raw(fixture::PlayerRecord({"M", "", 1, 1, 0, 9, 0})).Body());
  // The guild number is followed by 60 bytes, then by the length of the name and the name itself.
  // The length counts GBK bytes, so one Chinese character and "x" make 3.
  const Bytes body = BodyWriter().U16(9).Raw(Bytes(60, '\0')).U8(static_cast<std::uint8_t>(traditional.size() + 1))
                         .Raw(traditional + "x").Body();
  // With script 1 the name is kept as received; with 0 the character is converted and the "x"
  // passes through unchanged. The name reaches the player through guild number 9 in his record.
  for (const std::int32_t script : {1, 0}) {
    SCOPED_TRACE(script);
    SetChineseType(script);
    HandleOrgRecords(Ctrl(), body);
    EXPECT_EQ(Player(30020)->OrgName, script == 1 ? traditional + "x" : GbkString<"百">() + "x");
    // The guild is removed so that the second pass stores it anew instead of meeting the entry of
    // the first.
    OrgManager()->RemoveOrg(9);
  }
  // The script is a global setting and would otherwise carry over into later tests.
  SetChineseType(0);
}

// Message 170 is the server's list of the own martial arts: it replaces every entry.
TEST_F(CharacterMessagesTest, SmallRepliesArtListValuesAndTitles) {
  OwnRole().MartialArts[0] = {7, 9, 9, 1001};
  OwnRole().MartialArts[1] = {7, 9, 9, 1002};
  OwnRole().ArtCount = 2;
  // One art takes eight bytes: id, level and a signed proficiency. The four bytes left over are
  // too few for another and are dropped without an error, unlike the cut records of the list
  // messages above.
  HandleRoleRecords(Ctrl(), BodyWriter().U16(2101).U16(2).I32(-3).Raw("xxxx").Body());
  EXPECT_EQ(OwnRole().ArtCount, 1);
  const RoleMartialArt& first = OwnRole().MartialArts[0];
  EXPECT_EQ(first.Id, 2101);
  EXPECT_EQ(first.Level, 2);
  EXPECT_EQ(first.Proficiency, -3);
  EXPECT_EQ(first.First, 0);
  EXPECT_EQ(OwnRole().MartialArts[1].Id, 0) << "the old second art is gone";
  Bytes many;
  // Sixty arts are sent but the list holds 50, so the last one kept is number 50 at index 49 and
  // the other ten are ignored.
  for (int i = 0; i < 60; ++i) many += BodyWriter().U16(static_cast<std::uint16_t>(i + 1)).U16(0).I32(0).Body();
  HandleRoleRecords(Ctrl(), many);
  EXPECT_EQ(OwnRole().ArtCount, 50);
  EXPECT_EQ(OwnRole().MartialArts[49].Id, 50);

  HandlePlayerRecords(Ctrl(), PlayerEntry(30030, "P"));
  HandlePlayerValue(Ctrl(), BodyWriter().I32(30030).U16(812).Body());
  EXPECT_EQ(Player(30030)->TitlePicture, 812);
  // Sub-code 3 carries the player id and then further values, the first of which becomes MaxQi.
  // Without those values, or without even the sub-code, the read throws.
  HandleRoleFlags(Ctrl(), BodyWriter().U8(3).I32(30030).I32(5000).I32(424242).I32(1).Body());
  EXPECT_EQ(Player(30030)->MaxQi, 5000u);
  EXPECT_THROW(HandleRoleFlags(Ctrl(), BodyWriter().U8(3).I32(30030).Body()), RangeError);
  EXPECT_THROW(HandleRoleFlags(Ctrl(), std::string_view{}), RangeError) << "no sub-code to read";

  HandleGameDate(Ctrl(), BodyWriter().I32(1234).I32(5).Body());
  EXPECT_EQ(GameClockBase, 1234);
  // Nothing is compared: the call only has to accept an arbitrary body without throwing.
  HandleMessage3(Ctrl(), "anything");
}

TEST_F(CharacterMessagesTest, RaceSignUpHandsOtherSubCodesToTheEventHandler) {
  ResetItemTables();
  // The tables were just reset, so a count of 1 comes from this record alone. Sub-code 209 fills
  // the inlay table and sub-code 2 shows one message box, both through the same entry point.
  HandleRaceSignUp(Ctrl(), BodyWriter().U8(209).Raw(Bytes(kInlayRecordSize, '\x01')).Body());
  EXPECT_EQ(InlayCount, 1);
  HandleRaceSignUp(Ctrl(), "\x02");
  EXPECT_EQ(services.Boxes.size(), 1u);
  EXPECT_THROW(HandleRaceSignUp(Ctrl(), "\x01short"), RangeError);
  // Sub-code 1: the match account and password, ten bytes each, to the result window.
  std::vector<std::pair<Bytes, Bytes>> shown;
  ContestPortSet().showSignUpResult = [&](std::string_view account, std::string_view password) {
    shown.emplace_back(account, password);
  };
  // The sub-code is a string of its own because a hex escape takes in all hex digits that follow
  // it, and "0123456789" would be swallowed. The trailing "more" lies behind the two ten-byte
  // fields and is ignored.
  HandleRaceSignUp(Ctrl(), Bytes("\x01") + "0123456789" + "abcdefghij" + "more");
  // The port holds a reference to the local list shown, so it must be reset before the test
  // returns.
  ResetContestPorts();
  EXPECT_EQ(shown, (std::vector<std::pair<Bytes, Bytes>>{{"0123456789", "abcdefghij"}}));
}

TEST_F(CharacterMessagesTest, TheFamiliesAreRegisteredInTheDispatcher) {
  RegisterCharacterHandlers();
  RegisterPlayerHandlers();
  // The list joins the codes of both registration calls and does not say which call brings which.
  // The failure text casts the code to int, since a uint8_t would print as a character.
  for (const std::uint8_t code : {2, 6, 7, 23, 24, 48, 97, 98, 113, 134, 135, 3, 51, 64, 67, 68, 69, 96, 138, 150,
                                  169, 170})
    EXPECT_TRUE(HasServerMessageHandler(code)) << int(code);
}

}  // namespace
}  // namespace xv::test
