// The table of the numbered choice lists that the shared service list shows: a kind's builder
// fills the list from a data string. Item use and the hot keys open kinds here; the event
// windows register the kinds' rows at start-up. Also the request and notice helpers that the
// rows of the lists share with the item pickers.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "core/byte_string.h"
#include "ui/ods_form.h"

namespace xv {

// Fills the reset list for its kind from the data and shows it; a body it cannot read raises
// RangeError before the list is shown.
using ChoiceListBuilder = std::function<void(TOds_Form& form, std::string_view data)>;

// Kinds 0, 30, 31 and those above 46 never open a list. A later registration for the same kind
// replaces the earlier one; kinds that never open a list are not taken.
void RegisterChoiceListKind(std::uint8_t kind, ChoiceListBuilder build);
// A kind that opens no window: its action runs with the data and an open list stays as it is.
void RegisterWindowlessChoiceKind(std::uint8_t kind, std::function<void(std::string_view data)> action);
bool HasChoiceListKind(std::uint8_t kind);
void ClearChoiceListKinds();
bool ChoiceKindOpensList(std::uint8_t kind);

// An open list is closed first, as its close button would; a builder's RangeError leaves the
// list empty and hidden and is passed on. A kind without a builder opens nothing.
void OpenChoiceList(std::uint8_t kind, std::string_view data);

namespace choice_rows {

// A byte string of single bytes and 16-bit little-endian words, built in order.
class Request {
 public:
  Request(std::initializer_list<std::uint8_t> bytes);
  Request& Byte(std::int32_t value);
  Request& Word(std::int32_t value);
  Request& Text(std::string_view text);
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};
// Queued raw on the connection; nothing outside a session.
void Send(const Request& request);
void Notice(std::string_view text);
// Whether row is 1..rows and every list that `values` names has an entry for it.
bool HasRow(const TOds_Form& form, std::int32_t row, int values = 0);

}  // namespace choice_rows

// A hovered row's item (first value list, with the second and third as value and sub-value)
// in the item information window, centred on the screen point below.
inline constexpr std::int32_t kRowItemTipX = 210, kRowItemTipY = 80;
void ShowRowItemInfo(TOds_Form& form, std::int32_t index);

}  // namespace xv
