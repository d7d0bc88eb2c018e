/*
 * Fills the callback tables through which the ship code and the rest of the game reach each other.
 * TheSeaLinks carries the ship code's calls out to the scene, the characters, the chat, the
 * message sender and the menus; the scene, character, battle, event and map-change hooks carry the
 * game's questions back to TOds_BoatManager and the ship control window. The callbacks look their
 * objects up when they are called and, where one may be absent, do nothing or give a fallback, so
 * the objects can come and go between calls. Vessels are drawn in two steps: they are listed as
 * untyped pointers with a tag, and the tag later picks the type to draw.
 */
#include "features/sea/sea_wiring.h"

#include <optional>
#include <random>
#include <string>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "features/sea/deck_view.h"
#include "features/sea/dock_wiring.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/sea/ods_ship_windows.h"
#include "features/sea/ship_rows.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_links.h"
#include "features/sea/sea_zone_fort.h"
#include "features/sea/sea_zone_rows.h"
#include "features/sea/ods_ammu_manager.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/qe_mainrole.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/qe_editor.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/role/role_tool_cursor.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/scene/qe_scene.h"
#include "world/scene/world_parts.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"
#include "world/world_input.h"
#include "world/world_services.h"

namespace xv {
namespace {

// TOds_ChildManager::MoveOnDeck's kinds.
constexpr int kChildWalksOnDeck = 1, kChildPlacedOnDeck = 0;

// Null while there is no stage. The request links test for that and drop the message without
// telling the caller.
Tqe_MsgSender* Sender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage ? stage->MsgSender() : nullptr;
}

Tqe_Man* OwnSeaMan() {
  const Tqe_ManManager* men = ManManager();
  return men ? men->OwnMan : nullptr;
}

// The window that showWindow last added to the menu handler, shared with releaseWindow. It is
// handed out by reference so that both can assign it, and it serves for comparing addresses only:
// neither reads through it.
const Tqe_GrBasic*& AddedWindow() {
  static const Tqe_GrBasic* added = nullptr;
  return added;
}

// The links are stored as lambdas that fetch the scene, map and view at each call. None of these
// objects has to exist when the table is filled, and one that is replaced later is picked up
// without filling the table again.
void FillClockAndScene(SeaLinks& l) {
  l.nowMs = [] { return FrameClock; };
  l.mapId = [] { return SceneCtrl() ? SceneCtrl()->MapId : std::uint16_t{0}; };
  l.sceneKind = [] { return SceneCtrl() ? SceneCtrl()->SceneKind : std::uint8_t{0}; };
  l.doubleHour = [] { return SceneCtrl() ? SceneCtrl()->DoubleHour : std::uint8_t{6}; };
  // Gives 0 to bound - 1, so a bound of 2 gives 0 or 1. The bound must be above zero, because it
  // is the divisor of the remainder. The one generator is shared by all callers and starts from a
  // fixed seed, so every run of the program draws the same sequence.
  l.random = [](int bound) {
    static std::minstd_rand generator(20260);
    return static_cast<int>(generator() % static_cast<unsigned>(bound));
  };
  l.isSeaCell = [](std::int32_t x, std::int32_t y) { return TileMap() && TileMap()->IsSeaCell(x, y); };
  // Without a tile map each cell counts as blocked, while isSeaCell just above answers that it is
  // not sea. Code that combines the two has to expect this pair of answers.
  l.isBlocked16 = [](std::int32_t c, std::int32_t r) { return !TileMap() || TileMap()->IsBlocked16(c, r); };
  l.setShipMaskBit = [](std::int32_t c, std::int32_t r, bool closed) {
    if (TVex_Draw* tiles = TileMap()) tiles->SetShipMaskBit(c, r, closed);
  };
  l.viewOrigin = [] {
    const Tqe_MapCtrl* view = MapView();
    return view ? std::pair{view->OriginX, view->OriginY} : std::pair<std::int32_t, std::int32_t>{0, 0};
  };
  // Adds a distance to the view's origin and applies no limits. The caller has to clamp first, as
  // TPMW_SeaZoneEdit::ScrollTo does.
  l.moveView = [](std::int32_t dx, std::int32_t dy) {
    if (Tqe_MapCtrl* view = MapView()) {
      view->OriginX += dx;
      view->OriginY += dy;
    }
  };
  l.changeToLand = [](std::uint16_t map) {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) {
      scene->ResetInteraction();
      scene->ChangeScene(map);
    }
  };
  // A crew member taken aboard from a picture scene or a harbour: the sea map, the view on the
  // landing point, the ship's id on the own man and the tile-map scene.
  l.boardFromLand = [](std::uint16_t map, std::int32_t x, std::int32_t y, std::int32_t shipId) {
    Tqe_SceneCtrl* scene = SceneCtrl();
    if (scene != nullptr) {
      scene->ResetInteraction();
      // Map 0 means no change of map is wanted; the view, the ship id and the scene kind are still
      // set below.
      if (map != 0) scene->ChangeScene(map);
    }
    if (Tqe_MenuHandler* menus = MenuHandler()) menus->SetPopup(nullptr);
    if (Tqe_MapCtrl* view = MapView()) {
      // Puts the landing point 403 pixels right of and 246 below the view's top left corner: a
      // landing at (1000, 800) gives the origin (597, 554).
      view->OriginX = x - 403;
      view->OriginY = y - 246;
    }
    if (Tqe_Man* own = OwnSeaMan()) own->BoatId = shipId;
    if (scene != nullptr) scene->SceneKind = 0;
  };
  // The deck is a picture scene inside the sea map: the map id stays, no scene change is asked of
  // the server.
  l.loadDeckScene = [](std::uint16_t deck) {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EnterPictureScene(deck);
  };
  l.leaveDeckScene = [](std::int32_t x, std::int32_t y) {
    Tqe_SceneCtrl* scene = SceneCtrl();
    if (Tqe_Man* own = OwnSeaMan()) own->Halt();
    if (scene != nullptr) scene->SceChanging = 0;
    const std::uint16_t map = scene != nullptr ? scene->MapId : 0;
    TVex_Draw* tiles = TileMap();
    // The map id stayed the same while on deck, so it still names the tile map to load. Loading
    // comes before SetMapSize because the size in pixels is worked out from the width and height
    // of the loaded map.
    if (tiles != nullptr) tiles->LoadTileMap(std::to_string(map));
    if (Tqe_MapCtrl* view = MapView()) {
      if (tiles != nullptr)
        view->SetMapSize(tiles->MapWidth * TVex_Draw::kCellPixels, tiles->MapHeight * TVex_Draw::kCellPixels);
      view->CenterOn(x, y);
    }
    if (const auto& weather = SceneHookSet().updateSceneWeather) weather(map);
  };
  l.fortWarOn = [] {
    const Tqe_CommandForm* menu = CommandFormIfMade();
    return menu != nullptr && menu->FortWarBlock != 0;
  };
  l.playSound = [](std::string_view name) { PlaySoundOnce(name, 0); };
}

