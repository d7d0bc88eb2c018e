/*
 * Keeps the message window's texts as bytes measured in single-byte cells. NoticeLine queues
 * notices; Advance moves a cell position through the first one, and Pieces turns that position
 * into drawable parts. ChatLog.Add expands item links, records the shown text in the history, then
 * cuts the raw text into lines. Lines, Records and LineLinks run in step, one entry per stored
 * line. Pending belongs to the text resolved last, and link checks use Registered, so
 * ReadItemLinks must run before Add when linkFlag is 1.
 */
#include "screens/note_log.h"

#include <algorithm>
#include <cstring>

#include "core/gbk_text.h"

namespace xv {

using namespace xv::literals;

namespace {

std::uint8_t ByteAt(std::string_view text, std::size_t i) {
  return static_cast<std::uint8_t>(text[i]);
}

}  // namespace

Bytes FitToColumns(std::string_view text, int n) {
  if (n <= 0) return {};
  if (static_cast<std::size_t>(n) >= text.size()) return Bytes(text);
  std::size_t used = 0;
  while (used < text.size()) {
    // A byte from 0x80 up starts a two-cell character. With n = 5, "a" and three double-byte
    // characters fit as 1 + 2 + 2 = 5 bytes; without the "a" just 4 bytes fit.
    const std::size_t w = ByteAt(text, used) >= 0x80 ? 2 : 1;
    if (used + w > static_cast<std::size_t>(n)) break;
    used += w;
  }
  return Bytes(text.substr(0, std::min(used, text.size())));
}

void NoticeLine::Add(std::string_view text, std::uint8_t colour, std::uint32_t now) {
  if (Queue.size() >= kMaxQueued) {
    Queue.pop_front();
    // Position counts within the first notice, so it restarts when that notice is dropped.
    Position = 0;
    LastStep = now;
  }
  std::int64_t queued = 0;
  for (const Notice& n : Queue) queued += static_cast<std::int64_t>(n.text.size()) + n.leadBlanks;
  if (Queue.empty()) {
    Position = 0;
    LastStep = now;
  }
  // The lead places the new text at the right edge or at least 6 cells after the last one. With 31
  // columns, an empty queue gives 31; one notice of 31 blanks and 10 bytes at Position 20 leaves
  // 21 cells, so the lead is 10.
  const std::int64_t remaining = queued - Position;
  std::int64_t lead = remaining < Columns ? Columns - remaining : 6;
  if (lead < 6) lead = 6;
  Queue.push_back({Bytes(text), static_cast<std::int32_t>(lead), colour});
}

void NoticeLine::Advance(std::uint32_t now) {
  if (Queue.empty()) return;
  const Notice& first = Queue.front();
  const std::int64_t scrollLength = first.leadBlanks + static_cast<std::int64_t>(first.text.size());
  // Unsigned subtraction keeps the difference right when the millisecond counter wraps round to
  // zero.
  const std::uint32_t elapsed = now - LastStep;
  // The scroll text is the lead blanks followed by the text.
  std::uint8_t b = ' ';
  // The byte at Position chooses the step. Lead blanks count as single-byte characters, and moving
  // by 2 over a double-byte one keeps Position off its second half.
  if (Position >= first.leadBlanks && Position < scrollLength) {
    b = ByteAt(first.text, static_cast<std::size_t>(Position - first.leadBlanks));
  }
  if (elapsed > Speed && b < 0x80) {
    Position += 1;
    LastStep = now;
  } else if (elapsed > 2u * Speed && b >= 0x80) {
    Position += 2;
    LastStep = now;
  }
  if (Position >= scrollLength) {
    Queue.pop_front();
    Position = 0;
    const std::size_t n = Queue.size();
    // The pace changes just when a notice leaves: with 6 still waiting, Speed becomes 50.
    if (SpeedFollowsQueue) Speed = n < 5 ? 100 : n < 10 ? 50 : n < 15 ? 20 : n < 21 ? 10 : 0;
  }
}

std::vector<NoticeLine::Piece> NoticeLine::Pieces() const {
  std::vector<Piece> pieces;
  int free = Columns;
  int x = 0;
  for (std::size_t i = 0; i < Queue.size(); ++i) {
    const Notice& n = Queue[i];
    Bytes piece;
    if (i == 0) {
      // The fit is counted from the start of the text, including the part already scrolled off, so
      // characters are not split at the right end. With 6 lead blanks and Position 10, 35 cells
      // are fitted and the first 4 then erased, leaving up to 31.
      piece = FitToColumns(n.text, free + Position - n.leadBlanks);
      if (n.leadBlanks > Position) {
        x = (n.leadBlanks - Position) * kCellWidth;
      } else {
        const std::size_t gone = static_cast<std::size_t>(Position - n.leadBlanks);
        piece.erase(0, std::min(gone, piece.size()));
        x = 0;
      }
    } else {
      x += n.leadBlanks * kCellWidth;
      piece = FitToColumns(n.text, free - n.leadBlanks);
    }
    pieces.push_back({piece, x, n.colour});
    x += static_cast<int>(piece.size()) * kCellWidth;
    if (x >= Columns * kCellWidth) break;
    // The cells right of x are what the next notice may use, its lead blanks included.
    free = Columns - x / kCellWidth;
  }
  return pieces;
}

bool NoticeLine::Holds(std::string_view text) const {
  return std::any_of(Queue.begin(), Queue.end(), [text](const Notice& waiting) { return waiting.text == text; });
}

void NoticeLine::Clear() {
  Queue.clear();
  Position = 0;
}

ChatLog::ChatLog(int columns, int visibleRows) : VisibleRows(visibleRows), Columns(columns) {}

std::size_t ChatLog::ReadItemLinks(std::string_view body) {
  // Cleared first, so links of an earlier message do not count for this one, even when the body is
  // empty or cut short.
  Registered.clear();
  if (body.empty()) return 0;
  const std::size_t count = std::min<std::size_t>(ByteAt(body, 0), kMaxTextLinks);
  const std::size_t need = 1 + count * kItemLinkRecordSize;
  if (body.size() < need) return 0;
  for (std::size_t i = 0; i < count; ++i) {
    Registered.push_back(ReadItemLinkRecord(body.substr(1 + i * kItemLinkRecordSize)));
  }
  return need;
}

bool ChatLog::HasItemLink(const ItemLinkRecord& link) const {
  return std::find(Registered.begin(), Registered.end(), link) != Registered.end();
}

// Each marker starts with a zero byte. With linkFlag 1, markers whose link is not registered are
// erased. Pending is rebuilt on each call and pairs each name's place in the result with its
// marker's place in the raw text.
Bytes ChatLog::ResolveLinks(std::string_view text, std::uint8_t linkFlag) {
  Pending.clear();
  Bytes out(text);
  std::size_t from = 0;
  // How far the raw text runs ahead of the shown text at the current link.
  std::int64_t rawShift = 0;
  while (true) {
    const std::size_t p = out.find('\0', from);
    if (p == Bytes::npos) break;
    const auto link = ItemLinkAt(out, p);
    if (!link) break;  // cut short: the bytes stay as they came
    if (linkFlag == 1 && !HasItemLink(*link)) {
      out.erase(p, kItemLinkMarkerSize);
      rawShift += kItemLinkMarkerSize;
      // The following bytes have moved up to p, so the search goes on from there.
      from = p;
      continue;
    }
    if (Pending.size() >= kMaxTextLinks) break;
    const Bytes name = BracketedItemName(link->itemId).value_or(Bytes("【】"_gbk));
    Pending.push_back({name, link->itemId, static_cast<std::int32_t>(p),
                       static_cast<std::int32_t>(static_cast<std::int64_t>(p) + rawShift)});
    // A name longer than its marker makes the shift negative. The next link's raw position is its
    // shown position plus this sum.
    rawShift += static_cast<std::int64_t>(kItemLinkMarkerSize) - static_cast<std::int64_t>(name.size());
    out.replace(p, kItemLinkMarkerSize, name);
    from = p + name.size();
  }
  return out;
}

// Turns a cut in the shown text into a cut in the raw text; 0 means it fits on one line. Pending
// must come from resolving this same text.
int ChatLog::ChatWrapCut(std::string_view display) const {
  if (display.size() <= static_cast<std::size_t>(Columns)) return 0;
  const int c = static_cast<int>(FitToColumns(display, Columns).size());
  int result = c;
  for (const PendingNoteLink& link : Pending) {
    const int d = link.displayPosition;
    const int length = static_cast<int>(link.name.size());
    if (d > c) break;
    // A link that would straddle the cut moves whole to the next line.
    if (d + length > c) return link.rawPosition;
    // Past a complete link, the cut is the marker's end plus the shown cells after the name: with
    // c = 31, a name of 8 at 10 leaves 13 bytes after the marker.
    result = link.rawPosition + static_cast<int>(kItemLinkMarkerSize) + c - d - length;
  }
  return result;
}

int ChatLog::PlainWrapCut(std::string_view text) const {
  // Lines cut here are four cells shorter: with 31 columns, a text over 27 bytes is cut at 27, or
  // at 26 if 27 would split a character.
  const int limit = Columns - 4;
  if (text.size() <= static_cast<std::size_t>(limit)) return 0;
  return static_cast<int>(FitToColumns(text, limit).size());
}

Bytes ChatLog::ResolveLineLinks(std::string_view piece, std::uint8_t linkFlag,
                                std::array<NoteLineLink, kMaxLineLinks>& links) {
  links = {};
  Bytes out(piece);
  std::size_t from = 0;
  int i = 0;
  while (true) {
    const std::size_t p = out.find('\0', from);
    if (p == Bytes::npos) break;
    const auto link = ItemLinkAt(out, p);
    if (!link) break;
    if (linkFlag == 1 && !HasItemLink(*link)) {
      out.erase(p, kItemLinkMarkerSize);
      from = p;
      continue;
    }
    if (i >= kMaxLineLinks) break;
    const auto name = BracketedItemName(link->itemId);
    // A row without a name ends the expansion; the rest keeps its link bytes.
    if (!name || *name == "【】"_gbk) break;
    // The offset counts from the line's start: a name at byte 5 stands at pixel 40.
    links[static_cast<std::size_t>(i)] = {*name, *link,
                                          static_cast<std::uint16_t>(p * kCellWidth)};
    ++i;
    out.replace(p, kItemLinkMarkerSize, *name);
    from = p + name->size();
  }
  return out;
}

void ChatLog::StoreLine(std::string_view piece, std::uint8_t kind, std::uint8_t linkFlag,
                        std::int32_t senderId) {
  // All three queues drop their oldest entry together, so one index keeps naming the same line in
  // each.
  if (LineCount() >= kCapacity) {
    Lines.pop_front();
    Records.pop_front();
    LineLinks.pop_front();
  }
  LineLinks.emplace_back();
  Lines.push_back(ResolveLineLinks(piece, linkFlag, LineLinks.back()));
  // Points at the newest history entry, so Add must call AddHistory before it stores lines.
  Records.push_back({kind, senderId, static_cast<std::int32_t>(History.size()) - 1});
}

void ChatLog::AddHistory() {
  if (History.size() >= static_cast<std::size_t>(kCapacity)) {
    History.pop_front();
    for (ChatLineRecord& r : Records) {
      // Dropping the oldest entry moves the others down by one; an index of 0 stays 0 instead of
      // going negative.
      if (r.historyIndex > 0) --r.historyIndex;
    }
  }
  History.push_back(CurrentDisplay.substr(0, kHistoryBytes));
}

void ChatLog::Add(std::string_view text, std::uint8_t kind, std::uint8_t linkFlag,
                  std::int32_t senderId) {
  // Taken before lines are added, to tell whether the view stood at the end. With 50 lines and 20
  // visible, FirstVisible 30 follows the new text, while 12 stays for a reader who scrolled up.
  const int oldCount = LineCount();
  if (kind == 9) senderId = -1;
  CurrentDisplay = ResolveLinks(text, linkFlag);
  AddHistory();
  Bytes rest(text);
  bool continuation = false;
  while (!rest.empty()) {
    int cut = (kind < 10 || kind == 13) ? ChatWrapCut(CurrentDisplay) : PlainWrapCut(rest);
    // A continuation line begins with four blanks; a cut inside them would never end (a link
    // wider than the line), so such a line is stored whole.
    if (continuation && cut <= 4) cut = 0;
    cut = std::min(cut, static_cast<int>(rest.size()));
    if (cut <= 0) {
      StoreLine(rest, kind, linkFlag, senderId);
      break;
    }
    StoreLine(std::string_view(rest).substr(0, static_cast<std::size_t>(cut)), kind, linkFlag,
              senderId);
    rest = "    " + rest.substr(static_cast<std::size_t>(cut));
    senderId = -1;
    continuation = true;
    // The next cut needs the shown text and Pending of the remainder, blanks included.
    CurrentDisplay = ResolveLinks(rest, linkFlag);
  }
  if (FirstVisible + VisibleRows >= oldCount) ScrollToEnd();
}

void ChatLog::ScrollUp() {
  if (FirstVisible >= 1) --FirstVisible;
}

void ChatLog::ScrollDown() {
  // Stops with the last line at the bottom; with fewer lines than rows the limit is negative or
  // zero and nothing moves.
  if (FirstVisible < LineCount() - VisibleRows) ++FirstVisible;
}

void ChatLog::ScrollToEnd() { FirstVisible = std::max(0, LineCount() - VisibleRows); }

void ChatLog::SetVisibleRows(int rows) { VisibleRows = std::max(0, rows); }

void ChatLog::Clear() {
  Lines.clear();
  Records.clear();
  LineLinks.clear();
  History.clear();
  Pending.clear();
  FirstVisible = 0;
}

int ChatLog::ThumbTopFor(int min, int max) {
  const int n = LineCount();
  int top = min;
  if (VisibleRows < n) {
    // With 100 lines, 20 visible, FirstVisible 40 and a track of 10..90, the thumb stands at 10 +
    // 80 * 40 / 80 = 50.
    top = min + (max - min) * FirstVisible / (n - VisibleRows);
  } else {
    // When all lines fit, asking for the thumb also returns the view to the first line.
    FirstVisible = 0;
  }
  return std::min(top, max);
}

void ChatLog::ThumbDragged(int thumbTop, int min, int max) {
  const int n = LineCount();
  if (VisibleRows < n && max > min) {
    FirstVisible = std::clamp((thumbTop - min) * (n - VisibleRows) / (max - min), 0,
                              n - VisibleRows);
  } else {
    FirstVisible = 0;
  }
}

}  // namespace xv
