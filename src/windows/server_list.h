// BuildServerList: fills the shared service list for one list kind (kind, sub-kind) and shows
// it. The kinds form a table that other windows' units extend; an unknown kind does nothing.
// Bodies are checked field by field: one that ends inside a field abandons the list before it
// is shown (RangeError), and nothing past the body is read.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "ui/ods_form.h"

namespace xv {

class Tqe_MsgSender;

using ServerListBuilder = std::function<void(TOds_Form& form, std::string_view data)>;

// The common start of a list: bounds (which reset it), picture, title and the rows' look.
struct ServerListLook {
  std::int32_t left, top, width, height;
  std::string_view picture;
  std::string_view title;
  std::uint16_t titleColour;
  bool largeTitle;
  std::uint16_t rowColour;
  std::uint8_t rowLeft;
};
void StartServerList(TOds_Form& form, const ServerListLook& look);

// A later registration for the same kind replaces the earlier one.
void RegisterServerListKind(std::uint8_t kind, std::uint8_t subKind, ServerListBuilder build);
bool HasServerListKind(std::uint8_t kind, std::uint8_t subKind);

// A list that arrives while one is shown closes the open one first, as its close button would.
void BuildServerList(std::uint8_t kind, std::uint8_t subKind, std::string_view data);

// The list kinds of the general lists (bounty, game masters, mentors, ship equipment, the
// menus), and the dispatcher's handlers of messages 115, 121 and 144.
void RegisterGeneralServerLists();
void RegisterServerListHandlers();

// What the lists' handlers reach outside the window; unset hooks do nothing.
struct ServerListServices {
  std::function<Tqe_MsgSender*()> sender;
  // The chat's whisper target; unset, the control bar's talk target.
  std::function<void(std::int32_t playerId)> setTalkTarget;
  // The per-character friend list, in its order.
  std::function<std::vector<Bytes>()> friendNames;
  // The special settings window, modal again once the re-connection warning is closed.
  std::function<void()> reconnectWarningClosed;
};
ServerListServices& ServerListHooks();
// The hook's sender, else the stage controller's; none outside a session.
Tqe_MsgSender* ListSender();

// The chosen row's name (the whole row, or its first 16 bytes without blanks) becomes the
// whisper target when the player is known; otherwise nothing.
void WhisperToRowName(TOds_Form& form, std::int32_t row);
void WhisperToRowMember(TOds_Form& form, std::int32_t row);

// "%-Ns" and "%Ns" of the row formats: padded with blanks, a longer text is not cut.
Bytes PadRight(std::string_view text, std::size_t width);
Bytes PadLeft(std::string_view text, std::size_t width);

}  // namespace xv
