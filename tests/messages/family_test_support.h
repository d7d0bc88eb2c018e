// The message families' tests: a world (stage controller, scene, own man 77 and own character)
// with recording stage services and family ports, the message builder ready, one effect table
// and effect manager, and a few named items and players.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/effect_table.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "fixture_writers/body_writer.h"
#include "messages/event_message.h"
#include "messages/event_ports.h"
#include "messages/family_common.h"
#include "platform/code_page.h"
#include "screens/effect_manager.h"
#include "screens/qe_command_form.h"
#include "support/client/recorded_output.h"
#include "support/common/temp_dir.h"
#include "support/core/counted_file_writer.h"
#include "support/messages/recording_family_ports.h"
#include "world/characters/qe_player.h"
#include "world/world_fixture.h"

namespace xv::test {

class FamilyTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Ctrl().EnterStage(kStageLogin);  // the message builder
    CreateEffectManager();
    CreateEffectTBManager();
    DestroyCommandForm();
    Services().openDailyGift = [this] { ++giftWindows; };
  }
  void TearDown() override {
    DestroyEffectManager();
    CreateEffectTBManager();
    DestroyCommandForm();
    WorldTest::TearDown();
  }

  Tqe_StageCtrl& Ctrl() { return *StageCtrl(); }
  // The effect table holds these records ("dat\Effect.dat" written and loaded).
  void LoadEffects(const std::vector<EffectRecord>& records) {
    effectDir.Write("DAT/effect.DAT", CountedFileBytes(records));
    ASSERT_TRUE(EffectTBManager->LoadFromFile(effectDir.path(), "dat\\Effect.dat"));
  }
  // Item `id` named `utf8` in the item table.
  static void NameItem(std::uint16_t id, std::uint16_t index, std::string_view utf8) {
    ItemTable[index].name.Assign(fixture::Gbk(utf8));
    ItemTable[index].id = id;
    ItemIndexMap[id] = index;
    if (ItemCount < index) ItemCount = index;
  }
  static void AddPlayer(std::int32_t id, std::string_view utf8) {
    Tqe_PlayerManager& players = *PlayerManager();
    players.PlayerAt(players.AddPlayer(id))->Name = fixture::Gbk(utf8);
  }
  void SetOwnProfession(std::uint8_t profession) {
    if (Own().Player() == nullptr) AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
    Own().Player()->Profession = profession;
  }
  // The notice lines, as UTF-8.
  std::vector<std::string> Notes() const { return NoteLines(services); }
  // What the client queued to send, in order, each message's bytes in hex.
  std::vector<std::string> Sent() { return QueuedHex(Ctrl().Commute()); }
  // The same, each taken away once looked at.
  std::vector<std::string> TakeSent() {
    std::vector<std::string> out = Sent();
    Ctrl().Commute().ClearSendQueues();
    return out;
  }
  std::vector<std::string> TakeNotes() {
    std::vector<std::string> out = Notes();
    services.Notes.clear();
    return out;
  }

  RecordingFamilyPorts ports;
  TempDir effectDir;
  int giftWindows = 0;
};

// The event message's tests: its table holds this layer's sub-codes, its ports are empty.
class EventFamilyTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ResetEventPorts();
    EventRouter().Clear();
    RegisterEventSubCodes();
  }
  void TearDown() override {
    EventRouter().Clear();
    ResetEventPorts();
    FamilyTest::TearDown();
  }
};

}  // namespace xv::test
