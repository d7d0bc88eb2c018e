#include "test_server/scene_town.h"

#include <algorithm>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/contest_bodies.h"
#include "fixture_writers/org_bodies.h"
#include "fixture_writers/service_bodies.h"
#include "make_sample_data/sample_economy_windows.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_fort.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_npc_services.h"
#include "make_sample_data/sample_town.h"
#include "test_server/play_mode.h"
#include "test_server/scene_bank.h"
#include "test_server/scene_battleground_play.h"
#include "test_server/scene_card_album.h"
#include "test_server/scene_cart.h"
#include "test_server/scene_champion.h"
#include "test_server/scene_chance.h"
#include "test_server/scene_child.h"
#include "test_server/scene_choice.h"
#include "test_server/scene_clock_games.h"
#include "test_server/scene_companions.h"
#include "test_server/scene_confession.h"
#include "test_server/scene_cross_server.h"
#include "test_server/scene_dice.h"
#include "test_server/scene_dock.h"
#include "test_server/scene_day_login.h"
#include "test_server/scene_duel_games.h"
#include "test_server/scene_economy_windows.h"
#include "test_server/scene_events.h"
#include "test_server/scene_festive.h"
#include "test_server/scene_furnishing.h"
#include "test_server/scene_game_room.h"
#include "test_server/scene_housing.h"
#include "test_server/scene_logistics.h"
#include "test_server/scene_lottery.h"
#include "test_server/scene_mentor.h"
#include "test_server/scene_mover_games.h"
#include "test_server/scene_little_ghost.h"
#include "test_server/scene_orgs.h"
#include "test_server/scene_pets.h"
#include "test_server/scene_point_items.h"
#include "test_server/scene_post.h"
#include "test_server/scene_rebirth.h"
#include "test_server/scene_sail.h"
#include "test_server/scene_sea_zone.h"
#include "test_server/scene_sect.h"
#include "test_server/scene_self_made_arts.h"
#include "test_server/scene_shark.h"
#include "test_server/scene_shop.h"
#include "test_server/scene_stalls.h"
#include "test_server/scene_strongbox.h"
#include "test_server/scene_table_games.h"
#include "test_server/scene_thrown_items.h"
#include "test_server/scene_wedding.h"
#include "test_server/scene_weather.h"
#include "test_server/server_wire.h"

