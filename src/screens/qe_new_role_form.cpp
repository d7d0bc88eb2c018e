/*
 * Runs the role creation window, which has two pages: while StartMapPage is set it shows a map
 * where a click picks the start map, otherwise the form with names, birthday, attributes and
 * figure. Attributes and Figure hold the chosen values; the button handlers change them and then a
 * Sync method copies the result to the widgets. SubmitCreate checks the entries and asks whether
 * the name is free, and BuildCreateRecord turns the window's current state into the creation
 * record. Game access goes through NewRoleFormHooks, while the birthday comes from two separate
 * pop-up windows.
 */
#include "screens/qe_new_role_form.h"

#include "client/msg_sender.h"
#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "core/dgl_dirty_word.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_mainrole.h"
#include "screens/qe_birthday_pops.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_editor.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"

namespace xv {

// ---- Tqe_AddButton ----

void Tqe_AddButton::SetEnabledLook(bool enabled) {
  // State doubles as the frame number in the button's picture: 0 at rest, 1 pressed, 2 disabled.
  Enabled = enabled;
  State = enabled ? 0 : 2;
}

void Tqe_AddButton::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  if (!Enabled) return;
  // The pressed state is set before the callback, because the callback may disable this very
  // button, as when the last free point is spent. SetEnabledLook then sets State 2, which a later
  // assignment of 1 would overwrite.
  State = 1;
  if (OnAddClick) OnAddClick(Id);
}

void Tqe_AddButton::Paint() {
  // A press is shown for one painting. With PaintCount at 0, the first painting counts to 1 and
  // draws the pressed frame; the second counts to 2 and returns to frame 0 before drawing.
  if (State == 1 && ++PaintCount > 1) {
    State = 0;
    PaintCount = 0;
  }
  DrawFrame(true);
  DrawCaption();
}

void Tqe_AddButton::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const WidgetPoint origin = ParentOrigin(*this);
  const std::int32_t mx = handler.PaintMouseX() - (origin.x + Left);
  const std::int32_t my = handler.PaintMouseY() - (origin.y + Top);
  // The bounds test is needed before the picture test: the frames lie side by side, so a point
  // past the button's edge would otherwise be looked up in a neighbouring frame.
  if (mx < 0 || my < 0 || mx >= Width || my >= Height) return;
  // The frame on show decides which pixels count. For a button 15 wide in State 2, a mouse at
  // column 4 tests picture column 4 + 2 * 15 = 34.
  if (MenuPictureOpaqueAt(Picture, mx + State * Width, my)) handler.ClaimHit(this);
}

// ---- Tqe_NewRoleForm ----

NewRoleFormHooks DefaultNewRoleFormHooks() {
  // As with the login hooks, the game's objects are looked up at each call. Missing objects give
  // all-zero attributes or flags, and without a word filter no text counts as dirty.
  NewRoleFormHooks h;
  h.baseAttributes = [] {
    Tqe_StageCtrl* ctrl = StageCtrl();
    return ctrl != nullptr ? ctrl->NewRoleAttributes : std::array<std::uint8_t, kNewRoleRows>{};
  };
  h.serverKindFlags = [] {
    return Form1() != nullptr ? Form1()->ServerKindFlags : std::array<std::uint8_t, 4>{};
  };
  h.requestReroll = [] {
    if (Tqe_StageCtrl* ctrl = StageCtrl(); ctrl != nullptr && ctrl->MsgSender() != nullptr) {
      ctrl->MsgSender()->SendRequestByte(3);
    }
  };
  h.askNameFree = [](std::string_view name) {
    if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->SendNewRoleName(name);
  };
  h.containsDirtyWord = [](std::string_view text) {
    return DirtyWordFilter() != nullptr && DirtyWordFilter()->HasDirtyWord(text);
  };
  h.drawFigurePreview = [](std::uint8_t body, int x, int y, int frame, int direction, int pose) {
    if (!MainRoleExists()) return;
    AppearanceItems none{0, 0, 0};
    MainRole().DrawDressedPreview({x, y, nullptr, body, pose, direction, frame}, none, GameBackSurface(), PixelRect{},
                                  false);
  };
  return h;
}

