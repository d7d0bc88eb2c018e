/*
 * Shows the two guardian god records of the stage and sends the player's requests about them
 * through two windows. ReadGuardianRecords fills the records from a message body, and
 * OpenGuardianGod picks one by setting CurrentHosting before it shows the god's window. Both
 * windows look the record up through ShownGod and ShownRecord instead of holding it, and they
 * never write to it: a button checks its conditions, then queues a request or opens a choice list.
 * Point changes gather in the point window's Pending until the player confirms them. The windows
 * sit in static cells, so there is at most one of each.
 */
#include "features/prizes/guardian_god_form.h"

#include <cstring>
#include <memory>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/text_tables_games.h"
#include "features/lottery/lottery_common.h"
#include "messages/family_common.h"
#include "resources/game_surfaces.h"
#include "screens/qe_new_role_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/choice_list_table.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

// Holding either of the two is enough to make an offering.
constexpr std::uint16_t kOfferingItems[2] = {44093, 44091};
constexpr std::uint16_t kFlowerItem = 37185;
// First byte of the requests queued here; the second selects the action.
constexpr std::uint8_t kActivity = 0x31;
constexpr int kPossessDevotion = 80;
// `GuardianGodFigures`, by kind 1..6.
constexpr std::array<std::int32_t, 6> kGodFigures = {10786, 10789, 10792, 10787, 10785, 10793};
constexpr std::uint32_t kFigureStepMs = 150;
// The frames run from 0 to 6, seven in all.
constexpr std::uint8_t kLastFigureFrame = 6;
constexpr std::int32_t kFigureDirection = 4;

std::unique_ptr<TRov_God_Angel>& AngelCell() {
  static std::unique_ptr<TRov_God_Angel> window;
  return window;
}

std::unique_ptr<TRov_God_Angel_Point>& PointCell() {
  static std::unique_ptr<TRov_God_Angel_Point> window;
  return window;
}

// The shown record, or none while the guard holds (no record chosen, or a marker kind).
Tqe_StageCtrl::HostingEntry* ShownGod() {
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr) return nullptr;
  // CurrentHosting counts from 1 and Hosting from 0; 0 means that no record is chosen.
  const std::uint8_t g = stage->CurrentHosting;
  if (g < 1 || g > 2) return nullptr;
  Tqe_StageCtrl::HostingEntry& god = stage->Hosting[g - 1u];
  // Kind 0 passes this test, so a returned record does not guarantee a kind of 1..6. Code that
  // indexes a table by kind must check the range itself.
  if (god.kind >= 249 && god.kind <= 254) return nullptr;
  return &god;
}

std::uint8_t ShownNumber() { return StageCtrl() != nullptr ? StageCtrl()->CurrentHosting : 0; }

// The shown record (only while ShownGod holds).
Tqe_StageCtrl::HostingEntry& ShownRecord() { return StageCtrl()->Hosting[ShownNumber() == 2 ? 1u : 0u]; }

void QueueGodRequest(const Bytes& request) {
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->Commute().QueueMessage(request);
}

}  // namespace

// The result is a god's kind, to be compared with a record's kind and not with its number; 0 means
// none, or no own character.
std::uint8_t OwnFollowingGod() {
  const Tqe_Man* own = OwnMan();
  return own != nullptr ? own->EventMarks[1] : 0;
}

std::uint8_t OwnPossessingGod() {
  const Tqe_Man* own = OwnMan();
  return own != nullptr ? own->EventMarks[2] : 0;
}

// Reads the records back to back in a fixed byte order, so the reads below must keep their
// sequence. Each record is built in a local and then replaces the old one whole, leaving no field
// from the earlier message.
void ReadGuardianRecords(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  for (std::size_t i = 0; i < ctrl.Hosting.size(); ++i) {
    Tqe_StageCtrl::HostingEntry r;
    r.kind = in.Byte();
    r.level = in.Byte();
    for (std::uint8_t& p : r.points) p = in.Byte();
    r.experience = in.Byte();
    r.devotion = in.Byte();
    r.freePoints = in.Byte();
    r.flowers = in.Byte();
    const std::string_view time = in.Bytes(8);
    // The eight bytes are the floating-point value itself; copying them avoids an unaligned read
    // from the body.
    std::memcpy(&r.endTime, time.data(), 8);
    if (r.endTime != r.endTime) r.endTime = 0.0;  // a NaN boarding time counts as none
    r.possession = static_cast<std::int32_t>(in.DWord());
    ctrl.Hosting[i] = r;
  }
}

