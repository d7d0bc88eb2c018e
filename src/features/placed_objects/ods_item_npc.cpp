/*
 * Loads, animates and draws the placed objects: campfires, the wish tree, sand castles, work areas
 * and stalls. InstallItemNpcDrawing connects the code to the scene's hooks, through which objects
 * near the view enter the draw list, get their bodies drawn, then their overlays and the hovered
 * one's label, while the update hook advances their frames. Pictures sit in one shared store that
 * LoadItemNpcPictures fills kind by kind; a picture that is not there is skipped without an error,
 * so a kind has to be loaded before it can be seen. Object positions are world coordinates, and
 * the view's origin is subtracted before drawing.
 */
#include "features/placed_objects/ods_item_npc.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "features/placed_objects/ods_barbecue.h"
#include "features/placed_objects/scene_overlays.h"
#include "features/stalls/stall_objects.h"
#include "resources/game_surfaces.h"
#include "resources/pixel_routines.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "resources/screen_pictures.h"
#include "screens/qe_control_form.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/man_painter.h"
#include "world/characters/man_pictures.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

// Frame widths of the fire and grill strips. The fire width is also the height of a large fire's
// frame, and half of it the height of the smaller ones.
constexpr std::int32_t kFireWidth = 96, kGrillWidth = 144;
// Objects are collected by their anchor point, so this margin keeps those whose anchor is just
// outside the view while their picture still reaches into it.
constexpr std::int32_t kDrawMargin = 150;
constexpr std::int32_t kWorldAreaHeight = 490;
// Limit for the tree's FloatNumber, which AnimateTree raises by one at most every 1001 ms.
// Counting from 0, the lights burn for at least 300 seconds.
constexpr std::int16_t kTreeLightsOff = 300;
constexpr std::uint32_t kSignLineMs = 3000;
constexpr int kShowNamesOption = 64;  // the settings byte that shows all names on the map
// DrawItemNpcLabel turns the first into the second over a campfire, and TickItemNpcs turns it
// back.
constexpr std::int32_t kCampfireCursor = 51, kCampfireHoverCursor = 52;

constexpr std::string_view kArchive1 = "pic\\ItemNpc1.mrg", kArchive2 = "pic\\ItemNpc2.mrg";

// Light offsets of the wish tree's lights 1..39 from its top-left.
constexpr std::array<std::array<std::int16_t, 2>, 39> kTreeLights{{
    {89, 1},    {99, 38},   {81, 44},   {116, 62},  {106, 72},  {93, 84},   {76, 89},   {60, 99},
    {131, 88},  {116, 103}, {104, 115}, {88, 123},  {66, 130},  {48, 135},  {35, 143},  {147, 133},
    {129, 143}, {114, 159}, {89, 171},  {66, 177},  {41, 181},  {17, 183},  {165, 164}, {142, 180},
    {122, 195}, {92, 208},  {63, 217},  {38, 223},  {11, 230},  {179, 210}, {158, 224}, {135, 235},
    {99, 250},  {73, 258},  {42, 261},  {14, 265},  {193, 247}, {173, 264}, {141, 274},
}};

// The loaded pictures by entry name and the kinds whose sets are loaded.
struct ItemNpcPictures {
  // An entry is created before its picture is loaded, so its presence alone proves nothing and Pic
  // tests the size as well. Map entries do not move when others are added, so handed-out pointers
  // last until the store is freed.
  std::map<std::string, Tqe_Mem8bit, std::less<>> byName;
  std::array<bool, 256> loaded{};
};

// Empty until the first load and again after FreeItemNpcPictures, so readers have to expect null.
std::unique_ptr<ItemNpcPictures>& Pictures() {
  static std::unique_ptr<ItemNpcPictures> pictures;
  return pictures;
}

// Null for an unknown name, for an entry without pixels and before any load; the drawing code
// relies on this and skips the picture.
const Tqe_Mem8bit* Pic(std::string_view name) {
  const ItemNpcPictures* pictures = Pictures().get();
  if (pictures == nullptr) return nullptr;
  const auto it = pictures->byName.find(name);
  if (it == pictures->byName.end() || it->second.Width() <= 0 || it->second.Height() <= 0) return nullptr;
  return &it->second;
}

void Load(ItemNpcPictures& pictures, std::string_view archive, const std::string& name) {
  if (pictures.byName.contains(name)) return;
  LoadManArchivePicture(archive, name, pictures.byName[name]);
}

