// The mini-game host's registry and the scene controller's start, end and abort of a game: the
// scene kind switched and restored, the head-up windows hidden and shown, the start and end
// notices, and the outcome turned into practice reports, war results and notices by number.
#include "world/scene/mini_game_host.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "screens/qe_sys_button.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"
#include "world/events/vex_event_pack.h"
#include "world/scene/mini_game_host_state.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_ctrl_lifetime.h"
#include "world/scene/scene_effects.h"

namespace xv {

// Holds the outcome of a game between its last move and EndMiniGame, which passes it on by
// reference; the game master's step and several outcome cases overwrite it.
std::int32_t MiniGameResult = 0;

namespace {

using namespace xv::literals;

constexpr std::uint8_t kPracticeEffectKind = 18;
constexpr std::uint8_t kGameEffectKind = 26;
// Measured from MiniGameStamp, which both the end and the abort of a game set anew.
constexpr std::uint32_t kInTimeMs = 10000;
constexpr std::int32_t kQuizGame = 17;
constexpr std::uint8_t kWeddingStart = 0x0F;
constexpr std::uint8_t kWeddingEnd = 0x13;
constexpr std::int32_t kBirdArt = 2503;
constexpr std::int32_t kPaperArt = 3202;
// The kinds of art the reward notices name, as shown when no name of the faction's art is known.
constexpr std::string_view kFootworkArt = "轻功"_gbk;
constexpr std::string_view kNetArt = "网法"_gbk;
constexpr std::string_view kBladeArt = "刀法"_gbk;
constexpr std::string_view kFactionArt = "武功"_gbk;

// The table is indexed by game number, hence the one extra entry for number 0. Being a local
// static, it is built on first use, so games may register during static initialisation.
std::array<std::shared_ptr<const MiniGameFactory>, kLastMiniGame + 1>& Factories() {
  static std::array<std::shared_ptr<const MiniGameFactory>, kLastMiniGame + 1> table;
  return table;
}

bool IsIn(std::int32_t id, std::initializer_list<std::int32_t> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Null without a stage, so the senders below test the result and drop their message.
Tqe_MsgSender* Sender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage ? stage->MsgSender() : nullptr;
}

void SendWedding(std::uint8_t code) {
  if (Tqe_MsgSender* sender = Sender()) sender->SendWeddingCommand(std::string(1, static_cast<char>(code)));
}

// A practice report carries one byte for each value.
void Practice(std::int32_t kind, std::int32_t grade) {
  // The clamp keeps the value within its byte: 300 is reported as 255 and -1 as 0, instead of
  // wrapping round.
  if (Tqe_MsgSender* sender = Sender()) sender->SendMiniGameResult(kind, std::clamp(grade, 0, 255));
}

void Notice(std::string_view text) { AddStageNote(text, 0); }

std::string Number(std::int32_t n) { return std::to_string(n); }

std::uint16_t OwnFaction() { return Role() ? Role()->GetFactionId() : 0; }

// An art notice: the art's name, "熟练度加" and the amount.
void ArtNotice(std::uint16_t faction, std::string_view role, std::int32_t amount) {
  // The port may be unset; then the general word passed as `role` stands in for the name of the
  // faction's art.
  const auto& name = MiniGameHostPortSet().factionArtName;
  std::string text = name ? name(faction, role) : std::string(role);
  text += "熟练度加"_gbk;
  text += Number(amount);
  Notice(text);
}

void AshamedNotice() { Notice("门下弟子都为你感到羞愧"_gbk); }


void MessageWindowMode1() {
  if (Tqe_NoteForm* note = NoteForm()) note->DisplayMode = 1;
}

void ScreenCursor(std::int32_t slot) {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->ApplyCursor(slot);
}

// Uses the lookup that can yield null, so asking about an item game works before the command
// window is made.
bool ItemGameActive() {
  const Tqe_CommandForm* form = CommandFormIfMade();
  return form != nullptr && form->ItemGameActive != 0;
}

bool BoardGameActive() {
  const auto& port = MiniGameHostPortSet().boardGameActive;
  return port && port();
}

void FreeWeather() {
  if (const auto& free = MiniGameHostPortSet().freeWeather) free();
}

// The bird count of game 5 by the level of art 2503.
std::int32_t BirdCount() {
  // Level 20 gives 9 birds and level 21 gives 18. A level outside 1..300, such as 0, falls through
  // to 18 as well.
  const std::int32_t level = OwnArtLevel(kBirdArt);
  if (level >= 1 && level <= 20) return 9;
  if (level >= 21 && level <= 45) return 18;
  if (level >= 46 && level <= 70) return 27;
  if (level >= 71 && level <= 300) return 36;
  return 18;
}

// The paper value of game 6 by the level of art 3202.
std::int32_t PaperValue() {
  const std::int32_t level = OwnArtLevel(kPaperArt);
  if (level < 0) return 0;
  return level >= 49 ? 9 : level % 40;
}

// The light level of game 18 by the items 50659, 50658, 50657 held exactly once.
std::int32_t LightLevel() {
  // The items are tried from the strongest light down, so a role holding both 50659 and 50657 gets
  // 9, not 5.
  const Tqe_Role* role = Role();
  if (role == nullptr) return 3;
  if (role->CompareItemCount(50659, 2, 1)) return 9;
  if (role->CompareItemCount(50658, 2, 1)) return 7;
  if (role->CompareItemCount(50657, 2, 1)) return 5;
  return 3;
}

// Fills in just the fields the number needs; the others keep the defaults of MiniGameStart.
MiniGameStart StartArguments(std::int32_t number) {
  MiniGameStart start;
  start.number = number;
  if (number == 5) start.birdCount = BirdCount();
  if (number == 25 || number == 64) start.birdCount = 15;
  if (number == 6) start.paperValue = PaperValue() + 1;
  if (IsIn(number, {26, 51, 63})) start.paperValue = 1;
  if (number == 18) start.lightLevel = LightLevel();
  return start;
}

// Numbers whose running object a new start keeps.
bool ReusedNumber(std::int32_t number) {
  // One of two conditions for reuse: StartMiniGame also asks that the running object came from the
  // same factory.
  return number == 19 || number == 20 || number == 38 || (number >= 55 && number <= 59);
}

bool BirdGame(std::int32_t id) { return IsIn(id, {5, 25, 64}); }

// The placeholder of a number whose game is not built: a black game area with its title; the
// first left press reports 0.
class PlaceholderGame final : public IMiniGame {
 public:
  explicit PlaceholderGame(std::int32_t number) : number_(number) {}
  void Draw() override { DrawMiniGamePlaceholder(number_); }
  void MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t, std::int32_t) override {
    if (button != platform::MouseButton::mbLeft || ended_) return;
    // Set before the end is called, so a further press on this object cannot report a second
    // outcome.
    ended_ = true;
    MiniGameResult = 0;
    // The end retires this very object, so no member may be touched after the call.
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
  }

