/*
 * Fills the ports with lambdas that log a name, store their arguments or answer from public
 * fields, so a test can run message handlers without real windows. The lambdas capture this
 * object, so the ports must be reset before it goes away, which the destructor does. Fields are
 * read when a port is called and not when it is installed, so a test can change an answer at any
 * time. A question keeps its callback until the test replies through Answer.
 */
#include "support/messages/recording_family_ports.h"

#include <algorithm>

#include "core/net_common.h"

namespace xv::test {

RecordingFamilyPorts::RecordingFamilyPorts() {
  ResetFamilyPorts();
  FamilyPorts& p = Ports();
  // The lambda stores the pointer and not the text, so the name must outlive the fake, as a string
  // literal does.
  const auto record = [this](const char* name) {
    return [this, name] { Log.emplace_back(name); };
  };
  // Takes the address of a field, so a later change shows in the next call. The call leaves the
  // field as it was: a window reported open stays open until the test clears it.
  const auto answer = [this](const char* name, bool* value) {
    return [this, name, value] {
      Log.emplace_back(name);
      return *value;
    };
  };
  p.askYesNo = [this](std::string_view text, std::int32_t tag, int left, int top, FamilyAnswer a) {
    Log.emplace_back("askYesNo");
    Questions.push_back({Bytes(text), tag, left, top, 0, 0, false, std::move(a)});
  };
  p.askTimed = [this](std::int32_t tag, std::string_view text, int seconds, int cancelLeft, FamilyAnswer a) {
    Log.emplace_back("askTimed");
    // This port is given no window place, so left and top are recorded as -1.
    Questions.push_back({Bytes(text), tag, -1, -1, seconds, cancelLeft, true, std::move(a)});
  };
  p.showTimedCountdown = record("showTimedCountdown");
  p.showPkWarning = record("showPkWarning");
  p.nowMs = [this] { return Now; };
  p.random = [this](int bound) {
    // An empty list or a bound of 0 or less answers 0 without using up a draw. With draws 7 and 3
    // and a bound of 5, calls give 2, 3, then 2 again.
    if (RandomDraws.empty() || bound <= 0) return 0;
    const int draw = RandomDraws[nextDraw_++ % RandomDraws.size()];
    return draw % bound;
  };
  p.showPointExchangeList = record("showPointExchangeList");
  p.endCommandCursorMode = record("endCommandCursorMode");
  p.cancelPending = record("cancelPending");
  p.lowerRaisedOwnMan = record("lowerRaisedOwnMan");
  p.closeSelfPractice = record("closeSelfPractice");
  p.stopLifeSkillLoop = record("stopLifeSkillLoop");
  p.dropCursorMiniGame = answer("dropCursorMiniGame", &CursorMiniGame);
  p.closeFurnace = answer("closeFurnace", &FurnaceOpen);
  p.closeStallWindows = record("closeStallWindows");
  p.hideSocialWindows = record("hideSocialWindows");
  p.closeAuction = answer("closeAuction", &AuctionOpen);
  p.serviceListShown = [this] { return ServiceListShown; };
  p.closeServiceList = record("closeServiceList");
  p.openMall = record("openMall");
  p.readRewardList = [this](TNetCommon_Read& in) {
    Log.emplace_back("readRewardList");
    // The position counts from 1 and substr from 0, hence the minus one.
    StorageReads.push_back(in.Body().substr(static_cast<std::size_t>(in.Position() - 1)));
  };
  p.readClaimResult = [this](TNetCommon_Read& in) {
    Log.emplace_back("readClaimResult");
    StorageReads.push_back(in.Body().substr(static_cast<std::size_t>(in.Position() - 1)));
  };
  p.escortHandleExists = [this] { return EscortHandle; };
  p.freeEscortHandle = record("freeEscortHandle");
  p.setEscortReceiveState = [this](std::int32_t state) { Log.push_back("escortReceiveState " + std::to_string(state)); };
  p.freePostOfficeHandle = record("freePostOfficeHandle");
  p.setMailWaiting = [this](bool waiting) { Log.emplace_back(waiting ? "mailWaiting" : "noMailWaiting"); };
  p.talkWindowVisible = [this] { return TalkVisible; };
  p.hideTalkWindow = record("hideTalkWindow");
  p.shopSellReady = record("shopSellReady");
  p.stopAutoCrafting = record("stopAutoCrafting");
  p.assistantSynthesisRunning = [this] { return Synthesising; };
  p.stopAssistantSynthesis = record("stopAssistantSynthesis");
  p.countAssistantSuccess = record("countAssistantSuccess");
  p.finishSceneEffect = record("finishSceneEffect");
  p.sceneEffectRunning = [this] { return EffectRunning; };
  p.canWalkToMan = [this](std::int32_t id) {
    const auto it = Walkable.find(id);
    return it == Walkable.end() || it->second;
  };
  p.busyWindowOpen = [this] { return BusyWindow; };
  p.continueAutoWork = [this](int mode) { Log.push_back("continueAutoWork " + std::to_string(mode)); };
  // Hands out the address of the test's own Battle value, so what a handler writes through it can
  // be checked there. The pointer is valid only while Battle holds a value.
  p.battle = [this]() -> BattleActivityView* { return Battle ? &*Battle : nullptr; };
  p.setBattleSpecialItemFlag = record("setBattleSpecialItemFlag");
  p.startBattleCountdown = [this](std::uint8_t kind, std::uint32_t seconds) { Countdowns.emplace_back(kind, seconds); };
  p.skillName = [this](std::int32_t id) {
    const auto it = SkillNames.find(id);
    return it == SkillNames.end() ? Bytes() : it->second;
  };
}

RecordingFamilyPorts::~RecordingFamilyPorts() { ResetFamilyPorts(); }

// Compares whole log entries, so a call logged with its argument needs it in the name, such as
// "continueAutoWork 2".
int RecordingFamilyPorts::Calls(const std::string& name) const {
  return static_cast<int>(std::count(Log.begin(), Log.end(), name));
}

// The question stays in the list, so a second call runs the same callback again unless a newer
// question has been added. With no question, or one without a callback, nothing happens.
void RecordingFamilyPorts::Answer(bool ok) {
  if (Questions.empty() || !Questions.back().answer) return;
  Questions.back().answer(ok, Questions.back().tag);
}

}  // namespace xv::test