namespace xv::test_server::town_scene {
namespace {

constexpr int kTownCell = 48;  // the tile map's cells in pixels

// Where the shipwright's helper comes up: beside the shipwright, near the own character.
constexpr std::uint16_t kDockHelperX = 1530, kDockHelperY = 300;

// The sea guide's organisation, and where in the sea zone he sets the player down.
constexpr std::uint16_t kSeaGuildId = 9;
constexpr std::uint16_t kSeaZoneLandingX = 1200, kSeaZoneLandingY = 900;

// The services' scenes answer the woodcutter's event: their grant is given again under the
// town NPC's own event, so that the client runs it for the NPC that was talked to.
std::vector<Bytes> UnderEvent(const std::vector<Bytes>& records, std::uint16_t event) {
  std::vector<Bytes> out;
  for (const Bytes& r : records) {
    const std::size_t head = !r.empty() && static_cast<std::uint8_t>(r[0]) == 0xFB ? 5 : 4;
    if (r.size() < head) continue;
    const auto code = static_cast<std::uint8_t>(r[head - 1]);
    Bytes body = r.substr(head);
    if (code == play::kSceneEffects && body.size() >= 4) {
      body[0] = static_cast<char>(event & 0xFF);
      body[1] = static_cast<char>(event >> 8);
      body[2] = body[3] = '\0';
    }
    out.push_back(ServerRecord(code, body));
  }
  return out;
}

// The far row's places: each talk starts its scene's answers, the games in turn.
std::optional<TalkAnswer> FarRowTalk(std::uint16_t event, std::uint32_t ownId) {
  const auto woodcutter = static_cast<std::uint16_t>(sample::kSampleNpcEvent);
  const auto map = static_cast<std::uint16_t>(sample::kSampleMapId);
  if (event == sample::kSampleHeraldEvent)
    return TalkAnswer{"town: the herald starts the battleground round (125)", {},
                      battleground_play_scene::Scene(ownId).steps, battleground_play_scene::kName};
  if (event == sample::kSampleEnvoyEvent)
    return TalkAnswer{"town: the envoy takes the player to the cross-server arena (125)", {},
                      cross_server_scene::Scene(ownId).steps, cross_server_scene::kName};
  if (event == sample::kSampleCrierEvent) {
    // The quiz question first, then the events scene's own turns: the clan battle, the role play.
    static int talks = 0;
    if (talks++ % 3 == 0) {
      std::vector<SceneStep> quiz;
      for (const SceneStep& step : events_scene::Scene().steps)
        if (step.afterMs <= events_scene::kQuestionMs) quiz.push_back({0, step.code, step.body, step.note});
      return TalkAnswer{"town: the crier puts the quiz question (125)", {}, quiz, events_scene::kName};
    }
    return TalkAnswer{"town: the crier offers the clan battle or the role play (125)",
                      UnderEvent(events_scene::TalkAnswer(map, woodcutter), event), {}, events_scene::kName};
  }
  if (event == sample::kSampleDuelMasterEvent) {
    static int talks = 0;
    duel_games_scene::TalkReply reply = duel_games_scene::TalkAnswer(map, woodcutter, talks++ % 6);
    return TalkAnswer{"town: the duel master: " + reply.report, UnderEvent(reply.records, event), {}, {}};
  }
  if (event == sample::kSampleClockMasterEvent) {
    // The blade duel, the catching game, the fire toad: the clock-games scene's second turn, its
    // first, then the toad's; then the catching game's three variants of the clock-catch scene.
    static int talks = 0;
    const int turn = talks++ % 6;
    if (turn >= 3) {
      int game = 0;
      std::vector<Bytes> grant = clock_games_scene::CatchTalkAnswer(map, woodcutter, turn - 3, game);
      return TalkAnswer{"town: the clock master starts the catching game " + std::to_string(game) + " (125)",
                        UnderEvent(grant, event), {}, {}};
    }
    const int sceneTurn = turn == 0 ? 1 : turn == 1 ? 0 : -1;
    return TalkAnswer{std::string("town: the clock master starts ") +
                          (turn == 0 ? "the blade duel" : turn == 1 ? "the catching game 60" : "the fire toad") + " (125)",
                      UnderEvent(clock_games_scene::TalkAnswer(map, woodcutter, sceneTurn), event), {}, {}};
  }
  if (event == sample::kSamplePillMasterEvent)
    return TalkAnswer{"town: the pill master gives the point item and eleven arts", {}, point_items_scene::Scene().steps,
                      point_items_scene::kName};
  // His practice book first: its practice fits the character for the first set, which begins.
  if (event == sample::kSampleArtMasterEvent)
    return TalkAnswer{"town: the art master gives a practice book (36)", {}, self_made_arts_scene::BookSteps(0),
                      self_made_arts_scene::kName};
  if (event == sample::kSampleThrowerEvent) {
    const auto [x, y] = ThrowerSource();
    return TalkAnswer{"town: the thrower throws " + std::to_string(thrown_items_scene::kThrownItems) + " items (169/211)",
                      {ServerRecord(fixture::kEventMessage, thrown_items_scene::ThrowEventBody(x, y))}, {},
                      thrown_items_scene::kName};
  }
  return std::nullopt;
}

// What a scene gives at the world entry, given at once: its steps' records in their order.
std::vector<Bytes> StepRecords(const std::vector<SceneStep>& steps) {
  std::vector<Bytes> out;
  for (const SceneStep& step : steps) out.push_back(ServerRecord(step.code, step.body));
  return out;
}

// `first`, then `then`.
std::vector<Bytes> Joined(std::vector<Bytes> first, const std::vector<Bytes>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// A scene's items given into the town's bag, behind its goods (the item list 36).
Bytes GivenItems(const std::vector<items_scene::WorldItem>& items) {
  constexpr std::uint8_t kItemList = 36;
  constexpr std::size_t kListHeaderBytes = 9;  // not read by the client
  fixture::BodyWriter given;
  for (const items_scene::WorldItem& item : items) given.U16(item.id).U16(item.value).U8(item.sub);
  return ServerRecord(kItemList, Bytes(kListHeaderBytes, '\0') + given.Body());
}

// The games-of-chance row: each talk gives what its scene gives at the world entry (the shark,
// the party, the online time), then the grant its scene gives the woodcutter, so that the service
// finds what it checks; the scene's requests are answered from then on.
std::optional<TalkAnswer> ChanceRowTalk(std::uint16_t event, std::uint32_t ownId) {
  const auto woodcutter = static_cast<std::uint16_t>(sample::kSampleNpcEvent);
  const auto map = static_cast<std::uint16_t>(sample::kSampleMapId);
  if (event == sample::kSampleSharkMasterEvent) {
    static int talks = 0;
    if (talks++ % 2 == 0)
      return TalkAnswer{"town: the shark master gives the pet shark (172/14) and opens its window (125)",
                        Joined(StepRecords(shark_scene::Scene().steps), UnderEvent(shark_scene::TalkAnswer(map, woodcutter), event)),
                        {}, shark_scene::kName};
    return TalkAnswer{"town: the shark master opens the fish-fight arena (125)",
                      Joined(StepRecords(shark_scene::ArenaScene().steps),
                             UnderEvent(shark_scene::ArenaTalkAnswer(map, woodcutter), event)),
                      {}, shark_scene::kArenaName};
  }
  if (event == sample::kSampleDiceBankerEvent)
    return TalkAnswer{"town: the dice banker brings the party (69) and opens the dice table (125)",
                      Joined(StepRecords(dice_scene::Scene(ownId).steps), UnderEvent(dice_scene::TalkAnswer(map, woodcutter), event)),
                      {}, dice_scene::kName};
  if (event == sample::kSampleSlotPrizeKeeperEvent)
    return TalkAnswer{"town: the slot keeper gives the online time (51) and the slot machine's prize choice (125)",
                      Joined(StepRecords(chance_scene::SlotScene().steps),
                             UnderEvent(chance_scene::SlotTalkAnswer(map, woodcutter), event)),
                      {}, chance_scene::kSlotName};
  if (event == sample::kSampleBoxKeeperEvent) {
    static int talks = 0;
    if (talks++ % 2 == 0)
      return TalkAnswer{"town: the box keeper opens the poke board (50/101)", StepRecords(chance_scene::PokeScene().steps),
                        {}, chance_scene::kPokeName};
    return TalkAnswer{"town: the box keeper gives the treasure boxes and a key (36)",
                      StepRecords(chance_scene::BoxScene().steps), {}, chance_scene::kBoxName};
  }
  return std::nullopt;
}

// The hall guide at the chance row's east end: the holy-beast scene, whose hall he leads into;
// its guardian's requests are answered from then on.
std::optional<TalkAnswer> HallGuideTalk(std::uint16_t event, std::uint32_t ownId) {
  if (event != sample::kSampleHallGuideEvent) return std::nullopt;
  return TalkAnswer{"town: the hall guide takes the player into the hall 9601 (125)", {},
                    events_scene::HolyBeastScene(ownId).steps, events_scene::kHolyBeastName};
}

// The master of ceremonies in the games-of-chance row: the daily gift scene's state, at once.
std::optional<TalkAnswer> GiftOfficerTalk(std::uint16_t event) {
  if (event != sample::kSampleGiftOfficerEvent) return std::nullopt;
  std::vector<SceneStep> state = DayLoginScene().steps;
  for (SceneStep& step : state) step.afterMs = 0;
  return TalkAnswer{"town: the master of ceremonies brings the daily gift's state (93/4/1)", {}, state, {}};
}

// East of the chance row, the places of the own character's standing: each talk is granted no
// effect, which ends the client's wait for the answer, and plays its scene's steps from now; the
// scene's requests are answered from then on.
std::optional<TalkAnswer> StandingTalk(std::uint16_t event, std::uint32_t ownId) {
  const std::vector<Bytes> done{ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).Body())};
  if (event == sample::kSampleMentorEnvoyEvent)
    return TalkAnswer{"town: the master's envoy brings a master's invitation (185/17)", done, mentor_scene::Scene().steps,
                      mentor_scene::kName};
  if (event == sample::kSampleMatchmakerEvent)
    return TalkAnswer{"town: the matchmaker brings the groom and the booking list (174/1)", done,
                      wedding_scene::Scene().steps, wedding_scene::kName};
  if (event == sample::kSampleSectElderEvent)
    return TalkAnswer{"town: the sect elder makes the own character fit to found a sect (125)", done,
                      sect_scene::Scene(ownId).steps, sect_scene::kName};
  if (event == sample::kSamplePetKeeperEvent) {
    // His talks take turns: the pets scene's pet with its bag (behind the town's goods), then the
    // pet bank scene's pet, which carries a medicine, with two more foods to bank on it.
    static int talks = 0;
    if (talks++ % 2 == 1)
      return TalkAnswer{"town: the pet keeper gives two foods (36) and the pet that carries a medicine (183/22)",
                        Joined(done, {GivenItems(pet_bank_scene::Items())}), pet_bank_scene::Scene().steps,
                        pet_bank_scene::kName};
    return TalkAnswer{"town: the pet keeper gives the pet's foods and scroll (36) and the pet (125)",
                      Joined(done, {GivenItems(pets_scene::Items())}),
                      pets_scene::Scene(ownId).steps, pets_scene::kName};
  }
  if (event == sample::kSampleMidwifeEvent)
    return TalkAnswer{"town: the midwife brings a pregnancy, the birth and the child's name to ask (191/95)", done,
                      child_scene::Scene(ownId).steps, child_scene::kName};
  if (event == sample::kSampleTamerEvent) {
    // The little ghost's gourd, its food and a disguise come into the town's bag, behind its goods.
    return TalkAnswer{"town: the beast tamer gives the ghost's gourd, its food and a disguise (36) and basic poison (118)",
                      Joined(done, {GivenItems(little_ghost_scene::Items())}),
                      little_ghost_scene::Scene().steps, little_ghost_scene::kName};
  }
  return std::nullopt;
}

// East of the far row's places: the hunter brings the dusk on the session's clock, then the way to
// the lake's shore, whose map change brings the dusk's monsters (and places the fight scene's NPC
// again); the monsters' requests are the companions scene's from then on. The land broker plays
// the housing scene (the village's parcels for sale), then the furnishing scene; the groom brings the horse dealer, and at his
// next talk plays the stable scene (the horse, the pet and the mercenary, then the stable's
// horses). Each talk is granted no effect.
std::optional<TalkAnswer> FarRowEastTalk(std::uint16_t event, std::uint32_t ownId) {
  const std::vector<Bytes> done{ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).Body())};
  if (event == sample::kSampleLandBrokerEvent) {
    // The village's parcels first; then, by turns, the player's house with a furniture item to set.
    static int talks = 0;
    if (talks++ % 2 == 0)
      return TalkAnswer{"town: the land broker takes the player to the village's parcels for sale (188/16)", done,
                        housing_scene::Scene(ownId).steps, housing_scene::kName};
    return TalkAnswer{"town: the land broker gives a furniture item (36) and takes the player into his house (188/16)",
                      Joined(done, {GivenItems(furnish_scene::Items())}),
                      furnish_scene::Scene(ownId).steps, furnish_scene::kName};
  }
  if (event == sample::kSampleGroomEvent) {
    // First the horse dealer, the town's scripted trading partner, comes up beside the groom; then
    // the stable.
    static int talks = 0;
    if (talks++ % 2 == 0) {
      constexpr std::uint8_t kManComes = 2;
      fixture::ManFields dealer;
      dealer.x = kDealerX;
      dealer.y = kDealerY;
      dealer.direction = 6;
      dealer.name = fixture::Gbk("马贩");
      dealer.nickname = fixture::Gbk("行商");
      const Bytes comes = fixture::BodyWriter().U32(kDealerId).U16(play::kStartMap).Raw(fixture::ManRecordFull(dealer)).Body();
      return TalkAnswer{"town: the groom's horse dealer comes up to trade (2)", Joined(done, {ServerRecord(kManComes, comes)}),
                        {}, {}};
    }
    return TalkAnswer{"town: the groom brings the horse and the stable's horses (172/9, 172/8)", done,
                      stable_scene::Scene(ownId).steps, stable_scene::kName};
  }
  if (event == sample::kSampleSkyWatcherEvent)
    return TalkAnswer{"town: the sky watcher brings rain over the town (188/64)", done, weather_scene::Scene().steps,
                      weather_scene::kName};
  if (event != sample::kSampleHunterEvent) return std::nullopt;
  constexpr int kAfterTheDuskMs = 100;
  std::vector<SceneStep> way = FightSceneChangeAnswer(play::kStartMap, sample::kSampleLakeShoreX, sample::kSampleLakeShoreY, 0);
  for (SceneStep& step : way) step.afterMs += kAfterTheDuskMs;
  return TalkAnswer{"town: the hunter brings the dusk and leads the player to the lake (125)", done, way,
                    companions_scene::kName};
}