 private:
  std::int32_t number_;
  bool ended_ = false;
};

// The game numbers that have a placeholder: those with a routing row.
bool HasRow(std::int32_t number) { return MiniGameRouteOf(number) != 0; }

}  // namespace

// Shows or hides the system buttons together with the important-message popup. Widgets that do not
// exist are left out, and without a menu handler nothing is queued.
void QueueHeadUpWindows(bool show) {
  Tqe_MenuHandler* m = MenuHandler();
  if (m == nullptr) return;
  std::vector<Tqe_GrBasic*> widgets;
  for (int i = 0; i < Tqe_SysButton::kButtons; ++i)
    if (Tqe_SysButton* button = SystemButton(i)) widgets.push_back(button);
  if (const auto& popup = MiniGameHostPortSet().importantMessagePopup)
    if (Tqe_GrBasic* w = popup()) widgets.push_back(w);
  for (Tqe_GrBasic* w : widgets) show ? m->QueueShow(w) : m->QueueHide(w);
}

// --- host state ---

MiniGameHostState& HostState() {
  static MiniGameHostState state;
  return state;
}

// Takes the running game out of the host. While a MiniGameCall is alive the object may have a
// method of its own on the stack, so it is parked in `retired`; otherwise it is destroyed at once.
void MiniGameHostState::Retire() {
  if (!game) return;
  // Moved out before Destroy runs, so code reached from Destroy finds no running game and cannot
  // retire the same one twice.
  std::unique_ptr<IMiniGame> old = std::move(game);
  factory.reset();
  if (callDepth > 0) {
    retired.push_back(std::move(old));
    return;
  }
  old->Destroy();
}

