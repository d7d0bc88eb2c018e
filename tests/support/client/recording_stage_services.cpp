/*
 * Points the stage controller's global services at one recorder: actions are added to its lists,
 * and queries answer from fields that a test may change at any time. The constructor resets the
 * services before filling them and the destructor resets them again, so the recorder must outlive
 * the handlers that use it. A box with a continuation either runs it at once or queues it until
 * the test calls CloseBox().
 */
#include "support/client/recording_stage_services.h"

#include <algorithm>
#include <utility>

namespace xv::test {

RecordingStageServices::RecordingStageServices() {
  ResetStageServices();
  StageServices& s = Services();
  // Keeps only the pointer to the name, which is enough because each use below passes a string
  // literal.
  const auto note = [this](const char* name) {
    return [this, name] { Log.emplace_back(name); };
  };
  s.leaveStage = [this](Tqe_StageCtrl&) { Log.emplace_back("leaveStage"); };
  s.setNextStage = [this](Tqe_StageCtrl&, std::uint8_t stage) { NextStages.push_back(stage); };
  s.quitWithoutMessage = [this](Tqe_StageCtrl&) { Log.emplace_back("quitWithoutMessage"); };
  s.clearGameStateArrays = [this](Tqe_StageCtrl&) { Log.emplace_back("clearGameStateArrays"); };
  s.addNoteLine = [this](std::string_view text, int colour) { Notes.emplace_back(Bytes(text), colour); };
  s.addChatLine = [this](std::string_view text, int kind, int linkFlag, std::int32_t sender) {
    ChatLines.push_back({Bytes(text), kind, linkFlag, sender});
  };
  s.registerChatLinks = [this](std::uint8_t count, std::string_view records) {
    RegisteredLinks.emplace_back(count, Bytes(records));
  };
  s.addSecondLogLine = [this](std::string_view text, int colour) {
    SecondLog.emplace_back(Bytes(text), colour);
  };
  // A plain box has nothing to continue, so it never appears in PendingBoxes.
  s.showMessage = [this](std::string_view text) { Boxes.emplace_back(text); };
  s.showMessageThen = [this](std::string_view text, std::function<void()> then) {
    Boxes.emplace_back(text);
    if (closeBoxesAtOnce) {
      if (then) then();
    } else {
      // An empty continuation is queued as well, so each waiting box takes exactly one CloseBox().
      PendingBoxes.push_back(std::move(then));
    }
  };
  s.askText = [this](std::string_view prompt, std::function<void(bool, std::string_view)> answer) {
    Prompts.emplace_back(prompt);
    // Only the latest prompt's answer is kept; the test calls it to play the player's reply.
    PromptAnswer = std::move(answer);
  };
  s.keepTextInputOpen = note("keepTextInputOpen");
  s.clearModalState = note("clearModalState");
  // The argument is part of the entry, so Calls() finds "setCursorKind 3" but counts none for the
  // bare name.
  s.setCursorKind = [this](int kind) { Log.push_back("setCursorKind " + std::to_string(kind)); };
  s.loginWindowVisible = [this] { return LoginVisible; };
  s.setLoginLastError = [this](std::uint8_t error) { LoginLastError = error; };
  s.reenableLogin = note("reenableLogin");
  s.hideLoginWindow = note("hideLoginWindow");
  s.focusSetPasswords = note("focusSetPasswords");
  s.openRealNameWindow = note("openRealNameWindow");
  s.closeRealNameWindow = note("closeRealNameWindow");
  s.refocusRealNameWindow = note("refocusRealNameWindow");
  s.openCardTopUp = note("openCardTopUp");
  s.clearNewRoleBusy = note("clearNewRoleBusy");
  s.newRoleTakeName = [this](std::string_view name) { Log.push_back("newRoleTakeName " + Bytes(name)); };
  s.buildCreateRecord = [this] { return CreateRecord; };
  s.findActivityToResume = [this] { return ActivityToResume; };
  s.findPlayer = [this](std::uint32_t id) -> std::optional<KnownPlayer> {
    const auto it = Players.find(id);
    if (it == Players.end()) return std::nullopt;
    return it->second;
  };
  s.removeCharacter = [this](std::uint32_t id) { Log.push_back("removeCharacter " + std::to_string(id)); };
  s.showChatBubble = [this](std::uint32_t id, std::string_view text) { Bubbles.emplace_back(id, Bytes(text)); };
  s.addTalker = [this](std::uint32_t id, std::string_view name) { Talkers.emplace_back(id, Bytes(name)); };
  s.gameMasterFlag = [this] { return GameMaster; };
  s.ownMapId = [this] { return MapId; };
  s.ownName = [this] { return OwnName; };
  s.ownPosition = [this] { return OwnPosition; };
  s.updateMusic = note("updateMusic");
  s.sceneTick = note("sceneTick");
  s.assistantTick = note("assistantTick");
}

RecordingStageServices::~RecordingStageServices() { ResetStageServices(); }

void RecordingStageServices::CloseBox() {
  if (PendingBoxes.empty()) return;
  // Taken out of the queue before it runs, because the continuation may open another box and so
  // change PendingBoxes. With nothing waiting, the call does nothing.
  std::function<void()> then = std::move(PendingBoxes.front());
  PendingBoxes.erase(PendingBoxes.begin());
  if (then) then();
}

// Counts entries equal to the whole text, not those that merely begin with it.
int RecordingStageServices::Calls(const std::string& name) const {
  return static_cast<int>(std::count(Log.begin(), Log.end(), name));
}

}  // namespace xv::test
