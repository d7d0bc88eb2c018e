/*
 * Reads the server's lists of children and of parents' visits, and shows the children one at a
 * time in a window with a small animated figure. ShowList filters the parsed children, then either
 * hands the grown ones to a server list or opens the window on the first entry. Move changes
 * Index, and ShowChild rebuilds the texts and the animation for that child. Paint runs Animate
 * first, so the figure's state machine moves on with the painting. Visit times come separately
 * through SetVisits and are matched by child id, so either list may arrive first.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/code_convert.h"
#include "core/date_time.h"
#include "core/gbk_text.h"
#include "features/children/child_windows.h"
#include "resources/game_surfaces.h"
#include "resources/qe_mainrole.h"
#include "resources/qe_sound.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_units.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kViewBlue = 0x001F, kViewWhite = 0xFFFF;
// These are the values of State. Animate has no case for kIdle, so a figure that reaches it stands
// still until ShowChild starts the next one.
constexpr std::uint8_t kSpinning = 1, kWishing = 2, kWalking = 3, kResting = 4, kIdle = 5;
constexpr std::int32_t kBabyFigure = 10590;

// Callers count on results from 0 to n - 1: 1 + ViewRandom(6), for example, has to stay within the
// six walking points.
std::int32_t ViewRandom(std::int32_t n) { return ChildWindowRandom()(n); }

Bytes Name17(BodyCursor& in) {
  const std::string_view raw = in.Bytes(17);
  // The first of the 17 bytes is the name's length. It is capped at 16, the bytes that follow it,
  // so a larger length cannot reach past the field. The cursor moves on by 17 whatever the length.
  const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(raw[0]), 16);
  return Bytes(raw.substr(1, length));
}

bool OwnMale() {
  const Tqe_Role* role = Role();
  // With no role loaded this is false, and the child then calls for its mother.
  return role != nullptr && role->Sex == 1;
}

void DrawViewValue(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour) {
  DrawSmallText(x, y, text, {colour, 0, 250, 30, true, 0});
}

}  // namespace

std::vector<NurseryChild> ReadNurseryChildren(std::string_view body) {
  std::vector<NurseryChild> children;
  if (body.empty()) return children;
  const auto count = static_cast<std::uint8_t>(body[0]);
  body.remove_prefix(1);
  // The count byte is only an upper limit. The loop also stops when less than a whole record is
  // left, so a short body gives the complete children before the cut and drops the rest.
  for (std::size_t k = 0; k < count && body.size() >= NurseryChild::kSize; ++k) {
    BodyCursor in(body.substr(0, NurseryChild::kSize));
    NurseryChild c;
    // The order of these reads is the record's layout. Moving one of them shifts the meaning of
    // every field after it.
    c.id = in.Word();
    c.guardian = in.Byte();
    c.sex = in.Byte();
    c.stage = in.Byte();
    c.takenBack = in.Byte();
    c.birthday = in.DWord();
    c.name = Name17(in);
    c.father = Name17(in);
    c.mother = Name17(in);
    c.fatherAffection = in.Byte();
    c.motherAffection = in.Byte();
    children.push_back(std::move(c));
    body.remove_prefix(NurseryChild::kSize);
  }
  return children;
}

std::vector<ChildVisit> ReadChildVisits(std::string_view body) {
  std::vector<ChildVisit> visits;
  if (body.empty()) return visits;
  const auto count = static_cast<std::uint8_t>(body[0]);
  body.remove_prefix(1);
  for (std::size_t k = 0; k < count && body.size() >= ChildVisit::kSize; ++k) {
    ChildVisit v;
    std::memcpy(&v.id, body.data(), 2);
    // The id is put together low byte first whatever the machine's byte order: bytes 34 12 (hex)
    // give 0x1234, which is 4660.
    v.id = static_cast<std::uint16_t>(static_cast<std::uint8_t>(body[0]) | static_cast<std::uint8_t>(body[1]) << 8);
    // The two times are doubles at offsets 2 and 10 of the record. They are copied bytewise
    // because the body gives no alignment for a double.
    std::memcpy(&v.father, body.data() + 2, 8);
    std::memcpy(&v.mother, body.data() + 10, 8);
    visits.push_back(v);
    body.remove_prefix(ChildVisit::kSize);
  }
  return visits;
}

Bytes AffectionText(std::uint8_t affection) {
  // An affection of 16 counts as 100 percent: 8 gives "50 %", and 5 gives 31.25, shown as "31 %".
  // Nothing caps it, so 20 would read "125 %".
  return std::to_string(RoundQuotientHalfEven(static_cast<std::int64_t>(affection) * 100, 16)) + " %";
}

std::int32_t TOds_ViewChild::FigureOf(std::uint8_t sex, std::uint8_t stage) {
  // An unknown stage falls back to the first one. Sex 2 has figures of its own from stage 2 on,
  // 10594 to 10596; otherwise the stages give 10590 to 10593. The first stage uses 10590 for both
  // sexes, and Animate and NextTarget compare against these numbers.
  if (stage < 1 || stage > 4) stage = 1;
  if (sex == 2 && stage >= 2) return 10592 + stage;
  return 10589 + stage;
}

TOds_ViewChild::TOds_ViewChild() {
  SetBounds(180, 70, 500, 399);
  Background = MenuPicture("clrball3");
  Ball = MenuPicture("clrball4");
  Frame = MenuPicture("lote02");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(474, 9, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->CursorKind = 9;
  CloseButton->OnClick = [] { CloseViewChild(); };
  PreviousButton = &NewChild<Tqe_Button>();
  PreviousButton->SetBounds(50, 320, 25, 25);
  PreviousButton->Picture = MenuPicture("map011");
  PreviousButton->OnClick = [this] { Move(-1); };
  NextButton = &NewChild<Tqe_Button>();
  NextButton->SetBounds(160, 320, 25, 25);
  NextButton->Picture = MenuPicture("map012");
  NextButton->OnClick = [this] { Move(1); };
}

void TOds_ViewChild::Close() { CloseViewChild(); }

void TOds_ViewChild::ShowList(int mode, std::string_view body) {
  const std::vector<NurseryChild> all = ReadNurseryChildren(body);
  const std::string_view none = mode == 2 ? "目前没有成年小孩可以领回"_gbk : "目前没有未成年小孩可以探视"_gbk;
  Children.clear();
  if (mode == 2) {
    Bytes text;
    for (const NurseryChild& c : all) {
      if (c.stage != 5) continue;
      Children.push_back(c);
      // Each entry is three marked fields: the taken-back flag, the id and the name. Child 12, not
      // yet taken back, adds "@#@0@#@12@#@" and then its name.
      text += "@#@" + std::string(c.takenBack != 0 ? "1" : "0") + "@#@" + std::to_string(c.id) + "@#@" + c.name;
    }
    // Children is still read after this call, so CloseViewChild has to leave this object alive.
    // The same holds for the early return in Move's counterpart below, where the note is posted
    // before closing.
    Close();
    if (Children.empty()) return AddStageNote(none, 0);
    // The list skips three bytes: the first entry's leading marks.
    BuildServerList(255, 117, text);
    return;
  }
  // The loop takes a copy because the stage may be changed before the child is stored.
  for (NurseryChild c : all) {
    if (c.stage == 5) {
      // A grown child is left out here once both parents have an affection of at least 16. If
      // either is lower the child stays in this list and is shown as stage 4, since the window has
      // no figure for stage 5.
      if (c.fatherAffection >= 16 && c.motherAffection >= 16) continue;
      c.stage = 4;
    }
    Children.push_back(std::move(c));
  }
  if (Children.empty()) {
    AddStageNote(none, 0);
    return Close();
  }
  Index = 0;
  // The figure and texts are prepared before the window becomes visible, so the first painting
  // already shows this child.
  ShowChild();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  PreviousButton->SetVisible(false);
  NextButton->SetVisible(Children.size() > 1);
}

void TOds_ViewChild::ShowChild() {
  if (Index >= Children.size()) return;
  const NurseryChild& c = Children[Index];
  const std::uint8_t stage = c.stage >= 1 && c.stage <= 4 ? c.stage : 1;
  Figure = FigureOf(c.sex, stage);
  SexText = c.sex == 2 ? Bytes("女"_gbk) : Bytes("男"_gbk);
  // Starting positions within the window, one pair for each stage. The clamped stage above keeps
  // the index within 0 to 3.
  static constexpr std::array<std::array<std::int32_t, 2>, 4> kStarts{{{120, 260}, {115, 270}, {115, 260}, {115, 260}}};
  X = kStarts[stage - 1][0];
  Y = kStarts[stage - 1][1];
  // Only the first two stages get walking points, because NextTarget uses them for those figures
  // alone. Stage 1 has two columns of three fixed points; stage 2 gets six random x positions from
  // 55 to 484 on one line.
  if (stage == 1) {
    static constexpr std::array<std::array<std::int32_t, 2>, 6> kWalk{{{50, 175}, {181, 175}, {50, 252}, {181, 252}, {50, 326}, {181, 326}}};
    for (std::size_t k = 0; k < kWalk.size(); ++k) Points[k] = kWalk[k];
  } else if (stage == 2) {
    for (std::size_t k = 0; k < 6; ++k) Points[k] = {55 + ViewRandom(430), 417};
  }
  TalkText = OwnMale() ? Bytes("Pa..Pa..") : Bytes("Ma..Ma..");
  Action = 1;
  Hidden = false;
  SpinLimit = static_cast<std::uint8_t>(stage == 3 ? 1 + ViewRandom(5) : 1 + ViewRandom(3));
  // This comes after the general defaults and replaces the action and the talk text for the oldest
  // stage.
  if (stage == 4) {
    Action = 2;
    TalkText = c.sex == 2 ? Bytes("我是一个乖乖女"_gbk) : Bytes("我要做一位大侠"_gbk);
  }
  GuardianText = c.guardian == 1 ? c.mother : c.father;
  BirthdayText = GameDateText(c.birthday);
  FatherAffection = AffectionText(c.fatherAffection);
  MotherAffection = AffectionText(c.motherAffection);
  FatherVisit = VisitText(true, c.id);
  MotherVisit = VisitText(false, c.id);
  SpinDone = false;
  PickToyPoints();
  SpinCount = 0;
  FrameNo = 0;
  // Every child begins by turning on the spot. Stage 4 has no branch for a finished turn in
  // Animate, so it goes on turning.
  State = kSpinning;
  // Points are remembered by numbers from 1, so 0 means none yet and leaves the first pick free.
  PreviousPoint = 0;
}

Bytes TOds_ViewChild::VisitText(bool father, std::uint16_t childId) const {
  for (const ChildVisit& v : Visits) {
    if (v.id != childId) continue;
    const double when = father ? v.father : v.mother;
    // Written as a negated comparison so that a NaN counts as no visit too, along with zero and
    // anything below 1.
    if (!(when >= 1.0)) return Bytes("没有探视过"_gbk);
    const auto t = DecodeDateTime(when);
    if (!t) return {};
    char text[40];
    // The year has four digits and the time two each, while month and day are not padded, as in
    // 2005/3/7,09:05.
    std::snprintf(text, sizeof text, "%04d/%d/%d,%02d:%02d", t->year, t->month, t->day, t->hour, t->minute);
    return text;
  }
  return {};
}

void TOds_ViewChild::SetVisits(std::string_view body) {
  Visits = ReadChildVisits(body);
  // The child on show had its texts built from the old visits, so they are looked up again here.
  if (Index < Children.size()) {
    FatherVisit = VisitText(true, Children[Index].id);
    MotherVisit = VisitText(false, Children[Index].id);
  }
}

void TOds_ViewChild::Move(int step) {
  if (step < 0 && Index > 0) {
    --Index;
    NextButton->SetVisible(true);
    PreviousButton->SetVisible(Index > 0);
  } else if (step > 0 && Index + 1 < Children.size()) {
    // Index + 1 is compared with the size, rather than Index with size() - 1, which would wrap on
    // an empty list. With three children, stepping from 1 to 2 hides the next button and keeps the
    // previous one.
    ++Index;
    PreviousButton->SetVisible(true);
    NextButton->SetVisible(Index + 1 < Children.size());
  } else {
    return;
  }
  ShowChild();
}

void TOds_ViewChild::PickToyPoints() {
  // An even draw from 1 to 10 sends the toy run from left to right, an odd one from right to left.
  // Entries 6 to 8 belong to this run and leave the six walking points alone.
  if ((ViewRandom(10) + 1) % 2 == 0) {
    Points[6] = {30, 0};
    Points[7] = {500, 0};
    Points[8] = {550, 589};
  } else {
    Points[6] = {480, 0};
    Points[7] = {0, 0};
    Points[8] = {0, 589};
  }
}

void TOds_ViewChild::NextTarget() {
  auto walkPoint = [this] {
    std::uint8_t k = 0;
    // Drawing again until the number differs from the last one keeps the figure from being sent to
    // the point it has just reached.
    do k = static_cast<std::uint8_t>(1 + ViewRandom(6));
    while (k == PreviousPoint);
    PreviousPoint = k;
    TargetX = Points[k - 1][0];
    TargetY = Points[k - 1][1];
  };
  if (Figure == kBabyFigure) {
    // The baby visits five walking points, then five random ones, then makes the toy run. The rest
    // afterwards does not set WalkCount back, so later rounds start with the random points.
    if (WalkCount < 5) {
      walkPoint();
      ++WalkCount;
    } else if (!Playing) {
      TargetX = 11 + ViewRandom(480);
      TargetY = 61 + ViewRandom(379);
      if (++RandomCount >= 5) {
        RandomCount = 0;
        Playing = true;
      }
    } else {
      ++PlayStep;
      // The fourth step ends the run: the figure vanishes and rests. Because State is changed
      // here, the callers in the spinning and wishing states check it before they switch to
      // walking.
      if (PlayStep >= 4) {
        Playing = false;
        Hidden = true;
        RestTick = FrameClock;
        State = kResting;
        return;
      }
      // The third step is the fast one. Animate covers Speed / 2 pixels in 1000 ticks, so 1500
      // means 750 pixels where the usual 100 means 50.
      if (PlayStep == 3) {
        Speed = 1500;
        PlaySoundOnce("sg09", 0);
      } else {
        Speed = 100;
      }
      // PlayStep is 1 to 3 here, which selects entries 6 to 8 that PickToyPoints filled.
      TargetX = Points[static_cast<std::size_t>(5 + PlayStep)][0];
      TargetY = Points[static_cast<std::size_t>(5 + PlayStep)][1] + 50;
    }
  } else if (Figure == 10591 || Figure == 10594) {
    walkPoint();
  }
  // A walk is worked out from its starting point and the time since WalkTick, not by adding up
  // steps, so all of these are taken anew for each target.
  StartX = X;
  StartY = Y;
  Direction = static_cast<std::uint8_t>(DirectionOf(X, Y, TargetX, TargetY));
  Action = 1;
  WalkTick = FrameClock;
}

void TOds_ViewChild::StartWish() {
  State = kWishing;
  Action = 2;
  WishTick = FrameClock;
  if (Figure == kBabyFigure) TalkText = "我要喝Ne..Ne.."_gbk;
  if (Figure == 10591 || Figure == 10594) TalkText = "我要学英文"_gbk;
  // The wish is not spoken by itself; the text waits until a click on the figure shows it.
  TalkShown = false;
}

void TOds_ViewChild::Animate() {
  const std::uint32_t now = FrameClock;
  // The unsigned difference stays right when the tick counter wraps round. The timers below use
  // the same form.
  if (now - FrameTick > 80) {
    FrameNo = static_cast<std::uint8_t>(FrameNo >= 7 ? 0 : FrameNo + 1);
    FrameTick = now;
  }
  if (TalkShown && now - TalkTick > 3000) TalkShown = false;
  switch (State) {
    case kSpinning:
      if (now - SpinTick <= 800) return;
      SpinTick = now;
      // One of eight directions every 800 ticks, so the code below runs once per full turn.
      if (++Direction <= 7) return;
      Direction = 0;
      if (Figure == kBabyFigure || Figure == 10591 || Figure == 10594) {
        if (!SpinDone && ++SpinCount >= SpinLimit) {
          SpinDone = true;
          NextTarget();
          if (State == kSpinning) State = kWalking;
        }
      } else if (Figure == 10592 || Figure == 10595) {
        if (++SpinCount >= SpinLimit) {
          Action = 2;
          State = kIdle;
          Direction = 4;
          TalkText = "转得好累，不想转啦！"_gbk;
          TalkShown = true;
          TalkTick = now;
        }
      }
      return;
    case kWishing:
      if (now - WishTick <= 3000) return;
      Direction = static_cast<std::uint8_t>(3 + ViewRandom(3));
      NextTarget();
      if (State == kWishing) State = kWalking;
      TalkText = OwnMale() ? Bytes("Pa..Pa..") : Bytes("Ma..Ma..");
      return;
    case kWalking: {
      const std::int32_t dx = TargetX - StartX, dy = TargetY - StartY;
      auto arrived = [this] {
        const std::int32_t r = ViewRandom(10) + 1;
        // Draws of 3, 6 and 9 out of 1 to 10 make a wish. During the toy run none is made, so its
        // three steps are not interrupted.
        if (r % 3 == 0 && !Playing)
          StartWish();
        else
          NextTarget();
      };
      // A target equal to the starting point counts as reached at once; otherwise the distance d
      // would be zero and the division below would fail.
      if (dx == 0 && dy == 0) return arrived();
      const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
      const double t = static_cast<double>(now - WalkTick);
      // Position along the straight line by elapsed time. From (100, 200) with dx 30, dy 40, Speed
      // 100 and 500 ticks, d is 50, so the figure is at (115, 220). That sum is odd, so x becomes
      // 116.
      std::int32_t x = static_cast<std::int32_t>(FastRound(StartX + dx * Speed * t / (d * 2000)));
      const std::int32_t y0 = static_cast<std::int32_t>(FastRound(StartY + dy * Speed * t / (d * 2000)));
      if (((x + y0) & 1) != 0) ++x;
      // Each axis is held at its target in its own direction of travel, so a late frame or the
      // added pixel cannot carry the figure beyond it.
      X = dx >= 0 ? std::min(x, TargetX) : std::max(x, TargetX);
      Y = dy >= 0 ? std::min(y0, TargetY) : std::max(y0, TargetY);
      if (X == TargetX && Y == TargetY) arrived();
      return;
    }
    case kResting:
      if (now - RestTick <= 5000) return;
      PlayStep = 0;
      RandomCount = 0;
      Hidden = false;
      Playing = false;
      // The starting position has to be set before NextTarget, which copies it as the start of the
      // new walk. With Playing cleared, NextTarget cannot fall back into resting, so the state can
      // be set without a check.
      X = 120;
      Y = 260;
      Speed = 100;
      PickToyPoints();
      NextTarget();
      State = kWalking;
      TalkText = "好好玩..."_gbk;
      TalkShown = true;
      TalkTick = now;
      return;
    default: return;
  }
}

void TOds_ViewChild::Paint() {
  Animate();
  DrawMenuPicture(Background, Left, Top, true);
  DrawMenuPicture(Ball, Left + 28, Top + 100, true);
  DrawMenuPicture(Frame, Left + 225, Top + 45, true);
  static constexpr std::string_view kLabels[] = {"姓名:"_gbk,     "性别:"_gbk,   "生日:"_gbk,
                                                 "父亲名字:"_gbk, "母亲名字:"_gbk, "监护人:"_gbk,
                                                 "父亲对小孩的亲密度:"_gbk, "母亲对小孩的亲密度:"_gbk,
                                                 "父亲上次探视时间:"_gbk,   "母亲上次探视时间:"_gbk};
  // The rows are 25 pixels apart, and the values below repeat these heights: the tenth label is at
  // 60 + 225 = 285. A label added in the middle means moving every value after it.
  for (int i = 0; i < 10; ++i) DrawViewValue(Left + 234, Top + 60 + 25 * i, kLabels[i], kViewBlue);
  if (Index >= Children.size()) return;
  const NurseryChild& c = Children[Index];
  DrawViewValue(Left + 276, Top + 60, c.name, kViewWhite);
  DrawViewValue(Left + 276, Top + 85, SexText, kViewWhite);
  DrawViewValue(Left + 276, Top + 110, BirthdayText, kViewWhite);
  DrawViewValue(Left + 310, Top + 135, c.father, kViewWhite);
  DrawViewValue(Left + 310, Top + 160, c.mother, kViewWhite);
  DrawViewValue(Left + 298, Top + 185, GuardianText, kViewWhite);
  DrawViewValue(Left + 394, Top + 210, FatherAffection, kViewWhite);
  DrawViewValue(Left + 394, Top + 235, MotherAffection, kViewWhite);
  DrawViewValue(Left + 370, Top + 260, FatherVisit, kViewWhite);
  DrawViewValue(Left + 370, Top + 285, MotherVisit, kViewWhite);
}

void TOds_ViewChild::PaintAndHitTest(PaintHandler& handler) {
  if (!PaintAndClaim(handler)) return;
  Tqe_Form::PaintAndHitTest(handler);
  // The figure is drawn after the base class's pass so that it lies over the window's contents,
  // and it is left out while the baby rests.
  if (!Hidden && MainRoleExists()) {
    FigureDraw d;
    d.x = Left + X;
    d.y = Top + Y;
    d.code = Figure;
    d.part = Action;
    d.direction = Direction;
    d.frameCounter = FrameNo;
    MainRole().DrawFigurePreview(d, GameBackSurface(), PixelRect{});
  }
  if (TalkShown) DrawSmallText(X + 160, Y - 30, TalkText, {kViewWhite, 0, 192, 16, true, 0});
}

void TOds_ViewChild::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // The clickable box is 69 pixels wide and 46 high, edges included, and moves with the figure. A
  // click shows whatever text the current state has left in TalkText and restarts its 3000 ticks.
  if (x < X + 130 || x > X + 198 || y < Y || y > Y + 45) return;
  TalkShown = true;
  TalkTick = FrameClock;
}

}  // namespace xv