// Attributes 1 and 2 give whole numbers, 7 and 11 per point. The others are percentages counted in
// tenths: 4 tenths per point for attributes 3 and 4, 3 tenths for 5 and 6. Seven points in
// attribute 3 make 28, shown as "2.8%"; in attribute 5 they make 21, shown as "2.1%".
Bytes GodEffectText(int attribute, int p) {
  switch (attribute) {
    case 1: return std::to_string(7 * p);
    case 2: return std::to_string(11 * p);
    default: {
      if (p == 0) return "0%";
      const int v = (attribute <= 4 ? 4 : 3) * p;
      return std::to_string(v / 10) + "." + std::to_string(v % 10) + "%";
    }
  }
}

// True when at least one record has a kind and an end time above zero. The time is not compared
// with the clock, and the marker kinds that ShownGod rejects are not filtered out here.
bool GuardianSpiritHeld() {
  const Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr) return false;
  for (const Tqe_StageCtrl::HostingEntry& god : stage->Hosting)
    if (god.kind != 0 && god.endTime > 0.0) return true;
  return false;
}

// A kind outside 1..6 returns the untouched default, and the window's Paint skips a figure whose
// code is 0. Kind 6 stands 30 pixels lower than the others.
FigureDraw GuardianFigure(int kind, std::int32_t left, std::int32_t top, std::uint8_t frame) {
  FigureDraw d;
  if (kind < 1 || kind > 6) return d;
  d.x = left + 130;
  d.y = top + (kind == 6 ? 215 : 185);
  d.code = kGodFigures[static_cast<std::size_t>(kind - 1)];
  d.direction = kFigureDirection;
  d.frameCounter = frame;
  return d;
}

TRov_God_Angel* GodAngelWindow() { return AngelCell().get(); }
TRov_God_Angel_Point* GodPointWindow() { return PointCell().get(); }

void OpenGuardianGod(int record) {
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr || record < 1 || record > 2) return;
  // Must come before the window is shown, since its painting and buttons find their record through
  // this number. If the window is already open, this switches it to the other record. A record
  // with a marker kind still opens the window, but only the background and the child controls
  // appear.
  stage->CurrentHosting = static_cast<std::uint8_t>(record);
  auto& cell = AngelCell();
  if (!cell) {
    cell = std::make_unique<TRov_God_Angel>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(cell.get());
  }
  cell->Show();
}

// ---- the god's window ----

TRov_God_Angel::TRov_God_Angel() {
  SetBounds(250, 60, 445, 410);
  SetBorderWidth(8);
  Picture = MenuPicture("m9_005");
  Enabled = true;
  Visible = true;
  CloseButton = &lottery::AddButton(*this, MenuPicture("cls002"), 415, 5, 16, 16);
  CloseButton->OnClick = [] { Close(); };
  // Starting from the current frame time gives the first frame its full duration.
  FigureStepTime = FrameClock;
  struct Place {
    std::int32_t x, y, w;
    std::string_view simplified, other;
  };
  static constexpr Place kPlaces[7] = {{30, 280, 77, "m9_006", "m9_006"}, {110, 280, 77, "m9_007", "m9_007"},
                                       {30, 312, 77, "m9_008", "m9_008"}, {110, 312, 77, "m9_010", "m9_009"},
                                       {30, 344, 77, "m9_012", "m9_011"}, {110, 344, 77, "m9_013", "m9_013"},
                                       {332, 282, 50, "m9_015", "m9_014"}};
  // Matched to kPlaces by index, so a button added or moved in one array needs the same change in
  // the other.
  const std::array<void (TRov_God_Angel::*)(), 7> actions = {&TRov_God_Angel::Offer,  &TRov_God_Angel::OfferFlowers,
                                                             &TRov_God_Angel::Follow, &TRov_God_Angel::Unfollow,
                                                             &TRov_God_Angel::Possess, &TRov_God_Angel::EndPossession,
                                                             &TRov_God_Angel::OpenPointAllocation};
  for (std::size_t i = 0; i < 7; ++i) {
    const Place& p = kPlaces[i];
    Buttons[i] = &lottery::AddButton(*this, LetteredPicture(p.other, p.simplified), p.x, p.y, p.w, 29);
    Buttons[i]->OnClick = [this, action = actions[i]] {
      // This guard is what lets the actions below dereference ShownGod() without a test. Calling
      // one of them from elsewhere needs the same check first.
      if (ShownGod() != nullptr) (this->*action)();
    };
  }
}

