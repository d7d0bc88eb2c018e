// Arbitrary 176 bodies open the real rebirth window, and the bytes after the opening's seven
// values press its buttons (row and button from each byte): the free points never go below 0, no
// value leaves 0..255 or climbs above the larger of its opening value and 100, and a closing
// result frees the window.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/qe_comm.h"
#include "core/errors.h"
#include "messages/celebration.h"
#include "messages/handler_fuzz_world.h"
#include "support/fuzz_target.h"
#include "windows/celebration_windows.h"

namespace {

void RebirthCheck(bool ok) {
  if (!ok) std::abort();
}

void CheckRows(const xv::TLFTransmigration& form) {
  RebirthCheck(form.FreePoints() >= 0);
  for (int r = 0; r < xv::TLFTransmigration::kAttributes; ++r) {
    const std::int32_t value = form.ValueOf(r), opening = form.StartValues[static_cast<std::size_t>(r)];
    RebirthCheck(value >= 0 && value <= 255 && value <= std::max(opening, 100));
  }
}

}  // namespace

XV_FUZZ_TARGET_KEEPING_STATE(fuzz_rebirth_opening) {
  constexpr std::size_t kOpeningBytes = 8;
  xv::Tqe_StageCtrl& ctrl = xv::fuzz::HandlerWorld();
  xv::CelebrationPorts& ports = xv::CelebrationPortSet();
  ports.openRebirth = [](const xv::RebirthValues& values, std::uint8_t mode, std::uint8_t freePoints) {
    xv::TLFTransmigration& form = xv::CreateTransmigrationForm();
    form.ShowModal();
    form.Open(values, mode, freePoints);
  };
  ports.closeRebirth = [] { xv::CloseTransmigrationForm(); };
  const std::string body(reinterpret_cast<const char*>(data), std::min(size, kOpeningBytes));
  try {
    xv::HandleRebirth(ctrl, body);
  } catch (const xv::GameError&) {
    // A cut opening is refused.
  }
  for (std::size_t i = kOpeningBytes; i < size; ++i) {
    xv::TLFTransmigration* form = xv::TransmigrationForm();
    if (form == nullptr) break;
    const int row = data[i] % xv::TLFTransmigration::kAttributes;
    switch (data[i] / xv::TLFTransmigration::kAttributes % 5) {
      case 0: form->IncreaseClick(row); break;
      case 1: form->DecreaseClick(row); break;
      case 2: form->ResetClick(); break;
      case 3: form->ConfirmClick(); break;
      default:
        try {
          xv::HandleRebirth(ctrl, std::string{static_cast<char>(row % 3 + 2), static_cast<char>(data[i] % 4)});
        } catch (const xv::GameError&) {
        }
        continue;
    }
    CheckRows(*form);
  }
  xv::CloseTransmigrationForm();
  ctrl.Commute().ClearSendQueues();
  return 0;
}
