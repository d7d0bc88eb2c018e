// Fills the message families' ports with recording fakes: every window call is kept by name,
// every question with its text, tag and place, and the answers a test wants are set here.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/byte_string.h"
#include "messages/family_ports.h"

namespace xv::test {

struct RecordedQuestion {
  Bytes text;
  std::int32_t tag = 0;
  int left = -1, top = -1;       // the yes/no window's place (-1 left as it was)
  int seconds = 0, cancelLeft = 0;  // the countdown window's
  bool timed = false;
  FamilyAnswer answer;
};

class RecordingFamilyPorts {
 public:
  // Resets the ports and installs the fakes; the destructor resets them again.
  RecordingFamilyPorts();
  ~RecordingFamilyPorts();
  RecordingFamilyPorts(const RecordingFamilyPorts&) = delete;
  RecordingFamilyPorts& operator=(const RecordingFamilyPorts&) = delete;

  int Calls(const std::string& name) const;
  // The latest question's answer, given by the player.
  void Answer(bool ok);

  std::vector<std::string> Log;
  std::vector<RecordedQuestion> Questions;
  // What the reader handed to the storage handlers still held (from its position on).
  std::vector<Bytes> StorageReads;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Countdowns;
  std::map<std::int32_t, Bytes> SkillNames;
  std::optional<BattleActivityView> Battle;
  std::uint32_t Now = 5000;
  // Each draw takes the next number (modulo the bound), then starts over.
  std::vector<int> RandomDraws;
  bool ServiceListShown = false;
  bool EscortHandle = false;
  bool TalkVisible = false;
  bool Synthesising = false;
  bool EffectRunning = false;
  bool BusyWindow = false;
  bool CursorMiniGame = false;
  bool FurnaceOpen = false;
  bool AuctionOpen = false;
  std::map<std::int32_t, bool> Walkable;  // canWalkToMan; absent ids answer yes

 private:
  std::size_t nextDraw_ = 0;
};

}  // namespace xv::test
