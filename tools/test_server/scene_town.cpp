#include "test_server/scene_town.h"

#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_town.h"
#include "test_server/play_mode.h"
#include "test_server/scene_bank.h"
#include "test_server/scene_cart.h"
#include "test_server/scene_choice.h"
#include "test_server/scene_game_room.h"
#include "test_server/scene_lottery.h"
#include "test_server/scene_mover_games.h"
#include "test_server/scene_post.h"
#include "test_server/scene_rebirth.h"
#include "test_server/scene_shop.h"
#include "test_server/scene_strongbox.h"
#include "test_server/scene_table_games.h"
#include "test_server/server_wire.h"

namespace xv::test_server::town_scene {
namespace {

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

}  // namespace

ServerScene Scene() { return {std::string(kName), {}}; }

std::vector<items_scene::WorldItem> Items() {
  std::vector<items_scene::WorldItem> items = items_scene::WorldEntryItems();
  for (const auto& extra : {shop_scene::ShopItems(), game_room_scene::SlotItems(), cart_scene::Items()})
    items.insert(items.end(), extra.begin(), extra.end());
  return items;
}

std::optional<TalkAnswer> Talk(std::uint16_t map, std::uint16_t event) {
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
  for (const Service& service : kServices) {
    if (static_cast<std::uint16_t>(service.event) != event) continue;
    const auto woodcutter = static_cast<std::uint16_t>(sample::kSampleNpcEvent);
    return TalkAnswer{service.note, UnderEvent(service.talk(sample::kSampleMapId, woodcutter), event)};
  }
  return std::nullopt;
}

}  // namespace xv::test_server::town_scene