// The market warden north-east of the start point: his talk brings the stall keeper, a player who
// keeps a stall of teas beside him (the stalls scene's market answers the own character's
// requests as its buyer's from then on). The shipwright west of him plays the dock scene (its
// requests answered from then on). Each talk is granted no effect.
std::optional<TalkAnswer> MarketWardenTalk(std::uint16_t event, std::uint32_t ownId) {
  if (event == sample::kSampleShipwright.event) {
    // His talks take turns: the dock, then the own ship put to sea where the sailing scene steers
    // it, at the start point.
    static int talks = 0;
    const std::vector<Bytes> done{ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).Body())};
    if (talks++ % 2 == 0)
      return TalkAnswer{"town: the shipwright makes the own character captain of a new hull in its dock (186/1)", done,
                        dock_scene::DockScene(ownId, kDockHelperX, kDockHelperY).steps, dock_scene::kDockName};
    constexpr int kAfterTheWayMs = 200;
    std::vector<SceneStep> steps = FightSceneChangeAnswer(play::kStartMap, play::kStartX, play::kStartY, 0);
    for (SceneStep step : sail_scene::Scene(ownId).steps) {
      step.afterMs += kAfterTheWayMs;
      steps.push_back(step);
    }
    return TalkAnswer{"town: the shipwright takes the player to the start point and puts his ship to sea (186/30)", done,
                      steps, sail_scene::kName};
  }
  if (event != sample::kSampleMarketWarden.event) return std::nullopt;
  return TalkAnswer{"town: the market warden brings the stall keeper",
                    {ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).Body())}, {},
                    stalls_scene::kKeptName};
}

