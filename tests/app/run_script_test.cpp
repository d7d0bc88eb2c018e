#include "app/run_script.h"

#include <gtest/gtest.h>

#include <string>

namespace xv::app {
namespace {

// The frame-save forms: a plain frame, one counted from the scene's entry and one counted from
// the first scene of a kind, one counted from when the first scene of a kind was left; anything else is refused as a whole.
TEST(FrameSaves, FormsAndRefusals) {
  const auto saves = ParseFrameSaves("12:a.ppm,scene+0:b.txt,kind2+15:c.txt,left2+176:d.ppm");
  ASSERT_TRUE(saves.has_value());
  ASSERT_EQ(saves->size(), 4u);
  EXPECT_EQ((*saves)[0].frame, 12u);
  EXPECT_FALSE((*saves)[0].afterSceneEntry);
  EXPECT_FALSE((*saves)[0].afterKindEntry.has_value());
  EXPECT_TRUE((*saves)[1].afterSceneEntry);
  EXPECT_EQ((*saves)[1].frame, 0u);
  EXPECT_EQ((*saves)[2].afterKindEntry, 2);
  EXPECT_EQ((*saves)[2].frame, 15u);
  EXPECT_EQ((*saves)[2].path, "c.txt");
  EXPECT_FALSE((*saves)[2].afterKindLeft.has_value());
  EXPECT_EQ((*saves)[3].afterKindLeft, 2);
  EXPECT_FALSE((*saves)[3].afterKindEntry.has_value());
  EXPECT_EQ((*saves)[3].frame, 176u);
  for (const std::string bad : {"0:a", "kind2:a", "kind+3:a", "kindx+3:a", "kind256+3:a", "kind2+:a", "scene+kind2+1:a",
                                "left2:a", "left+1:a", "left256+1:a", "kind2+left2+1:a",
                                "5:", "12:a,"})
    EXPECT_FALSE(ParseFrameSaves(bad).has_value()) << bad;
}


// Steps counted from a scene kind's first frame wait for it, then join the plain timeline at that
// frame plus their number, after what was already there; a kind never shown keeps its steps.
TEST(InputScriptSteps, KindAnchoredStepsJoinAtTheSceneEntry) {
  InputScript script;
  ASSERT_EQ(ParseInputScript("5 key 13\nkind2+3 click 10 20\nkind2+3 key 27\nkind0+1 move 1 1\n", script), std::nullopt);
  EXPECT_EQ(script.byFrame.size(), 1u);
  ASSERT_EQ(script.afterKind.count(2), 1u);
  script.AnchorKind(2, 40);
  script.AnchorKind(2, 90);  // only the first entry counts: the steps have moved
  ASSERT_EQ(script.byFrame.count(43), 1u);
  const auto& events = script.byFrame.at(43);
  ASSERT_EQ(events.size(), 4u);  // press and release, then the key's down and up
  EXPECT_EQ(events[0].kind, platform::InputKind::MouseDown);
  EXPECT_EQ(events[2].kind, platform::InputKind::KeyDown);
  EXPECT_EQ(script.afterKind.count(0), 1u);
  InputScript bad;
  for (const std::string text : {"kind2+0 key 13\n", "kind+3 key 13\n", "kind256+1 key 13\n", "kind2 key 13\n",
                                 "kind2+x key 13\n", "kind2+1\n"})
    EXPECT_TRUE(ParseInputScript(text, bad).has_value()) << text;
}

}  // namespace
}  // namespace xv::app
