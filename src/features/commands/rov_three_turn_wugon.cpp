/*
 * Lets the player choose up to one martial art in each of three columns and sends the three ids as
 * one request. Open makes the window and has Fill sort the character's arts into Rows, marking the
 * choices stored in the command form. Painting and mouse presses both find their row through
 * RowAt, and ToggleRow keeps Selected. Confirm sends and stores the choice, and Close then leads
 * on to the drill window's skill list.
 */
#include "features/commands/rov_three_turn_wugon.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "features/commands/command_world.h"
#include "screens/qe_command_form.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_drill_wugon.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

struct ThreeTurnArt {
  std::uint16_t id;
  // The lowest level at which the art is listed: with 350, an art of level 349 is left out and one
  // of 350 is shown.
  std::uint16_t minimumLevel;
};

struct ThreeTurnKind {
  std::vector<ThreeTurnArt> arts;
  std::uint16_t cap;  // levels at or above it cannot be chosen
  // Offsets in pixels from the window's left: names start at column, while level numbers end at
  // levelEdge.
  std::int32_t column, levelEdge, headerX, capX;
};

// The tables are built on the first call and shared unchanged afterwards. Their order is the order
// of Rows, Selected, the stored values and the ids in the request, so the three kinds cannot be
// swapped in one place alone.
const std::array<ThreeTurnKind, TRov_ThreeTurnRoleWugon::kKinds>& ThreeTurnKinds() {
  static const std::array<ThreeTurnKind, TRov_ThreeTurnRoleWugon::kKinds> kinds = [] {
    std::array<ThreeTurnKind, TRov_ThreeTurnRoleWugon::kKinds> k;
    for (const std::uint16_t id : {5500, 5501, 5504, 5502, 5510, 5507, 5522, 5524, 5526, 5525, 5527})
      k[0].arts.push_back({id, 342});
    for (const std::uint16_t id : {5509, 5503, 5521, 5516, 5523, 5528, 5505}) k[0].arts.push_back({id, 350});
    k[0].arts.push_back({5529, 342});
    for (const std::uint16_t id : {4023, 4024, 4025, 4026, 4027, 4028, 4029, 4030, 4031, 4027, 3843, 2202})
      k[1].arts.push_back({id, 138});
    for (const std::uint16_t id : {3827, 4010, 4018, 4019, 4020, 4021, 4247}) k[2].arts.push_back({id, 270});
    k[0].cap = 500;
    k[1].cap = 250;
    k[2].cap = 400;
    const std::int32_t columns[] = {20, 208, 396}, edges[] = {186, 372, 560}, headers[] = {20, 205, 390},
                       caps[] = {150, 335, 520};
    for (std::size_t i = 0; i < k.size(); ++i) {
      k[i].column = columns[i];
      k[i].levelEdge = edges[i];
      k[i].headerX = headers[i];
      k[i].capX = caps[i];
    }
    return k;
  }();
  return kinds;
}

// The arts a castrated character never sees listed.
bool ExcludedWhenCastrated(std::uint16_t id) {
  struct Range {
    std::uint16_t first, last;
  };
  static constexpr Range kExcluded[] = {
      {1001, 1002}, {1008, 1008}, {1011, 1011}, {1014, 1014}, {1017, 1019}, {1027, 1029}, {1033, 1033},
      {1040, 1040}, {1046, 1046}, {1101, 1102}, {1107, 1107}, {1110, 1110}, {1112, 1112}, {1114, 1114},
      {1121, 1121}, {1201, 1201}, {1504, 1504}, {1520, 1520}, {1702, 1702}, {2202, 2202}, {2206, 2206},
      {2212, 2212}, {2300, 2308}, {2606, 2606}, {2618, 2619}, {2702, 2702}, {3008, 3008}, {3101, 3101},
      {3107, 3107}, {3402, 3402}, {3406, 3409}, {3501, 3502}, {3800, 3800}, {3827, 3827}, {3842, 3842},
      {3848, 3848}, {3858, 3858}, {3891, 3891}, {4018, 4021}, {4023, 4028}, {4031, 4031}};
  // Both ends of a range belong to it. Of the arts in the three tables, this leaves 4029, 4030 and
  // 3843 in the second column and 4010 and 4247 in the third; the first column loses none.
  return std::any_of(std::begin(kExcluded), std::end(kExcluded),
                     [id](const Range& r) { return id >= r.first && id <= r.last; });
}

std::unique_ptr<TRov_ThreeTurnRoleWugon>& ThreeTurnCell() {
  static std::unique_ptr<TRov_ThreeTurnRoleWugon> cell;
  return cell;
}

constexpr std::int32_t kThreeTurnRowTop = 70, kThreeTurnRowStep = 20, kThreeTurnRowHit = 16, kThreeTurnRowWidth = 164;
constexpr std::uint16_t kThreeTurnBlue = 31, kThreeTurnYellow = 0xFFE0, kThreeTurnRed = 0xF800;