// The organisations' steward, east of the groom: his first talk plays the organisations scene
// (the own organisation founded, a member of grade 2; the organisation windows' requests answered
// from then on); his next talk is granted the top-ten chooser under his own event, and so on by
// turns.
std::optional<TalkAnswer> StewardTalk(std::uint16_t event, std::uint32_t ownId) {
  if (event != sample::kSampleStewardEvent) return std::nullopt;
  static int talks = 0;
  if (talks++ % 2 == 0)
    return TalkAnswer{"town: the steward founds the own organisation (79)",
                      {ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).Body())},
                      OrgsScene(ownId).steps, orgs_scene::kName};
  const auto woodcutter = static_cast<std::uint16_t>(sample::kSampleNpcEvent);
  return TalkAnswer{"town: the steward offers the top-ten boards (125)",
                    UnderEvent(orgs_scene::TalkAnswer(sample::kSampleMapId, woodcutter), event), {}, orgs_scene::kName};
}

// The lantern granny: her first talk gives a flower and a sky lantern and brings Lin, the festive
// scene's second player, whose flower and lantern requests the festive scene answers from then on;
// her later talks are granted the mercenary merchant's hire list. (The jail keeper's rescue stays
// with the woodcutter: the list's jail is the one of the keeper's sect, and she has none.)
std::optional<TalkAnswer> LanternGrannyTalk(std::uint16_t event) {
  if (event != sample::kSampleLanternGrannyEvent) return std::nullopt;
  static int talks = 0;
  const auto woodcutter = static_cast<std::uint16_t>(sample::kSampleNpcEvent);
  if (talks++ > 0)
    return TalkAnswer{"town: the lantern granny offers the mercenary merchant's hire list (125)",
                      UnderEvent(festive_scene::TalkAnswer(sample::kSampleMapId, woodcutter, 0), event), {}, {}};
  const std::vector<Bytes> done{ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).Body()),
                                GivenItems(festive_scene::Items())};
  return TalkAnswer{"town: the lantern granny gives a flower and a sky lantern (36) and brings Lin", done,
                    festive_scene::Scene().steps, festive_scene::kName};
}

