/*
 * Writes the state of the running game as plain text, one fact to a line, for scripted runs to
 * read. SceneReportText asks the global accessors for whatever exists at that moment, skips what
 * is missing, hidden or empty, and joins the blocks of the helpers in a fixed order, so the
 * absence of a line is information too. The helpers only read the game's objects. Notices and chat
 * are the exception to reading on demand: KeepNoticeLines has to hook the stage services
 * beforehand, and each line that passes through afterwards is kept in two lists that the report
 * prints last. Names and messages from the game go through Hex, which keeps arbitrary bytes from
 * disturbing the line format.
 */
#include "app/scene_report.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "assistant/plug_in.h"
#include "battle/battle_objects.h"
#include "battle/battle_request.h"
#include "features/event_windows/clan_battle_windows.h"
#include "features/housing/hall_windows.h"
#include "client/qe_gameset.h"
#include "windows/back_music_form.h"
#include "windows/celebration_windows.h"
#include "windows/jpg_anim.h"
#include "windows/ods_billboard.h"
#include "windows/ods_orgs_news.h"
#include "ui/window_registry.h"
#include "screens/qe_delete_role_form.h"
#include "screens/shared_dialogs.h"
#include "windows/recharge_forms.h"
#include "windows/new_info_form.h"
#include "windows/org_compete_price.h"
#include "battle/gu.h"
#include "battle/grid_geometry.h"
#include "battle/gu_fight.h"
#include "battle/gu_menu.h"
#include "client/msg_sender.h"
#include "client/qe_frame.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "features/board_games/rov_want_cake.h"
#include "features/board_games/tb_go_game.h"
#include "features/economy/mail.h"
#include "features/economy/mir_important_mes.h"
#include "features/economy/mail_editor.h"
#include "ui/vex_editor.h"
#include "features/housing/housing_report.h"
#include "features/sea/ods_boat.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/sea_zone_rows.h"
#include "features/battleground/rov_dota_store.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "messages/attribute_weapons.h"
#include "resources/qe_sound.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/org_forms.h"
#include "screens/qe_sys_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_text_input_form.h"
#include "windows/ods_drill_wugon.h"
#include "windows/ods_study_wugon.h"
#include "windows/ods_use_force.h"
#include "windows/qe_info_form.h"
#include "windows/qe_item_form.h"
#include "windows/rov_show_map.h"
#include "features/economy/orb_map_form.h"
#include "features/economy/orb_zodiac.h"
#include "features/economy/rov_repair_box.h"
#include "features/economy/wish_windows.h"
#include "features/life_skills/mir_stone_maker.h"
#include "messages/event_rewards.h"
#include "messages/pet_shark_record.h"
#include "windows/qe_sys_form.h"
#include "windows/qe_wugon_form.h"
#include "windows/vex_map_form.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_car.h"
#include "world/characters/qe_horse.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "features/minigames/carve_bee.h"
#include "features/minigames/heal_patients.h"
#include "features/minigames/hit_light.h"
#include "features/minigames/ods_jigsaw.h"
#include "features/minigames/tlf_dice.h"
#include "features/minigames/tlf_multi_dice.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"
#include "world/scene/weather_manager.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::app {

