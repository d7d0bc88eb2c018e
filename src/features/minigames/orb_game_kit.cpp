/*
 * Draws and runs small controls for a table game: a dialog, timed buttons, an emote panel, a
 * countdown and sheet animations. Pictures come from an archive or the picture cache, and a null
 * or empty one is skipped when drawn. Painting also drives input: a button tests the mouse while
 * it is painted, and a delayed click fires from a later paint, so a button that is no longer
 * painted delivers none. Animation steps, presses and the countdown all measure time against the
 * shared FrameClock. Handlers such as OnClick, OnSelect, OnEnd and OnZero carry results back to
 * the owner.
 */
#include "features/minigames/orb_game_kit.h"

#include <algorithm>
#include <string>

#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "features/minigames/game_area.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/qe_mrg_file.h"
#include "resources/screen_pictures.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"
#include "ui/qe_gr_basic.h"
#include "ui/tb_sgame_kit.h"

namespace xv {
namespace {

using namespace xv::literals;

// How long a button outside mode 0 stays pressed before its click is delivered.
constexpr std::uint32_t kPressMs = 250;
constexpr std::int32_t kDigitSide = 55;
constexpr std::uint16_t kHintText = 0x0841, kHintBack = 0xFFE0;
constexpr std::int32_t kHintHeight = 19;

Tqe_PlainPic* TargetPic() { return ScreenPicturesExist() ? &ScreenPic() : nullptr; }

// The width test catches a picture whose load failed: it exists but has no size.
void DrawPart(const Tqe_Mem8bit* picture, std::int32_t x, std::int32_t y, const PixelRect& source) {
  Tqe_PlainPic* target = TargetPic();
  if (picture == nullptr || picture->Width() <= 0 || target == nullptr) return;
  target->DrawClipped(x, y, *picture, source, 1);
}

void DrawWhole(const Tqe_Mem8bit* picture, std::int32_t x, std::int32_t y) {
  Tqe_PlainPic* target = TargetPic();
  if (picture == nullptr || picture->Width() <= 0 || target == nullptr) return;
  target->DrawTo(x, y, *picture, 1);
}

// Indexed by button id - 1. The literals hold GBK bytes, two to a Chinese character, and the hint
// width is computed from that byte count.
constexpr std::string_view kFeelingPhrases[TOrb_Feeling::kButtons] = {
    "好冷"_gbk,         "动作好慢"_gbk, "神啊！救救我"_gbk,  "哈哈  舍我其谁"_gbk,
    "牌是你养的喔"_gbk, "拿去买药"_gbk, "山水有相逢啦"_gbk, "骗吃骗吃"_gbk};

}  // namespace

std::unique_ptr<Tqe_Mem8bit> LoadArchivePicture(std::string_view archivePath, std::string_view entryName) {
  auto picture = std::make_unique<Tqe_Mem8bit>();
  LoadGameSprite(archivePath, entryName, *picture);
  return picture;
}

// --- TOrb_MsgForm ---

TOrb_MsgForm::TOrb_MsgForm() = default;

void TOrb_MsgForm::DrawBackground() { DrawWhole(Background.get(), Left, Top); }

// The buttons are painted after the background so that they lie on top, and either may be null.
// Lines and Values are not drawn here.
void TOrb_MsgForm::Paint(PaintHandler& handler) {
  if (Visible == 0) return;
  DrawBackground();
  if (FirstButton != nullptr) FirstButton->PaintAndHitTest(handler);
  if (SecondButton != nullptr) SecondButton->PaintAndHitTest(handler);
}

// Left and Top are unsigned 16-bit fields, so callers must pass coordinates that are not negative.
void TOrb_MsgForm::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Left = static_cast<std::uint16_t>(left);
  Top = static_cast<std::uint16_t>(top);
  Width = static_cast<std::int16_t>(width);
  Height = static_cast<std::int16_t>(height);
}

