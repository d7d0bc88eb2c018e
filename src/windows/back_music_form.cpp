/*
 * Shows a modal list of music categories, plays the pressed one at once and stores it in the game
 * settings only after a yes/no question. SelectCategory records the choice in Selected, Confirm
 * and OnConfirmAnswer turn it into the OwnMusicOn and OwnMusicName settings, and Cancel reads
 * those settings to decide what plays next. The flag therefore has to be written before Cancel
 * runs. One static instance holds the window from OpenBackMusicForm to CloseBackMusicForm.
 */
#include "windows/back_music_form.h"

#include <memory>
#include <string_view>

#include "client/qe_gameset.h"
#include "core/gbk_text.h"
#include "core/text_tables_events.h"
#include "resources/qe_sound.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "windows/window_closing.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kMusicLeft = 300, kMusicTop = 80, kMusicWidth = 295, kMusicHeight = 326;
constexpr std::int32_t kCategoryLeft = 70, kCategoryTop = 75, kCategoryStep = 25, kCategoryWidth = 150,
                       kCategoryHeight = 20;
constexpr std::int32_t kCloseCursor = 9;
constexpr std::uint16_t kTitleColour = 1344, kHoverColour = 2113, kHoverBack = 2016, kCategoryColour = 31;

std::unique_ptr<TB_SetBackMusicForm>& BackMusicInstance() {
  static std::unique_ptr<TB_SetBackMusicForm> instance;
  return instance;
}

// The map's music by the scene's played kind; nothing for another kind.
void PlayMapMusic() {
  // Index 0 is a filler, so the scene's kinds 1 to 4 index the table directly; a missing scene
  // counts as kind 0 and leaves the current tune alone.
  static constexpr std::string_view kMapTunes[] = {"", "BAK001", "SCENE1", "sea", "SCENE2"};
  const Tqe_SceneCtrl* scene = SceneCtrl();
  const std::int32_t kind = scene != nullptr ? scene->PlayedMusicKind : 0;
  if (kind >= 1 && kind <= 4) PlayMusic(kMapTunes[kind]);
}

Tqe_Button& MusicButton(TB_SetBackMusicForm& form, std::string_view picture, std::int32_t x, std::int32_t y,
                        std::int32_t w, std::int32_t h) {
  Tqe_Button& b = form.NewChild<Tqe_Button>();
  b.SetBounds(x, y, w, h);
  b.Picture = MenuPicture(picture);
  return b;
}

}  // namespace

TB_SetBackMusicForm::TB_SetBackMusicForm() {
  SetBounds(kMusicLeft, kMusicTop, kMusicWidth, kMusicHeight);
  Background = MenuPicture("Cwugon2");
  CloseButton = &MusicButton(*this, "cls002", 268, 12, 16, 16);
  CloseButton->SetCursor(kCloseCursor);
  CloseButton->OnClick = [this] { Cancel(); };
  ConfirmButton = &MusicButton(*this, "yes001", 50, 260, 48, 20);
  ConfirmButton->OnClick = [this] { Confirm(); };
  CancelButton = &MusicButton(*this, "yes002", 190, 260, 48, 20);
  CancelButton->OnClick = [this] { Cancel(); };
}

// Built from the window's present Left and Top, so painting and pressing share one geometry. With
// the window at 300, 80, category 2 spans 370..520 across and 205..225 down; the 5 pixels between
// lines belong to no category.
WidgetRect TB_SetBackMusicForm::CategoryRect(int i) const {
  const std::int32_t left = Left + kCategoryLeft, top = Top + kCategoryTop + kCategoryStep * i;
  return {left, top, left + kCategoryWidth, top + kCategoryHeight};
}

void TB_SetBackMusicForm::Paint() {
  if (Background >= 0) DrawMenuPicture(Background, Left, Top, true);
  DrawLargeText(Left + 60, Top + 40, "请选择音乐类别"_gbk, LineLook(kTitleColour, 200, 0, 20));
}

void TB_SetBackMusicForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  for (int i = 0; i < kCategories; ++i) {
    const WidgetRect r = CategoryRect(i);
    const bool hover = r.Contains(handler.PaintMouseX(), handler.PaintMouseY());
    DrawSmallText(r.left, r.top, MusicTitles[i],
                  hover ? LineLook(kHoverColour, 200, kHoverBack, 20) : LineLook(kCategoryColour, 200, 0, 20));
  }
  // The whole window claims the mouse, not only its lines, and does so before the base class takes
  // its turn.
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// The arguments are ignored: the point comes from the window manager and is compared in screen
// coordinates, as CategoryRect gives them.
void TB_SetBackMusicForm::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  const Tqe_MenuHandler* m = MenuHandler();
  if (m == nullptr) return;
  for (int i = 0; i < kCategories; ++i)
    if (CategoryRect(i).Contains(m->MouseX, m->MouseY)) return SelectCategory(i);
}

void TB_SetBackMusicForm::SelectCategory(int i) {
  if (i < 0 || i >= kCategories) return;
  Selected = i;
  if (i == kMapMusicCategory)
    PlayMapMusic();
  else
    PlayMusic(MusicFileNames[i]);
}

void TB_SetBackMusicForm::Confirm() {
  if (Selected < 0 || Selected >= kMapMusicCategory) {
    // Cleared before Cancel, which would otherwise start the stored tune instead of the map's.
    if (Tqe_GameSet* settings = GameSet()) settings->OwnMusicOn = 0;
    return Cancel();
  }
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  ask->AskWithTag(Bytes("现在选择的是"_gbk) + Bytes(MusicTitles[Selected]), Selected,
                  [](bool ok, std::int32_t) {
                    // The form is looked up again when the answer arrives, because it may have
                    // been closed meanwhile; the answer is then dropped.
                    if (TB_SetBackMusicForm* form = BackMusicForm()) form->OnConfirmAnswer(ok);
                  });
}

void TB_SetBackMusicForm::OnConfirmAnswer(bool ok) {
  Tqe_GameSet* settings = GameSet();
  if (!ok) {
    // A no also switches off a tune stored earlier, so Cancel goes on to the map's music.
    if (settings != nullptr) settings->OwnMusicOn = 0;
    return Cancel();
  }
  if (settings != nullptr && Selected >= 0 && Selected < kMapMusicCategory) {
    settings->OwnMusicOn = 1;
    settings->OwnMusicName = Bytes(MusicFileNames[Selected]).substr(0, kOwnMusicNameLength);
  }
  // Closed without Cancel, so the tune started by SelectCategory plays on.
  CloseBackMusicForm();
}

void TB_SetBackMusicForm::Cancel() {
  const Tqe_GameSet* settings = GameSet();
  if (settings != nullptr && settings->OwnMusicOn != 0)
    PlayMusic(settings->OwnMusicName);
  else
    PlayMapMusic();
  CloseBackMusicForm();
}

TB_SetBackMusicForm* BackMusicForm() { return BackMusicInstance().get(); }

void OpenBackMusicForm() {
  auto& instance = BackMusicInstance();
  Tqe_MenuHandler* handler = MenuHandler();
  // Only a new window is added to the manager; an existing one is just shown again and keeps its
  // Selected.
  if (!instance) {
    instance = std::make_unique<TB_SetBackMusicForm>();
    if (handler != nullptr) handler->AddWindow(instance.get());
  }
  instance->SetVisible(true);
  if (handler != nullptr) {
    handler->SetFocusControl(instance.get());
    handler->SetModal(true, instance.get());
  }
}

void CloseBackMusicForm() { CloseWindowOf(BackMusicInstance()); }

}  // namespace xv
