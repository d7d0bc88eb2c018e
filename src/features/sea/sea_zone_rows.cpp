/*
 * Turns packed message bodies into changes of the sea zone on screen. RegisterFortRows binds the
 * sub-codes to readers that walk a body with BodyCursor and pass what they find to the boat
 * manager's facility table, or to the shared shot manager for the main fort, which has no place in
 * that table. The facilities come from HandleSeaZoneRecords, and the readers that look up a
 * numbered fort skip what has no entry there. The records text is also kept in
 * CommandForm().SeaZoneData, so that the list can be rebuilt and the layout editor filled later.
 * ConnectNavalFeature joins all this to the running game through callback links and chained hooks.
 */
#include "features/sea/sea_zone_rows.h"

#include <array>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "world/mir_high_level_skill.h"
#include "features/sea/naval_links.h"
#include "features/sea/ods_ammu_manager.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/sea_links.h"
#include "features/sea/sea_zone_fort.h"
#include "features/sea/sea_zone_windows.h"
#include "messages/estate_message.h"
#include "messages/family_common.h"
#include "messages/headquarters_message.h"
#include "messages/mini_game_ports.h"
#include "messages/org_messages.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "screens/qe_command_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"
#include "world/world_services.h"

namespace xv {
namespace {

using namespace xv::literals;

// Lies outside 1..1000, so FortIndex would refuse it; the readers must test for it before they ask
// for an index.
constexpr std::uint16_t kMainFort = 10000;
// The main fort has no facility object to take a position from, so its shots and muzzle blasts
// start at this fixed point.
constexpr std::int32_t kMainFortX = 7368, kMainFortY = 3912;
constexpr std::uint16_t kSeaZoneMap = 9857;
constexpr std::uint16_t kSnowballItemId = 58107;

// The link may be unset, in which case the sound is dropped without an error.
void Sound(std::string_view name) {
  if (const auto& play = TheSeaLinks().playSound) play(name);
}

void MessageBox(std::string_view text) {
  if (const auto& box = TheNavalLinks().messageBox) box(text);
}

// A numbered fort 1..1000 as its table index; none for any other number.
std::optional<int> FortIndex(std::uint16_t number) {
  // Zero is refused before the subtraction, which would otherwise give index -1. Number 1 gives
  // index 0 and number 1000 gives 999.
  if (number == 0 || number > kFacilitySlots) return std::nullopt;
  return number - 1;
}

// A gate is told by its X alone. The result 0 means that X matches neither gate, and
// HandleSeaZoneRecords then leaves region and blocking untouched.
int GateOf(const Tmir_SeaZoneEqu& f) { return f.X == kGate1X ? 1 : f.X == kGate2X ? 2 : 0; }

// Reads entries of three 16-bit words: number, target x, target y. A body of 12 bytes therefore
// holds two shots.
void ReadFortShots(std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::uint16_t number = in.Word();
    const std::int32_t x = in.Word(), y = in.Word();
    // The main fort fires through the shared shot manager, while a numbered battery uses its own
    // manager inside FortBatteryShot, which also plays the sound itself.
    if (number == kMainFort) {
      if (TOds_AmmuManager* ammu = CreateAmmuManager()) {
        ammu->FireShot(kMainFortX, kMainFortY, x, y);
        ammu->AddBlast(1, 1, kMainFortX, kMainFortY, 0, 0);
      }
      Sound("Ammu09");
      continue;
    }
    const std::optional<int> index = FortIndex(number);
    // A number outside the table ends the whole body, not just this entry.
    if (!index) return;
    if (TOds_BoatManager* boats = BoatManager()) boats->FortBatteryShot(*index, x, y);
  }
}

// Reads entries of seven bytes: number, x and y as words, then one byte for the kind of hit. A
// number of 0 ends the list before its other fields are read.
void ReadFortHits(std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::uint16_t number = in.Word();
    if (number == 0) return;
    const std::int32_t x = in.Word(), y = in.Word();
    const std::uint8_t hit = in.Byte();
    // Hits 1 and 2 give the large explosion and its sound; any other value gives the small one.
    const bool large = hit == 1 || hit == 2;
    if (number == kMainFort) {
      // The fort's explosions need the shot manager; made here too when the shot came first.
      if (TOds_AmmuManager* ammu = CreateAmmuManager()) {
        // The blast is placed up and to the left of the hit point: a large hit at 7368,3912 is
        // added at 7258,3752.
        if (large)
          ammu->AddBlast(1, 2, x - 110, y - 160, 0, 0);
        else
          ammu->AddBlast(1, 15, x - 55, y - 80, 0, 0);
      }
      Sound(large ? "Ammu01" : "Ammu02");
      continue;
    }
    const std::optional<int> index = FortIndex(number);
    if (!index) return;
    TOds_BoatManager* boats = BoatManager();
    Tmir_SeaZoneEqu* f = boats ? boats->FacilityAt(*index) : nullptr;
    // The entry's fields are already consumed, so skipping it leaves the cursor at the next one.
    if (!f) continue;
    // For a numbered fort the blast goes to the target that FortBatteryShot stored with its last
    // shot. The x and y of this message serve the main fort alone.
    if (large)
      f->AddBlast(2, 1, f->TargetX - 130, f->TargetY - 155, boats);
    else
      f->AddBlast(15, 1, f->TargetX - 30, f->TargetY - 65, boats);
    Sound(large ? "Ammu01" : "Ammu02");
  }
}

