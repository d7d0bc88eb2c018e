#include "screens/qe_note_form.h"

#include <algorithm>
#include <memory>

#include "client/stage_services.h"
#include "core/item_link.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

std::unique_ptr<Tqe_NoteForm>& Instance() {
  static std::unique_ptr<Tqe_NoteForm> form;
  return form;
}

// Bounds of the window (Left 0, Top 64, 280 x 368) and its text columns at 8-pixel cells.
constexpr std::int32_t kLeft = 0, kTop = 64, kWidth = 280, kHeight = 368;

}  // namespace

Tqe_NoteForm::Tqe_NoteForm() {
  Left = kLeft;
  Top = kTop;
  Width = kWidth;
  Height = kHeight;
}

void Tqe_NoteForm::AddNoteLine(std::string_view text, std::uint8_t colour) {
  Notice.Add(text, colour, FrameClock);
}

void Tqe_NoteForm::AddChatLine(std::string_view text, std::uint8_t kind, std::uint8_t linkFlag,
                               std::int32_t senderId) {
  Log.Add(text, kind, linkFlag, senderId);
}

void Tqe_NoteForm::RegisterLinks(std::uint8_t count, std::string_view records) {
  const std::size_t whole = std::min<std::size_t>(count, records.size() / kItemLinkRecordSize);
  Bytes body(1, static_cast<char>(whole));
  body.append(records.substr(0, whole * kItemLinkRecordSize));
  Log.RegisterLinks(body);
}

Tqe_NoteForm* NoteForm() { return Instance().get(); }

Tqe_NoteForm& CreateNoteForm() {
  Instance() = std::make_unique<Tqe_NoteForm>();
  return *Instance();
}

void DestroyNoteForm() { Instance().reset(); }

void ConnectNoteFormServices() {
  StageServices& services = Services();
  services.addNoteLine = [](std::string_view text, int colour) {
    if (Tqe_NoteForm* form = NoteForm()) form->AddNoteLine(text, static_cast<std::uint8_t>(colour));
  };
  services.addChatLine = [](std::string_view text, int kind, int linkFlag, std::int32_t sender) {
    if (Tqe_NoteForm* form = NoteForm())
      form->AddChatLine(text, static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(linkFlag),
                        sender);
  };
  services.registerChatLinks = [](std::uint8_t count, std::string_view records) {
    if (Tqe_NoteForm* form = NoteForm()) form->RegisterLinks(count, records);
  };
}

}  // namespace xv