namespace {

template <class T>
T& AddControl(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width,
              std::int32_t height, std::int32_t picture) {
  T& control = form.NewChild<T>();
  control.SetBounds(left, top, width, height);
  control.Picture = picture;
  return control;
}

constexpr std::int32_t kRowPitch = 34;

}  // namespace

Tqe_NewRoleForm::Tqe_NewRoleForm(NewRoleFormHooks hooks) : hooks_(std::move(hooks)) {
  SetBounds(46, 10, 707, 579);
  Picture = MenuPicture("frm016");
  StartPicture = LetteredPicture("map006");
  for (std::size_t i = 0; i < SpotPictures.size(); ++i) {
    // SpotPictures shares its index with StartMapSpots, so a spot number from StartMapSpotAt
    // selects both the map and its highlight.
    SpotPictures[i] = MenuPicture(StartMapSpots()[i].highlight);
  }
  const std::int32_t plusPicture = MenuPicture("new005");
  const std::int32_t minusPicture = MenuPicture("new006");
  for (int r = 0; r < kNewRoleRows; ++r) {
    // Rows are 34 apart, so row index 2 lies at 191 + 68 = 259, in line with its value text drawn
    // in PaintFormPage.
    auto& plus = AddControl<Tqe_AddButton>(*this, 234, 191 + kRowPitch * r, 15, 15, plusPicture);
    // Ids count from 1 while the button arrays count from 0. The id is handed on unchanged to
    // RaiseAttribute or LowerAttribute, which therefore take rows starting at 1.
    plus.Id = r + 1;
    plus.OnAddClick = [this](std::int32_t row) { RaiseAttribute(row); };
    PlusButtons[static_cast<std::size_t>(r)] = &plus;
  }
  for (int r = 0; r < kNewRoleRows; ++r) {
    auto& minus = AddControl<Tqe_AddButton>(*this, 265, 191 + kRowPitch * r, 15, 15, minusPicture);
    minus.Id = r + 1;
    minus.OnAddClick = [this](std::int32_t row) { LowerAttribute(row); };
    MinusButtons[static_cast<std::size_t>(r)] = &minus;
  }
  RerollButton = &AddControl<Tqe_Button>(*this, 154, 468, 52, 28, LetteredPicture("add023", "new003s"));
  RerollButton->OnClick = [this] { RequestReroll(); };
  FirstGroupButton = &AddControl<Tqe_Button>(*this, 313, 378, 40, 40, LetteredPicture("add021", "new001s"));
  FirstGroupButton->OnClick = [this] { SelectFirstGroup(); };
  SecondGroupButton = &AddControl<Tqe_Button>(*this, 400, 378, 40, 40, LetteredPicture("add022", "new002s"));
  SecondGroupButton->OnClick = [this] { SelectSecondGroup(); };
  CreateButton = &AddControl<Tqe_Button>(*this, 522, 457, 80, 28, LetteredPicture("add024", "new004s"));
  CreateButton->OnClick = [this] { SubmitCreate(); };
  CreateInputs();

  const std::int32_t downPicture = MenuPicture("new007");
  const std::int32_t upPicture = MenuPicture("new008");
  const std::int32_t thumbPicture = MenuPicture("new009");
  BodyMinus = &AddControl<Tqe_Button>(*this, 474, 374, 20, 18, downPicture);
  BodyMinus->OnClick = [this] { BodyDown(); };
  BodyPlus = &AddControl<Tqe_Button>(*this, 577, 374, 20, 16, upPicture);
  BodyPlus->OnClick = [this] { BodyUp(); };
  // The thumb's travel is limited to the selector's own track. Moving it updates the figure
  // continuously; letting go sets it on the position the selector gives for the chosen value.
  auto addThumb = [&](std::int32_t left, std::int32_t top, const FigureSelector& selector,
                      std::function<void()> moved, std::function<void()> released) {
    Tqe_ScrollButton& thumb = AddControl<Tqe_ScrollButton>(*this, left, top, 24, 20, thumbPicture);
    thumb.SetMinPos(selector.TrackStart);
    thumb.SetMaxPos(selector.TrackEnd);
    thumb.OnMove = std::move(moved);
    thumb.OnRelease = std::move(released);
    return &thumb;
  };
  BodyThumb = addThumb(499, 373, Figure.Body, [this] { BodyThumbMoved(); }, [this] { PlaceBodyThumb(); });
  FaceMinus = &AddControl<Tqe_Button>(*this, 313, 343, 20, 18, downPicture);
  FaceMinus->OnClick = [this] { FaceDown(); };
  FacePlus = &AddControl<Tqe_Button>(*this, 416, 343, 20, 18, upPicture);
  FacePlus->OnClick = [this] { FaceUp(); };
  FaceThumb = addThumb(338, 342, Figure.Face, [this] { FaceThumbMoved(); }, [this] { PlaceFaceThumb(); });
  const std::int32_t popPicture = MenuPicture("new010");
  MonthButton = &AddControl<Tqe_Button>(*this, 190, 157, 18, 20, popPicture);
  MonthButton->OnClick = [this] { OpenMonthPop(); };
  DayButton = &AddControl<Tqe_Button>(*this, 309, 157, 18, 20, popPicture);
  DayButton->OnClick = [this] { OpenDayPop(); };
  // This has to come after all six figure controls are made, since SyncFigureWidgets uses them
  // without null checks. It also replaces the thumbs' initial left positions with the selectors'
  // own.
  SyncFigureWidgets();
  ResetAttributes();
}