// Pads with zeros to the given digits: "TL", 7 and 2 give "TL07".
std::string Numbered(std::string_view stem, int n, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", digits, n);
  return std::string(stem) + buffer;
}

// The cast to the HitObject base comes before the step to a void pointer, because that pointer
// keeps no type and the base part may lie at another address than the whole object.
void* HoverTarget(const ItemNpc& item) { return static_cast<HitObject*>(const_cast<ItemNpc*>(&item)); }

// Accepts a null picture so that callers can pass the result of Pic directly; a null rect means
// the whole picture.
void DrawHover(const ItemNpc& item, const ItemNpcCanvas& canvas, std::int32_t x, std::int32_t y, const Tqe_Mem8bit* picture,
               const PixelRect* rect = nullptr) {
  if (picture == nullptr) return;
  const PixelRect whole{0, 0, picture->Width(), picture->Height()};
  canvas.out.DrawClippedWithHover(HoverTarget(item), canvas.mouseX, canvas.mouseY, x, y, *picture, rect ? *rect : whole, 1);
}

void DrawCampfire(const ItemNpc& fire, std::int32_t sx, std::int32_t sy, const ItemNpcCanvas& canvas) {
  static constexpr std::array<std::string_view, 3> kFires{"bfire", "mfire", "sfire"};
  static constexpr std::array<std::string_view, 5> kGrills{"gempty", "gother", "gfish", "gchick", "gpig"};
  if (fire.State <= 2) {
    const std::int32_t height = fire.State == 0 ? kFireWidth : kFireWidth / 2;
    const PixelRect rect{fire.Frame * kFireWidth, 0, fire.Frame * kFireWidth + kFireWidth, height};
    // The smaller fires start 48 pixels lower, so that both sizes end at sy + 96.
    DrawHover(fire, canvas, sx, fire.State == 0 ? sy : sy + 48, Pic(kFires[fire.State]), &rect);
    // The campfire lights its surroundings only at night and while the own man is on the scene's
    // map.
    if (canvas.night && canvas.light != nullptr && canvas.ownOnMap)
      AddNightGlow(*canvas.light, fire.Grade, fire.Frame, sx + 45, sy + 60);
  }
  // The grill runs on Frame2, apart from the flames' Frame, and is drawn after them so that it
  // lies on top.
  if (fire.SubKind >= 1 && fire.SubKind <= 5) {
    const PixelRect rect{fire.Frame2 * kGrillWidth, 0, fire.Frame2 * kGrillWidth + kGrillWidth, kGrillWidth};
    DrawHover(fire, canvas, sx - 20, sy - 30, Pic(kGrills[fire.SubKind - 1u]), &rect);
  }
}

void DrawWishTree(const ItemNpc& tree, std::int32_t sx, std::int32_t sy, const ItemNpcCanvas& canvas) {
  DrawHover(tree, canvas, sx, sy, Pic("XMasTree"));
  // Unlike the campfire, the tree glows at any hour, until its counter reaches the limit.
  if (tree.FloatNumber < kTreeLightsOff && canvas.light != nullptr && canvas.ownOnMap)
    AddNightGlow(*canvas.light, 3, tree.Frame, sx + 105, sy + 310);
  DrawHover(tree, canvas, sx - 80, sy + 210, Pic("snowpm5"));
  DrawHover(tree, canvas, sx + 160, sy + 210, Pic("snowpm4"));
}

void DrawCastle(const ItemNpc& castle, std::int32_t sx, std::int32_t sy, const ItemNpcCanvas& canvas) {
  if (castle.Grade == 0 || castle.SubKind < 1 || castle.SubKind > 3) return;
  // Grades 1 and 2 share the first column and later ones use the grade less one: SubKind 2 at
  // Grade 5 shows "ksand24". The highest grade with a loaded picture is 7, in column 6.
  const int column = castle.Grade <= 2 ? 1 : castle.Grade - 1;
  DrawHover(castle, canvas, sx, sy, Pic("ksand" + std::to_string(castle.SubKind) + std::to_string(column)));
}

