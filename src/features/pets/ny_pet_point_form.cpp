/*
 * Keeps a working copy of the current pet's four attributes and its point pool, and commits it on
 * OK alone. ReadPoints fills Start and New from the role, Raise and Lower move single points
 * between Pool and New, and OnOK sends the differences New - Start. Cancelling needs no undo,
 * since the role is untouched until OK and Open reads everything again. The arrays share one
 * attribute order, so an index means the same attribute in each of them.
 */
#include "features/pets/ny_pet_point_form.h"

#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kPointLeft = 250, kPointTop = 150, kPointWidth = 254, kPointHeight = 240;
constexpr std::int32_t kFirstRowTop = 45, kRowPitch = 20;
constexpr std::uint16_t kPointLabelInk = 0x0841, kPointNumberInk = 0x001F;

std::unique_ptr<Tny_PetPointForm>& PointInstance() {
  static std::unique_ptr<Tny_PetPointForm> instance;
  return instance;
}

}  // namespace

Tny_PetPointForm::Tny_PetPointForm() {
  SetBounds(kPointLeft, kPointTop, kPointWidth, kPointHeight);
  Picture = MenuPicture("ash002");
  Tqe_CloseButton& close = NewChild<Tqe_CloseButton>();
  close.SetBounds(225, 13, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.SetVisible(true);
  // The index a is captured by value, so each pair of buttons keeps its own attribute; the rows
  // sit at 45, 65, 85 and 105.
  for (int a = 0; a < kAttributes; ++a) {
    const std::int32_t top = kFirstRowTop + kRowPitch * a;
    RaiseButtons[static_cast<std::size_t>(a)] = &AddPictureButton(*this, 106, top, 15, 15, MenuPicture("new005"));
    RaiseButtons[static_cast<std::size_t>(a)]->OnClick = [this, a] { Raise(a); };
    LowerButtons[static_cast<std::size_t>(a)] = &AddPictureButton(*this, 126, top, 15, 15, MenuPicture("new006"));
    LowerButtons[static_cast<std::size_t>(a)]->OnClick = [this, a] { Lower(a); };
  }
  OkButton = &AddPictureButton(*this, 70, 200, 48, 20, MenuPicture("yes001"));
  OkButton->OnClick = [this] { OnOK(); };
  CancelButton = &AddPictureButton(*this, 140, 200, 48, 20, MenuPicture("yes002"));
  CancelButton->OnClick = [this] { OnCancel(); };
  SetVisible(true);
  ReadPoints();
}

// The order learning, strength, stamina, speed set here is also that of the painted names and of
// the increases OnOK sends, so it can only be changed in all these places together. New starts
// equal to Start, which means nothing raised yet.
void Tny_PetPointForm::ReadPoints() {
  Pool = 0;
  Start = {};
  Caps = {kCap, kCap, kCap, kCap};
  if (const Tqe_Role* role = Role()) {
    Pool = role->CurPetGrowthPoints();
    Start = {role->CurPetLearning(), role->CurPetStrength(), role->CurPetStamina(), role->CurPetSpeed()};
  }
  New = Start;
}

void Tny_PetPointForm::Open() {
  ReadPoints();
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  SetVisible(true);
}

void Tny_PetPointForm::Close() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

// The test for an empty pool also keeps the unsigned byte from wrapping from 0 to 255. With a pool
// of 5 and learning at 30, two presses give 32 and a pool of 3. An attribute that opened at 210 is
// cut to the cap of 200 without spending a point.
void Tny_PetPointForm::Raise(int a) {
  if (a < 0 || a >= kAttributes) return;
  std::uint8_t& value = New[static_cast<std::size_t>(a)];
  const std::uint8_t cap = Caps[static_cast<std::size_t>(a)];
  if (value < cap && Pool != 0) {
    ++value;
    --Pool;
  }
  if (value > cap) value = cap;
}

// Gives back only what was raised in this window: at the opening value a press returns no point,
// so the pool cannot grow past what was read. The cut to the cap applies here too and returns
// nothing to the pool.
void Tny_PetPointForm::Lower(int a) {
  if (a < 0 || a >= kAttributes) return;
  std::uint8_t& value = New[static_cast<std::size_t>(a)];
  if (value > Start[static_cast<std::size_t>(a)]) {
    --value;
    ++Pool;
  }
  const std::uint8_t cap = Caps[static_cast<std::size_t>(a)];
  if (value > cap) value = cap;
}

void Tny_PetPointForm::OnOK() {
  std::array<std::uint8_t, kAttributes> increases{};
  bool any = false;
  for (std::size_t a = 0; a < increases.size(); ++a) {
    // An attribute that opened above its cap and was pressed down to it has no increase a byte
    // can carry: the whole OK is abandoned, nothing sent and the window left open.
    if (New[a] < Start[a]) {
      LogError("growth point window: attribute " + std::to_string(a + 1) + " below its opening value");
      return;
    }
    // From a start of 30, 20, 20, 10 and new values 32, 20, 21, 10 the increases are 2, 0, 1, 0.
    // The check above keeps the difference from going negative, so it fits a byte.
    increases[a] = static_cast<std::uint8_t>(New[a] - Start[a]);
    any = any || increases[a] != 0;
  }
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr; any && sender != nullptr)
    sender->SendQPetPoints(increases);
  Close();
  // The role takes the reduced pool at once, so reopening the window does not offer the spent
  // points again. The attributes themselves are not written here.
  if (Tqe_Role* role = Role()) role->SetCurPetGrowthPoints(Pool);
}

void Tny_PetPointForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void Tny_PetPointForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const auto label = [this](std::int32_t y, std::string_view text) {
    DrawSmallText(Left + 18, Top + y, text, LineLook(kPointLabelInk, 80, 0, 12));
  };
  const auto number = [this](std::int32_t x, std::int32_t y, int value) {
    DrawSmallText(Left + x, Top + y, std::to_string(value), LineLook(kPointNumberInk, 60, 0, 12));
  };
  label(15, "成长点数"_gbk);
  number(88, 15, Pool);
  const std::string_view names[kAttributes] = {"学习力"_gbk, "力量"_gbk, "体能"_gbk, "速度"_gbk};
  for (int a = 0; a < kAttributes; ++a) {
    const std::int32_t y = kFirstRowTop + kRowPitch * a;
    label(y, names[a]);
    number(78, y, Start[static_cast<std::size_t>(a)]);
    number(158, y, New[static_cast<std::size_t>(a)]);
  }
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// The window is added to the manager only when it is made; later calls reuse it, and Open drops
// moves left from an earlier visit.
Tny_PetPointForm& OpenPetPointForm() {
  if (PointInstance() == nullptr) {
    PointInstance() = std::make_unique<Tny_PetPointForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(PointInstance().get());
  }
  PointInstance()->Open();
  return *PointInstance();
}

Tny_PetPointForm* PetPointForm() { return PointInstance().get(); }

void DestroyPetPointForm() {
  std::unique_ptr<Tny_PetPointForm> window = std::move(PointInstance());
  if (window == nullptr) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(window.get());
}

}  // namespace xv
