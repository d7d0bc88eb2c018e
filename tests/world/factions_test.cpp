// The faction and guild tables: the fixed sects, holes and the used slots, heads and officer
// seats, honour titles, guild records and ranks, the guild places.
#include <string>

#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "fixture_writers/body_writer.h"
#include "world/characters/world_population.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;
using fixture::BodyWriter;

// Each test works on the tables reached through the global managers: it fills them by direct calls
// or with message bodies built byte by byte in a BodyWriter, then reads them back through the
// lookups.
class FactionsTest : public WorldTest {
 protected:
  Tqe_FactionManager& Factions() { return *FactionManager(); }
  Tqe_OrgManager& Orgs() { return *OrgManager(); }
  // Seats an id directly, without a message. The rank counts from 1 while the row array counts
  // from 0, so rank 4 lands at index 3. Nothing is checked here: the code must have a title row
  // and the rank must be 1 to 7.
  void Hold(std::uint16_t code, int rank, std::int32_t id) {
    Factions().TitleHolders[static_cast<std::size_t>(Tqe_FactionManager::TitleRowOf(code))][static_cast<std::size_t>(rank - 1)] = id;
  }
};

TEST_F(FactionsTest, FixedSectsAreMadeWithTheTableAndNamedFromTheSectNames) {
  Tqe_FactionManager& f = Factions();
  EXPECT_EQ(f.Count(), 42);
  EXPECT_EQ(f.Top(), 42);
  for (const std::uint16_t id : {1, 9, 10, 23, 37, 38, 42}) {
    const Tqe_Faction* faction = f.FactionAt(f.IndexOfId(id));
    ASSERT_NE(faction, nullptr) << id;
    // All 42 ids exist from the start, but only 10 to 37 carry a name; 9 and 38 test both edges of
    // that range.
    const bool named = id >= 10 && id <= 37;
    EXPECT_EQ(faction->Name, named ? Bytes(SectName(id)) : Bytes()) << id;
  }
  EXPECT_EQ(f.IndexOfId(43), -1);
  // An unknown faction gives -1, which differs from the 0 of a faction that exists but has no
  // head.
  EXPECT_EQ(f.HeadOf(43), -1);
}

// Count is the number of factions held, while Top is the end of the highest used slot. Faction 120
// takes slot 42, so Top becomes 43; taking out faction 5 frees slot 4 and leaves Top alone.
TEST_F(FactionsTest, RemovedFactionLeavesAHoleTheNextOneFills) {
  Tqe_FactionManager& f = Factions();
  f.SetFaction(900, 120, "0123456789abcdefghijKLM");
  EXPECT_EQ(f.FactionAt(f.IndexOfId(120))->Name, "0123456789abcdefghij") << "names keep 20 bytes";
  EXPECT_EQ(f.HeadOf(120), 900);
  EXPECT_TRUE(f.IsFactionHead(120, 900));
  Tqe_Player& member = *PlayerManager()->PlayerAt(PlayerManager()->AddPlayer(901));
  member.FactionId = 5;
  member.FactionName = "x";
  f.RemoveFaction(5);
  EXPECT_EQ(member.FactionId, 0) << "its members leave it";
  EXPECT_EQ(f.Top(), 43) << "a hole in the middle keeps the used slots";
  EXPECT_EQ(f.AddFaction(121), 4) << "the hole is filled first";
  f.RemoveFaction(120);
  EXPECT_EQ(f.Top(), 42) << "removing the highest shrinks the used slots";
  f.ClearHead(121);
  EXPECT_EQ(f.HeadOf(121), 0);
}

TEST_F(FactionsTest, FullTableRefusesAndTheRecordIsPassedOver) {
  Tqe_FactionManager& f = Factions();
  // The loop runs on Count, not on the id, because the fixed factions already take up slots. The
  // assertion also ends the test if an add fails, as Count would then stop growing.
  for (int id = 1000; f.Count() < Tqe_FactionManager::kSlots; ++id) ASSERT_GE(f.AddFaction(static_cast<std::uint16_t>(id)), 0);
  EXPECT_EQ(f.AddFaction(5000), -1);
  // SetFaction adds an unknown id, so with no free slot the whole record is dropped and the id
  // stays unknown.
  f.SetFaction(1, 5001, "x");
  EXPECT_EQ(f.IndexOfId(5001), -1);
  Tqe_OrgManager& o = Orgs();
  for (int id = 1; o.Count() < Tqe_OrgManager::kSlots; ++id) ASSERT_GE(o.AddOrg(static_cast<std::uint16_t>(id)), 0);
  EXPECT_EQ(o.AddOrg(9999), -1);
}

