/*
 * Provides small widgets painted into the shared screen picture: picture buttons, images, blinking
 * labels, a message box and a countdown timer. Delayed clicks, blinking and the countdown compare
 * FrameClock with a stored tick, and advance only when the widget is drawn or ticked. An event
 * handler may free the widget that raised it, so a button's delayed click and the box's answers
 * run from local copies, with a shared flag telling whether the object is still there. Without a
 * screen picture nothing is drawn.
 */
#include "ui/tb_sgame_kit.h"

#include <set>
#include <string>

#include "core/errors.h"
#include "core/small_utils.h"
#include "core/xv_log.h"
#include "resources/bad_entry_log.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/qe_mrg_file.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "ui/qe_gr_basic.h"

namespace xv {
namespace {

constexpr std::int32_t kLineStep = 20;
constexpr std::int32_t kWrapColumns = 20;
constexpr std::uint16_t kBoxTextColour = 0x0841;

Tqe_PlainPic* TargetPic() { return ScreenPicturesExist() ? &ScreenPic() : nullptr; }

std::int32_t MenuPictureNumber(std::string_view name) {
  return CachePicDBExists() ? CachePicDB().PictureByName(name) : -1;
}

std::unique_ptr<TB_SGameMsgForm>& MsgFormSlot() {
  static std::unique_ptr<TB_SGameMsgForm> form;
  return form;
}

}  // namespace

PixelRect MakeRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return PixelRect{left, top, right, bottom};
}

// Neither a missing name nor a GameError reaches the caller; the draw methods test Width() before
// they use the picture.
void LoadKeyedEntry(Tqe_MrgFile& archive, std::string_view name, Tqe_Mem8bit& picture) {
  picture.SetKeyMask(1);
  picture.SetKeyColour(0);
  const std::int32_t entry = archive.MrgIndexOf(name);
  if (entry < 0) {
    // Drawn every frame: each missing name is logged once.
    static std::set<std::string> logged;
    if (logged.insert(archive.Path() + "|" + std::string(name)).second)
      LogError("no entry " + std::string(name) + " in " + archive.Path());
    return;
  }
  try {
    archive.MrgSeek(entry, 0);
    picture.LoadFromMrg(archive, entry);
  } catch (const GameError& e) {
    LogBadEntryOnce(archive, entry, e.what());
  }
}

// --- TB_SGameBtn ---

TB_SGameBtn::TB_SGameBtn(Tqe_MrgFile* archive, std::string_view name) {
  if (archive != nullptr) {
    Picture = std::make_unique<Tqe_Mem8bit>();
    LoadKeyedEntry(*archive, name, *Picture);
  } else {
    // Looked up once, so the picture cache has to exist before the button is made.
    PictureNumber = MenuPictureNumber(name);
  }
}

void TB_SGameBtn::SetBounds(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  X = static_cast<std::uint16_t>(x);
  Y = static_cast<std::uint16_t>(y);
  W = static_cast<std::uint16_t>(w);
  H = static_cast<std::uint16_t>(h);
}

bool TB_SGameBtn::Contains(std::int32_t x, std::int32_t y) const { return x >= X && x < X + W && y >= Y && y < Y + H; }

void TB_SGameBtn::MouseDown() {
  if (Enabled == 0) return;
  // Mode 0 clicks at once. The other modes show the pressed frame first and leave the click to
  // Draw, so it waits for as long as the button is not drawn.
  if (Mode == 0) {
    if (OnClick) OnClick();
    return;
  }
  Frame = Mode == 2 ? 2 : 1;
  PressTick = FrameClock;
  Pressed = 1;
}

void TB_SGameBtn::Draw() {
  // The click is due once more than kSGamePressMs has passed since the press; Enabled and the
  // mouse position are not checked again.
  if (Pressed != 0 && FrameClock - PressTick > kSGamePressMs) {
    Pressed = 0;
    Frame = Mode == 2 && Hover == 0 ? 1 : 0;
    // The click may end the game and free this button: then nothing of it is touched again;
    // otherwise it is drawn in this pass as well.
    if (OnClick) {
      const std::shared_ptr<bool> alive = alive_;
      const std::function<void()> click = OnClick;
      click();
      if (!*alive) return;
    }
  }
  // In mode 2, frame 0 is for hover or a disabled button, 1 for idle and 2 for pressed; other
  // modes use 0 for idle and 1 for pressed.
  if (Pressed == 0) Frame = Mode == 2 && Enabled != 0 && Hover == 0 ? 1 : 0;
  Tqe_PlainPic* target = TargetPic();
  if (target == nullptr) return;
  // The frames lie side by side: with W at 48, frame 2 is the source from x 96 to 144.
  const PixelRect source = MakeRect(W * Frame, 0, W * (Frame + 1), H);
  if (Picture) {
    if (Picture->Width() > 0) target->DrawClipped(X, Y, *Picture, source, 1);
  } else if (PictureNumber >= 0 && CachePicDBExists()) {
    CachePicDB().DrawToPlainPicClipped(PictureNumber, *target, source, X, Y, true);
  }
}