namespace {

// Each byte becomes two lower-case digits, so "A1" gives "4131". Spaces, line breaks and
// multi-byte characters of any code page therefore stay within one word of the report. An empty
// text gives nothing, which leaves the label with a trailing space.
std::string Hex(std::string_view bytes) {
  std::string out;
  // The bytes are taken as unsigned because a signed char of 0x80 or more would be widened to a
  // negative int, print as eight digits starting with "ff", and be cut to "ff" by the small
  // buffer.
  for (unsigned char c : bytes) {
    // Room for two digits and the terminating zero.
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", c);
    out += hex;
  }
  return out;
}

// The own man's horse, pet and followers, when he has them.
std::string CompanionLines(const Tqe_Man& own) {
  std::string out;
  // Shared by the horse, pet and follower lines so that all three give their position in the same
  // form, for example " at 120 80".
  const auto at = [](std::int32_t x, std::int32_t y) { return " at " + std::to_string(x) + " " + std::to_string(y); };
  if (own.Horse)
    out += "own horse kind " + std::to_string(own.Horse->Kind) + at(own.Horse->X, own.Horse->Y) + " state " +
           std::to_string(own.Horse->State) + "\n";
  if (own.Pet) out += "own pet kind " + std::to_string(own.Pet->Kind) + at(own.Pet->X, own.Pet->Y) + "\n";
  // Empty follower places are skipped without a trace: the line carries the type but not the
  // place, so a man with only Follower3 reads the same as one with only Follower1 of that type.
  for (const Tqe_Car* f : {own.Follower1.get(), own.Follower2.get(), own.Follower3.get(), own.Follower4.get()})
    if (f) out += "own follower " + std::to_string(f->Type) + at(f->X, f->Y) + "\n";
  return out;
}

// The own man's pregnancy ring, when shown, and the children of the table, in slot order.
std::string ChildLines(const Tqe_Man& own) {
  // The ring depends on the man's effect bits alone, so its line is built before the child table
  // is looked at and survives the early return when there is no table.
  std::string out = (own.EffectBits & kEffectMarkRing) != 0 ? "own mark ring\n" : "";
  const TOds_ChildManager* children = ChildManager();
  if (children == nullptr) return out;
  // Empty slots give null and are passed over. The "own" figure compares the pointer with
  // OwnChild, not the ids, so at most one slot's child can be marked unless the same object sits
  // in two slots.
  for (int i = 0; i < children->SlotCount(); ++i)
    if (const TOds_ChildMan* c = children->ChildAt(i))
      out += "child " + std::to_string(c->Id) + " at " + std::to_string(c->X) + " " + std::to_string(c->Y) + " to " +
             std::to_string(c->DestX) + " " + std::to_string(c->DestY) + " map " + std::to_string(c->MapId) +
             " activity " + std::to_string(c->Activity) + " whirl " + std::to_string(c->WhirlRunning() ? 1 : 0) +
             " own " + std::to_string(c == children->OwnChild ? 1 : 0) + " name " + Hex(c->Name) + "\n";
  return out;
}

// The other men on the map, in slot order.
std::string MenLines(const Tqe_ManManager& men) {
  std::string out;
  // Top is an exclusive upper bound over slots that may be empty, not a count of men, which is why
  // the null test follows.
  for (int i = 0; i < men.Top(); ++i) {
    const Tqe_Man* m = men.ManAt(i);
    // The own man is recognised by pointer and left out here, because SceneReportText gives him
    // his own "own" line.
    if (!m || m == men.OwnMan) continue;
    // Position and destination are printed side by side, so a reader can tell a man still on his
    // way from one who has arrived.
    out += "man " + std::to_string(m->Id) + " at " + std::to_string(m->GetX()) + " " + std::to_string(m->GetY()) +
           " to " + std::to_string(m->DestX) + " " + std::to_string(m->DestY) + " dir " +
           std::to_string(m->Direction) + " map " + std::to_string(m->MapId) + " status " +
           std::to_string(m->StatusKind) + " name " + Hex(m->GetName()) + "\n";
    // The signs over him, when he shows any: the fight mark, the movement show's kind and lift,
    // the burst.
    if (m->FightIconShown || m->MoveSkill.Active || m->ActivityShown)
      out += "man " + std::to_string(m->Id) + " signs fight " + std::to_string(m->FightIconShown) + " show " +
             (m->MoveSkill.Active ? std::to_string(m->MoveSkill.Kind) : std::string("-")) + " lifted " +
             std::to_string(m->MoveSkill.GroundY - m->MoveSkill.LiftedY) + " burst " + std::to_string(m->ActivityShown) +
             "\n";
  }
  return out;
}

// The map's NPCs, in slot order, with what they show.
std::string NpcLines(const Tqe_NPCManager& npcs) {
  std::string out;
  for (int i = 0; i < npcs.UsedSlots(); ++i) {
    const Tqe_NPC* n = npcs.NpcAt(i);
    // A freed or unused slot is skipped. NPCs that exist but are not visible still get a line,
    // with their visible flag printed as a number.
    if (!n) continue;
    out += "npc " + std::to_string(n->Number) + " id " + std::to_string(n->Id) + " at " + std::to_string(n->X) + " " +
           std::to_string(n->Y) + " dir " + std::to_string(n->Facing) + " visible " + std::to_string(n->Visible) +
           " name " + Hex(n->Name) + " shout " + Hex(n->ShoutText) + "\n";
  }
  return out;
}

// The own items, worn equipment and the ground items, once there are any.
std::string ItemLines(const Tqe_Role& role) {
  std::string out;
  // List numbers count from 1, as ItemList expects them, while the index within a list counts from
  // 0.
  for (int l = 1; l <= Tqe_Role::kItemLists; ++l) {
    const RoleItemList& list = role.ItemList(l);
    // Both limits apply: Length says how much of the list is in use, and kRoom stops the loop if
    // Length should ever be larger.
    for (int i = 0; i < list.Length && i < RoleItemList::kRoom; ++i) {
      const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      // An id of 0 marks an empty place. The printed index is the real one, so items at places 0
      // and 2 show as index 0 and index 2, with the gap left visible.
      if (e.ItemId == 0) continue;
      out += "item list " + std::to_string(l) + " index " + std::to_string(i) + " id " + std::to_string(e.ItemId) +
             " value " + std::to_string(e.Value) + " sub " + std::to_string(e.SubValue) + " state " +
             std::to_string(e.State) + "\n";
    }
  }
  // The price has two parts, an amount of some item plus money: PriceCount 3, PriceItem 500 and
  // Money 20 print as "price 3 x 500 + 20".
  for (int slot = 0; slot < static_cast<int>(RoleStallState::kSlots); ++slot)
    if (const auto e = role.StallEntry(slot))
      out += "stall slot " + std::to_string(slot) + " id " + std::to_string(e->ItemId) + " value " +
             std::to_string(e->Value) + " count " + std::to_string(e->Count) + " price " + std::to_string(e->PriceCount) +
             " x " + std::to_string(e->PriceItem) + " + " + std::to_string(e->Money) + "\n";
  // Equipment slots are numbered from 1 in the report but stored from 0, so "equipment 1" is
  // Equipment[0]. Changing either bound means changing the subtraction below with it.
  for (int slot = 1; slot <= Tqe_Role::kEquipmentSlots; ++slot) {
    const RoleEquipmentSlot& s = role.Equipment[static_cast<std::size_t>(slot - 1)];
    if (s.ItemId != 0)
      out += "equipment " + std::to_string(slot) + " id " + std::to_string(s.ItemId) + " state " +
             std::to_string(s.State) + "\n";
  }
  // What lies on the ground comes from its own manager rather than from the role, yet it is
  // printed here and so appears only when SceneReportText has a role to pass in.
  if (const Tqe_GdItemManager* ground = GroundItems())
    for (int i = 0; i < ground->Top(); ++i)
      if (const Tqe_GroundItem* g = ground->At(i))
        out += "ground id " + std::to_string(g->ItemId) + " at " + std::to_string(g->X) + " " + std::to_string(g->Y) +
               " state " + std::to_string(g->State) + "\n";
  // Remains are walked like the ground items but carry another label, so equal ids in the two
  // tables cannot be confused.
  if (const Tqe_BodyManager* bodies = Bodies())
    for (int i = 0; i < bodies->Top(); ++i)
      if (const Tqe_Body* b = bodies->At(i))
        out += "remains id " + std::to_string(b->ItemId) + " at " + std::to_string(b->X) + " " + std::to_string(b->Y) +
               " state " + std::to_string(b->State) + "\n";
  return out;
}

// The attribute-weapon records the server sent, by record, with their serial and owner.
std::string WeaponRecordLines(const Tqe_StageCtrl& ctrl) {
  std::string out;
  // AttributeWeaponRecord takes record numbers from 1, hence the inclusive upper bound. A record
  // whose serial is 0 counts as not filled and gives no line.
  for (int r = 1; r <= static_cast<int>(ctrl.AttributeWeapons.size()); ++r)
    if (const WeaponRecordView view = AttributeWeaponRecord(ctrl, r); view.Serial() != 0)
      out += "attribute weapon " + std::to_string(r) + " serial " + std::to_string(view.Serial()) + " owner " +
             std::to_string(view.Owner()) + "\n";
  return out;
}

// The list is a static inside the function, made on first use, and handed out by reference so that
// the hook in KeepNoticeLines and the report share it. Nothing empties it, so each report repeats
// all notices kept so far, oldest first.
std::vector<std::string>& KeptNotices() {
  static std::vector<std::string> notices;
  return notices;
}

// Works like KeptNotices, in a separate list. The order of a chat line relative to a notice is
// therefore not preserved.
std::vector<std::string>& KeptChatLines() {
  static std::vector<std::string> lines;
  return lines;
}

// The running mini-game and, for the jigsaw, its stage, pieces placed on the board and clock.
std::string MiniGameLines(const Tqe_SceneCtrl& scene) {
  // Leaving early matters for the last lines of this block: MiniGameResult is a global, and
  // without the test it would be reported in scenes that run no mini-game.
  if (scene.SceneKind != kSceneMiniGame) return {};
  std::string out = "mini-game " + std::to_string(scene.MiniGameId) + "\n";
  // Only button 0 is asked, and it stands for the whole row of system buttons.
  if (const Tqe_SysButton* first = SystemButton(0); first && !first->Visible) out += "system buttons hidden\n";
  // RunningMiniGame gives a base pointer, and the cast picks the game by its real type. A null
  // pointer passes through dynamic_cast as null, so no separate test is needed when no game object
  // exists yet.
  if (const auto* jigsaw = dynamic_cast<const TOds_Jigsaw*>(RunningMiniGame())) {
    // PieceCount is the stage's total, while the pieces on the board are counted from the Present
    // flags; the two can be compared to see how far the puzzle is.
    const auto placed = std::count_if(jigsaw->Board.begin(), jigsaw->Board.end(), [](const TOds_JigsawPiece& p) { return p.Present; });
    out += "jigsaw stage " + std::to_string(jigsaw->Stage) + " pieces " + std::to_string(jigsaw->PieceCount) + " placed " +
           std::to_string(placed) + " seconds " + std::to_string(jigsaw->SecondsLeft) + "\n";
  }
  if (const auto* go = dynamic_cast<const TB_GoGame*>(RunningMiniGame())) {
    int stones = 0;
    // Cells is a list of columns, so the stones are summed column by column. Both colours count,
    // since any value other than 0 is a stone.
    for (const auto& column : go->Cells)
      stones += static_cast<int>(std::count_if(column.begin(), column.end(), [](const BoardCell& c) { return c.Stone != 0; }));
    // Captures is indexed by MySeat, so only the own side's captures are reported and MySeat has
    // to be a valid index by the time the game object exists.
    out += "go seat " + std::to_string(go->MySeat) + " colour " + std::to_string(go->MyColour) + " stones " +
           std::to_string(stones) + " captures " + std::to_string(go->Captures[go->MySeat]) + " active " +
           std::to_string(go->Active) + "\n";
  }
  if (const auto* healing = dynamic_cast<const TVex_Hos*>(RunningMiniGame())) {
    // A patient counts as alive while Health is above 0; exactly 0 is already lost.
    const auto alive = std::count_if(healing->Patients.begin(), healing->Patients.end(),
                                     [](const THosPatient& p) { return p.Health > 0; });
    out += "healing tool " + std::to_string(healing->Tool) + " alive " + std::to_string(alive) + "\n";
  }
  // The needle is a global apart from the game object, so both must exist before its position can
  // be read.
  if (const auto* tattoo = dynamic_cast<const Tny_CarveBee*>(RunningMiniGame()); tattoo && CarveNeedle)
    out += "needle at " + std::to_string(CarveNeedle->X) + " " + std::to_string(CarveNeedle->Y) + " dragging " +
           std::to_string(tattoo->Dragging) + " lives " + std::to_string(tattoo->Lives) + "\n";
  if (const auto* lights = dynamic_cast<const THitLight*>(RunningMiniGame()))
    out += "acupoints stage " + std::to_string(lights->LightCount) + " hit " + std::to_string(lights->HitList.size()) +
           " complete " + std::to_string(lights->Complete) + "\n";
  // The comparison with kEnded prints as 1 or 0, which hides the other values State can take.
  if (const auto* cake = dynamic_cast<const TROV_WantCake*>(RunningMiniGame()))
    out += "cake tries " + std::to_string(cake->Tries) + " ended " + std::to_string(cake->State == TROV_WantCake::kEnded) +
           " found " + std::to_string(cake->Found) + "\n";
  // Printed for each mini-game, including those without a detail line above, so a finished game
  // can be recognised by its result alone.
  out += "outcome " + std::to_string(MiniGameResult) + "\n";
  out += MoverGameLines();
  return out;
}

// The dice tables: their state, stakes and the line they show.
std::string DiceLines(const Tqe_SceneCtrl& scene) {
  // As with the mini-games, the scene kind decides first, so a table object that outlives its
  // scene leaves nothing in the report.
  if (scene.SceneKind != kSceneDice) return {};
  std::string out;
  // The single and the team table are looked up independently of each other, so either, both or
  // neither line may appear.
  if (const TLF_DiceHandle* table = DiceHandle())
    out += "dice table state " + std::to_string(table->State) + " stake " + std::to_string(table->TotalStake) + " net " +
           std::to_string(table->Net) + "\n";
  if (const TLF_MultiDiceHandle* team = MultiDiceHandle())
    out += "team dice state " + std::to_string(team->State) + " stake " + std::to_string(team->Stake) + " pot " +
           std::to_string(team->Pot) + " result " + Hex(team->ResultLine()) + "\n";
  return out;
}

// The option, password, top-up and guide windows while they show, and the message box's text.
std::string OptionAndTopUpLines() {
  std::string out;
  // A window may not have been made yet, in which case its instance is null and it counts as not
  // shown. Windows that also report a field of their own need a cast and cannot use this shortcut.
  const auto shown = [](RegisteredWindow which) {
    const Tqe_GrBasic* window = WindowInstance(which);
    return window != nullptr && window->Visible;
  };
  // The cast gives null both when the window does not exist and when it is of another type, so
  // Purpose is read only from the right class.
  if (const auto* ask = dynamic_cast<const Tqe_DeleteRoleForm*>(WindowInstance(RegisteredWindow::DeleteRoleConfirm));
      ask && ask->Visible)
    out += "password confirmation window shown purpose " + std::to_string(ask->Purpose) + "\n";
  if (shown(RegisteredWindow::OptionSwitches)) out += "option dialog shown\n";
  if (shown(RegisteredWindow::ChannelSwitches)) out += "channel dialog shown\n";
  if (shown(RegisteredWindow::ChangePassword)) out += "password change shown\n";
  if (shown(RegisteredWindow::RechargeChoice)) out += "top-up choice shown\n";
  if (shown(RegisteredWindow::PointCard)) out += "game card entry shown\n";
  // A negative PictureNumber means that the page has no picture to draw yet. The mode is printed
  // either way, so a page still waiting can be told from one that never opened.
  if (const auto* page = dynamic_cast<const Tqe_PhoneRechargeForm*>(WindowInstance(RegisteredWindow::PhoneRecharge));
      page && page->Visible)
    out += "payment page mode " + std::to_string(page->Mode) + " picture " + (page->PictureNumber() >= 0 ? "ready" : "none") + "\n";
  if (shown(RegisteredWindow::MonthCard)) out += "top-up window shown\n";
  if (shown(RegisteredWindow::SelectNumber)) out += "lottery ticket window shown\n";
  // The own pet shark as the server last sent it, and whether its window shows it.
  if (const PetSharkRecord& shark = PetShark(); shark.Owned())
    out += "pet shark name " + Hex(shark.Name()) + " attributes " + std::to_string(shark.Attribute(0)) + " " +
           std::to_string(shark.Attribute(1)) + " " + std::to_string(shark.Attribute(2)) + " " +
           std::to_string(shark.Attribute(3)) + " satiety " + std::to_string(shark.Satiety()) + " points " +
           std::to_string(shark.Points()) + " window " + (shown(RegisteredWindow::SharkMenu) ? "shown" : "hidden") + "\n";
  // Topic is stored from 0 and printed from 1: the stored value 0 reads "topic 1".
  if (const auto* guide = dynamic_cast<const Tqe_NewInfoForm*>(WindowInstance(RegisteredWindow::PlayerGuide)); guide && guide->Visible)
    out += "guide window shown topic " + std::to_string(guide->Topic + 1) + (guide->PageMode ? " page" : "") + "\n";
  if (const Tqe_MessageForm* box = MessageForm(); box && box->Visible) out += "message box " + Hex(box->Text()) + "\n";
  return out;
}

// The system buttons' column once it slides away, and the own windows they open, while they show.
std::string OwnWindowLines() {
  std::string out;
  // Either value alone is enough for the line, so it shows during the slide as well as after it.
  // With the buttons fully out both are 0 and the line is missing.
  if (const Tqe_SysButton* first = SystemButton(0); first && (first->Collapsed != 0 || first->SlideOffset != 0))
    out += "system buttons offset " + std::to_string(first->SlideOffset) + " collapsed " +
           std::to_string(first->Collapsed) + "\n";
  if (const Tqe_WugonForm* arts = WugonForm(); arts && arts->Visible) out += "arts window shown\n";
  if (const Tqe_InfoForm* sheet = InfoForm(); sheet && sheet->Visible)
    out += "character sheet page " + std::to_string(sheet->Page) + "\n";
  if (const Tqe_ItemForm* items = InventoryForm(); items && items->Visible) out += "inventory shown\n";
  if (const Tqe_CommandForm* commands = CommandFormIfMade(); commands && commands->Visible)
    out += "command menu shown\n";
  if (const Tqe_SysForm* menu = SysForm(); menu && menu->Visible) out += "system menu shown\n";
  // The clan battle's match choice and its drop-down list of the ten matches.
  if (const Trov_SelFamousFight_Num* choice = FamousMatchChoice(); choice && choice->Visible)
    out += "match choice shown selected " + std::to_string(choice->Selected) + "\n";
  if (const Trov_RankPop* list = FamousMatchList(); list && list->Visible) out += "match list shown\n";
  // The option and top-up windows are inserted here, in the middle of this block; moving the call
  // changes the order of the report's lines.
  out += OptionAndTopUpLines();
  if (const TOds_DrillWugon* drill = DrillWindow(); drill && drill->Visible) out += "self-practice window shown\n";
  if (const TOds_StudyWugon* study = StudyWindow(); study && study->Visible) {
    // The number after "offered" is only a count, while the known arts follow one by one. The line
    // is left open until the loop below has finished.
    out += "study window offered " + std::to_string(study->ArtIds.size()) + " known";
    // KnownIds and KnownLevels run in parallel, so a level must exist for each known id. Art 12 at
    // level 3 is written " 12:3".
    for (std::size_t i = 0; i < study->KnownIds.size(); ++i)
      out += " " + std::to_string(study->KnownIds[i]) + ":" + std::to_string(study->KnownLevels[i]);
    out += "\n";
  }
  // LastRow is the index of the last row, so the count is one higher: 4 means 5 rows, and -1 would
  // give 0.
  if (const TOds_UseForce* force = UseForceWindow(); force && force->Visible)
    out += "internal-force window rows " + std::to_string(force->LastRow + 1) + "\n";
  if (const TVex_MapForm* map = MapForm(); map && map->Visible)
    out += "world map page " + std::to_string(map->PageX) + " " + std::to_string(map->PageY) + " marks " +
           std::to_string(map->MarkCount) + "\n";
  if (const TB_SetBackMusicForm* music = BackMusicForm(); music && music->Visible)
    out += "music window shown selected " + std::to_string(music->Selected) + "\n";
  // The film has no visible flag to ask; it is reported for as long as its object exists. The same
  // goes for the treasure box, refining window, repair box and greeting card further down.
  if (const TB_JPGAnim* film = JpgAnim()) out += "film " + std::to_string(film->Variant) + " frame " + std::to_string(film->FrameIndex) + "\n";
  if (const Tqe_GameSet* settings = GameSet(); settings && settings->OwnMusicOn != 0)
    out += "own music " + Hex(settings->OwnMusicName) + "\n";
  // Kind 0 means no weather, so a manager that exists but is idle gives no line. The particle
  // count shows whether the weather has really begun to draw.
  if (const TB_WeatherManager* weather = WeatherManager(); weather && weather->Kind() != 0)
    out += "weather kind " + std::to_string(weather->Kind()) + " particles " + std::to_string(weather->Elements().size()) + "\n";
  // A second manager of the same class, reported under its own label because both can be active at
  // once.
  if (const TB_WeatherManager* ball = BallWeatherManager(); ball && ball->Kind() != 0)
    out += "ball weather kind " + std::to_string(ball->Kind()) + " particles " + std::to_string(ball->Elements().size()) + "\n";
  if (const TOrb_MapForm* region = OrbMapForm(); region && region->Visible) {
    out += "region map " + std::to_string(region->OwnRegion) + " origin " + std::to_string(region->OriginX) + " " +
           std::to_string(region->OriginY) + " own " + std::to_string(region->OwnMark.x) + " " +
           std::to_string(region->OwnMark.y) + "\n";
  }
  if (const Tmir_JewelBox* box = JewelBoxWindow()) {
    out += "treasure box rows " + std::to_string(box->VisibleRows) + " first " + std::to_string(box->FirstRow);
    // EntryCount, not the size of Entries, ends the loop, so it must never exceed that size. Each
    // entry reads as id:count, for example " 310:2".
    for (std::int32_t k = 0; k < box->EntryCount; ++k)
      out += " " + std::to_string(box->Entries[static_cast<std::size_t>(k)].ItemId) + ":" +
             std::to_string(box->Entries[static_cast<std::size_t>(k)].Count);
    out += "\n";
  }
  // All three slots are printed even when empty, so a slot is known by its place in the line. A
  // StartTick other than 0 is what tells a refining in progress from a window that is merely open.
  if (const Tmir_StoneMaker* refining = StoneMaker()) {
    out += "refining slots " + std::to_string(refining->SlotItems[0]) + " " + std::to_string(refining->SlotItems[1]) + " " +
           std::to_string(refining->SlotItems[2]) + (refining->StartTick != 0 ? " refining\n" : "\n");
  }
  if (const Trov_RepairBox* repair = RepairBox()) {
    out += "repair box " + std::to_string(repair->BoxItem) + " uses " + std::to_string(repair->Uses) + " selected " +
           std::to_string(repair->SelectedCount);
    // The quality is text in the game's own bytes and goes through Hex, so an entry without one
    // ends in a bare colon.
    for (const Trov_RepairBox::Entry& e : repair->Items) out += " " + std::to_string(e.itemId) + ":" + Hex(e.quality.text);
    out += "\n";
  }
  if (const TRov_ReadBeatifyCard* card = GreetingCard()) out += "greeting card design " + std::to_string(card->Design) + "\n";
  // ResultPicture stays negative while the band is rolling; picture 0 is already a valid result,
  // hence the comparison with >= 0.
  if (const TOrb_BallForm* band = ZodiacBand(); band && band->Visible)
    out += "zodiac band sign " + std::to_string(band->Sign) + (band->ResultPicture >= 0 ? " revealed\n" : " rolling\n");
  // The line depends on the default text alone. Messages waiting in the queue are counted but do
  // not bring up the line when the default text is empty.
  if (const Tmir_ImportantMes* ticker = ImportantMes(); ticker && !ticker->DefaultText.empty())
    out += "ticker " + Hex(ticker->DefaultText) + " queued " + std::to_string(ticker->Line.Queue.size()) + "\n";
  if (const Trov_ShowMap* maze = MazeMap(); maze && maze->Visible) {
    out += "maze map cells";
    // Cells are numbered from 1 and only those switched on are listed: switches 0, 1, 1 give " 2
    // 3". With none on, the line still appears, which shows that the map window is open.
    for (std::size_t k = 1; k <= SceneSwitches().size(); ++k)
      if (SceneSwitches()[k - 1] != 0) out += " " + std::to_string(k);
    out += "\n";
  }
  // A command's pick cursor and a modal window waiting for the player.
  if (const Tqe_Cursor* cursor = GameCursor(); cursor && cursor->Kind != 0) out += "cursor kind " + std::to_string(cursor->Kind) + "\n";
  // Any window that holds the modal flag gives this line, so it says that input is blocked but not
  // by which window.
  if (const Tqe_MenuHandler* menus = MenuHandler(); menus && menus->ModalFlag != 0) out += "modal window\n";
  // The talk menu of a battle is kept by the battle's own menu object, apart from the windows
  // above, and has its own Shown field.
  if (const TGU_Menu* battleMenus = GuMenu(); battleMenus && battleMenus->Talk.Shown != 0)
    out += "battle talk menu shown for NPC " + std::to_string(battleMenus->Talk.NpcId) + "\n";
  // The recipient's input box is tested as well because its text is read straight away; an editor
  // without one is not reported.
  if (const TVex_EditMailForm* editor = Mail().MailEditor; editor && editor->Visible && editor->RecipientInput)
    out += "mail editor shown to " + Hex(editor->RecipientInput->Text) + "\n";
  if (TForm3* assistant = AssistantForm(); assistant && assistant->Window().Shown()) out += "assistant panel shown\n";
  if (const Tqe_OrgManOnLine* members = OrgForm<Tqe_OrgManOnLine>())
    out += "organisation members window rows " + std::to_string(members->Rows.size()) + "\n";
  if (const TOds_OrgsNews* news = OrgsNewsWindow()) {
    out += "organisation war news";
    // All names are written, empty ones too. An empty name leaves just its space, so the later
    // names keep their places.
    for (std::size_t row = 0; row < news->Names.size(); ++row) out += " " + Hex(news->Names[row]);
    out += "\n";
  }
  if (const TOds_billboard* chooser = BillboardWindow()) out += "top-ten chooser family " + std::to_string(chooser->Family) + "\n";
  if (const TOds_TenBoard* board = TenBoard()) {
    out += "top-ten board " + std::to_string(board->Kind);
    // Places without a name are left out, so the position in the line is not necessarily the rank
    // on the board. Each entry reads name=value, with the name in hex.
    for (const TopTenEntry& entry : board->Entries)
      if (!entry.Name.empty()) out += " " + Hex(entry.Name) + "=" + std::to_string(entry.Value);
    out += "\n";
  }
  return out;
}

// The own organisation's filled seats: member id and rank, seat by seat.
std::string OwnOrganisationLines() {
  // The way to the own organisation goes from the role's id through IndexOfId to the entry.
  // Without a role or a manager the chain is not started, and a null at its end makes the whole
  // block empty.
  const Tqe_Role* role = Role();
  const Tqe_OrgManager* orgs = OrgManager();
  const Tqe_Organization* own = role && orgs ? orgs->OrgAt(orgs->IndexOfId(role->GetOrgId())) : nullptr;
  if (own == nullptr) return {};
  std::string out = "organisation " + std::to_string(role->GetOrgId()) + " seats";
  // Members and Ranks share the seat as index, and empty seats are skipped but keep their number.
  // Members 7, 0, 9 with ranks 1, 0, 4 print as " 1:7/1 3:9/4".
  for (std::size_t seat = 0; seat < own->Members.size(); ++seat)
    if (own->Members[seat] != 0)
      out += " " + std::to_string(seat + 1) + ":" + std::to_string(own->Members[seat]) + "/" + std::to_string(own->Ranks[seat]);
  return out + "\n";
}

}  // namespace

