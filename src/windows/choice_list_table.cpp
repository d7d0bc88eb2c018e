/*
 * Maps each kind byte to a list builder or a windowless action and runs the match when the kind is
 * opened. The register functions fill the table; OpenChoiceList closes a list still showing, then
 * hands the shared form to the builder. Row handlers use the choice_rows helpers to check a row
 * before reading its values, and to build and queue the bytes they send.
 */
#include "windows/choice_list_table.h"

#include <map>
#include <utility>

#include "client/msg_sender.h"
#include "core/errors.h"
#include "core/qe_util.h"
#include "screens/qe_note_form.h"
#include "screens/shared_dialogs.h"
#include "ui/item_info_port.h"
#include "windows/server_list.h"

namespace xv {
namespace {

// A windowless kind keeps its action and no builder.
struct ChoiceKindEntry {
  ChoiceListBuilder build;
  std::function<void(std::string_view data)> action;
};

// Built on the first call, so a registration made during static initialisation elsewhere still
// finds a live map.
std::map<std::uint8_t, ChoiceKindEntry>& ChoiceKindTable() {
  static std::map<std::uint8_t, ChoiceKindEntry> kinds;
  return kinds;
}

}  // namespace

bool ChoiceKindOpensList(std::uint8_t kind) { return kind != 0 && kind != 30 && kind != 31 && kind <= 46; }

void RegisterChoiceListKind(std::uint8_t kind, ChoiceListBuilder build) {
  // An empty function is refused here because OpenChoiceList calls the builder without testing it.
  if (!ChoiceKindOpensList(kind) || !build) return;
  // Replaces the whole entry, so an earlier windowless action goes too; left behind, it would win
  // over the builder.
  ChoiceKindTable()[kind] = {std::move(build), {}};
}

void RegisterWindowlessChoiceKind(std::uint8_t kind, std::function<void(std::string_view data)> action) {
  if (!ChoiceKindOpensList(kind) || !action) return;
  ChoiceKindTable()[kind] = {{}, std::move(action)};
}

bool HasChoiceListKind(std::uint8_t kind) { return ChoiceKindTable().contains(kind); }

void ClearChoiceListKinds() { ChoiceKindTable().clear(); }

void OpenChoiceList(std::uint8_t kind, std::string_view data) {
  const auto found = ChoiceKindTable().find(kind);
  if (found == ChoiceKindTable().end()) return;
  if (found->second.action) {
    // Copied, as a builder below: the action may register kinds of its own.
    const auto action = found->second.action;
    action(data);
    return;
  }
  TOds_Form* form = OdsForm();
  if (form == nullptr) return;
  // Rows of two kinds never share the window: the new kind's picks read its own rows only.
  if (form->Shown) form->CloseButtonClick();
  // The builder may register kinds of its own; the copy keeps this one alive while it runs.
  const ChoiceListBuilder build = found->second.build;
  try {
    build(*form, data);
  } catch (const RangeError&) {
    // Drops the rows added before the failure, so no half-filled list can be picked from; the
    // rethrow leaves reporting to the caller.
    form->ClearLines();
    if (form->Shown) form->CloseList();
    throw;
  }
}

namespace choice_rows {

Request::Request(std::initializer_list<std::uint8_t> bytes) {
  for (const std::uint8_t b : bytes) bytes_.push_back(static_cast<char>(b));
}
// Keeps the low 8 bits: 300 (0x12C) becomes 0x2C and -1 becomes 0xFF.
Request& Request::Byte(std::int32_t value) {
  bytes_.push_back(static_cast<char>(value & 0xFF));
  return *this;
}
Request& Request::Word(std::int32_t value) {
  bytes_ += PackWord(static_cast<std::uint16_t>(value & 0xFFFF));
  return *this;
}
// Appended without a length or an end mark; a caller that needs one adds it.
Request& Request::Text(std::string_view text) {
  bytes_ += text;
  return *this;
}

void Send(const Request& request) {
  if (Tqe_MsgSender* sender = ListSender()) sender->SendRaw(request.bytes());
}

void Notice(std::string_view text) {
  if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine(text, 0);
}

bool HasRow(const TOds_Form& form, std::int32_t row, int values) {
  // Testing row >= 1 first matters: a negative row cast to size_t would become huge.
  const auto in = [row](std::size_t size) { return row >= 1 && static_cast<std::size_t>(row) <= size; };
  if (!in(form.Rows.size())) return false;
  if (values >= 1 && !in(form.Values1.size())) return false;
  if (values >= 2 && !in(form.Values2.size())) return false;
  if (values >= 3 && !in(form.Values3.size())) return false;
  return true;
}

}  // namespace choice_rows

void ShowRowItemInfo(TOds_Form& form, std::int32_t index) {
  // The index is 0-based while HasRow counts from 1. A row whose window is already up is not shown
  // again.
  if (!choice_rows::HasRow(form, index + 1, 1) || (ItemInfoVisible() && index == form.HoverIndex)) return;
  const auto at = static_cast<std::size_t>(index);
  const std::uint16_t value = at < form.Values2.size() ? static_cast<std::uint16_t>(form.Values2[at]) : 0;
  const std::uint8_t sub = at < form.Values3.size() ? static_cast<std::uint8_t>(form.Values3[at]) : 0;
  ShowItemInfo(static_cast<std::uint16_t>(form.Values1[at]), value, sub, kRowItemTipX, kRowItemTipY, -1);
}

}  // namespace xv