void FillCharacters(SeaLinks& l) {
  l.ownId = [] { return ManManager() ? ManManager()->OwnId : 0; };
  l.ownPosition = []() -> std::optional<std::pair<std::int32_t, std::int32_t>> {
    const Tqe_Man* own = OwnSeaMan();
    if (!own) return std::nullopt;
    return std::pair{own->GetX(), own->GetY()};
  };
  l.placeOwn = [](std::int32_t x, std::int32_t y) {
    if (Tqe_Man* own = OwnSeaMan()) own->PlaceAtSea(x, y);
  };
  // The shore point picked for going to sea (出海), which the cursor keeps: the own ship puts
  // out there. (0, 0) until a point was picked.
  l.keptClickPoint = []() -> std::pair<std::int32_t, std::int32_t> {
    const Tqe_Cursor* cursor = GameCursor();
    if (cursor == nullptr) return {0, 0};
    return {cursor->TargetPointX, cursor->TargetPointY};
  };
  // The result tells whether the man is in the world at the moment. When he is not, nothing is
  // remembered for him, and the caller has to set the ship again once he appears.
  l.setManShip = [](std::int32_t id, std::int32_t ship) {
    Tqe_Man* man = WorldManOfId(id);
    if (man) man->BoatId = ship;
    return man != nullptr;
  };
  // The own ship's id is kept twice, on the role and on the own man. The sailing and deck hooks
  // below read the man's BoatId, so changing only the role's copy would leave them with the old
  // ship.
  l.setOwnShip = [](std::int32_t ship) {
    if (Tqe_Role* role = Role()) role->ShipId = static_cast<std::uint32_t>(ship);
    if (Tqe_Man* own = OwnSeaMan()) own->BoatId = ship;
  };
  l.moveMan = [](std::int32_t id, std::int32_t x, std::int32_t y, bool walk) {
    Tqe_Man* man = WorldManOfId(id);
    if (!man) return;
    // Walking goes through MoveTo and takes a path in time; placing is immediate and passes the
    // man's present direction back in, so that he keeps facing the same way.
    if (walk)
      man->MoveTo(x, y);
    else
      man->PlaceAt(x, y, man->Direction);
    // A child aboard keeps to its parent on deck: it walks when the parent walks.
    if (TOds_ChildManager* children = ChildManager(); children && man->HasChild)
      children->MoveOnDeck(walk ? kChildWalksOnDeck : kChildPlacedOnDeck, id, x, y, man->Direction);
  };
  l.manPosition = [](std::int32_t id) -> std::optional<std::pair<std::int32_t, std::int32_t>> {
    const Tqe_Man* man = WorldManOfId(id);
    if (!man) return std::nullopt;
    return std::pair{man->GetX(), man->GetY()};
  };
  l.playerName = [](std::int32_t id) { return KnownPlayerName(id); };
  l.setOwnMoney = [](std::uint32_t money) {
    if (Tqe_Role* role = Role()) role->Money = money;
  };
  l.ownMoney = [] { return Role() ? Role()->Money : 0u; };
  l.setManAboard = [](std::int32_t id, bool aboard) {
    Tqe_Man* man = WorldManOfId(id);
    if (!man) return;
    man->Aboard = aboard ? 1 : 0;
    if (TOds_ChildManager* children = ChildManager(); children && man->HasChild)
      children->SetChildOnBoat(id, aboard ? 1 : 0);
  };
  // Automatic work left running on the own ship (the resume record's work kind 4 with its flag)
  // goes on on deck when sailing starts, with the tool it ran with.
  l.seaAutoWorkTool = []() -> std::optional<std::uint16_t> {
    constexpr std::uint8_t kShipWork = 4;
    const Tqe_StageCtrl* stage = StageCtrl();
    if (stage == nullptr) return std::nullopt;
    const ResumeActivityRecord& r = stage->ResumeActivity;
    // Both conditions are needed: a record of another kind, or one without the own-ship flag,
    // gives no tool, and so no work to go on with.
    if (r.Type != kShipWork || r.OwnShip == 0) return std::nullopt;
    return r.AutoWork.ToolItem;
  };
  l.startAutoWork = [](int mode) {
    if (Tqe_Role* role = Role()) role->AutoWorkMode = static_cast<std::uint8_t>(mode);
  };
}