// Wraps the two line callbacks of the stage services with recorders that still pass each line on.
// It has to run after those callbacks are set, because setting them later would replace the
// recorders, and it should run once: a second call wraps the first recorder and each line would be
// kept twice.
void KeepNoticeLines() {
  StageServices& services = Services();
  // The old callback is moved into the lambda before the assignment takes place, so the recorder
  // owns it and the chain has no reference back to the member it replaces.
  services.addNoteLine = [show = std::move(services.addNoteLine)](std::string_view text, int colour) {
    // The text arrives as a view, so it is copied into the list; the caller's buffer need not
    // outlast the call.
    KeptNotices().emplace_back(text);
    // The callback may have been unset when it was wrapped, as in a run without a note window. The
    // line is then only recorded.
    if (show) show(text, colour);
  };
  // Same arrangement as for notices. Kind, link flag and sender are handed on unchanged but not
  // kept, so the report shows only the words.
  services.addChatLine = [show = std::move(services.addChatLine)](std::string_view text, int kind, int linkFlag,
                                                                   std::int32_t sender) {
    KeptChatLines().emplace_back(text);
    if (show) show(text, kind, linkFlag, sender);
  };
}

// Gives the map id first and the scene kind second, the same two values that open the report.
// Before the scene controller exists there is no value, which differs from a scene whose numbers
// happen to be 0.
std::optional<std::pair<int, int>> ShownScene() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (!scene) return std::nullopt;
  return std::pair<int, int>(scene->MapId, scene->SceneKind);
}