// Reads entries of a 16-bit number and a 32-bit strength, six bytes each, and brings hit points,
// gate, floating number and picture into line with the new strength.
void ReadFortStrength(std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::uint16_t number = in.Word();
    const auto value = static_cast<std::int32_t>(in.DWord());
    const std::optional<int> index = FortIndex(number);
    if (!index) return;
    TOds_BoatManager* boats = BoatManager();
    Tmir_SeaZoneEqu* f = boats ? boats->FacilityAt(*index) : nullptr;
    if (!f) continue;
    f->HitPoints = value;
    // A gate with no points left gets blocking state 0, in place of the 1 or 2 that
    // HandleSeaZoneRecords gave it.
    if (f->Kind == kKindGate && value == 0) SetWaterGateBlocking(0, f->X, f->Y);
    if (f->HasDamageNumber() && f->Number) f->Number->Start(value, f->X, f->Y);
    // No null test is needed for the boat manager here, because f could not have been found
    // without it.
    boats->SetFortPicture(*index, value);
  }
}

// Shows the picture for 0 points and a blast. The stored hit points and the gate blocking are not
// touched here; ReadFortStrength changes those.
void ShowFortDestroyed(std::string_view body) {
  TOds_BoatManager* boats = BoatManager();
  if (!boats) return;
  const std::optional<int> index = FortIndex(BodyCursor(body).Word());
  Tmir_SeaZoneEqu* f = index ? boats->FacilityAt(*index) : nullptr;
  if (!f) return;
  boats->SetFortPicture(*index, 0);
  f->AddBlast(16, 1, f->X - 66, f->Y - 130, boats);
  Sound("Ammu02");
}

void ShowFortEntryRefused(std::string_view body) {
  TOds_BoatManager* boats = BoatManager();
  // Reason 2 is the one handled, too far away or no room left; any other byte leaves the own
  // ship's request as it is.
  if (!boats || BodyCursor(body).Byte() != 2) return;
  sea::Note("距离太远或碉堡空间已满无法进入"_gbk, 0);
  if (TOds_Boat* own = boats->OwnShip()) own->FortRequest = 0;
}

void ShowFortBlast(std::string_view body) {
  BodyCursor in(body);
  const std::int32_t x = in.Word(), y = in.Word();
  // The manager is tested before each blast and not once with a return, so both sounds are still
  // played without it.
  TOds_AmmuManager* ammu = CreateAmmuManager();
  if (ammu) ammu->AddBlast(1, 2, x - 100, y - 160, 0, 0);
  Sound("Ammu01");
  if (ammu) ammu->AddBlast(1, 16, x - 60, y - 120, 0, 0);
  Sound("Ammu02");
}

void ShowZoneHitNumber(std::string_view body) {
  const auto value = static_cast<std::int32_t>(BodyCursor(body).DWord());
  // The mark is made at the end of HandleSeaZoneRecords. Without one the value is dropped.
  if (TOds_BoatManager* boats = BoatManager(); boats && boats->Mark())
    boats->Mark()->Number.Start(value, Tmir_SeaZoneMark::kNumberX, Tmir_SeaZoneMark::kNumberY);
}

