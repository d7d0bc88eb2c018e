#include "app/run_script.h"

#include <gtest/gtest.h>

#include <string>

namespace xv::app {
namespace {

// The frame-save forms: a plain frame, one counted from the scene's entry and one counted from
// the first scene of a kind; anything else is refused as a whole.
TEST(FrameSaves, FormsAndRefusals) {
  const auto saves = ParseFrameSaves("12:a.ppm,scene+0:b.txt,kind2+15:c.txt");
  ASSERT_TRUE(saves.has_value());
  ASSERT_EQ(saves->size(), 3u);
  EXPECT_EQ((*saves)[0].frame, 12u);
  EXPECT_FALSE((*saves)[0].afterSceneEntry);
  EXPECT_FALSE((*saves)[0].afterKindEntry.has_value());
  EXPECT_TRUE((*saves)[1].afterSceneEntry);
  EXPECT_EQ((*saves)[1].frame, 0u);
  EXPECT_EQ((*saves)[2].afterKindEntry, 2);
  EXPECT_EQ((*saves)[2].frame, 15u);
  EXPECT_EQ((*saves)[2].path, "c.txt");
  for (const std::string bad : {"0:a", "kind2:a", "kind+3:a", "kindx+3:a", "kind256+3:a", "kind2+:a", "scene+kind2+1:a",
                                "5:", "12:a,"})
    EXPECT_FALSE(ParseFrameSaves(bad).has_value()) << bad;
}

}  // namespace
}  // namespace xv::app
