/*
 * Turns a text script into input events filed by frame, reads the list of frames to save as
 * pictures, and writes a back surface out as a PPM file. Script lines with a plain frame number go
 * straight into the main timeline, while "kindK+N" lines wait in a timeline of their own until
 * AnchorKind moves them into the main one at a known frame. Both parsers share the same strict
 * number reading and give up at the first malformed entry.
 */
#include "app/run_script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/system_locale.h"

namespace xv::app {
namespace {

using platform::InputEvent;
using platform::InputKind;
using platform::MouseButton;

// The whole word must be digits: from_chars takes no sign for an unsigned value and stops at the
// first other character, so "-5", "12a" and an overflowing number all fail.
bool ParseNumber(const std::string& word, std::uint64_t& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

// Back-surface coordinates of the 800x600 surface.
bool ParsePoint(std::istringstream& in, int& x, int& y) {
  std::string xs, ys;
  std::uint64_t xv = 0, yv = 0;
  // The words are read as unsigned numbers, so a negative coordinate fails in ParseNumber; x and y
  // are written only once both are in range.
  if (!(in >> xs >> ys) || !ParseNumber(xs, xv) || !ParseNumber(ys, yv) || xv >= 800 || yv >= 600)
    return false;
  x = static_cast<int>(xv);
  y = static_cast<int>(yv);
  return true;
}

// Printable ASCII and whole UTF-8 characters beyond ASCII; no control characters.
bool IsPrintableUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      // The space (0x20) is refused along with the control characters and DEL.
      if (lead < 0x21 || lead > 0x7E) return false;
      ++i;
      continue;
    }
    // The lead byte gives the length; a stray continuation byte, C0, C1 or anything above F4 gets
    // 0 and is refused. For C3 A9 the length is 2, and A9 passes the continuation test below.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// "kindK+N": the timeline of scene kind K, and N within it.
bool ParseKindAnchor(const std::string& word, int& kind, std::uint64_t& frame) {
  constexpr std::string_view kKindAnchor = "kind";
  // For "kind3+10" the plus is at 5, so the kind is "3" and the frame 10. A word that starts with
  // "kind" has its plus at 4 or later, so the length passed to substr can't go below zero.
  const auto plus = word.find('+');
  std::uint64_t k = 0;
  if (!word.starts_with(kKindAnchor) || plus == std::string::npos ||
      !ParseNumber(word.substr(kKindAnchor.size(), plus - kKindAnchor.size()), k) || k > 255 ||
      !ParseNumber(word.substr(plus + 1), frame))
    return false;
  kind = static_cast<int>(k);
  return true;
}

}  // namespace

// Shifts the waiting events of this kind by the given frame: anchored at 200, an event at 5 lands
// on 205, behind those already filed there. The timeline is then erased, so a second call for the
// same kind adds nothing.
void InputScript::AnchorKind(int kind, std::uint64_t frame) {
  const auto anchored = afterKind.find(kind);
  if (anchored == afterKind.end()) return;
  for (auto& [n, events] : anchored->second.byFrame) {
    auto& into = byFrame[frame + n];
    into.insert(into.end(), events.begin(), events.end());
  }
  afterKind.erase(anchored);
}

// Returns the error text of the first bad line, or nothing on success. Events of the lines before
// the bad one are already in the script by then, so a caller should not use it after an error.
std::optional<std::string> ParseInputScript(const std::string& text, InputScript& whole) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // A '#' starts a comment anywhere in the line, even inside the characters of "text". Empty
    // lines are skipped but still counted, which keeps the line numbers in the errors right.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::string frameWord, what;
    if (!(in >> frameWord)) continue;
    const std::string where = "input script line " + std::to_string(number);
    std::uint64_t frame = 0;
    int kind = 0;
    const bool anchored = ParseKindAnchor(frameWord, kind, frame);
    if ((!anchored && !ParseNumber(frameWord, frame)) || frame == 0 || !(in >> what))
      return where + ": expected FRAME WHAT";
    ScriptTimeline& script = anchored ? whole.afterKind[kind] : whole;
    int x = 0, y = 0;
    // Several lines may name the same frame; their events are added in script order.
    std::vector<InputEvent>& events = script.byFrame[frame];
    if (what == "key" || what == "keydown" || what == "keyup") {
      // A key pressed and released in one frame, or held from its keydown to its keyup.
      std::string keyWord;
      std::uint64_t key = 0;
      if (!(in >> keyWord) || !ParseNumber(keyWord, key) || key == 0 || key > 0xFF)
        return where + ": expected a virtual-key code 1..255";
      // Held modifiers may follow the key: "alt", "ctrl", "shift".
      platform::ShiftState held = 0;
      for (std::string modifier; in >> modifier;) {
        if (modifier == "alt") held |= platform::ssAlt;
        else if (modifier == "ctrl") held |= platform::ssCtrl;
        else if (modifier == "shift") held |= platform::ssShift;
        else return where + ": expected alt, ctrl or shift after the key";
      }
      // "key" passes both tests and yields a press and a release; "keydown" and "keyup" pass one
      // each. The modifiers only set the held state of these events and send no key events of
      // their own.
      if (what != "keyup") events.push_back(InputEvent::Key(InputKind::KeyDown, static_cast<std::uint16_t>(key), held));
      if (what != "keydown") events.push_back(InputEvent::Key(InputKind::KeyUp, static_cast<std::uint16_t>(key), held));
    } else if (what == "text") {
      std::string chars;
      if (!(in >> chars)) return where + ": expected characters";
      if (!IsPrintableUtf8(chars)) return where + ": only printable ASCII characters or UTF-8 text";
      // Typed as the platform types: in the code page of the locale (GBK, or BIG5 under a
      // traditional Chinese one).
      const std::string typed = platform::TypedTextBytes(chars);
      // More '?' after the conversion than before means a character was replaced; a '?' written in
      // the script counts on both sides and passes.
      if (std::count(typed.begin(), typed.end(), '?') != std::count(chars.begin(), chars.end(), '?'))
        return where + ": a character the locale's code page cannot type";
      // One event is sent for each byte, so a two-byte GBK character arrives as two events.
      for (char c : typed) events.push_back(InputEvent::Character(c));
    } else if (what == "click" && ParsePoint(in, x, y)) {
      events.push_back(InputEvent::Mouse(InputKind::MouseDown, MouseButton::mbLeft, 0, x, y));
      events.push_back(InputEvent::Mouse(InputKind::MouseUp, MouseButton::mbLeft, 0, x, y));
    } else if (what == "move" && ParsePoint(in, x, y)) {
      events.push_back(InputEvent::Mouse(InputKind::MouseMove, MouseButton::mbLeft, 0, x, y));
    } else if ((what == "down" || what == "up") && ParsePoint(in, x, y)) {
      events.push_back(InputEvent::Mouse(what == "down" ? InputKind::MouseDown : InputKind::MouseUp, MouseButton::mbLeft, 0, x, y));
    } else if (what == "dblclick" && ParsePoint(in, x, y)) {
      // As the platform reports a double click: the second press is the double click.
      events.push_back(InputEvent::Mouse(InputKind::MouseDown, MouseButton::mbLeft, 0, x, y));
      events.push_back(InputEvent::Mouse(InputKind::MouseUp, MouseButton::mbLeft, 0, x, y));
      events.push_back(InputEvent::Mouse(InputKind::MouseDoubleClick, MouseButton::mbLeft, platform::ssDouble, x, y));
      events.push_back(InputEvent::Mouse(InputKind::MouseUp, MouseButton::mbLeft, 0, x, y));
    } else if (what == "rclick" && ParsePoint(in, x, y)) {
      events.push_back(InputEvent::Mouse(InputKind::MouseDown, MouseButton::mbRight, 0, x, y));
      events.push_back(InputEvent::Mouse(InputKind::MouseUp, MouseButton::mbRight, 0, x, y));
    } else {
      // A known mouse word with a missing or off-screen point also ends here, since ParsePoint is
      // part of each condition above.
      return where + ": expected key VK [alt|ctrl|shift], keydown VK, keyup VK, text CHARS, click X Y, dblclick X Y, move X Y, down X Y, up X Y, rclick X Y inside the screen";
    }
  }
  return std::nullopt;
}

