#include "features/economy/tb_devil_form.h"

#include <memory>

namespace xv {
namespace {

std::unique_ptr<TB_DevilForm>& DevilInstance() {
  static std::unique_ptr<TB_DevilForm> window;
  return window;
}

}  // namespace

TB_DevilForm* DevilForm() { return DevilInstance().get(); }

TB_DevilForm& OpenDevilForm() {
  if (!DevilInstance()) DevilInstance() = std::make_unique<TB_DevilForm>();
  return *DevilInstance();
}

void FreeDevilForm() { DevilInstance().reset(); }

}  // namespace xv
