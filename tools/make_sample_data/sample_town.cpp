/*
 * Places the townspeople of the sample map in the event pack, each as an object tied to an event
 * of its own. Event numbers are fixed by constants while the pack hands them out in sequence, so
 * the main loop fills the gaps with empty events and checks every number it gets. One gap number
 * is not left empty: it goes to a monster with a battle event. The effects named here are referred
 * to by number and must be put in the pack elsewhere; only the battle effect is added by this
 * code.
 */
#include "make_sample_data/sample_town.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/gbk_text.h"
#include "make_sample_data/sample_bank.h"
#include "make_sample_data/sample_cart.h"
#include "make_sample_data/sample_chance.h"
#include "make_sample_data/sample_clock_games.h"
#include "make_sample_data/sample_duel_games.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_game_room.h"
#include "make_sample_data/sample_lottery.h"
#include "make_sample_data/sample_mover_games.h"
#include "make_sample_data/sample_npc_services.h"
#include "make_sample_data/sample_post.h"
#include "make_sample_data/sample_shop.h"
#include "make_sample_data/sample_table_games.h"
#include "support/world/event_pack_builder.h"

namespace xv::sample {
namespace {

// The hunter's lake bandit: a monster of the dusk alone whose event, run by the client, is a
// battle on the ground he stands on (no battle number of its own).
void AddLakeBandit(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kBattleKind = 2;
  TVex_Effect battle;
  battle.Kind = kBattleKind;
  // The effect's number is taken from the pack rather than from a constant, so it may lie
  // anywhere; only the event's number is fixed.
  const std::int32_t effect = pack.AddEffect(battle);
  // The caller enters only when the next event number is the bandit's, and this check guards that
  // agreement.
  if (pack.AddEvent({}, {effect}) != kSampleLakeBanditEvent) throw std::logic_error("the lake bandit's event misplaced");
  TVex_Object bandit;
  bandit.ObjType = kRoamingMonster;
  bandit.CellX = kSampleLakeBanditCellX;
  bandit.CellY = kSampleLakeBanditCellY;
  bandit.Width = 48;
  bandit.Height = 48;
  bandit.EventIds = {kSampleLakeBanditEvent};
  // The figure is the id of the fightable NPC that WriteTables puts in the first NPC file.
  bandit.Figure = kSampleFighterId;
  bandit.FigureDir = 4;
  bandit.Name = GbkString<"湖匪">();
  // Both fields get the same hour, which limits him to that one.
  bandit.LooksA[3] = kSampleLakeBanditHour;
  bandit.LooksB[3] = kSampleLakeBanditHour;
  pack.AddObject(kSampleLakeBanditSlot, bandit);
}

}  // namespace

void AddSampleTown(test::EventPackBuilder& pack, std::int32_t serverDecides) {
  // The first effect each service's scene grants; the strongbox's, the rebirth's, the
  // swordsmith's, the herald's, the envoy's, the thrower's, the box keeper's and the places east of
  // the chance row's answers are
  // messages of their own, not effects of the map.
  struct Placed {
    // Refers to the town constant instead of copying it, so cell, slot and event number have a
    // single source.
    const SampleTownNpc& npc;
    std::vector<std::int32_t> effects;
    Bytes name;
  };
  // The rows must stand in rising order of their event numbers, because the pack only counts
  // upwards. A new person goes where the number fits, not simply at the end.
  const Placed town[] = {{kSampleShopkeeper, {kSampleShopEffect}, GbkString<"店小二">()},
                         {kSampleBanker, {kSampleBankEffect}, GbkString<"钱庄掌柜">()},
                         {kSamplePostmaster, {kSamplePostEffect}, GbkString<"驿站掌柜">()},
                         {kSampleSlotKeeper, {kSampleSlotEffect}, GbkString<"赌坊伙计">()},
                         {kSampleStrongboxKeeper, {}, GbkString<"宝库掌柜">()},
                         {kSampleRebirthElder, {}, GbkString<"转生老人">()},
                         {kSampleSwordsmith, {}, GbkString<"铸剑师">()},
                         {kSampleCarter, {kSampleCartScheduleEffect}, GbkString<"车行老板">()},
                         {kSampleLotterySeller, {kSampleLotteryEffect}, GbkString<"彩票商">()},
                         {kSampleJuggler, {kSamplePaperGameEffect}, GbkString<"杂耍艺人">()},
                         {kSampleGameKeeper, {kSampleTableGameEffect}, GbkString<"棋社老板">()},
                         {kSampleHerald, {}, GbkString<"战场传令">()},
                         {kSampleEnvoy, {}, GbkString<"擂台使者">()},
                         {kSampleCrier, {kSampleClanBattleEffect}, GbkString<"活动司仪">()},
                         {kSampleDuelMaster, {kSampleBallDuelEffect}, GbkString<"斗技师傅">()},
                         {kSampleClockMaster, {kSampleCatchGameEffect}, GbkString<"巧技师傅">()},
                         {kSampleThrower, {}, GbkString<"散财童子">()},
                         {kSampleSharkMaster, {kSampleSharkEffect}, GbkString<"鲨鱼师傅">()},
                         {kSampleDiceBanker, {kSampleDiceEffect}, GbkString<"骰子庄家">()},
                         {kSampleSlotPrizeKeeper, {kSampleSlotPrizeEffect}, GbkString<"拉霸掌柜">()},
                         {kSampleBoxKeeper, {}, GbkString<"宝盒掌柜">()},
                         {kSampleGiftOfficer, {}, GbkString<"礼官">()},
                         {kSamplePillMaster, {}, GbkString<"炼丹师">()},
                         {kSampleHallGuide, {}, GbkString<"总坛向导">()},
                         {kSampleArtMaster, {}, GbkString<"武学宗师">()},
                         {kSampleMentorEnvoy, {}, GbkString<"引荐人">()},
                         {kSampleMatchmaker, {}, GbkString<"月下老人">()},
                         {kSampleSectElder, {}, GbkString<"门派长老">()},
                         {kSamplePetKeeper, {}, GbkString<"宠物店主">()},
                         {kSampleMarketWarden, {}, GbkString<"市集管事">()},
                         {kSampleShipwright, {}, GbkString<"船坞主">()},
                         {kSampleHunter, {}, GbkString<"猎户">()},
                         {kSampleLandBroker, {}, GbkString<"房牙">()},
                         {kSampleGroom, {}, GbkString<"马夫">()},
                         {kSampleSteward, {}, GbkString<"帮务总管">()},
                         {kSampleLanternGranny, {}, GbkString<"花灯婆婆">()},
                         {kSampleSkyWatcher, {}, GbkString<"观天道人">()},
                         {kSamplePeddler, {}, GbkString<"杂货郎">()},
                         {kSampleTamer, {}, GbkString<"驯兽师">()},
                         {kSampleQuartermaster, {}, GbkString<"后勤总管">()},
                         {kSampleJewelMerchant, {}, GbkString<"珍宝商人">()},
                         {kSampleArenaClerk, {}, GbkString<"擂台主簿">()},
                         {kSampleSeaGuide, {}, GbkString<"海域向导">()},
                         {kSampleMidwife, {}, GbkString<"稳婆">()}};
  for (const Placed& p : town) {
    // Uses up the numbers before this person's event: with the pack at 50 and the event at 53, the
    // numbers 50, 51 and 52 are filled first. If the number is the next one, nothing is added.
    while (pack.NextEvent() < p.npc.event) {
      // The bandit is placed only when his number falls in a gap before some row's event. If the
      // pack starts beyond it, or the last row's number lies below it, he is not added and nothing
      // is thrown.
      if (pack.NextEvent() == kSampleLakeBanditEvent)
        AddLakeBandit(pack);
      else
        pack.AddEvent({}, {}, false);
    }
    // A row out of order or a number used twice gets past the loop above with the pack already too
    // far on, so the returned number differs and this throws. The event's first list holds just
    // the caller's serverDecides; rows without effects pass an empty second list.
    if (pack.AddEvent({serverDecides}, p.effects) != p.npc.event) throw std::logic_error("sample town event misplaced");
    TVex_Object o;
    o.ObjType = kObjectNpc;
    o.CellX = p.npc.cellX;
    o.CellY = p.npc.cellY;
    o.Width = 48;
    o.Height = 48;
    o.EventIds = {p.npc.event};
    // Everyone here wears the same townsfolk record, which WriteTables adds to the first NPC file,
    // so the name, cell and event are what tell them apart.
    o.Figure = kSampleTownsfolkId;
    o.FigureDir = 2;
    o.Name = p.name;
    // The slot comes from the constant and is separate from the event number, so two people need
    // different slots as well as different events.
    pack.AddObject(p.npc.slot, o);
  }
}

}  // namespace xv::sample
