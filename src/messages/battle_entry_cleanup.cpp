/*
 * Stops the player's work and closes windows ahead of a battle, and also fills hot keys and shows
 * customer-service chat. Nearly everything it touches is reached through one shared set of ports,
 * which CleanupPorts hands out by reference; code that fills a port there changes what later calls
 * do. Yes/no ports such as bookBoyHired or auctionOpen guard the action port that belongs to them.
 */
#include "world/characters/qe_man.h"
#include "messages/battle_entry_cleanup.h"

#include <string>

#include "client/server_message_table.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "world/characters/role/item_list_kinds.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint8_t kWeatherPlaceKind = 3;
constexpr std::int32_t kWeatherFirstBattle = 5625;
constexpr std::int32_t kWeatherLastBattle = 5640;
constexpr std::uint8_t kStormWeather = 3;
constexpr std::uint8_t kServiceChatChannel = 7;
constexpr std::uint8_t kServiceChatLinkFlag = 1;
// Drops the top bit of an entry's state, so 0x80 counts as free just like 0.
constexpr std::uint8_t kStateMask = 0x7F;
constexpr std::uint8_t kList3AlsoFreeState = 4;

}  // namespace

BattleCleanupPorts& CleanupPorts() {
  static BattleCleanupPorts ports;
  return ports;
}

void ResetBattleCleanupPorts() { CleanupPorts() = BattleCleanupPorts{}; }

void StopWorkForBattle() {
  // The advanced life skills' work stops only in its states 0 and 2; the port keeps that rule.
  CallPort(Ports().stopLifeSkillLoop);
  BattleCleanupPorts& ports = CleanupPorts();
  if (PortSays(ports.bookBoyHired)) CallPort(ports.dismissBookBoy);
  CallPort(ports.closeHolyBeastWindow);
  CallPort(ports.closeOptionPop);
  // A movement-skill show of the own man stops, and with it the modal state it held.
  if (Tqe_Man* own = OwnMan(); own != nullptr && own->MoveSkill.Active) own->StartKongFuEffect(false, 0);
}

std::uint8_t BattleWeatherKind(std::uint8_t placeKind, std::int32_t battleId) {
  // Both ends belong to the range: with place kind 3, battles 5625 and 5640 give 3 and 5641 gives
  // 0.
  return placeKind == kWeatherPlaceKind && battleId >= kWeatherFirstBattle && battleId <= kWeatherLastBattle
             ? kStormWeather
             : 0;
}

void CloseWindowsForBattle(Tqe_StageCtrl& /*ctrl*/) {
  BattleCleanupPorts& ports = CleanupPorts();
  CallPort(ports.hideSocialWindowsForBattle);
  CallPort(ports.closeDrillWindow);
  if (PortSays(ports.auctionOpen)) {
    // The stage controller's auction-closed flag lives with the auction window's port.
    Notice("PK中..玩家拍卖物品不会遗失.."_gbk);
    CallPort(ports.closeAuctionForBattle);
  }
  CallPort(ports.closeTextInputForm);
  if (PortSays(ports.transferMode)) CallPort(ports.closeCrossServerWindows);
}

void PutItemsOnHotKeys(Tqe_StageCtrl& /*ctrl*/, std::uint16_t itemId, std::int32_t count) {
  if (count < 1) return;
  BattleCleanupPorts& ports = CleanupPorts();
  // The page is remembered here because placing items may change it; without the port, page 1 is
  // assumed.
  const std::uint16_t page = ports.hotKeyPage ? ports.hotKeyPage() : 1;
  // The item's kind picks the one list to search. If no list fits, nothing is placed, but the page
  // is still saved and loaded below.
  const std::uint8_t category = ItemRecord(itemId).kind;
  int list = 0;
  if (IsItemListKind1(category))
    list = 1;
  else if (IsItemListKind2(category))
    list = 2;
  else if (IsItemListKind3(category))
    list = 3;
  else if (IsItemListKind4(category))
    list = 4;
  Tqe_Role* role = Role();
  if (list != 0 && role) {
    const RoleItemList& items = role->ItemList(list);
    std::int32_t placed = 0;
    for (std::int32_t i = 0; i < items.Length && i < RoleItemList::kRoom && placed < count; ++i) {
      const RoleItemEntry& entry = items.Entries[static_cast<std::size_t>(i)];
      if (entry.ItemId != itemId) continue;
      // State 4 is free only in list 3, and there the whole byte is compared: 4 passes, 0x84 does
      // not.
      const bool free = (entry.State & kStateMask) == 0 || (list == 3 && entry.State == kList3AlsoFreeState);
      if (!free) continue;
      if (ports.putOnHotKeys) ports.putOnHotKeys(list, i);
      // Counts entries handed to the port, which reports nothing back. With a count of 3 and five
      // free entries, the first three are handed over.
      ++placed;
    }
  }
  // The row is saved before the page is set back; loading first would overwrite what was just
  // placed.
  CallPort(ports.saveShortcutPage);
  if (ports.setHotKeyPage) ports.setHotKeyPage(page);
  CallPort(ports.loadShortcutPage);
}

void HandleServiceChat(Tqe_StageCtrl& /*ctrl*/, std::string_view body) {
  // A body of one byte holds neither sender nor text, so no line is added.
  if (body.size() <= 1) return;
  // Byte 1 is not read; a sender cut short keeps the bytes it has and the text is then empty.
  BodyCursor in(body.substr(1), CutField::LowBytes);
  const std::uint32_t sender = in.DWord();
  const std::string_view text = in.Rest();
  static constexpr std::string_view kServiceTag = "<客>"_gbk;
  Bytes line(kServiceTag);
  // Sender 0 is shown as the system. Other senders appear as a signed number, the same value the
  // port receives, so 0xFFFFFFFF reads -1.
  if (sender == 0) {
    line += "系统: "_gbk;
  } else {
    line += std::to_string(static_cast<std::int32_t>(sender));
    line += ": ";
  }
  line += text;
  if (const auto& add = CleanupPorts().addChatLine)
    add(line, kServiceChatChannel, kServiceChatLinkFlag, static_cast<std::int32_t>(sender));
}

void RegisterServiceChatHandler() { RegisterServerMessageHandler(199, HandleServiceChat); }

}  // namespace xv
