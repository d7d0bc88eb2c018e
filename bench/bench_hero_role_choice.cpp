// The hero-role choice with a full line-up (five known members on the page's rows, a role chosen
// and its preview walking): 1,000 frames of its paint and hit test, beside 1,000 frames of the pet
// window's paint (background, walking pet and statistics), the other window of its kind a player
// keeps open.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "features/event_windows/rov_select_npc_role.h"
#include "features/pets/ny_pet_form.h"
#include "platform/cursor.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace {

constexpr int kHeroBenchFrames = 1000;
constexpr std::int32_t kFirstMemberId = 30001;

class HeroBenchHandler final : public xv::PaintHandler {
 public:
  std::int32_t PaintMouseX() const override { return 190; }
  std::int32_t PaintMouseY() const override { return 170; }
  void ClaimHit(xv::HitObject* object) override { hit = object; }
  xv::HitObject* hit = nullptr;
};

std::vector<xv::test::MrgEntrySpec> HeroBenchPictures() {
  std::vector<xv::test::MrgEntrySpec> pictures;
  std::uint16_t seed = 11;
  pictures.push_back({"merc02", xv::test::SeededMenuPicture(599, 422, seed)});
  pictures.push_back({"pad017", xv::test::SeededMenuPicture(536, 425, seed += 31)});
  for (const char* name : {"saf001", "saf002"}) pictures.push_back({name, xv::test::SeededMenuPicture(112, 30, seed += 31)});
  for (const char* name : {"pad006", "pad007", "pad008", "pad010", "pad011", "pad022", "pet002", "pet003"})
    pictures.push_back({name, xv::test::SeededMenuPicture(96, 20, seed += 31)});
  return pictures;
}

// Five members of the side, known and named, holding roles 1..5 of the first page; the own
// character with a pet.
struct HeroBenchWorld {
  HeroBenchWorld() : toolkit(HeroBenchPictures()) {
    xv::CreateUiSystem(std::make_unique<xv::platform::NullCursorDevice>());
    xv::Tqe_SceneCtrl& scene = xv::CreateSceneCtrl();
    xv::Tqe_ManManager& men = xv::CreateManManager();
    xv::Tqe_PlayerManager& players = xv::CreatePlayerManager();
    for (int i = 1; i <= xv::Trov_SelectNpcRole::kShownPicks; ++i) {
      const std::int32_t id = kFirstMemberId + i;
      men.AddMan(id);
      players.PlayerAt(players.AddPlayer(id))->Name = "member" + std::to_string(i);
      scene.HeroRolePicks[static_cast<std::size_t>(i)] = {id, static_cast<std::uint8_t>(i)};
    }
    xv::Tqe_Role& role = xv::CreateRole();
    role.Pets.Records[0].Kind = 52003;
    role.Pets.Records[0].Name = "Bao";
    role.Pets.Records[0].InUse = 1;
    role.Pets.CurrentSlot = 1;
  }
  ~HeroBenchWorld() {
    xv::DestroyRole();
    xv::DestroyPlayerManager();
    xv::DestroyManManager();
    xv::DestroySceneCtrl();
  }
  xv::test::ToolkitScope toolkit;
};

void BM_HeroChoiceFullLineUpFrames(benchmark::State& state) {
  HeroBenchWorld world;
  xv::Trov_SelectNpcRole choice;
  choice.SetVisible(true);
  choice.ChooseRole(3);
  HeroBenchHandler handler;
  for (auto _ : state) {
    for (int frame = 0; frame < kHeroBenchFrames; ++frame) {
      xv::FrameClock += 20;
      choice.PaintAndHitTest(handler);
    }
    benchmark::DoNotOptimize(handler.hit);
  }
  state.SetItemsProcessed(state.iterations() * kHeroBenchFrames);
}
BENCHMARK(BM_HeroChoiceFullLineUpFrames)->Unit(benchmark::kMillisecond);

void BM_PetWindowFrames(benchmark::State& state) {
  HeroBenchWorld world;
  xv::Tny_PetForm form;
  form.SetVisible(true);
  HeroBenchHandler handler;
  for (auto _ : state) {
    for (int frame = 0; frame < kHeroBenchFrames; ++frame) {
      xv::FrameClock += 20;
      form.PaintAndHitTest(handler);
    }
    benchmark::DoNotOptimize(handler.hit);
  }
  state.SetItemsProcessed(state.iterations() * kHeroBenchFrames);
}
BENCHMARK(BM_PetWindowFrames)->Unit(benchmark::kMillisecond);

}  // namespace
