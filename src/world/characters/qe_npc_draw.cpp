// Drawing an NPC: its figure from the map view's draw list, then its name (which makes it the
// window manager's hit object while the mouse is over it), bubble and shout line.
#include <array>
#include <string>

#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/man_painter.h"
#include "world/characters/qe_npc.h"
#include "world/characters/scene_link.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kNpcYellow = 0xFFE0;

bool NpcEventHides() {
  const auto& hides = TheNpcHooks().eventHidesNpcs;
  return hides && hides();
}

bool NpcDebugView() {
  const auto& debug = TheNpcHooks().debugView;
  return debug && debug();
}

// The hunted NPCs of the city event of kind three (the golden pigs) while it runs.
constexpr std::uint16_t kFirstEventNpc = 60028, kLastEventNpc = 60063;
constexpr std::uint8_t kPigHuntEvent = 3;
constexpr std::int32_t kPigFigure = 20435;

bool HuntedInPigEvent(std::uint16_t id) {
  if (id < kFirstEventNpc || id > kLastEventNpc) return false;
  const NpcHooks& hooks = TheNpcHooks();
  return hooks.eventRunning && hooks.eventRunning() && hooks.eventKind && hooks.eventKind() == kPigHuntEvent;
}

// The figure drawn: the kind's figure code, or the one the flag NPCs were given; on scenes the
// golden pig of the event of kind three or the disguise of the event of kind four.
std::int32_t NpcFigure(const Tqe_NPC& npc, bool scene) {
  if (npc.Id == 41288 && npc.AlternativeFigure != 0) return npc.AlternativeFigure;
  if (!scene) return npc.Kind.figure;
  if (HuntedInPigEvent(npc.Id)) return kPigFigure;
  const auto& eventFour = TheNpcHooks().isEventFourMap;
  return eventFour && eventFour() ? npc.AlternativeFigure : npc.Kind.figure;
}

}  // namespace

std::int32_t Tqe_NPC::NameColour() const {
  const std::int16_t g = Kind.nameColourValue;
  if (g > 350) return 0xFFFF;
  if (g < -350) return 0x07FF;
  return kNpcYellow;
}

void Tqe_NPC::DrawAt(std::int32_t cameraX, std::int32_t cameraY) {
  const std::uint8_t kind = TheSceneLink().SceneKind();
  const std::int32_t part = MotionState == 1 ? 1 : 2;
  ManPainter& painter = TheManPainter();
  const std::int32_t x = X - cameraX, y = Y - cameraY;
  if (kind == 0) {
    painter.Figure(static_cast<HitObject*>(this), x, y, NpcFigure(*this, false), part, Facing, Frame, true);
  } else if (kind == 1 || kind == 6 || kind == 8) {
    // The homes draw their NPCs small and as they are: the events' looks and their hiding belong
    // to the full-size towns.
    if (SmallFiguresOnMap(TheSceneLink().MapId()))
      painter.Figure(static_cast<HitObject*>(this), x, y, NpcFigure(*this, false), part, Facing, Frame, true);
    else if (!NpcEventHides())
      painter.Figure(static_cast<HitObject*>(this), x, y, NpcFigure(*this, true), part, Facing, Frame, false);
    if (BattleFlag == 1) painter.Text(x - 40, y - 60, 0, 0xF800, 0, 300, 15, "战役进行中"_gbk);
  }
}

