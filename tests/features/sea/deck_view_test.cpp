// The own ship's deck in the map view: which deck elements the ship's state shows and in which
// mode.
#include "features/sea/deck_view.h"

#include <gtest/gtest.h>


namespace xv {
namespace {

TEST(DeckView, TheShipsStatePicksTheDeckElements) {
  struct Case {
    std::int32_t number;
    std::uint8_t state;
    int mode;  // -1: not drawn
  };
  for (const Case c : {Case{7, 4, 0}, Case{25, 4, -1}, Case{25, 3, -1}, Case{25, 2, 0}, Case{1, 2, 0}, Case{2, 3, -1},
                       Case{6, 3, 0}, Case{18, 5, 0}, Case{19, 6, 0}, Case{19, 0, -1}, Case{42, 0, 0}, Case{125, 4, 1},
                       Case{107, 4, 6}, Case{250, 0, 0}, Case{350, 4, -1}, Case{-3, 0, 0}}) {
    const std::optional<std::uint8_t> mode = DeckElementMode(c.number, c.state);
    EXPECT_EQ(mode ? int(*mode) : -1, c.mode) << c.number << " in state " << int(c.state);
  }
}

}  // namespace
}  // namespace xv
