#include "features/pets/mir_pet_skill_form.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "features/pets/rov_pet_life_skill_form.h"
#include "messages/family_common.h"
#include "resources/script_setting.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

struct LifeSkillTexts {
  std::string_view listName, developName, refusal;
};
constexpr std::array<LifeSkillTexts, kPetLifeSkills> kLifeSkillTexts = {{
    {"贩卖物品"_gbk, "贩卖物品技能"_gbk, "没有贩卖物品的生活技能"_gbk},
    {"购买物品"_gbk, "购买物品技能"_gbk, "没有购买物品的生活技能"_gbk},
    {"寄放物品"_gbk, "寄放物品技能"_gbk, "没有寄放物品的生活技能"_gbk},
    {"修复物品"_gbk, "修复物品技能"_gbk, "没有修复物品的生活技能"_gbk},
    {"送东西"_gbk, "送东西技能"_gbk, "没有送东西的生活技能"_gbk},
    {"寻人"_gbk, "寻人技能"_gbk, "没有寻人的生活技能"_gbk},
}};
constexpr std::uint16_t kSkillInk = 31, kSkillTitleInk = 0xFC00, kSkillHotInk = 0xFFE0, kSkillHotBack = 0xF800,
                        kDevelopHotInk = 0xF800;
constexpr std::int32_t kSkillRowTop = 120, kSkillRowPitch = 21, kDevelopRowTop = 45, kDevelopRowPitch = 23;

std::unique_ptr<Tmir_PetSkillForm>& SkillInstance() {
  static std::unique_ptr<Tmir_PetSkillForm> instance;
  return instance;
}

Tny_Pet* OwnPetObject() {
  Tqe_Man* own = OwnMan();
  return own != nullptr ? own->Pet.get() : nullptr;
}

// Drawn so that its last byte ends at x (8 pixels a byte).
void RightAligned(std::int32_t x, std::int32_t y, std::string_view text, const TextLook& look) {
  DrawSmallText(x - 8 * static_cast<std::int32_t>(text.size()), y, text, look);
}

// Out of the window manager and freed once the frame is over (a close runs inside a click).
void FreeSkillWindow(std::unique_ptr<Tqe_GrBasic> window) {
  if (window == nullptr) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) {
    static std::unique_ptr<Tqe_GrBasic> closed;
    closed = std::move(window);
    return;
  }
  handler->SetModal(false, window.get());
  handler->RemoveWindow(window.get());
  handler->QueueFree(std::move(window));
}

void ShowModal(Tqe_GrBasic& window) {
  window.SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(&window);
    handler->SetModal(true, &window);
  }
}

}  // namespace

Tmir_PetSkillForm::Tmir_PetSkillForm() {
  SetBounds(290, 85, 290, 300);
  SetBorderWidth(8);
  LoadBorderStyle2();
  Picture = MenuPicture("add007");
  Tqe_CloseButton& close = NewChild<Tqe_CloseButton>();
  close.SetBounds(220, 5, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.HidesOwner = false;
  close.OnClick = [] { ClosePetSkillForm(); };
  close.SetVisible(true);
}

int Tmir_PetSkillForm::ProfessionLevel(std::int32_t proficiency) {
  if (proficiency <= 0) return 0;
  return std::min(static_cast<int>(std::sqrt(static_cast<double>(proficiency) / 150.0)) + 1, 255);
}

void Tmir_PetSkillForm::Show() {
  const Tqe_Role* role = Role();
  ProfessionName.clear();
  ProfessionProficiency = 0;
  Proficiencies = {};
  if (role != nullptr) {
    Tqe_Role::ProfessionSkillName(role->CurPetSkillItem(), ProfessionName);
    ProfessionProficiency = role->CurPetSkillExp1();
    for (int i = 0; i < kPetLifeSkills; ++i) Proficiencies[static_cast<std::size_t>(i)] = role->CurPetSkillExp(i + 2);
  }
  ProfessionLevelShown = ProfessionLevel(ProfessionProficiency);
  for (std::size_t i = 0; i < Levels.size(); ++i) Levels[i] = Tqe_Role::PetSkillLevel(Proficiencies[i]);
  Chosen = -1;
  ShowModal(*this);
}

int Tmir_PetSkillForm::RowAt(std::int32_t x, std::int32_t y) const {
  for (int i = 0; i < kPetLifeSkills; ++i) {
    const std::int32_t top = Top + kSkillRowTop + kSkillRowPitch * i;
    if (x >= Left + 10 && x < Left + 258 && y >= top && y < top + 16) return i;
  }
  return -1;
}

void Tmir_PetSkillForm::Choose(int row) {
  if (row < 0 || row >= kPetLifeSkills) return;
  Chosen = row;
  Tny_Pet* pet = OwnPetObject();
  const auto index = static_cast<std::size_t>(row);
  if (pet == nullptr || pet->LifeSkillLevels[index] <= 0) {
    Notice((pet != nullptr ? pet->Name : Bytes()) + Bytes(kLifeSkillTexts[index].refusal));
    Chosen = -1;
    return;
  }
  pet->LifeSkillMarks[index] = 1;
  ClosePetSkillForm();
  // The errand window shows its friend button for the send and find errands by these marks.
  if (PetErrandForm() == nullptr) OpenPetErrand();
}

void Tmir_PetSkillForm::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  const int row = RowAt(x, y);
  Tqe_Form::MouseLeftDown(shift, x, y);
  if (row >= 0) Choose(row);
}

