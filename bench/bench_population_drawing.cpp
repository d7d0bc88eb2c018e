// The map's population in the map view: the draw list built from 300 men in view and 800 NPCs,
// the bodies drawn and the overlay passes (icons, bubbles, effects, names and titles, the NPCs'
// names and shouts) on a painter that draws nothing; and one NPC tick over 3200 walking and
// shouting NPCs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "client/qe_gameset.h"
#include "world/characters/man_painter.h"
#include "world/characters/population_drawing.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/world_population.h"
#include "world/view/qe_map_ctrl.h"

namespace {

// Builds a crowded map out of the global managers and times two jobs on it: collecting and drawing
// one frame, and one tick of the NPC manager. The painter's methods are empty or nearly so, which
// leaves the cost of choosing and preparing what to draw, without pixel work. A Population object
// creates the managers and installs the painter, and its destructor takes them down again. The
// tick benchmark creates just the NPC manager for itself.
class NullPainter final : public xv::ManPainter {
 public:
  void DressedFigure(void*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                     std::int32_t, const xv::AppearanceItems&) override {}
  void Figure(void*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool) override {}
  void Additive(const xv::Tqe_MemSur&, std::int32_t, std::int32_t, const xv::PixelRect&, const xv::PixelRect&) override {}
  void Keyed(const xv::Tqe_MemSur&, std::int32_t, std::int32_t, const xv::PixelRect&) override {}
  void CacheStretched(std::int32_t, const xv::PixelRect&, const xv::PixelRect&) override {}
  void CachePicture(std::int32_t, std::int32_t, std::int32_t) override {}
  void Fill(const xv::PixelRect&, std::int32_t) override {}
  void Glow(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void MaxGlow(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  // Marks the text pointer as used, so the compiler cannot drop the argument as dead.
  void Text(std::int32_t, std::int32_t, std::uint8_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
            std::string_view text) override {
    benchmark::DoNotOptimize(text.data());
  }
};

struct Population {
  Population() {
    // The painter is a member, so it is already constructed when the constructor body hands out
    // its address.
    xv::SetManPainter(&painter);
    xv::CreateGameSet().Options[64] = 1;
    xv::CreatePlayerManager();
    xv::CreateFactionManager();
    xv::CreateOrgManager();
    xv::CreateNpcManager();
    xv::CreateMapView();
    xv::Tqe_ManManager& men = xv::CreateManManager();
    for (int i = 0; i < 300; ++i) {
      xv::Tqe_Man& m = *men.ManAt(men.AddMan(1000 + i));
      // Thirty men to a row, ten rows: man 299 stands at x = 20 + 29 * 26 = 774, y = 20 + 9 * 58 =
      // 542.
      m.SetX(20 + (i % 30) * 26);
      m.SetY(20 + (i / 30) * 58);
      // The byte wraps, so man 256 gets 0 again and the men carry all 256 flag patterns.
      m.MarkFlags = static_cast<std::uint8_t>(i);
      m.StatusKind = static_cast<std::uint8_t>(i % 16);
      xv::Tqe_Player* p = m.Player();
      p->Name = "Player" + std::to_string(i);
      p->FactionId = static_cast<std::uint16_t>(10 + i % 30);
      if (i % 3 == 0) m.ShowChatBubble("a line of chat");
    }
    men.OwnMan = men.ManAt(0);
    xv::Tqe_NPCManager& npcs = *xv::NpcManager();
    for (int i = 0; i < 800; ++i) {
      xv::Tqe_NPC& n = *npcs.NpcAt(npcs.AddNPC(static_cast<std::uint16_t>(i), 101, "npc"));
      n.X = 10 + (i % 40) * 20;
      n.Y = 10 + (i / 40) * 30;
      n.ShoutText = "a shout";
    }
  }
  ~Population() {
    // Managers go in the reverse order of their creation, so each one is destroyed while those
    // made before it still exist. The painter is unhooked last, before the member itself dies.
    xv::DestroyManManager();
    xv::DestroyMapView();
    xv::DestroyNpcManager();
    xv::DestroyOrgManager();
    xv::DestroyFactionManager();
    xv::DestroyPlayerManager();
    xv::DestroyGameSet();
    xv::SetManPainter(nullptr);
  }
  NullPainter painter;
};

void BM_DrawListAndOverlays300Men800Npcs(benchmark::State& state) {
  Population world;
  xv::Tqe_MapCtrl& view = *xv::MapView();
  for (auto _ : state) {
    // The view outlives the iteration, so the count is reset to build each frame's list from the
    // start.
    view.DrawCount = 0;
    xv::ManManager()->AddMenToDrawList(0, 0);
    xv::NpcManager()->CollectVisible(0, 0);
    for (std::int32_t i = 0; i < view.DrawCount; ++i) xv::DrawPopulationObject(view, view.DrawItem(i));
    xv::DrawPopulationOverlays(view);
    benchmark::DoNotOptimize(view.DrawCount);
  }
}
BENCHMARK(BM_DrawListAndOverlays300Men800Npcs);

void BM_NpcTick3200(benchmark::State& state) {
  xv::CreateNpcManager();
  xv::Tqe_NPCManager& npcs = *xv::NpcManager();
  for (int i = 0; i < xv::Tqe_NPCManager::kSlots; ++i) {
    xv::Tqe_NPC& n = *npcs.NpcAt(npcs.AddNPC(static_cast<std::uint16_t>(i), 101, "npc"));
    n.HomeX = n.X = 100 + (i % 60) * 40;
    n.HomeY = n.Y = 100 + (i / 60) * 40;
    n.MotionKind = static_cast<std::uint8_t>(i % 6);
    n.WanderPause = 0;
    n.ShoutLines[0] = "shout";
  }
  for (auto _ : state) {
    // The clock moves 20 units before every tick, so time passes for the NPCs between iterations.
    xv::FrameClock += 20;
    npcs.Tick();
  }
  xv::DestroyNpcManager();
}
BENCHMARK(BM_NpcTick3200);

}  // namespace