void FillChat(SeaLinks& l) {
  l.setWhisperTarget = [](std::int32_t id) {
    if (Tqe_ControlForm* bar = ControlForm()) bar->WhisperTarget = id;
  };
  // The whisper target's line in the chat log: kind 3, item links on, no sender.
  l.addChatLine = [](std::string_view text) { AddStageChatLine(text, 3, 1, -1); };
  // Sends through the control bar's own input box, as if the player had typed the line, so
  // whatever the box held before is overwritten.
  l.sendChat = [](std::string_view text) {
    Tqe_ControlForm* bar = ControlForm();
    if (!bar || !bar->ChatInput) return false;
    bar->ChatInput->SetText(text);
    bar->SendChat();
    // SendChat gives no result here, so success is read from the box: text that is still there
    // unchanged counts as not sent. An empty text therefore reports false when the box stays
    // empty.
    return bar->ChatInput->Text != text;
  };
  // A negative step goes back in the history; zero and positive steps go forward. One call moves
  // one entry whatever the size of the step, so -3 moves as far as -1. The answer is the box's
  // text after the move, or empty without a bar.
  l.chatHistoryLine = [](int step) {
    Tqe_ControlForm* bar = ControlForm();
    if (!bar || !bar->ChatInput) return Bytes();
    if (step < 0)
      bar->HistoryBack();
    else
      bar->HistoryForward();
    return bar->ChatInput->Text;
  };
  l.setChatChannel = [](int channel) {
    if (Tqe_ControlForm* bar = ControlForm(); bar && bar->ChannelButton) bar->ChannelButton->SetChannelIndex(channel);
  };
  l.controlChannelButton = []() -> const Tqe_DlgButton* { return ControlForm() ? ControlForm()->ChannelButton : nullptr; };
  l.channelRoomList = [] { return ChannelPopWindow() && ChannelPopWindow()->RoomList(); };
  l.resetTalkerInput = [] {
    if (Tqe_SelectTalkerForm* talker = SelectTalkerForm()) talker->ResetInput();
  };
  l.serviceListFirstValue = []() -> std::optional<std::int32_t> {
    const TOds_Form* list = OdsForm();
    if (!list || list->Values1.empty()) return std::nullopt;
    return list->Values1.front();
  };
}