void Tqe_NewRoleForm::CreateInputs() {
  const std::int32_t caret = MenuPicture("crt007");
  auto addInput = [&](std::int32_t top) {
    Tqe_Editor& input = NewChild<Tqe_Editor>();
    input.SetMaxLength(16);
    input.FontColor = 0xFFE0;
    input.CaretPicture = caret;
    input.SetBounds(177, top, 150, 20);
    return &input;
  };
  NameInput = addInput(85);
  NicknameInput = addInput(119);
  // Enter and Tab only switch between the two inputs; neither submits the form.
  NameInput->OnEnter = NameInput->OnTab = [this](std::uint16_t&, ShiftState) { FocusNickname(); };
  NicknameInput->OnEnter = NicknameInput->OnTab = [this](std::uint16_t&, ShiftState) { FocusName(); };
}

Bytes Tqe_NewRoleForm::InputText(const Tqe_Editor* input) {
  return input != nullptr ? input->Text : Bytes();
}

void Tqe_NewRoleForm::FocusName() {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(NameInput);
}

void Tqe_NewRoleForm::FocusNickname() {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(NicknameInput);
}

// The pop-ups are kept as plain pointers and are not owned here, so they must outlive their use by
// this window. Until they are set, or when null is passed, month and day both read as 1 and the
// buttons open nothing.
void Tqe_NewRoleForm::SetBirthdayPops(Tqe_MonthPop* month, Tqe_DatePop* day) {
  monthPop_ = month;
  dayPop_ = day;
}

std::uint8_t Tqe_NewRoleForm::BirthMonth() const {
  return static_cast<std::uint8_t>(monthPop_ != nullptr ? monthPop_->Value() : 1);
}

std::uint8_t Tqe_NewRoleForm::BirthDay() const {
  return static_cast<std::uint8_t>(dayPop_ != nullptr ? dayPop_->Value() : 1);
}

