/*
 * Switches the client between world mode and battle mode through a single battle controller, and
 * supplies the battle's random draws, memory check and limit records. Both the controller and the
 * battle state live in process-wide slots. Entering closes windows, creates the state if there is
 * none, resets the per-battle fields and merges the two sides; leaving undoes the interface
 * changes and destroys the state. Most effects outside the battle go through optional ports, so an
 * unset port usually just skips its step. BattleKind and BattleId must be set before entering,
 * because the music, fighter limit and kind-specific steps read them.
 */
#include "battle/gu.h"

#include <exception>
#include <random>
#include <utility>

#include "battle/battle_ports.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "platform/memory_status.h"
#include "resources/qe_mrg_file.h"

namespace xv {
namespace {

std::unique_ptr<TGU>& BattleCtrlSlot() {
  static std::unique_ptr<TGU> ctrl;
  return ctrl;
}

constexpr std::string_view kLimitArchive = "rol\\Lim.mrg";
constexpr std::int32_t kBattlegroundStoreFirstMap = 17011;
constexpr std::int32_t kBattlegroundStoreLastMap = 17090;
constexpr std::uint8_t kArenaKind = 12;
constexpr std::uint8_t kSectContestKind = 10;
constexpr std::int32_t kScreenCentreX = 400;
constexpr std::int32_t kScreenCentreY = 300;

// Exceptions derived from std::exception are logged and dropped per step, so one window that fails
// to close does not keep the remaining ones open or stop the battle entry.
void RunWindowStep(BattleWindowStep step) {
  const auto& close = BattlePortSet().closeWindow;
  if (!close) return;
  try {
    close(step);
  } catch (const std::exception& e) {
    LogError(std::string("TGU.CloseWindowsForBattle step ") + std::to_string(static_cast<int>(step)) + ": " + e.what());
  }
}

}  // namespace

TGU::TGU() = default;

TGU& BattleCtrl() {
  auto& ctrl = BattleCtrlSlot();
  if (!ctrl) ctrl = std::make_unique<TGU>();
  return *ctrl;
}

// Replaces any existing controller, so references obtained earlier from BattleCtrl become
// dangling.
TGU& CreateBattleCtrl() {
  BattleCtrlSlot() = std::make_unique<TGU>();
  return *BattleCtrlSlot();
}

// Frees the state without calling Destroy, so no world music is restored and no ports run here.
void ResetBattleCtrl() {
  TakeBattleState().reset();
  BattleCtrlSlot().reset();
}

namespace {
std::function<std::int32_t(std::int32_t n)>& DefaultBattleRandom() {
  static std::function<std::int32_t(std::int32_t n)> source;
  return source;
}
}  // namespace

// A source set on this controller wins over the default source, which wins over the shared
// generator. For n below 1 nothing is drawn, so the sequence does not advance. Results of a
// supplied source are returned unchecked; it must itself stay within 0..n-1.
std::int32_t TGU::Random(std::int32_t n) {
  if (n < 1) return 0;
  if (random_) return random_(n);
  if (const auto& source = DefaultBattleRandom()) return source(n);
  static std::mt19937 generator{std::random_device{}()};
  // The distribution includes both bounds, hence n - 1.
  return std::uniform_int_distribution<std::int32_t>(0, n - 1)(generator);
}

void TGU::SetRandomSource(std::function<std::int32_t(std::int32_t n)> source) { random_ = std::move(source); }

void TGU::SetDefaultRandomSource(std::function<std::int32_t(std::int32_t n)> source) {
  DefaultBattleRandom() = std::move(source);
}

std::string TGU::LimitEntryName(std::string_view path) {
  const std::size_t slash = path.rfind('\\');
  const std::size_t begin = slash == std::string_view::npos ? 0 : slash + 1;
  // A dot only counts as an extension when it follows the last backslash: "a.b\map7" gives "map7",
  // and so does "dir\map7.dat". With several dots only the last part is cut.
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || dot < begin) return std::string(path.substr(begin));
  return std::string(path.substr(begin, dot - begin));
}