// These links hand the finished body or values on to the message sender. They return nothing, so a
// caller can't learn from them whether a message went out.
void FillRequests(SeaLinks& l) {
  l.sendShip = [](int sub, std::string_view body) {
    if (Tqe_MsgSender* sender = Sender()) sender->SendShipCommand(sub, body);
  };
  l.sendHome69 = [](std::string_view body) {
    if (Tqe_MsgSender* sender = Sender()) sender->SendHomeCmd69(body);
  };
  l.sendStartBattle = [](std::uint32_t b, int v1, int v2, int v3, int v4, int v5, int kind, std::uint32_t number,
                         std::uint32_t seed, int e1, int e2) {
    if (Tqe_MsgSender* sender = Sender()) sender->SendStartBattle(b, v1, v2, v3, v4, v5, kind, number, seed, e1, e2);
  };
  l.sendCmd102 = [](std::uint32_t id) {
    if (Tqe_MsgSender* sender = Sender()) sender->SendCmd102(id);
  };
  // The six option bytes are taken by position, so their order in the array is part of the
  // contract with the caller. The values stay in the battle controller's request until something
  // reads or overwrites them; nothing is sent here.
  l.storeBattleRequest = [](const std::array<std::uint8_t, 6>& options, std::int32_t mapValue, std::int32_t seed) {
    BattleRequest& request = BattleCtrl().Request;
    request.RequestKind = options[0];
    request.RequestOption = options[1];
    request.TargetKind = options[2];
    request.WarKind = options[3];
    request.SideMode = options[4];
    request.SideOption = options[5];
    request.FieldNumber = mapValue;
    request.Seed = seed;
  };
  l.note = [](std::string_view text, int colour) { Notice(text, colour); };
  l.loadBattlePictures = [] { BattleCtrl().LoadGiantMonsterPictures(); };
  // If no yes/no dialog is connected, the answer callback is dropped and never runs. A caller must
  // not leave a state behind that only the answer can end.
  l.ask = [](std::string_view text, std::int32_t tag, std::function<void(bool, std::int32_t)> answer) {
    if (const auto& ask = Ports().askYesNo) ask(text, tag, -1, -1, std::move(answer));
  };
}