// The jewel merchant in the chance row, each talk the next in turn: the treasure box (188/79),
// whose requests the economy-windows scene answers; the zodiac guess (kind 27, service 51) with
// the money for it and the ticker's announcement (188/66); the bounty service (kind 19, 15); the
// repair scene's box, blades and card, and its zodiac draw.
std::optional<TalkAnswer> JewelMerchantTalk(std::uint16_t map, std::uint16_t event) {
  if (event != sample::kSampleJewelMerchantEvent) return std::nullopt;
  const auto woodcutter = static_cast<std::uint16_t>(sample::kSampleNpcEvent);
  static int talks = 0;
  switch (talks++ % 4) {
    case 0: {
      const std::vector<Bytes> done{ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).Body())};
      return TalkAnswer{"town: the jewel merchant opens the treasure box (188/79)",
                        Joined(done, economy_windows_scene::TalkAnswer(map, woodcutter, false)), {},
                        economy_windows_scene::kName};
    }
    case 1:
      return TalkAnswer{"town: the jewel merchant offers the zodiac guess (125) and brings the announcement (188/66)",
                        UnderEvent(economy_windows_scene::TalkAnswer(map, woodcutter, true), event),
                        economy_windows_scene::ZodiacScene().steps, economy_windows_scene::kZodiacName};
    case 2: {
      const Bytes bounty = fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleBountyEffect)).Body();
      return TalkAnswer{"town: the jewel merchant offers a bounty (125)", {ServerRecord(play::kSceneEffects, bounty)}, {}, {}};
    }
    default: {
      constexpr std::uint8_t kItemList = 36;
      constexpr std::size_t kListHeaderBytes = 9;  // not read by the client
      fixture::BodyWriter given;
      for (const items_scene::WorldItem& item : economy_windows_scene::RepairItems()) given.U16(item.id).U16(item.value).U8(item.sub);
      const std::vector<Bytes> done{ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).Body()),
                                    ServerRecord(kItemList, Bytes(kListHeaderBytes, '\0') + given.Body())};
      return TalkAnswer{"town: the jewel merchant gives a repair box, two worn blades and the New Year card (36) and draws the zodiac",
                        done, economy_windows_scene::RepairScene().steps, economy_windows_scene::kRepairName};
    }
  }
}

// The arena clerk at the chance row's east end, each talk the next in turn: the first brings the
// champion scene's party and opens the sign-up board (granted no effect), whose and the prize
// window's requests are answered from then on; the next ones give what the champion scene's
// woodcutter gives in turn (the number lottery's window, the game board, the art records, the
// ring offer and the summons, the third transformation); then the board alone, and so on.
std::optional<TalkAnswer> ArenaClerkTalk(std::uint16_t map, std::uint16_t event, std::uint32_t ownId) {
  if (event != sample::kSampleArenaClerkEvent) return std::nullopt;
  const auto woodcutter = static_cast<std::uint16_t>(sample::kSampleNpcEvent);
  static int talks = 0;
  const int turn = talks++ % (champion_scene::kTalkTurns + 1);
  if (turn != 0)
    return TalkAnswer{"town: the arena clerk: " + champion_scene::TalkNote(turn - 1),
                      UnderEvent(champion_scene::TalkAnswer(map, woodcutter, turn - 1, ownId), event), {}, {}};
  const std::vector<Bytes> done{ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).Body())};
  std::vector<SceneStep> steps = champion_scene::Scene(ownId).steps;
  if (talks > 1) std::erase_if(steps, [](const SceneStep& step) { return step.afterMs != champion_scene::kBoardMs; });
  return TalkAnswer{"town: the arena clerk opens the champion contest's sign-up board (169/170)", done, steps,
                    champion_scene::kName};
}

