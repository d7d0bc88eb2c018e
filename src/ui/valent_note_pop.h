// The confession-letter pop-up beside the confession ranking: the hovered letter's lines on a
// background of its own, with the scroll parts re-skinned. The service list window owns the one
// instance; the confession board fills its lines.
#pragma once

#include <vector>

#include "core/byte_string.h"
#include "ui/qe_pop_form.h"

namespace xv {

class TValentNotePop : public TOds_PopForm {
 public:
  // At (0, 0), 254 x 300 with "add007", its scroll parts made; hidden.
  TValentNotePop();

  void CreateScrollParts() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  std::vector<Bytes> Lines;
};

}  // namespace xv