bool ReadLimitEntry(std::string_view battleFilePath, std::array<LimitRecord, 2>& into) {
  Tqe_MrgFile archive(kLimitArchive);
  const std::int32_t entry = archive.MrgIndexOf(TGU::LimitEntryName(battleFilePath));
  if (entry < 0) return false;
  // Both records are read into a local buffer first, so a short entry leaves the caller's records
  // untouched instead of half replaced.
  std::array<std::array<std::byte, kLimitRecordSize>, 2> records{};
  std::int32_t read = 0;
  for (auto& record : records) read += archive.MrgReadNext(entry, record);
  if (read != 2 * kLimitRecordSize) {
    LogError("TGU.LoadBattleLimits: entry of " + std::string(battleFilePath) + " is shorter than its two records");
    return false;
  }
  for (std::size_t r = 0; r < 2; ++r)
    for (std::size_t i = 0; i < kLimitRecordSize; ++i) into[r][i] = static_cast<std::uint8_t>(records[r][i]);
  return true;
}

void TGU::LoadBattleLimits(std::string_view battleFilePath) {
  TGU_Fight* state = BattleState();
  if (!state) return;
  ReadLimitEntry(battleFilePath, state->BattleLimits);
}

bool TGU::MemoryNotEnough(std::uint8_t report) {
  if (BattleState()) return false;
  const auto& available = BattlePortSet().availableMemory;
  // The port, when set, replaces the platform query. Exactly kLowMemoryBytes free still counts as
  // enough.
  const std::uint64_t free = available ? available() : platform::AvailablePhysicalMemory();
  if (free >= kLowMemoryBytes) return false;
  // Short memory refuses the battle whether or not the player is told: the scene events ask
  // quietly (report 0) before a battle effect.
  if (report == 1) {
    static constexpr std::string_view kLowMemory = " 所剩记忆体不足"_gbk;
    if (const auto& note = BattlePortSet().addNoteLine) note(kLowMemory);
  }
  return true;
}

void TGU::CloseWindowsForBattle() {
  RunWindowStep(BattleWindowStep::NoteFormMode2);
  RunWindowStep(BattleWindowStep::TournamentWindows);
  RunWindowStep(BattleWindowStep::Bank);
  RunWindowStep(BattleWindowStep::BankStorage);
  RunWindowStep(BattleWindowStep::NpcShop);
  RunWindowStep(BattleWindowStep::Crafting);
  const auto& map = BattlePortSet().ownMapId;
  // Without a map port the id is 0, which lies outside the inclusive store range, so the store
  // step is skipped.
  const std::int32_t m = map ? map() : 0;
  if (m >= kBattlegroundStoreFirstMap && m <= kBattlegroundStoreLastMap) RunWindowStep(BattleWindowStep::BattlegroundStore);
}

void TGU::ResetEventCounters() {
  EscortedCount = 0;
  VillagersKilled = 0;
  KillCount = 0;
  ContestScores = {};
  EventScore = {};
}

