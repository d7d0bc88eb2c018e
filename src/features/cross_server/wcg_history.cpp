/*
 * Runs the cross-server history window, which shows a ranking board, a player search by server or
 * a list of received records. ShowStored fills it from the records kept in the stage controller
 * and ShowRecords from raw message bytes; both finish in FinishView, which corrects the scroll
 * position and shows the window. FirstRow is the scroll state shared by the arrows, the thumb and
 * the painting. In the search view the scrolled list is ServerNames, while Rows holds the records
 * that Search looks through without listing them.
 */
#include <algorithm>

#include "client/qe_stage.h"
#include "client/server_ini.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/cross_server/wcg_common.h"
#include "features/cross_server/wcg_windows.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/activity_message.h"
#include "resources/resource_root.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

constexpr std::size_t kServerNameBytes = 5;
// Rows stand 21 pixels apart but react over offsets 0 to 16 only, so the last few pixels before
// the next row hit nothing.
constexpr std::int32_t kHistoryRowTop = 80, kHistoryRowStep = 21, kHistoryRowHeight = 16;
constexpr std::int32_t kServerLeft = 240, kServerRight = 300;
constexpr std::int32_t kSearchPageRows = 8, kSearchThumbBottom = 204;

RecordRow RowOf(const CrossServerRecord& record, bool nameOnly) {
  RecordRow row;
  row.server = ShortRoleName(record.ServerName);
  // The search view needs the bare player name, because Search compares this text with the typed
  // name as a whole. The lists show the server in front of it.
  row.text = nameOnly ? record.PlayerName : row.server + "  " + record.PlayerName;
  row.rank = record.Rank;
  row.wins = record.Wins;
  row.losses = record.Losses;
  return row;
}

// The text before each line's first "*" (empty without one), cut to 5 bytes.
std::vector<Bytes> NamesOfServerLines(const std::vector<ServerIniLine>& lines) {
  std::vector<Bytes> names;
  // A line without a separator still adds an empty name, so the list keeps one entry per line of
  // the file.
  for (const ServerIniLine& line : lines)
    names.push_back(line.HasSeparator() ? CutOnCharacter(line.name(), kServerNameBytes) : Bytes());
  return names;
}

}  // namespace

std::vector<Bytes> ServerNamesOf(std::string_view serverIni) { return NamesOfServerLines(ParseServerIni(serverIni)); }

TRov_WCGHistoryForm::TRov_WCGHistoryForm() {
  SetBounds(280, 80, 300, 400);
  SetBorderWidth(8);
  LoadBorderStyle2();
  Picture = MenuPicture("ash004");
  AddPictureButton(*this, 300, 72, 12, 12, MenuPicture("scr007")).OnClick = [this] { ScrollUp(); };
  // Kept as a member because ShowStored moves it up to 230 for the shorter search list. The search
  // button and the editor are kept for the same kind of reason: they are hidden outside the search
  // view.
  DownButton = &AddPictureButton(*this, 300, 350, 12, 12, MenuPicture("scr008"));
  DownButton->OnClick = [this] { ScrollDown(); };
  AddPictureButton(*this, 300, 6, 16, 16, MenuPicture("cls002")).OnClick = [this] { CloseHistory(); };
  SearchButton = &AddPictureButton(*this, 120, 160, 70, 30, wcg::ModePicture("clrball7", "clrball6"));
  SearchButton->OnClick = [this] { Search(); };
  Thumb = &AddVerticalThumb(
      *this, {298, ThumbTop, 15, 27, ThumbBottom}, MenuPicture("cser_2"), [this] { ThumbMoved(); },
      [this] { PlaceThumb(); });
  Thumb->SetVisible(true);
  NameEditor = &NewChild<Tqe_Editor>();
  NameEditor->SetBounds(40, 116, 150, 32);
  NameEditor->SetMaxLength(16);
  NameEditor->SetFontColor(wcg::kYellow);
  NameEditor->SetBackColor(0);
  NameEditor->SetVisible(true);
}

// All the scrolling rests on this count, so it has to follow the view: server names in the search,
// records otherwise.
std::int32_t TRov_WCGHistoryForm::Total() const {
  return static_cast<std::int32_t>(View == kSearch ? ServerNames.size() : Rows.size());
}