// Each call adds one entry to both lists, so the same index pairs a text with its value. Kind 1
// stores screen coordinates computed from the current Left and Top: set the bounds first, as a
// later move leaves old lines behind. At the default position the third line (n = 2) gets X 302 +
// 75 = 377 and Y 228 + 52 + 31 = 311; a text of 10 bytes is 88 wide.
void TOrb_MsgForm::AddLine(std::string_view text, std::string_view value, std::uint8_t kind) {
  const auto n = static_cast<std::int32_t>(Lines.size());
  TOrb_StrList line;
  line.Text = Bytes(text);
  if (kind == 1 || kind == 2) {
    line.X = kind == 1 ? Left + 75 : 0;
    line.Y = kind == 1 ? Top + 26 * n + 31 : 25 * n + 30;
    line.Width = 8 * static_cast<std::int32_t>(text.size()) + 8;
    line.Height = 22;
  }
  Lines.push_back(std::move(line));
  TOrb_StrList valueLine;
  valueLine.Text = Bytes(value);
  Values.push_back(std::move(valueLine));
}

void TOrb_MsgForm::ClearLines() {
  Lines.clear();
  Values.clear();
}

// The cast filters the hit: a null pointer or another kind of hit object is ignored.
void TOrb_MsgForm::MouseDown(HitObject* hit) {
  if (auto* button = dynamic_cast<TB_SGameBtn*>(hit)) button->MouseDown();
}

// --- TOrb_GameBtn ---

TOrb_GameBtn::TOrb_GameBtn(Tqe_MrgFile* archive, std::string_view entryName, const PixelRect& firstFrame,
                           bool twoFrames) {
  if (archive != nullptr && !entryName.empty()) {
    Picture = std::make_unique<Tqe_Mem8bit>();
    LoadKeyedEntry(*archive, entryName, *Picture);
  }
  if (twoFrames) {
    // Twice the right edge minus the left gives the second frame's right edge: {0, 20, 20, 40} is
    // followed by {20, 20, 40, 40}.
    FrameRects = {firstFrame, PixelRect{firstFrame.right, firstFrame.top, 2 * firstFrame.right - firstFrame.left,
                                        firstFrame.bottom}};
  } else {
    FrameRects = {firstFrame};
  }
}

void TOrb_GameBtn::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Left = static_cast<std::int16_t>(left);
  Top = static_cast<std::int16_t>(top);
  Width = static_cast<std::int16_t>(width);
  Height = static_cast<std::int16_t>(height);
}

// Mode 0 clicks at once. Other modes only start the press here, and Draw delivers the click later.
// A second press during the wait restarts the timer, so the two give one click.
void TOrb_GameBtn::MouseDown() {
  if (Enabled == 0) return;
  if (Mode == 0) {
    if (OnClick) OnClick(Id);
    return;
  }
  Frame = 1;
  PressTick = FrameClock;
  Pressing = 1;
}

// Finishes a press that has run its time, picks the frame, then draws. While the press runs, Frame
// keeps the 1 set by MouseDown.
void TOrb_GameBtn::Draw(const HitObject* hit) {
  if (Pressing != 0 && FrameClock - PressTick > kPressMs) {
    Pressing = 0;
    // Mode 2 turns the frames round: frame 1 is the resting picture and frame 0 the one under the
    // mouse.
    Frame = Mode == 2 && Hover == 0 ? 1 : 0;
    if (OnClick) {
      // The copy on the stack outlives the button, so a handler that destroys the button does not
      // destroy the function it is running in.
      const OrbButtonEvent click = OnClick;
      click(Id);
      return;  // the click may free the button
    }
  } else if (Pressing == 0) {
    Frame = Mode == 2 && Enabled != 0 && Hover == 0 ? 1 : 0;
  }
  // The range check keeps a button with a single frame from reading past FrameRects when Frame is
  // 1.
  if (Picture && Frame < FrameRects.size()) DrawPart(Picture.get(), Left, Top, FrameRects[Frame]);
  if (Hover != 0 && HoverEnabled != 0 && hit == this && OnHover) OnHover(Id);
}

