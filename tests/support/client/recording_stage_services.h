// Fills the stage controller's services with recording fakes: every notice, chat line, box and
// window call is kept in order, so tests can read what the handlers told the player.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/stage_services.h"
#include "core/byte_string.h"

namespace xv::test {

struct RecordedChatLine {
  Bytes text;
  int kind = 0;
  int linkFlag = 0;
  std::int32_t senderId = 0;
};

class RecordingStageServices {
 public:
  // Resets the services and installs the fakes; boxes run their continuation when
  // `closeBoxesAtOnce` is set, else they wait in PendingBoxes.
  RecordingStageServices();
  ~RecordingStageServices();
  RecordingStageServices(const RecordingStageServices&) = delete;
  RecordingStageServices& operator=(const RecordingStageServices&) = delete;

  // Closes the oldest waiting box and runs its continuation.
  void CloseBox();
  // Every call of a window hook, by name ("hideLoginWindow", "leaveStage", ...).
  int Calls(const std::string& name) const;

  bool closeBoxesAtOnce = false;
  std::vector<Bytes> Boxes;
  std::vector<std::function<void()>> PendingBoxes;
  std::vector<std::pair<Bytes, int>> Notes;
  // The notices' texts without their colours.
  std::vector<Bytes> NoteTexts() const {
    std::vector<Bytes> out;
    for (const auto& [text, colour] : Notes) out.push_back(text);
    return out;
  }
  std::vector<RecordedChatLine> ChatLines;
  std::vector<std::pair<Bytes, int>> SecondLog;
  std::vector<std::pair<std::uint8_t, Bytes>> RegisteredLinks;
  std::vector<std::string> Log;  // hook names in call order
  std::map<std::uint32_t, KnownPlayer> Players;
  std::vector<std::uint8_t> NextStages;
  std::vector<std::pair<std::uint32_t, Bytes>> Talkers;
  std::vector<std::pair<std::uint32_t, Bytes>> Bubbles;
  std::vector<Bytes> Prompts;
  std::function<void(bool, std::string_view)> PromptAnswer;
  std::optional<std::uint8_t> LoginLastError;
  std::int32_t MapId = 0;
  Bytes OwnName;
  std::pair<int, int> OwnPosition{0, 0};
  bool LoginVisible = true;
  bool ActivityToResume = false;
  bool GameMaster = false;
  Bytes CreateRecord;
};

}  // namespace xv::test