// Prepares view, tiles and scene kind, then creates the editor and the building window over them.
void EnterLayoutEditor() {
  if (Tqe_MapCtrl* view = MapView()) {
    view->OriginX = 6900;
    view->OriginY = 3700;
  }
  Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene && scene->MapId != kSeaZoneMap)
    if (TVex_Draw* tiles = TileMap()) tiles->LoadTileMap(std::to_string(kSeaZoneMap));
  if (scene && scene->SceneKind != kSceneSeaZoneEditor) scene->SceneKind = kSceneSeaZoneEditor;
  // Must be read before CreateSeaZoneEditor, after which an editor exists in any case. If one was
  // already open, its elements are kept instead of being loaded again over an edit in progress.
  const bool fresh = SeaZoneEditor() == nullptr;
  TPMW_SeaZoneEdit& editor = CreateSeaZoneEditor();
  if (TVex_Draw* tiles = TileMap()) tiles->LoadSeaMask9857();
  if (fresh) editor.LoadElements(CommandForm().SeaZoneData);
  TSea_Build& build = CreateSeaBuildWindow();
  build.ShowPageButtons(true);
  build.Show();
}

// The first byte picks the answer: 1 opens the editor, 2 names by number who is already arranging,
// 3 reports failure and 4 success. Code 2 reads one more word, so 12 is shown in front of the
// text.
void HandleLayout(std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  switch (in.Byte()) {
    case 1: EnterLayoutEditor(); break;
    case 2: MessageBox(Bytes(std::to_string(in.Word())) + Bytes("正在布置中!"_gbk)); break;
    case 3: MessageBox("布置总坛失败"_gbk); break;
    case 4: MessageBox("布置总坛成功"_gbk); break;
    default: break;
  }
}

void HandleHolyBeast(std::string_view body) {
  // An open window takes the whole record and updates HolyBeast() itself. Without a window just
  // the two values that outlive it are stored.
  if (TPMW_FeedStBeast* feed = FeedStBeastForm()) {
    feed->UpdateBeast(body);
    feed->Show();
    return;
  }
  BodyCursor in(body, CutField::LowBytes);
  HolyBeast().Stage = in.Byte();
  // This field is the feeding value that the window's bar shows. It is read here to move the
  // cursor on to the last field.
  in.DWord();
  HolyBeast().Value = static_cast<std::int32_t>(in.DWord());
}

// The same entries serve two windows: an open depot window gets them first, otherwise they become
// the stock of the building window.
void HandleStock(std::string_view body) {
  if (TPMW_InquireDepotForm* depot = InquireDepotForm()) {
    depot->LoadRemaining(body);
    depot->Show();
    return;
  }
  CreateSeaBuildWindow().LoadStock(body);
}

// The callbacks look up their manager when they are called and capture nothing, so they may be
// filled in before those objects exist and stay valid after one is replaced.
void FillGameLinks(NavalLinks& l) {
  l.drawPicturePart = [](std::int32_t picture, const PixelRect& part, std::int32_t x, std::int32_t y) {
    if (CachePicDBExists()) CachePicDB().DrawPictureClipped(picture, GameBackSurface(), part, x, y, true);
  };
  l.ownCheckValue = [] { return static_cast<std::int32_t>(sea::MapId()); };
  l.sendTableGame = [](int sub, std::string_view body) {
    if (Tqe_StageCtrl* stage = StageCtrl(); stage && stage->MsgSender()) stage->MsgSender()->SendTableGameCommand(sub, body);
  };
  l.sendHome67 = [](std::string_view body) {
    if (Tqe_StageCtrl* stage = StageCtrl(); stage && stage->MsgSender()) stage->MsgSender()->SendHomeCmd67(body);
  };
  l.visibleManIds = [] {
    std::vector<std::int32_t> ids;
    if (const Tqe_ManManager* men = ManManager()) {
      // The count comes back in one byte, at most 255, so the copy cannot run past these 256
      // places.
      std::array<std::int32_t, 256> found{};
      const std::uint8_t n = men->CollectVisibleManIds(found);
      ids.assign(found.begin(), found.begin() + n);
    }
    return ids;
  };
  l.manInChangedFigure = [](std::int32_t id) {
    // An id with no man in the world counts as not changed.
    const Tqe_Man* man = WorldManOfId(id);
    return man && man->Disguised != 0;
  };
  l.actToward = [](std::int32_t id, std::int32_t x, std::int32_t y) {
    if (Tqe_Man* man = WorldManOfId(id)) man->PlayThrowAction(x, y);
  };
  // A throw takes the first ready snowball carried, whatever its value and sub-value, so the bag
  // keeps the count the server keeps.
  l.takeSnowball = [] {
    if (Tqe_Role* role = Role()) role->RemoveItemsByIdState(kSnowballItemId, ItemState::Ready, 1);
  };
  // The variant that the character table's timed effects on a man take their kind from.
  l.setHitEffect = [](std::int32_t value) {
    if (Tqe_ManManager* men = ManManager()) men->EffectVariant = value;
  };
  l.pictureDigits = [] {
    const Tqe_GameSet* settings = GameSet();
    return settings != nullptr && settings->Options[kOptionDamagePictures] != 0;
  };
  l.messageBox = [](std::string_view text) {
    if (const auto& show = Services().showMessage) show(text);
  };
  l.sendSeaZone = [](int sub, std::string_view body) {
    if (Tqe_StageCtrl* stage = StageCtrl(); stage && stage->MsgSender()) stage->MsgSender()->SendSeaZoneCommand(sub, body);
  };
  // CloseSeaZoneEditor calls this before it drops the editor, so the scene has left the editor's
  // kind by then.
  l.leaveSeaZoneEditor = [] {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SceneKind = kScenePicture;
  };
  l.drawDigitText = [](std::string_view text, std::int32_t x, std::int32_t y) {
    if (ChineseExists()) Chinese().DrawString(x, y, 0, 0xF800, 0, 468, 15, text, GameBackSurface(), 1);
  };
}

}  // namespace