void FillWindows(SeaLinks& l) {
  l.mousePosition = [] {
    const Tqe_MenuHandler* m = MenuHandler();
    return m ? std::pair{m->MouseX, m->MouseY} : std::pair<std::int32_t, std::int32_t>{0, 0};
  };
  l.cursorKind = [] { return GameCursor() ? GameCursor()->Kind : 0; };
  l.setCursorKind = [](std::int32_t kind) {
    if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(kind);
  };
  l.loadCursor = [](std::int32_t slot, std::string_view path) {
    if (Tqe_Cursor* cursor = GameCursor()) cursor->LoadCursorFile(slot, path);
  };
  // The cursor passes its action two arguments, a number and the shift state. Both are discarded
  // here, so an action that needs the clicked point has to fetch it itself. Without a cursor the
  // action is thrown away.
  l.armCursor = [](std::function<void()> action) {
    if (Tqe_Cursor* cursor = GameCursor())
      cursor->ArmAction([action = std::move(action)](std::int32_t, platform::ShiftState) { action(); });
  };
  l.cancelCursor = [] {
    if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
  };
  l.showControlBar = [](bool shown) {
    if (Tqe_ControlForm* bar = ControlForm()) bar->SetVisible(shown);
  };
  // Adds the window to the menu handler the first time it is seen, even when the call is to hide
  // it, and after that only switches its visibility. The remembered address prevents the same
  // window from being added again at every call.
  l.showWindow = [](Tqe_Form& window, bool shown) {
    Tqe_MenuHandler* m = MenuHandler();
    if (!m) return;
    if (AddedWindow() != &window) {
      m->AddWindow(&window);
      AddedWindow() = &window;
    }
    m->SetWindowVisible(&window, shown);
  };
  l.focusWindow = [](Tqe_Form& window) {
    if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(&window);
  };
  l.focusWidget = [](Tqe_GrBasic& widget) {
    if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(&widget);
  };
  // Takes over the window. It is removed from the handler before being queued for freeing, so that
  // the handler's list does not keep an entry for it. Without a menu handler the unique_ptr
  // destroys the window when this call ends.
  l.releaseWindow = [](std::unique_ptr<Tqe_Form> window) {
    Tqe_MenuHandler* m = MenuHandler();
    if (AddedWindow() == window.get()) {
      if (m) m->RemoveWindow(window.get());
      // The address has to be forgotten: a later window may be allocated at the same place, and
      // showWindow would then take it for one already added and never add it.
      AddedWindow() = nullptr;
    }
    if (m)
      m->QueueFree(std::move(window));
  };
  l.drawText = [](std::string_view text, std::int32_t x, std::int32_t y, std::uint16_t colour) {
    if (ChineseExists()) Chinese().DrawString(x, y, 0, colour, 0, 148, 20, text, GameBackSurface(), 1);
  };
  l.drawHoverText = [](std::string_view text, std::int32_t x, std::int32_t y, std::int32_t width) {
    constexpr std::int32_t kHoverGround = 0xFFE0, kHoverInk = 0x0841;
    if (ChineseExists()) Chinese().DrawString(x, y, 0, kHoverInk, kHoverGround, width, 20, text, GameBackSurface(), 1);
  };
  // Popups bypass the address that showWindow remembers, so nothing here guards against adding one
  // twice. The caller has to pair each add with a remove while the popup still lives.
  l.registerPopup = [](Tqe_Form& popup, bool add) {
    Tqe_MenuHandler* m = MenuHandler();
    if (!m) return;
    if (add)
      m->AddWindow(&popup);
    else
      m->RemoveWindow(&popup);
  };
  // A negative number stands for no picture and draws nothing.
  l.drawPicture = [](std::int32_t picture, std::int32_t x, std::int32_t y) {
    if (picture >= 0 && CachePicDBExists()) CachePicDB().DrawPicture(picture, GameBackSurface(), x, y, true);
  };
  l.pictureNumber = [](std::string_view name) { return MenuPicture(name); };
  // The tag must match the real type behind the pointer. Ships and facilities are all listed under
  // DrawKind::Boat as untyped pointers, and drawVessel casts by the tag alone, so a wrong tag
  // would run the Draw of another class on the object. The vessel must also outlive the list
  // entry.
  l.addDrawItem = [](const void* vessel, bool npc, std::int32_t x, std::int32_t y) {
    if (Tqe_MapCtrl* view = MapView()) view->AddDrawItem(vessel, DrawKind::Boat, npc ? kNpcShipTag : kPlayerShipTag, x, y);
  };
  l.addFacilityDrawItem = [](const void* facility, std::int32_t x, std::int32_t y) {
    if (Tqe_MapCtrl* view = MapView()) view->AddDrawItem(facility, DrawKind::Boat, kSeaZoneFacilityTag, x, y);
  };
  l.drawFigure = [](std::uint32_t figure, std::int32_t x, std::int32_t y, std::uint8_t direction, std::uint8_t frame,
                    std::uint8_t action, std::uint8_t effect, const void* hover) {
    if (!MainRoleExists() || !ScreenPicturesExist()) return;
    // The figure drawing counts actions one higher than the callers of this link do, so action 0
    // is passed on as 1. The const_cast is there only because FigureDraw holds a pointer to a
    // non-const object.
    const FigureDraw d{x, y, const_cast<void*>(hover), static_cast<std::int32_t>(figure), action + 1, direction, frame,
                       effect};
    MainRole().DrawFigure(d, ScreenPic(), 1, true, 0, 0);
  };
  l.shipUnderMouse = []() -> const TOds_Boat* {
    const TOds_BoatManager* boats = BoatManager();
    const Tqe_MenuHandler* m = MenuHandler();
    const Tqe_MapCtrl* view = MapView();
    if (!boats || !m || !view) return nullptr;
    // The mouse is in screen pixels and ships are in map pixels, so the view's origin is added
    // first: the mouse at 300 with the origin at 1000 gives 1300.
    const std::int32_t x = m->MouseX + view->OriginX, y = m->MouseY + view->OriginY;
    for (int i = 0; i < boats->PlayerHighWater(); ++i) {
      const TOds_Boat* ship = boats->BoatAt(i);
      // A ship is hit within 60 pixels to either side and 40 above or below. With the mouse at map
      // x 1300, a ship at 1360 is hit and one at 1361 is not. Slots can be empty, and where ships
      // overlap the lowest slot wins, not the nearest ship.
      if (ship && std::abs(ship->X - x) <= 60 && std::abs(ship->Y - y) <= 40) return ship;
    }
    return nullptr;
  };
}

