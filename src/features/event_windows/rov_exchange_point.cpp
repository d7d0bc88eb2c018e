/*
 * Shows the five techniques with a "+" beside each and lets the player ask for one more point.
 * OpenExchangePoint checks the points used, then creates the single window kept in ExchangeSlot.
 * Every paint reads the values straight from the own character and moves the walking figure on. A
 * "+" press reaches PickTechnique, which checks learning points and the cap and then hands over to
 * the small confirmation dialog, so no value changes here. After Close, the next opening builds a
 * new window.
 */
#include "features/event_windows/rov_exchange_point.h"

#include <memory>
#include <string>

#include "core/gbk_text.h"
#include "features/event_windows/choice_rows.h"
#include "features/event_windows/rov_ok_cancel_form.h"
#include "features/event_windows/window_lifetime.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "windows/qe_talk_form.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {


constexpr std::int32_t kTechniqueCap = 80;
constexpr std::int32_t kPointPrice = 16300;
// Compared with ">", so each is one below its cap: before the rebirth a total of 209 still opens
// the window and 210 is refused.
constexpr std::int32_t kTotalAfterRebirth = 249, kTotalBefore = 209;
constexpr std::uint16_t kYellow = 0xFFE0, kWhiteText = 0xFFFF;
constexpr float kWalkerSpeed = 0.004f;

std::unique_ptr<Trov_ExchangePoint>& ExchangeSlot() {
  static std::unique_ptr<Trov_ExchangePoint> window;
  return window;
}

bool ThirdRebirthDone() {
  const Tqe_Role* role = Role();
  return role != nullptr && role->ArtRules.ThirdTransformation != 0;
}

void DrawPointText(std::int32_t x, std::int32_t y, std::uint16_t colour, std::string_view text, std::uint8_t style = 0) {
  if (!ChineseExists() || text.empty()) return;
  Chinese().DrawString(x, y, style, colour, 0, 250, 30, text, GameBackSurface(), 1);
}

// The figure's look by the own character's state words: (overlay, walking frames).
std::pair<const char*, const char*> FigureLook(const Tqe_Role& role) {
  // Each state word counts as 0 or 1 whatever its value. The h group (5 and 11 to 27) wins over
  // the s group: with words 3 and 12 set, both counts are 1 and the look is inf001 with inf004.
  // Castration matters only when both counts are 0.
  const auto word = [&role](std::size_t n) { return role.Status[n] != 0 ? 1 : 0; };
  int s = 0, h = word(5);
  for (std::size_t n : {2u, 3u, 4u, 6u, 7u, 8u}) s += word(n);
  for (std::size_t n = 11; n <= 27; ++n) h += word(n);
  if (s != 0 && h == 0) return {"inf002", "inf005"};
  if (h != 0) return {"inf001", "inf004"};
  if (role.Castration == 1) return {"inf008", "inf009"};
  return {"inf003", "inf006"};
}

void PointNotice(std::string_view text) { choice_rows::Notice(text); }

}  // namespace

