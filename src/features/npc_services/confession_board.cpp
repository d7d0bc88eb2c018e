/*
 * Shows the confession board and its cheer list, and sends the player's cheer and delete requests.
 * The stage keeps both lists as raw byte records, which small readers decode at fixed offsets each
 * time they are needed. A menu choice opens a list or starts posting or deleting; hovering over a
 * ranking row opens its letter, and choosing a cheer row asks for confirmation first. Rows are
 * tied to records by position alone, so the order of the lists must not change between filling and
 * choosing.
 */
#include "features/npc_services/confession_board.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/text_tables_events.h"
#include "features/economy/mail_editor.h"
#include "features/npc_services/npc_service_context.h"
#include "screens/ods_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "windows/server_list.h"

namespace xv {
namespace {

using namespace npc_services;

// Field offsets of the board's records as the server sends them (texts: a length byte first).
constexpr std::size_t kPopularityAt = 0, kPresentAt = 4, kConfessorAt = 8, kContentAt = 17, kTargetAt = 272,
                      kReplyAt = 281, kTitleAt = 532;
// A text takes its length byte plus its room, which fixes the next offset: 4 + 1 + 12 = 17 and 17
// + 1 + 8 = 26. Changing a room means moving the fields after it.
constexpr std::size_t kCheerIdAt = 0, kCheerConfessorAt = 4, kCheerTargetAt = 17, kCheerPopularityAt = 26;
constexpr std::size_t kCheerFull = 999;
constexpr std::uint16_t kConfessionItem = 37280, kConfessedItem = 64588, kCheerItem = 64589;
// The two limits are tested differently: exactly 100000 is enough to post, while the fee test
// refuses 9999 and needs at least 10000.
constexpr std::uint32_t kConfessionMoney = 100000, kBoardFee = 9999;
constexpr std::size_t kPieceBytes = 25;
constexpr std::int32_t kLastLetter = 99;
constexpr std::int32_t kLetterLeft = 460, kLetterTop = 150;
constexpr std::size_t kNamePad = 12, kTargetPad = 11;
constexpr std::uint16_t kColumnRed = 0xF800;
// Over the rows' columns (rows of 25 bytes centred in the 295-wide list).
constexpr std::uint8_t kColumnLeft = 47;

std::int32_t I32At(std::string_view record, std::size_t at) {
  // A record too short for the field reads as 0, which Present takes as an empty slot.
  if (record.size() < at + 4) return 0;
  std::uint32_t v = 0;
  // The lowest byte comes first, so the loop runs from the last byte down: 10 27 00 00 in hex
  // gives 10000.
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<std::uint8_t>(record[at + static_cast<std::size_t>(k)]);
  return static_cast<std::int32_t>(v);
}

std::uint16_t U16At(std::string_view record, std::size_t at) {
  if (record.size() < at + 2) return 0;
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(record[at]) | static_cast<std::uint8_t>(record[at + 1]) << 8);
}

// A counted text of `room` bytes after its length byte; a length past the field is cut to it.
Bytes TextAt(std::string_view record, std::size_t at, std::size_t room) {
  // Besides covering short records, this keeps the subtraction below from wrapping around.
  if (record.size() <= at) return {};
  // The smallest of the three wins: a length byte of 200 in a field of 8 with 5 bytes left in the
  // record gives 5.
  const std::size_t length = std::min<std::size_t>({static_cast<std::uint8_t>(record[at]), room, record.size() - at - 1});
  return Bytes(record.substr(at + 1, length));
}

std::vector<Bytes>* BoardList(bool cheers) {
  Tqe_StageCtrl* stage = StageCtrl();
  // Callers must test for null, as there are no lists without a stage. The pointer leads to the
  // stage's own list, not to a copy.
  if (stage == nullptr) return nullptr;
  return cheers ? &stage->CheerList : &stage->ConfessionList;
}

bool Present(std::string_view record) { return I32At(record, kPresentAt) != 0; }

// The look both lists share: "cwugon2", a large title, the three column heads six blanks apart.
void StartBoardList(TOds_Form& list, std::int32_t left, std::string_view title) {
  StartServerList(list, {left, 140, 295, 280, "cwugon2", title, 1397, true, 31, 0});
  const Bytes gap(6, ' ');
  list.Header2 = Bytes(ConfessionColumns[0]) + gap + Bytes(ConfessionColumns[1]) + gap + Bytes(ConfessionColumns[2]);
  list.HeaderColour2 = kColumnRed;
  list.HeaderLeft2 = kColumnLeft;
  list.ScrollBar->SetBounds(272, 70, 15, 230);
}

void ShowBoardList(TOds_Form& list) {
  list.ShowList(2);
  list.SetRowHeight(20);
  list.SetTextTop(80);
}

void ShowRanking(TOds_Form& list, const std::vector<Bytes>& confessions) {
  StartBoardList(list, 170, ConfessionListTitles[0]);
  list.OnRowHover = ShowConfessionLetter;
  for (const Bytes& record : confessions) {
    // Stops at the first empty slot instead of skipping it. Row n thus stays record n, which
    // ShowConfessionLetter relies on when it uses the hovered index directly.
    if (!Present(record)) break;
    list.AddLine(PadRight(TextAt(record, kConfessorAt, 8), kNamePad) + PadRight(TextAt(record, kTargetAt, 8), kTargetPad) +
                 std::to_string(I32At(record, kPopularityAt)));
  }
  ShowBoardList(list);
}

void ShowCheers(TOds_Form& list, const std::vector<Bytes>& cheers) {
  StartBoardList(list, 230, ConfessionListTitles[1]);
  list.OnRowChosen = CheerChosen;
  for (const Bytes& record : cheers)
    list.AddLine(PadRight(TextAt(record, kCheerConfessorAt, 12), kNamePad) +
                 PadRight(TextAt(record, kCheerTargetAt, 8), kTargetPad) + std::to_string(U16At(record, kCheerPopularityAt)));
  ShowBoardList(list);
}

void PostConfession(const std::vector<Bytes>& cheers) {
  if (cheers.size() >= kCheerFull) return Notice(ConfessionFullText[0]);
  const auto own = static_cast<std::int32_t>(OwnId());
  // The player's own entry is looked for by id in the cheer list, so one player cannot post twice
  // while the entry is there.
  for (const Bytes& record : cheers)
    if (I32At(record, kCheerIdAt) == own) return Notice(ConfessionDoneText[0]);
  // Posting needs the first item, must not find the second one held, and needs the full money. All
  // three failures give the same notice.
  if (Held(kConfessionItem) == 0 || Held(kConfessedItem) > 0 || Money() < kConfessionMoney)
    return Notice(ConfessionErrors[0]);
  OpenConfessionEditor();
}

void AskBoard(std::int32_t tag, std::string_view question, TaggedAnswer answer) {
  // The tag comes back with the answer, which is how ConfirmCheer learns which entry was meant.
  if (TOds_OKCancelForm* ask = OdsOKCancelForm()) ask->AskTimed(tag, question, 0, std::move(answer));
}

void HideLetter(TOds_Form& list) {
  if (list.NotePop != nullptr) list.NotePop->SetVisible(false);
}

}  // namespace

