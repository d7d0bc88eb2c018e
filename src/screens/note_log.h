// What the message window keeps and computes apart from drawing: the scrolling notice line with
// its queue, and the chat log of wrapped lines with item links, history and scrolling.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "core/item_link.h"

namespace xv {

// The notice line: texts that scroll in from the right, one after another.
class NoticeLine {
 public:
  // Notices beyond this many drop the oldest, so a flood of notices cannot grow the queue
  // without end.
  static constexpr std::size_t kMaxQueued = 64;
  static constexpr int kCellWidth = 8;

  struct Notice {
    Bytes text;
    std::int32_t leadBlanks = 0;
    std::uint8_t colour = 0;
  };
  // A piece of a notice to draw, x in pixels from the line's left end.
  struct Piece {
    Bytes text;
    int x = 0;
    std::uint8_t colour = 0;
  };

  explicit NoticeLine(int columns = 31) : Columns(columns) {}

  void Add(std::string_view text, std::uint8_t colour, std::uint32_t now);
  // One frame's advance: a single-byte character after Speed ms, a double-byte one after twice
  // that; a notice that has run out is removed and the speed follows the queue's length.
  void Advance(std::uint32_t now);
  std::vector<Piece> Pieces() const;
  void Clear();
  // The text waits in the queue (or is running) as it stands.
  bool Holds(std::string_view text) const;

  std::deque<Notice> Queue;
  std::int32_t Position = 0;
  std::uint32_t LastStep = 0;
  std::uint8_t Speed = 100;
  // Off for a line that keeps one pace however long its queue.
  bool SpeedFollowsQueue = true;
  const int Columns;
};

// The longest start of `text` that fits in n single-byte cells without splitting a character.
Bytes FitToColumns(std::string_view text, int n);

struct ChatLineRecord {
  std::uint8_t kind = 0;
  std::int32_t senderId = -1;
  std::int32_t historyIndex = 0;
};

// An item link shown on a stored line (rItemFocus of the line links).
struct NoteLineLink {
  Bytes name;  // bracketed; empty = no link
  ItemLinkRecord record;
  std::uint16_t pixelOffset = 0;
};

// A link found in the text being added (TNote_ItemFocus): where its name stands in the shown
// text and where its marker stood in the raw text.
struct PendingNoteLink {
  Bytes name;
  std::uint16_t itemId = 0;
  std::int32_t displayPosition = 0;
  std::int32_t rawPosition = 0;
};

class ChatLog {
 public:
  static constexpr int kCapacity = 200;
  static constexpr int kHistoryBytes = 90;
  static constexpr int kMaxTextLinks = 5;
  static constexpr int kMaxLineLinks = 4;
  static constexpr int kCellWidth = 8;

  explicit ChatLog(int columns = 31, int visibleRows = 20);

  // Kind 9 lines never keep their sender; only the first line of a text carries it.
  void Add(std::string_view text, std::uint8_t kind, std::uint8_t linkFlag, std::int32_t senderId);
  // Expands the item links of the whole text into "【name】", filling Pending.
  Bytes ResolveLinks(std::string_view text, std::uint8_t linkFlag);
  int ChatWrapCut(std::string_view display) const;
  int PlainWrapCut(std::string_view text) const;
  void StoreLine(std::string_view piece, std::uint8_t kind, std::uint8_t linkFlag,
                 std::int32_t senderId);

  // The links registered for the chat message being handled: a count byte then that many
  // five-byte records from the front of `body`; returns the bytes taken (0 when cut short).
  std::size_t ReadItemLinks(std::string_view body);
  bool HasItemLink(const ItemLinkRecord& link) const;

  void ScrollUp();
  void ScrollDown();
  void ScrollToEnd();
  void SetVisibleRows(int rows);
  void Clear();
  // The thumb's top on its track (min .. max) for the first visible line, and back.
  int ThumbTopFor(int min, int max);
  void ThumbDragged(int thumbTop, int min, int max);

  int LineCount() const { return static_cast<int>(Lines.size()); }

  std::deque<Bytes> Lines;
  std::deque<ChatLineRecord> Records;
  std::deque<std::array<NoteLineLink, kMaxLineLinks>> LineLinks;
  std::deque<Bytes> History;
  std::vector<PendingNoteLink> Pending;
  std::vector<ItemLinkRecord> Registered;
  Bytes CurrentDisplay;
  std::int32_t FirstVisible = 0;
  std::int32_t VisibleRows;
  const int Columns;

 private:
  Bytes ResolveLineLinks(std::string_view piece, std::uint8_t linkFlag,
                         std::array<NoteLineLink, kMaxLineLinks>& links);
  void AddHistory();
};

}  // namespace xv