void TRov_WCGHistoryForm::ShowStored(int view, int limit) {
  Rows.clear();
  ServerNames.clear();
  // Any view other than the search becomes the ranking board here; the record list is reached
  // through ShowRecords.
  View = view == kSearch ? kSearch : kRankingBoard;
  const Tqe_StageCtrl* ctrl = StageCtrl();
  if (View == kSearch) {
    PageRows = kSearchPageRows;
    ThumbBottom = kSearchThumbBottom;
    Thumb->SetMaxPos(ThumbBottom);
    DownButton->SetBounds(300, 230, 12, 12);
    // The search button and the editor come back where a ranking board or record list shown
    // before had hidden them (bounds 0).
    SearchButton->SetBounds(120, 160, 70, 30);
    NameEditor->SetBounds(40, 116, 150, 32);
  } else {
    SearchButton->SetBounds(0, 0, 0, 0);
    NameEditor->SetBounds(0, 0, 0, 0);
  }
  if (ctrl != nullptr) {
    for (const CrossServerRecord& record : ctrl->CrossServer.Records) {
      // The limit counts rows taken, not records looked at, so records skipped for a zero key do
      // not use it up.
      if (static_cast<std::int32_t>(Rows.size()) >= limit) break;
      if (record.Key == 0) continue;
      RecordRow row = RowOf(record, View == kSearch);
      // The board numbers its rows in stored order: records with keys 7, 0 and 9 give ranks 1 and
      // 2. The search keeps each record's own rank, which its result shows.
      if (View == kRankingBoard) row.rank = static_cast<std::int32_t>(Rows.size()) + 1;
      Rows.push_back(std::move(row));
    }
  }
  if (View == kSearch) {
    // Must run before FinishView, which takes its total from ServerNames in this view.
    LoadServerNames();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(NameEditor);
  }
  FinishView();
}

void TRov_WCGHistoryForm::ShowRecords(std::uint16_t count, std::string_view records) {
  Rows.clear();
  ServerNames.clear();
  View = kRecordList;
  SearchButton->SetBounds(0, 0, 0, 0);
  NameEditor->SetBounds(0, 0, 0, 0);
  // The announced count is not enough by itself: only records wholly present in the bytes are
  // read. A count of 10 with data for seven and a half records gives 7 rows.
  const std::size_t whole = std::min<std::size_t>(count, records.size() / CrossServerRecord::kBytes);
  for (std::size_t i = 0; i < whole; ++i)
    Rows.push_back(RowOf(CrossServerRecord::Read(records.substr(i * CrossServerRecord::kBytes)), false));
  FinishView();
}

// The first shown row stays where it was, but a rebuilt view with fewer rows moves back to its
// last page, as the lobby's refill does: a board scrolled down to row 50 and followed by a
// server list of ten would otherwise show nothing.
void TRov_WCGHistoryForm::FinishView() {
  const std::int32_t total = Total();
  // With 10 entries and 8 to a page, a FirstRow of 50 becomes 2 and 8 rows are shown. With 5
  // entries it becomes 0 and 5 are shown. The inner max keeps the upper bound from going below 0,
  // which clamp does not allow.
  FirstRow = std::clamp(FirstRow, 0, std::max(0, total - PageRows));
  ShownRows = FirstRow + PageRows <= total ? PageRows : total - FirstRow;
  PlaceThumb();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(this);
}

void TRov_WCGHistoryForm::LoadServerNames() {
  const std::optional<std::vector<ServerIniLine>> lines = ReadServerIni(ProgramFiles());
  // If the server list cannot be read, the names stay empty, and Search then asks for a server
  // whatever is typed.
  ServerNames = lines ? NamesOfServerLines(*lines) : std::vector<Bytes>();
}

