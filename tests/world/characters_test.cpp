/*
 * Checks how figure blocks fill the own man, and how the man and player tables hand out, find and
 * free their slots. The world fixture starts a test with the own man in slot 0 and his player
 * entry beside him, so ids a test adds begin at slot 1. Names live in the player entry, not in the
 * man, which is why a man without one is nameless and why a name survives a map change. In both
 * tables a new entry takes the lowest hole, and Top is one past the highest slot in use.
 */
#include <string>

#include "core/errors.h"
#include "support/world/world_entry_writer.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using CharactersTest = WorldTest;

// One row of the fill test. A '?' in `expectedName` marks a byte whose exact value is left open;
// such a row checks the length, both ends and that the two middle bytes are below 0x80.
struct FigureCase {
  const char* what;
  Bytes name;
  std::uint16_t figure;
  Bytes expectedName;
  std::uint8_t special;
};

TEST_F(CharactersTest, FillFromOwnEntryFillsTheOwnManAndHisPlayerEntry) {
  const FigureCase cases[] = {
      {"plain name", "Hero", 12, "Hero", 0},
      {"blank inside the name", "A B", 12, "A$B", 0},
      {"barred double-byte character", Bytes("X\xA1\x40Y", 4), 12, "X" + Bytes(2, '?') + "Y", 0},
      {"sixteen bytes", "ABCDEFGHIJKLMNOP", 12, "ABCDEFGHIJKLMNOP", 0},
      {"special figure of 3345", "Hero", 3345, "Hero", 1},
  };
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilds the world for the row, so that a name or figure left by the row before cannot
    // satisfy the checks.
    TearDown();
    SetUp();
    // Starts from a direction other than the expected 4, which proves that the fill sets it.
    Own().Direction = 2;
    Own().FillFromOwnEntry(FigureBlock(kOwnId, c.name, "Nick", c.figure, 1200, 900));
    const Bytes name = Own().GetName();
    if (c.expectedName.find('?') == Bytes::npos) {
      EXPECT_EQ(name, c.expectedName);
    } else {
      // The barred pair becomes two plain signs.
      ASSERT_EQ(name.size(), c.expectedName.size());
      EXPECT_EQ(name.front(), 'X');
      EXPECT_EQ(name.back(), 'Y');
      EXPECT_LT(static_cast<unsigned char>(name[1]), 0x80);
      EXPECT_LT(static_cast<unsigned char>(name[2]), 0x80);
    }
    EXPECT_EQ(Own().GetNickname(), "Nick");
    EXPECT_EQ(Own().GetX(), 1200);
    EXPECT_EQ(Own().GetY(), 900);
    EXPECT_EQ(Own().FigureNumber, c.figure);
    EXPECT_EQ(Own().MapId, c.figure);
    EXPECT_EQ(Own().SpecialFigure, c.special);
    EXPECT_EQ(Own().SpecialFigureId, c.special ? 10102 : 0);
    EXPECT_EQ(Own().Direction, 4);
    EXPECT_EQ(Own().MotionState, kMotionStanding);
    EXPECT_EQ(Own().AnimInterval, 100);
    EXPECT_EQ(Own().AnimFrameCount, 8);
  }
}

TEST_F(CharactersTest, FillFromOwnEntryTakesAtMostSixteenCharactersWhateverTheLengthByte) {
  Bytes block = FigureBlock(kOwnId, "ABCDEFGHIJKLMNOP", "", 1, 0, 0);
  block[4] = static_cast<char>(200);  // a length the field cannot hold
  Own().FillFromOwnEntry(block);
  EXPECT_EQ(Own().GetName(), "ABCDEFGHIJKLMNOP");
}

TEST_F(CharactersTest, ShortFigureBlockIsRefusedAndChangesNothing) {
  Own().FillFromOwnEntry(FigureBlock(kOwnId, "Old", "", 1, 10, 20));
  // Name, figure and position all differ from the old block, so a fill that wrote some fields
  // before it noticed the missing bytes would show below.
  const Bytes cut = FigureBlock(kOwnId, "New", "", 3345, 30, 40).substr(0, 49);
  EXPECT_THROW(Own().FillFromOwnEntry(cut), RangeError);
  EXPECT_EQ(Own().GetName(), "Old");
  EXPECT_EQ(Own().GetX(), 10);
  EXPECT_EQ(Own().SpecialFigure, 0);
}

TEST_F(CharactersTest, CleanNameReplacesBlanksZerosAndLeadByteFa) {
  EXPECT_EQ(Tqe_ManManager::CleanName("a b"), "a$b");
  // The explicit length keeps the zero byte and the b after it; a plain literal would end at the
  // zero.
  EXPECT_EQ(Tqe_ManManager::CleanName(Bytes("a\0b", 3)), "a!b");
  const Bytes fa = Tqe_ManManager::CleanName("\xFA\xB0");
  ASSERT_EQ(fa.size(), 2u);
  EXPECT_LT(static_cast<unsigned char>(fa[0]), 0x80);
  EXPECT_EQ(Tqe_ManManager::CleanName("\xB0\xA1"), "\xB0\xA1");  // an ordinary character stays
  EXPECT_EQ(Tqe_ManManager::CleanName("ab\xB0"), "");            // a lead byte standing last
}

TEST_F(CharactersTest, WorldCreationPutsTheOwnManInSlotZeroLinkedToHisPlayer) {
  Tqe_ManManager& men = *ManManager();
  EXPECT_EQ(men.ManAt(0), men.OwnMan);
  EXPECT_EQ(men.OwnMan->Id, static_cast<std::int32_t>(kOwnId));
  EXPECT_EQ(men.IndexOfId(kOwnId), 0);
  ASSERT_NE(men.OwnMan->Player(), nullptr);
  EXPECT_EQ(PlayerManager()->IndexOfId(kOwnId), 0);
  EXPECT_EQ(men.SelectedIndex, -1);
}

