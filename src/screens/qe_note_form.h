// Tqe_NoteForm: the message window of the world screen, with the notice line and the chat log
// that the server-message handlers report through. Its drawing and mouse handling come with
// the message-window screen; the lines are kept here already.
#pragma once

#include <cstdint>
#include <string_view>

#include "screens/note_log.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_NoteForm : public Tqe_Form {
 public:
  Tqe_NoteForm();

  // Queues a notice of colour code 0..4 on the notice line.
  void AddNoteLine(std::string_view text, std::uint8_t colour);
  // Adds a chat or system text to the log; link flag 1 shows only the item links registered
  // for the chat message being handled, 0 every link. Sender -1: none.
  void AddChatLine(std::string_view text, std::uint8_t kind, std::uint8_t linkFlag,
                   std::int32_t senderId);
  // The item links of the chat message being handled: the count and its 5-byte records.
  void RegisterLinks(std::uint8_t count, std::string_view records);

  NoticeLine Notice;
  ChatLog Log;
};

// The one message window of the world stage.
Tqe_NoteForm* NoteForm();
Tqe_NoteForm& CreateNoteForm();
void DestroyNoteForm();

// Points the stage controller's notice, chat-line and link services at the message window
// (dropping them while there is none).
void ConnectNoteFormServices();

}  // namespace xv