void FillSceneHooks() {
  MapViewLinkSet().drawShipDeck = DrawShipDeck;
  SceneHooks& hooks = SceneHookSet();
  // The earlier handler is captured and called first, so the managers of other features keep
  // running. Running this fill twice would wrap the hook in itself, and the boats would tick twice
  // a frame.
  hooks.updateManagers = [previous = hooks.updateManagers] {
    if (previous) previous();
    // Boats advance only in the tile-map scene; in a picture scene their Tick is not called from
    // here.
    if (TOds_BoatManager* boats = BoatManager(); boats && SceneCtrl() && SceneCtrl()->SceneKind == kSceneTileMap)
      boats->Tick();
  };
  // Aboard (the ship-control window shown) the camera follows the own ship, except for a captain
  // still in port (his own point) and a man walking on the deck (where he is going).
  hooks.shipCamera = [previous = hooks.shipCamera](std::int32_t& x, std::int32_t& y) {
    const TOds_CtrlBoat* window = CtrlBoat();
    const TOds_BoatManager* boats = BoatManager();
    // Not aboard, so the question goes to the handler that was there before. Where there was none,
    // the answer is true and the point stays as it came in.
    if (window == nullptr || !window->Visible || boats == nullptr) return previous ? previous(x, y) : true;
    const Tqe_Man* own = OwnSeaMan();
    // Returning true with x and y untouched keeps the point the caller passed in. This test comes
    // before the one for the deck, so a captain in port keeps his own point in either case.
    if (own != nullptr && boats->OwnShipId == own->Id && boats->AtSea == 0) return true;
    if (boats->OnDeck != 0) {
      if (own != nullptr) {
        x = own->DestX;
        y = own->DestY;
      }
      return true;
    }
    if (const TOds_Boat* ship = boats->OwnShip()) {
      x = ship->X;
      y = ship->Y;
    }
    return true;
  };
  hooks.arriveAboard = [](bool crew, std::int32_t& x, std::int32_t& y) {
    TOds_BoatManager* boats = BoatManager();
    if (boats == nullptr) return;
    // The ship has to be moved to the man before its position is read below; the other way round,
    // a crew member would be given the point where the ship was before.
    if (boats->AtSea != 0) boats->PlaceOwnShipAtMan();
    if (const TOds_Boat* ship = boats->OwnShip(); crew && ship != nullptr) {
      x = ship->X;
      y = ship->Y;
    }
  };
  hooks.collectVessels = [](std::int32_t x, std::int32_t y) {
    if (TOds_BoatManager* boats = BoatManager()) boats->AddToDrawList(x, y);
  };
  // The blasts and the rain fall among the map's layers, under the light; the names come after it.
  MapViewLinkSet().drawSeaEffects = [](Tqe_MapCtrl& view) {
    if (TOds_BoatManager* boats = BoatManager())
      DrawIntoFramePicture([&] { boats->DrawEffects(view.OriginX, view.OriginY); });
  };
  hooks.drawVesselOverlays = [](std::int32_t x, std::int32_t y) {
    if (TOds_BoatManager* boats = BoatManager()) boats->DrawNames(x, y);
  };
  // Turns the untyped pointer back into its class by the tag given in addDrawItem or
  // addFacilityDrawItem. A tag that is neither facility nor player ship is taken for an NPC ship,
  // so a new kind of vessel needs its own branch here. The const_casts are needed because drawing
  // is done through non-const methods.
  hooks.drawVessel = [](const void* vessel, std::int32_t tag, std::int32_t x, std::int32_t y) {
    TOds_BoatManager* boats = BoatManager();
    if (!boats || !vessel) return;
    if (tag == kSeaZoneFacilityTag)
      const_cast<Tmir_SeaZoneEqu*>(static_cast<const Tmir_SeaZoneEqu*>(vessel))->Draw(x, y, *boats);
    else if (tag == kPlayerShipTag)
      const_cast<TOds_Boat*>(static_cast<const TOds_Boat*>(vessel))->Draw(*boats, x, y);
    else
      const_cast<TOds_NpcBoat*>(static_cast<const TOds_NpcBoat*>(vessel))->Draw(*boats, x, y);
  };
}