TEST_F(FactionsTest, FactionRecordsSetNameHeadAndSeats) {
  BodyWriter w;
  // A record is the head's id, the faction id, a name field of 8 bytes and eight seat ids, here
  // 801 to 808.
  w.I32(700).U16(130).FixedName("Iron", 8);
  for (int k = 1; k <= 8; ++k) w.I32(800 + k);
  w.I32(701).U16(10).FixedName("Renamed", 8);
  for (int k = 1; k <= 8; ++k) w.I32(0);
  w.I32(1).U16(131);  // cut short: ends the list
  Factions().LoadFactions(3, w.Body());
  Tqe_FactionManager& f = Factions();
  EXPECT_EQ(f.HeadOf(130), 700);
  EXPECT_EQ(f.FactionAt(f.IndexOfId(10))->Name, "Renamed") << "a known faction is renewed";
  EXPECT_EQ(f.IndexOfId(131), -1);
  // Two seats share a rank: seats 1 and 2 are rank 1, seat 3 is rank 2 and seat 8 is rank 4. The
  // rank must match exactly, so 808 is no officer of rank 3.
  struct Case {
    std::int32_t id;
    int rank;
    bool officer;
  } cases[] = {{801, 1, true}, {802, 1, true}, {803, 2, true}, {808, 4, true}, {808, 3, false}, {801, 0, false}, {801, 5, false}};
  for (const Case& c : cases) EXPECT_EQ(f.IsFactionOfficer(130, c.id, c.rank), c.officer) << c.id << " " << c.rank;

  Tqe_Player& p = *PlayerManager()->PlayerAt(PlayerManager()->AddPlayer(950));
  p.FactionId = 130;
  // The call names no faction; the seat goes to 130, which the player was given just before. Seat
  // 6 means rank 3.
  f.SetSeat(6, 950);
  EXPECT_TRUE(f.IsFactionOfficer(130, 950, 3));
  // Seat 9 lies outside the eight and must not end up on seat 8, which would make 950 an officer
  // of rank 4.
  f.SetSeat(9, 950);
  f.SetSeat(0, 950);
  EXPECT_FALSE(f.IsFactionOfficer(130, 950, 4));
}

TEST_F(FactionsTest, HonourTitlesByRowRankAndProfession) {
  Hold(23, 4, 501);
  Hold(26, 4, 502);
  Hold(33, 1, 503);
  Hold(25, 2, 504);  // row 0
  Hold(10, 1, 504);  // a later row
  Hold(13, 1, 505);
  Hold(36, 2, 506);
  Hold(14, 3, 507);
  struct Case {
    std::int32_t id;
    std::uint8_t profession;
    std::string title;
  } cases[] = {
      {501, 1, GbkString<"天权真人">()},   {502, 1, ""},
      {503, 1, GbkString<"大师兄">()},     {503, 128, GbkString<"大师姐">()},
      {504, 1, GbkString<"白衣弟子">()},   {0, 1, ""},
      {999, 1, ""},
      {505, 1, GbkString<"传人">()},       {506, 1, GbkString<"飘渺师兄">()},
      {506, 200, GbkString<"飘渺师姐">()}, {507, 1, GbkString<"棋圣">()},
  };
  // A held seat may still have no title, as 502 shows. Empty seats hold 0, so id 0 must not match
  // them. For 503 and 506 the profession picks the wording: 1 gives the 师兄 form, 128 and 200 the
  // 师姐 form.
  for (const Case& c : cases) EXPECT_EQ(Factions().TitleOf(c.id, c.profession), c.title) << c.id << " " << int(c.profession);
  EXPECT_TRUE(Factions().IsFirstTitleHolder(33, 503));
  EXPECT_FALSE(Factions().IsFirstTitleHolder(23, 501));
  // The server hides the titles of the men it lists (the stage controller keeps them).
  TitleHiddenIds& hidden = StageCtrl()->Families.TitleHidden;
  // Hiding works per id: 503 loses its title while 501 keeps its own.
  hidden.Ids[0] = 503;
  hidden.Count = 1;
  EXPECT_EQ(Factions().TitleOf(503, 1), "");
  EXPECT_EQ(Factions().TitleOf(501, 1), GbkString<"天权真人">());
  hidden = {};
}

