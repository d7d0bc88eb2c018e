// The manuals' and practice items' uses join item use; the study window takes the study results; the world map window joins the keys (Ctrl+M opens it through the hot-key table, any key or
// press closes it), message 149's marks and the map item of the inventory.
#include "app/game_wiring.h"
#include "features/commands/command_world.h"
#include "features/commands/commands.h"
#include "features/economy/orb_normal_form.h"
#include "features/npc_services/npc_services.h"
#include "messages/family_common.h"
#include "messages/misc_feature_message.h"
#include "screens/qe_command_form.h"
#include "windows/ny_face_off_form.h"
#include "world/characters/role/qe_role.h"
#include "messages/own_notices.h"
#include "messages/own_state_messages.h"
#include "ui/qe_menu_handler.h"
#include "windows/item_use_services.h"
#include "windows/item_use_study.h"
#include "windows/ods_study_wugon.h"
#include "windows/qe_item_form.h"
#include "windows/vex_map_form.h"
#include "world/world_input.h"

namespace xv::app {
namespace {

constexpr std::uint8_t kRecordedArtsSubCode = 1;
constexpr std::size_t kInnerForceArtSlot = 5;

// The item uses' ports whose windows and answers are built.
void ConnectItemUseOwners() {
  FestiveItemPortSet().wishText = [](bool ok, const Bytes& text) { CommandForm().OnWishTextAnswer(ok, text); };
  // The quiz tokens' window is the inner core, large for kind 4 (an open one is closed first).
  FestiveItemPortSet().openQuiz = [](int kind) { OpenInnerCore(kind == 4); };
  ServiceItemPortSet().openFaceOff = [] {
    if (const Tqe_Role* role = Role()) FaceOffFormMadeOnce().Open(role->Appearance, role->Profession, 1);
  };
  StudyItemPortSet().castrationAnswer = [](bool ok) { commands::OnSelfCastrationConfirmed(CommandForm(), ok); };
}

}  // namespace

void ConnectStudyAndWorldMap() {
  RegisterStudyItemUseRows();
  RegisterFestiveAndServiceItemUseRows();
  MapWindowHook() = []() -> Tqe_GrBasic* { return MapForm(); };
  MapMarksHook() = [](const std::vector<MapMark>& marks) {
    if (TVex_MapForm* map = MapForm()) map->SetMarks(marks);
  };
  // While the study window is open it takes the study results (104); a malformed one is logged
  // there and changes nothing.
  NoticePorts().showStudyOffer = [](std::string_view text) {
    TOds_StudyWugon* study = StudyWindow();
    if (study == nullptr) return false;
    study->ShowStudyOffer(text);
    return true;
  };
  // The map item opens the world map as Ctrl+M does, without asking for the marks.
  InventoryPortSet().openMapWindow = [] {
    Tqe_MenuHandler* m = MenuHandler();
    TVex_MapForm* map = MapForm();
    if (m == nullptr || map == nullptr) return;
    m->MapOpenedByKey = true;
    m->SetFocusControl(map);
  };
  // The book of recorded arts (190/1) opens the study window in its book mode.
  MiscFeatureRouter().Register(kRecordedArtsSubCode, [](Tqe_StageCtrl&, std::string_view body) { OpenRecordedArtsBook(body); });
  // The inner force chosen in the martial-arts lantern is its internal-force slot.
  CommandWorldPortSet().chosenInnerForce = []() -> std::uint16_t {
    const Tqe_Role* role = Role();
    return role != nullptr ? role->EquippedArts[kInnerForceArtSlot] : 0;
  };
  ConnectItemUseOwners();
}

}  // namespace xv::app