void MiniGameHostState::DrainRetired() {
  while (!retired.empty()) {
    // Popped before Destroy for the same reason: if Destroy leads back here, the inner loop goes
    // on with the remaining objects and this one is not met again.
    std::unique_ptr<IMiniGame> old = std::move(retired.back());
    retired.pop_back();
    old->Destroy();
  }
}

// Marks a call into a game for the guard's lifetime. Guards nest: with two alive, the end of the
// inner one lowers the depth to 1 and drains nothing.
MiniGameCall::MiniGameCall() { ++HostState().callDepth; }
MiniGameCall::~MiniGameCall() {
  MiniGameHostState& s = HostState();
  if (--s.callDepth == 0) s.DrainRetired();
}

// A number outside 0..kLastMiniGame is ignored, and a second registration replaces the first. A
// running game is unaffected, since the host shares ownership of its factory.
void RegisterMiniGame(std::int32_t number, std::shared_ptr<const MiniGameFactory> factory) {
  if (number < 0 || number > kLastMiniGame) return;
  Factories()[static_cast<std::size_t>(number)] = std::move(factory);
}

// The numbers share one factory object, which lets StartMiniGame recognise them as the same kind
// of game and reuse it from one number to another.
void RegisterMiniGame(std::initializer_list<std::int32_t> numbers, std::shared_ptr<const MiniGameFactory> factory) {
  for (const std::int32_t n : numbers) RegisterMiniGame(n, factory);
}

// Empties the registry only; a game already running stays until it is retired.
void ClearMiniGames() { Factories().fill(nullptr); }

bool MiniGameRegistered(std::int32_t number) {
  return number >= 0 && number <= kLastMiniGame && Factories()[static_cast<std::size_t>(number)] != nullptr;
}

IMiniGame* RunningMiniGame() { return HostState().game.get(); }

void FreeRunningMiniGame() { HostState().Retire(); }

MiniGameHostPorts& MiniGameHostPortSet() {
  static MiniGameHostPorts ports;
  return ports;
}

void ResetMiniGameHostPorts() { MiniGameHostPortSet() = MiniGameHostPorts{}; }

bool MiniGameWithoutNotices(std::int32_t n) {
  return (n >= 36 && n <= 45) || n == 49 || n == 55 || n == 56 || (n >= 61 && n <= 64);
}

// Numbers 50 and 51 skip the start notice alone: their end still sends one unless the head effect
// is a practice.
bool MiniGameWithoutStartNotice(std::int32_t n) { return MiniGameWithoutNotices(n) || n == 50 || n == 51; }

namespace {
std::function<std::uint32_t(std::uint32_t)>& RandomSourceSlot() {
  static std::function<std::uint32_t(std::uint32_t)> source;
  return source;
}
}  // namespace

// Gives a number below n. For n of 0 or 1 the answer is 0 at once, which also keeps the modulo
// below from dividing by zero.
std::uint32_t MiniGameRandom(std::uint32_t n) {
  if (n <= 1) return 0;
  // A set source takes precedence over the scene's generator, and its value is reduced here: 17
  // with n = 5 becomes 2.
  if (const auto& source = RandomSourceSlot()) return source(n) % n;
  if (Tqe_SceneCtrl* scene = SceneCtrl()) return scene->Random(n);
  return 0;
}

// An empty function removes the source, and the scene's generator is used again.
void SetMiniGameRandomSource(std::function<std::uint32_t(std::uint32_t n)> source) {
  RandomSourceSlot() = std::move(source);
}