// The entry point of the report. Only a missing scene controller ends it early; each later block
// tests its own objects, so a report can be taken at any stage of loading and simply has fewer
// lines. The blocks are independent, except that everything concerning the role, other men, NPCs
// and items is nested under the own man.
std::string SceneReportText() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (!scene) return "no scene\n";
  std::string out = "map " + std::to_string(scene->MapId) + "\nkind " + std::to_string(scene->SceneKind) + "\nname ";
  // The name is looked up from the map id rather than read from the scene object, so it always
  // matches the number on the first line.
  out += Hex(Tqe_SceneCtrl::SceneName(scene->MapId)) + '\n';
  out += MiniGameLines(*scene);
  out += DiceLines(*scene);
  if (const TVex_Draw* tiles = TileMap())
    out += "tile map " + std::to_string(tiles->MapWidth) + " " + std::to_string(tiles->MapHeight) + "\n";
  // The scene map object alone is not enough, since other scene kinds use it too, as the
  // battleground block below does. CurrentName is written as it is, without Hex.
  if (const TLF_SceneHandle* picture = SceneMap(); picture && scene->SceneKind == kScenePicture)
    out += "picture scene " + picture->CurrentName() + " " + std::to_string(picture->Cols()) + " " +
           std::to_string(picture->Rows()) + "\n";
  // The map's extent and the view's origin are kept by the same object, so both lines appear or
  // neither does.
  if (const Tqe_MapCtrl* view = MapView()) {
    out += "map size " + std::to_string(view->MapWidth) + " " + std::to_string(view->MapHeight) + "\n";
    out += "view " + std::to_string(view->OriginX) + " " + std::to_string(view->OriginY) + "\n";
  }
  // Until the own man exists, this whole block is left out, the NPCs and item lines included.
  // Their absence therefore does not prove that the map has none.
  if (const Tqe_ManManager* men = ManManager(); men && men->OwnMan) {
    out += "own " + std::to_string(men->OwnMan->GetX()) + " " + std::to_string(men->OwnMan->GetY()) + "\n";
    out += CompanionLines(*men->OwnMan);
    out += ChildLines(*men->OwnMan);
    if (const Tqe_Role* role = Role()) {
      // The group number falls back to 0 when there is no group manager, so the line keeps its
      // shape.
      const Tqe_GroupManager* groups = GroupManager();
      out += "role money " + std::to_string(role->Money) + " party " + std::to_string(role->GetPartyId()) +
             " group " + std::to_string(groups ? groups->OwnGroup : 0) + "\n";
      out += "role jing " + std::to_string(role->Jing) + " of " + std::to_string(role->MaxJing) + " food " +
             std::to_string(role->Fullness) + " drink " + std::to_string(role->Drink) + "\n";
      // Hot key slots are numbered from 0 here, unlike the equipment slots, which count from 1. A
      // key with item id 0 is unassigned and gives no line.
      for (int slot = 0; slot < Tqe_Role::kHotKeySlots; ++slot)
        if (const HotKeyRecord& key = role->HotKeys[static_cast<std::size_t>(slot)]; key.ItemId != 0)
          out += "hot key " + std::to_string(slot) + " id " + std::to_string(key.ItemId) + "\n";
    }
    out += MenLines(*men);
    if (const Tqe_NPCManager* npcs = NpcManager()) out += NpcLines(*npcs);
    if (const Tqe_MenuHandler* menu = MenuHandler()) {
      // Hit is a base pointer to whatever the menu handler has as its target. The two casts sort
      // out NPC and man; null or any other kind of object gives no line.
      if (const auto* npc = dynamic_cast<const Tqe_NPC*>(menu->Hit)) out += "hit npc " + std::to_string(npc->Number) + "\n";
      if (const auto* man = dynamic_cast<const Tqe_Man*>(menu->Hit)) out += "hit man " + std::to_string(man->Id) + "\n";
    }
    // The role is fetched again so that the items come after the men and NPCs; joining this with
    // the role block above would move these lines.
    if (const Tqe_Role* role = Role()) out += ItemLines(*role);
    if (const Tqe_StageCtrl* ctrl = StageCtrl()) out += WeaponRecordLines(*ctrl);
  }
  if (const Tqe_ControlForm* bar = ControlForm()) {
    out += "bar place " + Hex(bar->PlaceName) + "\n";
    // Two tests in one: the service must be set before it can be called, and its result must exist
    // before the coordinates are read from it.
    if (const auto& own = ControlFormServices().own; own && own())
      out += "bar position " + ControlPositionText(own()->x, own()->y) + "\n";
    // Whether the landed bird shows its new-mail picture.
    if (const Tqe_BirdButton* bird = bar->Bird; bird && bird->AnimState != 0)
      out += "mail bird frame " + std::to_string(bird->Frame) +
             (bird->Frame == kBirdLandedFrame && bird->AllRead == 0 ? " new mail" : "") + "\n";
  }
  // A separate test after the bar's own lines; a target of 0 means that nobody has been chosen to
  // talk to.
  if (const Tqe_ControlForm* bar = ControlForm(); bar && bar->WhisperTarget != 0)
    out += "talk target " + std::to_string(bar->WhisperTarget) + "\n";
  if (const TOds_BoatManager* boats = BoatManager(); boats && boats->OwnShip())
    out += "own ship " + std::to_string(boats->OwnShipId) + " at " + std::to_string(boats->OwnShip()->X) + " " +
           std::to_string(boats->OwnShip()->Y) + "\n";
  // BattleState decides whether a battle is on, while kind, serial and the start flag come from
  // the battle controller. The line thus shows both what was announced and what the fight object
  // has been set up with.
  if (const TGU_Fight* battle = BattleState())
    out += "battle kind " + std::to_string(BattleCtrl().BattleKind) + " serial " + std::to_string(BattleCtrl().BattleSerial) +
           " limit " + std::to_string(battle->FighterCount) + " music " + std::string(BattleMusicFor(BattleCtrl().BattleKind)) +
           " start pending " + std::to_string(BattleCtrl().StartReceived) + "\n";
  // The field's extent shows whether the scene's grid was loaded at all.
  if (const TGU_Fight* battle = BattleState())
    out += "battle grid " + std::to_string(battle->GridMax) + " field " + std::to_string(battle->FieldWidth) + "x" +
           std::to_string(battle->FieldHeight) + "\n";
  // Code 0 means that no outcome has been set, so this line appears only once the battle has been
  // decided.
  if (const TGU_Fight* battle = BattleState(); battle && battle->OutcomeCode != 0)
    out += "battle outcome " + std::to_string(battle->OutcomeCode) + "\n";
  // The battleground round: the own hero watching, the screen's records, the first structure's
  // picture of the scene.
  if (const TGU_Fight* battle = BattleState(); battle && battle->BattleKind == kBattlegroundKind) {
    // The own hero is read from the first place of side 1, which holds for this kind of battle;
    // SelfRole is printed beside it for comparison.
    out += "battleground own watch " + std::to_string(battle->Side1[0].Battleground.Watch) + " role " +
           std::to_string(battle->SelfRole) + "\n";
    if (const Trov_Warkind_19_Form* panel = BattlegroundPanel())
      out += "battleground panel own " + std::to_string(panel->OwnRecord) + " shown " + std::to_string(panel->ShownRecord) +
             " mode " + std::to_string(panel->CommandMode) + " skill 1 " + std::to_string(panel->SkillSlots[0].SkillId) + "\n";
    if (const Trov_Warkind_19_Form* panel = BattlegroundPanel())
      out += "battleground panel learn " + std::to_string(panel->LearnMode) + " chosen " + std::to_string(panel->ChosenSkill) +
             "\n";
    if (const TRov_DotaStore* store = DotaStore())
      out += "battleground store kind " + std::to_string(store->Kind) + " mode " + std::to_string(store->Mode) + " goods " +
             std::to_string(store->Goods.size()) + "\n";
    // This scene is the scene map and hides the report's scene controller of the same name until
    // the end of the block.
    if (TLF_SceneHandle* scene = SceneMap())
      out += "battleground structure picture " + scene->Element(3, 0).Name + "\n";
  }
  if (const TGU_Fight* battle = BattleState()) {
    for (int side = 1; side <= 2; ++side) {
      // Both sides are bound by reference, so one loop body serves the two tables without copying
      // the fighters.
      const auto& fighters = side == 1 ? battle->Side1 : battle->Side2;
      for (const Human& h : fighters)
        if (h.InUse)
          out += "fighter " + std::to_string(h.Id) + " side " + std::to_string(side) + " camp " + std::to_string(h.Camp) +
                 " hp " + std::to_string(h.Hp) + " fallen " + std::to_string(h.Fallen) + " speed " +
                 std::to_string(h.Speed) + " readiness " + std::to_string(h.Readiness) + "\n";
    }
    // Where the fighters stand and where a press picks their cells, the open command buttons
    // and the marks of the command being prepared.
    for (int side = 1; side <= 2; ++side) {
      const auto& fighters = side == 1 ? battle->Side1 : battle->Side2;
      for (const Human& h : fighters) {
        // Places not in use are skipped, as in the loop above, so each fighter listed there
        // appears here again under the same id.
        if (!h.InUse) continue;
        std::int32_t x = 0, y = 0;
        // CellToPoint writes its result into x and y. CellY is passed before CellX, and the line
        // below prints the pair in that order too; swapping them in one place only would make cell
        // and point disagree.
        TGUGridGeometry::CellToPoint(x, y, h.CellY, h.CellX, battle->ViewX, battle->ViewY, battle->FieldWidth, battle->FieldHeight);
        out += "fighter " + std::to_string(h.Id) + " cell " + std::to_string(h.CellY) + "," + std::to_string(h.CellX) +
               " point " + std::to_string(x) + "," + std::to_string(y) + " performing " + std::to_string(h.Performing) + "\n";
        // The figure's own position: a walking figure is between its cells, at rest on the new one.
        out += "fighter " + std::to_string(h.Id) + " figure " + std::to_string(h.PixelX) + "," + std::to_string(h.PixelY) +
               " at rest " + std::to_string(h.AtRest) + "\n";
        // The short name goes through View and Hex, so its bytes reach the report unaltered
        // whatever their code page.
        out += "fighter " + std::to_string(h.Id) + " name " + Hex(h.ShortName.View()) + " look " + std::to_string(h.NpcValue2) +
               "\n";
        // The hit number while it rises over the fighter.
        if (h.DamageStep != 0)
          out += "fighter " + std::to_string(h.Id) + " hit number " + std::to_string(h.DamageValue) + " step " +
                 std::to_string(h.DamageStep) + "\n";
      }
    }
    // Command codes start at 1, so entry 0 of the button table is never reported.
    for (int code = 1; code < kCommandCodes; ++code) {
      const TableStructure& b = battle->CommandButtons[static_cast<std::size_t>(code)];
      // X and Y are where the open button stands on the screen, which gives a script the place to
      // click.
      if (b.Open) out += "command " + std::to_string(code) + " at " + std::to_string(b.X) + "," + std::to_string(b.Y) + "\n";
    }
    // The arts the chosen command offers while its list is open.
    if (battle->Current.ListDepth == 2 && battle->Current.SelectedCommand < kCommandCodes) {
      // The index is within the table because the condition above has already compared
      // SelectedCommand with kCommandCodes.
      const TableStructure& b = battle->CommandButtons[battle->Current.SelectedCommand];
      out += "command " + std::to_string(battle->Current.SelectedCommand) + " arts";
      // Arts are stored from index 1, so Count is inclusive: a Count of 3 reads Arts[1] to Arts[3]
      // and needs a table of at least 4. The second limit stops the loop at the table's end if
      // Count is larger.
      for (int i = 1; i <= b.Count && i < static_cast<int>(b.Arts.size()); ++i)
        out += " " + std::to_string(b.Arts[static_cast<std::size_t>(i)].ArtId) + "/" +
               std::to_string(b.Arts[static_cast<std::size_t>(i)].Level);
      out += " entry " + std::to_string(battle->Current.SelectedEntry) + "\n";
    }
    // Both marks are counted in one pass over the grid, while the target cells are also collected
    // by position for a line of their own.
    int walkMarks = 0, targetMarks = 0;
    std::string targets;
    for (int r = 0; r <= battle->GridMax; ++r)
      for (int c = 0; c <= battle->GridMax; ++c) {
        // The comparison yields 0 or 1, so each marked cell adds one whatever value its mark
        // holds. GridMax is the last valid index, which is why the loops run up to and including
        // it: 9 would mean 10 by 10 cells.
        walkMarks += battle->Cell(r, c).WalkMark != 0;
        targetMarks += battle->Cell(r, c).TargetMark != 0;
        if (battle->Cell(r, c).TargetMark != 0) targets += " " + std::to_string(r) + "," + std::to_string(c);
      }
    if (!targets.empty()) out += "target cells" + targets + "\n";
    // Written in each report taken during a battle, even with all counts at 0, so that an idle
    // command state can be told from a missing battle.
    out += "command " + std::to_string(battle->Current.ActionCode) + " list " + std::to_string(battle->Current.Open) +
           " depth " + std::to_string(battle->Current.ListDepth) + " walk marks " + std::to_string(walkMarks) +
           " target marks " + std::to_string(targetMarks) + "\n";
    // The siege structures: each one's anchor, footprint and marks; the cells they close.
    if (battle->BattleKind == 8) {
      out += "battle view " + std::to_string(battle->ViewX) + "," + std::to_string(battle->ViewY) + "\n";
      // StructureCount bounds the used part and kStructureSlots the table itself, so a count above
      // the table's size cannot lead past its end.
      for (int i = 0; i < battle->StructureCount && i < kStructureSlots; ++i) {
        const BattleStructure& st = battle->Structures[static_cast<std::size_t>(i)];
        // Structures no longer in use are passed over, but the others keep their slot number,
        // which ties these lines to the state lines further down.
        if (st.InUse == 0) continue;
        out += "structure " + std::to_string(i) + " type " + std::to_string(st.Type) + " id " + std::to_string(st.Id) +
               " anchor " + std::to_string(st.CellY) + "," + std::to_string(st.CellX) + " size " +
               std::to_string(st.Height) + "x" + std::to_string(st.Width) + " area " + std::to_string(st.AreaMarked) +
               " target " + std::to_string(st.TargetMarked) + "\n";
      }
      int closed = 0;
      // The count covers each cell of the grid whose step cost is the impassable value, whatever
      // made it so, and each cell counts once even where footprints overlap.
      for (int r = 0; r <= battle->GridMax; ++r)
        for (int c = 0; c <= battle->GridMax; ++c) closed += battle->Terrain[r][c].StepCost == kImpassableStep;
      out += "structures close " + std::to_string(closed) + " cells\n";
      // Their states once the battle messages report them, and who decides for side 2.
      for (int i = 0; i < battle->StructureCount && i < kStructureSlots; ++i) {
        // A second pass over the same slots, so that all the anchors come before the count of
        // closed cells and all the states after it.
        const BattleStructure& st = battle->Structures[static_cast<std::size_t>(i)];
        if (st.InUse != 0)
          out += "structure " + std::to_string(i) + " state " + std::to_string(st.State) + " hp " + std::to_string(st.Hp) +
                 " camp " + std::to_string(st.Camp) + "\n";
      }
      out += "battle drives npcs " + std::to_string(battle->DrivesNpcs) + "\n";
    }
    // The hall's objects of a fortress battle: each one's kind, id, anchor, state and hit points.
    if (IsFortressBattle(*battle)) {
      out += "battle view " + std::to_string(battle->ViewX) + "," + std::to_string(battle->ViewY) + "\n";
      // Bounded twice, like the siege structures: by the number of objects in use and by the size
      // of the table.
      for (int i = 0; i < battle->FieldObjectCount && i < kFieldObjectSlots; ++i) {
        const FieldObject& o = battle->FieldObjects[static_cast<std::size_t>(i)];
        // Skipped slots leave gaps in the numbering, so the number after "field object" is the
        // slot and not a running count.
        if (o.InUse == 0) continue;
        out += "field object " + std::to_string(i) + " kind " + std::to_string(o.Kind) + " id " + std::to_string(o.Id) +
               " anchor " + std::to_string(o.AnchorRow) + "," + std::to_string(o.AnchorCol) + " state " +
               std::to_string(o.State) + " hp " + std::to_string(o.Hp) + " tag " + std::to_string(o.Tag) + "\n";
      }
    }
  }
  // A clock of 0 has not been set yet and gives no line. The cast keeps whole days only: 45000.75
  // would print as 45000, so reports taken on the same day agree.
  if (ServerClock.dateTime != 0)
    out += "server clock day " + std::to_string(static_cast<long long>(ServerClock.dateTime)) + "\n";
  // The music name is written plainly, without Hex, and the line is missing while no name is set.
  if (!CurrentMusicName().empty()) out += "music " + CurrentMusicName() + "\n";
  if (TextInputDialog()) out += "text dialog open\n";
  if (const TOds_OrgCompetePrice* bids = OrgCompetePrice())
    out += "bid list rows " + std::to_string(bids->RowCount) + " top " + std::to_string(bids->TopRow) + "\n";
  if (const TVex_ZoneStoreForm* cabinet = ZoneStoreForm())
    out += "cabinet rows " + std::to_string(cabinet->Rows.size()) + " page " + std::to_string(cabinet->Page) + "\n";
  // The next four blocks decide for themselves whether they have anything to say; each gives an
  // empty text when it has not.
  out += HousingLines();
  out += SeaZoneLines();
  out += OwnWindowLines();
  out += OwnOrganisationLines();
  // The kept lines come last because their number grows during the run, which leaves the state
  // lines above them unmoved. They stay empty unless KeepNoticeLines was called before the
  // messages arrived.
  for (const std::string& notice : KeptNotices()) out += "note " + Hex(notice) + "\n";
  for (const std::string& line : KeptChatLines()) out += "chat " + Hex(line) + "\n";
  return out;
}

}  // namespace xv::app
