/*
 * Lets the player pick a portrait and a body figure for the own character and sends the choice.
 * The constructor fixes the allowed code ranges from the role's present look, Open loads the
 * starting codes, and the arrows and sliders then move Face and Figure within those ranges,
 * keeping buttons and thumbs in step. Paint previews the current pair. Confirm sends it and Cancel
 * drops it; both end in Close, which takes the form out of its static slot and leaves the freeing
 * to the handler's queue.
 */
#include "windows/ny_face_off_form.h"

#include <memory>

#include "client/msg_sender.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_mainrole.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint8_t kLookSourceItem = 1, kLookSourceRebirth = 3;
constexpr std::int32_t kSpecialPortraitSet = 4;

std::unique_ptr<Tny_FaceOffForm>& FaceOffInstance() {
  static std::unique_ptr<Tny_FaceOffForm> instance;
  return instance;
}

// Two runs of eight codes, the second 127 above the first.
bool SpecialLook(std::int32_t code) { return (code >= 11 && code <= 18) || (code >= 138 && code <= 145); }

// Read from the role at each call, not stored in the form; without a role the answer is no.
bool ThirdTransformation() {
  const Tqe_Role* role = Role();
  return role != nullptr && role->ArtRules.ThirdTransformation != 0;
}

// The special set's portrait numbers: 11 and 138 give 1, 12 and 139 give 3, then 5..10.
std::int32_t SpecialPortrait(std::int32_t face) {
  // Both sexes share one numbering: 14 and 141 both give step 3 and portrait 6. The sex goes to
  // the picture lookup separately.
  const std::int32_t step = face >= 138 ? face - 138 : face - 11;
  return step == 0 ? 1 : step == 1 ? 3 : step + 3;
}

}  // namespace

// The ranges are worked out here once and Open does not renew them. The role's look and its third
// transformation flag must therefore be in place before the form is made.
Tny_FaceOffForm::Tny_FaceOffForm() {
  SetBounds(200, 10, 410, 476);
  Picture = MenuPicture("cfc001");
  const Tqe_Role* role = Role();
  Special = role != nullptr && SpecialLook(role->Appearance);
  const bool third = ThirdTransformation();
  Face = Figure = Special ? 11 : 1;
  MaleFaceMax = Special ? 14 : 4;
  FemaleFaceMax = Special ? 141 : 132;
  MaleFigureMax = Special ? 18 : third ? 14 : 8;
  FemaleFigureMax = Special ? 145 : third ? 140 : 134;
  FacePrev = &AddChooserButton(*this, 62, 287, 20, 18, "new007", [this] { PrevFace(); });
  FacePrev->Enabled = false;
  FaceNext = &AddChooserButton(*this, 165, 287, 20, 18, "new008", [this] { NextFace(); });
  FaceThumb = &AddChooserThumb(*this, 87, 286, kFaceThumbMin, kFaceThumbMax, [this] { FaceFromSlider(); },
                               [this] { PlaceFaceSlider(); });
  FigurePrev = &AddChooserButton(*this, 223, 318, 20, 18, "new007", [this] { PrevFigure(); });
  FigurePrev->Enabled = false;
  FigureNext = &AddChooserButton(*this, 326, 318, 20, 16, "new008", [this] { NextFigure(); });
  FigureThumb = &AddChooserThumb(*this, 248, 317, kFigureThumbMin, kFigureThumbMax, [this] { FigureFromSlider(); },
                                 [this] { PlaceFigureSlider(); });
  OkButton = &AddChooserButton(*this, 100, 376, 56, 30, "Saf001", [this] { Confirm(); });
  CancelButton = &AddChooserButton(*this, 251, 376, 56, 30, "Saf002", [this] { Cancel(); });
}

// Codes from FemaleBase up are female. Since base and maximum both follow from the current value,
// arrows and sliders cannot cross from one sex to the other: in the normal set 130 has base 128,
// and 7 has base 1.
std::uint8_t Tny_FaceOffForm::BaseOf(std::uint8_t value) const {
  return value >= FemaleBase() ? FemaleBase() : Special ? 11 : 1;
}

std::uint8_t Tny_FaceOffForm::MaxOf(std::uint8_t value, bool figure) const {
  if (value >= FemaleBase()) return figure ? FemaleFigureMax : FemaleFaceMax;
  return figure ? MaleFigureMax : MaleFaceMax;
}

// Face and figure are cut to a byte and otherwise taken as given, so the caller must pass codes
// that belong to the form's set.
void Tny_FaceOffForm::Open(std::int32_t face, std::int32_t figure, std::int32_t source) {
  Source = static_cast<std::uint8_t>(source);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  SetVisible(true);
  Face = static_cast<std::uint8_t>(face);
  Figure = static_cast<std::uint8_t>(figure);
  if (ThirdTransformation()) {
    // 20..25 and 146..151 are the codes ShownFigure makes by adding 11. They lie above the normal
    // set's maxima of 14 and 140, so they are brought back to the base.
    if (Figure >= 20 && Figure <= 25) Figure = 1;
    if (Figure >= 146 && Figure <= 151) Figure = 128;
  }
  SetArrows();
  PlaceFaceSlider();
  PlaceFigureSlider();
}

// Has to run after each change of Face or Figure, as the arrows' state is not worked out while
// painting.
void Tny_FaceOffForm::SetArrows() {
  FacePrev->Enabled = Face != BaseOf(Face);
  FaceNext->Enabled = Face != MaxOf(Face, false);
  FigurePrev->Enabled = Figure != BaseOf(Figure);
  FigureNext->Enabled = Figure != MaxOf(Figure, true);
}

void Tny_FaceOffForm::NextFace() {
  if (Face >= MaxOf(Face, false)) return;
  ++Face;
  SetArrows();
  PlaceFaceSlider();
}

