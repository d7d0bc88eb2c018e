// Small services of the scene controller that others call: prompt and cursor answers, the ban
// of actions on event maps, the game minute of the day, the text fireworks.
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_effects.h"
#include "world/view/particle_system.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kShipNameSubCode = 12;
constexpr std::uint8_t kJumpDirection = 4;
// Slots are numbered 1 to 10 and index TextFireworks directly, which leaves 0 free to mean that
// none was available.
constexpr int kFireworkSlots = 10;
constexpr int kFireworkStyles = 6;

// The action names after "此场景无法"; action 5 is the movement art.
constexpr std::array<std::string_view, 8> kActionBanNames = {"组队"_gbk, "PK"_gbk,    "切磋"_gbk,       "交易"_gbk,
                                                             "使用挪动仪"_gbk, "使用轻功"_gbk, "抓拿公敌"_gbk, "叫战"_gbk};

// Bit n bans action n, in the order of kActionBanNames. 0x20 is bit 5 alone, the movement art;
// 0x47 is bits 0, 1, 2 and 6; 0xFF bans all eight.
std::uint8_t ActionBanMask(std::uint16_t mapId) {
  if (mapId >= 15935 && mapId <= 15949) return 0x20;
  if (mapId == 17369) return 0xFF;
  if (mapId >= 17370 && mapId <= 17379) return 0x47;
  return 0;
}

// The decimal numbers of a text separated by '-', each at most 65535; none when one does not read.
std::optional<std::vector<std::uint16_t>> DashedNumbers(std::string_view text) {
  std::vector<std::uint16_t> numbers;
  while (true) {
    const std::size_t dash = text.find('-');
    const std::string_view part = text.substr(0, dash);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be digits, so "12a" and " 12" fail. "1000-" fails too, because an empty
    // part follows its dash.
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || value > 0xFFFF) return std::nullopt;
    numbers.push_back(static_cast<std::uint16_t>(value));
    if (dash == std::string_view::npos) return numbers;
    text.remove_prefix(dash + 1);
  }
}

// Appends the low 16 bits, low byte first: 1000 (0x03E8) goes out as E8 03.
void PutWord(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

}  // namespace

// More than a query: a banned action also shows the player a notice. On map 17370 action 6 is
// banned, as 0x47 >> 6 is 1, and action 3 is not, as 0x47 >> 3 is 8 with its lowest bit clear. The
// range test also protects the name lookup.
bool Tqe_SceneCtrl::IsActionBanned(std::int32_t action) const {
  if (action < 0 || action > 7 || !(ActionBanMask(MapId) >> action & 1)) return false;
  ShowNotice(Bytes("此场景无法"_gbk) + Bytes(kActionBanNames[static_cast<std::size_t>(action)]));
  return true;
}

std::int32_t Tqe_SceneCtrl::GameMinuteOfDay() const {
  // A game minute lasts 5000 ms, and GameClockBase counts quarter hours, 96 to a day. A base of
  // 100 gives 4 * 15 = 60, and 30 s later the result is 66. It stays below 1440 as long as
  // ClockBaseTick moves on with each quarter hour.
  return static_cast<std::int32_t>((FrameClock - ClockBaseTick) / 5000) + (GameClockBase % 96) * 15;
}

void Tqe_SceneCtrl::SendAnswerText(bool ok, std::string_view text) {
  // An answer of nothing but spaces is dropped; any other is sent as typed, with its outer spaces.
  const std::size_t first = text.find_first_not_of(' ');
  if (!ok || first == std::string_view::npos) return;
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage && stage->MsgSender()) stage->MsgSender()->SendTableGameCommand(kShipNameSubCode, text);
}

// Expects map, x and y, such as "1000-504-300". The coordinates are used as typed, without the
// cell conversion a portal makes. It shares the pending-change fields with RunPortal, so either
// one blocks the other.
void Tqe_SceneCtrl::OnJumpAnswer(bool ok, std::string_view text) {
  if (!ok) return;
  const std::optional<std::vector<std::uint16_t>> numbers = DashedNumbers(text);
  if (!numbers || numbers->size() != 3 || SendChangeScene) return;
  ChangeMap = (*numbers)[0];
  ChangeX = (*numbers)[1];
  ChangeY = (*numbers)[2];
  ChangeDir = kJumpDirection;
  ChangeTime = FrameClock;
  Bytes request("\x9B\x39", 2);
  for (const std::uint16_t n : *numbers) PutWord(request, n);
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->Commute().QueueMessage(request);
  SendChangeScene = 1;
}

