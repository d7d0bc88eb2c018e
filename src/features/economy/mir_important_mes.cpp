/*
 * Keeps a single ticker window and turns announcement bodies into a queued line that the paint
 * pass steps and draws. HandleImportantMessage hands a body to Announce, which stores and queues
 * it; while Active, Paint runs Step, asks LineY for a row and draws the pieces. The window manager
 * receives a raw pointer to the object the static owner holds, so adding and removing must stay
 * paired with its lifetime.
 */
#include "features/economy/mir_important_mes.h"

#include <array>
#include <memory>

#include "screens/qe_control_form.h"
#include "screens/qe_note_form2.h"
#include "screens/screen_drawing.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

constexpr std::array<std::uint16_t, 3> kTickerColours = {0xFFFF, 0xFFE0, 2113};
constexpr std::int32_t kTickerTextLeft = 10, kTickerFoldedRow = 578, kTickerAboveLog = 22;

std::unique_ptr<Tmir_ImportantMes>& ImportantMesInstance() {
  static std::unique_ptr<Tmir_ImportantMes> instance;
  return instance;
}

}  // namespace

Tmir_ImportantMes::Tmir_ImportantMes() : Tmir_FloatForm(1) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  // With kHeight 34 this is (34 - 44) / 16, which truncates to 0.
  VisibleRows = (Height - 44) / 16;
  Line.Speed = kStepMs;
  Line.SpeedFollowsQueue = false;
  Visible = true;
}

std::uint16_t Tmir_ImportantMes::ColourOf(std::uint8_t index) {
  return index < kTickerColours.size() ? kTickerColours[index] : kTickerColours[0];
}

void Tmir_ImportantMes::Announce(std::string_view text) {
  DefaultText = Bytes(text);
  AddMessage(text, 0);
}

// A refill returns false, so that frame draws nothing and scrolling resumes on the next one.
bool Tmir_ImportantMes::Step() {
  if (Line.Queue.empty()) {
    AddMessage(DefaultText, 0);
    return false;
  }
  Line.Advance(FrameClock);
  return true;
}

std::optional<std::int32_t> Tmir_ImportantMes::LineY() const {
  if (const Tqe_MenuHandler* m = MenuHandler(); m != nullptr && m->MapOpenedByKey) return std::nullopt;
  const Tqe_ControlForm* bar = ControlForm();
  const std::uint8_t mode = bar != nullptr ? bar->SecondLogState : 0;
  if (mode == 1) return kTickerFoldedRow;
  if (mode != 0) return std::nullopt;
  const Tqe_NoteForm2* log = NoteForm2();
  if (log == nullptr) return std::nullopt;
  return log->Top - kTickerAboveLog;
}

void Tmir_ImportantMes::ScrollAndDraw() {
  // Stepping comes before the row test, so the text keeps moving while the line is hidden.
  if (!Step()) return;
  const std::optional<std::int32_t> y = LineY();
  if (!y) return;
  for (const NoticeLine::Piece& piece : Line.Pieces()) {
    DrawSmallText(Left + kTickerTextLeft + piece.x, *y, piece.text,
                  TextLook{ColourOf(piece.colour), kBackColour, Width, LineHeight, false, 0});
  }
}

void Tmir_ImportantMes::Paint() {
  if (Active) ScrollAndDraw();
}

void Tmir_ImportantMes::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Active && ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Tmir_ImportantMes* ImportantMes() { return ImportantMesInstance().get(); }

Tmir_ImportantMes& CreateImportantMes() {
  FreeImportantMes();
  ImportantMesInstance() = std::make_unique<Tmir_ImportantMes>();
  if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(ImportantMesInstance().get());
  return *ImportantMesInstance();
}

void FreeImportantMes() {
  if (!ImportantMesInstance()) return;
  // Removed from the manager before the reset, which would leave it a dangling pointer.
  if (Tqe_MenuHandler* m = MenuHandler()) m->RemoveWindow(ImportantMesInstance().get());
  ImportantMesInstance().reset();
}

void HandleImportantMessage(std::string_view body) {
  if (Tmir_ImportantMes* ticker = ImportantMes()) ticker->Announce(body);
}

}  // namespace xv
