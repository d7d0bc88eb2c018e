// Message 185's table and its character-state, recall and antidote rows, and message 190's
// own-status rows.
#include "messages/character_states.h"

#include <memory>

#include "world/mir_high_level_skill.h"
#include "fixture_writers/service_bodies.h"
#include "messages/misc_feature_message.h"
#include "messages/own_status_rows.h"
#include "messages/service_rows_fixture.h"
#include "messages/service_message.h"
#include "platform/cursor.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_form.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_passwd_editor.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

class ServiceRowsTest : public ServiceRowsFixture {
 protected:
  void SetUp() override {
    ServiceRowsFixture::SetUp();
    MiscFeatureRouter().Clear();
    RegisterOwnStatusRows();
    CharacterStatePortSet().setFighterHidden = [this](std::int32_t id, std::uint8_t value) { hidden.push_back({id, value}); };
    CharacterStatePortSet().revealHiddenFighters = [this] { ++reveals; };
  }
  void TearDown() override {
    CharacterStatePortSet() = {};
    MiscFeatureRouter().Clear();
    ServiceRowsFixture::TearDown();
  }
  void Misc(const Bytes& body) { MiscFeatureRouter().RouteBody(Ctrl(), body); }

  std::vector<std::pair<std::int32_t, std::uint8_t>> hidden;
  int reveals = 0;
};

TEST_F(ServiceRowsTest, TheTableRoutesItsRowsAndDropsTheRest) {
  // Antidote states: a notice only when a state begins or ends.
  for (const auto& [level, state] : std::vector<std::pair<int, int>>{{0, 1}, {0, 1}, {3, 1}, {5, 1}, {2, 2}, {0, 2}})
    Service(fixture::BodyWriter().U8(45).U8(static_cast<std::uint8_t>(level)).U8(static_cast<std::uint8_t>(state)).Body());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"抗一般毒药效状态", "抗物品毒药效状态", "抗物品毒药效结束", "抗一般毒药效结束"}));
  EXPECT_TRUE(Role()->Sheet.ItemAntidote.empty());
  Service(fixture::BodyWriter().U8(45).U8(5).U8(1).Body());
  EXPECT_EQ(platform::GbkToUtf8(Role()->Sheet.ItemAntidote), "抗5等级物品毒");
  // A feature's row stays when the family registers again; 49 and an empty body reach nothing.
  int carts = 0;
  ServiceRouter185().Register(11, [&carts](Tqe_StageCtrl&, std::string_view) { ++carts; });
  ServiceRouter185().Register(45, [&carts](Tqe_StageCtrl&, std::string_view) { carts += 10; });
  RegisterServiceMessageHandler();
  Service(Bytes(1, 11));
  Service(Bytes(1, 45) + Bytes(2, 0));
  Service(Bytes(1, 49));
  Service({});
  EXPECT_EQ(carts, 11);
  // The expel result names a known apprentice; a cut body is dropped.
  AddPlayer(5003, "徒弟");
  services.Notes.clear();
  for (std::uint8_t result : {1, 2, 3, 4}) Service(fixture::BodyWriter().U8(47).U32(5003).U8(result).Body());
  Service(fixture::BodyWriter().U8(47).U32(5003).Body());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"开除徒弟成功", "开除失败", "徒弟不是见习生"}));
}

TEST_F(ServiceRowsTest, RecallRowsByTheirSizes) {
  Service(fixture::BodyWriter().U8(31).U8(1).Body());
  Service(fixture::BodyWriter().U8(31).U8(2).Body());
  Service(fixture::BodyWriter().U8(32).U16(0).U16(1).U8(1).Body());         // five bytes: nothing
  Service(fixture::BodyWriter().U8(32).U16(0).U16(1).U16(1).Body());        // six, map 0
  EXPECT_EQ(Notes(), (std::vector<std::string>{"已成功记忆这个地点", "无法记忆这个地点", "无记忆任何点"}));
  Service(fixture::BodyWriter().U8(32).U16(1).U16(1).U16(1).Body());
  EXPECT_EQ(OKCancelForm()->QuestionTag(), 2);
  // The movement show only at exactly five bytes.
  Tqe_Man& man = *ManManager()->ManAt(ManManager()->AddMan(500));
  Service(fixture::BodyWriter().U8(33).U32(500).U8(0).U8(0).Body());
  EXPECT_FALSE(man.MoveSkill.Active);
}