// Server names of other lengths match on their first 5 bytes, as the list names them.
void TRov_WCGHistoryForm::Search() {
  // An earlier result is cleared first, so a search stopped by either notice below leaves no old
  // record on the window.
  SearchResult = kNoSearch;
  if (SelectedServer < 0 || SelectedServer >= static_cast<std::int32_t>(ServerNames.size()))
    return wcg::Notice("请选择伺服器"_gbk);
  if (NameEditor->Text.empty()) return wcg::Notice("请输入正确名称"_gbk);
  SearchResult = kNotFound;
  const Bytes& server = ServerNames[static_cast<std::size_t>(SelectedServer)];
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    // The name must match exactly, and both servers are compared in their cut form. The first
    // matching row wins.
    if (Rows[i].text == NameEditor->Text && CutOnCharacter(Rows[i].server, kServerNameBytes) == server) {
      SearchResult = static_cast<std::int32_t>(i);
      break;
    }
  }
  // A completed search, found or not, uses up the chosen server and the typed name, so the next
  // one needs both again. The two early returns leave them in place.
  SelectedServer = -1;
  NameEditor->SetText({});
}

void TRov_WCGHistoryForm::CloseHistory() {
  Rows.clear();
  ServerNames.clear();
  // Kept as the last step because it gives up this very form; no member is touched after it.
  FreeClosedWindow(TakeWindowInstance(RegisteredWindow::CrossServerHistory));
}

void TRov_WCGHistoryForm::ScrollUp() {
  if (FirstRow >= 1) --FirstRow;
  PlaceThumb();
}

void TRov_WCGHistoryForm::ScrollDown() {
  // Stops at the last full page: with 10 entries and 8 to a page FirstRow goes no further than 2.
  // A list that fits on one page never scrolls.
  if (FirstRow < Total() - PageRows) ++FirstRow;
  PlaceThumb();
}

void TRov_WCGHistoryForm::ThumbMoved() {
  const std::int32_t total = Total();
  // The reverse of PlaceThumb. With 100 pixels of travel, 18 entries and 8 to a page there are 10
  // steps, so a thumb 55 pixels down gives row 5. A list that fits on one page leaves FirstRow
  // alone.
  if (PageRows < total) FirstRow = (Thumb->Top - ThumbTop) * (total - PageRows) / (ThumbBottom - ThumbTop);
}

void TRov_WCGHistoryForm::PlaceThumb() {
  const std::int32_t total = Total();
  // The first case also prevents a division by zero when the entries exactly fill a page. With 100
  // pixels of travel and 10 steps, row 5 puts the thumb 50 pixels down.
  Thumb->SetTop(PageRows >= total ? ThumbTop : ThumbTop + (ThumbBottom - ThumbTop) * FirstRow / (total - PageRows));
}

void TRov_WCGHistoryForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // Each press that arrives here drops the choice first, so a press beside the names leaves no
  // server selected.
  SelectedServer = -1;
  if (View != kSearch) return;
  for (std::int32_t i = 0; i < ShownRows; ++i) {
    const std::int32_t top = Top + kHistoryRowTop + kHistoryRowStep * i;
    if (x >= Left + kServerLeft && x <= Left + kServerRight && y >= top && y <= top + kHistoryRowHeight) {
      // ShownRows never reaches past the end of the list, so the stored index points at an
      // existing name.
      SelectedServer = FirstRow + i;
      return;
    }
  }
}