void HandleSeaZoneRecords(std::string_view records) {
  BodyCursor in(records, CutField::LowBytes);
  // A count of 0 returns before the list is cleared, so the facilities already shown stay.
  const std::uint16_t count = in.Word();
  TOds_BoatManager* boats = BoatManager();
  if (count == 0 || !boats) return;
  boats->ClearFacilities();
  const TOds_Boat* own = boats->OwnShip();
  // The state depends on the own ship's camp: above 1 gives 1, a lower camp or no own ship gives
  // 2. That is why ReadShipStates applies the kept records again when the own camp arrives.
  const int gateState = own && own->Camp > 1 ? 1 : 2;
  for (std::uint32_t i = 0; i < count; ++i) {
    // Leaves the loop but still makes the mark and sets SeaFlag, unlike the return below. With a
    // count of 3 and 20 bytes left, two records are taken and the last two bytes ignored.
    if (in.Remaining() < kFacilityRecordBytes) break;
    if (boats->FacilityCount >= kFacilitySlots) {
      LogError("sea-zone records: " + std::to_string(count) + " facilities, the first 1000 kept");
      return;
    }
    auto f = std::make_unique<Tmir_SeaZoneEqu>();
    f->SetRecord(in.Bytes(kFacilityRecordBytes));
    // Takes Kind as it stands after SetRecord, so the two calls cannot change places.
    f->SetKind(f->Kind);
    // The reference is taken before the move, which empties f but leaves the object where it is.
    // AddFacility cannot refuse it, as the room was checked above.
    Tmir_SeaZoneEqu& added = *f;
    boats->AddFacility(std::move(f));
    if (added.Kind == kKindGate && GateOf(added) != 0) {
      added.SetGateRegion(GateOf(added));
      SetWaterGateBlocking(gateState, added.X, added.Y);
    }
  }
  boats->NewMark();
  CommandForm().SeaFlag = 1;
}

void ApplyKeptSeaZoneRecords() { HandleSeaZoneRecords(CommandForm().SeaZoneData); }