void TRov_God_Angel::Show() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TRov_God_Angel::Close() { lottery::FreeWindowCell(AngelCell()); }

// The item is not chosen here: choice list 32 takes over and this window closes. Close comes last,
// because it gives up the cell that owns this object and no member may be used afterwards.
void TRov_God_Angel::Offer() {
  const Tqe_Role* role = Role();
  if (role == nullptr || (role->CountItem(kOfferingItems[0]) == 0 && role->CountItem(kOfferingItems[1]) == 0))
    return AddStageNote("无物品可供奉"_gbk, 0);
  OpenChoiceList(32, {});
  Close();
}

void TRov_God_Angel::OfferFlowers() {
  const Tqe_StageCtrl::HostingEntry* god = ShownGod();
  // The ninth flower offering is the last: a count of 8 passes, 9 is refused.
  if (god->flowers >= 9) return AddStageNote("已超过供奉次数"_gbk, 0);
  const Tqe_Role* role = Role();
  if (role == nullptr || role->CountItem(kFlowerItem) == 0) return AddStageNote("无物品可供花"_gbk, 0);
  OpenChoiceList(33, {});
  Close();
}

void TRov_God_Angel::Follow() {
  // One follower at a time: a god already following blocks the request, whichever record it
  // belongs to.
  if (OwnFollowingGod() != 0) return AddStageNote("已有守护神跟随中"_gbk, 0);
  QueueGodRequest(Bytes{static_cast<char>(kActivity), static_cast<char>(0x8F), static_cast<char>(ShownNumber())});
  Close();
}

void TRov_God_Angel::Unfollow() {
  // The shown god must be the one that follows; with the other record's god following, the player
  // gets a note and nothing is sent.
  if (ShownGod()->kind != OwnFollowingGod()) return AddStageNote("非跟随之守护神"_gbk, 0);
  QueueGodRequest(Bytes{static_cast<char>(kActivity), static_cast<char>(0x90), static_cast<char>(ShownNumber())});
  Close();
}

void TRov_God_Angel::Possess() {
  const Tqe_StageCtrl::HostingEntry* god = ShownGod();
  // A devotion of 79 is refused with a note, 80 passes. A god that already possesses is turned
  // away below without a note.
  if (god->devotion < kPossessDevotion) return AddStageNote("虔诚度不足，神力附体失败。"_gbk, 0);
  if (ShownRecord().possession != 0) return;
  QueueGodRequest(Bytes{static_cast<char>(kActivity), static_cast<char>(0x91), static_cast<char>(ShownNumber())});
  Close();
}

void TRov_God_Angel::EndPossession() {
  // Both sides must agree: the character's mark names this god's kind, and the record carries a
  // possession value.
  if (ShownGod()->kind != OwnPossessingGod() || ShownRecord().possession == 0) return;
  // Unlike the other requests, this one carries no record number.
  QueueGodRequest(Bytes{static_cast<char>(kActivity), static_cast<char>(0x92)});
  Close();
}

void TRov_God_Angel::OpenPointAllocation() {
  auto& cell = PointCell();
  if (!cell) {
    cell = std::make_unique<TRov_God_Angel_Point>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(cell.get());
  }
  cell->Show();
  // The point window finds its record through the stage, so it does not depend on this window
  // staying open. Left open, this window would claim focus and modality again at each paint.
  Close();
}

void TRov_God_Angel::StepFigure(std::uint32_t now) {
  // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 5 it gives 21. A
  // late call still advances a single frame, and a difference of exactly 150 does not advance yet.
  if (now - FigureStepTime <= kFigureStepMs) return;
  FigureFrame = FigureFrame >= kLastFigureFrame ? 0 : static_cast<std::uint8_t>(FigureFrame + 1);
  FigureStepTime = now;
}