// State chooses the family of pictures and SubKind, counted from 1, the one within it; other
// values draw nothing. Trees are drawn once, the other families at three points.
void DrawWorkArea(const ItemNpc& area, std::int32_t sx, std::int32_t sy, const ItemNpcCanvas& canvas) {
  static constexpr std::array<std::string_view, 6> kTrees{"rTree1", "rTree2", "yTree1", "yTree2", "bTree1", "bTree2"};
  static constexpr std::array<std::string_view, 3> kOres{"sun", "moon", "star"};
  static constexpr std::array<std::string_view, 3> kSeeds{"rSeed", "ySeed", "bSeed"};
  // The row holds two x, y offsets; the first of the three points is the area's own position.
  const auto shape = WorkAreaShape(area.ShapeRow);
  const auto threePoints = [&](const Tqe_Mem8bit* picture, const PixelRect* rect) {
    DrawHover(area, canvas, sx, sy, picture, rect);
    DrawHover(area, canvas, sx + shape[0], sy + shape[1], picture, rect);
    DrawHover(area, canvas, sx + shape[2], sy + shape[3], picture, rect);
  };
  const std::int32_t f = area.Frame;
  switch (area.State) {
    case 1:
      if (area.SubKind >= 1 && area.SubKind <= 6) DrawHover(area, canvas, sx, sy, Pic(kTrees[area.SubKind - 1u]));
      return;
    case 2: {
      // The fish changes with the frame: 1 and 4 show the first strip, 2 and 5 the second, the
      // rest the third. Frames lie below each other, so frame 4 reads rows 384..479.
      const std::string_view fish = f == 1 || f == 4 ? "rfish" : f == 2 || f == 5 ? "bfish" : "yfish";
      const PixelRect rect{0, f * 96, 48, f * 96 + 96};
      threePoints(Pic(fish), &rect);
      return;
    }
    case 3: {
      if (area.SubKind < 1 || area.SubKind > 3) return;
      const PixelRect rect{0, f * 48, 96, f * 48 + 48};
      threePoints(Pic(kOres[area.SubKind - 1u]), &rect);
      return;
    }
    case 4:
      if (area.SubKind >= 1 && area.SubKind <= 3) threePoints(Pic(kSeeds[area.SubKind - 1u]), nullptr);
      return;
    default:
      return;
  }
}

// A stall is never the hovered object: plain keyed copies.
void DrawStall(const ItemNpc& stall, std::int32_t sx, std::int32_t sy, std::int32_t originX, std::int32_t originY,
               const ItemNpcCanvas& canvas) {
  if (stall.SubKind < 1 || stall.SubKind > 10) return;
  if (const Tqe_Mem8bit* body = Pic(Numbered("Vendor", stall.SubKind, 2))) DrawKeyedPicture(canvas.out, *body, sx, sy);
  // The sign has a world position of its own, so the origin is subtracted here and not taken over
  // from sx and sy.
  if (const Tqe_Mem8bit* sign = Pic("Vendor22")) DrawKeyedPicture(canvas.out, *sign, stall.SignX - originX, stall.SignY - originY);
}

// The next non-empty sign line after the shown one, wrapping; the shown one when no other.
std::uint8_t NextSignLine(const ItemNpc& stall) {
  for (std::uint8_t step = 1; step <= 5; ++step) {
    const std::uint8_t line = static_cast<std::uint8_t>((stall.SignLine + step) % 5);
    if (!stall.SignLines[line].empty()) return line;
  }
  return stall.SignLine;
}

void DrawStallSign(ItemNpc& stall, std::int32_t sx, std::int32_t sy, std::uint32_t now) {
  ManPainter& painter = TheManPainter();
  // The owner's name under the all-names option or while Ctrl is held in the world; a stall
  // without a sign keeps no owner name, and its label is the bare " 的摊位".
  const Tqe_ControlForm* bar = ControlForm();
  const Tqe_GameSet* settings = GameSet();
  if ((settings != nullptr && settings->Options[kShowNamesOption] != 0) || (bar != nullptr && bar->NumbersShown))
    painter.Text(sx + 110, sy - 70, 0, 0xFFE0, 0, 200, 15, stall.OwnerName + " " + std::string("的摊位"_gbk));
  // The name above is drawn even without a sign; the bubble needs a sign and a stall on or near
  // the screen.
  if (stall.HasSign == 0 || sx < -200 || sx > 1000 || sy < -120 || sy > 720) return;
  const Tqe_SceneCtrl* scene = SceneCtrl();
  const std::uint8_t kind = scene != nullptr ? scene->SceneKind : std::uint8_t{kSceneTileMap};
  const std::int32_t bubbleY = kind == kSceneTileMap ? sy - 140 : kind == kScenePicture ? sy - 155 : sy;
  std::int32_t textX = sx, textY = bubbleY + 15;
  // The bubble opens towards the wider side of the screen. A stall at sx 300 gets it at x 440 with
  // text at 462, one at sx 500 gets it at 490 with text at 500.
  if (sx < 400) {
    DrawMenuPicture(MenuPicture("vendor04"), sx + 140, bubbleY, true);
    textX = sx + 162;
  } else {
    DrawMenuPicture(MenuPicture("vendor03"), sx - 10, bubbleY, true);
  }
  // Lines advance only while the sign is drawn, and by one at a time, so a stall that was long out
  // of view goes on with its next line and does not skip ahead.
  if (now - stall.SignTick > kSignLineMs) {
    stall.SignTick = now;
    stall.SignLine = NextSignLine(stall);
  }
  painter.Text(textX, textY, 0, stall.SignColour, 0, 100, 25, stall.SignLines[stall.SignLine]);
}