void TGU::EnterBattle() {
  BattlePorts& ports = BattlePortSet();
  if (BattleKind == kArenaKind && ports.challengeWaiting && ports.challengeWaiting()) RunBattlePort(ports.answerWaitingChallenge);
  RunBattlePort(ports.endOwnArtEffect);
  LearnPointStep = 0;
  CloseWindowsForBattle();
  // Only the last two entries are reset on entry; the first four keep their values until
  // LeaveBattle clears the whole array.
  SafeZone[4] = 0;
  SafeZone[5] = 0;
  if (ports.shipSailing && ports.shipSailing() && ports.showShipControls) ports.showShipControls(false);
  RunBattlePort(ports.dismountForBattle);
  RunBattlePort(ports.refreshArtsWindow);
  // A state that already exists is kept and Create is not run again; the assignments further down
  // reset its per-battle fields in either case.
  if (!BattleState()) {
    // The state is very large: when it cannot be made, entering stops here in world mode.
    try {
      auto state = std::make_unique<TGU_Fight>();
      // Create runs before the state is installed, so if it throws, the local pointer frees the
      // partly built state and BattleState stays null. Code called from Create therefore cannot
      // reach the new state through BattleState.
      state->Create();
      SetBattleState(std::move(state));
    } catch (const std::exception& e) {
      LogError(std::string("TGU.EnterBattle: the battle state could not be made: ") + e.what());
    }
    if (!BattleState()) {
      CreateFailed = 1;
      return;
    }
  }
  CreateFailed = 0;
  TGU_Fight& state = *BattleState();
  TalkActive = 0;
  StartReceived = 0;
  FightersReceived = 0;
  FirstStepPending = 1;
  RunBattlePort(ports.loadThirteenPictures);
  ResetEventCounters();
  state.WalkEntry = 1;
  state.WalkPhase = 0;
  state.OverlayValue = 0;
  state.AutoMode = 0;
  state.BodyguardSummoned = 0;
  state.ItemCountdown = 0;
  state.OnceFlagA = 0;
  state.OnceFlagB = 0;
  state.HotKeyArtChoice = {};
  state.CampCount = 0;
  ScoreA = 0;
  ScoreB = 0;
  TorchCount = 0;
  MessageValues = {};
  // Depends on both kind and id: kind 12 gives 250 for any id, while kind 3 gives 250, 55 or 50
  // depending on the id.
  state.FighterCount = FighterLimitFor(BattleKind, BattleId);
  if (BattleKind == kSectContestKind) RunBattlePort(ports.clearOtherSectArts);
  // Starts at 1 because entry 0 is not used; -1 marks an entry as empty, since 0 could be a real
  // index.
  for (std::size_t i = 1; i < SceneEffectIndex.size(); ++i) SceneEffectIndex[i] = -1;
  state.StartLearnPoints = ports.ownLearnPoints ? ports.ownLearnPoints() : 0;
  state.StartCombatExp = ports.ownCombatExp ? ports.ownCombatExp() : 0;
  state.MouseX = kScreenCentreX;
  state.MouseY = kScreenCentreY;
  state.Paused = 0;
  state.ResetBattleView();
  state.Preparing = 0;
  state.EndCountdown = 0;
  state.BeastDestroyed = 0;
  // The links are set to -1 rather than 0 because 0 is a valid fighter slot.
  for (Human& h : state.Side1) {
    h.ReceivedValue = 0;
    h.BoundIndex = -1;
    h.LinkIndex = -1;
    h.ObjectIndex = -1;
  }
  for (Human& h : state.Side2) {
    h.BoundIndex = -1;
    h.LinkIndex = -1;
    h.ObjectIndex = -1;
    h.OwnerId = 0;
    h.ListFlag = 0;
  }
  // Must come after both loops: it copies the fighters, so links reset later would not reach the
  // merged list.
  state.MergeSides();
}

void TGU::LeaveBattle() {
  BattlePorts& ports = BattlePortSet();
  RunBattlePort(ports.showSystemButtons);
  // Counterpart of the hiding in EnterBattle; the controls come back only if the ship is still
  // sailing.
  if (ports.shipSailing && ports.shipSailing() && ports.showShipControls) ports.showShipControls(true);
  RunBattlePort(ports.clearSceneBattleByte);
  RunBattlePort(ports.clearOwnBattleValues);
  SafeZone = {};
  RunBattlePort(ports.clearSceneBattleTables);
  FogShown = 0;
  if (ports.fogExists && ports.fogExists()) RunBattlePort(ports.freeFog);
  RunBattlePort(ports.freeThirteenPictures);
  ClearSlotRecords();
  if (BattleState()) {
    RunBattlePort(ports.stopArtEffects);
    // Destroy needs the state still installed and intact, since it reads the saved world music and
    // exit text from it. Taking the pointer afterwards empties the slot before the destructor
    // runs.
    BattleState()->Destroy();
    TakeBattleState().reset();
  }
  RunBattlePort(ports.clearEffectSlots);
  RunBattlePort(ports.finishSceneEffect);
}

}  // namespace xv