void ThreeTurnModal(TRov_ThreeTurnRoleWugon& window) {
  Tqe_MenuHandler* handler = MenuHandler();
  // Painting calls this every time, so it stops when the window is already modal; otherwise the
  // focus would be set again on each paint. It also takes the modal state back if another window
  // has gained it.
  if (handler == nullptr || handler->ModalWindow == &window) return;
  handler->SetFocusControl(&window);
  handler->SetModal(true, &window);
}

}  // namespace

TRov_ThreeTurnRoleWugon::TRov_ThreeTurnRoleWugon() {
  SetBounds(150, 60, 600, 400);
  SetBorderWidth(8);
  Picture = MenuPicture("ash005");
  AddPictureButton(*this, 565, 0, 16, 16, MenuPicture("cls002")).OnClick = [] { Close(); };
  AddPictureButton(*this, 500, 345, 70, 30, MenuPicture("famark24")).OnClick = [this] { Confirm(); };
}

TRov_ThreeTurnRoleWugon* TRov_ThreeTurnRoleWugon::Instance() { return ThreeTurnCell().get(); }

TRov_ThreeTurnRoleWugon& TRov_ThreeTurnRoleWugon::Open() {
  auto& cell = ThreeTurnCell();
  if (!cell) {
    cell = std::make_unique<TRov_ThreeTurnRoleWugon>();
    // The rows are read once, when the window is made. An art learned or raised while it is open
    // shows only after it has been closed and opened again.
    if (const Tqe_Role* role = commands::OwnRole())
      cell->Fill(*role, CommandForm().ThreeTurnValues);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(cell.get());
  }
  cell->SetVisible(true);
  ThreeTurnModal(*cell);
  return *cell;
}

void TRov_ThreeTurnRoleWugon::Fill(const Tqe_Role& role, const std::array<std::uint16_t, kKinds>& stored) {
  const TLF_KFManager* catalogue = KFManager();
  for (const RoleMartialArt& art : role.MartialArts) {
    // Empty art slots have id 0 and are skipped. This also keeps a stored 0, meaning no choice,
    // from ever matching a row.
    if (art.Id == 0 || (role.Castration == 1 && ExcludedWhenCastrated(art.Id))) continue;
    for (std::size_t k = 0; k < Rows.size(); ++k) {
      const std::vector<ThreeTurnArt>& table = ThreeTurnKinds()[k].arts;
      const bool qualifies = std::any_of(table.begin(), table.end(), [&art](const ThreeTurnArt& t) {
        return t.id == art.Id && art.Level >= t.minimumLevel;
      });
      if (!qualifies) continue;
      // Must come before the push: the present size is the index that the new row is about to get.
      // With two rows already there, the stored art becomes row 2.
      if (art.Id == stored[k]) Selected[k] = static_cast<std::uint8_t>(Rows[k].size());
      Rows[k].push_back({catalogue != nullptr ? catalogue->SkillName(art.Id) : Bytes(), art.Id, art.Level});
    }
  }
}

void TRov_ThreeTurnRoleWugon::ToggleRow(int kind, int row) {
  // RowAt answers -1 for a press that meets no row, so these range checks are what makes such a
  // press do nothing.
  if (kind < 0 || kind >= kKinds) return;
  const auto k = static_cast<std::size_t>(kind);
  if (row < 0 || row >= static_cast<int>(Rows[k].size())) return;
  // An art at the cap is listed but cannot be clicked: in the first column 499 can be chosen and
  // 500 gives the notice.
  if (Rows[k][static_cast<std::size_t>(row)].Level >= ThreeTurnKinds()[k].cap)
    return commands::Note("该武功等级已达上限.."_gbk);
  // Pressing the chosen row again clears it. Pressing another replaces it, so a column never holds
  // two choices.
  Selected[k] = Selected[k] == row ? kNoRow : static_cast<std::uint8_t>(row);
}

void TRov_ThreeTurnRoleWugon::Confirm() {
  std::array<std::uint16_t, kKinds> ids{};
  Bytes request = "1[";
  for (std::size_t k = 0; k < ids.size(); ++k) {
    // A column without a choice keeps id 0 and still takes its place. The request is therefore 8
    // bytes long: the two opening characters and three ids, low byte first, such as 7C 15 for
    // 5500.
    if (Selected[k] != kNoRow && Selected[k] < Rows[k].size()) ids[k] = Rows[k][Selected[k]].Id;
    request += static_cast<char>(ids[k] & 0xFF);
    request += static_cast<char>(ids[k] >> 8);
  }
  if (Tqe_MsgSender* sender = commands::Sender()) sender->SendRaw(request);
  Tqe_CommandForm& menu = CommandForm();
  menu.ThreeTurnValues = ids;
  const bool any = std::any_of(ids.begin(), ids.end(), [](std::uint16_t id) { return id != 0; });
  // Holds the tick count of the confirmation while at least one art is chosen, and 0 when none is.
  menu.ThreeTurnValue = any ? static_cast<std::int32_t>(GameTickMs()) : 0;
  Close();
}