// Cursor kind 4 appears only over a start spot on the map page; everywhere else, and without a
// handler, the kind is 0.
std::int32_t Tqe_NewRoleForm::GetCursor() {
  if (!StartMapPage) return 0;
  const Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return 0;
  return StartMapSpotAt(handler->MouseX, handler->MouseY) >= 0 ? 4 : 0;
}

void Tqe_NewRoleForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (!StartMapPage) return;
  // Any click leaves the map page, even one beside all the spots; in that case StartMap keeps its
  // earlier value and StartMapChosen is not called.
  StartMapPage = false;
  const int spot = StartMapSpotAt(x, y);
  if (spot < 0) return;
  StartMap = StartMapSpots()[static_cast<std::size_t>(spot)].map;
  StartMapChosen();
  // The click was on a spot, where GetCursor gives kind 4, so the cursor is set back now that the
  // form page takes over.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(0);
}

void Tqe_NewRoleForm::PaintMapPage(std::int32_t mouseX, std::int32_t mouseY) {
  // The map is drawn at 0, 0 rather than at Left, Top, so mouse positions can be compared with the
  // spots without subtracting the window's origin.
  DrawMenuPicture(StartPicture, 0, 0, false);
  const int spot = StartMapSpotAt(mouseX, mouseY);
  if (spot < 0) return;
  const StartMapSpot& s = StartMapSpots()[static_cast<std::size_t>(spot)];
  DrawMenuPicture(SpotPictures[static_cast<std::size_t>(spot)], s.highlightX, s.highlightY, true);
}

// Moves the preview on by at most one frame per painting, and only when more than 100 clock units
// have passed since the last step; a long pause is not caught up. Poses run in a ring: 2, then one
// of 4 to 6, then 3, then 2 again. FrameCounter restarts at 0 with each change of pose.
void Tqe_NewRoleForm::StepAnimation() {
  if (FrameClock - AnimationTick <= 100) return;
  ++FrameCounter;
  const std::uint8_t before = Pose;
  const std::uint8_t body = Figure.Body.Value;
  // For these three bodies poses 2 and 3 last 12 steps and poses 4 to 6 last 15. From pose 2 at
  // counter 0, the twelfth step makes the counter 12 and picks 4, 5 or 6 at random, as the
  // remainder is 0 to 2.
  if (body == 1 || body == 2 || body == 128) {
    if (Pose == 2 && FrameCounter >= 12) {
      Pose = static_cast<std::uint8_t>(4 + random_() % 3);
    } else if (Pose == 3 && FrameCounter >= 12) {
      Pose = 2;
    } else if (Pose >= 4 && Pose <= 6 && FrameCounter >= 15) {
      Pose = 3;
    }
  } else if (FrameCounter > 6) {
    if (Pose == 2) {
      Pose = 4;
    } else if (Pose == 3) {
      Pose = 2;
    } else if (Pose >= 4 && Pose <= 6) {
      Pose = 3;
    }
  }
  if (Pose != before) FrameCounter = 0;
  AnimationTick = FrameClock;
}

void Tqe_NewRoleForm::PaintFormPage() {
  DrawMenuPicture(Picture, Left, Top, false);
  // Stepping before drawing means the preview gets a pose and a frame that belong together, with
  // the counter already reset if the pose has just changed.
  StepAnimation();
  if (hooks_.drawFigurePreview) {
    hooks_.drawFigurePreview(Figure.Body.Value, 580, 310, FrameCounter, 4, Pose);
  }
  if (CachePicDBExists()) {
    // The face value is translated into a picture set and an index within it; without the picture
    // database the face is left out and the rest is still drawn.
    const FacePictureRef face = FacePictureOf(Figure.Face.Value);
    DrawMenuPicture(CachePicDB().BorderPicture(face.set, 0, face.index), Left + 315, Top + 198,
                    true);
  }
  TextLook look;
  look.width = 100;
  DrawSmallText(Left + 159, Top + 158, TwoCharNumber(BirthMonth()), look);
  DrawSmallText(Left + 278, Top + 158, TwoCharNumber(BirthDay()), look);
  for (int r = 0; r < kNewRoleRows; ++r) {
    DrawSmallText(Left + 188, Top + 190 + kRowPitch * r,
                  Attributes.ValueTexts[static_cast<std::size_t>(r)], look);
  }
  DrawSmallText(Left + 196, Top + 428, Attributes.FreePointsText, look);
}

