/*
 * Feeds a digit-only edit box its input directly, then checks through the shared sea-supply hooks
 * that a click commits the box left behind and selects the new one.
 */
#include "windows/ods_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"

namespace xv {
namespace {

TEST(OdsEditor, TakesDigitsOnlyAndKnowsTheValue) {
  TOds_Editor editor;
  editor.SetMaxLength(7);
  for (char ch : std::string_view("12a3")) editor.CharInput(ch);
  EXPECT_EQ(editor.Text, "123");
  EXPECT_EQ(editor.Value, 123);
  // Blanks around the digits do not count, and an empty text gives 0 instead of keeping the last
  // number. Both values are read after a KeyDown.
  editor.SetText("  45 ");
  std::uint16_t key = 0;
  editor.KeyDown(key, {});
  EXPECT_EQ(editor.Value, 45);
  editor.SetText("");
  editor.KeyDown(key, {});
  EXPECT_EQ(editor.Value, 0);
}

TEST(OdsEditor, ClickCommitsTheOtherSeaSupplyBoxFirst) {
  std::int32_t current = -1;
  std::vector<std::int32_t> commits;
  TOds_Editor box;
  box.Id = 2;
  box.MouseLeftDown({}, 0, 0);  // no sea-supply window: nothing
  SeaSupplyEditors() = {[&] { return current; }, [&](std::int32_t id) { commits.push_back(id); },
                        [&](std::int32_t id) { current = id; }};
  box.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(current, 2);
  EXPECT_TRUE(commits.empty());
  box.MouseLeftDown({}, 0, 0);  // the current box again
  EXPECT_TRUE(commits.empty());
  TOds_Editor other;
  other.Id = 5;
  other.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(commits, std::vector<std::int32_t>{2});
  EXPECT_EQ(current, 5);
  // The hooks hold references to this test's locals, so they are emptied before those go out of
  // scope.
  SeaSupplyEditors() = {};
}

}  // namespace
}  // namespace xv