void TRov_God_Angel::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const Tqe_StageCtrl::HostingEntry* god = ShownGod();
  if (god == nullptr) return;
  DrawLargeText(Left + 233, Top + 60, "效果"_gbk, LineLook(0, 100, 2016));
  DrawLargeText(Left + 340, Top + 60, "影响"_gbk, LineLook(0, 100, 2016));
  for (int i = 1; i <= 6; ++i) {
    const std::int32_t y = Top + 80 + 24 * i;
    // The effect names are indexed from 0, while GodEffectText takes the attribute from 1.
    DrawSmallText(Left + 233, y, GuardianGodEffects[i - 1], LineLook(0xFFFF, 140, 0xF800));
    DrawSmallText(Left + 360, y, GodEffectText(i, ShownRecord().points[static_cast<std::size_t>(i - 1)]), LineLook(0xFFFF, 80, 0xF800));
  }
  DrawSmallText(Left + 233, Top + 296, "经验值"_gbk, LineLook(0xFFFF, 60, 0xF800));
  DrawSmallText(Left + 285, Top + 296, std::to_string(ShownRecord().experience) + "/100", LineLook(0xFFFF, 80, 0xF800));
  DrawSmallText(Left + 233, Top + 335, "虔诚度"_gbk, LineLook(0xFFFF, 60, 0xF800));
  DrawSmallText(Left + 336, Top + 335, std::to_string(god->devotion) + "/100", LineLook(0xFFFF, 80, 0xF800));
  if (ShownRecord().experience > 0) {
    // A full 100 gives 152 pixels and 50 gives 76. Multiplying before dividing matters, since
    // experience / 100 in whole numbers would be 0 for everything below 100.
    const std::int32_t w = ShownRecord().experience * 152 / 100;
    const std::int32_t bar = MenuPicture("Life07");
    DrawMenuPictureClipped(bar, {0, 0, w, 33}, Left + 235, Top + 270, true);
    DrawMenuPictureClipped(bar, {0, 0, w, 33}, Left + 235, Top + 272, true);
  }
  // The animation is driven by painting, so it stands still while the window is hidden.
  StepFigure(FrameClock);
  if (const FigureDraw figure = GuardianFigure(god->kind, Left, Top, FigureFrame); figure.code != 0 && MainRoleExists())
    MainRole().DrawFigurePreview(figure, GameBackSurface(), PixelRect{});
  // The names are indexed by the kind itself, without subtracting 1, and the range check keeps
  // kinds such as 0 or 255 out of the table.
  if (god->kind >= 1 && god->kind <= 6) {
    DrawLargeText(Left + 56, Top + 253, GuardianGodNames[god->kind], LineLook(0xFE04, 100));
    DrawLargeText(Left + 166, Top + 253, std::to_string(god->level), LineLook(0xFE04, 60));
  }
}

void TRov_God_Angel::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // Focus and modality are taken again at each paint while the window is visible. Another dialog
  // can keep them only if this window is closed or hidden first.
  Show();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- the point allocation ----

TRov_God_Angel_Point::TRov_God_Angel_Point() {
  SetBounds(300, 60, 298, 354);
  SetBorderWidth(8);
  Picture = MenuPicture("m9_022");
  Enabled = true;
  Visible = true;
  CloseButton = &lottery::AddButton(*this, MenuPicture("cls002"), 260, 5, 16, 16);
  CloseButton->OnClick = [] { Close(); };
  OkButton = &lottery::AddButton(*this, MenuPicture("saf001"), 110, 277, 56, 30);
  OkButton->OnClick = [this] { Confirm(); };
  // The plus and minus buttons act on the press and show their pressed frame.
  for (int i = 1; i <= 6; ++i) {
    // Builds one button of a row. The click handler outlives this helper, so it copies the member
    // pointer instead of referring to the parameter.
    const auto step = [this, i](std::string_view picture, std::int32_t x, void (TRov_God_Angel_Point::*act)(int)) {
      Tqe_AddButton& button = NewChild<Tqe_AddButton>();
      button.SetBounds(x, 74 + 24 * i, 11, 11);
      button.Picture = MenuPicture(picture);
      button.Id = i;
      button.Visible = true;
      // The handler is given the attribute number 1..6, the range AddPoint and RemovePoint accept.
      button.OnAddClick = [this, act](std::int32_t id) { (this->*act)(id); };
    };
    step("lottery2", 198, &TRov_God_Angel_Point::AddPoint);
    step("lottery3", 236, &TRov_God_Angel_Point::RemovePoint);
  }
  // A working copy taken once at creation. AddPoint and RemovePoint change this copy and leave the
  // record's own count alone.
  if (ShownGod() != nullptr) FreePoints = ShownRecord().freePoints;
}