// --- start, end, abort ---

void Tqe_SceneCtrl::StartMiniGame(std::int32_t number) {
  // Saved before the kind is changed, as both the end and the abort restore the scene from it.
  SavedSceneKind = SceneKind;
  // The quiz keeps the scene's own kind; it also gets no game object further down.
  if (number != kQuizGame) SceneKind = kSceneMiniGame;
  MiniGameId = number;
  if (!MiniGameWithoutStartNotice(number)) SendWedding(kWeddingStart);
  QueueHeadUpWindows(false);
  MessageWindowMode1();
  // The framed look belongs to display mode 2 only.
  if (Tqe_NoteForm* note = NoteForm()) note->Framed = false;
  // Keyboard focus goes to the chat input when both the menu handler and the input exist.
  if (Tqe_MenuHandler* m = MenuHandler())
    if (Tqe_ControlForm* bar = ControlForm(); bar && bar->ChatInput) m->SetFocusControl(bar->ChatInput);

  const MiniGameStart start = StartArguments(number);
  MiniGameHostState& host = HostState();
  // A shared copy, so the factory stays alive through this start even if the registry is changed
  // meanwhile.
  const std::shared_ptr<const MiniGameFactory> factory =
      number >= 0 && number <= kLastMiniGame ? Factories()[static_cast<std::size_t>(number)] : nullptr;
  // Reuse needs the very same factory, one that supports it, and a number from the list. With 57
  // running, a start of 58 registered with the same factory resets the object; a placeholder is
  // not reused, as it leaves host.factory empty.
  if (host.game && factory && factory == host.factory && factory->reuse && ReusedNumber(number)) {
    factory->reuse(*host.game, start);
    return;
  }
  // The old game goes before a new one is made, so the host does not own two running games.
  host.Retire();
  if (BirdGame(number)) {
    if (Tqe_Cursor* cursor = GameCursor()) {
      cursor->LoadCursorFile(16, "cursor\\Cur80_01.ani");
      cursor->LoadCursorFile(17, "cursor\\Cur80_03.ani");
      cursor->LoadCursorFile(18, "cursor\\Cur80_04.ani");
    }
    // Slot 16 is one of those just loaded, so the loading has to come first.
    ScreenCursor(16);
  }
  if (number == 7 || number == 49) ScreenCursor(-1);
  // The quiz stops here after asking the stage for it with command 148; `host.game` stays empty,
  // and EndMiniGame reads a default final result for it.
  if (number == kQuizGame) {
    if (Tqe_MsgSender* sender = Sender()) sender->SendCmd148(13, 0, {}, 0);
    return;
  }
  if (factory && factory->create) {
    // The factory is remembered only if it really made a game; a null result leaves the host
    // empty. The placeholder below is for numbers without a usable factory.
    host.game = factory->create(start);
    if (host.game) host.factory = factory;
  } else if (HasRow(number)) {
    host.game = std::make_unique<PlaceholderGame>(number);
  }
}

// Leaves the game without an outcome: no practice report, no war result, and the head effect stays
// in the queue.
void Tqe_SceneCtrl::AbortMiniGame() {
  SceneKind = SavedSceneKind;
  QueueHeadUpWindows(true);
  MessageWindowMode1();
  const std::int32_t id = MiniGameId;
  if (id == 5 || id == 25 || id == 7) ScreenCursor(0);
  if (IsIn(id, {14, 47, 48, 52, 60})) FreeWeather();
  // Every running object goes, whatever its number: one left behind would run on unseen.
  HostState().Retire();
  MiniGameStamp = FrameClock;
  // An item game ends by clearing its flag; command 36 and the board game's port are for the other
  // games.
  if (Tqe_CommandForm* form = CommandFormIfMade(); form && form->ItemGameActive) {
    form->ItemGameActive = 0;
    return;
  }
  if (Tqe_MsgSender* sender = Sender()) sender->SendCmd36(5, 1);
  if (const auto& clear = MiniGameHostPortSet().clearBoardGameActive) clear();
}

