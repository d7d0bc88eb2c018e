// Arbitrary runs of server records through the game as the xiaverse program wires it, each
// handed over as the frame tick hands it (fixture_writers/record_sequence.h gives the input's
// form), for the fuzz targets of the login stage and of the world stage after the sample
// character's world entry. A code the dispatch table has no handler for stands for one it has,
// so every handler a later change registers is fuzzed as it comes. A record is handled or
// refused with the game's error; anything else a handler throws is a fault.
//
// A game costs far more than a record (a world stage's game about a fifth of a second under the
// sanitizers), so one is kept across inputs (later inputs meet what earlier ones left) and made
// afresh only when a handler took the controller out of its stage (a login-stage game that went
// on to the new-role or world stage leaves it for the login stage instead). Each target takes only the
// inputs of its own stage and turns the others away unrun (not added to its corpus): with both
// stages in one target half its inputs would make a new game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "app/wired_game.h"
#include "client/qe_stage.h"
#include "core/kept_memory.h"
#include "fixture_writers/record_sequence.h"

namespace xv::test {

inline int FuzzServerRecords(fixture::RecordStage stage, const std::uint8_t* data, std::size_t size) {
  const fixture::RecordSequence sequence =
      fixture::ReadRecordSequence(std::string_view(reinterpret_cast<const char*>(data), size));
  if (sequence.stage != stage) return -1;
  // Never destroyed: at exit the game would outlive the registries it leaves.
  static auto* game = new std::unique_ptr<WiredGame>();
  // Battles are entered and left and the world is built and freed all the time: the large
  // parts' memory serves from one to the next.
  static const bool reuse = (KeepFreedLargeBlocks(true), true);
  (void)reuse;
  const std::uint8_t expected = stage == fixture::RecordStage::World ? kStageWorld : kStageLogin;
  // A login-stage input that went on to the new-role or the world stage: the game leaves that
  // stage for the login stage again, as its stage machine leaves any stage, instead of being
  // made anew (a whole game, with its surfaces, costs several such inputs).
  if (*game && expected == kStageLogin &&
      ((*game)->Ctrl().Stage() == kStageNewRole || (*game)->Ctrl().Stage() == kStageWorld)) {
    (*game)->Ctrl().NextStage = kStageLogin;
    (*game)->Ctrl().LeaveStage();
  }
  // A game that left its stage otherwise is put back by its reset (a game after it meets every
  // scene record as a fresh one does), without writing its installation again.
  if (!*game) *game = std::make_unique<WiredGame>(stage);
  else if ((*game)->Ctrl().Stage() != expected) (*game)->Reset();
  Tqe_StageCtrl& ctrl = (*game)->Ctrl();
  static const std::vector<std::uint8_t> codes = WiredHandlerCodes();
  for (const fixture::ServerRecord& record : sequence.records) {
    std::uint8_t code = record.code;
    if (!HasServerMessageHandler(code) && RouteOf(code).form != HandlerForm::ByFirstByte)
      code = codes[code % codes.size()];
    if (ctrl.HandleReceivedRecord(code, record.body) == Tqe_StageCtrl::RecordOutcome::Faulted) std::abort();
    if (StageCtrl() != &ctrl) std::abort();  // no handler may free the controller under the tick
  }
  return 0;
}

}  // namespace xv::test