void RegisterFortRows() {
  SubCodeRouter& estate = EstateRouter();
  estate.Register(82, [](Tqe_StageCtrl&, std::string_view body) { ReadFortShots(body); });
  estate.Register(83, [](Tqe_StageCtrl&, std::string_view body) { ReadFortHits(body); });
  estate.Register(84, [](Tqe_StageCtrl&, std::string_view body) { ReadFortStrength(body); });
  estate.Register(85, [](Tqe_StageCtrl&, std::string_view body) { ShowFortDestroyed(body); });
  estate.Register(86, [](Tqe_StageCtrl&, std::string_view body) {
    if (TOds_BoatManager* boats = BoatManager()) boats->ReadShipStates(body);
  });
  estate.Register(87, [](Tqe_StageCtrl&, std::string_view body) { ShowFortEntryRefused(body); });
  estate.Register(88, [](Tqe_StageCtrl&, std::string_view body) {
    if (TOds_BoatManager* boats = BoatManager()) boats->ReadShipFlags(body);
  });
  estate.Register(89, [](Tqe_StageCtrl&, std::string_view body) { ShowFortBlast(body); });
  estate.Register(90, [](Tqe_StageCtrl&, std::string_view body) { ShowZoneHitNumber(body); });
  SubCodeRouter& hq = HeadquartersRouter();
  // The text is kept even if there is no boat manager to apply it to. The layout editor, the depot
  // window's count and ApplyKeptSeaZoneRecords read it later.
  hq.Register(1, [](Tqe_StageCtrl&, std::string_view body) {
    CommandForm().SeaZoneData = Bytes(body);
    HandleSeaZoneRecords(body);
  });
  hq.Register(2, [](Tqe_StageCtrl&, std::string_view body) { HandleStock(body); });
  hq.Register(3, [](Tqe_StageCtrl&, std::string_view body) { HandleLayout(body); });
  hq.Register(4, [](Tqe_StageCtrl&, std::string_view body) { HandleHolyBeast(body); });
  hq.Register(5, [](Tqe_StageCtrl&, std::string_view body) {
    const auto value = static_cast<std::int32_t>(BodyCursor(body, CutField::LowBytes).DWord());
    sea::Note(Bytes("此次贡献喂养值:"_gbk) + std::to_string(value), 2);
  });
  hq.Register(6, [](Tqe_StageCtrl&, std::string_view body) {
    if (Tmir_HighLevelSkill* skill = HighLevelSkill()) skill->SetBonusLevels(body);
  });
}

// To be called once: the hooks wrap whatever was set before, so a second call would step and draw
// the shots twice in a frame.
void ConnectNavalFeature() {
  FillGameLinks(TheNavalLinks());
  // The headquarters' beast record gives its NPC on map 2885 the look of its stage.
  TheNpcHooks().beastStage = [] { return HolyBeast().Stage; };
  // The organisation's rank window asks for the beast record while none has come.
  OrgWindowPortSet().holyBeastMarker = [] { return HolyBeast().Value; };
  RegisterFortRows();
  RegisterSeaZoneEditorInput();
  // The stop of 182/20 seen by the frame: the edit ends unchanged and the frame draws no editor.
  MapViewLinkSet().closeSeaZoneEditor = [] { return CommandForm().SeaBuildingFlag != 0 && StopSeaZoneEdit(); };
  MiniGamePortSet().startThrow = [](std::string_view body) {
    if (TOds_AmmuManager* ammu = CreateAmmuManager()) ammu->ThrowFromMessage(1, body);
  };
  MiniGamePortSet().landThrow = [](std::string_view body) {
    if (TOds_AmmuManager* ammu = CreateAmmuManager()) ammu->BlastFromMessage(1, body);
  };
  // A click on a facility (its foot's rectangle: the figure's own hit test needs its artwork)
  // asks for a blockhouse; any other click on the sea sails.
  CharacterHooks& characters = TheCharacterHooks();
  // A facility that does not accept the click lets it fall through to the earlier handler.
  characters.seaClicked = [previous = characters.seaClicked](std::int32_t x, std::int32_t y) {
    if (TOds_BoatManager* boats = BoatManager())
      if (const Tmir_SeaZoneEqu* facility = boats->FacilityNear(x, y); facility && facility->Clicked(*boats)) return;
    if (previous) previous(x, y);
  };
  SceneHooks& hooks = SceneHookSet();
  // Uses AmmuManager, not the creating variant, so nothing is stepped until something has made the
  // manager.
  hooks.updateManagers = [previous = hooks.updateManagers] {
    if (TOds_AmmuManager* ammu = AmmuManager()) ammu->StepAll();
    if (previous) previous();
  };
  // The earlier overlays are drawn first, which puts shots and blasts on top of them.
  hooks.drawVesselOverlays = [previous = hooks.drawVesselOverlays](std::int32_t x, std::int32_t y) {
    if (previous) previous(x, y);
    if (TOds_AmmuManager* ammu = AmmuManager()) {
      ammu->DrawShots(x, y);
      ammu->DrawBlasts(x, y);
    }
  };
}

}  // namespace xv