void Tqe_NewRoleForm::Paint() {
  if (StartMapPage) {
    const Tqe_MenuHandler* handler = MenuHandler();
    // Without a handler the mouse is taken to be at -1000, -1000, far off the map, so that no spot
    // is highlighted.
    PaintMapPage(handler != nullptr ? handler->MouseX : -1000, handler != nullptr ? handler->MouseY : -1000);
  } else {
    PaintFormPage();
  }
}

void Tqe_NewRoleForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // On the map page the window claims the hit wherever the mouse is and returns before the base
  // class, so the form's child controls are neither painted nor clickable and the click arrives in
  // MouseLeftDown.
  if (StartMapPage) {
    PaintMapPage(handler.PaintMouseX(), handler.PaintMouseY());
    handler.ClaimHit(this);
    return;
  }
  PaintFormPage();
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// Starts over from the base values and the free points for this kind of server, discarding points
// already placed. Clearing RerollPending at the end is what allows RequestReroll to ask again, so
// this must run once new base values have arrived.
void Tqe_NewRoleForm::ResetAttributes() {
  const auto bases = hooks_.baseAttributes ? hooks_.baseAttributes()
                                           : std::array<std::uint8_t, kNewRoleRows>{};
  const auto flags = hooks_.serverKindFlags ? hooks_.serverKindFlags() : std::array<std::uint8_t, 4>{};
  Attributes.Reset(bases, FreePointsForServerKind(flags));
  SyncAttributeButtons();
  RerollPending = false;
}

void Tqe_NewRoleForm::RequestReroll() {
  if (RerollPending) return;
  if (hooks_.requestReroll) hooks_.requestReroll();
  RerollPending = true;
}

void Tqe_NewRoleForm::RaiseAttribute(int row) {
  Attributes.Raise(row);
  SyncAttributeButtons();
}

void Tqe_NewRoleForm::LowerAttribute(int row) {
  Attributes.Lower(row);
  SyncAttributeButtons();
}

void Tqe_NewRoleForm::SyncAttributeButtons() {
  for (std::size_t r = 0; r < kNewRoleRows; ++r) {
    // Only a change of state resets the look, so a pressed frame keeps showing.
    if (PlusButtons[r] != nullptr && PlusButtons[r]->Enabled != Attributes.PlusEnabled[r]) {
      PlusButtons[r]->SetEnabledLook(Attributes.PlusEnabled[r]);
    }
    if (MinusButtons[r] != nullptr && MinusButtons[r]->Enabled != Attributes.MinusEnabled[r]) {
      MinusButtons[r]->SetEnabledLook(Attributes.MinusEnabled[r]);
    }
  }
}

void Tqe_NewRoleForm::SyncFigureWidgets() {
  BodyMinus->Enabled = Figure.Body.MinusEnabled;
  BodyPlus->Enabled = Figure.Body.PlusEnabled;
  FaceMinus->Enabled = Figure.Face.MinusEnabled;
  FacePlus->Enabled = Figure.Face.PlusEnabled;
  // During a drag the mouse decides the thumb's position; writing the selector's position back
  // then would pull the thumb away from the mouse. The value and the minus and plus buttons still
  // follow.
  if (!BodyThumb->Dragging) BodyThumb->Left = Figure.Body.ThumbLeft;
  if (!FaceThumb->Dragging) FaceThumb->Left = Figure.Face.ThumbLeft;
}

void Tqe_NewRoleForm::ChangeFigure(FigureSelector& selector, void (FigureSelector::*change)()) {
  (selector.*change)();
  SyncFigureWidgets();
}

