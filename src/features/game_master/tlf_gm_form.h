// TLF_GMForm: the game master's command panel (F9). Twenty-two commands whose labels and rights
// follow the own character's id; each asks for its arguments through the shared prompts and is
// sent as a GM command. The server decides what a GM may do: the rights here only spare it
// requests it would refuse.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/game_master/gm_list_form.h"

namespace xv {

class TLF_GMForm : public GmListForm {
 public:
  static constexpr int kRowCount = 22;

  // The labels of the id's group; `localAddress` is tested against the operator address.
  TLF_GMForm(std::uint32_t ownId, std::string localAddress);

  // Rights, command code and first step of the 0-based row.
  void StartGmCommand(std::int32_t row);
  // The prompts' answers.
  void PlayerIdEntered(bool ok, std::int32_t number);
  void NameEntered(bool ok, const Bytes& text);
  void NumberEntered(bool ok, std::int32_t number);
  void OrgNameEntered(bool ok, const Bytes& text);
  void LockMinutesEntered(bool ok, std::int32_t number);
  void ItemEntered(bool ok, std::int32_t number);
  void ItemCountEntered(bool ok, std::int32_t count);
  void WatchPlayer(bool ok, std::int32_t id);
  // The characters on the own map in the player list.
  void ListMapPlayers();

  std::uint32_t OwnId = 0;
  std::string LocalAddress;
  std::uint8_t Command = 0;
  // The last name typed: every later command of this panel carries it.
  Bytes NameText;
  std::int32_t StoredId = 0;
  std::int32_t GiveItemPlayer = 0;
  std::uint16_t ItemNumber = 0;
  std::int32_t MonitoredId = 0;
  std::int32_t MonitorMinutes = 0;
  std::int32_t ChosenPlayer = 0;
  std::int32_t JumpTarget = 0;
  std::uint8_t MonitorMode = 0;
  // When the monitored player was last asked for.
  std::uint32_t MonitorAskedAt = 0;

 protected:
  void RowClicked(std::int32_t index) override { StartGmCommand(index); }
  void PaintTitle() override;

 private:
  bool RowAllowed(int rowNumber) const;
  void AskId(std::string_view question);
  void AskNumber(std::string_view question, void (TLF_GMForm::*answer)(bool, std::int32_t));
  void AskText(std::string_view question, void (TLF_GMForm::*answer)(bool, const Bytes&));
  void Send(std::int32_t id, std::uint8_t command);
};

// The labels of the own id's group, in row order.
std::vector<Bytes> GmCommandLabels(std::uint32_t ownId);
// The command code of a 1-based row.
std::uint8_t GmRowCommand(int rowNumber);
// Whether the own id may use the 1-based row; `refusalShown` tells whether a refusal is noticed.
bool GmRowAllowed(std::uint32_t ownId, int rowNumber, bool& refusalShown);

// The panel, none before the first F9 or after it was freed.
TLF_GMForm* GmForm();
// F9: the monitoring state cleared, the panel made and registered when missing, then shown.
void OpenGmForm();
// Hidden, off the window manager and freed.
void FreeGmForm();
// The frame loop's monitor: the monitored player asked for again (GM command 15) once every
// monitor period (the panel's minutes) has passed since the last time; none without minutes.
void TickGmMonitor(std::uint32_t nowMs);
// Alt+T's target: the remembered jump target, none without the panel or a target.
std::int32_t GmJumpTarget();

}  // namespace xv
