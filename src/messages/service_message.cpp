/*
 * Handles the rows of message 185 that belong here and fills the table that routes them. A body
 * enters through HandleServiceMessage185, and the router picks the handler by sub-code. The
 * handlers check the body's length first, then show a notice, ask a question, or change the own
 * role's sheet or a character on the map. Registration has to run before the first such message,
 * and it leaves rows that are already taken alone.
 */
#include "messages/service_message.h"

#include <string>

#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "messages/event_ports.h"
#include "messages/family_common.h"
#include "messages/character_states.h"
#include "messages/study_result_message.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_events.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kServiceCode = 185;
constexpr std::uint8_t kCharacterStates = 29, kRecallRemembered = 31, kRecallQuestion = 32, kMovementShow = 33;
constexpr std::uint8_t kFirstEventPackSubCode = 41, kLastEventPackSubCode = 44;
constexpr std::uint8_t kAntidote = 45, kExpel = 47, kRecallChoices = 48;
constexpr std::size_t kMovementShowBytes = 5;
constexpr std::uint8_t kRecallChoiceKind = 8;
constexpr std::int32_t kTeleportTag = 2;

constexpr std::string_view kRecallDone = "已成功记忆这个地点"_gbk;
constexpr std::string_view kRecallRefused = "无法记忆这个地点"_gbk;
constexpr std::string_view kRecallNone = "无记忆任何点"_gbk;
constexpr std::string_view kTeleportTo = "确定要传送到〈"_gbk;
constexpr std::string_view kTeleportToEnd = "〉"_gbk;
constexpr std::string_view kTeleportToLast = "确定要传送到上一个记忆点吗？"_gbk;
constexpr std::string_view kPlainAntidote = "抗一般毒"_gbk;
constexpr std::string_view kAntidoteOf = "抗"_gbk;
constexpr std::string_view kAntidoteLevelItems = "等级物品毒"_gbk;
constexpr std::string_view kPlainAntidoteOn = "抗一般毒药效状态"_gbk;
constexpr std::string_view kItemAntidoteOn = "抗物品毒药效状态"_gbk;
constexpr std::string_view kPlainAntidoteOff = "抗一般毒药效结束"_gbk;
constexpr std::string_view kItemAntidoteOff = "抗物品毒药效结束"_gbk;
constexpr std::string_view kServiceExpelled = "开除"_gbk;
constexpr std::string_view kExpelledDone = "成功"_gbk;
constexpr std::string_view kExpelFailed = "开除失败"_gbk;
constexpr std::string_view kNotApprentice = "不是见习生"_gbk;

void RowIfFree(std::uint8_t subCode, FamilyHandler handler) {
  if (!ServiceRouter185().Has(subCode)) ServiceRouter185().Register(subCode, std::move(handler));
}

}  // namespace

// The table is built on the first call, so a feature may add its row before
// RegisterServiceMessageHandler has run, without depending on initialization order between files.
SubCodeRouter& ServiceRouter185() {
  static SubCodeRouter router;
  return router;
}

void HandleServiceMessage185(Tqe_StageCtrl& ctrl, std::string_view body) { ServiceRouter185().RouteBody(ctrl, body); }

