/*
 * Builds the event packs of six sample maps and writes them out as two archives, one of placed
 * objects and one of events with their effects, beside a table of the texts they show. Within a
 * pack everything is linked by number: an object names its event, and an event names its
 * conditions and effects. Numbers follow the order of adding, so the order of calls has to match
 * the constants in the headers. Several additions compare the number they got with its constant
 * and throw std::logic_error on a difference, before any file is written.
 */
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_study.h"
#include "make_sample_data/sample_cart.h"
#include "make_sample_data/sample_shop.h"
#include "make_sample_data/sample_lottery.h"
#include "make_sample_data/sample_chance.h"
#include "make_sample_data/sample_champion.h"
#include "make_sample_data/sample_bank.h"
#include "make_sample_data/sample_game_room.h"
#include "make_sample_data/sample_duel_games.h"
#include "make_sample_data/sample_clock_games.h"
#include "make_sample_data/sample_mover_games.h"
#include "make_sample_data/sample_npc_services.h"
#include "make_sample_data/sample_sharks.h"
#include "make_sample_data/sample_table_games.h"
#include "make_sample_data/sample_post.h"
#include "make_sample_data/sample_children.h"
#include "make_sample_data/sample_festive.h"
#include "make_sample_data/sample_economy_windows.h"
#include "make_sample_data/sample_town.h"
#include "make_sample_data/sample_talk_map.h"
#include "make_sample_data/sample_housing.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/mrg_writer.h"
#include "support/world/event_pack_builder.h"

namespace xv::sample {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kServerDecides = 7;  // a condition kind that always holds on the client
constexpr std::uint8_t kPortalKind = 3;
constexpr std::uint8_t kQuestionKind = 9;
constexpr std::uint8_t kTextKind = 1;
constexpr std::uint8_t kReportKind = 22;
constexpr std::uint8_t kShopKind = 10;
constexpr std::uint8_t kServiceKind = 19;  // an NPC service, by its number
// Sets the layout of the numbers below: with the question at text 100, the choices are texts 101
// to 103, the answers 104 to 106, and the answers' events 2 to 4. A fourth choice would move the
// answer texts up by one and shift every effect added after the answers.
constexpr std::int32_t kChoices = 3;
constexpr std::int32_t kNoText = -1;  // an empty page of a talk
// The choices' events and their text effects follow the portal's and the NPC's.
constexpr std::int32_t kFirstAnswerEvent = 2;
static_assert(kSampleFollowUpEvent == kFirstAnswerEvent + 1, "the second choice reports to the server");
static_assert(kSamplePortalTargetCellX * 20 == kSamplePictureSceneX && kSamplePortalTargetCellY * 20 == kSamplePictureSceneY,
              "the portal leads into the cell of the yard's free arrival point");

// Defaults to a box of 48 by 48 pixels, one cell of the tile map; the callers on 20-pixel scenes
// set another size. The event is a number in the pack that the object is added to and means
// nothing in another pack.
TVex_Object SampleObject(std::uint8_t type, int cellX, int cellY, std::int32_t event) {
  TVex_Object o;
  o.ObjType = type;
  o.CellX = cellX;
  o.CellY = cellY;
  o.Width = 48;
  o.Height = 48;
  o.EventIds = {event};
  return o;
}

TVex_Effect Portal(std::uint16_t map, int cellX, int cellY) {
  TVex_Effect portal;
  portal.Kind = kPortalKind;
  portal.TargetMap = map;
  portal.TargetX = cellX;
  portal.TargetY = cellY;
  portal.TargetDir = 4;
  return portal;
}

// The returned number holds for this pack alone, so each pack whose events need the condition adds
// its own.
std::int32_t ServerDecides(test::EventPackBuilder& pack) {
  TVex_Condition serverDecides;
  serverDecides.Kind = kServerDecides;
  return pack.AddCondition(serverDecides);
}

// A pack whose one trigger zone (event 0, effect 0, decided by the server) leads back to the tile
// map, onto the free cell left of its portal. A header name that does not end in "Map" makes its
// cells the picture scene's 20 pixels.
static_assert(kSampleYardPortalEvent == 0 && kSampleYardPortalEffect == 0 && kSampleHallExitEvent == 0 &&
              kSampleHallExitEffect == 0 && kSampleVillageExitEvent == 0 && kSampleVillageExitEffect == 0);
// The position counts in the pack's own cells, the size in pixels: the yard's 40 spans two of its
// 20-pixel cells, the hall's 48 one tile-map cell.
test::EventPackBuilder WayBackPack(const std::string& header, int cellX, int cellY, int size) {
  test::EventPackBuilder pack(header);
  const std::int32_t condition = ServerDecides(pack);
  // The check also does the adding. The left side of || runs first, so effect 0 exists by the time
  // the event that names it is added.
  if (pack.AddEffect(Portal(kSampleMapId, kSampleReturnCellX, kSampleReturnCellY)) != 0 || pack.AddEvent({condition}, {0}) != 0)
    throw std::logic_error(header + ": the way back misplaced");
  TVex_Object trigger = SampleObject(kTriggerZone, cellX, cellY, 0);
  trigger.Width = size;
  trigger.Height = size;
  pack.AddObject(0, trigger);
  return pack;
}

// The house floor's way out: a trigger zone (event 0, effect 0, decided by the server) whose effect
// is the leave-home service. Its cells are the picture scene's 20 pixels.
test::EventPackBuilder HouseExitPack() {
  constexpr std::int32_t kLeaveHomeService = 58;
  static_assert(kSampleHouseExitEvent == 0 && kSampleHouseExitEffect == 0);
  test::EventPackBuilder pack("SampleHouse");
  const std::int32_t condition = ServerDecides(pack);
  TVex_Effect leave;
  leave.Kind = kServiceKind;
  leave.Param = kLeaveHomeService;
  if (pack.AddEffect(leave) != kSampleHouseExitEffect || pack.AddEvent({condition}, {kSampleHouseExitEffect}) != kSampleHouseExitEvent)
    throw std::logic_error("the house's way out misplaced");
  TVex_Object trigger = SampleObject(kTriggerZone, kSampleHouseExitCellX, kSampleHouseExitCellY, kSampleHouseExitEvent);
  trigger.Width = kSampleHouseExitSize;
  trigger.Height = kSampleHouseExitSize;
  pack.AddObject(0, trigger);
  return pack;
}

}  // namespace