void Tmir_PetSkillForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 60, Top + 25, "宠物技能等级"_gbk, LineLook(kSkillTitleInk, 160, 0, 20));
  const TextLook look = LineLook(kSkillInk, 96, 0, 12);
  DrawSmallText(Left + 157, Top + 60, "等级/熟练度"_gbk, look);
  DrawSmallText(Left + 10, Top + 75, "职业技能:"_gbk, LineLook(kSkillInk, 192, 0, 12));
  RightAligned(Left + 120, Top + 75, ProfessionName, look);
  RightAligned(Left + 180, Top + 75, std::to_string(ProfessionLevelShown), look);
  RightAligned(Left + 245, Top + 75, std::to_string(ProfessionProficiency), look);
}

void Tmir_PetSkillForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  mouseX_ = handler.PaintMouseX();
  mouseY_ = handler.PaintMouseY();
  Paint();
  const int hot = RowAt(mouseX_, mouseY_);
  for (int i = 0; i < kPetLifeSkills; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const TextLook look = i == hot ? LineLook(kSkillHotInk, 248, kSkillHotBack, 12) : LineLook(kSkillInk, 248, 0, 12);
    const std::int32_t y = Top + kSkillRowTop + kSkillRowPitch * i;
    DrawSmallText(Left + 10, y, "生活技能:"_gbk, look);
    RightAligned(Left + 150, y, kLifeSkillTexts[index].listName, look);
    RightAligned(Left + 185, y, std::to_string(Levels[index]), look);
    RightAligned(Left + 244, y, std::to_string(Proficiencies[index]), look);
  }
  if (GetBoundsRect().Contains(mouseX_, mouseY_)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Tmir_PetSkillForm& OpenPetSkillForm() {
  if (SkillInstance() == nullptr) {
    SkillInstance() = std::make_unique<Tmir_PetSkillForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(SkillInstance().get());
  }
  SkillInstance()->Show();
  return *SkillInstance();
}

Tmir_PetSkillForm* PetSkillForm() { return SkillInstance().get(); }

void ClosePetSkillForm() {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
  FreeSkillWindow(std::move(SkillInstance()));
}

Tmir_SelSkillForm::Tmir_SelSkillForm() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = MenuPicture("add002");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(90, 198, 48, 20);
  CloseButton->Picture = MenuPicture(IsSimplifiedMode(false) ? "flw003s" : "flw003");
  CloseButton->OnClick = [] { ClosePetDevelopForm(); };
  CloseButton->SetVisible(true);
}

void Tmir_SelSkillForm::Show() { ShowModal(*this); }

int Tmir_SelSkillForm::RowAt(std::int32_t x, std::int32_t y) const {
  int found = -1;
  for (int i = 0; i < kPetLifeSkills; ++i) {
    const std::int32_t top = Top + kDevelopRowTop + kDevelopRowPitch * i;
    const auto width = static_cast<std::int32_t>(kLifeSkillTexts[static_cast<std::size_t>(i)].developName.size());
    if (x >= Left + 28 && x < Left + 12 * width && y >= top && y < top + 16) found = i;
  }
  return found;
}

void Tmir_SelSkillForm::Choose(int row) {
  if (row < 0 || row >= kPetLifeSkills) return;
  const Tqe_Role* role = Role();
  if (role != nullptr && role->CurPetSkillExp(row + 2) > 0) return Notice("你的Q宝已开发过此生活技能"_gbk);
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr)
    sender->SendTrainQPet(Bytes(1, static_cast<char>(row + 1)));
  ClosePetDevelopForm();
}

void Tmir_SelSkillForm::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  const int row = RowAt(x, y);
  Tqe_Form::MouseLeftDown(shift, x, y);
  if (row >= 0) Choose(row);
}

void Tmir_SelSkillForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 38, Top + 20, "请选择Q宝要开发的技能"_gbk, LineLook(kSkillInk, 252, 0, 12));
}

void Tmir_SelSkillForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  mouseX_ = handler.PaintMouseX();
  mouseY_ = handler.PaintMouseY();
  Paint();
  const int hot = RowAt(mouseX_, mouseY_);
  for (int i = 0; i < kPetLifeSkills; ++i)
    DrawSmallText(Left + 28, Top + kDevelopRowTop + kDevelopRowPitch * i, kLifeSkillTexts[static_cast<std::size_t>(i)].developName,
                  LineLook(i == hot ? kDevelopHotInk : kSkillInk, 252, 0, 12));
  if (GetBoundsRect().Contains(mouseX_, mouseY_)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void RegisterPetSkillWindows() {
  RegisterWindowKind(RegisteredWindow::PetLifeSkill,
                     {[] { return std::make_unique<Tmir_SelSkillForm>(); },
                      [](Tqe_GrBasic& window, std::int32_t, std::int32_t) { static_cast<Tmir_SelSkillForm&>(window).Show(); }});
}

void ClosePetDevelopForm() { FreeSkillWindow(TakeWindowInstance(RegisteredWindow::PetLifeSkill)); }

}  // namespace xv