void TB_SGameBtn::PaintAndHitTest(PaintHandler& handler) {
  if (Visible == 0) return;
  // Hover has to be settled before Draw, which picks the frame by it. Draw comes last because its
  // click may free the button.
  Hover = 0;
  if (Contains(handler.PaintMouseX(), handler.PaintMouseY())) {
    Hover = 1;
    handler.ClaimHit(this);
  }
  Draw();
}

// --- TB_SGameImage ---

TB_SGameImage::TB_SGameImage(Tqe_MrgFile* archive, std::string_view name) {
  if (archive == nullptr || name.empty()) return;
  Picture = std::make_unique<Tqe_Mem8bit>();
  LoadKeyedEntry(*archive, name, *Picture);
}

void TB_SGameImage::SetBounds(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  X = static_cast<std::uint16_t>(x);
  Y = static_cast<std::uint16_t>(y);
  Width = static_cast<std::uint16_t>(w);
  Height = static_cast<std::uint16_t>(h);
}

void TB_SGameImage::Draw() const {
  const Tqe_Mem8bit* picture = Picture ? Picture.get() : shared_;
  Tqe_PlainPic* target = TargetPic();
  if (Visible == 0 || picture == nullptr || picture->Width() <= 0 || target == nullptr) return;
  target->DrawClipped(X, Y, *picture, MakeRect(0, 0, Width, Height), 1);
}

// --- TB_SGameLabel ---

void TB_SGameLabel::SetBounds(std::int32_t x, std::int32_t y, std::int32_t wrapWidth, std::int32_t lineHeight) {
  X = static_cast<std::uint16_t>(x);
  Y = static_cast<std::uint16_t>(y);
  WrapWidth = static_cast<std::uint16_t>(wrapWidth);
  LineHeight = static_cast<std::uint16_t>(lineHeight);
}

void TB_SGameLabel::SetBlinking(std::uint8_t on) {
  Blinking = on;
  BlinkClock = FrameClock;
}

void TB_SGameLabel::SetVisible(std::uint8_t on) {
  Visible = on;
  BlinkClock = FrameClock;
}

void TB_SGameLabel::StepBlink() {
  // A clock behind BlinkClock is turned away first, because the unsigned difference below would
  // wrap to a huge value.
  if (Blinking == 0 || FrameClock < BlinkClock) return;
  const std::uint32_t passed = FrameClock - BlinkClock;
  if (Phase != 0 && passed > static_cast<std::uint32_t>(TimeShown)) {
    Phase = 0;
    BlinkClock = FrameClock;
  } else if (Phase == 0 && passed > static_cast<std::uint32_t>(TimeHidden)) {
    Phase = 1;
    BlinkClock = FrameClock;
  }
}

void TB_SGameLabel::Draw() {
  StepBlink();
  Tqe_PlainPic* target = TargetPic();
  if (!Showing() || target == nullptr || !ChineseExists()) return;
  Chinese().DrawStringToPic(X, Y, 1, FontColour, BackColour, WrapWidth, LineHeight, Text, *target, 1);
}

// --- TB_SGameMsgForm ---

TB_SGameMsgForm::TB_SGameMsgForm() : YesButton(nullptr, "Yes001"), NoButton(nullptr, "Yes002") {
  FramePicture = MenuPictureNumber("add004");
  YesButton.SetBounds(X + 30, Y + 100, 48, 20);
  NoButton.SetBounds(X + 113, Y + 100, 48, 20);
  YesButton.OnClick = [this] { AnswerYes(); };
  NoButton.OnClick = [this] { AnswerNo(); };
}

void TB_SGameMsgForm::ShowMessage(std::string_view text, std::uint8_t kind, std::int32_t tag,
                                  SGameAnswerEvent onResult) {
  Shown = 1;
  OnResult = std::move(onResult);
  Tag = tag;
  // Kind 1 shows both buttons and kind 2 only the yes button, moved to offset 74. Other kinds show
  // neither, and a box of kind 0 is closed by Click.
  YesButton.Visible = kind == 1 || kind == 2;
  NoButton.Visible = kind == 1;
  YesButton.SetBounds(X + (kind == 2 ? 74 : 30), Y + 100, YesButton.W, YesButton.H);
  ButtonKind = kind;
  Lines.clear();
  Bytes wrapped(text);
  WrapText(wrapped, kWrapColumns);
  std::size_t start = 0;
  const auto addLine = [&](std::size_t end) {
    TB_Str line;
    line.Text = wrapped.substr(start, end - start);
    const auto length = static_cast<std::int32_t>(line.Text.size());
    // Text takes 8 pixels a byte: a line of 10 bytes is 80 wide and centred in kWidth. The first
    // line is at y 20, the second at 40.
    line.X = (kWidth - 8 * length) / 2;
    line.Y = kLineStep + kLineStep * static_cast<std::int32_t>(Lines.size());
    line.Width = 8 * length;
    line.Height = kLineStep;
    Lines.push_back(std::move(line));
  };
  // The last byte never breaks a line.
  for (std::size_t i = 0; i + 1 < wrapped.size(); ++i) {
    if (wrapped[i] != '\r') continue;
    addLine(i);
    start = i + 1;
  }
  if (start < wrapped.size()) addLine(wrapped.size());
}