void DrawCastleOverlay(const ItemNpc& castle, std::int32_t sx, std::int32_t sy, Tqe_PlainPic& out) {
  if (castle.FloatNumber != 0) {
    // FloatStep grows with each animation step, so the number rises as it ages.
    const std::int32_t y = sy - castle.FloatStep + 70;
    const std::int32_t n = castle.FloatNumber;
    // Only gains need a sign added, as negative numbers bring their own: 25 gives "+25" and -5
    // gives "-5".
    const std::string text = n > 0 ? "+" + std::to_string(n) : std::to_string(n);
    const std::int32_t colour = n >= 20 ? 0x07FF : n > 0 ? 0x07E0 : 0xF800;
    TheManPainter().Text(sx + 57, y, n >= 20 ? 1 : 0, colour, 0, 200, 20, text);
  }
  if (!castle.EffectOn) return;
  // Frames of 150 by 150 lie below each other in the strips. Three strips are added at the same
  // place, using the same frame.
  const PixelRect rect{0, castle.Frame * 150, 150, castle.Frame * 150 + 150};
  for (std::string_view strip : {"012", "374", "014"})
    if (const Tqe_Mem8bit* picture = Pic(strip)) DrawGlowRect(out, *picture, sx + 80, sy + 40, rect);
}

void DrawTreeLights(const ItemNpc& tree, std::int32_t sx, std::int32_t sy, Tqe_PlainPic& out,
                    const TOds_ItemNpcManager& manager) {
  if (tree.FloatNumber >= kTreeLightsOff) return;
  // Light 1 is handled apart from the pattern: it is dark on frame 0 and lit on the others, which
  // makes it blink.
  if (tree.Frame != 0)
    if (const Tqe_Mem8bit* first = Pic("TL01"))
      DrawGlowRect(out, *first, sx + kTreeLights[0][0], sy + kTreeLights[0][1], {0, 0, first->Width(), first->Height()});
  for (const std::uint8_t light : manager.LitLights) {
    // Light 1 was drawn above, and a number past 39 has no offset. Light n uses entry n - 1 of the
    // table.
    if (light < 2 || light > kTreeLights.size()) continue;
    if (const Tqe_Mem8bit* picture = Pic(Numbered("TL", light, 2)))
      DrawKeyedPicture(out, *picture, sx + kTreeLights[light - 1u][0], sy + kTreeLights[light - 1u][1]);
  }
}

bool OwnManOnSceneMap() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  const Tqe_ManManager* men = ManManager();
  // Answers true while the scene or the own man is unknown, so the glow is held back only when the
  // two maps are known to differ.
  if (scene == nullptr || men == nullptr || men->OwnMan == nullptr) return true;
  return men->OwnMan->MapId == scene->MapId;
}

// Without a stage or its random source the result is 0, which is still a valid choice for a
// positive n.
int RandomBelow(int n) {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr && stage->RandomBelow ? static_cast<int>(stage->RandomBelow(static_cast<std::uint32_t>(n))) : 0;
}

// Frame runs through its count and each wrap changes the lights. FloatNumber serves here as a
// counter of seconds, and at the limit the whole animation stops. The result is false throughout,
// so the tree is never removed by its own animation.
bool AnimateTree(ItemNpc& tree, std::uint32_t now, TOds_ItemNpcManager* manager) {
  if (tree.FloatNumber >= kTreeLightsOff) return false;
  if (now - tree.LastFrameTick > tree.FrameInterval) {
    if (++tree.Frame >= tree.FrameCount) {
      tree.Frame = 0;
      // A running chase takes its next step at each wrap with 40 ms frames; otherwise a random
      // pattern is asked for and the frames last 150 ms.
      if (manager != nullptr && manager->ChaseRunning) {
        manager->NextLightStep();
        tree.FrameInterval = 40;
      } else {
        if (manager != nullptr) manager->NewLightPattern(RandomBelow);
        tree.FrameInterval = 150;
      }
    }
    tree.LastFrameTick = now;
  }
  if (now - tree.LastSecondTick >= 1001) {
    ++tree.FloatNumber;
    tree.LastSecondTick = now;
  }
  return false;
}