void HandleRecallAndEffects(Tqe_StageCtrl&, std::uint8_t subCode, std::string_view body) {
  switch (subCode) {
    case kRecallRemembered: {
      // Must come before the read of body[0]. Results other than 1 and 2 show nothing.
      if (body.empty()) return;
      const auto result = static_cast<std::uint8_t>(body[0]);
      if (result == 1) Notice(kRecallDone);
      if (result == 2) Notice(kRecallRefused);
      return;
    }
    case kRecallQuestion: {
      // Only the first two bytes are used, yet a body of five bytes or fewer is dropped whole,
      // even one that would carry map 0.
      if (body.size() <= 5) return;
      BodyCursor in(body);
      const std::uint16_t map = in.Word();
      if (map == 0) return Notice(kRecallNone);
      const Bytes name = Tqe_SceneCtrl::SceneName(map);
      // A map without a known name still gets a question, the one about the last remembered point,
      // instead of showing empty brackets.
      const Bytes question = name.empty() ? Bytes(kTeleportToLast) : Bytes(kTeleportTo) + name + Bytes(kTeleportToEnd);
      if (Tqe_OKCancelForm* dialog = OKCancelForm())
        dialog->AskWithTag(question, kTeleportTag, [](bool ok, std::int32_t tag) {
          // The role is looked up again when the answer arrives, because it may have gone while
          // the dialog was open. The lambda captures nothing for that reason, and the tag comes
          // back from the dialog.
          if (Tqe_Role* role = Role()) role->OnRecallConfirmed(ok, tag);
        });
      return;
    }
    case kMovementShow: {
      if (body.size() != kMovementShowBytes) return;
      BodyCursor in(body);
      const auto id = static_cast<std::int32_t>(in.DWord());
      // An id of 0x80000000 or more turns negative in the cast and raises here, whereas
      // HandleExpelResult quietly drops such a body.
      if (id < 0) throw RangeError("message 185/33: a negative character id");
      const std::uint8_t kind = in.Byte();
      Tqe_Man* man = WorldManOfId(id);
      if (man == nullptr) return;
      // Maps the wire's effect kind to the argument of StartKongFuEffect: kind 0 gives 3, kind 1
      // gives 0, kind 2 gives 1, kind 3 gives 2. The kind < 4 test below keeps the index inside
      // these four entries, and a show that is already active is not started over.
      constexpr std::uint8_t kShowOfKind[] = {3, 0, 1, 2};
      if (!man->MoveSkill.Active && kind < 4) man->StartKongFuEffect(true, kShowOfKind[kind]);
      const Tqe_ManManager* men = ManManager();
      // Runs for the own character whether or not an effect was started above, so a kind of 4 or
      // more still sets the menus modal.
      if (men != nullptr && men->OwnMan == man)
        if (Tqe_MenuHandler* menus = MenuHandler()) menus->SetModal(true, nullptr);
      return;
    }
    case kRecallChoices:
      if (const auto& open = EventPortSet().openChoiceList) open(0, kRecallChoiceKind, body);
      return;
    default:
      return;
  }
}

void HandleAntidoteStates(Tqe_StageCtrl&, std::string_view body) {
  if (body.size() < 2) return;
  const auto level = static_cast<std::uint8_t>(body[0]);
  const auto state = static_cast<std::uint8_t>(body[1]);
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // The text doubles as the state: empty means not in force. Level 0 has its own text, while the
  // other levels share one, so an end with level 2 also clears a text set by level 3.
  Bytes& text = level == 0 ? role->Sheet.PlainAntidote : role->Sheet.ItemAntidote;
  if (state == 1) {
    // Has to be tested before the assignment below fills the text. A repeated begin therefore
    // gives no second notice but still rewrites the text: the body bytes 3, 1 leave "抗3等级物品毒", and
    // a following 5, 1 silently turns it into "抗5等级物品毒".
    if (text.empty()) Notice(level == 0 ? kPlainAntidoteOn : kItemAntidoteOn);
    text = level == 0 ? Bytes(kPlainAntidote) : Bytes(kAntidoteOf) + std::to_string(level) + Bytes(kAntidoteLevelItems);
  } else if (state == 2) {
    if (!text.empty()) Notice(level == 0 ? kPlainAntidoteOff : kItemAntidoteOff);
    text.clear();
  }
}

void HandleExpelResult(Tqe_StageCtrl&, std::string_view body) {
  if (body.size() < 5) return;
  BodyCursor in(body);
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) return;
  const std::uint8_t result = in.Byte();
  // An unknown id gives an empty name, so result 1 then reads just "开除成功".
  const Bytes name = KnownPlayerName(id).value_or(Bytes());
  if (result == 1) Notice(Bytes(kServiceExpelled) + name + Bytes(kExpelledDone));
  if (result == 2) Notice(kExpelFailed);
  if (result == 3) Notice(name + Bytes(kNotApprentice));
}

void RegisterServiceMessageHandler() {
  RegisterServerMessageHandler(kServiceCode, HandleServiceMessage185);
  RowIfFree(kCharacterStates, HandleCharacterStates);
  // The router strips the sub-code before a row runs, so each lambda carries its own copy for the
  // switch in HandleRecallAndEffects. A sub-code added to that switch must be added to this list
  // too.
  for (const std::uint8_t sub : {kRecallRemembered, kRecallQuestion, kMovementShow, kRecallChoices})
    RowIfFree(sub, [sub](Tqe_StageCtrl& ctrl, std::string_view body) { HandleRecallAndEffects(ctrl, sub, body); });
  RegisterStudyResultRow();
  for (std::uint8_t sub = kFirstEventPackSubCode; sub <= kLastEventPackSubCode; ++sub)
    RowIfFree(sub, [sub](Tqe_StageCtrl& ctrl, std::string_view body) {
      // Puts the stripped sub-code back as the first byte: for row 41, a body of three bytes
      // reaches the event pack handler as four, starting with 41.
      HandleEventPackService(ctrl, Bytes(1, static_cast<char>(sub)) + Bytes(body));
    });
  RowIfFree(kAntidote, HandleAntidoteStates);
  RowIfFree(kExpel, HandleExpelResult);
}

}  // namespace xv
