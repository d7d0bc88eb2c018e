/*
 * Stateless drawing and input helpers that work on the shared back surface and on singletons such
 * as the font, picture cache, figure drawer and note form. Each helper checks that its singleton
 * exists and otherwise does nothing, so windows may call them without checks of their own. A small
 * pop-up is built once with SetUpSmallPop, then painted with SmallPopBackground followed by
 * OptionLines, while OptionLineAt maps a click back to a line using the same layout constants.
 */
#include "features/event_windows/event_paint.h"

#include <utility>

#include "client/msg_sender.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/qe_mainrole.h"
#include "screens/qe_note_form.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_menu_handler.h"
#include "windows/server_list.h"

namespace xv::event_paint {
namespace {

constexpr std::int32_t kLineX = 18, kLineY = 45, kLineStep = 25, kClickAbove = 3, kLineBelow = 16;

}  // namespace

void Text(std::int32_t x, std::int32_t y, std::string_view text, const TextLook& look) {
  if (!ChineseExists() || text.empty()) return;
  // A back colour of 0 means transparent, so a solid back in colour value 0 cannot be requested.
  const std::uint8_t transparent = look.back == 0 ? 1 : 0;
  if (look.large)
    Chinese().DrawStringLarge(x, y, look.style, look.font, look.back, look.wrap, look.lineHeight, text,
                              GameBackSurface(), transparent);
  else
    Chinese().DrawString(x, y, look.style, look.font, look.back, look.wrap, look.lineHeight, text, GameBackSurface(),
                         transparent);
}

void Picture(std::int32_t number, std::int32_t x, std::int32_t y) {
  if (number > 0 && CachePicDBExists()) CachePicDB().DrawPicture(number, GameBackSurface(), x, y, true);
}

void Part(std::int32_t number, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
          std::int32_t x, std::int32_t y) {
  if (number > 0 && CachePicDBExists())
    CachePicDB().DrawPictureClipped(number, GameBackSurface(), {left, top, right, bottom}, x, y, true);
}

Tqe_Button* SetUpSmallPop(Tqe_Form& form, std::int32_t left, std::int32_t top, std::function<void()> close) {
  form.SetBounds(left, top, 254, 240);
  form.SetBorderWidth(8);
  form.Picture = MenuPicture("ash002");
  Tqe_Button& button = form.NewChild<Tqe_Button>();
  button.SetBounds(223, 5, 16, 16);
  button.Picture = MenuPicture("cls002");
  button.OnClick = std::move(close);
  return &button;
}

void SmallPopBackground(const Tqe_GrBasic& window) {
  // With the height of 240 set in SetUpSmallPop, rows 0 to 99 land at Top and rows 230 to 239
  // directly below at Top + 100. The 100 is fixed, so another window height would leave a gap or
  // an overlap at the seam.
  Part(window.Picture, 0, 0, window.Width, window.Height - 140, window.Left, window.Top);
  constexpr std::int32_t kFootRows = 10;
  Part(window.Picture, 0, window.Height - kFootRows, window.Width, window.Height, window.Left, window.Top + 100);
}

void OptionLines(const Tqe_GrBasic& window, std::span<const std::string_view> lines, std::int32_t mouseX,
                 std::int32_t mouseY) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto n = static_cast<std::int32_t>(lines[i].size());
    const std::int32_t x = window.Left + kLineX, y = window.Top + kLineY + kLineStep * static_cast<std::int32_t>(i);
    // The right edge counts from Left, not from x, and n is bytes, not glyphs: 10 bytes give a box
    // from Left + 18 to Left + 120.
    const bool hovered = mouseX >= x && mouseX <= window.Left + 12 * n && mouseY >= y && mouseY <= y + kLineBelow;
    Text(x, y, lines[i], {.lineHeight = 16, .wrap = 12 * n, .font = hovered ? kBlue : kBlack, .back = hovered ? kGreen : std::uint16_t{0}});
  }
}

std::int32_t OptionLineAt(const Tqe_GrBasic& window, std::span<const std::string_view> lines, std::int32_t x,
                          std::int32_t y) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto n = static_cast<std::int32_t>(lines[i].size());
    const std::int32_t top = window.Top + kLineY + kLineStep * static_cast<std::int32_t>(i);
    if (x >= window.Left + kLineX && x <= window.Left + 12 * n && y >= top - kClickAbove && y <= top + kLineBelow)
      return static_cast<std::int32_t>(i);
  }
  return -1;
}

void Figure(std::int32_t x, std::int32_t y, std::int32_t code, std::int32_t frame, std::int32_t part,
            std::int32_t direction) {
  if (!MainRoleExists() || code <= 0) return;
  FigureDraw d;
  d.x = x;
  d.y = y;
  d.code = code;
  d.part = part;
  d.direction = direction;
  d.frameCounter = frame;
  MainRole().DrawFigurePreview(d, GameBackSurface(), PixelRect{});
}

void Note(std::string_view text, int colour) {
  if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine(text, static_cast<std::uint8_t>(colour));
}

void SendRaw(std::string_view bytes) {
  if (Tqe_MsgSender* sender = ListSender()) sender->SendRaw(bytes);
}

}  // namespace xv::event_paint

namespace xv::event_paint {

void ReleaseModal(Tqe_GrBasic& window) {
  // The check keeps a closing window from ending the modal state of another window.
  if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && handler->ModalWindow == &window)
    handler->SetModal(false, &window);
}

}  // namespace xv::event_paint