// Returns true once, when the effect has run out, and TickItemNpcs then removes the castle. The
// floating number has no such result.
bool AnimateCastle(ItemNpc& castle, std::uint32_t now) {
  // One step per 81 ms at most; the effect and the floating number share this clock.
  if (now - castle.LastFrameTick < 81) return false;
  bool ended = false;
  if (castle.EffectOn) {
    if (castle.FrameCount != 0) castle.Frame = static_cast<std::uint16_t>((castle.Frame + 1) % castle.FrameCount);
    // Frame2Count counts the effect's steps here and is no frame count. The 22nd step ends the
    // effect, after about 1.8 seconds.
    if (++castle.Frame2Count > 21) {
      castle.EffectOn = false;
      castle.Frame = 0;
      castle.FrameCount = 15;
      castle.Frame2Count = 0;
      ended = true;
    }
    castle.LastFrameTick = now;
  }
  // The number disappears on its 41st step, about 3.3 seconds after it started from step 0. Zero
  // means that no number is shown.
  if (castle.FloatNumber != 0 && ++castle.FloatStep > 40) {
    castle.FloatStep = 0;
    castle.FloatNumber = 0;
  }
  castle.LastFrameTick = now;
  return ended;
}

}  // namespace

void LoadItemNpcPictures(std::uint8_t kind) {
  if (!Pictures()) Pictures() = std::make_unique<ItemNpcPictures>();
  ItemNpcPictures& p = *Pictures();
  if (p.loaded[kind]) return;
  // Set before loading, so each kind is tried once even if a picture fails; only freeing the store
  // allows another try.
  p.loaded[kind] = true;
  switch (kind) {
    case kCampfireKind:
      for (const char* name : {"bfire", "mfire", "sfire", "gempty", "gother", "gfish", "gchick", "gpig"})
        Load(p, kArchive1, name);
      return;
    case kWishTreeKind:
      Load(p, kArchive1, "XMasTree");
      for (int light = 1; light <= 39; ++light) Load(p, kArchive1, Numbered("TL", light, 2));
      for (int man = 1; man <= 5; ++man) Load(p, kArchive1, "snowpm" + std::to_string(man));
      return;
    case kSandCastleKind:
      Load(p, kArchive2, "ksand00");
      // These loops give "ksand11" to "ksand36", the names DrawCastle builds, so its limits and
      // these have to change together.
      for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 6; ++column) Load(p, kArchive2, "ksand" + std::to_string(row) + std::to_string(column));
      Load(p, "pic\\KongFu.mrg", "012");
      Load(p, "pic\\KongFu.mrg", "014");
      Load(p, "pic\\KongFu6.mrg", "374");
      return;
    case kWorkAreaKind:
      for (const char* name : {"sun", "moon", "star", "rTree1", "rTree2", "yTree1", "yTree2", "bTree1", "bTree2", "yfish",
                               "rfish", "bfish"})
        Load(p, kArchive1, name);
      for (const char* name : {"rSeed", "ySeed", "bSeed"}) Load(p, kArchive2, name);
      return;
    case kStallItemKind:
      for (int k = 1; k <= 10; ++k) Load(p, kArchive2, Numbered("Vendor", k, 2));
      for (int k = 11; k <= 20; ++k) Load(p, kArchive2, "goods" + std::to_string(k));
      Load(p, kArchive2, "Vendor22");
      return;
    default:
      return;
  }
}

// Pointers obtained from ItemNpcPicture become invalid here. The loaded marks go with the
// pictures, so the next load starts afresh.
void FreeItemNpcPictures() { Pictures().reset(); }

const Tqe_Mem8bit* ItemNpcPicture(std::string_view name) { return Pic(name); }