void TRov_ThreeTurnRoleWugon::Close() {
  std::unique_ptr<TRov_ThreeTurnRoleWugon> window = std::move(ThreeTurnCell());
  // With no window to close, the function ends here and the drill window is not opened either.
  if (!window) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window.get());
    handler->RemoveWindow(window.get());
    // Queued rather than destroyed at once, as the close and confirm buttons that lead here belong
    // to the window.
    handler->QueueFree(std::move(window));
  }
  // Follows the release of the modal state, so the drill window does not open beneath a window
  // that still holds it.
  CreateDrillWindow().ShowSkillList(0);
}

std::array<int, 2> TRov_ThreeTurnRoleWugon::RowAt(std::int32_t x, std::int32_t y) const {
  for (int k = 0; k < kKinds; ++k) {
    const std::int32_t left = Left + ThreeTurnKinds()[static_cast<std::size_t>(k)].column;
    if (x < left || x >= left + kThreeTurnRowWidth) continue;
    const std::int32_t dy = y - (Top + kThreeTurnRowTop);
    // A row answers on 16 of its 20 pixels. With Top at 60 the rows start at 130: y 155 gives dy
    // 25, rest 5, row 1, while y 147 gives dy 17 and falls into the gap.
    if (dy < 0 || dy % kThreeTurnRowStep >= kThreeTurnRowHit) return {-1, -1};
    const int row = dy / kThreeTurnRowStep;
    if (row < static_cast<int>(Rows[static_cast<std::size_t>(k)].size())) return {k, row};
  }
  return {-1, -1};
}

void TRov_ThreeTurnRoleWugon::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const auto [kind, row] = RowAt(x, y);
  ToggleRow(kind, row);
}

void TRov_ThreeTurnRoleWugon::Paint() {
  // The background comes in two pieces of the same picture. The second is drawn 400 pixels further
  // right and begins at column 300 of the picture.
  DrawMenuPictureClipped(Picture, {0, 0, 400, Height}, Left, Top, true);
  DrawMenuPictureClipped(Picture, {300, 0, 550, Height}, Left + 400, Top, true);
}

void TRov_ThreeTurnRoleWugon::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // Repeated on each paint so that the window stays modal for as long as it is visible.
  ThreeTurnModal(*this);
  Paint();
  DrawLargeText(Left + 230, Top + 12, "领悟武功设定"_gbk, LineLook(0xFC00, 250, 0, 30));
  const std::string_view headerTexts[] = {"绝学:"_gbk, "绝内:"_gbk, "格档武功:"_gbk};
  // These are plain texts, not derived from the caps in ThreeTurnKinds; a changed cap has to be
  // changed here too.
  const std::string_view capTexts[] = {"LV500", "LV250", "LV400"};
  const auto [hoverKind, hoverRow] = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  for (std::size_t k = 0; k < Rows.size(); ++k) {
    const ThreeTurnKind& kind = ThreeTurnKinds()[k];
    DrawSmallText(Left + kind.headerX, Top + 50, headerTexts[k], LineLook(2113, 200, 0, 30));
    DrawSmallText(Left + kind.capX, Top + 50, capTexts[k], LineLook(kThreeTurnRed, 200, 0, 30));
    for (std::size_t r = 0; r < Rows[k].size(); ++r) {
      const KindRow& row = Rows[k][r];
      const std::int32_t y = Top + kThreeTurnRowTop + kThreeTurnRowStep * static_cast<std::int32_t>(r);
      const bool hovered = hoverKind == static_cast<int>(k) && hoverRow == static_cast<int>(r);
      // The name lights up for the chosen row as well as the hovered one, but the level below
      // lights up only under the mouse.
      const bool lit = hovered || Selected[k] == r;
      DrawSmallText(Left + kind.column, y, row.Name,
                    lit ? LineLook(kThreeTurnYellow, 192, kThreeTurnRed) : LineLook(kThreeTurnBlue, 192));
      const std::string level = std::to_string(row.Level);
      // Right-aligns the number at 8 pixels a digit: level 342 in the first column starts at 186 -
      // 24 = 162 from the window's left.
      const std::int32_t levelX = Left + kind.levelEdge - 8 * static_cast<std::int32_t>(level.size());
      const std::uint16_t ink = row.Level >= kind.cap ? kThreeTurnRed : kThreeTurnBlue;
      DrawSmallText(levelX, y, level, hovered ? LineLook(kThreeTurnYellow, 40, kThreeTurnRed) : LineLook(ink, 40));
    }
  }
  DrawSmallText(280, 420, "＊ 三种类型武功,请各选一套设定为「自动修习」"_gbk, LineLook(0xFFFF, 704, 2016, 30));
  // Its own area takes the press, so a row can be chosen.
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  // The base class comes last, after the window has claimed the hit for its whole area.
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