Trov_ExchangePoint::Trov_ExchangePoint() {
  SetBounds(150, 30, 523, 458);
  Picture = MenuPicture("inf007");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(432, 70, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { Close(); };
  Walker.Speed = kWalkerSpeed;
  Walker.Start();
  NameLabel = &NewChild<Tqe_FixedLabel>();
  NameLabel->SetBounds(71, 202, 128, 15);
  NameLabel->SetFontColor(kWhiteText);
  NameLabel->SetBackColor(0);
  if (const Tqe_Role* role = Role()) NameLabel->SetCaption(role->GetName());
  NameLabel->SetAlignment(1);
  Scroller = &TOds_ScrollBar::Create(*this);
  Scroller->SetBounds(420, 166, 25, 170);
  Scroller->TopRow = 0;
  Scroller->SetCount(5);
  Scroller->SetAllVisible(false);
  // Ids start at 1, as PickTechnique expects, while the array starts at 0. The button places are
  // relative to the window, but DrawTechniqueRows uses fixed screen places: with Top at 30 the
  // first button lies at y 197, beside its text at 195. Moving the window alone would part them.
  for (std::int32_t j = 1; j <= 5; ++j) {
    Tqe_AddButton& add = NewChild<Tqe_AddButton>();
    add.SetBounds(385, 147 + 20 * j, 11, 11);
    add.Picture = MenuPicture("lottery2");
    add.Id = j;
    add.OnAddClick = [this](std::int32_t id) { PickTechnique(id); };
    AddButtons[static_cast<std::size_t>(j - 1)] = &add;
  }
}

void Trov_ExchangePoint::Paint() {
  if (Picture > 0 && CachePicDBExists()) CachePicDB().DrawPicture(Picture, GameBackSurface(), Left, Top, true);
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  if (const std::int32_t portrait = OwnPortraitPicture(); portrait >= 0) DrawMenuPicture(portrait, Left + 103, Top + 130, true);
  // The walker advances once per paint, and its position and frame are read after the step so that
  // both belong to the same moment.
  Walker.Step();
  std::int32_t x = 0, y = 0;
  Walker.GetPosition(x, y);
  const auto [overlay, frames] = FigureLook(*role);
  DrawMenuPicture(MenuPicture(overlay), Left, Top, true);
  const PixelRect frame = Walker.Frame == 1 ? PixelRect{12, 0, 24, 12} : PixelRect{0, 0, 12, 12};
  DrawMenuPictureClipped(MenuPicture(frames), frame, Left + 80 + x, Top + 233 + y, true);
  DrawTechniqueRows(*role, 510);
}

std::string_view TechniqueCapText() { return ThirdRebirthDone() ? "/250" : "/210"; }

void DrawTechniqueRows(const Tqe_Role& role, std::int32_t remainingX) {
  DrawPointText(370, 170, kYellow, "绝技"_gbk, kStyleOutline);
  for (std::int32_t j = 1; j <= 5; ++j) {
    DrawPointText(380, 175 + 20 * j, kYellow, TechniqueName(j));
    DrawPointText(510, 175 + 20 * j, kWhiteText, std::to_string(role.Techniques.Values[static_cast<std::size_t>(j - 1)]));
  }
  DrawPointText(380, 335, kYellow, "-------------------");
  DrawPointText(380, 350, kYellow, "剩余点数"_gbk);
  DrawPointText(remainingX, 350, kWhiteText, std::to_string(role.Techniques.RemainingPoints));
  DrawPointText(530, 350, kYellow, TechniqueCapText());
}

void Trov_ExchangePoint::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // Focus and modality are taken again on every paint, except while the small confirmation dialog
  // exists; without that test this window would take them back from the dialog.
  if (SmallConfirm() == nullptr)
    if (Tqe_MenuHandler* manager = MenuHandler()) {
      manager->SetFocusControl(this);
      manager->SetModal(true, this);
    }
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Trov_ExchangePoint::PickTechnique(std::int32_t technique) {
  const Tqe_Role* role = Role();
  if (role == nullptr || technique < 1 || technique > 5) return;
  // Exactly 16300 points are enough. This test and the cap test come before the dialog check, so
  // their notices appear even while a dialog is open.
  if (role->LearningPoints < kPointPrice) {
    PointNotice("学点不足"_gbk);
    return;
  }
  if (role->Techniques.Values[static_cast<std::size_t>(technique - 1)] >= kTechniqueCap) {
    PointNotice("此绝技点数已达上限！"_gbk);
    return;
  }
  if (SmallConfirm() != nullptr) return;
  EnsureSmallConfirm().ShowKind(SmallConfirmKind::TechniquePoint, 1, technique);
}

// The close button's handler runs inside this very window, so nothing after the hand-over may use
// its members.
void Trov_ExchangePoint::Close() { FreeClosedWindow(std::move(ExchangeSlot())); }

Trov_ExchangePoint* ExchangePointWindow() { return ExchangeSlot().get(); }

void OpenExchangePoint() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const std::int32_t total = role->UniqueArtPointsUsed();
  if (total > (ThirdRebirthDone() ? kTotalAfterRebirth : kTotalBefore)) {
    PointNotice("无剩余绝技点数"_gbk);
    return;
  }
  // A window that already exists is left as it is; only a new one is added to the menu handler.
  if (ExchangeSlot() == nullptr) {
    ExchangeSlot() = std::make_unique<Trov_ExchangePoint>();
    if (Tqe_MenuHandler* manager = MenuHandler()) manager->AddWindow(ExchangeSlot().get());
  }
}

}  // namespace xv