// A true result asks the caller to remove the object; only the sand castle gives one.
bool AnimateItemNpc(ItemNpc& item, std::uint32_t now, TOds_ItemNpcManager* manager) {
  switch (item.Kind) {
    case kCampfireKind:
    case kWorkAreaKind:
      if (now - item.LastFrameTick > item.FrameInterval) {
        // A count of zero means no animation, and the test also keeps the modulo from dividing by
        // zero. Both frame numbers advance on the same tick but wrap at their own counts.
        if (item.FrameCount != 0) item.Frame = static_cast<std::uint16_t>((item.Frame + 1) % item.FrameCount);
        if (item.Frame2Count != 0) item.Frame2 = static_cast<std::uint16_t>((item.Frame2 + 1) % item.Frame2Count);
        item.LastFrameTick = now;
      }
      return false;
    case kWishTreeKind:
      return AnimateTree(item, now, manager);
    case kSandCastleKind:
      return AnimateCastle(item, now);
    default:
      return false;
  }
}

void DrawItemNpc(const ItemNpc& item, std::int32_t originX, std::int32_t originY, const ItemNpcCanvas& canvas) {
  const std::int32_t sx = item.Left - originX, sy = item.Top - originY;
  switch (item.Kind) {
    case kCampfireKind: return DrawCampfire(item, sx, sy, canvas);
    case kWishTreeKind: return DrawWishTree(item, sx, sy, canvas);
    case kSandCastleKind: return DrawCastle(item, sx, sy, canvas);
    case kWorkAreaKind: return DrawWorkArea(item, sx, sy, canvas);
    case kStallItemKind: return DrawStall(item, sx, sy, originX, originY, canvas);
    default: return;
  }
}

// The item is not const because a stall's sign moves on to its next line while being drawn.
// Campfires and work areas have no overlay.
void DrawItemNpcOverlay(ItemNpc& item, std::int32_t originX, std::int32_t originY, Tqe_PlainPic& out,
                        const TOds_ItemNpcManager& manager, std::uint32_t now) {
  const std::int32_t sx = item.Left - originX, sy = item.Top - originY;
  switch (item.Kind) {
    case kWishTreeKind: return DrawTreeLights(item, sx, sy, out, manager);
    case kSandCastleKind: return DrawCastleOverlay(item, sx, sy, out);
    case kStallItemKind: return DrawStallSign(item, sx, sy, now);
    default: return;
  }
}

void DrawItemNpcLabel(const ItemNpc& item, std::int32_t originX, std::int32_t originY) {
  const std::int32_t sx = item.Left - originX, sy = item.Top - originY;
  ManPainter& painter = TheManPainter();
  const auto label = [&](std::int32_t dx, std::int32_t dy, std::int32_t colour, std::string_view text) {
    painter.Text(sx + dx, sy + dy, 0, colour, 0, 200, 20, text);
  };
  switch (item.Kind) {
    case kCampfireKind:
      label(25, 90, 0xFFE0, "营火堆"_gbk);
      // Drawing the label also changes the cursor, but only from the campfire cursor, so other
      // cursors are left alone.
      if (Tqe_Cursor* cursor = GameCursor(); cursor != nullptr && cursor->Kind == kCampfireCursor)
        cursor->SetKind(kCampfireHoverCursor);
      return;
    case kWishTreeKind: return label(70, 330, 0xFFE0, "圣诞许愿树"_gbk);
    case kSandCastleKind:
      label(24, 85, 0xF81F, item.Name);
      return label(24, 105, 0xFFE0, std::string("完成度:"_gbk) + std::to_string(item.State) + "%");
    case kWorkAreaKind: return label(32, 25, 0xFFE0, item.Name);
    default: return;
  }
}

void AddNightGlow(Tqe_PlainPic& light, std::uint8_t size, std::uint16_t frame, std::int32_t x, std::int32_t y) {
  // The glow of sizes 1..4 is one of the shared light masks, its second frame on odd item frames.
  if (size == 0) return;
  MergeLightMask(light, size, frame % 2, x, y);
}

