// Arbitrary bytes as the world-entry record: a body is either refused whole or cut into a
// figure block of exactly 50 bytes and a record that together with it is the body after the
// clock; nothing may read past the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "support/fuzz_target.h"

namespace {

void WorldEntryCheck(bool ok) {
  if (!ok) std::abort();
}

struct WorldEntrySeen {
  std::size_t figure = 0;
  std::size_t record = 0;
  int parts = 0;
};

WorldEntrySeen& LastSeen() {
  static WorldEntrySeen seen;
  return seen;
}

// One controller for the whole run; its stage is never left, only the record's parts are
// looked at.
xv::Tqe_StageCtrl& Controller() {
  static std::unique_ptr<xv::Tqe_StageCtrl> ctrl = [] {
    auto made = std::make_unique<xv::Tqe_StageCtrl>();
    xv::StageServices& s = xv::Services();
    s.leaveStage = [](xv::Tqe_StageCtrl&) {};
    s.readOwnFigureBlock = [](std::string_view block) {
      LastSeen().figure = block.size();
      ++LastSeen().parts;
    };
    s.applyWorldEntryRecord = [](std::string_view record) {
      LastSeen().record = record.size();
      ++LastSeen().parts;
    };
    return made;
  }();
  return *ctrl;
}

}  // namespace

XV_FUZZ_TARGET(fuzz_stage_world_entry) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  xv::Tqe_StageCtrl& ctrl = Controller();
  LastSeen() = {};
  try {
    ctrl.HandleWorldEntry(body);
  } catch (const xv::GameError&) {
    WorldEntryCheck(LastSeen().parts == 0);
    return 0;
  }
  WorldEntryCheck(LastSeen().parts == 2);
  WorldEntryCheck(LastSeen().figure == 50);
  WorldEntryCheck(size >= 4 && LastSeen().record + LastSeen().figure == size - 4);
  return 0;
}
