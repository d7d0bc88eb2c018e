/*
 * Gives the cross-server windows thin wrappers over the game's messaging, notices, cursor and text
 * drawing. Requests are queued through the stage controller, and without one they are dropped and
 * the own id reads as 0.
 */
#include "features/cross_server/wcg_common.h"

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "messages/family_common.h"
#include "resources/script_setting.h"
#include "screens/screen_drawing.h"
#include "ui/qe_cursor.h"

namespace xv::wcg {

constexpr char kRequestCode = 0x31;

// The code byte is put in front here, so callers pass only the sub-code and its data, for example
// the two bytes built by SeatRequest.
void Send(std::string_view bytes) {
  if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->Commute().QueueMessage(Bytes(1, kRequestCode) + Bytes(bytes));
}

Bytes SeatRequest(std::uint8_t subCode, std::uint8_t seat) {
  return Bytes{static_cast<char>(subCode), static_cast<char>(seat)};
}

void Notice(std::string_view text) { ::xv::Notice(text); }

std::int32_t OwnId() {
  const Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? static_cast<std::int32_t>(ctrl->OwnId) : 0;
}

bool Simplified() { return IsSimplifiedMode(false); }

std::int32_t ModePicture(std::string_view simplified, std::string_view other) {
  return MenuPicture(Simplified() ? simplified : other);
}

void Text(std::int32_t x, std::int32_t y, std::int32_t lineHeight, std::int32_t wrap, std::uint16_t back,
          std::uint16_t font, std::uint8_t mode, std::string_view text, bool large) {
  const TextLook look{font, back, wrap, lineHeight, true, mode};
  if (large) DrawLargeText(x, y, text, look);
  else DrawSmallText(x, y, text, look);
}

void RightAligned(std::int32_t right, std::int32_t y, std::int32_t lineHeight, std::int32_t wrap, std::uint16_t back,
                  std::uint16_t font, std::int64_t number) {
  // The width comes from the number of characters, a minus sign included: 12345 takes 40 pixels,
  // so with right at 290 it starts at 250.
  const std::string text = std::to_string(number);
  Text(right - 8 * static_cast<std::int32_t>(text.size()), y, lineHeight, wrap, back, font, 0, text);
}

void CancelCursorAction() {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
}

Bytes TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text that is empty or all spaces must leave here, because substr would throw on npos. Tabs and
  // other blanks are not trimmed.
  if (first == std::string_view::npos) return {};
  return Bytes(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace xv::wcg
