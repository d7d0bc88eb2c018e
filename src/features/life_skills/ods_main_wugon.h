// TOds_MainWugon: the builder window of self-made martial arts, one at a time. So far the window
// of each mode made with its place and background, shown as the modal window, and closed; its
// controls, steps and requests come with the rest of the self-made arts.
#pragma once

#include <cstdint>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_MainWugon : public Tqe_Form {
 public:
  // Modes: 1 category, 2 weapon type, 3 settings of an ordinary art, 4 settings of a combined
  // art. The argument: the set number (mode 1), the category (2), the type code (3) or the side
  // (4: 1 initiator, 2 partner).
  static constexpr std::uint8_t kCategoryMode = 1;

  TOds_MainWugon(std::uint8_t mode, std::int32_t argument);

  // Takes the focus and becomes the modal window.
  void ShowBuilder();

  std::uint8_t Mode = 0;
  std::int32_t Argument = 0;
  // The two partners' ids of a combined art (8 bytes as the server sent them).
  Bytes PartnerIds;
};

// The one builder: a new one replaces the one before and joins the window manager's windows;
// closing releases the modal state, removes the window and frees it after the frame.
TOds_MainWugon* SelfMadeArtBuilder();
TOds_MainWugon& CreateSelfMadeArtBuilder(std::uint8_t mode, std::int32_t argument);
void CloseSelfMadeArtBuilder();

}  // namespace xv
