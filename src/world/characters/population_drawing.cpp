/*
 * Puts the people of a frame on screen in two stages that share the map view's draw list and
 * origin. AddMenToDrawList lists the men near the view together with their followers, pet and
 * horse, giving each entry a kind and a sorting position. DrawPopulationObject later paints one
 * entry by its kind, and DrawPopulationOverlays walks the whole list again for icons, names and
 * bubbles. An entry's kind is all that tells the type behind its pointer, so the two must agree
 * when it is added.
 */
#include "world/characters/population_drawing.h"

#include "client/qe_gameset.h"

#include "world/characters/ground_items.h"
#include "world/characters/qe_hunter.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_car.h"
#include "world/characters/qe_horse.h"
#include "world/characters/man_painter.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/scene_link.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

// The settings' show-names option.
constexpr int kShowNamesOption = 64;

// Null for another kind or an empty entry, so callers can chain these tests. The static_cast
// checks nothing at run time. The const is cast off because the list holds const objects while
// drawing methods such as Tqe_Car::DrawName are not const.
Tqe_Man* ListedMan(const TDrawItem& item) {
  return item.Kind == DrawKind::Man && item.Obj ? const_cast<Tqe_Man*>(static_cast<const Tqe_Man*>(item.Obj)) : nullptr;
}

Tqe_NPC* ListedNpc(const TDrawItem& item) {
  return item.Kind == DrawKind::Npc && item.Obj ? const_cast<Tqe_NPC*>(static_cast<const Tqe_NPC*>(item.Obj)) : nullptr;
}

// The same test for the remaining classes. T and kind are given separately and the compiler does
// not compare them, so each call must pair the class with the kind it was listed under.
template <typename T>
T* ListedAs(const TDrawItem& item, DrawKind kind) {
  return item.Kind == kind && item.Obj ? const_cast<T*>(static_cast<const T*>(item.Obj)) : nullptr;
}

}  // namespace

// An entry has one kind, so at most one branch runs; an unknown kind or a null object draws
// nothing. A new kind needs a branch here as well as its overlay pass.
void DrawPopulationObject(Tqe_MapCtrl& view, const TDrawItem& item) {
  if (Tqe_Man* man = ListedMan(item))
    man->Draw(view.OriginX, view.OriginY);
  else if (Tqe_NPC* npc = ListedNpc(item))
    npc->DrawAt(view.OriginX, view.OriginY);
  else if (auto* ground = ListedAs<Tqe_GroundItem>(item, DrawKind::GroundItem))
    ground->HitTestAndLabel(view.OriginX, view.OriginY);
  else if (auto* body = ListedAs<Tqe_Body>(item, DrawKind::Body))
    body->Draw(view.OriginX, view.OriginY);
  else if (auto* hunter = ListedAs<Tqe_Hunter>(item, DrawKind::Hunter))
    hunter->Draw(view.OriginX, view.OriginY);
  else if (auto* follower = ListedAs<Tqe_Car>(item, DrawKind::EscortCart))
    follower->DrawAt(view.OriginX, view.OriginY);
  else if (auto* pet = ListedAs<Tny_Pet>(item, DrawKind::Pet))
    pet->Draw(view.OriginX, view.OriginY);
  else if (auto* horse = ListedAs<Tqe_Horse>(item, DrawKind::Horse))
    horse->Draw(view.OriginX, view.OriginY);
  else if (auto* child = ListedAs<TOds_ChildMan>(item, DrawKind::Child))
    child->Draw(view.OriginX, view.OriginY);
}