// Hover is worked out anew in each paint, before Draw uses it for the frame and the hint. The
// right and bottom edges are outside: a button 20 wide at Left 100 covers 100 to 119. A hidden
// button returns first, so a running press waits until it is shown again.
void TOrb_GameBtn::PaintAndHitTest(PaintHandler& handler) {
  if (Visible == 0) return;
  Hover = 0;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (mx >= Left && mx < Left + Width && my >= Top && my < Top + Height) {
    handler.ClaimHit(this);
    Hover = 1;
  }
  Draw(Hover != 0 ? this : nullptr);
}

// --- TOrb_Ani ---

TOrb_Ani::TOrb_Ani(Tqe_MrgFile& archive, std::string_view entryName, std::int32_t columns, std::int32_t rows)
    : Sheet(std::make_unique<Tqe_Mem8bit>()), Columns(columns), Rows(rows) {
  LoadKeyedEntry(archive, entryName, *Sheet);
  // Tested before the divisions below, which would otherwise divide by zero. The frame size is
  // rounded down when the sheet does not divide evenly.
  if (!Playable()) {
    LogError("animation " + std::string(entryName) + " of " + archive.Path() + " has no frames (" +
             std::to_string(columns) + " x " + std::to_string(rows) + "): never played");
  } else {
    FrameWidth = Sheet->Width() / columns;
    FrameHeight = Sheet->Height() / rows;
  }
  FrameRect = PixelRect{0, 0, FrameWidth, FrameHeight};
}

std::unique_ptr<TOrb_Ani> TOrb_Ani::CreateFromCache(std::int32_t pictureNumber, std::int32_t frameWidth,
                                                    std::int32_t frameHeight, std::int32_t columns,
                                                    std::int32_t rows) {
  // The default constructor is private, so make_unique cannot reach it. Sheet stays null in this
  // form, which is why the frame size has to be passed in.
  std::unique_ptr<TOrb_Ani> ani(new TOrb_Ani());
  ani->SourceKind = 2;
  ani->EndMode = 0;
  ani->PictureNumber = pictureNumber;
  ani->FrameWidth = frameWidth;
  ani->FrameHeight = frameHeight;
  ani->Columns = columns;
  ani->Rows = rows;
  ani->FrameRect = PixelRect{0, 0, frameWidth, frameHeight};
  if (!ani->Playable()) LogError("cached animation " + std::to_string(pictureNumber) + " has no frames: never played");
  return ani;
}

// Advance may end the animation and call OnEnd, and the frame is still drawn afterwards. An OnEnd
// handler must therefore not free this object.
void TOrb_Ani::Step() {
  if (Playing == 0) return;
  Advance();
  DrawFrame();
}

// Also restarts an animation that is already playing. With LastStepTick at 0 the first Advance
// picks frame 0 without waiting, as soon as FrameClock itself is above Interval.
void TOrb_Ani::Play(std::int32_t x, std::int32_t y, std::uint32_t interval, std::uint32_t duration) {
  if (!Playable()) return;
  Playing = 1;
  X = x;
  Y = y;
  Interval = interval;
  Duration = duration;
  StartTick = FrameClock;
  LastStepTick = 0;
  FrameCounter = 0;
}

void TOrb_Ani::End() {
  Playing = 0;
  if (OnEnd) OnEnd();
}