void Tqe_SceneCtrl::OnHallTestAnswer(bool ok, std::string_view text) {
  if (BattleExists() || !ok) return;
  Tqe_MenuHandler* menus = MenuHandler();
  if (!menus) return;
  // A part that does not read stops the reading; what was stored before stays.
  const std::size_t dash = text.find('-');
  const auto readPart = [](std::string_view part, std::int32_t& into) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return false;
    into = value;
    return true;
  };
  // "300-60" stores both numbers, "300-x" just the first. Only the first dash divides, so "300--5"
  // stores -5 as the second.
  if (!readPart(text.substr(0, dash), menus->GmSceneId) || dash == std::string_view::npos) return;
  readPart(text.substr(dash + 1), menus->GmSeconds);
}

void Tqe_SceneCtrl::OnPlayerTargetPicked() {
  const Tqe_MenuHandler* menus = MenuHandler();
  const Tqe_ManManager* men = ManManager();
  const auto* man = menus ? dynamic_cast<const Tqe_Man*>(menus->Hit) : nullptr;
  // The picked object may be something other than a character, and may have left the manager
  // since; both cases end here, as does picking oneself.
  if (!man || !men || man->Id == men->OwnId || men->IndexOfId(man->Id) == -1) return;
  Bytes request("\x31\xB3\x01", 3);
  const auto id = static_cast<std::uint32_t>(man->Id);
  // The two words together form the 32-bit id, lowest byte first.
  PutWord(request, id & 0xFFFF);
  PutWord(request, id >> 16);
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->Commute().QueueMessage(request);
}

std::int32_t Tqe_SceneCtrl::LaunchTextFirework(std::int32_t x, std::int32_t y, std::string_view text,
                                               std::int32_t rockets) {
  return LaunchTextFirework(x, y, x, y, text, rockets);
}

std::int32_t Tqe_SceneCtrl::LaunchTextFirework(std::int32_t burstX, std::int32_t burstY, std::int32_t fireX,
                                               std::int32_t fireY, std::string_view text, std::int32_t rockets) {
  // The slot is taken before anything is drawn, so with all slots busy the call has no visible
  // effect. The length kept is in bytes, where a Chinese GBK character counts two.
  const std::int32_t slot = TakeTextFireworkSlot(text.size());
  if (slot == 0) return 0;
  // The screen points become the map points the burst and the firework take.
  if (const Tqe_MapCtrl* view = MapView()) {
    burstX += view->OriginX;
    burstY += view->OriginY;
    fireX += view->OriginX;
    fireY += view->OriginY;
  }
  if (TParticleSystem* particles = Particles()) particles->Burst(burstX, burstY, 0, rockets);
  // Styles start at 1, so a returned 0 can only mean that no slot was free. The caller gets the
  // style, not the slot.
  const auto style = static_cast<std::int32_t>(Random(kFireworkStyles)) + 1;
  if (const auto& launch = SceneEffectPortSet().launchTextFirework) launch(slot, fireX, fireY, style, text);
  TextFireworkShown = 1;
  return style;
}

// Takes the lowest free slot and marks it used; it stays taken until FreeTextFirework is called
// with its number.
std::int32_t Tqe_SceneCtrl::TakeTextFireworkSlot(std::size_t length) {
  std::int32_t slot = 1;
  while (slot <= kFireworkSlots && TextFireworks[static_cast<std::size_t>(slot)].InUse) ++slot;
  if (slot > kFireworkSlots) return 0;
  TextFireworks[static_cast<std::size_t>(slot)] = {true, static_cast<std::int32_t>(length)};
  return slot;
}

void Tqe_SceneCtrl::FreeTextFirework(std::int32_t slot) {
  // The 0 of a failed take is ignored here, like any other number outside the slots.
  if (slot >= 1 && slot <= kFireworkSlots) TextFireworks[static_cast<std::size_t>(slot)] = {};
}

}  // namespace xv