void DrawGlowRect(Tqe_PlainPic& out, const Tqe_MemSur& picture, std::int32_t x, std::int32_t y, const PixelRect& rect) {
  // Clipped to the picture and to the world area above the control bar, then added.
  const std::int32_t w = std::min(rect.right, picture.Width()) - rect.left;
  const std::int32_t h = std::min(rect.bottom, picture.Height()) - rect.top;
  // The cut shifts source and target alike: at x -10 with rect.left 0, ten columns are dropped and
  // drawing starts at screen x 0. The negated rect edges guard against a rect that starts outside
  // the picture.
  const std::int32_t cutLeft = std::max({0, -x, -rect.left}), cutTop = std::max({0, -y, -rect.top});
  // At y 400 a height of 150 reaches 550, so the last 60 rows are cut at the limit of 490.
  const std::int32_t cutRight = std::max(0, x + w - kScreenPicWidth), cutBottom = std::max(0, y + h - kWorldAreaHeight);
  const PixelRect r{rect.left + cutLeft, rect.top + cutTop, rect.left + w - cutRight, rect.top + h - cutBottom};
  if (r.left >= r.right || r.top >= r.bottom) return;
  out.DrawAdditiveClipped(x + cutLeft, y + cutTop, picture, r, 1);
}

void CopyKeyedToBackSurface(const Tqe_MemSur& picture, const PixelRect& rect, std::int32_t x, std::int32_t y) {
  const SurfaceView& back = GameBackSurface();
  if (back.pixels == nullptr || picture.Pixels() == nullptr) return;
  // The rect is first limited to the picture and the target point moved by the same amount, so the
  // remaining pixels stay in place.
  PixelRect r{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, picture.Width()),
              std::min(rect.bottom, picture.Height())};
  std::int32_t dx = x + (r.left - rect.left), dy = y + (r.top - rect.top);
  // A target left of the surface gives up source columns: dx -5 moves the left edge by 5 and
  // copies to column 0. The top edge works alike.
  if (dx < 0) r.left -= dx, dx = 0;
  if (dy < 0) r.top -= dy, dy = 0;
  // Has to follow the corrections above, as the room left on the surface is measured from the
  // final dx and dy.
  r.right = std::min(r.right, r.left + (back.width - dx));
  r.bottom = std::min(r.bottom, r.top + (back.height - dy));
  if (r.left >= r.right || r.top >= r.bottom) return;
  CopyKeyed(picture.Pixels(), picture.Pitch(), back.pixels, back.pitch, r, dx, dy, 0);
}

void DrawKeyedPicture(Tqe_PlainPic& out, const Tqe_MemSur& picture, std::int32_t x, std::int32_t y) {
  out.DrawClipped(x, y, picture, {0, 0, picture.Width(), picture.Height()}, 1);
}

// The night runs across the turn of the day: 10, 11, 0, 1 and 2 count, 3 to 9 do not.
bool NightDoubleHour(std::uint8_t doubleHour) {
  return doubleHour <= 2 || doubleHour == 10 || doubleHour == 11;
}

void AddItemNpcsToDrawList(Tqe_MapCtrl& view) {
  const TOds_ItemNpcManager* manager = ItemNpcManager();
  if (manager == nullptr) return;
  const std::int32_t ox = view.OriginX, oy = view.OriginY;
  for (int slot = 0; slot < manager->HighWater(); ++slot) {
    const ItemNpc* item = manager->ItemNpcAt(slot);
    if (item == nullptr) continue;
    // With OriginX 1000 an anchor from x 850 on is accepted. The lower limit lies 60 pixels above
    // the window's bottom before the margin is added.
    if (item->AnchorX < ox - kDrawMargin || item->AnchorX >= ox + Tqe_MapCtrl::kWindowWidth + kDrawMargin ||
        item->AnchorY < oy - kDrawMargin || item->AnchorY >= oy + Tqe_MapCtrl::kWindowHeight - 60 + kDrawMargin)
      continue;
    // The drawing hooks cast the stored pointer straight back to ItemNpc, so entries of this
    // DrawKind must hold such a pointer.
    view.AddDrawItem(item, DrawKind::ItemNpc, 0, item->AnchorX, item->AnchorY);
  }
}

// Advances all objects, removes those that report their end, then settles what depends on them:
// the campfire cursor and the barbecue window.
void TickItemNpcs(TOds_ItemNpcManager& manager, std::uint32_t now, const HitObject* hovered) {
  bool anyHovered = false;
  for (int slot = 0; slot < manager.HighWater(); ++slot) {
    ItemNpc* item = manager.ItemNpcAt(slot);
    if (item == nullptr) continue;
    // Noted before the removal below, after which the item is not touched again.
    anyHovered = anyHovered || hovered == item;
    if (AnimateItemNpc(*item, now, &manager)) manager.RemoveItemNpc(item->Id, item->Kind);
  }
  Tqe_Cursor* cursor = GameCursor();
  if (!anyHovered && cursor != nullptr && cursor->Kind == kCampfireHoverCursor) cursor->SetKind(kCampfireCursor);
  // An empty slot means that the window's campfire is gone. CloseWindow also takes the window out
  // of the registry, so the next tick does not close it a second time.
  if (TOds_Barbecue* barbecue = Barbecue(); barbecue != nullptr && manager.ItemNpcAt(barbecue->CampfireSlot) == nullptr)
    barbecue->CloseWindow();
}

