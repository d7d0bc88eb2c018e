// The ports of the own character and of the battle entry that the game wiring fills with the
// parts already built.
#include <gtest/gtest.h>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "messages/battle_entry_cleanup.h"
#include "ui/qe_menu_handler.h"
#include "wired_game.h"
#include "windows/ods_text_input_form.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

TEST(GameWiring, TheHealingForceIsSentAndTheBattleEntryClosesTheTextDialog) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_NE(game.Ctrl().MsgSender(), nullptr);
  game.Ctrl().Commute().ClearSendQueues();
  ASSERT_TRUE(RoleHookSet().sendUseForce);
  RoleHookSet().sendUseForce(7, 5005);
  const auto& sent = game.Ctrl().Commute().NormalQueue();
  ASSERT_EQ(sent.size(), 1u);
  const Bytes& message = sent.front();
  ASSERT_EQ(message.size(), 10u);  // code, kind, serial, target
  EXPECT_EQ(message[1], 7);
  EXPECT_EQ(Bytes(message.substr(6)), Bytes("\x8D\x13\0\0", 4));
  EXPECT_TRUE(RoleHookSet().autoUseRestoreItems);
  // The healing force's target: the character under the mouse, none over anything else.
  ASSERT_TRUE(RoleHookSet().characterUnderMouse);
  ASSERT_NE(ManManager()->OwnMan, nullptr);
  MenuHandler()->Hit = ManManager()->OwnMan;
  EXPECT_EQ(RoleHookSet().characterUnderMouse(), std::optional<std::int32_t>(ManManager()->OwnMan->Id));
  MenuHandler()->Hit = nullptr;
  EXPECT_EQ(RoleHookSet().characterUnderMouse(), std::nullopt);

  ASSERT_NE(OpenTextInputDialog(0), nullptr);
  ASSERT_TRUE(CleanupPorts().closeTextInputForm);
  CleanupPorts().closeTextInputForm();
  EXPECT_EQ(TextInputDialog(), nullptr);
  CleanupPorts().closeTextInputForm();  // none open: nothing to do
}

}  // namespace
}  // namespace xv::test
