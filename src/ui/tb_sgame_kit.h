// The board games' plain objects: buttons with frame strips, pictures, blinking labels, the one
// message box and the countdown clock. They are no widgets: the owning game draws them into the
// frame picture each frame (which also hit-tests them) and hands them its presses.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "ui/hit_object.h"

namespace xv {

class PaintHandler;
class Tqe_MrgFile;

PixelRect MakeRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

// The picture of an open archive's entry, black transparent (key mask 1, key colour 0). A missing
// entry, or one that does not read, is logged once and leaves the picture empty: it draws nothing.
void LoadKeyedEntry(Tqe_MrgFile& archive, std::string_view name, Tqe_Mem8bit& picture);

// A press of a button fires its click here, 250 ms later, from the paint pass.
inline constexpr std::uint32_t kSGamePressMs = 250;

class TB_SGameBtn : public HitObject {
 public:
  // With an archive: the entry's picture; without: the menu picture cache's picture by name.
  TB_SGameBtn(Tqe_MrgFile* archive, std::string_view name);
  ~TB_SGameBtn() override { *alive_ = false; }
  TB_SGameBtn(const TB_SGameBtn&) = delete;
  TB_SGameBtn& operator=(const TB_SGameBtn&) = delete;

  void SetBounds(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
  void MouseDown();
  void Draw();
  void PaintAndHitTest(PaintHandler& handler);
  bool Contains(std::int32_t x, std::int32_t y) const;

  std::uint32_t PressTick = 0;
  std::uint8_t Frame = 0;
  std::uint16_t X = 0, Y = 0, W = 0, H = 0;
  std::uint8_t Pressed = 0;
  std::uint8_t Hover = 0;
  std::unique_ptr<Tqe_Mem8bit> Picture;
  std::int32_t PictureNumber = -1;
  std::uint8_t Mode = 1;  // 0 click at once, 1 press, 2 lit while the mouse is away
  std::uint8_t Enabled = 1;
  std::function<void()> OnClick;
  std::uint8_t Visible = 1;

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class TB_SGameImage {
 public:
  TB_SGameImage(Tqe_MrgFile* archive, std::string_view name);
  // Shares a picture the owner keeps (the games' marker picture).
  explicit TB_SGameImage(const Tqe_Mem8bit* shared) : shared_(shared) {}

  void SetBounds(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
  void Draw() const;

  std::unique_ptr<Tqe_Mem8bit> Picture;
  std::uint16_t X = 0, Y = 0, Width = 0, Height = 0;
  std::uint8_t Visible = 1;

 private:
  const Tqe_Mem8bit* shared_ = nullptr;
};

class TB_SGameLabel {
 public:
  void SetBounds(std::int32_t x, std::int32_t y, std::int32_t wrapWidth, std::int32_t lineHeight);
  void SetBlinking(std::uint8_t on);
  void SetVisible(std::uint8_t on);
  void StepBlink();
  void Draw();
  // Visible and in the shown half of the blink.
  bool Showing() const { return Visible != 0 && Phase != 0; }

  std::uint8_t Visible = 1;
  std::uint8_t Blinking = 0;
  std::uint32_t BlinkClock = 0;
  Bytes Text;
  std::uint16_t X = 0, Y = 0, WrapWidth = 0, LineHeight = 0;
  std::int32_t TimeShown = 500, TimeHidden = 500;
  std::uint16_t BackColour = 0, FontColour = 0xFFFF;
  std::uint8_t Phase = 1;
};

struct TB_Str {
  Bytes Text;
  std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
};

using SGameAnswerEvent = std::function<void(std::uint8_t answer, std::int32_t tag)>;

class TB_SGameMsgForm : public HitObject {
 public:
  static constexpr std::int32_t kWidth = 196, kHeight = 144;

  TB_SGameMsgForm();
  ~TB_SGameMsgForm() override { *alive_ = false; }

  // Kind 0 no buttons (a press on the box answers 1), 1 yes and no, 2 one button. A new call
  // replaces the text, kind, tag and event of a box already shown. An empty text shows the box
  // with no line.
  void ShowMessage(std::string_view text, std::uint8_t kind, std::int32_t tag, SGameAnswerEvent onResult);
  void AnswerYes();
  void AnswerNo();
  void Click();
  void Draw();
  void PaintAndHitTest(PaintHandler& handler);

  std::int32_t FramePicture = -1;
  std::uint8_t ButtonKind = 0;
  std::vector<TB_Str> Lines;
  TB_SGameBtn YesButton;
  TB_SGameBtn NoButton;
  std::int32_t Tag = 0;
  SGameAnswerEvent OnResult;
  std::uint16_t X = (800 - kWidth) / 2, Y = (600 - kHeight) / 2;
  std::uint16_t Width = kWidth, Height = kHeight;
  std::uint8_t Shown = 0;
  std::function<void()> OnClose;

 private:
  void Answer(std::uint8_t answer);

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The board games' one message box: made by a board game's start, freed with the game.
TB_SGameMsgForm* SGameMsgForm();
TB_SGameMsgForm& CreateSGameMsgForm();
void FreeSGameMsgForm();

// A countdown in hundredths of a second. The split parts are the authority: an owner may change
// them directly between ticks.
class TB_Timer {
 public:
  void SetTime(std::uint8_t hours, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t hundredths);
  void SetTotal(std::uint32_t hundredths);
  void SetRemaining(std::uint32_t hundredths);
  void SetRunning(std::uint8_t on);
  // The owner calls it every frame; an overrun reloads the clock and fires the timeout.
  void Tick();
  std::uint32_t PartsToTotal() const;

  std::uint32_t LastTick = 0;
  std::uint8_t Running = 0;
  std::uint32_t Remaining = 0;
  std::uint32_t Reload = 0;
  std::int32_t Tag = 0;
  std::uint8_t Hours = 0, Minutes = 0, Seconds = 0, Hundredths = 0;
  std::function<void(std::int32_t tag)> OnTimeout;

 private:
  void Split();
};

}  // namespace xv