void InstallItemNpcDrawing() {
  SceneHooks& hooks = SceneHookSet();
  hooks.collectItemNpcs = [](Tqe_MapCtrl& view) {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    // Other kinds of scene show no placed objects, while an absent scene does not hold them back.
    // The wish lights need a scene for its map id.
    if (scene == nullptr || scene->SceneKind == kSceneTileMap || scene->SceneKind == kScenePicture)
      AddItemNpcsToDrawList(view);
    if (Tmir_WhishLightHandler* lights = WishLights(); lights != nullptr && scene != nullptr)
      lights->AddToDrawList(view, scene->MapId);
  };
  hooks.drawWishLight = [](const void* lantern, std::int32_t x, std::int32_t y) {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (lantern != nullptr && scene != nullptr && scene->MapId == kWishLanternMap)
      const_cast<Tmir_WishLight*>(static_cast<const Tmir_WishLight*>(lantern))->DrawInView(x, y, FrameClock, OwnManOnSceneMap());
  };
  hooks.drawItemNpc = [](const void* item, std::int32_t x, std::int32_t y) {
    if (item == nullptr || !ScreenPicturesExist()) return;
    const Tqe_SceneCtrl* scene = SceneCtrl();
    const Tqe_MenuHandler* menu = MenuHandler();
    // Without a menu handler the mouse counts as being at -1, -1, outside the screen.
    const ItemNpcCanvas canvas{ScreenPic(), &ScreenPic2(), scene != nullptr && NightDoubleHour(scene->DoubleHour),
                               OwnManOnSceneMap(), menu ? menu->MouseX : -1, menu ? menu->MouseY : -1};
    DrawItemNpc(*static_cast<const ItemNpc*>(item), x, y, canvas);
  };
  hooks.drawItemNpcOverlays = [](Tqe_MapCtrl& view) {
    TOds_ItemNpcManager* manager = ItemNpcManager();
    if (!ScreenPicturesExist()) return;
    // Walks the draw list and not the manager's slots, so overlays appear only for objects
    // collected for this view, in drawing order and after the hook for the bodies has done its
    // work.
    for (int i = 0; manager != nullptr && i < view.DrawCount; ++i)
      if (const TDrawItem& entry = view.DrawItem(i); entry.Kind == DrawKind::ItemNpc && entry.Obj != nullptr)
        DrawItemNpcOverlay(*const_cast<ItemNpc*>(static_cast<const ItemNpc*>(entry.Obj)), view.OriginX, view.OriginY,
                           ScreenPic(), *manager, FrameClock);
    const Tqe_MenuHandler* menu = MenuHandler();
    // The hit object can be of any type, so the casts find out whether it is a placed object or a
    // lantern; another type gives null and no caption.
    if (const auto* hovered = menu != nullptr ? dynamic_cast<const ItemNpc*>(menu->Hit) : nullptr)
      DrawItemNpcLabel(*hovered, view.OriginX, view.OriginY);
    if (const auto* lantern = menu != nullptr ? dynamic_cast<const Tmir_WishLight*>(menu->Hit) : nullptr)
      lantern->DrawCaption(view.OriginX, view.OriginY);
  };
  // The scene's arrows and trap go under the light with the map; the trap's NPC comes back after it.
  hooks.drawSceneVolleys = [](std::int32_t originX, std::int32_t originY) {
    DrawSceneVolleys(FrameClock, originX, originY, [] {
      if (Tqe_NPCManager* npcs = NpcManager())
        if (Tqe_NPC* first = npcs->NpcAt(0)) first->SetActive(1);
    });
  };
  // The earlier hook is copied into the new one and called first, so managers installed before
  // keep running. Installing twice would chain this hook to itself and tick the objects twice per
  // update.
  hooks.updateManagers = [previous = hooks.updateManagers] {
    if (previous) previous();
    const Tqe_MenuHandler* menu = MenuHandler();
    if (TOds_ItemNpcManager* manager = ItemNpcManager()) TickItemNpcs(*manager, FrameClock, menu ? menu->Hit : nullptr);
  };
}

}  // namespace xv
