// The table games' kit: the archive picture loader, a dialog with two board-game buttons, a
// two-frame button with a hover event, the four-seat emote panel, a two-digit countdown and a
// sprite-sheet animation. None is a widget: the owning game paints them and forwards its presses.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "features/minigames/orb_table_kit.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "ui/hit_object.h"

namespace xv {

class PaintHandler;
class TB_SGameBtn;
class Tqe_MrgFile;

inline constexpr std::string_view kOrbGameArchive = "pic\\OrbGame.mrg";

// A new picture of the archive's entry, black transparent; a missing archive or entry gives an
// empty picture that draws nothing (logged once).
std::unique_ptr<Tqe_Mem8bit> LoadArchivePicture(std::string_view archivePath, std::string_view entryName);

class TOrb_MsgForm : public HitObject {
 public:
  TOrb_MsgForm();
  virtual void DrawBackground();
  virtual void Paint(PaintHandler& handler);

  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
  void Show() { Visible = 1; }
  // Kind 1 lays the line out inside the box, kind 2 in the result form's columns; others leave
  // position and size 0.
  void AddLine(std::string_view text, std::string_view value, std::uint8_t kind);
  void ClearLines();
  // A press while this dialog is the hit object: a board-game button under the mouse takes it.
  void MouseDown(HitObject* hit);

  std::unique_ptr<Tqe_Mem8bit> Background;
  std::uint16_t Left = 302, Top = 228;
  std::int16_t Width = 196, Height = 144;
  std::uint8_t Visible = 0;
  TB_SGameBtn* FirstButton = nullptr;
  TB_SGameBtn* SecondButton = nullptr;
  std::vector<TOrb_StrList> Lines;
  std::vector<TOrb_StrList> Values;
};

using OrbButtonEvent = std::function<void(std::int32_t id)>;

class TOrb_GameBtn : public HitObject {
 public:
  // With `twoFrames` the second frame is the first moved right by its own width.
  TOrb_GameBtn(Tqe_MrgFile* archive, std::string_view entryName, const PixelRect& firstFrame, bool twoFrames);

  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
  void MouseDown();
  void Draw(const HitObject* hit);
  void PaintAndHitTest(PaintHandler& handler);

  std::uint32_t PressTick = 0;
  std::uint8_t Frame = 0;
  std::int16_t Left = 0, Top = 0, Width = 0, Height = 0;
  std::uint8_t Pressing = 0;
  std::uint8_t Hover = 0;
  std::unique_ptr<Tqe_Mem8bit> Picture;
  std::vector<PixelRect> FrameRects;
  std::int32_t Id = 0;
  std::uint8_t Mode = 1;
  std::uint8_t Enabled = 1;
  OrbButtonEvent OnClick;
  std::uint8_t Visible = 1;
  std::uint8_t HoverEnabled = 0;
  OrbButtonEvent OnHover;
};

class TOrb_Ani {
 public:
  // The archive form: the sheet is the entry, cut into columns x rows frames. No columns or rows
  // cannot be cut: such an animation is logged and never plays.
  TOrb_Ani(Tqe_MrgFile& archive, std::string_view entryName, std::int32_t columns, std::int32_t rows);
  // The cache form: a menu picture drawn on the back surface.
  static std::unique_ptr<TOrb_Ani> CreateFromCache(std::int32_t pictureNumber, std::int32_t frameWidth,
                                                   std::int32_t frameHeight, std::int32_t columns, std::int32_t rows);
  virtual ~TOrb_Ani() = default;

  virtual void Step();
  void Play(std::int32_t x, std::int32_t y, std::uint32_t interval, std::uint32_t duration);
  void Advance();
  void DrawFrame() const;

  std::uint8_t Playing = 0;
  std::unique_ptr<Tqe_Mem8bit> Sheet;
  std::int32_t PictureNumber = -1;
  std::int32_t Columns = 0, Rows = 0;
  PixelRect FrameRect{};
  std::int32_t X = 0, Y = 0;
  std::int32_t FrameWidth = 0, FrameHeight = 0;
  std::uint32_t Interval = 0, Duration = 0;
  std::uint32_t LastStepTick = 0, StartTick = 0;
  std::int32_t FrameCounter = 0;
  std::function<void()> OnEnd;
  std::uint8_t EndMode = 1;  // 0, 1 loop; 2 once; 3 for Duration; 4 slide left to LeftLimit
  std::uint8_t SourceKind = 1;
  std::int32_t LeftLimit = 0;

 private:
  TOrb_Ani() = default;
  bool Playable() const { return Columns > 0 && Rows > 0; }
  void End();
};

class TOrb_Feeling {
 public:
  static constexpr int kEmotes = 9;
  static constexpr int kButtons = 8;

  explicit TOrb_Feeling(std::uint8_t kind);

  void PlaceButtons(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  void ButtonClick(std::int32_t id);
  void DrawButtonHint(std::int32_t id);
  void DrawBackground();
  void Paint(PaintHandler& handler);
  // Seat 1..SeatCount, emote 1..9; anything else plays nothing.
  void Play(std::int32_t seat, std::int32_t emote);

  struct Point {
    std::int32_t x = 0, y = 0;
  };

  std::uint8_t Kind = 0;
  std::unique_ptr<Tqe_Mem8bit> Background;
  std::array<std::unique_ptr<TOrb_GameBtn>, kButtons> Buttons;
  std::vector<std::array<std::unique_ptr<TOrb_Ani>, kEmotes>> SeatAnis;
  std::vector<Point> SeatPoints;
  std::vector<std::unique_ptr<Tqe_Mem8bit>> SeatBubbles;
  std::int32_t Left = 0, Top = 0;
  std::uint16_t Duration = 0;
  std::uint8_t SeatCount = 0;
  std::function<void(std::int32_t emote)> OnSelect;
};

// The hint box of an emote button: where it lands, kept inside the screen.
PixelRect FeelingHintBox(std::int32_t buttonLeft, std::int32_t buttonTop, std::int32_t buttonWidth,
                         std::size_t textBytes);

class TOrb_Num {
 public:
  explicit TOrb_Num(std::uint8_t countMode);

  void SetBounds(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  void Start(std::int32_t value);
  void Tick();
  void Paint(PaintHandler& handler);
  void Draw() const;

  std::uint16_t X = 0, Y = 0;
  std::uint8_t CountMode = 0;
  std::unique_ptr<Tqe_Mem8bit> Digits;
  std::array<PixelRect, 10> DigitRects{};
  std::uint32_t LastTick = 0;
  std::int32_t Value = 0;
  std::function<void()> OnZero;
  std::uint8_t Running = 0;
};

// The Orb unit's two shared objects: the leave dialog (made by the game that starts when none
// exists) and the emote panel (made anew by each game); both go with the game.
std::unique_ptr<TOrb_MsgForm>& OrbLeaveDialog();
std::unique_ptr<TOrb_Feeling>& OrbFeeling();
void FreeOrbGameGlobals();

}  // namespace xv
