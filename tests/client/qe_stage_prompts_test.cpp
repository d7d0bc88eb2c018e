// The stage controller's answers to the handlers' questions and prompts, and their small shared
// routines: the rows they send, the notices and renewed prompts of refused names, the word
// filter's band, the item removals and the harbours' landing points.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "client/reserved_sect_names.h"
#include "core/dgl_dirty_word.h"
#include "core/gbk_text.h"
#include "stage_test_fixture.h"

namespace xv::test {
namespace {

class StagePrompts : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    StageServices& s = Services();
    s.showPromptCancel = [this](bool visible) { Hooks.push_back(visible ? "cancel shown" : "cancel hidden"); };
    s.setPromptMaxLength = [this](int bytes) { Hooks.push_back("limit " + std::to_string(bytes)); };
    s.setJointArtFlag = [this] { Hooks.push_back("joint art"); };
    s.clearPendingPartner = [this] { Hooks.push_back("partner 0"); };
    CreateDirtyWordFilter();
    DirtyWordFilter()->AddWord("bad");
  }
  void TearDown() override {
    DestroyDirtyWordFilter();
    StageTest::TearDown();
  }
  std::vector<Bytes> Notes() const { return services.NoteTexts(); }

  std::vector<std::string> Hooks;
};

Bytes Row(std::initializer_list<int> bytes, std::string_view tail = {}) {
  Bytes out;
  for (int b : bytes) out += static_cast<char>(b);
  return out + Bytes(tail);
}

TEST_F(StagePrompts, YesNoAnswersSendTheirRows) {
  constexpr std::uint32_t kInviter = 0x01020304;
  struct Case {
    const char* what;
    void (Tqe_StageCtrl::*answer)(bool, std::uint32_t);
    bool ok;
    std::vector<Bytes> rows;
    std::vector<std::string> hooks;
  };
  const Case cases[] = {
      {"ship yes", &Tqe_StageCtrl::OnShipInviteAnswer, true, {Row({0x9C, 14, 4, 3, 2, 1, 1})}, {}},
      {"ship no", &Tqe_StageCtrl::OnShipInviteAnswer, false, {Row({0x9C, 14, 4, 3, 2, 1, 2})}, {}},
      {"founding yes", &Tqe_StageCtrl::OnSupportFoundingAnswer, true, {Row({0xA1, 32, 4, 3, 2, 1, 1})}, {}},
      {"founding no", &Tqe_StageCtrl::OnSupportFoundingAnswer, false, {Row({0xA1, 32, 4, 3, 2, 1, 0})}, {}},
      {"joint art no",
       &Tqe_StageCtrl::OnJointArtInviteAnswer,
       false,
       {Row({0x96, 6, 4, 3, 2, 1, 2}), Row({0x96, 10})},
       {"partner 0"}},
  };
  for (const Case& c : cases) {
    Hooks.clear();
    (ctrl.get()->*c.answer)(c.ok, kInviter);
    EXPECT_EQ(TakeSent(), c.rows) << c.what;
    EXPECT_EQ(Hooks, c.hooks) << c.what;
  }
}

TEST_F(StagePrompts, AcceptedJointArtStartsItsBattleWithTheRandomTarget) {
  std::vector<std::uint32_t> bounds;
  ctrl->RandomBelow = [&bounds](std::uint32_t bound) {
    bounds.push_back(bound);
    return bound - 1;
  };
  ctrl->OnJointArtInviteAnswer(true, 77);
  const std::vector<Bytes> sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  // Opponent 0, the five values and kind 3, battle 11002, the target, two zero extras, a serial.
  const Bytes start = Row({0x30, 0, 0, 0, 0, 1, 1, 0, 9, 1, 3}) + Le32(11002) + Le32(99998) + Le16(0) + Le16(0);
  ASSERT_EQ(sent[0].size(), start.size() + 4);
  EXPECT_EQ(sent[0].substr(0, start.size()), start);
  EXPECT_EQ(sent[1], Row({0x96, 6}) + Le32(77) + Row({1}));
  EXPECT_EQ(bounds, std::vector<std::uint32_t>{99999});
  EXPECT_EQ(Hooks, std::vector<std::string>{"joint art"});
}

