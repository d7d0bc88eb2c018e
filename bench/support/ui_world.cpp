/*
 * Sets up the game's global UI services on generated files, so that benchmarks can paint a
 * repeatable scene. The constructor writes the picture archive and glyphs first, then opens the
 * caches over them, creates the UI system and adds the parts asked for. Names and item numbers tie
 * the steps together: the pictures written are looked up again by name, and the icon files cover
 * the items that the bar and panel show. Paint runs one frame, and the destructor takes the global
 * state down again.
 */
#include "bench/support/ui_world.h"

#include <optional>
#include <string>

#include "battle/battle_ports.h"
#include "client/qe_gameset.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/rov_warkind_19_form.h"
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

// Only the pictures of the requested parts are written, so a part that looks up a new name needs
// its entry here under the same flag.
std::vector<test::MrgEntrySpec> MenuPictures(const UiWorldParts& parts) {
  std::vector<test::MrgEntrySpec> pictures;
  if (parts.windows) {
    for (int i = 0; i < kWindows; ++i) {
      // Widths cycle through 160 to 192 and heights through 110 to 128, so a size repeats only
      // after 20 windows; all fit inside the 200 x 130 window bounds.
      const std::int32_t w = 160 + 8 * (i % 5), h = 110 + 6 * (i % 4);
      pictures.push_back({"w" + std::to_string(100 + i),
                          test::SeededMenuPicture(w, h, static_cast<std::uint16_t>(1 + 37 * i))});
    }
  }
  if (parts.controlBar) {
    std::uint16_t seed = 3;
    // The seed is raised before each use, so the first picture gets 44 and the next 85, and no two
    // bar pictures share a seed.
    for (const BarPictureSize& p : kBarPictures)
      pictures.push_back({p.name, test::SeededMenuPicture(p.w, p.h, seed += 41)});
  }
  if (parts.battlegroundPanel) {
    std::uint16_t seed = 5;
    pictures.push_back({"war19_01", test::SeededMenuPicture(800, 156, seed)});
    for (const char* name : {"Dota50", "Dota114", "Dota53", "Dota51", "Dota49", "Dota116", "Dota57", "Dota58", "Dota54"})
      pictures.push_back({name, test::SeededMenuPicture(36, 36, seed += 29)});
    for (const char* name : {"war19_02", "war19_04", "war19_03"}) pictures.push_back({name, test::SeededMenuPicture(185, 17, seed += 29)});
    // Each pass writes one picture of both icon families: i = 1 gives Dota64 and Dthing1, i = 12
    // gives Dota75 and Dthing12.
    for (int i = 1; i <= 12; ++i) {
      pictures.push_back({"Dota" + std::to_string(63 + i), test::SeededMenuPicture(14, 14, seed += 29)});
      pictures.push_back({"Dthing" + std::to_string(i), test::SeededMenuPicture(14, 14, seed += 29)});
    }
  }
  return pictures;
}

// The own hero of record 1 on map 17001 (group A): hero 1, 12 status icons and 12 item effects,
// six items, skills learned.
void AddBattlegroundPanel() {
  BattlePortSet().ownMapId = [] { return 17001; };
  // The same number as PlayerId in record 1 below, which marks that record as the own character's;
  // change both together.
  BattlePortSet().ownCharacterId = [] { return 7; };
  // The cache is looked up at each call, not captured, so it has to exist whenever the panel asks
  // for a picture.
  BattlegroundPortSet().pictureByName = [](std::string_view name) { return CachePicDB().PictureByName(name); };
  BattlefieldPlayer& own = BattlefieldPlayerRecord(1);
  own.PlayerId = 7;
  own.Hero = 1;
  own.Level = 9;
  own.AttackLow = 30, own.AttackHigh = 45, own.AttackBonus = 6, own.Attribute2 = 12, own.Attribute2Bonus = -2;
  own.Experience = 400, own.ExperienceNeeded = 1000, own.Gold = 1234;
  own.HitPoints = 300, own.MaxHitPoints = 500, own.Power = 80, own.MaxPower = 120;
  own.SkillLevels = {1, 2, 1, 1, 0};
  own.UnspentPoints = 1;
  // Item numbers start at 40001 and must stay within the eight, up to 40008, for which the
  // constructor makes icons.
  for (std::size_t k = 0; k < own.Items.size(); ++k) own.Items[k] = {static_cast<std::uint16_t>(40001 + k), 3};
  for (std::size_t k = 0; k < own.Effects.size(); ++k) own.Effects[k] = {static_cast<std::uint8_t>(1 + k % 2), 0, 0};
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  panel.OwnRecord = panel.ShownRecord = 1;
  // Icon numbers start at 1, matching the picture names that MenuPictures writes; slot 0 holds
  // icon 1.
  for (std::size_t k = 0; k < kStatusIconSlots; ++k) {
    panel.StatusIcons[k] = static_cast<std::int32_t>(1 + k);
    panel.ItemEffectIcons[k] = static_cast<std::int32_t>(1 + k);
  }
  panel.ItemEffectCount = 12;
  panel.SetVisible(true);
}