std::vector<Bytes> CutLetterText(std::string_view text) {
  std::vector<Bytes> pieces;
  while (!text.empty()) {
    // Steps over whole characters: a byte from 0x80 up starts a two-byte GBK character. A piece
    // may therefore reach 26 bytes, as with 13 Chinese characters, but a character is never split
    // between lines.
    std::size_t end = 0;
    while (end < kPieceBytes && end < text.size()) end += static_cast<std::uint8_t>(text[end]) >= 0x80 ? 2 : 1;
    // A lead byte at the very end of the text would count one byte too many; this brings the end
    // back to the text.
    end = std::min(end, text.size());
    // Each piece owns a copy of its bytes, so callers may pass a joined temporary string.
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return pieces;
}

std::vector<Bytes> ConfessionLetterLines(std::string_view record) {
  const Bytes target = TextAt(record, kTargetAt, 8);
  std::vector<Bytes> lines{Bytes(), Bytes(ConfessionFieldLabels[0]) + TextAt(record, kConfessorAt, 8),
                           Bytes(ConfessionFieldLabels[1]) + target, Bytes(ConfessionFieldLabels[3]) + TextAt(record, kTitleAt, 30)};
  // The label is joined on before cutting, so it takes up part of the first line and the line
  // length still holds.
  for (Bytes& piece : CutLetterText(Bytes(ConfessionFieldLabels[2]) + TextAt(record, kContentAt, 254)))
    lines.push_back(std::move(piece));
  lines.emplace_back();
  const Bytes reply = TextAt(record, kReplyAt, 250);
  // Without a reply the letter ends after the blank line, and the heading with the target's name
  // is left out.
  if (!reply.empty()) {
    lines.push_back(target + Bytes(ConfessionFieldLabels[4]));
    for (Bytes& piece : CutLetterText(reply)) lines.push_back(std::move(piece));
  }
  return lines;
}

void ConfessionMenuChosen(std::int32_t row) {
  TOds_Form* list = OdsForm();
  std::vector<Bytes>* confessions = BoardList(false);
  std::vector<Bytes>* cheers = BoardList(true);
  if (list == nullptr || confessions == nullptr || cheers == nullptr) return;
  list->CloseList();
  switch (row) {
    case 1:
      // The request is sent, but the list shown is the one already held; the answer is not waited
      // for here.
      if (Tqe_MsgSender* s = Sender()) s->SendMailListRequest(1);
      if (confessions->empty() || !Present(confessions->front())) return Notice(ConfessionEmptyText[0]);
      return ShowRanking(*list, *confessions);
    case 2:
      return PostConfession(*cheers);
    case 3:
      if (Tqe_MsgSender* s = Sender()) s->SendMailListRequest(3);
      if (cheers->empty()) return Notice(ConfessionEmptyText[0]);
      return ShowCheers(*list, *cheers);
    case 4:
      return AskBoard(0, ConfessionDeletePrompt[0], [](bool ok, std::int32_t) { ConfirmDeleteConfession(ok); });
    default:
      return;
  }
}

void ShowConfessionLetter(std::int32_t index) {
  TOds_Form* list = OdsForm();
  if (list == nullptr || list->NotePop == nullptr) return;
  TValentNotePop& pop = *list->NotePop;
  // The index counts from 0, and anything outside 0 to 99 hides the letter.
  if (index < 0 || index > kLastLetter) return HideLetter(*list);
  pop.Lines.clear();
  pop.PlaceThumb();
  const std::vector<Bytes>* confessions = BoardList(false);
  if (confessions == nullptr || static_cast<std::size_t>(index) >= confessions->size()) return;
  const Bytes& record = (*confessions)[static_cast<std::size_t>(index)];
  if (!Present(record)) return;
  pop.Lines = ConfessionLetterLines(record);
  pop.SetItemCount(static_cast<std::int32_t>(pop.Lines.size()));
  pop.PopupAt(kLetterLeft, kLetterTop);
  pop.SetVisible(true);
}

void CheerChosen(std::int32_t row) {
  const std::vector<Bytes>* cheers = BoardList(true);
  // Rows count from 1 here, unlike the hovered index, so row 1 is the first record and row 0 is
  // ignored.
  if (cheers == nullptr || row < 1 || static_cast<std::size_t>(row) > cheers->size()) return;
  const Bytes& record = (*cheers)[static_cast<std::size_t>(row - 1)];
  const std::int32_t id = I32At(record, kCheerIdAt);
  const Bytes name = TextAt(record, kCheerConfessorAt, 12);
  // An entry without an id or a name cannot be cheered, and the click is dropped without a notice.
  if (id == 0 || name.empty()) return;
  AskBoard(id, Bytes(CheerPromptParts[0]) + name + Bytes(CheerPromptParts[1]) + Bytes(CheerPromptParts[2]), ConfirmCheer);
  if (TOds_Form* list = OdsForm()) list->CloseList();
}

void ConfirmCheer(bool ok, std::int32_t tag) {
  if (!ok) return;
  // Item and money are tested when the answer arrives, not when the question opens, because both
  // may change in between.
  if (Held(kCheerItem) == 0) return Notice(ConfessionReplies[3]);
  if (Money() <= kBoardFee) return Notice(MoneyShortText[0]);
  Bytes message("\x31\xAA\x05", 3);
  // Writes the id lowest byte first, the order I32At reads: 10000 becomes 10 27 00 00 in hex, and
  // the message is 7 bytes long.
  for (int k = 0; k < 4; ++k) message += static_cast<char>((static_cast<std::uint32_t>(tag) >> (8 * k)) & 0xFF);
  Raw(message);
}

void ConfirmDeleteConfession(bool ok) {
  if (!ok) return;
  if (Money() <= kBoardFee) return Notice(ConfessionErrors[2]);
  // Carries no id, unlike the cheer message.
  Raw(Bytes("\x31\xAA\x04", 3));
}

void ClearConfessionBoard() {
  if (Tqe_StageCtrl* stage = StageCtrl()) {
    // Both lists go together. Rows still on screen then point past the end, which the handlers
    // test for before reading a record.
    stage->ConfessionList.clear();
    stage->CheerList.clear();
  }
}

bool ConfessionAnswered(std::string_view confessor, std::string_view target) {
  const std::vector<Bytes>* confessions = BoardList(false);
  if (confessions == nullptr) return false;
  // Names are read with at most 8 bytes, so a longer argument never matches. One matching record
  // with a reply is enough; matches without a reply do not end the search.
  for (const Bytes& record : *confessions)
    if (TextAt(record, kConfessorAt, 8) == confessor && TextAt(record, kTargetAt, 8) == target &&
        !TextAt(record, kReplyAt, 250).empty())
      return true;
  return false;
}

}  // namespace xv