TEST_F(StagePrompts, WordFilterIsOffForGroupValuesOfTheThirdAndFourthHundred) {
  const std::pair<std::int32_t, bool> cases[] = {{0, true},    {200, true},  {201, false}, {300, false},
                                                 {400, false}, {401, true},  {950, true}};
  for (const auto& [group, filtered] : cases) {
    ctrl->GroupValue = group;
    EXPECT_EQ(ctrl->ContainsDirtyWord("so bad"), filtered) << group;
    EXPECT_FALSE(ctrl->ContainsDirtyWord("fine")) << group;
  }
}

TEST_F(StagePrompts, NamePromptsSendAcceptedNamesAndAskAgainForRefusedOnes) {
  ctrl->ChildId = 0x0A0B;
  const Bytes hero = GbkString<"侠客">();
  // 15 ASCII bytes and a double-byte character: a 16-byte cut may not split it.
  const Bytes longName = "abcdefghijklmno" + hero;
  enum Kind { Rename, Sect, Child };
  struct Case {
    const char* what;
    Kind kind;
    bool ok;
    Bytes text;
    std::vector<Bytes> rows;
    std::vector<Bytes> notes;
    std::vector<Bytes> prompts;
    std::vector<std::string> hooks;
  };
  const Bytes renameRefused = GbkString<"请输入正确玩家姓名">();
  const Bytes renamePrompt = GbkString<"您的姓名跟其他的玩家重复，必须更名">();
  const Bytes sectPrompt = GbkString<"请输入要创立门派的名字">();
  const Bytes childPrompt = GbkString<"请为小孩取名">();
  const Bytes unfit = GbkString<"请输入适用名称">();
  const Case cases[] = {
      {"rename cancelled", Rename, false, "", {}, {}, {}, {"cancel shown"}},
      {"rename accepted", Rename, true, hero, {Row({0x94, 18}, hero)}, {}, {}, {"cancel shown"}},
      {"rename cut whole", Rename, true, longName, {Row({0x94, 18}, "abcdefghijklmno")}, {}, {}, {"cancel shown"}},
      {"rename system", Rename, true, GbkString<"系统">(), {}, {renameRefused}, {renamePrompt}, {"cancel hidden"}},
      {"rename blank", Rename, true, "a b", {}, {renameRefused}, {renamePrompt}, {"cancel hidden"}},
      {"rename dirty", Rename, true, "badman", {}, {renameRefused}, {renamePrompt}, {"cancel hidden"}},
      {"sect cancelled", Sect, false, "x", {}, {}, {}, {"limit 16"}},
      {"sect empty", Sect, true, "", {}, {GbkString<"门派名称不能空白">()}, {sectPrompt}, {"limit 16"}},
      {"sect dirty", Sect, true, "bad", {}, {GbkString<"请输入正确名称">()}, {sectPrompt}, {"limit 16"}},
      {"sect generic", Sect, true, GbkString<"朝廷">(), {}, {unfit}, {}, {"limit 16"}},
      {"sect reserved", Sect, true, GbkString<"名门07">(), {}, {unfit}, {}, {"limit 16"}},
      {"sect control byte", Sect, true, Bytes("a\x01b"), {}, {unfit}, {}, {"limit 16"}},
      {"sect accepted", Sect, true, "abcdefg" + hero, {Row({0xA1, 1}, "abcdefg")}, {}, {}, {"limit 16"}},
      {"child cancelled", Child, false, "", {}, {}, {}, {"cancel shown"}},
      {"child accepted", Child, true, hero, {Row({0xA4, 23, 0x0B, 0x0A}, hero)}, {}, {}, {"cancel shown"}},
      {"child empty", Child, true, "", {}, {GbkString<"请输入适当的名字">()}, {childPrompt}, {"cancel hidden"}},
      {"child dirty", Child, true, "badkid", {}, {GbkString<"请输入适当的名字">()}, {childPrompt}, {"cancel hidden"}},
  };
  for (const Case& c : cases) {
    Hooks.clear();
    services.Notes.clear();
    services.Prompts.clear();
    if (c.kind == Rename) ctrl->OnRenameEntered(c.ok, c.text);
    if (c.kind == Sect) ctrl->OnSectNameEntered(c.ok, c.text);
    if (c.kind == Child) ctrl->OnChildNameEntered(c.ok, c.text);
    EXPECT_EQ(TakeSent(), c.rows) << c.what;
    EXPECT_EQ(Notes(), c.notes) << c.what;
    EXPECT_EQ(services.Prompts, c.prompts) << c.what;
    EXPECT_EQ(Hooks, c.hooks) << c.what;
  }
  // The prompt asked again answers into the same routine.
  ctrl->OnChildNameEntered(true, "");
  ASSERT_TRUE(services.PromptAnswer);
  services.PromptAnswer(true, "kid");
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{Row({0xA4, 23, 0x0B, 0x0A}, "kid")});
}

