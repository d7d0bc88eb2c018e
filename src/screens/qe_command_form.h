// Tqe_CommandForm: the command menu. So far what others need of it: the quick buttons' command
// pictures, names and runs by menu number, and the server questions' answers (the kind of duel
// being offered, the answers to the team invitation and the duel challenge).
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/byte_string.h"

namespace xv {

class Tqe_CommandForm {
 public:
  // The picture of cell `index` of tab 1..6; -1 outside the tab's cells or without a picture.
  static std::int32_t CommandPicture(int tab, int index);
  // The cell's name (its hint); empty outside the tab's cells.
  static Bytes CommandName(int tab, int index);
  // Runs a command by its menu number through the command menu's hook (nothing without one).
  static void RunCommand(std::int32_t number);
  static std::function<void(std::int32_t number)>& RunCommandHook();

  // Yes joins the inviter's party (answer 1), no refuses (answer 0).
  void AnswerTeamRequest(bool ok, std::int32_t inviterId);
  // Yes takes the challenge (1), no declines (2).
  void AnswerDuelRequest(bool ok, std::int32_t challengerId);

  // 0 single duel, 1 team duel, 2 a challenge with a duel card.
  std::uint8_t DuelKind = 0;
  // The six single event NPCs' switches that the event message sets.
  std::array<std::uint8_t, 6> EventSwitches{};
  // The item the player used last (the server's answers about it name no item).
  std::uint16_t LastItemId = 0;
  // The own character's figure change as the server last told it, and its flag.
  std::uint16_t OwnFigureCode = 0;
  std::uint8_t OwnFigureFlag = 0;
  // The quick point removal: running, and since when (frame clock).
  std::uint8_t PointRemovalFlag = 0;
  std::uint32_t PointRemovalStart = 0;
  // Set while the own character learns from another player: the catalogue's learning rules
  // are then the teacher's business.
  bool LearnFromMasterMode = false;

  // The maps of the jails (state-free).
  static bool IsJailMap(std::int32_t mapId);
};

inline std::int32_t CommandPicture(int tab, int index) { return Tqe_CommandForm::CommandPicture(tab, index); }
inline Bytes CommandName(int tab, int index) { return Tqe_CommandForm::CommandName(tab, index); }

// The one command menu, made on first use.
Tqe_CommandForm& CommandForm();
void DestroyCommandForm();

}  // namespace xv