namespace {

// The head effect of the queue, as the end reads it.
struct Head {
  // False when the queue is empty or its first entry is null; kind and index then stay 0, which
  // matches neither effect kind tested here.
  bool present = false;
  std::uint8_t kind = 0;
  std::int32_t index = 0;
};

// Passes the result on with the index of the head effect. A set port replaces the event pack
// entirely, and without a head effect nothing is passed.
void WarResult(const Head& head, std::int32_t won) {
  if (!head.present) return;
  if (const auto& port = MiniGameHostPortSet().warResult) return port(won, head.index);
  if (TVex_EventPack* pack = EventPack()) pack->RunWarResult(won, head.index);
}

// Step 6 of the end: the outcome of the game by its number. `result` may be changed by the step.
void ApplyOutcome(std::int32_t id, bool inTime, const Head& head, const MiniGameFinal& final, std::int32_t& result) {
  const bool practice = head.kind == kPracticeEffectKind;
  const std::uint16_t faction = OwnFaction();
  switch (id) {
    case 1:
      if (!inTime) break;
      if (result == 1) {
        if (practice) {
          Practice(4, 1);
          Notice("基本内功熟练度加10，酒醉度加最大的一半"_gbk);
        } else {
          WarResult(head, 1);
        }
      } else if (practice) {
        Practice(4, 0);
        Notice("酒量尚需练习"_gbk);
      } else {
        WarResult(head, 0);
      }
      break;
    case 2: {
      if (!inTime) break;
      // Pairs of result and amount; the grade is the position counted from 1. A result of 7 gives
      // grade 3 and amount 12, while 6 matches no pair and gives grade 0 with the notice of
      // failure.
      static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 5> kGrades{
          {{3, 3}, {5, 8}, {7, 12}, {9, 17}, {11, 25}}};
      std::int32_t amount = 0;
      std::int32_t grade = 0;
      for (std::size_t g = 0; g < kGrades.size(); ++g) {
        if (kGrades[g].first != result) continue;
        grade = static_cast<std::int32_t>(g) + 1;
        amount = kGrades[g].second;
      }
      Practice(1, grade);
      if (amount == 0) {
        Notice("能力太差尚待加强"_gbk);
        break;
      }
      if (faction == 19) ArtNotice(19, kFootworkArt, amount);
      if (faction == 25) Notice(std::string("基本暗器熟练度加"_gbk) + Number(amount));
      if (faction == 36) Notice(std::string("搏击格斗熟练度加"_gbk) + Number(amount));
      break;
    }
    case 3:
    case 14: case 47: case 48: case 52: case 60:
    case 15:
    case 16:
    case 17:
      // These games pass their result on unchanged and have no report for practice.
      if (inTime && !practice) WarResult(head, result);
      break;
    case 4: {
      if (!inTime) break;
      std::int32_t amount = 0;
      if (result == 1) {
        practice ? Practice(3, 1) : WarResult(head, 1);
        if (faction == 11 || faction == 15) amount = 15;
        if (faction == 12 || faction == 19) amount = 12;
        if (faction == 32 || faction == 33 || faction == 36) amount = 10;
      } else {
        practice ? Practice(3, 0) : WarResult(head, 0);
        if (faction == 11 || faction == 19) amount = 3;
        if (IsIn(faction, {12, 15, 32, 33, 36})) amount = 2;
      }
      if (IsIn(faction, {11, 12, 15, 32, 36})) ArtNotice(faction, kFootworkArt, amount);
      if (faction == 19) Notice(std::string("基本轻功熟练度加"_gbk) + Number(amount));
      if (faction == 33) Notice(std::string("基本身法熟练度加"_gbk) + Number(amount));
      break;
    }
    case 5: {
      if (!inTime) break;
      // Rows of birds caught, grade and amount. Just the full counts match: 27 gives grade 30 and
      // amount 50, but 26 gives 0 and the notice of shame.
      static constexpr std::array<std::array<std::int32_t, 3>, 4> kBirds{
          {{9, 10, 5}, {18, 20, 20}, {27, 30, 50}, {36, 40, 100}}};
      std::int32_t grade = 0, amount = 0;
      for (const auto& row : kBirds) {
        if (row[0] != result) continue;
        grade = row[1];
        amount = row[2];
      }
      Practice(6, grade);
      amount != 0 ? ArtNotice(25, kNetArt, amount) : AshamedNotice();
      break;
    }
    case 6:
      if (!inTime) break;
      if (practice) Practice(2, result >= 1 && result <= 10 ? result : 0);
      result != 0 ? ArtNotice(32, kBladeArt, result * 10) : AshamedNotice();
      break;
    case 7:
      if (!inTime) break;
      // Capped at 127 in both report and notice, so 200 counts as 127. Results of 10 to 126 are
      // named as they are; 1 to 9 are reported as they are, but the notice names 5.
      if (result >= 127) {
        result = 127;
        Practice(5, 127);
        Notice(std::string("毒术熟练度加"_gbk) + Number(127));
      } else if (result >= 10) {
        Practice(5, result);
        Notice(std::string("毒术熟练度加"_gbk) + Number(result));
      } else if (result >= 1) {
        Practice(5, result);
        Notice(std::string("毒术熟练度加"_gbk) + Number(5));
      } else {
        Notice("门下弟子全都倒下，正在嘲笑你"_gbk);
      }
      break;
    case 8:
      if (!inTime) break;
      if (practice) {
        // The cap limits the notice too: 12 becomes 9 and is shown as 90. In a war the same 9 is
        // the least that wins.
        result = std::min(result, 9);
        Practice(7, result);
        if (faction == 10 || faction == 23) ArtNotice(faction, kFactionArt, result * 10);
      } else {
        WarResult(head, result >= 9 ? 1 : 0);
      }
      break;
    case 9:
      if (!inTime) break;
      // The outcome comes from the game's final letter, replacing whatever was in `result`.
      result = final.needleLetter == 'X' ? 1 : 0;
      // Repeated here because the line above has just overwritten the value set by
      // GameMasterResult.
      if (GameMasterFlag != 0) result = 1;
      if (!practice && result == 1)
        WarResult(head, 1);
      else
        Practice(8, result);
      break;
    case 11: {
      if (!inTime) break;
      // A second catch weighs three times a first, and a missing one counts as 0: 4 and 2 give 4 +
      // 3 * 2 = 10, shown as 100.
      const std::int32_t n = final.firstCatch.value_or(0) + 3 * final.secondCatch.value_or(0);
      Practice(10, n);
      Notice(std::string("基本内功熟练度上升"_gbk) + Number(n * 10) + std::string("点"_gbk));
      break;
    }
    case 12:
      if (!inTime) break;
      Practice(11, result);
      Notice(std::string("基本身法熟练度加"_gbk) + Number(result));
      Notice("门派技能熟练度加50"_gbk);
      break;
    case 13:
      if (!inTime) break;
      Practice(9, result);
      ArtNotice(25, kNetArt, result * 10);
      Notice("门派技能熟练度加50"_gbk);
      break;
    case 18:
    case 21: case 22: case 23: case 27: case 28: case 29: case 30: case 31: case 32:
    case 24: case 33: case 34: case 35:
      // This group has no time test, so its result counts however soon the game ends.
      if (!practice) WarResult(head, result);
      break;
    case 19:
      if (!inTime) break;
      result = final.needleLetter == 'X' ? 1 : 0;
      if (!practice) WarResult(head, result);
      break;
    case 20:
      if (!inTime) break;
      // Here 0 is the winning outcome; it is turned round to the 1 for won that the war result
      // expects.
      result = final.magicOutcome == 0 ? 1 : 0;
      if (!practice) WarResult(head, result);
      break;
    case 25:
      // Any result other than 0 is a win, unlike game 26 below, which wants exactly 10.
      if (!practice) WarResult(head, result == 0 ? 0 : 1);
      break;
    case 26:
      if (!practice) WarResult(head, result == 10 ? 1 : 0);
      break;
    case 46:
      if (practice) break;
      result = result >= 7 ? 1 : 0;
      WarResult(head, result);
      break;
    case 49:
      if (head.kind == kGameEffectKind) WarResult(head, result >= 25 ? 1 : 0);
      break;
    case 53:
      if (!inTime || practice) break;
      // The two catches count alike here: 6 and 4 reach the 10 needed, 6 and 3 do not.
      result = final.firstCatch.value_or(0) + final.secondCatch.value_or(0) >= 10 ? 1 : 0;
      WarResult(head, result);
      break;
    case 54:
      if (!inTime || practice) break;
      result = final.fruitScore.value_or(0) >= 20 ? 1 : 0;
      WarResult(head, result);
      break;
    default:
      break;
  }
}

// The game master's results (step 5 of the end).
void GameMasterResult(std::int32_t id) {
  if (GameMasterFlag == 0) return;
  if (IsIn(id, {3, 9, 14, 16, 17, 19, 22, 23, 25, 27, 28, 30, 31, 32})) MiniGameResult = 1;
  if (id == 26) MiniGameResult = 10;
  if (id == 46) MiniGameResult = 7;
  if (id == 49) MiniGameResult = 20;
}

}  // namespace

