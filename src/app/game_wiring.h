// The hooks through which the main window reaches the layers above the client core: the
// toolkit, the screens and the cursor. Filled once here, so each layer stays testable alone.
#pragma once

#include "client/qe_game.h"
#include "platform/platform.h"

namespace xv::app {

FormHooks MakeGameHooks(platform::Platform& platform);
// What the hooks made, in reverse order; before the platform itself goes.
void FreeGameHooks();

// The makers of the world's objects that the layers above the world own (homes and halls,
// carts, children's routes, advanced skills, work areas).
void RegisterWorldPartMakers();

// Every handler of server messages the game registers at start-up, above the client core's own.
void RegisterGameHandlers();
// The own character's ports whose parts are built (the restoring items, the healing force's
// request and target), and the battle entry's closing of the shared text dialog; RegisterGameHandlers calls it.
void ConnectRoleToBuiltParts();
// The fortress battles' reading and marking of the organisation hall's objects.
void ConnectHallToBattle();
// The hall's pieces drawn on the field of a hall battle (hall_battle_link.cpp).
void ConnectHallDrawingToBattle();
// The estate message's parcels and own-parcel list reach the housing controller (housing_link).
void ConnectHousingToEstates();
// Battle kind 19's reading and moving of the battleground screen (battleground_link.cpp).
void ConnectBattlegroundToBattle();
// The own map change's making and freeing of the battleground screen, through the world's step
// actions (battleground_link.cpp).
void ConnectBattlegroundToWorld();
// The mini-game host installed, its games and the bag item registered, its ports filled
// (minigame_link.cpp).
void ConnectMiniGames();
// The work cursor (22) taken up again after a suspension; with `onlyWhileWorking`, only while a
// work request of kinds 1..4 runs, the automatic work of kinds 2..4 started again first.
void ResumeWorkCursor(bool onlyWhileWorking);
// The practice cursor (47) taken up again, or else the alchemy furnace shown again with its
// cursor (89); false when neither applies.
bool ResumePracticeOrFurnace();
// The NPC service effects (scene effect kinds 15..27 but the shop's) and their windows' doors.
void ConnectNpcServices();
// The stall windows, their item uses and their closing from outside (stalls_link.cpp).
void ConnectStallsToWorld();
// The hot-key cells' item use, the shared item checks and the recovery tick's flags
// (hot_key_use_link.cpp).
void ConnectHotKeyItemUse();
// The NPC shop's handlers, its effect kind and its close (shop_link.cpp).
void ConnectShop();
// Gathering, farming and crafting: handlers, links, item uses and the frame's work step
// (rooms_link.cpp); the crafting cursor's end steps the recipe window's automatic crafting.
void ConnectRoomsToWorld();
bool SynthesizeInRecipeWindow();
// The feature windows that hold or shape the mouse and the gathering's stop, for the world's
// press and move rules (mouse_windows_link.cpp).
void ConnectMouseWindows();
// The secure trade's messages, its blocking windows and the item-in-use refusal (economy_link.cpp).
void ConnectEconomyFeature();
// The lottery's messages (151/11..50) and its registry windows (lottery_link.cpp).
void ConnectLottery();
// The daily gift, exchange, card and guardian windows, their commands and openers (prizes_link.cpp).
void ConnectPrizes();
// The game room's lobby and menu, command 2024 and the slot machine (game_room_link.cpp).
void ConnectGameRoom();
// The companions on the map: monsters, horses, followers and pets.
void ConnectCompanions();
// The social and festive windows' ports to housing, the battle and the cleanups (festive_link.cpp).
void ConnectFestiveWindows();
// The pet window and its command, the food refresh and the own pet's errand tick (pets_link.cpp).
void ConnectPets();
// The own character's pets, faction seat, walked distance and arts for the scene's events, its
// record and the men (own_character_link.cpp).
void ConnectOwnCharacterPorts();
// The sect windows and lists (191's window sub-codes, 185/46) and the sect mail (sects_link.cpp).
void ConnectSects();
// The children: the child windows' rows of 191 and the children table's hooks (children_link.cpp).
void ConnectChildren();
// The placed objects' work areas, presses, clicks and map change (placed_objects_link.cpp).
void ConnectPlacedObjects();
// The advanced repair window and the equipment picker (item_services_link.cpp).
void ConnectItemServices();
// The world map window and the study windows reached by the world, the keys and item use.
void ConnectStudyAndWorldMap();
// The carts and ferries: their windows (travel_link.cpp).
void ConnectTravel();
// The quiz, clan battle, role-play, holy-beast and zone windows, their message ports and the
// command menu's quiz and feeding-unit commands (event_windows_link.cpp).
void ConnectEventWindows();
// Hall talk, siege booking, quizzes and lantern riddles (after the placed objects).
void ConnectHallTalk();
// The alchemy furnace and its explanation window (life_skills_link.cpp).
void ConnectAlchemyFurnace();
// The self-made arts' light stage: its scene kind, its mouse and its message rows
// (light_stage_link.cpp).
void ConnectLightStage();
// The whisper target picked in the message window or typed in, for the ship window, the dock
// bar or the control bar (chat_target_link.cpp).
void ConnectChatTargets();
// The economy and life-skill periphery: the region map, the maze map and their hooks, after the
// study and world map (economy_windows_link.cpp).
void ConnectEconomyPeripheryWindows();

}  // namespace xv::app