void Tqe_NPC::DrawName(std::int32_t cameraX, std::int32_t cameraY) {
  const std::int32_t sx = X - cameraX - 40;
  std::int32_t sy = Y - cameraY - 100;
  ManPainter& painter = TheManPainter();
  const bool hidden = NpcEventHides();
  const std::uint8_t sect = Kind.sect;
  if (((sect >= 10 && sect <= 37) || (sect >= 52 && sect <= 54)) && !hidden)
    painter.Text(sx, sy, 0, 0x07E0, 0, 200, 15, SectName(sect));
  sy += 18;
  const std::int32_t colour = NameColour();
  // The hunted NPCs go by the event's label while the hunt runs (their own names come back
  // after it): the label is what the name line, the id beside it and the hit width measure.
  const std::string_view name = !hidden && HuntedInPigEvent(Id) ? std::string_view("黄金猪"_gbk) : std::string_view(Name);
  if (!hidden) {
    if (NpcDebugView()) {
      const std::string id = std::to_string(Id);
      painter.Text(sx + 8 * static_cast<std::int32_t>(name.size()), sy, 0, colour, 0, 200, 15, id);
    }
    painter.Text(sx, sy, 0, colour, 0, 200, 15, name);
  }
  if (Id == 41288) {
    int gate = 0;
    if (Number == 38) gate = 1;
    else if (Number == 39) gate = 2;
    else if (Number == 36) gate = 3;
    static constexpr std::array<std::string_view, 3> kRanks = {"冠军"_gbk, "亚军"_gbk, "季军"_gbk};
    if (gate >= 1) {
      painter.Text(sx, sy, 0, colour, 0, 160, 18, kRanks[static_cast<std::size_t>(gate - 1)]);
      if (const auto& owner = TheNpcHooks().gateOwnerText) painter.Text(sx, sy + 18, 0, kNpcYellow, 0, 160, 18, owner(gate));
      sy += 36;
    } else if (Number == 13 || Number == 14 || Number == 37) {
      // The union's statues carry the union's label while the rank record has one.
      const auto& label = TheNpcHooks().unionStatueLabel;
      if (const Bytes text = label ? label() : Bytes(); !text.empty()) {
        painter.Text(sx, sy, 0, colour, 0, 300, 50, text);
        sy += 36;
      }
    }
  }
  if (Tqe_MenuHandler* menu = MenuHandler()) {
    const std::int32_t mx = menu->MouseX, my = menu->MouseY;
    const std::int32_t width = 8 * static_cast<std::int32_t>(name.size());
    if (mx >= sx && mx < sx + width && my >= sy && my < sy + 15) menu->ClaimHit(this);
  }
  sy += 18;
  if (NpcDebugView() && (Id == 41073 || Id == 41074 || Id == 41231))
    painter.Text(sx, sy, 0, colour, 0, 200, 15, Bytes("原先编号:"_gbk) + std::to_string(Number));
  static constexpr std::array<std::string_view, 6> kCaptions = {
      "适合实战10万玩家"_gbk, "适合实战500万玩家"_gbk, "适合实战1千万玩家"_gbk,
      "适合实战5千万玩家"_gbk, "适合实战1亿玩家"_gbk, "适合实战1亿5千万玩家"_gbk};
  if (Id >= 56660 && Id <= 56665 && !hidden)
    painter.Text(X - cameraX - 60, Y - cameraY - 60, 0, kNpcYellow, 0, 160, 18, kCaptions[static_cast<std::size_t>(Id - 56660)]);
}

void Tqe_NPC::DrawBubble(std::int32_t cameraX, std::int32_t cameraY) {
  if (BubbleText.empty()) return;
  TheManPainter().Text(X + BubbleDx - cameraX + 20, Y + BubbleDy - cameraY + 10, 0, kNpcYellow, 0, 160, 18, BubbleText);
}

void Tqe_NPC::DrawShout(std::int32_t cameraX, std::int32_t cameraY) {
  ManPainter& painter = TheManPainter();
  if (!ShoutText.empty()) painter.Text(X - cameraX - 80, Y - cameraY - 170, 0, kNpcYellow, 0, 160, 18, ShoutText);
  if (Id < 56660 || Id > 56665) return;
  const auto& counter = TheNpcHooks().counter;
  const std::int32_t count = CounterSlot != 0 && counter ? counter(CounterSlot) : 0;
  if (count > 0) {
    Visible = 1;
    painter.Text(X - cameraX - 15, Y - cameraY - 20, 0, 0x001F, 0x07E0, 160, 18, std::to_string(count));
  } else {
    Visible = 0;
  }
}

}  // namespace xv