void TB_SGameMsgForm::Answer(std::uint8_t answer) {
  // Hidden before the event, so that the handler can show the next message in this same box and
  // have it stay open. The copy stays valid when ShowMessage replaces OnResult.
  Shown = 0;
  // The answer may end the game and free this box: the event is the last thing done here.
  if (OnResult) {
    const SGameAnswerEvent event = OnResult;
    event(answer, Tag);
  }
}

void TB_SGameMsgForm::AnswerYes() { Answer(1); }
void TB_SGameMsgForm::AnswerNo() { Answer(0); }

// Closes only a box of kind 0, and answers 1. OnClose works once: it is taken out before the
// event, so one set by that handler for a new message is kept. It runs from the local variable,
// because the box may be gone by then.
void TB_SGameMsgForm::Click() {
  if (ButtonKind != 0) return;
  std::function<void()> close = std::move(OnClose);
  OnClose = nullptr;
  Shown = 0;
  if (OnResult) {
    const SGameAnswerEvent event = OnResult;
    event(1, Tag);
  }
  if (close) close();
}

void TB_SGameMsgForm::Draw() {
  Tqe_PlainPic* target = TargetPic();
  if (target == nullptr) return;
  if (FramePicture >= 0 && CachePicDBExists()) CachePicDB().DrawToPlainPic(FramePicture, *target, X, Y, true);
  if (!ChineseExists()) return;
  for (const TB_Str& line : Lines)
    Chinese().DrawStringToPic(X + line.X, Y + line.Y, 0, kBoxTextColour, 0, line.Width, line.Height, line.Text,
                              *target, 1);
}

void TB_SGameMsgForm::PaintAndHitTest(PaintHandler& handler) {
  if (Shown == 0) return;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (mx >= X && mx < X + Width && my >= Y && my < Y + Height) handler.ClaimHit(this);
  Draw();
  // A button's click may free the box (an answer that ends the game): stop once it is gone.
  const std::shared_ptr<bool> alive = alive_;
  YesButton.PaintAndHitTest(handler);
  if (!*alive) return;
  NoButton.PaintAndHitTest(handler);
}

TB_SGameMsgForm* SGameMsgForm() { return MsgFormSlot().get(); }

TB_SGameMsgForm& CreateSGameMsgForm() {
  MsgFormSlot() = std::make_unique<TB_SGameMsgForm>();
  return *MsgFormSlot();
}

void FreeSGameMsgForm() { MsgFormSlot().reset(); }

// --- TB_Timer ---

std::uint32_t TB_Timer::PartsToTotal() const {
  // 1:02:03.04 becomes ((1 * 60 + 2) * 60 + 3) * 100 + 4 = 372304 hundredths, and Split turns that
  // back into the same parts.
  return ((static_cast<std::uint32_t>(Hours) * 60 + Minutes) * 60 + Seconds) * 100 + Hundredths;
}

void TB_Timer::Split() {
  // Hours holds 8 bits, so a total has to stay below 256 hours, or 92160000, for Split and
  // PartsToTotal to agree.
  Hours = static_cast<std::uint8_t>(Remaining / 360000);
  Minutes = static_cast<std::uint8_t>(Remaining / 6000 % 60);
  Seconds = static_cast<std::uint8_t>(Remaining / 100 % 60);
  Hundredths = static_cast<std::uint8_t>(Remaining % 100);
}

void TB_Timer::SetTime(std::uint8_t hours, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t hundredths) {
  Hours = hours;
  Minutes = minutes;
  Seconds = seconds;
  Hundredths = hundredths;
  Remaining = PartsToTotal();
  Reload = Remaining;
}

// Unlike SetRemaining, this also sets the value that Tick starts again from after a timeout.
void TB_Timer::SetTotal(std::uint32_t hundredths) {
  SetRemaining(hundredths);
  Reload = hundredths;
}

void TB_Timer::SetRemaining(std::uint32_t hundredths) {
  Remaining = hundredths;
  Split();
}

void TB_Timer::SetRunning(std::uint8_t on) {
  Running = on;
  // Time that passed while the timer was stopped is not counted.
  if (on != 0) LastTick = FrameClock;
}

void TB_Timer::Tick() {
  if (Running == 0 || FrameClock < LastTick) return;
  // The total is rebuilt from the parts, so a change made directly to them counts.
  Remaining = PartsToTotal();
  const std::uint32_t elapsed = (FrameClock - LastTick) / 10;
  LastTick = FrameClock;
  // Reaching exactly 0 is not yet a timeout; the event comes with a later tick that finds more
  // time gone than is left. The timer then starts again from Reload and keeps running, and the
  // time beyond the end is dropped.
  if (elapsed > Remaining) {
    Remaining = Reload;
    Split();
    if (OnTimeout) {
      const std::function<void(std::int32_t)> timeout = OnTimeout;
      timeout(Tag);
    }
    return;
  }
  Remaining -= elapsed;
  Split();
}

}  // namespace xv
