// Windows and controls for toolkit tests and benchmarks: a window class that paints its own
// picture and caption and shows its hint, controls that record the events they get, and a
// shared dialog that records being cancelled. Header-only so that benchmarks can use them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/qe_form.h"
#include "ui/shared_windows.h"

namespace xv::test {

// A window that paints its picture over its rectangle, its caption at the client origin
// (offset by TextX, TextY) and, as hint, its hint text in a box below the window.
class PictureWindow : public Tqe_Form {
 public:
  void Paint() override {
    if (CachePicDBExists() && Picture >= 0) {
      CachePicDB().DrawPicture(Picture, GameBackSurface(), Left, Top, Transparent != 0);
    }
    if (!Caption.empty() && ChineseExists()) {
      const WidgetPoint origin = GetClientOrigin();
      Chinese().DrawString(origin.x + TextX, origin.y + TextY, kStyleBox, FontColor, BackColor,
                           Width - 2 * BorderWidth, 15, Caption, GameBackSurface(), Transparent);
    }
  }
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }
  void DrawHint() override {
    ++hintsDrawn;
    if (!ChineseExists()) return;
    Chinese().DrawString(Left, Top + Height + 2, kStyleOutline, 0xFFE0, 0x0841, 800, 15, Hint,
                         GameBackSurface(), 0);
  }

  int hintsDrawn = 0;
};

// A control that paints its picture (when it has one) and writes what happens to it into a
// shared log as "name:event".
class RecordingControl : public Tqe_GrBasic {
 public:
  RecordingControl(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}

  void Paint() override {
    Note("paint");
    if (CachePicDBExists() && Picture > 0) {
      const WidgetRect r = ScreenRect();
      CachePicDB().DrawPicture(Picture, GameBackSurface(), r.left, r.top, Transparent != 0);
    }
  }
  void PaintAndHitTest(PaintHandler& handler) override { PaintAndClaim(handler); }
  void DrawHint() override { Note("hint"); }
  void MouseEnter() override { Note("enter"); Tqe_GrBasic::MouseEnter(); }
  void MouseLeave() override { Note("leave"); Tqe_GrBasic::MouseLeave(); }
  void MouseLeftUp(ShiftState, std::int32_t, std::int32_t) override { Note("leftup"); }
  void MouseRightUp(ShiftState, std::int32_t, std::int32_t) override { Note("rightup"); }

  void Note(const std::string& event) {
    if (log_ != nullptr) log_->push_back(name_ + ":" + event);
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// A window that records its paints and can be asked to free itself through the window
// manager from inside its own handler.
class RecordingWindow : public Tqe_Form {
 public:
  RecordingWindow(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}

  void Paint() override {
    if (log_ != nullptr) log_->push_back(name_ + ":paint");
  }
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// A stand-in for a shared dialog: counts the cancels and carries a question tag.
class RecordingDialog : public RecordingWindow, public CancellableDialog, public TaggedQuestion {
 public:
  using RecordingWindow::RecordingWindow;
  void Cancel() override { ++cancels; }
  std::int32_t QuestionTag() const override { return tag; }

  int cancels = 0;
  std::int32_t tag = 0;
};

}  // namespace xv::test
