// What the mini-game message (184) reaches in windows and managers of other subsystems:
// the quiz, record, treasure-map, bonus, red-packet and storage-bag windows, the throw and
// weather managers, the carts, the battle's gain text and the cursor's armed action. A port
// left empty does nothing (a window that does not exist); tests fill them with recording fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace xv {

// Where a man riding a cart or ferry is: the vehicle's map and place.
struct VehiclePlace {
  std::uint16_t mapId = 0;
  std::int32_t x = 0, y = 0;
};

struct MiniGamePorts {
  // TOds_LetCashGift: exists, and a new one made, registered and started (kind, 6-byte records).
  std::function<bool()> cashGiftExists;
  std::function<void(std::uint8_t kind, std::string_view records)> startCashGift;
  // TOds_RecordWugon: exists, and a new one made, registered and filled (skill id and level
  // records; it sends the ids the own character does not know).
  std::function<bool()> recordWugonExists;
  std::function<void(std::string_view records)> openRecordWugon;
  // TOds_Treasure: exists, and a new one made, registered and showing the spot in a mode (the
  // message's body in mode 0; the treasure map's fixed spot in mode 1).
  std::function<bool()> treasureExists;
  std::function<void(std::string_view spot, int mode)> openTreasure;
  // TOds_Bonus: exists, and a new one made, registered and showing page 3 with the body.
  std::function<bool()> bonusExists;
  std::function<void(std::string_view body)> openBonus;
  // TOds_StitchQA: exists, and a new one made, registered and started with the quiz type. When
  // one is open, the port closes and frees it first.
  std::function<bool()> quizExists;
  std::function<void(std::uint8_t quizType, std::string_view body)> openQuiz;
  // TOds_AmmuManager, made when missing: a throw of kind 1 started, and landed.
  std::function<void(std::string_view body)> startThrow;
  std::function<void(std::string_view body)> landThrow;
  // The scene's weather option switched on; TB_WeatherManager, made when missing, active on the
  // current map when the map has weather.
  std::function<void()> switchOnWeather;
  // The shared service list's last choice (TOds_Form), and the storage bag window
  // (TOds_SuperPiLi) made with the mode, registered and filled with the stored items.
  std::function<int()> serviceListChoice;
  std::function<void(int mode, std::string_view records)> openStorageBag;
  // The battle-mode controller (TGU): the gain text over a fighter from the start tick.
  std::function<void(std::int32_t fighterId, std::string_view amount, std::uint32_t startTick)> showBattleGain;
  // The cart or ferry a man on the map rides (TOds_CartManager); none when he walks.
  std::function<std::optional<VehiclePlace>(std::int32_t manId)> vehicleOf;
  // The introducer prompts of the bonus window (174/20 with the account prefix preset, 174/21),
  // each asked only while no bonus window exists.
  std::function<void(std::string_view prefix)> askIntroducerAccount;
  std::function<void()> askIntroducerName;
};

MiniGamePorts& MiniGamePortSet();
void ResetMiniGamePorts();

}  // namespace xv