void TOrb_Ani::Advance() {
  if (!Playable()) {
    Playing = 0;
    return;
  }
  // At most one frame is taken per call, however late it comes, so a slow game plays the sheet
  // more slowly instead of skipping frames.
  if (FrameClock - LastStepTick > Interval) {
    LastStepTick = FrameClock;
    const std::int32_t frames = Columns * Rows;
    if (FrameCounter >= frames) FrameCounter %= frames;
    // Frames run row by row: with 10 columns, counter 13 is column 3 of row 1.
    const std::int32_t c = FrameCounter % Columns, r = FrameCounter / Columns;
    FrameRect = PixelRect{c * FrameWidth, r * FrameHeight, (c + 1) * FrameWidth, (r + 1) * FrameHeight};
    ++FrameCounter;
  }
  switch (EndMode) {
    case 2:
      // The counter has already moved past the chosen frame: with 20 columns the run ends in the
      // step that selects frame index 18.
      if (FrameCounter == Columns - 1) End();
      break;
    case 3:
      // Duration 0 sets no time limit.
      if (Duration != 0 && FrameClock - StartTick > Duration) End();
      break;
    case 4:
      // The slide moves 3 pixels per call, independent of Interval. OnEnd runs on each of these
      // steps, so a handler has to look at Playing to know whether the slide is over.
      X -= 3;
      if (X < LeftLimit) Playing = 0;
      if (OnEnd) OnEnd();
      break;
    default:
      break;
  }
}

// The archive form draws on the screen picture, the cache form on the back surface, and only with
// a valid picture number and an existing cache.
void TOrb_Ani::DrawFrame() const {
  if (SourceKind == 1) {
    DrawPart(Sheet.get(), X, Y, FrameRect);
  } else if (PictureNumber >= 0 && CachePicDBExists()) {
    CachePicDB().DrawPictureClipped(PictureNumber, GameBackSurface(), FrameRect, X, Y, true);
  }
}

// --- TOrb_Feeling ---

TOrb_Feeling::TOrb_Feeling(std::uint8_t kind) : Kind(kind) {
  if (kind != 1) return;
  SeatCount = 4;
  Duration = 3000;
  SeatPoints = {{418, 287}, {566, 231}, {495, 110}, {347, 130}};
  Tqe_MrgFile archive(kOrbGameArchive);
  const bool simplified = IsSimplifiedMode(false);
  for (int seat = 1; seat <= SeatCount; ++seat) {
    SeatBubbles.push_back(LoadArchivePicture(kOrbGameArchive, "F_Tk" + std::to_string(seat)));
    std::array<std::unique_ptr<TOrb_Ani>, kEmotes> anis;
    constexpr std::int32_t kColumns[4] = {20, 30, 20, 20};
    // Emotes 1 to 4 are one-row strips that end by frame count; 5 to 9 are single pictures that
    // end by time.
    for (int e = 1; e <= 4; ++e) {
      anis[e - 1] = std::make_unique<TOrb_Ani>(archive, "A_feeling" + std::to_string(e), kColumns[e - 1], 1);
      anis[e - 1]->EndMode = 2;
    }
    for (int e = 5; e <= 8; ++e) {
      // Emote 5 loads "Str_felling1", or "Str_felling1s" in simplified mode.
      std::string name = "Str_felling" + std::to_string(e - 4);
      if (simplified) name += 's';
      anis[e - 1] = std::make_unique<TOrb_Ani>(archive, name, 1, 1);
      anis[e - 1]->EndMode = 3;
    }
    anis[8] = std::make_unique<TOrb_Ani>(archive, "A_pass", 1, 1);
    anis[8]->EndMode = 3;
    SeatAnis.push_back(std::move(anis));
  }
  Background = LoadArchivePicture(kOrbGameArchive, "F_feeling");
}

// Width and height are ignored. The buttons form two rows of four, 25 pixels apart, and button i
// uses row i of one common sheet. Button 6 lands at x + 28, y + 29 and takes its first frame from
// {0, 100, 20, 120}.
void TOrb_Feeling::PlaceButtons(std::int32_t x, std::int32_t y, std::int32_t, std::int32_t) {
  Left = x;
  Top = y;
  Tqe_MrgFile archive(kOrbGameArchive);
  for (int i = 1; i <= kButtons; ++i) {
    auto button = std::make_unique<TOrb_GameBtn>(&archive, "Btn_feeling", PixelRect{0, 20 * (i - 1), 20, 20 * i}, true);
    button->SetBounds(x + 3 + 25 * ((i - 1) % 4), y + 4 + 25 * ((i - 1) / 4), 20, 20);
    button->Mode = 2;
    button->Id = i;
    // The handlers keep a plain pointer to this panel, so it must stay at its address while the
    // buttons live. The panel owns them, so they end with it.
    button->OnClick = [this](std::int32_t id) { ButtonClick(id); };
    button->HoverEnabled = 1;
    button->OnHover = [this](std::int32_t id) { DrawButtonHint(id); };
    Buttons[static_cast<std::size_t>(i - 1)] = std::move(button);
  }
}

