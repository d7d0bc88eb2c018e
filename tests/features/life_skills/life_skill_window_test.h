// The life-skill windows' tests: the message families' world with the shared dialogs, the UI
// system and the advanced skills' holder, and the recipes a test names for the repair and
// restore lookups.
#pragma once

#include <map>
#include <memory>

#include "core/single_instance.h"
#include "features/life_skills/mir_high_level_skill_repair.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "ui/create_ui_system.h"
#include "ui/window_registry.h"
#include "world/mir_high_level_skill.h"

namespace xv::test {

class LifeSkillWindowTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    if (HighLevelSkill() == nullptr) GlobalInstance<Tmir_HighLevelSkill>::Create();
    RepairLinkSet().recipeOf = [this](std::uint16_t id) {
      const auto found = recipes.find(id);
      return found != recipes.end() ? found->second : RepairRecipe{};
    };
  }
  void TearDown() override {
    ClearRegisteredWindows();
    RepairLinkSet() = {};
    GlobalInstance<Tmir_HighLevelSkill>::Destroy();
    FamilyTest::TearDown();
  }
  std::map<std::uint16_t, RepairRecipe> recipes;
};

}  // namespace xv::test