void Tqe_SceneCtrl::EndMiniGame() {
  // Item and board games end by way of the abort, so none of the outcome steps below run for them.
  if (ItemGameActive() || BoardGameActive()) {
    AbortMiniGame();
    FreeWeather();
    return;
  }
  SceneKind = SavedSceneKind;
  const std::int32_t id = MiniGameId;
  // True once at least 10000 ms have passed since the stamp; at 9999 the outcome cases that test
  // it do nothing.
  const bool inTime = FrameClock - MiniGameStamp >= kInTimeMs;
  QueueHeadUpWindows(true);
  MessageWindowMode1();
  GameMasterResult(id);

  // Copied out of the queue, so the later steps need not look at the effect again after
  // FinishEffect.
  Head head;
  if (!EffectQueue.empty() && EffectQueue.front()) {
    head.present = true;
    head.kind = EffectQueue.front()->Kind;
    head.index = EffectQueue.front()->EffectIndex;
  }
  MiniGameHostState& host = HostState();
  // Must be read before the game is retired below, as the outcome of several numbers rests on it.
  const MiniGameFinal final = host.game ? host.game->FinalResult() : MiniGameFinal{};
  ApplyOutcome(id, inTime, head, final, MiniGameResult);

  // The game's objects go (the object itself once its own call has returned).
  if (BirdGame(id) || id == 7 || id == 49) ScreenCursor(0);
  if (IsIn(id, {14, 47, 48, 52, 60})) FreeWeather();
  if (id == kQuizGame)
    if (const auto& quiz = MiniGameHostPortSet().freeQuizWindow) quiz();
  // When this call comes from the game itself under a MiniGameCall guard, the object is parked and
  // destroyed when the outermost guard ends.
  host.Retire();

  // Games 57 to 59 end with the notice alone: the head effect, the stamp, command 36 and the
  // cursor's activity are left as they are.
  if (id >= 57 && id <= 59) {
    SendWedding(kWeddingEnd);
    return;
  }
  // A practice game ends without this notice, as do the numbers excluded by
  // MiniGameWithoutNotices.
  if (!MiniGameWithoutNotices(id) && head.kind != kPracticeEffectKind) SendWedding(kWeddingEnd);
  if (head.present) FinishEffect();
  MiniGameStamp = FrameClock;
  if (Tqe_MsgSender* sender = Sender()) sender->SendCmd36(5, 1);
  if (Tqe_Cursor* cursor = GameCursor()) {
    // The port gets the old mode, so it has to run before the mode is cleared; a mode of 0 means
    // there is nothing to restore.
    if (const auto& restore = MiniGameHostPortSet().restoreCursorActivity; restore && cursor->ActivityMode != 0)
      restore(cursor->ActivityMode);
    cursor->ActivityMode = 0;
  }
}

}  // namespace xv
