// Tqe_NewRoleForm: the new-character screen. First a full-screen map of four start towns, then
// the form: name and nickname, face and body from two figure groups, seven attribute rows with
// free points, the birthday, re-roll and create. Tqe_AddButton is its three-frame +/- button.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string_view>

#include "core/byte_string.h"
#include "screens/new_role_rules.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_scroll_button.h"

namespace xv {

class Tqe_MonthPop;
class Tqe_DatePop;
class Tqe_Editor;

// A button whose strip has three frames (normal, pressed, disabled) and whose press reports
// its id; the pressed frame shows for two paints.
class Tqe_AddButton : public Tqe_Button {
 public:
  void SetEnabledLook(bool enabled);
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  std::function<void(std::int32_t id)> OnAddClick;
  std::int32_t PaintCount = 0;
};

// What the screen asks of the stage controller and the figure drawing; the defaults reach the
// running game's objects, tests put their own.
struct NewRoleFormHooks {
  std::function<std::array<std::uint8_t, kNewRoleRows>()> baseAttributes;
  std::function<std::array<std::uint8_t, 4>()> serverKindFlags;
  std::function<void()> requestReroll;
  std::function<void(std::string_view name)> askNameFree;
  std::function<bool(std::string_view text)> containsDirtyWord;
  // The dressed figure preview (body, screen x, y, frame, direction, pose) on the back surface,
  // without equipment.
  std::function<void(std::uint8_t body, int x, int y, int frame, int direction, int pose)>
      drawFigurePreview;
};
NewRoleFormHooks DefaultNewRoleFormHooks();

class Tqe_NewRoleForm : public Tqe_Form {
 public:
  explicit Tqe_NewRoleForm(NewRoleFormHooks hooks = DefaultNewRoleFormHooks());

  std::int32_t GetCursor() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void ResetAttributes();
  void RequestReroll();
  void RaiseAttribute(int row);
  void LowerAttribute(int row);
  void BodyDown();
  void BodyUp();
  void BodyThumbMoved();
  void PlaceBodyThumb();
  void FaceDown();
  void FaceUp();
  void FaceThumbMoved();
  void PlaceFaceThumb();
  void SelectFirstGroup();
  void SelectSecondGroup();
  void OpenMonthPop();
  void OpenDayPop();
  void FocusName();
  void FocusNickname();
  void SubmitCreate();
  // The new-character record, sent once the server has accepted the name.
  void BuildCreateRecord(Bytes& text) const;
  void StartMapChosen() {}

  // The birthday pop-ups made beside the screen; the screen reads their values.
  void SetBirthdayPops(Tqe_MonthPop* month, Tqe_DatePop* day);
  std::uint8_t BirthMonth() const;
  std::uint8_t BirthDay() const;

  std::int16_t StartMap = kFirstStartMap;
  std::int32_t StartPicture = -1;
  std::array<std::int32_t, 4> SpotPictures{-1, -1, -1, -1};
  std::uint32_t AnimationTick = 0;
  std::uint8_t FrameCounter = 0;
  std::uint8_t Pose = 2;
  bool Busy = false;
  NewRoleAttributes Attributes;
  bool RerollPending = false;
  bool StartMapPage = true;
  std::array<Tqe_AddButton*, kNewRoleRows> PlusButtons{};
  std::array<Tqe_AddButton*, kNewRoleRows> MinusButtons{};
  Tqe_Button* RerollButton = nullptr;
  Tqe_Button* FirstGroupButton = nullptr;
  Tqe_Button* SecondGroupButton = nullptr;
  Tqe_Button* CreateButton = nullptr;
  Tqe_Editor* NameInput = nullptr;
  Tqe_Editor* NicknameInput = nullptr;
  Tqe_Button* BodyMinus = nullptr;
  Tqe_Button* BodyPlus = nullptr;
  Tqe_ScrollButton* BodyThumb = nullptr;
  Tqe_Button* FaceMinus = nullptr;
  Tqe_Button* FacePlus = nullptr;
  Tqe_ScrollButton* FaceThumb = nullptr;
  Tqe_Button* MonthButton = nullptr;
  Tqe_Button* DayButton = nullptr;
  NewRoleFigure Figure;

 private:
  void CreateInputs();
  static Bytes InputText(const Tqe_Editor* input);
  void ChangeFigure(FigureSelector& selector, void (FigureSelector::*change)());
  void FollowThumb(FigureSelector& selector, const Tqe_ScrollButton& thumb);
  void PlaceThumb(FigureSelector& selector, Tqe_ScrollButton& thumb);
  void SyncAttributeButtons();
  void SyncFigureWidgets();
  void StepAnimation();
  void PaintMapPage(std::int32_t mouseX, std::int32_t mouseY);
  void PaintFormPage();

  NewRoleFormHooks hooks_;
  Tqe_MonthPop* monthPop_ = nullptr;
  Tqe_DatePop* dayPop_ = nullptr;
  std::minstd_rand random_{20260101};
};

}  // namespace xv
