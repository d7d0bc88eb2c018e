/*
 * Draws or strips text holding inline colour commands. DrawMarkupText cuts the text at each group
 * that NextGroup finds, hands the plain pieces to one MarkupPen and changes the two colours
 * between pieces. The pen keeps its position from piece to piece, so a colour change does not
 * break the line. StripMarkup uses the same group search but deletes the groups instead of reading
 * them.
 */
#include "ui/markup_text.h"

#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"

namespace xv {
namespace {

constexpr std::string_view kOpen = "[[[";
constexpr std::string_view kClose = "]]]";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// The next group: where "[[[" starts and where its "]]]" starts, when "[[[" comes first.
bool NextGroup(std::string_view text, std::size_t& open, std::size_t& close) {
  // Both searches start at the front, so in "a]]]b[[[x]]]" the first "]]]" lies before the "[[["
  // and the answer is false.
  open = text.find(kOpen);
  close = text.find(kClose);
  return open != std::string_view::npos && close != std::string_view::npos && open < close;
}

// Lays plain text out from the pen in cells of the size, wrapping at the line's width and
// never splitting a double-byte character.
class MarkupPen {
 public:
  MarkupPen(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t sizeKind,
            std::int32_t cellWidth, std::int32_t cellHeight)
      : left_(x), width_(width), x_(x), y_(y), size_(static_cast<GlyphSize>(sizeKind)),
        cellWidth_(cellWidth), cellHeight_(cellHeight) {}

  void Draw(std::string_view text, std::uint16_t font, std::uint16_t back) {
    while (!text.empty()) {
      // Whole cells left on this line, in 64 bits so the sum cannot overflow. With left 100, width
      // 80, cells of 8 and the pen at 140 it is 5: two double-byte characters take 4 cells and a
      // third, needing 6, waits for the next line.
      const std::int64_t room = (static_cast<std::int64_t>(left_) + width_ - x_) / cellWidth_;
      std::size_t take = 0;
      while (take < text.size()) {
        // A lead byte with nothing after it counts as a single byte, so a cut-off text is never
        // read past its end.
        const std::size_t step = static_cast<std::uint8_t>(text[take]) >= 0x80 && take + 1 < text.size() ? 2 : 1;
        if (static_cast<std::int64_t>(take + step) > room) break;
        take += step;
      }
      // Without this a width below one character would never use up any text and the loop would
      // not end. In mid-line nothing is forced; the pen first moves to a new line.
      if (take == 0 && x_ == left_) {  // not even one character fits a whole line
        take = static_cast<std::uint8_t>(text[0]) >= 0x80 && text.size() > 1 ? 2 : 1;
      }
      if (take > 0) {
        const auto cells = static_cast<std::int32_t>(take) * cellWidth_;
        Chinese().DrawStringOnSurface(size_, x_, y_, kStyleBox, font, back, cells, cellHeight_,
                                      text.substr(0, take), GameBackSurface(), 1);
        x_ += cells;
        text.remove_prefix(take);
      }
      // Only leftover text moves the pen down. A piece that ends exactly at the edge leaves it
      // there, and the next piece finds no room and wraps then.
      if (!text.empty()) {
        x_ = left_;
        y_ += cellHeight_;
      }
    }
  }

 private:
  std::int32_t left_, width_, x_, y_;
  GlyphSize size_;
  std::int32_t cellWidth_, cellHeight_;
};

}  // namespace

const std::array<MarkupColor, 23> MarkupColors = {{
    {"Black", 0x0000},     {"NearBlack", 0x0841},  {"White", 0xFFFF},     {"Red", 0xF800},
    {"DarkRed", 0xA800},   {"Green", 0x07E0},      {"DarkGreen", 0x0540}, {"Blue", 0x001F},
    {"DarkBlue", 0x0015},  {"Purple", 0xF81F},     {"DarkPurple", 0xA815}, {"Pink", 0xFD55},
    {"DarkPink", 0xAD55},  {"Yellow", 0xFFE0},     {"DarkYellow", 0xAD60}, {"Gold", 0xFE04},
    {"Orange", 0xFC00},    {"DarkOrange", 0xAAA0}, {"Sky", 0x07FF},       {"DarkSky", 0x0575},
    {"LightGray", 0xC618}, {"Gray", 0x8410},       {"DarkGray", 0x528A},
}};

std::optional<std::uint16_t> MarkupColorByName(std::string_view name) {
  for (const MarkupColor& c : MarkupColors) {
    if (SameIgnoringCase(c.name, name)) return c.rgb565;
  }
  return std::nullopt;
}

// The search starts again after each deletion. In "a[[[x]]]b" open is 1 and close is 5, so 7 bytes
// go and "ab" stays.
Bytes StripMarkup(std::string_view text) {
  Bytes rest(text);
  std::size_t open = 0, close = 0;
  while (NextGroup(rest, open, close)) rest.erase(open, close + kClose.size() - open);
  return rest;
}

void DrawMarkupText(std::int32_t x, std::int32_t y, std::int32_t width, std::uint16_t fontColor,
                    std::uint16_t backColor, std::int32_t sizeKind, std::string_view text) {
  std::int32_t cellWidth = 0, cellHeight = 0;
  // The pen divides by the cell width, so an unknown size kind must be turned away before the pen
  // is made.
  if (text.empty() || !FontCellSize(sizeKind, cellWidth, cellHeight) || !ChineseExists()) return;
  MarkupPen pen(x, y, width, sizeKind, cellWidth, cellHeight);
  std::size_t open = 0, close = 0;
  while (NextGroup(text, open, close)) {
    pen.Draw(text.substr(0, open), fontColor, backColor);
    std::string_view commands = text.substr(open + kOpen.size(), close - open - kOpen.size());
    while (!commands.empty()) {
      const std::size_t blank = commands.find(' ');
      const std::string_view command = commands.substr(0, blank);
      commands = blank == std::string_view::npos ? std::string_view() : commands.substr(blank + 1);
      const std::size_t equals = command.find('=');
      const std::string_view name = command.substr(0, equals);
      const bool font = SameIgnoringCase(name, "FontColor");
      // Unknown commands are passed over, as is the empty piece between two blanks.
      if (!font && !SameIgnoringCase(name, "BackColor")) continue;
      // A command without "=" looks up an empty name, which no table entry has, so it ends the
      // drawing like an unknown colour.
      const auto colour = MarkupColorByName(
          equals == std::string_view::npos ? std::string_view() : command.substr(equals + 1));
      if (!colour) return;
      (font ? fontColor : backColor) = *colour;
    }
    text.remove_prefix(close + kClose.size());
  }
  // What follows the last group, or the whole text when there is none; an unclosed "[[[" is drawn
  // as it stands.
  pen.Draw(text, fontColor, backColor);
}

bool FontCellSize(std::int32_t sizeKind, std::int32_t& width, std::int32_t& height) {
  static constexpr std::int32_t kCells[3][2] = {{8, 15}, {10, 19}, {12, 24}};
  if (sizeKind < 0 || sizeKind > 2) return false;
  width = kCells[sizeKind][0];
  height = kCells[sizeKind][1];
  return true;
}

}  // namespace xv
