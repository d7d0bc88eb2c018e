#include "features/life_skills/ods_main_wugon.h"

#include <memory>

#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

std::unique_ptr<TOds_MainWugon>& BuilderInstance() {
  static std::unique_ptr<TOds_MainWugon> instance;
  return instance;
}

struct BuilderLayout {
  std::int32_t left, top, width, height;
  const char* background;
};

BuilderLayout LayoutOfMode(std::uint8_t mode) {
  switch (mode) {
    case 3: return {280, 110, 295, 326, "cwugon2"};
    case 4: return {190, 90, 520, 361, "cwugon3"};
    default: return {280, 130, 274, 184, "cwugon1"};
  }
}

}  // namespace

TOds_MainWugon::TOds_MainWugon(std::uint8_t mode, std::int32_t argument) : Mode(mode), Argument(argument) {
  const BuilderLayout layout = LayoutOfMode(mode);
  SetBounds(layout.left, layout.top, layout.width, layout.height);
  Picture = MenuPicture(layout.background);
}

void TOds_MainWugon::ShowBuilder() {
  SetVisible(true);
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  handler->SetFocusControl(this);
  handler->SetModal(true, this);
}

TOds_MainWugon* SelfMadeArtBuilder() { return BuilderInstance().get(); }

TOds_MainWugon& CreateSelfMadeArtBuilder(std::uint8_t mode, std::int32_t argument) {
  CloseSelfMadeArtBuilder();
  BuilderInstance() = std::make_unique<TOds_MainWugon>(mode, argument);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(BuilderInstance().get());
  return *BuilderInstance();
}

void CloseSelfMadeArtBuilder() {
  std::unique_ptr<TOds_MainWugon> builder = std::move(BuilderInstance());
  if (!builder) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  handler->SetModal(false, builder.get());
  handler->RemoveWindow(builder.get());
  handler->QueueFree(std::move(builder));
}

}  // namespace xv