TEST_F(FactionsTest, TitleHolderRowsKeepSevenAndTheCrownEndsTheBody) {
  BodyWriter w;
  // Nine ids are sent for a row of seven. The last two must still be read over, or the 8 would be
  // taken for the next group's code.
  w.U8(4).U8(23).U8(9);
  for (int k = 1; k <= 9; ++k) w.I32(k);
  // Code 101 carries a single id with no count byte before it, and the id goes to the player
  // manager instead of a title row.
  w.U8(101).I32(4242);
  w.U8(10).U8(1).I32(77);  // after the crown: not read
  Factions().LoadTitleHolders(w.Body());
  EXPECT_EQ(Factions().TitleHolders[static_cast<std::size_t>(Tqe_FactionManager::TitleRowOf(23))],
            (std::array<std::int32_t, 7>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(PlayerManager()->SelfMadeMaster, 4242);
  EXPECT_EQ(Factions().TitleHolders[static_cast<std::size_t>(Tqe_FactionManager::TitleRowOf(10))][0], 0);
  // A code without a row ends the body too.
  Factions().LoadTitleHolders(BodyWriter().U8(2).U8(16).U8(1).I32(5).U8(10).U8(1).I32(6).Body());
  EXPECT_EQ(Factions().TitleHolders[static_cast<std::size_t>(Tqe_FactionManager::TitleRowOf(10))][0], 0);
  // A group cut short keeps the ids it carries; nothing is read past the body.
  Factions().LoadTitleHolders(BodyWriter().U8(1).U8(10).U8(2).I32(5).Body());
  EXPECT_EQ(Factions().TitleHolders[static_cast<std::size_t>(Tqe_FactionManager::TitleRowOf(10))][0], 5);
  EXPECT_EQ(Factions().TitleHolders[static_cast<std::size_t>(Tqe_FactionManager::TitleRowOf(10))][1], 0);
}

TEST_F(FactionsTest, GuildRecordsRanksAndOwnRank) {
  BodyWriter w;
  // The 15 ids stand in rank order: the first is rank 1, the next two rank 2, the next four rank 3
  // and the last eight rank 4. The own character is third, hence rank 2 further down.
  for (int k = 1; k <= 15; ++k) w.I32(k == 3 ? static_cast<std::int32_t>(kOwnId) : 1000 + k);
  w.U8(24).Raw("abcdefghijklmnopqrstuvwx");
  // LoadFromText takes what it reads off the front of its argument, so it needs a named variable.
  // All 24 name bytes are taken even though 20 are kept.
  Bytes text = w.Body();
  Tqe_Organization& org = *Orgs().OrgAt(Orgs().AddOrg(44));
  org.LoadFromText(text);
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(org.Name, "abcdefghijklmnopqrst") << "the first 20 bytes";
  struct Case {
    std::int32_t id, rank;
  } cases[] = {{1001, 1}, {1002, 2}, {1004, 3}, {1007, 3}, {1008, 4}, {1015, 4}, {5, -1}};
  for (const Case& c : cases) EXPECT_EQ(org.MemberRank(c.id), c.rank) << c.id;
  EXPECT_EQ(org.MemberTitle(1001), Bytes());
  EXPECT_EQ(Orgs().OwnMemberRank(), -1) << "the own character is in no guild yet";
  // OwnMemberRank finds the guild through the player's OrgId, so being listed in the record is not
  // enough.
  Own().Player()->OrgId = 44;
  EXPECT_EQ(Orgs().OwnMemberRank(), 2);
  Bytes cut("abc");
  // Unlike the list loaders, which stop quietly at the end of a body, a guild record that is too
  // short throws.
  EXPECT_THROW(org.LoadFromText(cut), RangeError);
  Orgs().RemoveOrg(44);
  EXPECT_EQ(Orgs().IndexOfId(44), -1);
}

TEST_F(FactionsTest, ZoneOwnersTakeTheCountAndKeepTheRest) {
  Tqe_OrgManager& o = Orgs();
  // The filler 7 shows which places a message leaves untouched.
  o.PlaceOwners.fill(7);
  o.LoadZoneOwners(BodyWriter().U8(189).U8(2).U16(11).U16(12).Body());
  EXPECT_EQ(o.PlaceOwners, (std::array<std::uint16_t, 9>{11, 12, 7, 7, 7, 7, 7, 7, 7}));
  BodyWriter many;
  many.U8(189).U8(12);
  // The values are 21 to 32, so place 9 gets 29 and the last three are dropped.
  for (int k = 1; k <= 12; ++k) many.U16(static_cast<std::uint16_t>(20 + k));
  o.LoadZoneOwners(many.Body());
  EXPECT_EQ(o.PlaceOwners[8], 29) << "place 9 from the message; places beyond nine are read over";
  // Three owners are announced but one is sent: place 1 becomes 5 and place 2 keeps 22 from the
  // message before.
  o.LoadZoneOwners(BodyWriter().U8(189).U8(3).U16(5).Body());
  EXPECT_EQ(o.PlaceOwners[0], 5);
  EXPECT_EQ(o.PlaceOwners[1], 22) << "a count beyond the body stops at its end";
  EXPECT_EQ(o.PlacesHeldBy(29), 1);
  EXPECT_EQ(o.PlacesHeldBy(0), 0);
}

}  // namespace
}  // namespace xv::test