void TRov_WCGHistoryForm::Paint() {
  const std::int32_t L = Left, T = Top;
  DrawMenuPicture(Picture, L, T, true);
  DrawMenuPictureClipped(Picture, {200, 0, 300, 400}, L + 240, T, true);
  wcg::Text(L + 82 + 10 * View, T + 20, 18, 192, 0, wcg::kRed, 0, View == kRankingBoard ? "【武林风云榜】"_gbk : "【个人战绩】"_gbk, true);
  // The two list views draw only their headings here; their rows come from PaintAndHitTest, and
  // the rest of this method belongs to the search.
  if (View != kSearch) {
    constexpr std::uint16_t kHeading = 0x0540;
    wcg::Text(L + 16, T + 56, 18, 192, 0, kHeading, 1, "名次"_gbk);
    wcg::Text(L + 60, T + 56, 18, 192, 0, kHeading, 1, "伺服器"_gbk);
    wcg::Text(L + 140, T + 56, 18, 192, 0, kHeading, 1, "玩家名称"_gbk);
    wcg::Text(L + 254, T + 56, 18, 192, 0, kHeading, 1, "胜利场数"_gbk);
    return;
  }
  DrawMenuPictureClipped(MenuPicture("sghost03"), {0, 0, 175, 34}, L + 35, T + 120, true);
  wcg::Text(L + 36, T + 100, 18, 192, 0, 0x0841, 0, "请输入欲查询的玩家名称"_gbk);
  wcg::Text(L + 220, T + 56, 18, 192, 0, 0x0841, 0, "请选择伺服器"_gbk);
  if (SearchResult == kNotFound) wcg::Text(L + 70, T + 220, 18, 192, 0, wcg::kBlue, 0, "查无此玩家"_gbk, true);
  // Only an index into Rows goes further, so no details are drawn before a search or after Rows
  // became shorter than an old result.
  if (SearchResult < 0 || SearchResult >= static_cast<std::int32_t>(Rows.size())) return;
  const RecordRow& row = Rows[static_cast<std::size_t>(SearchResult)];
  wcg::Text(L + 30, T + 255, 18, 300, 0, wcg::kBlue, 0, row.text, true);
  wcg::Text(L + 30, T + 285, 18, 300, 0, wcg::kBlue, 0, Bytes("胜利场数："_gbk) + std::to_string(row.wins), true);
  wcg::Text(L + 30, T + 315, 18, 300, 0, wcg::kBlue, 0, Bytes("败战场数："_gbk) + std::to_string(row.losses), true);
  // A rank below 1 means the player holds no place, and a red line replaces the number.
  if (row.rank < 1) wcg::Text(L + 30, T + 345, 18, 300, 0, wcg::kRed, 0, "并未排上名次"_gbk, true);
  else wcg::Text(L + 30, T + 345, 18, 300, 0, wcg::kBlue, 0, Bytes("名次："_gbk) + std::to_string(row.rank), true);
}

void TRov_WCGHistoryForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (std::int32_t i = 0; i < ShownRows; ++i) {
    const std::int32_t entry = FirstRow + i, y = Top + kHistoryRowTop + kHistoryRowStep * i;
    if (View == kSearch) {
      // The list is checked again for each row while painting, so a ShownRows left from a longer
      // list cannot read past the end.
      if (entry >= static_cast<std::int32_t>(ServerNames.size())) break;
      const Bytes& name = ServerNames[static_cast<std::size_t>(entry)];
      const bool hovered = mx >= Left + kServerLeft && mx <= Left + kServerRight && my >= y && my <= y + kHistoryRowHeight;
      // Selection is tested before hovering, so the chosen server keeps its look while the mouse
      // is over it.
      if (entry == SelectedServer) wcg::Text(Left + kServerLeft, y, 20, 100, 0, wcg::kYellow, 1, name);
      else if (hovered) wcg::Text(Left + kServerLeft, y, 20, 100, wcg::kRed, wcg::kYellow, 0, name);
      else wcg::Text(Left + kServerLeft, y, 20, 100, 0, wcg::kBlue, 0, name);
      continue;
    }
    if (entry >= static_cast<std::int32_t>(Rows.size())) break;
    const RecordRow& row = Rows[static_cast<std::size_t>(entry)];
    wcg::RightAligned(Left + 40, y, 20, 300, 0, wcg::kBlue, row.rank);
    wcg::Text(Left + 60, y, 20, 300, 0, wcg::kBlue, 0, row.text);
    wcg::RightAligned(Left + 290, y, 20, 300, 0, wcg::kBlue, row.wins);
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TRov_WCGHistoryForm* CrossServerHistory() {
  // Null when no such window is registered or the registered one has another type.
  return dynamic_cast<TRov_WCGHistoryForm*>(WindowInstance(RegisteredWindow::CrossServerHistory));
}

TRov_WCGHistoryForm* EnsureCrossServerHistory() {
  if (TRov_WCGHistoryForm* history = CrossServerHistory()) return history;
  // Reached only when the window does not exist yet. The window kinds are registered before
  // EnsureWindow is asked for one, and the instance is then looked up again, so the result is
  // whatever the registry really holds.
  RegisterCrossServerWindowKinds();
  EnsureWindow(RegisteredWindow::CrossServerHistory);
  return CrossServerHistory();
}

}  // namespace xv