// East of the groom: the logistics keeper keeps the logistics scene's centre (its lists in turn,
// the token keeper's service at his third talk, its requests answered from then on). The sea
// guide makes the own character the leader of an organisation that holds the sea headquarters and
// opens the headquarters' menu; its layout row is the seazone scene's, into the sea zone and back.
// His fourth talk opens the raw-material store instead.
std::optional<TalkAnswer> EastEndTalk(std::uint16_t event, std::uint32_t ownId) {
  const auto woodcutter = static_cast<std::uint16_t>(sample::kSampleNpcEvent);
  if (event == sample::kSampleQuartermasterEvent)
    return TalkAnswer{"town: the logistics keeper lists the centre's or the bank's goods (188/46, 188/48)",
                      UnderEvent(logistics_scene::TalkAnswer(sample::kSampleMapId, woodcutter), event), {},
                      logistics_scene::kName};
  if (event != sample::kSampleSeaGuideEvent) return std::nullopt;
  constexpr std::uint8_t kOrgFounded = 79, kPointsFamily = 157, kHeadquartersOwners = 6, kSeaBasePlace = 9;
  fixture::BodyWriter owners;
  owners.U8(kHeadquartersOwners).U8(kSeaBasePlace);
  for (std::uint8_t place = 1; place < kSeaBasePlace; ++place) owners.U16(0);
  owners.U16(kSeaGuildId);
  const Bytes menu = fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleSeaBaseEffect)).Body();
  std::vector<Bytes> records{ServerRecord(kOrgFounded, fixture::OrgFoundedBody(ownId, kSeaGuildId, "海龙帮")),
                             ServerRecord(kPointsFamily, owners.Body())};
  static int talks = 0;
  // The fourth talk pays the member's wages and opens the headquarters' raw-material store.
  if (talks == 3) {
    ++talks;
    constexpr std::uint8_t kServiceFamily = 185;
    constexpr std::uint32_t kWages = 50000;
    const Bytes store =
        fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleRawMaterialEffect)).Body();
    return TalkAnswer{"town: the sea guide pays the wages and opens the raw-material store (185/35, 125)",
                      {ServerRecord(kServiceFamily, fixture::StoredItemsBody(kWages, {})), ServerRecord(play::kSceneEffects, store)},
                      {},
                      sea_zone_scene::kName};
  }
  // The holy beast's feed comes with the first talk: three units into the fourth item list.
  if (talks++ == 0) {
    constexpr std::size_t kFeedUnits = 3;
    records.push_back(GivenItems(std::vector<items_scene::WorldItem>(kFeedUnits, {sample::kSampleBeastFeedItem, 1, 0})));
  }
  records.push_back(ServerRecord(play::kSceneEffects, menu));
  return TalkAnswer{"town: the sea guide's guild holds the sea headquarters, whose menu opens (79, 157/6, 125)",
                    records, {}, sea_zone_scene::kName};
}

// The peddler keeps the confession board: his first talks are granted the board (service 208), whose
// lists the confession scene answers from then on; a later talk opens the migration list.
std::optional<TalkAnswer> PeddlerTalk(std::uint16_t map, std::uint16_t event) {
  if (event != sample::kSamplePeddlerEvent) return std::nullopt;
  const auto woodcutter = static_cast<std::uint16_t>(sample::kSampleNpcEvent);
  return TalkAnswer{"town: the peddler opens the confession board, later the migration list (125, 169/151)",
                    UnderEvent(confession_scene::TalkAnswer(map, woodcutter), event), {},
                    confession_scene::kName};
}

// The carter's third talk gives a ferry ticket and moors the ferry below the start point (the
// ferry scene's steps, its requests answered from then on); his other talks are the cart scene's.
std::optional<TalkAnswer> CarterFerryTalk(std::uint16_t event) {
  if (event != sample::kSampleCarterEvent) return std::nullopt;
  constexpr int kFerryTurn = 2, kTurns = 3;
  static int talks = 0;
  if (talks++ % kTurns != kFerryTurn) return std::nullopt;
  return TalkAnswer{"town: the carter gives a ferry ticket (36) and the ferry moors below the start point",
                    {ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).Body()),
                     GivenItems(cart_scene::FerryItems())},
                    cart_scene::FerryScene().steps, cart_scene::kFerryName};
}

}  // namespace