void DrawPopulationOverlays(Tqe_MapCtrl& view) {
  ManPainter& painter = TheManPainter();
  // The flag stays on for every pass and is taken back on the last line. An early return between
  // the two would leave the shared painter in overlay mode.
  painter.Overlay = true;
  const std::int32_t vx = view.OriginX, vy = view.OriginY;
  // Each pass visits all listed men before the next pass starts, so one man's bubble is drawn
  // after every man's status icon, not only after his own.
  const auto men = [&](auto pass) {
    for (std::int32_t i = 0; i < view.DrawCount; ++i)
      if (Tqe_Man* man = ListedMan(view.DrawItem(i))) pass(*man);
  };
  men([&](Tqe_Man& m) { m.DrawStatusIcon(vx, vy); });
  men([&](Tqe_Man& m) { m.DrawBubble(vx, vy); });
  men([&](Tqe_Man& m) { m.DrawEffects(vx, vy); });
  // Inside the cart table's view the riders' names take the cart view's own lines.
  const auto& manCartView = TheCharacterHooks().cartViewActive;
  // An unset hook counts as being outside the cart view.
  const bool menInCartView = manCartView && manCartView();
  const Tqe_GameSet* settings = GameSet();
  // Without settings the option counts as off.
  const bool namesOption = settings != nullptr && settings->Options[kShowNamesOption] != 0;
  // The two tests exclude each other, so a man's names are drawn at most once. Outside the cart
  // view NamesShown decides for each man; inside it only the option does.
  men([&](Tqe_Man& m) {
    if (!menInCartView && m.NamesShown()) m.DrawNames(vx, vy);
    if (menInCartView && namesOption) m.DrawNamesInCart(vx, vy);
  });
  men([&](Tqe_Man& m) { m.DrawFightIcon(vx, vy); });
  men([&](Tqe_Man& m) { m.DrawHawkLines(vx, vy); });
  // The same option shows the name labels of NPCs, monsters, horses and children.
  for (std::int32_t i = 0; i < view.DrawCount; ++i)
    if (Tqe_NPC* npc = ListedNpc(view.DrawItem(i))) {
      // The option hides the name alone; bubbles and shouts are drawn either way.
      if (namesOption) npc->DrawName(vx, vy);
      npc->DrawBubble(vx, vy);
      npc->DrawShout(vx, vy);
    }
  for (std::int32_t i = 0; i < view.DrawCount; ++i) {
    const TDrawItem& item = view.DrawItem(i);
    if (const auto* ground = ListedAs<Tqe_GroundItem>(item, DrawKind::GroundItem)) ground->DrawName(vx, vy);
    if (const auto* body = ListedAs<Tqe_Body>(item, DrawKind::Body)) body->DrawLabel(vx, vy);
  }
  for (std::int32_t i = 0; i < view.DrawCount; ++i)
    if (auto* hunter = ListedAs<Tqe_Hunter>(view.DrawItem(i), DrawKind::Hunter)) {
      if (namesOption) hunter->DrawName(vx, vy);
      hunter->DrawFightMark(vx, vy);
    }
  const bool tileMap = TheSceneLink().SceneKind() == 0;
  for (std::int32_t i = 0; i < view.DrawCount; ++i) {
    const TDrawItem& item = view.DrawItem(i);
    if (auto* follower = ListedAs<Tqe_Car>(item, DrawKind::EscortCart)) {
      follower->DrawName(vx, vy);
      follower->DrawBubble(vx, vy);
    }
    if (auto* pet = ListedAs<Tny_Pet>(item, DrawKind::Pet)) pet->DrawTalkAndFace(vx, vy);
    // Horses are the one kind whose label also needs the tile map, besides the option.
    if (auto* horse = ListedAs<Tqe_Horse>(item, DrawKind::Horse); horse != nullptr && tileMap && namesOption) horse->DrawLabel(vx, vy);
  }
  // The children's activity icons and, with the same option, their names.
  const auto& cartView = TheChildHooks().cartViewActive;
  // The children have a hook of their own for the cart view, read once here and handed to each
  // name label.
  const bool inCartView = cartView && cartView();
  for (std::int32_t i = 0; i < view.DrawCount; ++i)
    if (auto* child = ListedAs<TOds_ChildMan>(view.DrawItem(i), DrawKind::Child)) {
      child->DrawActivityIcon(vx, vy);
      if (namesOption) child->DrawNameLabel(vx, vy, inCartView);
    }
  // The pet under the mouse shows its name and, the own one, its needs.
  if (const Tqe_MenuHandler* menu = MenuHandler())
    if (auto* pet = dynamic_cast<Tny_Pet*>(menu->Hit)) pet->DrawHoverLabel(vx, vy);
  painter.Overlay = false;
}

// Gives the y used for sorting, not for drawing. With y 400 and the flight bit set, a man at
// height 5 sorts at 370 if FlightPicShown is 1 and at 405 otherwise; from height 10 on both cases
// add the height, giving 410.
std::int32_t Tqe_ManManager::DrawDepth(const Tqe_Man& man, std::int32_t y) {
  if ((man.EffectBits & Tqe_Man::kFlightPictureBit) == 0) return y;
  // The one who shows the carrier sorts above it while it is still low.
  return man.FlightPicShown == 1 && man.FlightHeight < 10 ? y - 30 : y + man.FlightHeight;
}

void Tqe_ManManager::AddMenToDrawList(std::int32_t ox, std::int32_t oy) {
  Tqe_MapCtrl* view = MapView();
  if (!view || !OwnMan) return;
  const bool tileMap = TheSceneLink().SceneKind() == 0;
  // The box is the view plus a margin that depends on the scene. With ox 1000 on the tile map it
  // runs from x 955 up to, but not including, 1845.
  const std::int32_t left = ox - (tileMap ? 45 : 60), right = ox + (tileMap ? 845 : 860);
  const std::int32_t top = oy, bottom = oy + (tileMap ? 630 : 660);
  for (int i = 0; i < men_.Top(); ++i) {
    Tqe_Man* man = men_.At(i);
    // Slots below Top may be empty, hence the null test. Only men on the own man's map are listed.
    if (!man || !man->Visible || man->MapId != OwnMan->MapId) continue;
    const std::int32_t x = man->GetX(), y = man->GetY();
    if (x < left || x >= right || y < top || y >= bottom) continue;
    // Of the men aboard, only the one whose BoatId is his own id is listed. Skipping here also
    // leaves out his followers, pet and horse.
    if (man->Aboard != 0 && man->BoatId != man->Id) continue;
    view->AddDrawItem(man, DrawKind::Man, 0, x, DrawDepth(*man, y));
    // Companions are listed whenever their man is, at their own positions and without a test
    // against the box.
    for (const Tqe_Car* follower : {man->Follower1.get(), man->Follower2.get(), man->Follower3.get(), man->Follower4.get()})
      if (follower) view->AddDrawItem(follower, DrawKind::EscortCart, 0, follower->X, follower->Y);
    if (man->Pet) view->AddDrawItem(man->Pet.get(), DrawKind::Pet, 0, man->Pet->X, man->Pet->Y);
    // A ridden horse sorts just before its rider.
    if (man->Horse) {
      if (man->Riding)
        view->AddDrawItem(man->Horse.get(), DrawKind::Horse, 0, x - 1, y);
      else
        view->AddDrawItem(man->Horse.get(), DrawKind::Horse, 0, man->Horse->X, man->Horse->Y);
    }
  }
}

}  // namespace xv
