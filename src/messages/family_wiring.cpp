/*
 * Joins the message families to the rest of the client at start-up. ConnectFamilyPorts fills the
 * shared FamilyPorts, some of the stage services and the timed-effect hook with small lambdas;
 * RegisterFamilyHandlers has each family enter its handlers. The lambdas capture no window, role
 * or controller but look it up on each call, so they follow whatever exists at that moment. Where
 * the target is missing, they do nothing or answer false or 0.
 */
#include "messages/family_wiring.h"

#include <random>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "messages/activity_message.h"
#include "messages/estate_message.h"
#include "messages/self_made_arts_message.h"
#include "messages/event_message.h"
#include "messages/flag_sets.h"
#include "messages/horse_shark_message.h"
#include "messages/pet_shark_record.h"
#include "messages/family_ports.h"
#include "messages/mini_game_message.h"
#include "messages/misc_feature_message.h"
#include "messages/own_status_rows.h"
#include "messages/notice_message.h"
#include "messages/org_messages.h"
#include "messages/party_messages.h"
#include "messages/rank_union.h"
#include "messages/stage_operations.h"
#include "messages/resource_zone_message.h"
#include "messages/sect_child_message.h"
#include "messages/apprentice_list.h"
#include "messages/mentorship_messages.h"
#include "messages/headquarters_message.h"
#include "messages/ship_message.h"
#include "messages/result_notice.h"
#include "screens/qe_command_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/input_dispatch.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"
#include "messages/org_hall_message.h"
#include "world/scene/qe_scene.h"
#include "world/characters/qe_man.h"
#include "ui/game_clock.h"