// Only reports the choice; showing the emote takes a separate call to Play. Emote 9 has no button.
void TOrb_Feeling::ButtonClick(std::int32_t id) {
  if (OnSelect) OnSelect(id);
}

// Centres the box over the button, 20 pixels above its top, then pushes it back inside 800 x 600.
// For 4 text bytes and a button 20 wide at (100, 300), w is 36 and the box runs from (92, 280) to
// (128, 299).
PixelRect FeelingHintBox(std::int32_t buttonLeft, std::int32_t buttonTop, std::int32_t buttonWidth,
                         std::size_t textBytes) {
  const std::int32_t w = 8 * static_cast<std::int32_t>(textBytes) + 4;
  // The inner max matters for texts of 100 bytes or more: 800 - w turns negative there, and
  // std::clamp requires its upper bound not to be below the lower one.
  const std::int32_t x = std::clamp(buttonLeft - (w - buttonWidth) / 2, 0, std::max(0, 800 - w));
  const std::int32_t y = std::clamp(buttonTop - 20, 0, 600 - kHintHeight);
  return PixelRect{x, y, x + w, y + kHintHeight};
}

void TOrb_Feeling::DrawButtonHint(std::int32_t id) {
  // The last test covers a panel whose buttons have not been placed yet.
  if (Kind != 1 || id < 1 || id > kButtons || !Buttons[static_cast<std::size_t>(id - 1)]) return;
  const TOrb_GameBtn& button = *Buttons[static_cast<std::size_t>(id - 1)];
  const std::string_view text = kFeelingPhrases[id - 1];
  const PixelRect box = FeelingHintBox(button.Left, button.Top, button.Width, text.size());
  Tqe_PlainPic* target = TargetPic();
  if (target == nullptr || !ChineseExists()) return;
  Chinese().DrawStringToPic(box.left + 2, box.top + 2, 0, kHintText, kHintBack, box.right - box.left, kHintHeight, text,
                            *target, 0);
}

void TOrb_Feeling::DrawBackground() { DrawWhole(Background.get(), Left, Top); }

void TOrb_Feeling::Paint(PaintHandler& handler) {
  DrawBackground();
  // Buttons paint in id order and a hovered one draws its hint at once. A hint of the second row
  // thus covers the first row, which is already painted.
  for (auto& button : Buttons)
    if (button) button->PaintAndHitTest(handler);
  for (std::size_t seat = 0; seat < SeatAnis.size(); ++seat) {
    for (auto& ani : SeatAnis[seat]) {
      if (!ani || ani->Playing == 0) continue;
      // The bubble goes first so that the emote lies on top of it. It is drawn again for each
      // running emote of the seat.
      DrawWhole(SeatBubbles[seat].get(), SeatPoints[seat].x, SeatPoints[seat].y);
      ani->Step();
    }
  }
}

