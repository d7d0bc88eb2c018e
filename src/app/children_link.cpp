// The children joined to the game: the child windows' rows of 191 and the children table's
// hooks into the window manager and the own character's item lists; the storage bag's window.
#include "app/game_wiring.h"
#include "features/children/child_windows.h"
#include "features/storage/ods_super_pi_li.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_man.h"
#include "world/characters/world_population.h"
#include "world/characters/role/item_list_kinds.h"
#include "world/characters/role/qe_role.h"
#include "world/tilemap/vex_com.h"
#include "world/characters/scene_link.h"

namespace xv::app {

void ConnectChildren() {
  RegisterChildWindows();
  RegisterStorageBag();
  // The own child fighting beside its parent refills the parent's inner force when it falls to
  // the child's threshold.
  RoleHookSet().feedFightingChild = [](int code, std::int32_t value) {
    TOds_ChildManager* children = ChildManager();
    if (children != nullptr && children->OwnChild != nullptr && children->MinInnerForce >= value)
      children->FeedParent(code, value, children->MinInnerForce);
  };
  // A man who leaves the map takes his child off it.
  TheCharacterHooks().removeChild = [](std::int32_t childId) {
    if (TOds_ChildManager* children = ChildManager()) children->RemoveChild(childId);
  };
  // The child-work pick: the tile map's hit takes the work kind the chosen row left here.
  TileMapLinkSet().childWorkKind = [] {
    const TOds_ChildManager* children = ChildManager();
    return children != nullptr ? static_cast<std::int32_t>(children->WorkKind) : 0;
  };
  ChildHooks& hooks = TheChildHooks();
  hooks.smallFigures = [] { return SmallFiguresOnMap(TheSceneLink().MapId()); };
  hooks.itemListOfCategory = [](std::uint8_t category) { return ItemListOfCategory(category); };
  hooks.modal = [] {
    const Tqe_MenuHandler* menus = MenuHandler();
    return menus != nullptr && menus->ModalFlag != 0;
  };
  hooks.mousePosition = [] {
    const Tqe_MenuHandler* menus = MenuHandler();
    return menus != nullptr ? std::pair{menus->MouseX, menus->MouseY} : std::pair<std::int32_t, std::int32_t>{0, 0};
  };
}

}  // namespace xv::app
