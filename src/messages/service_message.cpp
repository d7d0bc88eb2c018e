#include "messages/service_message.h"

#include <string>

#include "client/server_message_table.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "messages/family_common.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/scene/scene_events.h"

namespace xv {
namespace {

constexpr std::uint8_t kServiceCode = 185;
constexpr std::uint8_t kMovementShow = 33;
constexpr std::uint8_t kFirstEventPackSubCode = 41;
constexpr std::uint8_t kLastEventPackSubCode = 44;
constexpr std::size_t kMovementShowBytes = 5;

}  // namespace

SubCodeRouter& ServiceRouter185() {
  static SubCodeRouter router;
  return router;
}

void HandleServiceMessage(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t subCode = in.Byte();
  if (subCode >= kFirstEventPackSubCode && subCode <= kLastEventPackSubCode) {
    HandleServiceMessage185(ctrl, body);
    return;
  }
  if (subCode == kMovementShow) {
    HandleRecallAndEffects(ctrl, subCode, in.Rest());
    return;
  }
  ServiceRouter185().Route(ctrl, subCode, in.Rest());
}

void HandleRecallAndEffects(Tqe_StageCtrl&, std::uint8_t subCode, std::string_view body) {
  if (subCode != kMovementShow || body.size() != kMovementShowBytes) return;
  BodyCursor in(body);
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) throw RangeError("message 185/33: a negative character id");
  const std::uint8_t kind = in.Byte();
  Tqe_Man* man = WorldManOfId(id);
  if (man == nullptr) return;
  constexpr std::uint8_t kShowOfKind[] = {3, 0, 1, 2};
  if (!man->MoveSkill.Active && kind < 4) man->StartKongFuEffect(true, kShowOfKind[kind]);
  const Tqe_ManManager* men = ManManager();
  if (men != nullptr && men->OwnMan == man)
    if (Tqe_MenuHandler* menus = MenuHandler()) menus->SetModal(true, nullptr);
}

void RegisterServiceMessageHandler() { RegisterServerMessageHandler(kServiceCode, HandleServiceMessage); }

}  // namespace xv