TEST_F(ServiceRowsTest, CharacterStatesOnTheMapAndInBattle) {
  Tqe_Man& other = *ManManager()->ManAt(ManManager()->AddMan(500));
  Service(fixture::CharacterStatesBody({{500, 3, 1}, {kOwnId, 3, 1}, {500, 1, 1}, {500, 5, 1}, {501, 3, 1}, {kOwnId, 2, 1}}));
  EXPECT_EQ(other.HideBody, 1);
  EXPECT_EQ(Own().HideBody, 0);  // the own man is never hidden on the map
  EXPECT_EQ(other.MarkOverride1, 1);
  EXPECT_EQ(other.ExtraMarks[1], 1);
  EXPECT_EQ(Own().MarkOverride2, 1);
  // Both ids reach the battle's hidden state; the one not on the map does not.
  EXPECT_EQ(hidden, (std::vector<std::pair<std::int32_t, std::uint8_t>>{{500, 1}, {static_cast<std::int32_t>(kOwnId), 1}}));
  Service(fixture::CharacterStatesBody({{500, 3, 2}}));
  EXPECT_EQ(other.HideBody, 0);
  EXPECT_THROW(Service(fixture::CharacterStatesBody({{0x80000000u, 3, 1}})), RangeError);
}

TEST_F(ServiceRowsTest, OwnStatusRows) {
  // 18 goes to the battle; 20..52 the sect flag.
  Misc(Bytes(1, 18));
  EXPECT_EQ(reveals, 1);
  Misc(Bytes(1, 20));
  EXPECT_EQ(Role()->LifetimeNpcSect, 0);
  Misc(fixture::BodyWriter().U8(20).U8(1).Body());
  Misc(Bytes(1, 52));
  EXPECT_EQ(Role()->LifetimeNpcSect, 0);
  Misc(Bytes(1, 21));
  EXPECT_EQ(Role()->LifetimeNpcSect, 1);
  // A broken firearm without a successor: gone from the slot, the bag and the figure.
  Role()->Equipment[5] = {kBoxSword, 3, 1, 0};
  Own().SetLook(6, kBoxSword, 1, 3);
  Misc(fixture::BodyWriter().U8(22).U16(kBoxSword).U16(3).U8(1).U16(0).U16(0).U8(0).Body());
  EXPECT_EQ(Role()->Equipment[5].ItemId, 0);
  EXPECT_EQ(Held(kBoxSword), 0);
  // During a battle a change of the weapon slot works out the battle's arts again.
  int rebuilds = 0;
  RoleHookSet().runningBattleKind = [] { return std::optional<int>(10); };
  RoleHookSet().rebuildSkillTables = [&] { ++rebuilds; };
  Role()->Equipment[5] = {kBoxSword, 3, 1, 0};
  Misc(fixture::BodyWriter().U8(22).U16(kBoxSword).U16(3).U8(1).U16(kBoxTea).U16(2).U8(1).Body());
  EXPECT_EQ(Role()->Equipment[5].ItemId, kBoxTea);
  EXPECT_EQ(rebuilds, 1);
  RoleHookSet().runningBattleKind = nullptr;
  RoleHookSet().rebuildSkillTables = nullptr;
  Role()->Equipment[5] = {};
  // A broken kite replaced by a new one (five bytes), then one without (the single byte 0).
  Role()->Equipment[2] = {kBoxTea, 0, 1, 0};
  Misc(fixture::BodyWriter().U8(23).U16(kBoxSword).U16(4).U8(2).Body());
  EXPECT_EQ(Role()->Equipment[2].ItemId, kBoxSword);
  EXPECT_EQ(Held(kBoxTea), 0);
  Misc(fixture::BodyWriter().U8(23).U8(0).Body());
  EXPECT_EQ(Role()->Equipment[2].ItemId, 0);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"设定终身NPC门派成功", "火枪已损坏", "风筝已损坏"}));
  // 25 and 29 end the doubling alike; 27 and 28 their own states.
  services.Notes.clear();
  for (std::uint8_t sub : {25, 29, 27, 28}) Misc(Bytes(1, static_cast<char>(sub)));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"你的熟练度加倍加成状态 已经结束了", "你的熟练度加倍加成状态 已经结束了",
                                               "法国面包饱食度时效已过", "矿泉水饮水度时效已过"}));
  services.Notes.clear();
  Misc(fixture::BodyWriter().U8(50).U16(kBoxTea).U16(0).U8(1).Body());
  EXPECT_EQ(Held(kBoxTea), 1);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"武防镶嵌成功"}));
}

}  // namespace
}  // namespace xv::test
