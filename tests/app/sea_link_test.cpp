// The sea feature's links as the game fills them: a snowball's thrower turns to its target.
#include <gtest/gtest.h>

#include "features/sea/naval_links.h"
#include "wired_game.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"

namespace xv::test {

TEST(SeaLink, TheSnowballThrowerTurnsToItsTargetWithItsThrowingAction) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Man& own = *ManManager()->OwnMan;
  ASSERT_TRUE(TheNavalLinks().actToward);
  own.ActionShown = 0;
  own.Direction = 0;
  TheNavalLinks().actToward(own.Id, own.GetX(), own.GetY() + 200);
  EXPECT_EQ(own.ActionShown, 4);
  EXPECT_EQ(own.Direction, Tqe_Man::DirectionTo(own.GetX(), own.GetY(), own.GetX(), own.GetY() + 200));
  EXPECT_NE(own.Direction, 0);
  TheNavalLinks().actToward(own.Id + 12345, 0, 0);  // no such character: nothing
}

}  // namespace xv::test
