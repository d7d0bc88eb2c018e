// The housing objects as the game's input and scene reach them: the pointer and the arrow keys
// (through the stage's input slots) in the home view and the home editor, a house entrance's
// label and portal, and the way out.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "features/housing/home_handle.h"
#include "features/housing/housing_lists.h"
#include "features/housing/housing_world.h"
#include "support/client/sent_records.h"
#include "messages/estate_message.h"
#include "screens/qe_command_form.h"
#include "windows/item_use.h"
#include "world/characters/role/qe_role.h"
#include "wired_game.h"
#include "world/characters/qe_man_manager.h"
#include "world/events/vex_event_pack.h"
#include "world/events/vex_obj_array.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_effects.h"
#include "world/world_input.h"

namespace xv::test {
namespace {

constexpr std::uint16_t kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;

TEST(HousingLink, TheHomeScenesTakeThePointerAndTheEditorTheArrowKeys) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_SceneCtrl* scene = SceneCtrl();
  TROV_KDraw* home = HomeMap();
  ASSERT_TRUE(scene != nullptr && home != nullptr && game.Ctrl().Slots.mouseMove && game.Ctrl().Slots.keyDown);

  struct Move {
    std::uint8_t kind;
    int x, y;
    bool taken;
  };
  for (const Move m : {Move{kSceneHouse, 120, 60, true}, Move{kSceneHomeEditor, 5, 507, true},
                       Move{kScenePicture, 300, 300, false}}) {
    scene->SceneKind = m.kind;
    game.Ctrl().Slots.mouseMove(platform::ShiftState{}, m.x, m.y);
    EXPECT_EQ(home->MouseX == m.x && home->MouseY == m.y, m.taken) << int{m.kind};
  }

  // A world of 1920 x 1280 pixels scrolls by whole cells; outside the editor the keys leave it.
  home->WorldWidth = 1920;
  home->WorldHeight = 1280;
  struct Key {
    std::uint8_t kind;
    std::uint16_t key;
    std::int32_t x, y;
  };
  for (const Key k : {Key{kSceneHomeEditor, kKeyRight, 96, 0}, Key{kSceneHomeEditor, kKeyDown, 96, 32},
                      Key{kSceneHouse, kKeyRight, 96, 32}, Key{kSceneHomeEditor, kKeyLeft, 0, 32},
                      Key{kSceneHomeEditor, kKeyUp, 0, 0}, Key{kSceneHomeEditor, kKeyUp, 0, 0}}) {
    scene->SceneKind = k.kind;
    std::uint16_t key = k.key;
    game.Ctrl().Slots.keyDown(key, platform::ShiftState{});
    EXPECT_EQ(home->OriginX, k.x) << int{k.kind} << " key " << k.key;
    EXPECT_EQ(home->OriginY, k.y) << int{k.kind} << " key " << k.key;
  }
}

// In the home and hall editors every release ends the placing, the right one as the left.
TEST(HousingLink, EitherReleaseEndsTheEditorsPlacing) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_TRUE(game.Ctrl().Slots.mouseUp);
  for (const std::uint8_t kind : {kSceneHomeEditor, kSceneHallEditor}) {
    HomeEditorPresses& hooks = kind == kSceneHomeEditor ? HomeEditorPressHooks() : HallEditorPressHooks();
    const HomeEditorPresses kept = hooks;
    int ended = 0;
    hooks.leftUp = [&ended] { ++ended; };
    SceneCtrl()->SceneKind = kind;
    for (const platform::MouseButton button : {platform::MouseButton::mbRight, platform::MouseButton::mbLeft})
      game.Ctrl().Slots.mouseUp(button, platform::ShiftState{}, 300, 300);
    EXPECT_EQ(ended, 2) << int{kind};
    hooks = kept;
  }
}

// Entering a house interior gives the home drawer the house style of its lot's category, none
// where no lot lists the floor.
TEST(HousingLink, AHouseInteriorTakesTheStyleOfItsLotsCategory) {
  WiredGame game(fixture::RecordStage::World);
  TROV_KDraw& home = *HomeMap();
  Tmir_homeHandle& handle = *HomeHandle();
  Rmir_EmptySpace lot;
  lot.MapId = 21000;
  lot.Parcel = 3;
  lot.HouseKind = 3;
  lot.FloorMaps = {23105, 23106};
  handle.Parcels = {lot};
  SceneCtrl()->ChangeScene(23105);
  EXPECT_EQ(SceneCtrl()->SceneKind, kSceneHouse);
  EXPECT_EQ(home.HouseStyle, 4);
  handle.Parcels.clear();
  handle.House = {};
  SceneCtrl()->ChangeScene(23107);
  EXPECT_EQ(home.HouseStyle, 0);
}