TEST_F(CharactersTest, ManTableSlotsAndTop) {
  Tqe_ManManager& men = *ManManager();
  for (int id = 101; id <= 105; ++id) men.AddMan(id);  // slots 1..5, Top 6
  EXPECT_EQ(men.Top(), 6);
  EXPECT_EQ(men.AddMan(103), 3);  // present: its slot, nothing changes
  EXPECT_EQ(men.Count(), 6);

  men.RemoveMan(103);
  men.RemoveMan(102);
  EXPECT_EQ(men.Top(), 6);  // a man below Top-1 leaves Top alone
  men.RemoveMan(105);
  EXPECT_EQ(men.Top(), 5);
  men.RemoveMan(104);
  EXPECT_EQ(men.Top(), 2);  // past the empty slots 2 and 3
  men.RemoveMan(999);       // absent: nothing
  EXPECT_EQ(men.Count(), 2);

  // Neither a slot nor -1, so the check shows that FindSlot wrote its answer: the lowest hole with
  // true for an absent id, the held slot with false for a present one.
  int slot = -2;
  EXPECT_TRUE(men.FindSlot(555, slot));
  EXPECT_EQ(slot, 2);
  EXPECT_EQ(men.AddMan(555), 2);
  EXPECT_EQ(men.Top(), 3);
  EXPECT_FALSE(men.FindSlot(555, slot));
  EXPECT_EQ(slot, 2);
}

TEST_F(CharactersTest, GameMasterMakesTheListedCharactersFast) {
  Tqe_ManManager& men = *ManManager();
  EXPECT_EQ(men.ManAt(men.AddMan(341))->Speed, 260);
  // The flag counts when the man is added: 342 comes after it and gets 1000, while 343 is not
  // listed and keeps 260.
  GameMasterFlag = 1;
  EXPECT_EQ(men.ManAt(men.AddMan(342))->Speed, 1000);
  EXPECT_EQ(men.ManAt(men.AddMan(343))->Speed, 260);
}

TEST_F(CharactersTest, FullTablesRefuseNewEntries) {
  Tqe_PlayerManager players;
  for (int i = 0; i < Tqe_PlayerManager::kSlots; ++i) ASSERT_EQ(players.AddPlayer(i), i);
  EXPECT_EQ(players.AddPlayer(5000), -1);
  players.RemovePlayer(2);
  EXPECT_EQ(players.AddPlayer(5000), 2);
  EXPECT_EQ(players.Top(), Tqe_PlayerManager::kSlots);

  // A man whose player entry could not be made reads as nameless and stores nothing.
  Tqe_PlayerManager& shared = *PlayerManager();
  // AddPlayer does not search for a held id, so id 9 can be added again and again until the full
  // table answers -1.
  while (shared.AddPlayer(9) >= 0) {
  }
  Tqe_ManManager& men = *ManManager();
  // The player table is full by now, so these men get a slot but no player entry.
  for (int id = 1000; men.Count() < Tqe_ManManager::kSlots; ++id) ASSERT_GE(men.AddMan(id), 0);
  EXPECT_EQ(men.AddMan(424242), -1);
  Tqe_Man* last = men.ManAt(Tqe_ManManager::kSlots - 1);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Player(), nullptr);
  last->SetName("x");
  EXPECT_EQ(last->GetName(), "");
}

TEST_F(CharactersTest, PlayerSlotsAreReusedAndTopFalls) {
  Tqe_PlayerManager players;
  for (int id = 1; id <= 5; ++id) players.AddPlayer(id);
  players.RemovePlayer(3);
  EXPECT_EQ(players.AddPlayer(9), 2);
  EXPECT_EQ(players.Top(), 5);
  EXPECT_EQ(players.AddPlayer(10), 5);
  EXPECT_EQ(players.Top(), 6);
  EXPECT_EQ(players.AddPlayer(9), 6);  // no search for a held id: the lower slot is found
  EXPECT_EQ(players.IndexOfId(9), 2);
  Tqe_Player* p = players.PlayerAt(0);
  ASSERT_NE(p, nullptr);
  p->SetName("ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(p->Name, "ABCDEFGHIJKLMNOP");
}

TEST_F(CharactersTest, MapChangeMakesTheOwnManAnewKeepingHisSpeed) {
  Tqe_ManManager& men = *ManManager();
  men.AddMan(500);
  Own().Speed = 400;
  Own().FillFromOwnEntry(FigureBlock(kOwnId, "Hero", "", 1, 10, 20));
  // OwnMan is null from here until RestoreOwnMan, so nothing may go through the own man in
  // between. The speed of 400 set above differs from the usual 260 and so proves that it was
  // carried over.
  men.SaveOwnManAndClear();
  EXPECT_EQ(men.OwnMan, nullptr);
  EXPECT_EQ(men.Count(), 0);
  men.RestoreOwnMan(300, 400);
  ASSERT_NE(men.OwnMan, nullptr);
  EXPECT_EQ(men.Count(), 1);
  EXPECT_EQ(men.IndexOfId(500), -1);
  EXPECT_EQ(Own().GetX(), 300);
  EXPECT_EQ(Own().GetY(), 400);
  EXPECT_EQ(Own().Speed, 400);
  EXPECT_EQ(Own().GetName(), "Hero");  // the player entry outlives the man
}

}  // namespace
}  // namespace xv::test
