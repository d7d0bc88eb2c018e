/*
 * Lets the player pick a role for a role-play match and sends the pick. The window registry
 * creates the window and calls ShowMode, which stores the team and mode that decide the rows
 * offered, the heading and the message sent. Clicks go through MouseLeftDown, which changes Page
 * and Chosen; painting reads both back, and Confirm turns Chosen into the message before it closes
 * the window. Role numbers run from 1 to 23 throughout and index the fixed tables here after
 * subtracting 1.
 */
#include "features/event_windows/role_play_choice.h"

#include <array>
#include <memory>
#include <string>

#include "core/gbk_text.h"
#include "features/event_windows/event_paint.h"
#include "features/event_windows/window_lifetime.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

namespace ep = event_paint;

// Row n - 1 belongs to role n and must stay in step with kRolePlayNames. The values follow the
// field order of RolePlayRole, so role 1 has type 1, speed 4, 30000 hit points and range 5. A row
// left out at the end would still compile and give a role of zeros.
constexpr std::array<RolePlayRole, kRolePlayRoles> kRolePlayTable = {{
    {10023, 2316, 1, 4, 30000, 2000, 5}, {10051, 3858, 1, 4, 30000, 2000, 5}, {10534, 3867, 1, 4, 30000, 2000, 5},
    {10114, 2206, 1, 4, 30000, 2000, 5}, {10015, 3402, 1, 4, 30000, 2000, 5}, {10390, 3873, 1, 4, 30000, 2000, 5},
    {10102, 2708, 1, 4, 30000, 2000, 5}, {10086, 3865, 2, 5, 30000, 2000, 5}, {10532, 3800, 2, 5, 30000, 2000, 5},
    {10416, 2107, 5, 6, 15000, 2000, 4}, {10134, 3829, 6, 3, 30000, 2000, 5}, {10254, 3925, 6, 3, 30000, 2000, 5},
    {10558, 2808, 1, 4, 30000, 2000, 5}, {10049, 1107, 1, 4, 30000, 2000, 6}, {10178, 3873, 1, 4, 30000, 2000, 6},
    {10300, 1703, 1, 4, 30000, 2000, 5}, {10162, 1518, 1, 4, 30000, 2000, 5}, {10271, 1210, 2, 5, 30000, 2000, 5},
    {10166, 3869, 1, 4, 30000, 2000, 6}, {10216, 2509, 4, 6, 15000, 2000, 4}, {10217, 3833, 4, 6, 15000, 2000, 4},
    {10369, 3858, 1, 6, 90000, 1500, 7}, {10368, 3862, 1, 6, 90000, 1500, 7},
}};
// This client's own cast, teams and matches for the role-play matches.
constexpr std::array<std::string_view, kRolePlayRoles> kRolePlayNames = {
    "山中剑客"_gbk, "江上刀客"_gbk, "城南掌门"_gbk, "城北拳师"_gbk, "西岭道人"_gbk, "东海渔翁"_gbk, "林间猎户"_gbk,
    "巡山卫士"_gbk, "守关老将"_gbk, "飞针少女"_gbk, "采药郎中"_gbk, "悬壶医女"_gbk, "铁面判官"_gbk, "云游僧人"_gbk,
    "白发剑翁"_gbk, "长枪少年"_gbk, "双刀女侠"_gbk, "石城守将"_gbk, "北地刀王"_gbk, "暗器名家"_gbk, "毒砂门人"_gbk,
    "南山老祖"_gbk, "北海神尼"_gbk};
constexpr std::array<std::string_view, 6> kRoleTypes = {"攻击型"_gbk, "防御型"_gbk, "暗器攻击型"_gbk,
                                                        "暗器含毒型"_gbk, "暗器范围型"_gbk, "医疗型"_gbk};
constexpr std::array<std::string_view, 2> kTeamNames = {"青山队"_gbk, "碧水队"_gbk};
constexpr std::string_view kSingleMatchName = "三才之战"_gbk;
constexpr std::string_view kThirdCharacter = "西域狂僧"_gbk;
constexpr std::uint8_t kRolePlayOffset = 19;

std::string_view RoleTypeOf(const PagedRolePicker&, std::int32_t role) {
  const std::uint8_t type = RolePlayRoleRow(role).type;
  // Types count from 1: role 12 has type 6 and shows kRoleTypes[5]. A type outside the list gives
  // empty text instead of reading past the array.
  return type >= 1 && type <= kRoleTypes.size() ? kRoleTypes[type - 1u] : std::string_view{};
}

std::string_view TeamName(std::uint8_t team) { return kTeamNames[team == 2 ? 1 : 0]; }

}  // namespace

const RolePlayRole& RolePlayRoleRow(std::int32_t role) {
  // An unknown number falls back to the first row because a reference must refer to something.
  // RolePlayRoleName gives empty text for the same number, so an empty name is the sign of a bad
  // role.
  return kRolePlayTable[static_cast<std::size_t>(role >= 1 && role <= kRolePlayRoles ? role - 1 : 0)];
}

