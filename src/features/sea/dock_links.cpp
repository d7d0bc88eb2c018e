/*
 * Gives the dock windows one set of replaceable links and the helpers that call them. Each helper
 * tests its link first and falls back to a neutral answer, so callers need no checks of their own.
 * Text and window release have working fallbacks instead, and the picture helpers go straight to
 * the picture cache. The name tables and digit parsing at the end use no links.
 */
#include "features/sea/dock_links.h"

#include <array>
#include <limits>

#include "core/gbk_text.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/picture_names.h"
#include "ui/qe_gr_basic.h"

namespace xv {
namespace {

using namespace xv::literals;

// Indexed by skill number minus 1, so the order is fixed: skill 10 is the tenth entry.
constexpr std::array<std::string_view, 11> kLifeSkillNames{"伐木"_gbk, "工匠"_gbk, "织布"_gbk, "裁缝"_gbk,
                                                           "猎人"_gbk, "采矿"_gbk, "打铁"_gbk, "铸剑"_gbk,
                                                           "农夫"_gbk, "捕鱼"_gbk, "厨师"_gbk};
constexpr std::array<std::string_view, 8> kTypeNames{"小艇"_gbk,   "快艇"_gbk,       "虎级战船"_gbk, "龙级战船"_gbk,
                                                     "楼船"_gbk,   "铁甲大战船"_gbk, "幽灵快艇"_gbk, "爆炸船"_gbk};

}  // namespace

// Created on the first call and shared by all callers; a reset assigns over the same object, so
// references to it stay valid.
DockLinks& TheDockLinks() {
  static DockLinks links;
  return links;
}

void ResetDockLinks() { TheDockLinks() = DockLinks{}; }

namespace dock {

Bytes OwnName() {
  const auto& name = TheDockLinks().ownName;
  return name ? name() : Bytes();
}

// Without the link only a count of 0 or less is held.
bool Holds(std::uint16_t itemId, int count) {
  const auto& holds = TheDockLinks().holdsAtLeast;
  return holds ? holds(itemId, count) : count <= 0;
}

std::uint8_t LifeSkill(int skill) {
  const auto& level = TheDockLinks().lifeSkill;
  return level ? level(skill) : 0;
}

Bytes ItemName(std::uint16_t itemId) {
  const auto& name = TheDockLinks().itemName;
  return name ? name(itemId) : Bytes();
}

// The value is cleared only when one was there, so a call that finds none writes nothing. A
// pending 0 and no pending value both answer 0.
std::int32_t TakePendingValue() {
  const DockLinks& l = TheDockLinks();
  const std::optional<std::int32_t> value = l.pendingValue ? l.pendingValue() : std::nullopt;
  if (value && l.setPendingValue) l.setPendingValue(0);
  return value.value_or(0);
}

// Shares one slot with PendAskedShip: whichever is called last overwrites the other's value.
void PendShipType(std::uint8_t type) {
  if (const auto& set = TheDockLinks().setPendingValue) set(type);
}

void PendAskedShip(std::int32_t id) {
  if (const auto& set = TheDockLinks().setPendingValue) set(id);
}

void Register(Tqe_GrBasic& window, bool add) {
  if (const auto& reg = TheDockLinks().registerWindow) reg(window, add);
}

void SetModal(Tqe_GrBasic* window, bool modal) {
  if (const auto& set = TheDockLinks().setModal) set(window, modal);
}

void Focus(Tqe_GrBasic& widget) {
  if (const auto& focus = TheDockLinks().focus) focus(widget);
}

void Release(std::unique_ptr<Tqe_GrBasic> window) {
  if (!window) return;
  if (const auto& free = TheDockLinks().queueFree) {
    free(std::move(window));
    return;
  }
  // The window outlives this call, so it can be released from inside its own handler; the next
  // release destroys it.
  static std::unique_ptr<Tqe_GrBasic> kept;
  kept = std::move(window);
}

void Text(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t lineHeight, std::int32_t width,
          std::uint16_t back, std::uint16_t colour, bool large) {
  if (const auto& draw = TheDockLinks().drawText) {
    draw(text, x, y, lineHeight, width, back, colour, large);
    return;
  }
  // Only this fallback skips empty text; a set link receives it too.
  if (!ChineseExists() || text.empty()) return;
  if (large)
    Chinese().DrawStringLarge(x, y, 0, colour, back, width, lineHeight, text, GameBackSurface(), 1);
  else
    Chinese().DrawString(x, y, 0, colour, back, width, lineHeight, text, GameBackSurface(), 1);
}

// The -1 may be passed on as it is: both drawing helpers ignore negative pictures.
std::int32_t Picture(std::string_view name) { return CachePicDBExists() ? MenuPicture(name) : -1; }

void DrawPicture(std::int32_t picture, std::int32_t x, std::int32_t y) {
  if (picture < 0 || !CachePicDBExists()) return;
  CachePicDB().DrawPicture(picture, GameBackSurface(), x, y, true);
}

void DrawPicturePart(std::int32_t picture, std::int32_t left, std::int32_t top, std::int32_t right,
                     std::int32_t bottom, std::int32_t x, std::int32_t y) {
  if (picture < 0 || !CachePicDBExists()) return;
  CachePicDB().DrawPictureClipped(picture, GameBackSurface(), PixelRect{left, top, right, bottom}, x, y, true);
}

Bytes LifeSkillName(int skill) {
  return skill >= 1 && skill <= 11 ? Bytes(kLifeSkillNames[static_cast<std::size_t>(skill - 1)]) : Bytes();
}

Bytes ShipTypeName(int type) {
  return type >= 1 && type <= 8 ? Bytes(kTypeNames[static_cast<std::size_t>(type - 1)]) : Bytes();
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Stops at the first other character, so "12a" gives 12 and an empty text 0; call AllDigits first
// to tell these apart.
std::int32_t DigitsValue(std::string_view text) {
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    // Tested after each digit, so the 64-bit value can't overflow however long the text is.
    // "3000000000" passes the limit at its last digit and returns 2147483647.
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace dock
}  // namespace xv
