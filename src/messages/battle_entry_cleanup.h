// What the battle start (message 209) asks of the message families before the battle: the work
// that stops, the battle's weather, the world windows that close; and two small services: items
// put on the hot keys, and the customer-service chat of message 199.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class Tqe_StageCtrl;

// The windows and states the clean-up reaches above the families (each port may stay empty).
struct BattleCleanupPorts {
  // The book boy hired for practice: the flag, and its dismissal (the home message 0x9E 0x37 2).
  std::function<bool()> bookBoyHired;
  std::function<void()> dismissBookBoy;
  std::function<void()> closeHolyBeastWindow;
  std::function<void()> closeOptionPop;
  // The five social windows, each queued to hide when it exists and is shown.
  std::function<void()> hideSocialWindowsForBattle;
  std::function<void()> closeDrillWindow;
  // The auction window exists; its close.
  std::function<bool()> auctionOpen;
  std::function<void()> closeAuctionForBattle;
  std::function<void()> closeTextInputForm;
  // The connection runs on the transfer server; the table window's and then the lobby's close.
  std::function<bool()> transferMode;
  std::function<void()> closeCrossServerWindows;
  // The hot keys: the entry of list 1..4 put on the first free hot key, the current page, and the
  // control bar's row stored into / loaded from the current page.
  std::function<void(int list, int index)> putOnHotKeys;
  std::function<std::uint16_t()> hotKeyPage;
  std::function<void(std::uint16_t page)> setHotKeyPage;
  std::function<void()> saveShortcutPage;
  std::function<void()> loadShortcutPage;
  // A chat line of the message window (text, channel, link flag, sender).
  std::function<void(std::string_view text, std::uint8_t channel, std::uint8_t flag, std::int32_t sender)> addChatLine;
};

BattleCleanupPorts& CleanupPorts();
void ResetBattleCleanupPorts();

void StopWorkForBattle();
// 3 for battle place kind 3 with battle ids 5625..5640, else 0.
std::uint8_t BattleWeatherKind(std::uint8_t placeKind, std::int32_t battleId);
void CloseWindowsForBattle(Tqe_StageCtrl& ctrl);
// Up to `count` free entries of the item put on the hot keys; the hot-key page is kept.
void PutItemsOnHotKeys(Tqe_StageCtrl& ctrl, std::uint16_t itemId, std::int32_t count);
// Message 199.
void HandleServiceChat(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterServiceChatHandler();

}  // namespace xv