namespace xv {

// Every entry goes into Services(), not into the family ports, so ResetFamilyPorts leaves these
// connections in place.
void ConnectPromptAnswerPorts() {
  StageServices& services = Services();
  services.showPromptCancel = [](bool visible) {
    if (Tqe_TextInputForm* prompt = TextInputForm(); prompt != nullptr && prompt->CancelButton != nullptr)
      prompt->CancelButton->Visible = visible;
  };
  services.setPromptMaxLength = [](int bytes) {
    if (Tqe_TextInputForm* prompt = TextInputForm(); prompt != nullptr && prompt->PlainEditor != nullptr)
      prompt->PlainEditor->SetMaxLength(bytes);
  };
  // The one shared text prompt of the stage controller's questions (sect name, rename, child name).
  services.askText = [](std::string_view prompt, std::function<void(bool, std::string_view)> answer) {
    // The answer is moved into the inner lambda because the prompt replies after this call has
    // returned. Without a text input form the question is dropped and the answer is never called.
    if (Tqe_TextInputForm* input = TextInputForm())
      input->AskText(prompt, [answer = std::move(answer)](bool ok, const Bytes& text) { answer(ok, text); });
  };
  services.setJointArtFlag = [] {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->JointArtBattle = 1;
  };
  services.clearPendingPartner = [] { CommandForm().SetPendingValue(PendingFeature::PendingPartner, 0); };
  // Without a role the count is 0, the same as owning none of the item.
  services.ownItemCount = [](std::uint16_t itemId) { return Role() != nullptr ? Role()->CountItem(itemId) : 0; };
  services.removeOwnReadyItems = [](std::uint16_t itemId, int count) {
    // Only items in the Ready state are asked for, and the result is passed on from the role; 0
    // when there is no role.
    return Role() != nullptr ? Role()->RemoveItemsByIdState(itemId, ItemState::Ready, count) : 0;
  };
  services.compactOwnArtList = [] {
    if (Tqe_Role* role = Role()) role->CompactMartialArts();
  };
  // The item kind of the removal is the item record's group byte.
  services.removeOwnItemsOfKind = [](std::uint8_t placeMask, std::uint8_t kind, std::uint8_t flag) {
    if (Tqe_Role* role = Role()) role->RemoveItemsByGroup(placeMask, kind, flag);
  };
  services.recomputeOwnListValues = [] {
    if (Tqe_Role* role = Role()) role->RecomputeListValues();
  };
}

void ConnectFamilyPorts() {
  // Ports that are not assigned below keep what they held before, so other layers can fill theirs
  // before or after this call.
  FamilyPorts& ports = Ports();
  ports.nowMs = [] { return GameTickMs(); };
  ports.random = [](int bound) {
    // Seeded once, on the first call, and then shared by all callers, so successive draws continue
    // one sequence.
    static std::mt19937 engine{std::random_device{}()};
    // A bound of 0 or less would give the distribution an upper end below its lower end, which is
    // undefined. A bound of 6 draws 0 to 5.
    if (bound <= 1) return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(engine);
  };
  ports.askYesNo = [](std::string_view text, std::int32_t tag, int left, int top, FamilyAnswer answer) {
    Tqe_OKCancelForm* dialog = OKCancelForm();
    // With no dialog the question vanishes and the answer is not called, so a caller cannot count
    // on a refusal in that case.
    if (dialog == nullptr) return;
    // A negative coordinate leaves that side where the window last stood; left and top are judged
    // separately.
    if (left >= 0) dialog->SetLeft(left);
    if (top >= 0) dialog->SetTop(top);
    dialog->AskWithTag(text, tag, std::move(answer));
  };
  ports.askTimed = [](std::int32_t tag, std::string_view text, int seconds, int cancelLeft, FamilyAnswer answer) {
    TOds_OKCancelForm* dialog = OdsOKCancelForm();
    if (dialog == nullptr) return;
    if (cancelLeft >= 0 && dialog->CancelButton != nullptr) dialog->CancelButton->SetLeft(cancelLeft);
    // The duel's waiting question hides OK; a question asked after it answers with it again.
    if (dialog->OKButton != nullptr) dialog->OKButton->Visible = true;
    // Asked last, after the buttons are arranged, so the window is set up for this question before
    // it starts.
    dialog->AskTimed(tag, text, seconds, std::move(answer));
  };
  ports.cancelTimedQuestion = [] {
    // Tests Visible so that a hidden window, with no question on show, is not cancelled; Cancel
    // runs before the window is hidden.
    if (TOds_OKCancelForm* dialog = OdsOKCancelForm(); dialog != nullptr && dialog->Visible) {
      dialog->Cancel();
      dialog->SetVisible(false);
    }
  };
  ports.showTimedCountdown = [] {
    if (TOds_OKCancelForm* dialog = OdsOKCancelForm()) dialog->ShowCountdown = true;
  };
  ports.cancelPending = [] {
    // Goes through the normal click path with a right press at 0, 0, so pending actions end the
    // way a player's own right click would end them.
    if (Tqe_MenuHandler* handler = MenuHandler())
      menu_input::ClickInCursorMode(*handler, MouseButton::mbRight, platform::ssRight, 0, 0);
  };
  ports.endCommandCursorMode = [] {
    // The mode is tested first, so the command form is left alone when no cursor mode is on.
    if (CommandCursorActive()) CommandForm().EndCursorMode();
  };
  ports.serviceListShown = [] { return OdsForm() != nullptr && OdsForm()->Visible; };
  ports.closeServiceList = [] {
    if (TOds_Form* list = OdsForm()) list->CloseList();
  };
  // The daily-login gift waits while tiny flag 10 is set and comes while kind 5 has a count.
  Services().dailyGiftSuppressed = [] { return StageCtrl() != nullptr && TestTinyFlag(*StageCtrl(), 10); };
  // Takes the first counter entry of kind 5; without a stage controller no gift is due.
  Services().dailyGiftDue = [] { return StageCtrl() != nullptr && FindKindCounter(*StageCtrl(), 5).Count > 0; };
  ConnectPromptAnswerPorts();
  // Sits in the character hooks, outside the ports; effects that fire while there is no stage
  // controller are ignored.
  TheCharacterHooks().onTimedEffect = [](std::uint16_t effectId, int phase) {
    if (Tqe_StageCtrl* ctrl = StageCtrl()) OnTimedEffect(*ctrl, effectId, phase);
  };
}

// A SubCodeRouter holds one handler per sub-code and a later Register replaces the earlier one, so
// if two families claimed the same sub-code, the order of these calls would decide which one runs.
void RegisterFamilyHandlers() {
  RegisterNoticeHandlers();
  RegisterResultNoticeHandler();
  RegisterPartyHandlers();
  RegisterOrgHandlers();
  RegisterActivitySubCodes();
  RegisterEventSubCodes();
  RegisterEstateHandlers();
  RegisterRankUnionHandler();
  RegisterMiniGameHandlers();
  RegisterSelfMadeArtsHandlers();
  RegisterResourceZoneHandlers();
  RegisterRenameSubCodes();
  RegisterShipHandlers();
  RegisterHeadquartersHandlers();
  RegisterMiscFeatureHandlers();
  RegisterOwnStatusRows();
  RegisterSectAndChildHandlers();
  RegisterApprenticeList();
  RegisterMentorshipMessages();
  RegisterPlayerInfoHandler();
  RegisterHorseSharkRows();
  RegisterOrgHallHandler();
}

}  // namespace xv