std::vector<SceneStep> SeaGuideWays(std::string_view request, std::vector<SceneStep> answer) {
  constexpr std::uint8_t kLayout = 1, kLayoutAsked = 2, kUnchanged = 3, kEast = 4;
  constexpr int kReadyMs = 50, kAfterTheWayMs = 100;
  if (request.empty()) return answer;
  const auto sub = static_cast<std::uint8_t>(request[0]);
  const auto way = [](std::uint16_t map, std::uint16_t x, std::uint16_t y, int at, const std::string& what) {
    return std::vector<SceneStep>{
        {at, play::kOwnMapChange, fixture::BodyWriter().U16(map).U16(x).U16(y).U8(kEast).Body(), what},
        {at + kReadyMs, play::kSceneReady, {}, "town: scene ready"}};
  };
  if (sub == kLayoutAsked) {
    // The sea zone is loaded before its editor opens over it.
    std::vector<SceneStep> steps = way(sample::kSampleSeaZoneMap, kSeaZoneLandingX, kSeaZoneLandingY, 0,
                                       "town: the sea guide takes the player into the sea zone 9857");
    for (SceneStep& step : answer) step.afterMs += kAfterTheWayMs;
    steps.insert(steps.end(), answer.begin(), answer.end());
    return steps;
  }
  if (sub != kLayout && sub != kUnchanged) return answer;
  const int last = answer.empty() ? 0 : answer.back().afterMs;
  const std::vector<SceneStep> back =
      way(sample::kSampleMapId, static_cast<std::uint16_t>(sample::kSampleSeaGuide.cellX * kTownCell + kTownCell / 2),
          static_cast<std::uint16_t>((sample::kSampleSeaGuide.cellY + 1) * kTownCell), last + kAfterTheWayMs,
          "town: back beside the sea guide");
  answer.insert(answer.end(), back.begin(), back.end());
  return answer;
}

ServerScene Scene() { return {std::string(kName), {}}; }

std::pair<std::uint16_t, std::uint16_t> ThrowerSource() {
  return {static_cast<std::uint16_t>(sample::kSampleThrower.cellX * kTownCell + kTownCell / 2),
          static_cast<std::uint16_t>(sample::kSampleThrower.cellY * kTownCell - kTownCell)};
}

std::vector<items_scene::WorldItem> Items() {
  std::vector<items_scene::WorldItem> items = items_scene::WorldEntryItems();
  for (const auto& extra : {shop_scene::ShopItems(), game_room_scene::SlotItems(), cart_scene::Items(),
                            card_album_scene::Items()})
    items.insert(items.end(), extra.begin(), extra.end());
  return items;
}

std::optional<std::uint32_t> TalkClock(std::uint16_t map, std::uint16_t event) {
  // The hunter's dusk: the middle of the lake bandit's double-hour, day 100.
  constexpr std::uint32_t kDayUnits = 96, kDoubleHourUnits = 8, kDay = 100;
  if (map != sample::kSampleMapId || event != sample::kSampleHunterEvent) return std::nullopt;
  return kDayUnits * kDay + kDoubleHourUnits * sample::kSampleLakeBanditHour + kDoubleHourUnits / 2;
}