// Picks the animation and its place from the seat's point plus a small seat offset. Emote 1 at
// seat 3 starts at x 495 + 4 + 2 = 501, y 110 + 10 + 10 = 130. Other emotes of that seat keep
// running.
void TOrb_Feeling::Play(std::int32_t seat, std::int32_t emote) {
  if (seat < 1 || seat > static_cast<std::int32_t>(SeatAnis.size()) || emote < 1 || emote > kEmotes) return;
  constexpr Point kSeatOffsets[4] = {{8, 0}, {2, 0}, {2, 10}, {8, 10}};
  const Point base = SeatPoints[static_cast<std::size_t>(seat - 1)];
  const Point d = kSeatOffsets[(seat - 1) % 4];
  TOrb_Ani* ani = SeatAnis[static_cast<std::size_t>(seat - 1)][static_cast<std::size_t>(emote - 1)].get();
  if (ani == nullptr) return;
  if (emote <= 2) {
    // The duration has no effect on emotes 1 to 4, whose end mode counts frames: 20 columns at 100
    // ms take at least 1.8 seconds.
    ani->Play(base.x + 4 + d.x, base.y + 10 + d.y, 100, 3000);
  } else if (emote <= 4) {
    ani->Play(base.x + 52 + d.x, base.y + 5 + d.y, 100, 3000);
  } else if (emote <= 8) {
    ani->Play(base.x + 11 + d.x, base.y + 13 + d.y, 3000, 3000);
  } else {
    ani->Play(base.x + 27 + d.x, base.y - 13 + d.y, 100, 1000);
  }
}

// --- TOrb_Num ---

TOrb_Num::TOrb_Num(std::uint8_t countMode) : CountMode(countMode), Digits(LoadArchivePicture(kOrbGameArchive, "Str_Num")) {
  for (std::int32_t i = 0; i < 10; ++i)
    DigitRects[static_cast<std::size_t>(i)] = PixelRect{kDigitSide * i, 0, kDigitSide * (i + 1), kDigitSide};
}

void TOrb_Num::SetBounds(std::int32_t x, std::int32_t y, std::int32_t, std::int32_t) {
  X = static_cast<std::uint16_t>(x);
  Y = static_cast<std::uint16_t>(y);
}

// A start value of 0 makes the next Tick call OnZero.
void TOrb_Num::Start(std::int32_t value) {
  LastTick = FrameClock;
  Value = value;
  Running = 1;
}

void TOrb_Num::Tick() {
  if (Running == 0) return;
  const std::uint32_t elapsed = FrameClock - LastTick;
  if (Value != 0 && elapsed > 1000) {
    // Mode 0 catches up after a pause: 3400 ms take 3 off. Other modes take 1 off, however long
    // the gap was. The rest of the time, 400 ms here, is dropped because LastTick becomes the
    // current clock.
    const std::int32_t step = CountMode == 0 ? static_cast<std::int32_t>(elapsed / 1000) : 1;
    Value = std::max(0, Value - step);
    LastTick = FrameClock;
  }
  if (Value == 0) {
    // Cleared before the handler runs, so OnZero can call Start again without its new countdown
    // being stopped.
    Running = 0;
    if (OnZero) OnZero();
  }
}

void TOrb_Num::Paint(PaintHandler&) {
  if (Running != 0) Draw();
}

// X is the middle of the number: one digit starts 27 pixels to its left, and two digits meet at X.
// For 42 the 4 is drawn at X - 55 and the 2 at X. Zero and values above 99 draw nothing.
void TOrb_Num::Draw() const {
  if (Value <= 0 || Value > 99) return;
  const std::int32_t tens = Value / 10, ones = Value % 10;
  if (tens == 0) {
    DrawPart(Digits.get(), X - 27, Y, DigitRects[static_cast<std::size_t>(ones)]);
  } else {
    DrawPart(Digits.get(), X - 55, Y, DigitRects[static_cast<std::size_t>(tens)]);
    DrawPart(Digits.get(), X, Y, DigitRects[static_cast<std::size_t>(ones)]);
  }
}

// --- the unit's shared objects ---

std::unique_ptr<TOrb_MsgForm>& OrbLeaveDialog() {
  static std::unique_ptr<TOrb_MsgForm> dialog;
  return dialog;
}

std::unique_ptr<TOrb_Feeling>& OrbFeeling() {
  static std::unique_ptr<TOrb_Feeling> feeling;
  return feeling;
}

// Pointers taken from either slot dangle after this. The dialog's two buttons are plain pointers
// it does not own, so they are not freed here.
void FreeOrbGameGlobals() {
  OrbLeaveDialog().reset();
  OrbFeeling().reset();
}

}  // namespace xv