void TRov_God_Angel_Point::Show() {
  // Needed after Confirm, which hides the window while the question is open.
  Visible = true;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TRov_God_Angel_Point::Close() { lottery::FreeWindowCell(PointCell()); }

// Moves one point from FreePoints to Pending, so that their total stays the same. With 3 free
// points, two presses on one attribute leave Pending at 2 and FreePoints at 1.
void TRov_God_Angel_Point::AddPoint(int i) {
  if (ShownGod() == nullptr || i < 1 || i > 6) return;
  std::int32_t& q = Pending[static_cast<std::size_t>(i - 1)];
  // The cap applies to the stored points plus the pending ones. It is tested before the free
  // points, so its note appears even when none are left.
  if (ShownRecord().points[static_cast<std::size_t>(i - 1)] + q >= kGodPointCap) return AddStageNote("已达投点上限.."_gbk, 0);
  if (FreePoints <= 0) return;
  ++q;
  --FreePoints;
}

void TRov_God_Angel_Point::RemovePoint(int i) {
  if (ShownGod() == nullptr || i < 1 || i > 6) return;
  std::int32_t& q = Pending[static_cast<std::size_t>(i - 1)];
  // Only points added in this window can be taken back; those already stored in the record stay.
  if (q < 1) return;
  --q;
  ++FreePoints;
}

// The request is three leading bytes followed by one byte per attribute, in attribute order. Zeros
// are sent too, because a value's position tells which attribute it belongs to.
void TRov_God_Angel_Point::Confirm() {
  if (ShownGod() == nullptr) return;
  Bytes request{static_cast<char>(kActivity), static_cast<char>(0x93), static_cast<char>(ShownNumber())};
  std::int32_t sum = 0;
  for (std::int32_t q : Pending) {
    // A pending value fits one byte: it cannot exceed the free points, which were read from a
    // single byte.
    request += static_cast<char>(q);
    if (q > 0) sum += q;
  }
  // Nothing was allocated, so the window closes without asking or sending.
  if (sum == 0) return Close();
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  // PaintAndHitTest would otherwise call Show at the next paint and take focus and modality back
  // from the question.
  Visible = false;
  ask->AskWithText("确定点数分配？"_gbk, request, [](bool ok, const Bytes& tag) {
    // The window is looked up again when the answer comes, not captured, so an answer after it has
    // gone does nothing. The tag carries the request exactly as it was when the question was
    // asked.
    if (TRov_God_Angel_Point* window = GodPointWindow()) window->ConfirmAnswered(ok, tag);
  });
}

void TRov_God_Angel_Point::ConfirmAnswered(bool ok, const Bytes& request) {
  // Shown again for either answer. After a refusal the pending points are still there, and the
  // player can go on changing them.
  Show();
  if (!ok) return;
  QueueGodRequest(request);
  Close();
}

void TRov_God_Angel_Point::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPictureClipped(Picture, {150, 0, 247, Height}, Left + 200, Top, true);
  DrawMenuPictureClipped(MenuPicture("Life07"), {0, 0, 200, 3}, Left + 50, Top + 248, true);
  const Tqe_StageCtrl::HostingEntry* god = ShownGod();
  if (god == nullptr) return;
  DrawLargeText(Left + 50, Top + 60, "效果"_gbk, LineLook(0, 100, 2016));
  DrawLargeText(Left + 188, Top + 60, "配点"_gbk, LineLook(0, 100, 2016));
  for (int i = 1; i <= 6; ++i) {
    const std::int32_t y = Top + 80 + 24 * i;
    DrawSmallText(Left + 50, y, GuardianGodEffects[i - 1], LineLook(0xFFFF, 130, 0xF800));
    DrawSmallText(Left + 180, y, std::to_string(ShownRecord().points[static_cast<std::size_t>(i - 1)]), LineLook(0xFFFF, 30, 0xF800));
    // The pending points have their own column beside the stored ones; the two are not added
    // together on screen.
    DrawSmallText(Left + 221, y, std::to_string(Pending[static_cast<std::size_t>(i - 1)]), LineLook(0, 30, 0xFFFF));
  }
  DrawSmallText(Left + 50, Top + 258, "可分配点数"_gbk, LineLook(0xFFFF, 100, 0xF800));
  // This is the working copy, so the number falls as pending points are added.
  DrawLargeText(Left + 220, Top + 258, std::to_string(FreePoints), LineLook(0xFE04, 60));
}

void TRov_God_Angel_Point::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  Show();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