TEST_F(StagePrompts, ReservedSectNamesComeFromTheConfigurationWhenSet) {
  EXPECT_EQ(ReservedSectNames().size(), 32u);
  const Bytes configured = GbkString<"山门">() + ",," + GbkString<"水寨">();
  SetConstant("sect.reserved_names", configured);
  EXPECT_EQ(ReservedSectNames(), (std::vector<Bytes>{GbkString<"山门">(), GbkString<"水寨">()}));
  ctrl->OnSectNameEntered(true, GbkString<"朝廷">());
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{Row({0xA1, 1}, GbkString<"朝廷">())});
  ctrl->OnSectNameEntered(true, GbkString<"水寨">());
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(StagePrompts, ItemDropsWorkThroughTheOwnCharactersItems) {
  std::vector<std::string> calls;
  std::map<std::uint16_t, int> held{{53818, 1}, {53830, 2}, {53842, 1}, {33551, 3}, {57950, 1}, {58194, 2}, {58195, 4}};
  StageServices& s = Services();
  s.ownItemCount = [&held](std::uint16_t id) { return held.count(id) ? held[id] : 0; };
  s.removeOwnReadyItems = [&](std::uint16_t id, int count) {
    const int removed = std::min(count, held.count(id) ? held[id] : 0);
    if (removed > 0) calls.push_back("remove " + std::to_string(id) + " x" + std::to_string(count));
    held[id] -= removed;
    return removed;
  };
  s.compactOwnArtList = [&calls] { calls.push_back("compact"); };
  s.removeOwnItemsOfKind = [&calls](std::uint8_t mask, std::uint8_t kind, std::uint8_t flag) {
    calls.push_back("kind " + std::to_string(mask) + "/" + std::to_string(kind) + "/" + std::to_string(flag));
  };
  s.recomputeOwnListValues = [&calls] { calls.push_back("recompute"); };

  EXPECT_EQ(ctrl->DropItemRange53818(), 1) << "the last id's removal";
  EXPECT_EQ(calls, (std::vector<std::string>{"remove 53818 x1", "remove 53830 x1", "remove 53842 x1"}));
  EXPECT_EQ(held[53830], 1);
  EXPECT_EQ(ctrl->DropItemRange53818(), 0);

  calls.clear();
  ctrl->DropEventItems();
  EXPECT_EQ(calls, (std::vector<std::string>{"compact", "remove 33551 x3", "remove 57950 x1", "remove 58194 x2",
                                             "kind 211/3/1", "recompute"}));
  EXPECT_EQ(held[58195], 4);
}

TEST_F(StagePrompts, HarbourPointsOfTheLandingTable) {
  struct Case {
    std::int32_t map, x, y, scene;
  };
  const Case cases[] = {
      {66, 1318, 4869, 9804},    {9853, 422, 800, 9853},     {9855, 422, 800, 9855},
      {10100, 10089, 865, 9813}, {10400, 10300, 1945, 9801}, {67, -1, -2, -3},
      {9857, -1, -2, -3},
  };
  for (const Case& c : cases) {
    std::int32_t x = -1, y = -2, scene = -3;
    HarbourPointOf(x, y, scene, c.map);
    EXPECT_EQ(x, c.x) << c.map;
    EXPECT_EQ(y, c.y) << c.map;
    EXPECT_EQ(scene, c.scene) << c.map;
  }
}

}  // namespace
}  // namespace xv::test
