// Item use of the festive and social items (item_use_festive.cpp) and of the service, travel,
// ship and direct-message items (item_use_services.cpp): their rows, and the ports of the
// windows and states of other features that they open or read. An unset port is logged once
// and does nothing (or answers "no").
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "core/byte_string.h"
#include "windows/item_use.h"

namespace xv {

struct FestiveItemPorts {
  std::function<void(bool ok, const Bytes& text)> fireworkText;
  std::function<void(bool ok, const Bytes& text)> wishText;
  // The question window of kind 3 or 4 (an open one closed first), shown without a text.
  std::function<void(int kind)> openQuiz;
  std::function<bool()> greetingCardOpen;
  std::function<void()> openGreetingCard;
  std::function<void(std::uint16_t flower)> openFlowers;
  std::function<void(std::uint16_t lantern)> openLantern;
  // The prompt answers of the pursuit (48036) and find (48021) items: the typed name.
  std::function<void(bool ok, const Bytes& name)> pursuitName;
  std::function<void(bool ok, const Bytes& name)> findPlayerName;
  // The organisation hall's talk window (58204): whether it exists; made of the kind, added and
  // shown without a text.
  std::function<bool()> hallTalkOpen;
  std::function<void(int kind)> openHallTalk;
};
FestiveItemPorts& FestiveItemPortSet();

struct ServiceItemPorts {
  // The own character is the captain of the ship he is on; the ship he controls is a ghost ship.
  std::function<bool()> ownShipCaptain;
  std::function<bool()> ghostShip;
  // A party member who is not its leader.
  std::function<bool()> partyMemberNotLeader;
  // The travel destination prompt of 48022 or 58117.
  std::function<void(std::uint16_t itemId, std::uint8_t sub)> askDestination;
  // The explanation window (58256), the server lists 121 and 110, the appearance change.
  std::function<void()> openExplanation;
  std::function<void(int list)> requestServerList;
  std::function<void()> openFaceOff;
};
ServiceItemPorts& ServiceItemPortSet();

std::span<const ItemUseRow> FestiveItemUseRows();
std::span<const ItemUseRow> ServiceItemUseRows();
// Both families join item use, once.
void RegisterFestiveAndServiceItemUseRows();

}  // namespace xv