std::string_view RolePlayRoleName(std::int32_t role) {
  return role >= 1 && role <= kRolePlayRoles ? kRolePlayNames[static_cast<std::size_t>(role - 1)] : std::string_view{};
}

TEminentFight_SelectNpc::TEminentFight_SelectNpc() {
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton->OnClick = [this] { Close(); };
}

void TEminentFight_SelectNpc::ShowMode(std::uint8_t team, std::uint8_t mode) {
  Team = team;
  Mode = mode;
  ShowFocusedAndModal(*this);
}

void TEminentFight_SelectNpc::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // The single match has one page, so its arrows do nothing. In a team match the page turns first,
  // and RoleAt then tests the point against the new page. Turning a page keeps Chosen, so the
  // details may show a role that is not among the rows.
  if (Mode == 1) Page = 1;
  else if (Mode == 0) TurnPage(x, y);
  else return;
  if (const std::int32_t role = RoleAt(x, y); role != 0) Chosen = static_cast<std::uint8_t>(role);
}

void TEminentFight_SelectNpc::Confirm() {
  if (Mode == 0) {
    // Role 12 for team 2 goes out as 9B 1A 0C 02 01. The last byte is 1 for the team match and 2
    // for the single match.
    ep::SendRaw(Bytes{'\x9B', '\x1A', static_cast<char>(Chosen), static_cast<char>(Team), '\x01'});
    ep::Note(Bytes("加入了《"_gbk) + Bytes(TeamName(Team)) + Bytes("》"_gbk));
  } else if (Mode == 1) {
    // The single match sends the role shifted by 19, so role 22 becomes 41 and role 23 becomes 42.
    // The note still uses the unshifted number, since RoleName expects that.
    ep::SendRaw(Bytes{'\x9B', '\x1A', static_cast<char>(Chosen + kRolePlayOffset), '\x01', '\x02'});
    ep::Note(Bytes("您扮演 "_gbk) + Bytes(RoleName(Chosen)));
  }
  Close();
}

void TEminentFight_SelectNpc::Close() {
  // The modal state is released while the window is still registered; only then is it taken out of
  // the registry and handed over to be freed. No member may be used after this, which is why
  // Confirm calls Close last.
  ep::ReleaseModal(*this);
  FreeClosedWindow(TakeWindowInstance(RegisteredWindow::EminentSelectNpc));
}

void TEminentFight_SelectNpc::Paint() { PaintFrame(Mode == 1 ? 1 : 3); }

void TEminentFight_SelectNpc::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Mode == 0)
    ep::Text(Left + 180, Top + 50, Bytes(TeamName(1)) + " VS " + Bytes(TeamName(2)),
             {.lineHeight = 20, .wrap = 240, .font = ep::kYellow, .large = true});
  else
    ep::Text(Left + 120, Top + 35,
             Bytes(kSingleMatchName) + " - " + Bytes(RoleName(22)) + "," + Bytes(RoleName(23)) + " vs " + Bytes(kThirdCharacter),
             {.lineHeight = 20, .wrap = 384, .font = ep::kYellow, .large = true});
  ep::Text(Left + 420, Top + 60, "(请选择欲扮演的角色)"_gbk, {.lineHeight = 20, .wrap = 240, .font = ep::kGreen});
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  PaintRowNames(mx, my, RoleTypeOf);
  ep::Text(Left + 182, Top + 90, "人物类型"_gbk, {.lineHeight = 12, .wrap = 128, .font = ep::kLightOrange});
  // The range check keeps a number without a row from being shown with the figures of role 1.
  if (Chosen >= 1 && Chosen <= kRolePlayRoles) {
    const RolePlayRole& role = RolePlayRoleRow(Chosen);
    PaintChosen(RoleName(Chosen), "比武绝技"_gbk, role.figure);
    ep::Text(460, 370, "HP:" + std::to_string(role.hitPoints), {.lineHeight = 20, .wrap = 200});
    ep::Text(530, 370, Bytes("攻距:"_gbk) + std::to_string(role.range) + Bytes("速度:"_gbk) + std::to_string(role.speed),
             {.lineHeight = 20, .wrap = 200, .font = ep::kGreen});
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void RegisterRolePlayChoice() {
  RegisterWindowKind(RegisteredWindow::EminentSelectNpc,
                     {[] { return std::make_unique<TEminentFight_SelectNpc>(); },
                      [](Tqe_GrBasic& w, std::int32_t team, std::int32_t mode) {
                        auto& choice = static_cast<TEminentFight_SelectNpc&>(w);
                        // A new window starts with Chosen at 1, which the single match does not
                        // offer. Without this, OK pressed before any row was clicked would send 1
                        // + 19 = 20.
                        if (mode == 1) choice.Chosen = 22;
                        choice.ShowMode(static_cast<std::uint8_t>(team), static_cast<std::uint8_t>(mode));
                      }});
}

}  // namespace xv
