// Arbitrary runs of server records through the game as the xiaverse program wires it, each
// handed over as the frame tick hands it: in the login stage, or in the world stage after the
// sample character's world entry (fixture_writers/record_sequence.h gives the input's form).
// A code the dispatch table has no handler for stands for one it has, so every handler a later
// change registers is fuzzed as it comes. A record is handled or refused with the game's
// error; anything else a handler throws is a fault. A game costs far more than a record, so one
// is kept across inputs of the same stage (later inputs meet what earlier ones left) and made
// afresh when an input asks for the other stage or the controller left its stage.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "app/wired_game.h"
#include "client/qe_stage.h"
#include "fixture_writers/record_sequence.h"
#include "support/fuzz_target.h"

namespace {

// Never destroyed: at exit the game would outlive the registries it leaves.
std::unique_ptr<xv::test::WiredGame>& Game() {
  static auto* game = new std::unique_ptr<xv::test::WiredGame>();
  return *game;
}

xv::Tqe_StageCtrl& GameAt(xv::fixture::RecordStage stage) {
  static xv::fixture::RecordStage made = xv::fixture::RecordStage::Login;
  const std::uint8_t expected = stage == xv::fixture::RecordStage::World ? xv::kStageWorld : xv::kStageLogin;
  std::unique_ptr<xv::test::WiredGame>& game = Game();
  if (!game || made != stage || game->Ctrl().Stage() != expected) {
    game.reset();
    game = std::make_unique<xv::test::WiredGame>(stage);
    made = stage;
  }
  return game->Ctrl();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_server_messages) {
  const xv::fixture::RecordSequence sequence =
      xv::fixture::ReadRecordSequence(std::string_view(reinterpret_cast<const char*>(data), size));
  xv::Tqe_StageCtrl& ctrl = GameAt(sequence.stage);
  static const std::vector<std::uint8_t> codes = xv::test::WiredHandlerCodes();
  for (const xv::fixture::ServerRecord& record : sequence.records) {
    std::uint8_t code = record.code;
    if (!xv::HasServerMessageHandler(code) && xv::RouteOf(code).form != xv::HandlerForm::ByFirstByte)
      code = codes[code % codes.size()];
    if (ctrl.HandleReceivedRecord(code, record.body) == xv::Tqe_StageCtrl::RecordOutcome::Faulted) std::abort();
    if (xv::StageCtrl() != &ctrl) std::abort();  // no handler may free the controller under the tick
  }
  return 0;
}
