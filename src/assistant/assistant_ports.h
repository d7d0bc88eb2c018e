// What the assistant panel and the batch top-up reach outside themselves. Each port has a
// default on the game's own objects (AssistantPortsOnGame); tests replace single ports.
#pragma once

#include <cstdint>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class Tqe_MsgSender;
class Tqe_Role;

// The values of the running battle that the rules read.
struct AssistantBattle {
  int side1Count = 0;
  int kind = 0;
  std::int32_t code = 0;
  int variant = 0;
};

// A product's recipe: its number (1..17000) and the organisation rank it needs (0 none).
struct AssistantRecipe {
  std::uint16_t number = 0;
  std::uint16_t rank = 0;
};

struct AssistantPorts {
  // The own character (its values, id and the assistant flag); null before the world exists.
  std::function<Tqe_Role*()> role;
  std::function<std::optional<AssistantBattle>()> battle;
  // Command 9 (rest) carried out for the own fighter without showing its refusals.
  std::function<void()> rest;
  std::function<std::int32_t()> sceneNumber;
  // A hot key's battle command carried out for the own fighter, its refusals shown.
  std::function<void(std::uint8_t command)> battleCommand;
  // The art of function-key slot 1..3 chosen, as the battle's Alt + F1..F3 does.
  std::function<void(int slot)> selectArtSlot;
  std::function<int(std::uint16_t itemId)> countItem;
  // Kind 1 item list 3, 2 item list 4, 3 list 3 then list 4; the first entry of the id.
  std::function<void(int kind, std::uint16_t itemId)> useItemById;
  std::function<Bytes(std::uint16_t itemId)> itemName;
  // The catalogue's name of a martial art (level 0).
  std::function<Bytes(std::uint16_t artId)> skillName;
  std::function<Tqe_MsgSender*()> sender;
  std::function<void(std::string_view text, int colour)> addNote;
  // Filled by the crafting feature's wiring; without it no product has a recipe.
  std::function<std::optional<AssistantRecipe>(std::uint16_t itemId)> recipeOf;
  // The rank value of the own seat in the own organisation, -1 for none.
  std::function<std::int32_t()> ownOrgRank;
  // The main window's place on the screen (left, top, width).
  std::function<std::optional<std::array<int, 3>>()> mainWindowPlace;
  // The resource root, for "dat\PlugIn_MoveMap.dat".
  std::function<std::string()> resourceRoot;
};

AssistantPorts& AssistantPortSet();
// Every port on the game's own objects.
void ResetAssistantPorts();

}  // namespace xv