void FillCharacterHooks() {
  // A press on the own ship takes its sailor onto the deck; other vessels take no press.
  ScenePiecePresses& presses = ScenePiecePressHooks();
  presses.left = [previous = presses.left](HitObject* hit) {
    if (auto* ship = dynamic_cast<TOds_Boat*>(hit)) {
      if (TOds_BoatManager* boats = BoatManager()) ship->Clicked(*boats);
      // The press counts as used even when there is no boat manager, so it does not go on to the
      // earlier handler. That handler sees only hits on something other than a TOds_Boat.
      return true;
    }
    return previous && previous(hit);
  };
  CharacterHooks& hooks = TheCharacterHooks();
  hooks.ownShipCrew = []() -> std::optional<std::array<std::int32_t, 7>> {
    const TOds_BoatManager* boats = BoatManager();
    const Tqe_Man* own = OwnSeaMan();
    const TOds_CtrlBoat* window = CtrlBoat();
    // The roster is used only when the own man's BoatId belongs to a boat the manager knows; a
    // negative index means there is none. Otherwise the ids in the window could belong to no
    // present ship.
    if (!boats || !own || !window || boats->IndexOfBoat(own->BoatId) < 0) return std::nullopt;
    std::array<std::int32_t, 7> ids{};
    // Copies the seven ids in roster order, so a position in the result is the same as the
    // position in the window.
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = window->Roster[i].Id;
    return ids;
  };
  hooks.seaViewActive = [] {
    const TOds_BoatManager* boats = BoatManager();
    return boats && boats->AtSea;
  };
  // Sailing and being on deck exclude each other through the OnDeck flag. Sailing also needs the
  // own player to be the captain, so a crew member below deck counts for neither hook.
  hooks.ownSailing = [] {
    const TOds_BoatManager* boats = BoatManager();
    const Tqe_Man* own = OwnSeaMan();
    return boats && boats->OwnCaptain() && !boats->OnDeck && own && own->BoatId != 0;
  };
  hooks.ownOnDeck = [] {
    const TOds_BoatManager* boats = BoatManager();
    const Tqe_Man* own = OwnSeaMan();
    return boats && boats->OnDeck && own && own->BoatId != 0;
  };
  // A leg of the own man's walk on the deck is told to the ship; at sea it steers.
  hooks.sendSailTo = [](std::int32_t x, std::int32_t y) {
    TOds_BoatManager* boats = BoatManager();
    if (boats == nullptr) return;
    if (boats->OnDeck)
      boats->SendDeckWalk(x, y);
    else
      boats->SeaClicked(x, y);
  };
  // This is a copy of the function set just above, so the line has to follow it. Replacing
  // sendSailTo later leaves seaClicked with the present behaviour.
  hooks.seaClicked = hooks.sendSailTo;
  hooks.placeBoat = [](std::int32_t id, std::int32_t x, std::int32_t y) {
    const TOds_BoatManager* boats = BoatManager();
    TOds_Boat* boat = boats != nullptr ? boats->BoatAt(boats->IndexOfBoat(id)) : nullptr;
    if (boat == nullptr) return;
    // The whole-number position and the exact one are set together. Changing one alone would leave
    // the ship with two different positions.
    boat->X = boat->ExactX = x;
    boat->Y = boat->ExactY = y;
  };
}

constexpr float kEncounterDistance = 800.0f;
constexpr std::uint8_t kGhostShipKind = 7;