// Reads comma-separated FRAME:PATH items, where the frame may be led by "scene+", "kindK+" or
// "leftK+". One bad item rejects the whole list, as does an empty text.
std::optional<std::vector<FrameSave>> ParseFrameSaves(const std::string& text) {
  std::vector<FrameSave> saves;
  std::size_t start = 0;
  while (true) {
    // Without a further comma find gives npos, which min turns into the end of the text, marking
    // the last item.
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string one = text.substr(start, end - start);
    // The first colon splits the item, so a path may hold colons itself but no comma.
    const auto colon = one.find(':');
    if (colon == std::string::npos || colon + 1 == one.size()) return std::nullopt;
    FrameSave save;
    std::string frame = one.substr(0, colon);
    constexpr std::string_view kSceneAnchor = "scene+", kKindAnchor = "kind", kLeftAnchor = "left";
    save.afterSceneEntry = frame.starts_with(kSceneAnchor);
    if (save.afterSceneEntry) frame.erase(0, kSceneAnchor.size());
    for (const auto& [anchor, kindOf] :
         {std::pair{kKindAnchor, &save.afterKindEntry}, std::pair{kLeftAnchor, &save.afterKindLeft}}) {
      // An item has at most one anchor: after "scene+" the others are not tried, and the loop ends
      // at the first match.
      if (save.afterSceneEntry || !frame.starts_with(anchor)) continue;
      const auto plus = frame.find('+');
      std::uint64_t kind = 0;
      if (plus == std::string::npos || !ParseNumber(frame.substr(anchor.size(), plus - anchor.size()), kind) || kind > 255)
        return std::nullopt;
      *kindOf = static_cast<int>(kind);
      // "left2+30" leaves "30" here, to be read as a plain number below.
      frame.erase(0, plus + 1);
      break;
    }
    const bool anchored = save.afterSceneEntry || save.afterKindEntry.has_value() || save.afterKindLeft.has_value();
    // Frame 0 is accepted only behind an anchor; a plain frame starts at 1.
    if (!ParseNumber(frame, save.frame) || (save.frame == 0 && !anchored)) return std::nullopt;
    save.path = one.substr(colon + 1);
    saves.push_back(std::move(save));
    // A trailing comma doesn't end the list here: the next round finds an empty item and fails.
    if (end == text.size()) return saves;
    start = end + 1;
  }
}

bool WritePpm(const platform::BackSurface& surface, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << "P6\n" << surface.width() << ' ' << surface.height() << "\n255\n";
  std::string row(static_cast<std::size_t>(surface.width()) * 3, '\0');
  for (int y = 0; y < surface.height(); ++y) {
    const std::uint16_t* pixels = surface.Row(y);
    for (int x = 0; x < surface.width(); ++x) {
      const unsigned p = pixels[x];
      // The pixels hold 5 bits of red, 6 of green and 5 of blue. Repeating the top bits in the low
      // ones stretches them to the full byte: red 31 becomes 248 | 7 = 255, where a plain shift
      // would stop at 248.
      const unsigned r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
      row[3 * x] = static_cast<char>((r << 3) | (r >> 2));
      row[3 * x + 1] = static_cast<char>((g << 2) | (g >> 4));
      row[3 * x + 2] = static_cast<char>((b << 3) | (b >> 2));
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
  // Flushing first brings out errors of data still buffered; a failure in an earlier row also
  // stays set in the stream and makes the result false.
  return static_cast<bool>(out.flush());
}

}  // namespace xv::app