// Needs the picture cache and the UI system to exist already, since it looks up a picture and
// registers the bar with the menu handler. The hooks return constants, so the gauges and texts
// have the same input on each run.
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

// The two flags are kept because the destructor must undo just the parts that were added.
UiWorld::UiWorld(const test::TempDir& root, platform::BackSurface& back, UiWorldParts parts)
    : controlBar_(parts.controlBar), panel_(parts.battlegroundPanel) {
  // The archive has to be on disk before CreateCachePicDB opens it below.
  root.Write("pic/menu.mrg", test::BuildMrgArchive(MenuPictures(parts)));
  test::WritePatternGlyphs(root.path());
  ResolveResourceRoot(root.path().string() + "/");
  SetChineseType(0);
  SetScriptMode(0);
  CreateChinese(GlyphCacheConfigFor(parts.videoMemoryClass));
  CreateCachePicDB("pic\\menu.mrg", MenuBlockBudgetFor(2));
  const MenuSurfaceBudget budget = MenuSurfaceBudgetFor(parts.videoMemoryClass);
  CachePicDB().SetSurfaceBudget(budget.bytes, budget.direct);
  // The game is handed a view of the surface, so `back` should outlive this object, whose
  // destructor clears the view.
  SetGameBackSurface(ViewOf(back));
  if (parts.controlBar || parts.battlegroundPanel) {
    std::vector<test::FixtureItem> items;
    for (std::uint16_t i = 0; i < 8; ++i) items.push_back({static_cast<std::uint16_t>(40001 + i), 20});
    icons_ = std::make_unique<test::ItemIconScope>(root, items);
  }
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  if (parts.controlBar) AddControlBar();
  if (parts.battlegroundPanel) AddBattlegroundPanel();
  if (parts.windows) {
    std::string caption;
    // Steps of 7 through the 94 printable characters from '!' to '~' repeat none within 67 bytes,
    // as 7 and 94 share no factor: the caption starts with '!', '(' and '/'. All windows share it,
    // so a frame draws many glyphs but few different ones.
    for (int c = 0; c < kCaptionBytes; ++c) caption += static_cast<char>('!' + (c * 7) % 94);
    for (int i = 0; i < kWindows; ++i) {
      auto window = std::make_unique<test::PictureWindow>();
      // The differing remainders scatter the windows so that they overlap: window 0 sits at (0, 0)
      // and window 29 at (540, 130).
      window->SetBounds(20 * (i % 6) + 110 * (i % 5), 15 * (i / 6) + 70 * (i % 7), 200, 130);
      window->SetBorderWidth(4);
      window->TitleHeight = 10;
      window->Picture = CachePicDB().PictureByName("w" + std::to_string(100 + i));
      window->Transparent = static_cast<std::uint8_t>(i % 2);
      window->SetCaption(caption);
      window->SetFontColor(0xFFFF);
      MenuHandler()->AddWindow(window.get());
      // Showing is only queued here; the single ProcessQueues call after the loop handles the
      // requests before the first Paint.
      MenuHandler()->QueueShow(window.get());
      windows_.push_back(std::move(window));
    }
    MenuHandler()->ProcessQueues();
  }
  // Over the panel's attack button, whose help text is drawn.
  MenuHandler()->SetMousePos(parts.battlegroundPanel ? 660 : 400, parts.battlegroundPanel ? 500 : 300);
}

UiWorld::~UiWorld() {
  if (controlBar_) {
    // The bar leaves the handler before it is destroyed, so the handler keeps no pointer to a dead
    // window.
    if (Tqe_ControlForm* bar = ControlForm()) MenuHandler()->RemoveWindow(bar);
    DestroyControlForm();
    ControlFormServices() = {};
    DestroyGameSet();
  }
  if (panel_) {
    FreeBattlegroundPanel();
    // The records and ports are global and would otherwise carry over into the next benchmark.
    ResetBattlefieldData();
    ResetBattlegroundPorts();
    ResetBattlePorts();
  }
  // The handler was given plain pointers while this vector owns the windows, so they are destroyed
  // while the handler still exists.
  windows_.clear();
  DestroyUiSystem();
  icons_.reset();
  SetGameBackSurface({});
  DestroyCachePicDB();
  DestroyChinese();
  FreeGlyphFiles();
  ResetResourceRootsForTests();
}

// Hover is settled before painting, so the help text matches the mouse position; the cache ages
// last, once the frame's pictures have been used.
void UiWorld::Paint() {
  MenuHandler()->TrackHover();
  MenuHandler()->PaintWindows();
  CachePicDB().AgeCache();
}

}  // namespace xv::bench
