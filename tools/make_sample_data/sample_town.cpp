#include "make_sample_data/sample_town.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/gbk_text.h"
#include "make_sample_data/sample_bank.h"
#include "make_sample_data/sample_cart.h"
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

void AddSampleTown(test::EventPackBuilder& pack, std::int32_t serverDecides) {
  // The first effect each service's scene grants; the strongbox's, the rebirth's, the
  // swordsmith's, the herald's, the envoy's and the thrower's answers are messages of their own,
  // not effects of the map.
  struct Placed {
    const SampleTownNpc& npc;
    std::vector<std::int32_t> effects;
    Bytes name;
  };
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
                         {kSampleThrower, {}, GbkString<"散财童子">()}};
  const auto place = [&pack](const SampleTownNpc& npc, const Bytes& name) {
    TVex_Object o;
    o.ObjType = kObjectNpc;
    o.CellX = npc.cellX;
    o.CellY = npc.cellY;
    o.Width = 48;
    o.Height = 48;
    o.EventIds = {npc.event};
    o.Figure = kSampleNpcId;
    o.FigureDir = 2;
    o.Name = name;
    pack.AddObject(npc.slot, o);
  };
  for (const Placed& p : town) {
    if (pack.AddEvent({serverDecides}, p.effects) != p.npc.event) throw std::logic_error("sample town event misplaced");
    place(p.npc, p.name);
  }
  // The pill master keeps his number whatever rows come before him: numbers no row has taken yet
  // stand as events without an NPC.
  std::int32_t event = pack.AddEvent({serverDecides}, {});
  while (event < kSamplePillMaster.event) event = pack.AddEvent({serverDecides}, {});
  if (event != kSamplePillMaster.event) throw std::logic_error("sample town event misplaced");
  place(kSamplePillMaster, GbkString<"炼丹师">());
}

}  // namespace xv::sample
