// The team strip: the leader's and members' heads 38 pixels apart (a member without an
// appearance leaves a gap, a code above 127 takes the second set), the hovered head's name as the
// hint, and in a battle the health bars by their three colours; nothing without a team.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "client/stage_parts.h"
#include "platform/cursor.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "windows/vex_group_pic_form.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

constexpr std::uint16_t kLeaderHead = 0x1234, kHighHead = 0x4321, kOtherHead = 0x0F0F;
constexpr std::int32_t kMemberA = 301, kMemberB = 302;

std::vector<MrgEntrySpec> HeadPictures() {
  return {{"hbd202", MenuPictureEntry(36, 36, std::vector<std::uint16_t>(36 * 36, kLeaderHead))},
          {"hbd20", MenuPictureEntry(36, 36, std::vector<std::uint16_t>(36 * 36, kOtherHead))},
          {"hgd203", MenuPictureEntry(36, 36, std::vector<std::uint16_t>(36 * 36, kHighHead))}};
}

class GroupPicFormTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    menus = MenuHandler();
    Own().SetName("Lead");
    Own().SetAppearance(2);
  }
  void TearDown() override {
    GroupPicPortSet() = {};
    WorldTest::TearDown();
  }
  // The own team: the own man leads members A (no appearance) and B (code 130).
  void MakeTeam() {
    Tqe_Group& team = *GroupManager()->GroupAt(GroupManager()->AddGroup(kOwnId, "Band"));
    for (const auto& [id, name, look] : {std::tuple{kMemberA, "Ann", 0}, std::tuple{kMemberB, "Bo", 130}}) {
      Tqe_Man& man = *ManManager()->ManAt(ManManager()->AddMan(id));
      man.SetName(name);
      man.SetAppearance(static_cast<std::uint8_t>(look));
      team.AddMember(id);
    }
  }
  // One frame with the mouse at (x, y): the widget it claimed.
  HitObject* PaintWithMouseAt(std::int32_t x, std::int32_t y) {
    menus->MouseX = x;
    menus->MouseY = y;
    menus->Hit = nullptr;
    strip.PaintAndHitTest(*menus);
    return menus->Hit;
  }
  std::uint16_t At(std::int32_t x, std::int32_t y) { return scope.canvas().Pixel(x, y); }
  // The length of the run of `colour` along the bar row from x.
  std::int32_t BarFrom(std::int32_t x, std::uint16_t colour) {
    std::int32_t n = 0;
    while (At(x + n, 41) == colour) ++n;
    return n;
  }

  ToolkitScope scope{HeadPictures()};
  Tqe_MenuHandler* menus = nullptr;
  TVex_GroupPicForm strip;
};

TEST_F(GroupPicFormTest, HeadsStandInARowWithAGapAndTheHoveredHeadNamesItsCharacter) {
  EXPECT_EQ(PaintWithMouseAt(10, 10), nullptr) << "no team: nothing drawn, the mouse not taken";
  EXPECT_EQ(At(10, 10), 0);

  MakeTeam();
  PaintWithMouseAt(500, 500);
  EXPECT_EQ(At(2, 2), kLeaderHead);
  EXPECT_EQ(At(37, 37), kLeaderHead);
  EXPECT_EQ(At(45, 10), 0) << "member A has no appearance: a gap";
  EXPECT_EQ(At(78, 2), kHighHead) << "code 130 is part 3 of the second set";
  EXPECT_EQ(At(10, 41), 0) << "no bars outside a battle";

  struct HoverCase {
    std::int32_t x, y;
    std::optional<std::string> hint;
  };
  for (const HoverCase& c : std::vector<HoverCase>{{2, 2, "Lead"}, {37, 37, "Lead"}, {40, 10, "Ann"}, {78, 20, "Bo"},
                                                   {38, 10, std::nullopt}, {10, 38, std::nullopt},
                                                   {10, 1, std::nullopt}, {120, 10, std::nullopt}}) {
    HitObject* hit = PaintWithMouseAt(c.x, c.y);
    if (!c.hint) {
      EXPECT_EQ(hit, nullptr) << c.x << "," << c.y;
      continue;
    }
    EXPECT_EQ(hit, &strip) << c.x << "," << c.y;
    EXPECT_EQ(strip.Hint, Bytes(*c.hint)) << c.x << "," << c.y;
  }
  EXPECT_TRUE(strip.ShowHint);
}

TEST_F(GroupPicFormTest, InABattleEachHeadHasItsHealthBar) {
  MakeTeam();
  Scene().SceneKind = kSceneBattle;
  // 100 of 100 hit points give 35, 27 of 100 give 9, more than the maximum is held at 36.
  const std::map<std::int32_t, std::int32_t> shares = {{kOwnId, 35}, {kMemberA, 9}, {kMemberB, 80}};
  GroupPicPortSet().healthShare = [&](std::int32_t id) { return shares.at(id); };
  GroupPicPortSet().isBattleCommander = [](std::int32_t id) { return id == kMemberB; };
  PaintWithMouseAt(500, 500);
  EXPECT_EQ(BarFrom(2, 0x07E0), 35);
  EXPECT_EQ(BarFrom(40, 0xF800), 9);
  EXPECT_EQ(BarFrom(78, 0x07E0), 36);
  EXPECT_EQ(At(2, 39), 0);
  EXPECT_EQ(At(2, 40), 0x07E0);
  EXPECT_EQ(At(2, 44), 0) << "the bar is four rows high";
  struct ColourCase {
    std::int32_t share;
    std::uint16_t colour;
  };
  for (const ColourCase& c : std::vector<ColourCase>{{36, 0x07E0}, {27, 0x07E0}, {26, 0xFFE0}, {10, 0xFFE0}, {9, 0xF800}, {0, 0xF800}})
    EXPECT_EQ(TVex_GroupPicForm::BarColour(c.share), c.colour) << c.share;
}

TEST_F(GroupPicFormTest, TheStripLivesWithTheWorldsHiddenWindows) {
  ConnectGroupPicForm();
  BuildStagePart(*StageCtrl(), StagePart::WorldHiddenWindows);
  ASSERT_NE(GroupPicForm(), nullptr);
  EXPECT_NE(menus->Windows.IndexOf(GroupPicForm()), -1);
  const StagePart parts[] = {StagePart::WorldHiddenWindows};
  LeaveStageParts(*StageCtrl(), parts);
  EXPECT_EQ(GroupPicForm(), nullptr);
}

}  // namespace
}  // namespace xv::test