// A battle taken at sea swaps the ship control window for the control bar and back; a ship
// battle drops the heading that waits for the server. The battle request reads the own ship's
// class.
void FillBattlePorts() {
  BattlePorts& ports = BattlePortSet();
  // Stricter than the tool cursor's atSea further down: the own ship must be present as well, not
  // just the sea flag set.
  ports.shipSailing = [] {
    const TOds_BoatManager* boats = BoatManager();
    return boats != nullptr && boats->AtSea != 0 && boats->OwnShip() != nullptr;
  };
  // The two are opposites: true shows the ship window and hides the control bar, false does the
  // reverse. The bar's link is looked up at the call, so it does not matter which fill ran first.
  ports.showShipControls = [](bool shipControls) {
    if (TOds_CtrlBoat* window = CtrlBoat()) window->ShowWindow(shipControls);
    if (const auto& bar = TheSeaLinks().showControlBar) bar(!shipControls);
  };
  ports.clearBoatSteering = [] {
    if (TOds_CtrlBoat* window = CtrlBoat()) window->HeadingPending = false;
  };
  ports.shipManagerExists = [] { return BoatManager() != nullptr; };
  // At sea the work tools reach wherever the mouse points.
  ToolCursorPortSet().atSea = [] {
    const TOds_BoatManager* boats = BoatManager();
    return boats != nullptr && boats->AtSea != 0;
  };
  // Encounters at sea count the own ship's sailed distance instead of the own man's steps; the
  // ghost boat meets nothing.
  EventPackPortSet().shipEncounterGate = []() -> std::optional<bool> {
    TOds_BoatManager* boats = BoatManager();
    const TOds_Boat* ship = boats != nullptr ? boats->OwnShip() : nullptr;
    // The answer has three states. Empty means this rule does not apply and the caller is to count
    // in its usual way; false means no encounter yet; true means one is due now.
    if (ship == nullptr || boats->AtSea == 0 || !boats->OwnCaptain()) return std::nullopt;
    // At 799.9 the answer is false, at 800 it is true. The distance is left alone on false, so it
    // goes on adding up.
    if (boats->SailedDistance < kEncounterDistance || ship->Kind == kGhostShipKind) return false;
    // Starts the next stretch from zero and drops the surplus: after 950 the count is 0, not 150.
    // Asking therefore changes the state, and a second question straight after a true one gives
    // false.
    boats->SailedDistance = 0;
    return true;
  };
  // Gives 0 when the own ship is not among the boats.
  ports.ownShipClass = [] {
    const TOds_BoatManager* boats = BoatManager();
    const TOds_Boat* ship = boats != nullptr ? boats->BoatAt(boats->IndexOfBoat(boats->OwnShipId)) : nullptr;
    return ship != nullptr ? static_cast<int>(ship->Kind) : 0;
  };
}

// Two steps of a map change differ in how much they drop. BoatsMapStep empties the manager and
// enters the sea scene with it again; FreeBoats also closes the window and frees the manager
// itself, which has to come last because clearing still needs it.
void FillMapChange() {
  SetMapChangeStepAction(OwnMapChangeStep::BoatsMapStep, [](const OwnMapChange&) {
    TOds_AmmuManager::FreeAll();
    if (TOds_BoatManager* boats = BoatManager()) {
      boats->ClearForMapChange();
      boats->EnterSeaScene();
    }
  });
  SetMapChangeStepAction(OwnMapChangeStep::FreeBoats, [](const OwnMapChange&) {
    TOds_AmmuManager::FreeAll();
    CloseShipWindow();
    if (TOds_BoatManager* boats = BoatManager()) boats->ClearForMapChange();
    FreeBoatManager();
  });
  // The first function of each pair is empty, so asking the world to make these parts builds
  // nothing here. Only the second one, which frees them, does any work.
  SetWorldPartMaker(WorldPart::ShipManager, {[](std::uint32_t) {}, [] { FreeBoatManager(); }});
  SetWorldPartMaker(WorldPart::ShipControl, {[](std::uint32_t) {}, [] {
                                               CloseShipWindow();
                                               FreeShipWindows();
                                             }});
}

}  // namespace

// To be called once, after the features whose handlers are to be kept: updateManagers, shipCamera
// and the left press wrap what they find, while the other hooks set here simply replace it.
void ConnectSeaFeature() {
  SeaLinks& links = TheSeaLinks();
  FillClockAndScene(links);
  FillCharacters(links);
  FillRequests(links);
  FillWindows(links);
  FillChat(links);
  FillSceneHooks();
  FillCharacterHooks();
  FillMapChange();
  FillBattlePorts();
  BuildArcTable();
  RegisterShipRows();
  ConnectNavalFeature();
  ConnectShipyard();
}

bool ShipControlKeyDown(std::uint16_t& key) {
  TOds_CtrlBoat* window = CtrlBoat();
  if (!window || !window->Visible) return false;
  const Tqe_MenuHandler* m = MenuHandler();
  // The window gets the key in either case and is told whether it holds the focus; the same value
  // then decides whether the key stops here.
  const bool focused = m && m->Focus == window;
  window->ShipKeyDown(key, focused);
  // The key goes on to the later rows unless the window holds the focus.
  return focused;
}

// Takes map pixels, not screen pixels, so the caller has to add the view's origin to a mouse
// position beforehand.
void FireShipCannonAt(std::int32_t mapX, std::int32_t mapY) {
  if (TOds_CtrlBoat* window = CtrlBoat()) window->FireAimedShot(mapX, mapY);
}

void ClearShipAiming() {
  if (TOds_CtrlBoat* window = CtrlBoat()) window->Reloading = 0;
}

}  // namespace xv
