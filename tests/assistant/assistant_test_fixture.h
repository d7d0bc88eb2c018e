// The assistant on recording ports: a role of its own, a battle that the test sets, item counts
// from a table, a connection whose requests the test takes, and a virtual wall clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assistant/assistant_ports.h"
#include "assistant/batch_top_up.h"
#include "assistant/plug_in.h"
#include "client/msg_sender.h"
#include "client/prl_files.h"
#include "client/qe_comm.h"
#include "core/code_convert.h"
#include "core/net_common.h"
#include "platform/clock.h"
#include "platform/game_path.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {

// The ports capture this and read the members when called, so a test may change role, battle,
// scene or held after the panel is made and the next tick sees it.
class AssistantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Time stands at 0 and moves only by Advance, so a test can stop one millisecond short of a
    // deadline.
    platform::SetWallClockFromElapsedForTests([this] { return clockMs; });
    keptSimplified = SimplifiedSystemFlag;
    SimplifiedSystemFlag = true;  // texts compared as written
    CreateNetCommon();
    std::filesystem::create_directories(dir.path() / "mainpic");
    files = std::make_unique<platform::GameFiles>(dir.path());
    SetPrlRootForTests(files.get());
    MsgSenderHooks h;
    // A fixed random value keeps the requests the same from run to run.
    h.random = [](int) { return 0; };
    sender = std::make_unique<Tqe_MsgSender>(comm, std::move(h));
    role.OwnId = 4242;
    role.EntryValues.AssistantSwitch = 1;
    // The role starts at full values, so a rule with a low threshold has nothing to do until a
    // test lowers one.
    role.MaxQi = 1000;
    role.Qi = 1000;
    role.MaxJing = role.MaxShen = 100;
    role.Jing = role.Shen = 100;
    ResetAssistantPorts();
    AssistantPorts& p = AssistantPortSet();
    p.role = [this] { return &role; };
    p.battle = [this] { return battle; };
    p.rest = [this] { ++rests; };
    p.sceneNumber = [this] { return scene; };
    // Looks the id up with count first, so that asking about an unknown item adds no entry to
    // held.
    p.countItem = [this](std::uint16_t id) { return held.count(id) ? held[id] : 0; };
    p.useItemById = [this](int kind, std::uint16_t id) {
      // Recorded as "kind:id", for example "1:31011", even when none is held; the count itself
      // stops at zero.
      uses.push_back(std::to_string(kind) + ":" + std::to_string(id));
      if (held[id] > 0) --held[id];
    };
    p.itemName = [](std::uint16_t id) { return "I" + std::to_string(id); };
    p.skillName = [](std::uint16_t id) { return "A" + std::to_string(id); };
    p.sender = [this] { return sender.get(); };
    p.addNote = [this](std::string_view text, int) { notes.emplace_back(text); };
    p.recipeOf = [this](std::uint16_t id) -> std::optional<AssistantRecipe> {
      if (!recipes.count(id)) return std::nullopt;
      return recipes[id];
    };
    p.ownOrgRank = [this] { return ownRank; };
    // Left, top and width of the main window.
    p.mainWindowPlace = [] { return std::optional<std::array<int, 3>>(std::array<int, 3>{10, 20, 800}); };
    p.resourceRoot = [this] { return dir.path().string(); };
  }
  void TearDown() override {
    // The forms go first, while the ports and the file root they work with are still set. The root
    // is cleared before files, which owns the object, is destroyed.
    DestroyAssistantForm();
    DestroyTopUpForm();
    ResetAssistantPorts();
    SetPrlRootForTests(nullptr);
    platform::ResetClocksForTests();
    SimplifiedSystemFlag = keptSimplified;
  }

  // The panel made (after the test wrote its files), its settings loaded by the first toggle.
  TForm3& Panel(bool toggle = true) {
    TForm3& f = CreateAssistantForm();
    // Passing false loads the settings but leaves the window hidden.
    if (toggle) f.ToggleAssistant(false);
    return f;
  }
  void Advance(std::uint64_t ms) { clockMs += ms; }
  // Takes the requests out, so a second call returns only what was sent since the first.
  std::vector<Bytes> Sent() { return TakeSent(comm); }

  std::uint64_t clockMs = 0;
  bool keptSimplified = false;
  TempDir dir;
  std::unique_ptr<platform::GameFiles> files;
  // Declared before sender, which writes into it, and so destroyed after it.
  Tqe_Commute comm;
  std::unique_ptr<Tqe_MsgSender> sender;
  Tqe_Role role;
  // Empty means outside battle.
  std::optional<AssistantBattle> battle;
  std::int32_t scene = 1000;
  int rests = 0;
  std::map<std::uint16_t, int> held;
  std::vector<std::string> uses;
  std::vector<std::string> notes;
  std::map<std::uint16_t, AssistantRecipe> recipes;
  // -1 means that the role has no seat in an organisation.
  std::int32_t ownRank = -1;
};

}  // namespace xv::test
