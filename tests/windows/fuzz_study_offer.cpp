// Arbitrary bytes as the study result text that message 104 hands the open study window: a text
// that is not five numbers in range changes nothing, one that is sets the study points and 精 to
// its values and leaves the known list's columns of one length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/fuzz_target.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "windows/ods_study_wugon.h"
#include "world/characters/role/qe_role.h"

namespace {

void StudyOfferCheck(bool ok) {
  if (!ok) std::abort();
}

xv::TOds_StudyWugon& StudyOfferWindow() {
  static xv::TOds_StudyWugon* window = [] {
    new xv::test::ToolkitScope;  // kept for the whole run
    xv::RegisterSharedDialogs();
    xv::CreateUiSystem(std::make_unique<xv::platform::NullCursorDevice>());
    xv::CreateRole();
    auto* made = new xv::TOds_StudyWugon;
    made->AddArt("a", 1027, 100);
    return made;
  }();
  return *window;
}

}  // namespace

XV_FUZZ_TARGET(fuzz_study_offer) {
  xv::TOds_StudyWugon& window = StudyOfferWindow();
  xv::Tqe_Role& role = *xv::Role();
  role.LearningPoints = 7;
  role.Jing = 9;
  const std::size_t rows = window.KnownIds.size();
  const bool taken = window.ShowStudyOffer(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!taken) StudyOfferCheck(role.LearningPoints == 7 && role.Jing == 9 && window.KnownIds.size() == rows);
  StudyOfferCheck(window.KnownIds.size() == window.KnownNames.size() && window.KnownIds.size() == window.KnownLevels.size() &&
                  window.KnownIds.size() == window.KnownProficiencies.size());
  // The known list grows by one row at most a result; kept small for the run.
  if (window.KnownIds.size() > 64) window.FillBasicSkills(0);
  return 0;
}