namespace {

std::optional<TalkAnswer> AnswerTalk(std::uint16_t map, std::uint16_t event, std::uint32_t ownId) {
  using SceneTalk = std::vector<Bytes> (*)(std::uint16_t, std::uint16_t);
  struct Service {
    std::int32_t event;
    SceneTalk talk;
    const char* note;
  };
  static constexpr Service kServices[] = {
      {sample::kSampleShopkeeperEvent, &shop_scene::TalkAnswer, "town: the shopkeeper opens the shop (125)"},
      {sample::kSampleBankerEvent, &bank_scene::TalkAnswer, "town: the banker offers the next bank service (125)"},
      {sample::kSamplePostmasterEvent, &post_scene::TalkAnswer,
       "town: the postmaster offers the next escort or post service (125)"},
      {sample::kSampleSlotKeeperEvent, &game_room_scene::SlotTalkAnswer,
       "town: the gaming-house hand offers the slot machine (125)"},
      {sample::kSampleStrongboxKeeperEvent, &strongbox_scene::TalkAnswer,
       "town: the strongbox keeper tells the money and offers the strongbox (185/35, 185/34)"},
      {sample::kSampleRebirthElderEvent, &rebirth_scene::TalkAnswer, "town: the rebirth elder opens the rebirth window (176/4)"},
      {sample::kSampleSwordsmithEvent, &choice_scene::TalkAnswer, "town: the swordsmith opens the weapon-category list (169/151)"},
      {sample::kSampleCarterEvent, &cart_scene::TalkAnswer,
       "town: the carter shows the timetable board, then the ticket office (125)"},
      {sample::kSampleLotterySellerEvent, &lottery_scene::TalkAnswer, "town: the lottery seller opens the ticket window (125)"},
      {sample::kSampleJugglerEvent, &mover_games_scene::TownTalkAnswer,
       "town: the juggler starts the next mover game: paper, dodging, jumping, eagle (125)"},
      {sample::kSampleGameKeeperEvent, &table_games_scene::TownTalkAnswer,
       "town: the game keeper starts the next small game (125)"},
  };
  if (map != sample::kSampleMapId) return std::nullopt;
  if (std::optional<TalkAnswer> far = FarRowTalk(event, ownId)) return far;
  if (std::optional<TalkAnswer> chance = ChanceRowTalk(event, ownId)) return chance;
  if (std::optional<TalkAnswer> gift = GiftOfficerTalk(event)) return gift;
  if (std::optional<TalkAnswer> hall = HallGuideTalk(event, ownId)) return hall;
  if (std::optional<TalkAnswer> standing = StandingTalk(event, ownId)) return standing;
  if (std::optional<TalkAnswer> east = FarRowEastTalk(event, ownId)) return east;
  if (std::optional<TalkAnswer> steward = StewardTalk(event, ownId)) return steward;
  if (std::optional<TalkAnswer> granny = LanternGrannyTalk(event)) return granny;
  if (std::optional<TalkAnswer> jewels = JewelMerchantTalk(map, event)) return jewels;
  if (std::optional<TalkAnswer> clerk = ArenaClerkTalk(map, event, ownId)) return clerk;
  if (std::optional<TalkAnswer> eastEnd = EastEndTalk(event, ownId)) return eastEnd;
  if (std::optional<TalkAnswer> peddler = PeddlerTalk(map, event)) return peddler;
  if (std::optional<TalkAnswer> warden = MarketWardenTalk(event, ownId)) return warden;
  if (std::optional<TalkAnswer> ferry = CarterFerryTalk(event)) return ferry;
  for (const Service& service : kServices) {
    if (static_cast<std::uint16_t>(service.event) != event) continue;
    const auto woodcutter = static_cast<std::uint16_t>(sample::kSampleNpcEvent);
    return TalkAnswer{service.note, UnderEvent(service.talk(sample::kSampleMapId, woodcutter), event), {}, {}};
  }
  return std::nullopt;
}

// A talk that leads the player to another map: its answer ends the client's wait for the event,
// and a client still standing on the NPC asks again at once, so the answer goes out with the map
// change (ahead of it, in the same moment) rather than before it.
TalkAnswer WithTheWay(TalkAnswer answer) {
  const auto way = std::find_if(answer.steps.begin(), answer.steps.end(),
                                [](const SceneStep& step) { return step.code == play::kOwnMapChange; });
  if (way == answer.steps.end()) return answer;
  const int at = way->afterMs;
  std::vector<SceneStep> replies;
  std::vector<Bytes> kept;
  for (const Bytes& r : answer.records) {
    const std::size_t head = !r.empty() && static_cast<std::uint8_t>(r[0]) == 0xFB ? 5 : 4;
    const auto code = r.size() >= head ? static_cast<std::uint8_t>(r[head - 1]) : std::uint8_t{0};
    if (code == play::kSceneEffects)
      replies.push_back({at, code, r.substr(head), "town: the talk answered with the way (125)"});
    else
      kept.push_back(r);
  }
  answer.records = std::move(kept);
  answer.steps.insert(way, replies.begin(), replies.end());
  return answer;
}

std::uint8_t RecordCode(const Bytes& r) {
  const std::size_t head = !r.empty() && static_cast<std::uint8_t>(r[0]) == 0xFB ? 5 : 4;
  return r.size() >= head ? static_cast<std::uint8_t>(r[head - 1]) : std::uint8_t{0};
}

// The client waits for the event's answer before any NPC fires again: a talk whose scene brings
// no answer of its own (a round, a quiz, a gift, a way) is granted no effect.
TalkAnswer Answered(TalkAnswer answer, std::uint16_t event) {
  const bool answers = std::any_of(answer.records.begin(), answer.records.end(),
                                   [](const Bytes& r) { return RecordCode(r) == play::kSceneEffects; }) ||
                       std::any_of(answer.steps.begin(), answer.steps.end(),
                                   [](const SceneStep& step) { return step.code == play::kSceneEffects; });
  if (!answers)
    answer.records.insert(answer.records.begin(), ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).Body()));
  return answer;
}

}  // namespace

std::optional<TalkAnswer> Talk(std::uint16_t map, std::uint16_t event, std::uint32_t ownId) {
  std::optional<TalkAnswer> answer = AnswerTalk(map, event, ownId);
  if (!answer) return answer;
  return WithTheWay(Answered(std::move(*answer), event));
}

}  // namespace xv::test_server::town_scene
