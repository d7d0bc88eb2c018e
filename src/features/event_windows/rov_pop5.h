// Trov_Pop_5: the small modal option pop-up of two to five clickable lines. One byte, the kind,
// decides its title, lines, layout and what a click does (hero boards, prize exchange, the
// org-hall task's continuation against a three-minute countdown, the siege entry, the exchange
// confirmation, the tournament queries and, for kinds 252..254, the tournament results as text).
// One instance at a time, the registry's OptionPop5, made on demand and freed when it closes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class SubCodeRouter;
class Tqe_NPC;

class Trov_Pop_5 : public Tqe_Form {
 public:
  // 300, 200, 254 x 240, "ash002", the close button at (223, 5).
  Trov_Pop_5();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Kinds 252..254 move to 250, 80, 300 x 400 on "ash004"; then focus and modal.
  void ShowKind(std::uint8_t count, std::uint8_t kind);
  void Close();
  // The edition prompt's answer of kind 254.
  void OnEditionNumber(bool ok, std::int32_t number);
  // The last of lines 1..count whose click box holds the point; 0 for none.
  std::int32_t ChoiceAt(std::int32_t x, std::int32_t y) const;
  // The lines a kind shows (its table cut to the line count).
  std::vector<std::string_view> Lines() const;

  Tqe_Button* CloseButton = nullptr;
  std::uint8_t Kind = 0;
  std::uint8_t Count = 0;
  std::vector<Bytes> ResultLines;
  std::uint32_t EditionCount = 0;
  std::uint32_t QueriedEdition = 0;
  std::uint8_t PaintSwitch = 1;
  Bytes NextMatchText;
  std::int32_t RemainingSeconds = 0;
  std::uint32_t CountdownStart = 0;

 private:
  void PaintLines(std::int32_t mouseX, std::int32_t mouseY);
  // False when the countdown ran out and the pop-up closed.
  bool PaintCountdown();
  void ChooseSiegeWay(std::int32_t choice);
};

// The task group (1..10) and battle number of a task-continuation kind; none for other kinds.
std::optional<std::pair<std::uint8_t, std::uint32_t>> TaskOfOptionKind(std::uint8_t kind);

// The one pop-up, null while none exists.
Trov_Pop_5* OptionPop();
// Registers the pop-up's maker and opener with the window registry (opened with count, kind).
void RegisterOptionPop();
// Made when none exists, then ShowKind.
Trov_Pop_5& OpenOptionPop(std::uint8_t count, std::uint8_t kind);
void CloseOptionPop();

// The openers of the other subsystems.
// Scene effects 51, 52, 53 (schedule, past heroes, prize exchange): only while none exists.
void OpenOptionPopForSceneEffect(std::uint8_t effect);
// After the last page of an org-hall talk of kinds 17..40 (27 answers the task at once); the
// countdown runs from the talk's start tick.
void OpenTaskContinuation(std::uint8_t talkKind, std::uint32_t talkStartTick);
// The exchange NPC's confirmation: only while none exists.
void OpenExchangeConfirmation();
// The map message closes a task continuation of kinds 3 and 4.
void CloseTaskOptionPopOnMapChange();
// Message 50 sub-code 86 (the body after the sub-code): the tournament results.
void HandleTournamentResults(std::string_view body);
void RegisterOptionPopSubCodes(SubCodeRouter& router);

// What the pop-up reaches outside; unset hooks do nothing.
struct OptionPopPorts {
  // The tournament window (Tqe_WugonRaceForm.ShowForDivision), made when missing.
  std::function<void(std::int32_t division)> showTournamentDivision;
  // The siege map's entry point for a way (SiegeEntryPoint).
  std::function<std::pair<std::int32_t, std::int32_t>(std::int32_t way)> siegeEntryPoint;
  // The scene's battle-request flag.
  std::function<void()> markBattleRequested;
  // Random numbers 0..n-1; unset, the scene's.
  std::function<std::uint32_t(std::uint32_t n)> random;
};
OptionPopPorts& OptionPopPortSet();

}  // namespace xv
