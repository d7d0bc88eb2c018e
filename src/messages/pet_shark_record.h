// The own pet shark's 74-byte record as the server keeps it (zero until message 172 sends it), and
// the ports through which message 172 reaches the shark's window, the fish-fight arena and the
// shark race, which live above this layer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class PetSharkRecord {
 public:
  static constexpr std::size_t kSize = 74;
  static constexpr std::size_t kNameRoom = 16;

  // The record copied from the front of `record`; RangeError (nothing changed) when it is short.
  void Read(std::string_view record);
  void Clear() { bytes_ = {}; }

  // A shark is owned while the id field (bytes 17..20) is not 0.
  bool Owned() const;
  Bytes Name() const;
  // At most 16 bytes are kept.
  void SetName(std::string_view name);
  std::uint8_t Attribute(int i) const { return bytes_[21 + static_cast<std::size_t>(i & 3)]; }
  void SetAttribute(int i, std::uint8_t v) { bytes_[21 + static_cast<std::size_t>(i & 3)] = v; }
  std::uint8_t Satiety() const { return bytes_[25]; }
  void SetSatiety(std::uint8_t v) { bytes_[25] = v; }
  std::uint8_t Kind() const { return bytes_[26]; }
  std::uint16_t Training() const;
  void SetTraining(std::uint16_t v);
  std::uint8_t Points() const { return bytes_[29]; }
  void SetPoints(std::uint8_t v) { bytes_[29] = v; }
  std::uint8_t OnePillTaken() const { return bytes_[30]; }
  void SetOnePillTaken(std::uint8_t v) { bytes_[30] = v; }
  std::uint8_t SecondPills() const { return bytes_[31]; }
  void SetSecondPills(std::uint8_t v) { bytes_[31] = v; }
  std::uint8_t TrainingsToday() const { return bytes_[32]; }
  void SetTrainingsToday(std::uint8_t v) { bytes_[32] = v; }
  std::uint8_t GamesToday() const { return bytes_[33]; }
  void SetGamesToday(std::uint8_t v) { bytes_[33] = v; }
  // The three date-times as their 8 bytes (first pill 38, second pill 46, last feeding 54).
  std::string_view TimeBytes(std::size_t at) const {
    return {reinterpret_cast<const char*>(bytes_.data()) + at, 8};
  }
  void SetTimeBytes(std::size_t at, std::string_view eight);

  static constexpr std::size_t kFirstPillTime = 38, kSecondPillTime = 46, kFedTime = 54;

 private:
  std::array<std::uint8_t, kSize> bytes_{};
};

PetSharkRecord& PetShark();

// What message 172 reaches above the messages layer. Unset ports do nothing (no window, no
// arena, no race).
struct SharkMessagePorts {
  // The pet-shark window, when it exists: its numbers shown anew (satiety, training, points),
  // and closed (the shark left).
  std::function<void()> refreshSharkWindow;
  std::function<void()> closeSharkWindow;
  // Sub-codes 38..40 for the pet-shark window while it exists and is shown.
  std::function<void(std::uint8_t subCode, std::string_view rest)> sharkWindowMessage;
  // The shark race runs (mini-game 59).
  std::function<bool()> raceRunning;
  // The arena menu's messages (23..27, 29, 30, 34, 35): the menu made and registered when absent.
  std::function<void(std::uint8_t subCode, std::string_view rest)> arenaMessage;
  // The race's messages (28, 31..33, 36, 37) for the running race.
  std::function<void(std::uint8_t subCode, std::string_view rest)> raceMessage;
  // A race starts: the arena menu, when it exists, closed without a leave request.
  std::function<void()> closeArenaForRace;
};
SharkMessagePorts& SharkMessagePortSet();
void ResetSharkMessagePorts();

// Message 172's horse, shark, arena, race, money and item rows (the stable list, the own horse,
// the trade values and the featured items are their owners').
void RegisterHorseSharkRows();

}  // namespace xv