void WriteSampleEvents(const std::filesystem::path& root) {
  test::EventPackBuilder pack("SampleMap");
  const std::int32_t condition = ServerDecides(pack);

  const TVex_Effect portal = Portal(kSamplePictureSceneId, kSamplePortalTargetCellX, kSamplePortalTargetCellY);
  TVex_Effect question;
  question.Kind = kQuestionKind;
  question.Param = kSampleQuestionText;
  // Pairs a caption with the event it starts: (101, 2), (102, 3), (103, 4). Those events do not
  // exist yet; the loop further down adds them in the same order.
  for (std::int32_t i = 0; i < kChoices; ++i)
    question.ChoiceList.push_back({kSampleQuestionText + 1 + i, kFirstAnswerEvent + i});
  // Portal and question become effects 0 and 1. The check on the report, which has to be 2, also
  // catches an effect added or dropped ahead of it.
  pack.AddEffect(portal);
  pack.AddEffect(question);
  TVex_Effect report;
  report.Kind = kReportKind;
  if (pack.AddEffect(report) != kSampleFollowUpEffect) throw std::logic_error("sample follow-up effect misplaced");
  // Events 0 and 1 belong to the trigger zone and the woodcutter. They have to precede the
  // answers, whose events are expected from 2 on.
  pack.AddEvent({condition}, {kSamplePortalEffect});
  pack.AddEvent({condition}, {kSampleQuestionEffect});
  // Each round adds one text effect and one event. For i = 1 the line shows text 105, becomes
  // effect 4 and goes into event 3, the follow-up event, which therefore names effects 2 and 4.
  // The other two rounds give events 2 and 4, with effect 3 or 5 alone.
  for (std::int32_t i = 0; i < kChoices; ++i) {
    TVex_Effect line;
    line.Kind = kTextKind;
    // A talk's pages alternate between the own character (even) and the NPC (odd): the empty
    // first page is skipped, and the answer is the NPC's.
    line.TextList = {kNoText, kSampleQuestionText + 1 + kChoices + i};
    const std::int32_t text = pack.AddEffect(line);
    // The report goes first: it ends at once, while the answer's line waits for the player.
    if (kFirstAnswerEvent + i == kSampleFollowUpEvent) {
      if (text != kSampleFollowUpAnswerEffect) throw std::logic_error("sample follow-up answer misplaced");
      pack.AddEvent({}, {kSampleFollowUpEffect, text});
    } else {
      pack.AddEvent({}, {text});
    }
  }
  // From here on the helpers append to the same pack. Moving, adding or dropping a call shifts the
  // numbers of the effects after it, up to the festive effects, which pad the pack to a fixed
  // number.
  AddSampleServiceEffects(pack);

  // The shop that the woodcutter keeps in the shop scene: no event of the map runs it.
  TVex_Effect shop;
  shop.Kind = kShopKind;
  shop.Param = kSampleShopService;
  if (pack.AddEffect(shop) != kSampleShopEffect) throw std::logic_error("sample shop effect misplaced");
  AddSampleLotteryEffect(pack);
  AddSampleBankEffects(pack);
  AddSampleSlotEffect(pack);
  AddSamplePostEffects(pack);
  AddSampleStudyEffect(pack);
  AddSampleTournamentEffect(pack);
  AddSampleCartEffects(pack);
  AddSampleRepairServiceEffect(pack);
  AddSampleMoverGameEffects(pack);
  AddSampleEventServiceEffects(pack);
  AddSampleDiceEffect(pack);
  AddSampleSharkEffect(pack);
  AddSampleTableGameEffects(pack);
  AddSampleDuelGameEffects(pack);
  AddSampleClockGameEffects(pack);
  AddSampleChanceEffects(pack);
  AddSampleSharkArenaEffect(pack);
  AddSampleCatchVariantEffects(pack);
  AddSamplePuzzleGameEffects(pack);
  AddSampleBillboardEffect(pack);
  AddSampleTown(pack, condition);
  // Pads the pack with blank effects up to 399 and then takes 400 and 401. The helpers above can
  // grow within that bound without moving what follows, and the effects added after this call
  // begin at 402.
  AddSampleFestiveEffects(pack);
  AddSampleChildServicesEffect(pack);
  AddSampleEconomyWindowEffects(pack);
  AddSampleConfessionEffect(pack);
  AddSampleTokenEffect(pack);
  AddSampleSeaBaseEffect(pack);
  AddSampleBountyEffect(pack);
  AddSampleRawMaterialEffect(pack);
  AddSampleChampionEffects(pack);

  pack.AddObject(kSampleTriggerSlot, SampleObject(kTriggerZone, kSampleTriggerCellX, kSampleTriggerCellY,
                                                  kSamplePortalEvent));
  TVex_Object npc = SampleObject(kObjectNpc, kSampleNpcCellX, kSampleNpcCellY, kSampleNpcEvent);
  npc.Figure = kSampleNpcId;
  npc.FigureDir = 4;
  npc.SpareInt = kSampleShoutText;
  npc.Name = GbkString<"老樵夫">();
  pack.AddObject(kSampleNpcSlot, npc);
  TVex_Effect walkerLine;
  walkerLine.Kind = kTextKind;
  walkerLine.TextList = {kNoText, kSampleWalkerText};
  // The inner call runs first and hands its effect number to the event. The event's own number
  // comes from the return value instead of a constant, so it stays right however many events
  // precede it.
  const std::int32_t walkerTalk = pack.AddEvent({}, {pack.AddEffect(walkerLine)});
  TVex_Object walker = SampleObject(kObjectNpc, kSampleWalkerCellX, kSampleWalkerCellY, walkerTalk);
  walker.Figure = kSampleWalkerId;
  walker.FigureDir = 6;
  walker.Name = GbkString<"巡路人">();
  walker.MoveKind = 1;
  walker.PatrolX = kSampleWalkerPatrolCellX;
  walker.PatrolY = kSampleWalkerCellY;
  walker.SpareInt = 0;
  pack.AddObject(kSampleWalkerSlot, walker);
  // Attacked, each starts a battle on his ground: the lake bandit's event.
  const auto monster = [&pack](std::uint16_t slot, int cellX, int cellY, std::string_view name) {
    TVex_Object m = SampleObject(kRoamingMonster, cellX, cellY, kSampleLakeBanditEvent);
    m.Figure = kSampleFighterId;
    m.FigureDir = 4;
    m.Name = Bytes(name);
    m.LooksA[3] = 255;  // always active
    m.LooksB[3] = 255;
    pack.AddObject(slot, m);
  };
  monster(kSampleMonsterSlot, kSampleMonsterCellX, kSampleMonsterCellY, GbkString<"野狼">());
  monster(kSampleSecondMonsterSlot, kSampleSecondMonsterCellX, kSampleSecondMonsterCellY, GbkString<"山猪">());

  // Spelled as the checksum report's file list spells them (the tables write them empty first,
  // with the older archives, which stay empty).
  const std::string entry = std::to_string(kSampleMapId), yardEntry = std::to_string(kSamplePictureSceneId);
  const std::string hallEntry = std::to_string(kSampleHallExitMap);
  // Each pack numbers its events from 0, so yard, hall and village can all use event 0; the map
  // number a pack is filed under tells them apart.
  const test::EventPackBuilder yard = WayBackPack("SampleYard", kSampleYardTriggerCellX, kSampleYardTriggerCellY,
                                                  kSampleYardTriggerSize);
  // The hall's cells are the tile map's.
  const test::EventPackBuilder hall = WayBackPack("SampleHallMap", kSampleHallExitCellX, kSampleHallExitCellY, 48);
  // The village's cells are the picture scene's 20 pixels.
  const test::EventPackBuilder village = WayBackPack("SampleVillage", kSampleVillageExitCellX, kSampleVillageExitCellY,
                                                     kSampleVillageExitSize);
  const std::string villageEntry = std::to_string(kSampleVillageId);
  const test::EventPackBuilder house = HouseExitPack();
  const std::string houseEntry = std::to_string(kSampleHouseFloor);
  test::EventPackBuilder field("SampleTalkMap");
  AddSampleTalkMapObjects(field);
  const std::string fieldEntry = std::to_string(kSampleTalkMapId);
  // A pack is split over the two archives, and both halves have to be filed under the same map
  // number, since the objects name events by their place in the other half. A new map needs an
  // entry in both lists. Whatever belongs to a pack has to be added above this point.
  WriteDataFile(root / "pic" / "NpcMrg3.Mrg",
                test::BuildMrgArchive({{entry, pack.ObjectsEntry()}, {yardEntry, yard.ObjectsEntry()},
                                       {hallEntry, hall.ObjectsEntry()}, {fieldEntry, field.ObjectsEntry()},
                                       {villageEntry, village.ObjectsEntry()}, {houseEntry, house.ObjectsEntry()}}));
  WriteDataFile(root / "pic" / "EvtMrg3.Mrg",
                test::BuildMrgArchive({{entry, pack.EventsEntry()}, {yardEntry, yard.EventsEntry()},
                                       {hallEntry, hall.EventsEntry()}, {fieldEntry, field.EventsEntry()},
                                       {villageEntry, village.EventsEntry()}, {houseEntry, house.EventsEntry()}}));
  // The keys are the numbers that the effects, choices and shouts name. Captions and answers run
  // in parallel, three apart: 102 asks for an inn and 105 answers it.
  const std::vector<std::pair<std::int32_t, Bytes>> texts = {
      {kSampleQuestionText, GbkString<"砍了一天柴，累了。你要问什么？">()},
      {kSampleQuestionText + 1, GbkString<"这是哪里？">()},
      {kSampleQuestionText + 2, GbkString<"附近可有客栈？">()},
      {kSampleQuestionText + 3, GbkString<"告辞。">()},
      {kSampleQuestionText + 4, GbkString<"这里是野外。">()},
      {kSampleQuestionText + 5, GbkString<"往东走就有。">()},
      {kSampleQuestionText + 6, GbkString<"慢走。">()},
      {kSampleShoutText, GbkString<"卖柴喽！">()},
      {kSampleShoutText + 1, GbkString<"上好的干柴！">()},
      {kSampleWalkerText, GbkString<"这条路我天天走，太平得很。">()},
  };
  WriteDataFile(root / "pic" / "TextMrg2.mrg", test::BuildMrgArchive({{"Text2", test::EventTextEntry(texts)}}));
  WriteDataFile(root / "pic" / "TextMrg.mrg", test::BuildMrgArchive({}));
}

}  // namespace xv::sample