// Here the position flows from the widget to the selector, the reverse of PlaceThumb, which moves
// the widget to where the selector wants it.
void Tqe_NewRoleForm::FollowThumb(FigureSelector& selector, const Tqe_ScrollButton& thumb) {
  selector.ThumbMoved(thumb.Left);
  SyncFigureWidgets();
}

void Tqe_NewRoleForm::PlaceThumb(FigureSelector& selector, Tqe_ScrollButton& thumb) {
  selector.PlaceThumb();
  // Written directly rather than through SyncFigureWidgets, so the thumb is placed whatever its
  // Dragging flag says.
  thumb.Left = selector.ThumbLeft;
}

void Tqe_NewRoleForm::BodyDown() { ChangeFigure(Figure.Body, &FigureSelector::Down); }
void Tqe_NewRoleForm::BodyUp() { ChangeFigure(Figure.Body, &FigureSelector::Up); }
void Tqe_NewRoleForm::BodyThumbMoved() { FollowThumb(Figure.Body, *BodyThumb); }
void Tqe_NewRoleForm::PlaceBodyThumb() { PlaceThumb(Figure.Body, *BodyThumb); }
void Tqe_NewRoleForm::FaceDown() { ChangeFigure(Figure.Face, &FigureSelector::Down); }
void Tqe_NewRoleForm::FaceUp() { ChangeFigure(Figure.Face, &FigureSelector::Up); }
void Tqe_NewRoleForm::FaceThumbMoved() { FollowThumb(Figure.Face, *FaceThumb); }
void Tqe_NewRoleForm::PlaceFaceThumb() { PlaceThumb(Figure.Face, *FaceThumb); }

void Tqe_NewRoleForm::SelectFirstGroup() {
  Figure.SelectFirstGroup();
  SyncFigureWidgets();
}

void Tqe_NewRoleForm::SelectSecondGroup() {
  Figure.SelectSecondGroup();
  SyncFigureWidgets();
}

void Tqe_NewRoleForm::OpenMonthPop() {
  if (monthPop_ != nullptr) monthPop_->PopupAt(0, 0);
}

void Tqe_NewRoleForm::OpenDayPop() {
  if (dayPop_ != nullptr) dayPop_->PopupAt(0, 0);
}

// A refusal leaves Busy false, so the player can correct the entries and try again. Once accepted,
// Busy is set before the question goes out and this method does not clear it, so further clicks
// send nothing. Unspent points are part of the check, and only the name is asked about, not the
// nickname.
void Tqe_NewRoleForm::SubmitCreate() {
  if (Busy) return;
  const Bytes name = InputText(NameInput);
  const Bytes nickname = InputText(NicknameInput);
  const bool dirty = hooks_.containsDirtyWord &&
                     (hooks_.containsDirtyWord(name) || hooks_.containsDirtyWord(nickname));
  if (const auto refusal = NewRoleRefusal(name, nickname, Attributes.FreePoints, dirty)) {
    if (Tqe_MessageForm* box = MessageForm()) box->ShowMessage(*refusal);
    return;
  }
  Busy = true;
  if (hooks_.askNameFree) hooks_.askNameFree(name);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, nullptr);
}

// The fields are read from the widgets and models at the time of the call, not from a copy made in
// SubmitCreate, so changes made in between would enter the record. The previous content of text is
// replaced.
void Tqe_NewRoleForm::BuildCreateRecord(Bytes& text) const {
  NewRoleRecordFields f;
  f.startMap = StartMap;
  const Bytes name = InputText(NameInput);
  const Bytes nickname = InputText(NicknameInput);
  f.name = name;
  f.nickname = nickname;
  f.attributes = Attributes.Values;
  f.face = Figure.Face.Value;
  f.body = Figure.Body.Value;
  f.month = BirthMonth();
  f.day = BirthDay();
  text = BuildNewRoleRecord(f);
}

}  // namespace xv