TEST(HousingLink, AHouseEntranceIsMarkedAndLeadsInOnlyWhereTheParcelHasAHouse) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_SceneCtrl* scene = SceneCtrl();
  Tmir_homeHandle* home = HomeHandle();
  Tqe_Man* own = ManManager() != nullptr ? ManManager()->OwnMan : nullptr;
  ASSERT_TRUE(scene != nullptr && home != nullptr && own != nullptr);
  const EventPackPorts& events = EventPackPortSet();
  ASSERT_TRUE(events.setHoveredPortal && events.hasHouseMap);

  // A trigger zone of the village whose event leads into the house of parcel 1: the hit test
  // (the mouse's and the own man's touch) takes it only while a house stands there.
  TVex_EventPack* pack = EventPack();
  ASSERT_NE(pack, nullptr);
  pack->Effects[0].Kind = 3;
  pack->Effects[0].TargetMap = 23001;
  pack->Events[0].Effects = {0};
  TVex_Object entrance;
  entrance.ObjType = kTriggerZone;
  entrance.CellX = 10;
  entrance.CellY = 10;
  entrance.Width = entrance.Height = 40;
  entrance.EventIds = {0};
  scene->MapId = 21000;
  own->MapId = 21000;
  EXPECT_FALSE(HitTest(entrance, 210, 210, true)) << "no house on the parcel";
  EXPECT_EQ(home->LabelMap, 23001);
  SceneHookSet().clearHomeHighlight();

  // The hit test's entrance under the mouse: a house's marks its label until the next scene tick.
  events.setHoveredPortal(23001);
  EXPECT_EQ(home->PortalHovered, 1);
  EXPECT_EQ(home->LabelMap, 23001);
  EXPECT_EQ(home->HighlightRequest, 1);
  SceneHookSet().clearHomeHighlight();
  EXPECT_EQ(home->PortalHovered, 0);
  EXPECT_EQ(home->HighlightRequest, 0);
  events.setHoveredPortal(21001);  // a way to another village marks no house
  EXPECT_EQ(home->PortalTarget, 21001);
  EXPECT_EQ(home->HighlightRequest, 0);

  // Parcel 1 of the village: bare land first, then with a house.
  Rmir_EmptySpace parcel;
  parcel.MapId = 21000;
  parcel.Parcel = 1;
  parcel.OwnerId = 20041;
  parcel.FloorMaps = {23001, 23002};
  home->Parcels.push_back(parcel);
  TVex_Effect portal;
  portal.Kind = 3;
  portal.TargetMap = 23001;
  portal.TargetX = 40;
  portal.TargetY = 30;
  const auto enter = [&] {
    scene->SendChangeScene = 0;
    scene->ChangeMap = 0;
    scene->ClearEffects();
    scene->AddEffect(EventActor{-1, 0}) = portal;
    scene->RunEffect();
    return scene->ChangeMap;
  };
  EXPECT_FALSE(events.hasHouseMap(23001));
  EXPECT_EQ(enter(), 0) << "no house stands on the parcel";
  home->Parcels[0].HouseKind = 1;
  EXPECT_TRUE(HitTest(entrance, 210, 210, true));
  EXPECT_EQ(home->HighlightRequest, 1);
  EXPECT_TRUE(events.hasHouseMap(23001));
  EXPECT_FALSE(events.hasHouseMap(23003));
  EXPECT_EQ(enter(), 23001);
  EXPECT_EQ(scene->SendChangeScene, 1);

  // The way out of the ground floor: the house's parcel anchor on the village, facing its way.
  const auto& houseExit = SceneEffectPortSet().houseExit;
  ASSERT_TRUE(houseExit);
  const std::optional<HouseExit> out = houseExit(23001);
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(out->map, 21000);
  EXPECT_EQ(out->x, 3058);
  EXPECT_EQ(out->y, 311);
  EXPECT_EQ(out->direction, 1);
  EXPECT_FALSE(houseExit(23002).has_value()) << "the upper floor has no way out";
}

// The tax item asks for the own houses with the housing controller's request flag and the
// command window's tax flag set: the answer shows the house list, whose row pays the tax with the
// item (the item used, then 0x9E 0x0F) because the house's deed is held; the close clears the flag.
TEST(HousingLink, TheTaxItemShowsTheHouseListAndPaysWithTheItem) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Role* role = Role();
  ASSERT_TRUE(role != nullptr && HomeHandle() != nullptr);
  constexpr std::uint16_t kMap = 21001, kTaxItem = 63063;
  constexpr std::uint8_t kParcel = 4, kStyle = 2;
  RoleItemList& bag = role->ItemList(3);
  const int deedAt = bag.Length;
  bag.Entries[static_cast<std::size_t>(deedAt)] = RoleItemEntry{40840, Tmir_homeHandle::HouseMapId(kMap, kParcel), 0, 1, 0};
  bag.Entries[static_cast<std::size_t>(deedAt + 1)] = RoleItemEntry{kTaxItem, 0, 0, 1, 0};
  bag.Length = deedAt + 2;
  role->Money = 100000000;
  TakeSent(game.Ctrl().Commute());

  const ItemUseRow* use = FindItemUseRow(kTaxItem);
  ASSERT_NE(use, nullptr);
  use->run(ItemUse{.tab = 3, .row = deedAt + 1, .id = kTaxItem});
  EXPECT_EQ(CommandForm().TaxFlag, 1);
  EXPECT_EQ(TakeSent(game.Ctrl().Commute()), std::vector<Bytes>{Bytes("\x9E\x18", 2)});

  const Bytes plot = Bytes(1, 31) + Bytes{static_cast<char>(kMap & 0xFF), static_cast<char>(kMap >> 8)} + Bytes(1, kParcel) + Bytes(1, kStyle);
  game.Ctrl().HandleReceivedRecord(kEstateMessageCode, plot);
  Tmir_PickUpForm* list = PickUpList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Visible);
  list->RowClicked(0);
  const std::vector<Bytes> sent = TakeSent(game.Ctrl().Commute());
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[0].find(Bytes("\x57\xF6", 2)), Bytes::npos);
  EXPECT_EQ(sent[1].substr(0, 2), Bytes("\x9E\x0F", 2));
  EXPECT_EQ(PickUpList(), nullptr);
  EXPECT_EQ(CommandForm().TaxFlag, 0);
}

}  // namespace
}  // namespace xv::test
