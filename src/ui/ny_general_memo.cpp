#include "ui/ny_general_memo.h"

#include <algorithm>

namespace xv {

namespace {
constexpr char kGeneralMemoLineEnd = '\r';
}

Tny_GeneralMemo::Tny_GeneralMemo() {
  MaxTotal = kMaxTotal;
  WrapOnNetGrowth = true;
}

void Tny_GeneralMemo::SetText(std::string_view text) {
  Clear();
  if (text.empty()) return;
  Lines.clear();
  Bytes rest(text);
  while (!rest.empty()) {
    const std::size_t cr = rest.find(kGeneralMemoLineEnd);
    if (cr == Bytes::npos) {
      Lines.push_back(rest);
      break;
    }
    if (LineChars > 0 && cr > static_cast<std::size_t>(LineChars)) {
      // Too long for one line: the head that fits goes on with a CR of its own, so no byte of
      // the text stands in for a line end.
      Bytes piece = rest.substr(0, cr);
      Bytes head = SplitLine(piece);
      if (head.empty()) head = rest.substr(0, std::min<std::size_t>(2, cr));
      Lines.push_back(head + kGeneralMemoLineEnd);
      rest.erase(0, head.size());
      continue;
    }
    Lines.push_back(rest.substr(0, cr + 1));
    rest.erase(0, cr + 1);
  }
  LineText = Lines.front().substr(0, Lines.front().size() - 1);
  CurrentLength = static_cast<std::int32_t>(LineText.size());
  TotalLength = TotalBytes();
  LineCount = static_cast<std::int32_t>(Lines.size());
}

Bytes Tny_GeneralMemo::Text() const {
  Bytes text;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    if (i > 0) text += kGeneralMemoLineEnd;
    if (!Lines[i].empty()) text.append(Lines[i], 0, Lines[i].size() - 1);
  }
  return text;
}

std::int32_t Tny_GeneralMemo::TotalBytes() const {
  std::int32_t total = 0;
  for (const Bytes& line : Lines) total += static_cast<std::int32_t>(line.size());
  return total;
}

}  // namespace xv
