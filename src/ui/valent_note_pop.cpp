/*
 * Builds and paints a small pop-up that shows lines of text over a background picture, with its
 * own pictures on the scroll parts. The constructor leaves it hidden. Once visible, each paint
 * pass draws the background, the track and the rows picked by FirstRow, claims the mouse over the
 * box and then runs the base form's pass. Lines is filled from outside and only read here.
 */
#include "ui/valent_note_pop.h"

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_scroll_button.h"

namespace xv {
namespace {

constexpr std::int32_t kNotePopWidth = 254, kNotePopHeight = 300;
constexpr std::int32_t kNoteLineLeft = 20, kNoteLineTop = 10, kNoteLineStep = 20, kNoteLineHeight = 15;
constexpr std::int32_t kNoteFontColour = 0x001F;
constexpr std::int32_t kNotePartSize = 15;

}  // namespace

TValentNotePop::TValentNotePop() {
  // The size must be set before CreateScrollParts, which places the buttons from Width and Height:
  // at 254 x 300 the up button lands at x 238 and the down button at y 283.
  SetBounds(0, 0, kNotePopWidth, kNotePopHeight);
  Picture = MenuPicture("add007");
  CreateScrollParts();
  SetVisible(false);
}

void TValentNotePop::CreateScrollParts() {
  TOds_PopForm::CreateScrollParts();
  TrackPicture = MenuPicture("cwugon21");
  UpButton->SetBounds(Width - 16, 2, kNotePartSize, kNotePartSize);
  UpButton->Picture = MenuPicture("cwugon22");
  DownButton->SetBounds(Width - 16, Height - 17, kNotePartSize, kNotePartSize);
  DownButton->Picture = MenuPicture("cwugon23");
  Thumb->SetBounds(Width - 15, 20, 13, 13);
  Thumb->Picture = MenuPicture("cwugon24");
  Id = -1;
}

void TValentNotePop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  if (CachePicDBExists()) {
    Tqe_CachePicDB& pictures = CachePicDB();
    pictures.DrawPicture(Picture, GameBackSurface(), Left, Top, false);
    pictures.DrawPictureClipped(TrackPicture, GameBackSurface(), {0, 0, kNotePartSize, Height - 49}, Left + Width - 16,
                                Top + 100, false);
    pictures.DrawPictureClipped(TrackPicture, GameBackSurface(), {0, 0, kNotePartSize, 190}, Left + Width - 16,
                                Top + 15, false);
  }
  if (ChineseExists()) {
    // Slot i fixes the height on screen and i + FirstRow picks the text: with FirstRow 3, slot 2
    // draws Lines[5] at Top + 50. The loop ends at the first index outside Lines.
    for (std::int32_t i = FirstSlot; i < VisibleRows; ++i) {
      const std::int32_t line = i + FirstRow;
      if (line < 0 || line >= static_cast<std::int32_t>(Lines.size())) break;
      Chinese().DrawString(Left + kNoteLineLeft, Top + kNoteLineStep * i + kNoteLineTop, 0, kNoteFontColour, 0,
                           Width - kNoteLineLeft, kNoteLineHeight, Lines[static_cast<std::size_t>(line)],
                           GameBackSurface(), 1);
    }
  }
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (mx >= Left && mx < Left + Width && my >= Top && my < Top + Height) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