void Tny_FaceOffForm::PrevFace() {
  if (Face <= BaseOf(Face)) return;
  --Face;
  SetArrows();
  PlaceFaceSlider();
}

// The thumb is the input here and already stands where it was dragged, so it is not placed again.
void Tny_FaceOffForm::FaceFromSlider() {
  Face = static_cast<std::uint8_t>(ValueOfChooserThumb(*FaceThumb, BaseOf(Face), MaxOf(Face, false)));
  SetArrows();
}

void Tny_FaceOffForm::PlaceFaceSlider() { PlaceChooserThumb(*FaceThumb, Face, BaseOf(Face), MaxOf(Face, false)); }

void Tny_FaceOffForm::NextFigure() {
  if (Figure >= MaxOf(Figure, true)) return;
  ++Figure;
  // Steps over the gap: 4 goes to 6 and 130 to 132. The maxima lie well above both gaps, so the
  // second step cannot pass the end.
  if (!Special && (Figure == 5 || Figure == 131)) ++Figure;
  SetArrows();
  PlaceFigureSlider();
}

void Tny_FaceOffForm::PrevFigure() {
  if (Figure <= BaseOf(Figure)) return;
  --Figure;
  if (!Special && (Figure == 5 || Figure == 131)) --Figure;
  SetArrows();
  PlaceFigureSlider();
}

void Tny_FaceOffForm::FigureFromSlider() {
  Figure = static_cast<std::uint8_t>(ValueOfChooserThumb(*FigureThumb, BaseOf(Figure), MaxOf(Figure, true)));
  // A thumb resting on a gap falls back to 4 or 130. No test of Special is needed, as its ranges
  // contain neither code.
  if (Figure == 5 || Figure == 131) --Figure;
  SetArrows();
}

void Tny_FaceOffForm::PlaceFigureSlider() {
  PlaceChooserThumb(*FigureThumb, Figure, BaseOf(Figure), MaxOf(Figure, true));
}

// Figure keeps the unbroken range that arrows and slider need; the offset is added just here, 9 to
// 20 and 140 to 151. Preview and message both use this result, so what is sent matches what was
// shown.
std::int32_t Tny_FaceOffForm::ShownFigure() const {
  const bool widened = (Figure >= 9 && Figure <= 14) || (Figure >= 135 && Figure <= 140);
  return ThirdTransformation() && widened ? Figure + 11 : Figure;
}

// Without a sender nothing goes out, but the window still closes.
void Tny_FaceOffForm::Confirm() {
  if (Source == kLookSourceRebirth) Source = kLookSourceItem;
  if (Tqe_MsgSender* sender = ListSender()) sender->SendAppearanceChange(ShownFigure(), Face, Source);
  Close();
}

// The flag is cleared on the local role alone and nothing is sent from here. Openings from other
// sources leave it as it is.
void Tny_FaceOffForm::Cancel() {
  if (Source == kLookSourceRebirth) {
    if (Tqe_Role* role = Role()) role->ArtRules.ThirdTransformation = 0;
    Source = kLookSourceItem;
  }
  Close();
}

// The form may be gone when this returns, so Confirm and Cancel call it as their last step.
void Tny_FaceOffForm::Close() {
  Tqe_MenuHandler* handler = MenuHandler();
  // A modal state held by another window is left alone.
  if (handler != nullptr && handler->ModalWindow == this) handler->SetModal(false, this);
  // A second call, made while the form waits in the queue, finds the slot empty and stops here, so
  // the form is not queued twice.
  if (FaceOffInstance().get() != this) return;
  // Freed after the queue pass: the pressed button's handler still runs in it.
  std::unique_ptr<Tny_FaceOffForm> self = std::move(FaceOffInstance());
  if (handler == nullptr) return;
  handler->RemoveWindow(this);
  handler->QueueFree(std::move(self));
}

void Tny_FaceOffForm::Paint() {
  if (Picture > 0) DrawMenuPicture(Picture, Left, Top, true);
  // Advanced before the drawing below, which uses the resulting motion and frame.
  Motion.Step(Figure == 1 || Figure == 2 || Figure == 128, FrameClock);
  if (MainRoleExists()) {
    const FigureDraw d{Left + 285, Top + 238, nullptr, ShownFigure(), Motion.Motion, 4, Motion.Frame};
    AppearanceItems none{};
    MainRole().DrawDressedPreview(d, none, GameBackSurface(), PixelRect{}, false);
  }
  if (CachePicDBExists()) {
    // Female codes start at 128 and male ones end at 18, so the top bit alone tells them apart.
    const bool female = (Face & 0x80) != 0;
    const std::int32_t picture = Special ? CachePicDB().BorderPicture(female ? 1 : 0, kSpecialPortraitSet, SpecialPortrait(Face))
                                         : CachePicDB().BorderPicture(female ? 1 : 0, 0, female ? Face - 127 : Face);
    DrawMenuPicture(picture, Left + 65, Top + 142, true);
  }
}

void Tny_FaceOffForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Tny_FaceOffForm* FaceOffForm() { return FaceOffInstance().get(); }

// Makes and registers the form but does not open it; the caller still has to call Open.
Tny_FaceOffForm& FaceOffFormMadeOnce() {
  if (!FaceOffInstance()) {
    FaceOffInstance() = std::make_unique<Tny_FaceOffForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(FaceOffInstance().get());
  }
  return *FaceOffInstance();
}

// Frees the form at once, unlike Close, so it must not be called from one of the form's own button
// handlers.
void DestroyFaceOffForm() {
  if (!FaceOffInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(FaceOffInstance().get());
  FaceOffInstance().reset();
}

}  // namespace xv
