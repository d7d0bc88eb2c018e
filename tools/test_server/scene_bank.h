// The bank scene ("bank"): the woodcutter serves as the bank clerk. His talks are granted, in
// turn, the clerk's services that deposit money, withdraw money and deposit items (125). The bank
// requests are answered as the game server would: a money deposit or withdrawal (0x21) with the
// money result (38), the opening of the bank (0x23) with the balance and the stored records (40),
// the storage-fee question (0x71) with the fee (136) and an item stored (0x22) with its result
// (39). The own character starts with 1000 and one tea.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::bank_scene {

inline constexpr std::string_view kName = "bank";
inline constexpr std::uint32_t kStartMoney = 1000, kStoreFee = 10;

ServerScene Scene();
std::vector<items_scene::WorldItem> BankItems();
// The records that answer the woodcutter's talk (the next service each time); none for other
// events.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to one bank request; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::bank_scene
