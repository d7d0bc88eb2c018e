#include "bench/support/ui_world.h"

#include <optional>
#include <string>

#include "client/qe_gameset.h"
#include "platform/cursor.h"
#include "resources/game_surfaces.h"
#include "resources/glyph_tables.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/resource_root.h"
#include "resources/script_setting.h"
#include "screens/qe_control_form.h"
#include "support/resources/mrg_writer.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/test_glyphs.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv::bench {
namespace {

// The pictures the bar draws, in sizes of the sample data's.
struct BarPictureSize {
  const char* name;
  std::int32_t w, h;
};
constexpr BarPictureSize kBarPictures[] = {
    {"yu001", 638, 22}, {"yu002", 384, 31}, {"yu003", 384, 86}, {"yu008", 252, 66}, {"yu009", 162, 108},
    {"yu010", 162, 66}, {"yu022", 146, 21}, {"yu023", 37, 24},  {"yu014", 136, 15}, {"yu015", 136, 15},
    {"yu016", 136, 15}, {"yu017", 136, 15}, {"yu041", 17, 17},  {"yu042", 17, 17},  {"yu043", 17, 17},
    {"yu044", 17, 17},  {"yu045", 17, 17},  {"yu046", 17, 17},  {"yu047", 17, 17},  {"yu011", 38, 19},
    {"yu004", 42, 31},  {"yu007", 38, 19},  {"yu006", 38, 18},  {"yu026", 36, 18},  {"yu024", 34, 18},
    {"yu025", 34, 18},  {"yu027", 26, 11},  {"yu028", 26, 11},  {"qbtn", 72, 36}};

std::vector<test::MrgEntrySpec> MenuPictures(const UiWorldParts& parts) {
  std::vector<test::MrgEntrySpec> pictures;
  if (parts.windows) {
    for (int i = 0; i < kWindows; ++i) {
      const std::int32_t w = 160 + 8 * (i % 5), h = 110 + 6 * (i % 4);
      pictures.push_back({"w" + std::to_string(100 + i),
                          test::SeededMenuPicture(w, h, static_cast<std::uint16_t>(1 + 37 * i))});
    }
  }
  if (parts.controlBar) {
    std::uint16_t seed = 3;
    for (const BarPictureSize& p : kBarPictures)
      pictures.push_back({p.name, test::SeededMenuPicture(p.w, p.h, seed += 41)});
  }
  return pictures;
}

void AddControlBar() {
  CreateGameSet();
  ControlFormHooks& h = ControlFormServices();
  h.own = [] {
    ControlBarOwn o;
    o.jing = 80, o.maxJing = 100, o.qi = 150, o.maxQi = 200, o.shen = 30, o.maxShen = 90;
    o.innerForce = 1000, o.maxInnerForce = 3000;
    o.x = 1200, o.y = 900, o.mapId = 1000, o.name = "Hero";
    return std::optional<ControlBarOwn>(o);
  };
  h.gameDate = [] { return std::optional<ControlBarDate>(ControlBarDate{3, 5, 17, 6, 2}); };
  h.localTime = [] { return platform::LocalDateTime{2026, 6, 1, 12, 30}; };
  Tqe_ControlForm& bar = CreateControlForm();
  bar.PlaceName = "Sample field";
  bar.NumbersShown = true;  // Ctrl held: all four gauge labels
  const std::int32_t button = CachePicDB().PictureByName("qbtn");
  for (int i = 0; i < 8; ++i) {
    bar.QuickButtons[static_cast<std::size_t>(i)]->Picture = button;
    bar.QuickButtons[static_cast<std::size_t>(i)]->Empty = 0;
  }
  // The hot-key cells show the items of the own character's slots.
  h.hotKeyEntry = [](int slot) {
    return std::optional<ControlHotKeyEntry>(ControlHotKeyEntry{static_cast<std::uint16_t>(40001 + slot), 0, 0, 0});
  };
  MenuHandler()->AddWindow(&bar);
  MenuHandler()->SetWindowVisible(&bar, true);
}

}  // namespace

UiWorld::UiWorld(const test::TempDir& root, platform::BackSurface& back, UiWorldParts parts)
    : controlBar_(parts.controlBar) {
  root.Write("pic/menu.mrg", test::BuildMrgArchive(MenuPictures(parts)));
  test::WritePatternGlyphs(root.path());
  ResolveResourceRoot(root.path().string() + "/");
  SetChineseType(0);
  SetScriptMode(0);
  CreateChinese(GlyphCacheConfigFor(parts.videoMemoryClass));
  CreateCachePicDB("pic\\menu.mrg", MenuBlockBudgetFor(2));
  const MenuSurfaceBudget budget = MenuSurfaceBudgetFor(parts.videoMemoryClass);
  CachePicDB().SetSurfaceBudget(budget.bytes, budget.direct);
  SetGameBackSurface(ViewOf(back));
  if (parts.controlBar) {
    std::vector<test::FixtureItem> items;
    for (std::uint16_t i = 0; i < 8; ++i) items.push_back({static_cast<std::uint16_t>(40001 + i), 20});
    icons_ = std::make_unique<test::ItemIconScope>(root, items);
  }
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  if (parts.controlBar) AddControlBar();
  if (parts.windows) {
    std::string caption;
    for (int c = 0; c < kCaptionBytes; ++c) caption += static_cast<char>('!' + (c * 7) % 94);
    for (int i = 0; i < kWindows; ++i) {
      auto window = std::make_unique<test::PictureWindow>();
      window->SetBounds(20 * (i % 6) + 110 * (i % 5), 15 * (i / 6) + 70 * (i % 7), 200, 130);
      window->SetBorderWidth(4);
      window->TitleHeight = 10;
      window->Picture = CachePicDB().PictureByName("w" + std::to_string(100 + i));
      window->Transparent = static_cast<std::uint8_t>(i % 2);
      window->SetCaption(caption);
      window->SetFontColor(0xFFFF);
      MenuHandler()->AddWindow(window.get());
      MenuHandler()->QueueShow(window.get());
      windows_.push_back(std::move(window));
    }
    MenuHandler()->ProcessQueues();
  }
  MenuHandler()->SetMousePos(400, 300);
}

UiWorld::~UiWorld() {
  if (controlBar_) {
    if (Tqe_ControlForm* bar = ControlForm()) MenuHandler()->RemoveWindow(bar);
    DestroyControlForm();
    ControlFormServices() = {};
    DestroyGameSet();
  }
  windows_.clear();
  DestroyUiSystem();
  icons_.reset();
  SetGameBackSurface({});
  DestroyCachePicDB();
  DestroyChinese();
  FreeGlyphFiles();
  ResetResourceRootsForTests();
}

void UiWorld::Paint() {
  MenuHandler()->TrackHover();
  MenuHandler()->PaintWindows();
  CachePicDB().AgeCache();
}

}  // namespace xv::bench
