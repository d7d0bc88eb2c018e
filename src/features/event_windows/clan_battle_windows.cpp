/*
 * Runs the windows of the clan battle: choosing a match, gathering in camps, and spending spoils
 * on champions or items. Clicks become raw requests starting with byte 0x31, and the window's data
 * is painted again each frame. The windows live in the window registry and find one another
 * through it; the match list, for example, writes its pick into the choice window. Message code
 * reaches them through the ports filled at the end, which hand out a pointer to the camp window's
 * table. The kinds must be registered before a window can be made, and closing a window takes it
 * out of the registry.
 */
#include "features/event_windows/clan_battle_windows.h"

#include <memory>
#include <string>

#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/event_windows/event_paint.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/family_common.h"
#include "messages/rule_checks.h"
#include "resources/qe_dx_sur_item_db.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

namespace ep = event_paint;
using W = RegisteredWindow;

// The byte length of these texts also sets how wide the clickable area is, so changing the wording
// changes the hit test in LineAt.
constexpr std::array<std::string_view, 2> kChoiceLines = {"1.『 开启』名门之战"_gbk, "2.『 加入』已开启战役"_gbk};
constexpr std::array<std::string_view, 3> kCampNames = {"《阵营一》"_gbk, "《阵营二》"_gbk, "《阵营三》"_gbk};
// Champion n is at index n - 1 here and in the name table below, so the two must keep the same
// order.
constexpr std::array<FamousChampion, kFamousChampions> kChampions = {{
    {30000, 200, 10023}, {30000, 200, 10179}, {30000, 200, 10416}, {30000, 200, 10558}, {30000, 200, 10102},
    {25000, 150, 10534}, {25000, 150, 10562}, {30000, 200, 10166}, {30000, 200, 10140}, {20000, 120, 10086},
    {20000, 120, 10216}, {20000, 120, 10217}, {30000, 200, 10070}, {30000, 200, 10532}, {30000, 200, 10221},
    {25000, 150, 10554}, {30000, 200, 10235}, {30000, 200, 10049}, {35000, 250, 10178}, {25000, 150, 10134},
}};
// This client's own names and skills for the twenty champions.
constexpr std::array<std::string_view, kFamousChampions> kChampionNames = {
    "青衫客"_gbk, "铁掌翁"_gbk, "白衣僧"_gbk, "红袖娘"_gbk, "醉刀生"_gbk, "孤舟叟"_gbk, "紫竹仙"_gbk,
    "黑风侠"_gbk, "落雁姑"_gbk, "寒江客"_gbk, "飞星子"_gbk, "流云女"_gbk, "铜锤汉"_gbk, "冷月剑"_gbk,
    "断崖翁"_gbk, "翠微娘"_gbk, "长风客"_gbk, "松间叟"_gbk, "赤霞侠"_gbk, "碧水姑"_gbk};
constexpr std::array<std::string_view, 4> kChampionSkills = {"流云剑法"_gbk, "开山掌"_gbk, "回风刀"_gbk, "飞花针"_gbk};
// One blink cycle of the camp names: shown up to 2000 ms, blank until 3000 ms, then started again.
constexpr std::uint32_t kBlinkOnMs = 2000, kBlinkOffMs = 3000, kSecondMs = 1000;
// Shared by LineAt and the painting, which keeps the clickable areas on the drawn lines.
constexpr std::int32_t kMatchLineX = 18, kMatchLineY = 40, kMatchLineStep = 18;


// Releases the modal hold while the window still exists, then takes it out of the registry and
// gives it up to be freed. Callers make this their last step and send any request before it, since
// the requests read the window's own fields.
void CloseRegistered(Tqe_GrBasic& window, W which) {
  ep::ReleaseModal(window);
  FreeClosedWindow(TakeWindowInstance(which));
}

// Without a role the amount reads as 0, so anything with a price is refused.
std::int32_t Spoils() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->SpoilsMoney : 0;
}

// The form creates the child button; the window's members keep just its address for later moves
// and hiding.
Tqe_Button& MakeButton(Tqe_Form& form, std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t w,
                       std::int32_t h, std::function<void()> run) {
  Tqe_Button& b = form.NewChild<Tqe_Button>();
  b.SetBounds(x, y, w, h);
  b.Picture = MenuPicture(picture);
  b.OnClick = std::move(run);
  return b;
}

// Low byte first: 58000 is 0xE290 and becomes 90 E2.
Bytes LeWord(std::uint16_t v) { return Bytes{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

}  // namespace

// ---- the match choice ----

Trov_SelFamousFight_Num::Trov_SelFamousFight_Num() {
  CloseButton = ep::SetUpSmallPop(*this, 300, 160, [this] { Close(); });
  ListButton = &MakeButton(*this, "new010", 210, 65, 18, 20, [this] { OpenMatchList(); });
}

// Returns 0 or 1 for a line, -1 for neither. With two bytes to a Chinese character the first text
// has 19 bytes, so it reacts from Left + 18 to Left + 190, and from Top + 40 to Top + 56.
std::int32_t Trov_SelFamousFight_Num::LineAt(std::int32_t x, std::int32_t y) const {
  for (std::size_t i = 0; i < kChoiceLines.size(); ++i) {
    const auto n = static_cast<std::int32_t>(kChoiceLines[i].size());
    const std::int32_t top = Top + kMatchLineY + kMatchLineStep * static_cast<std::int32_t>(i);
    if (x >= Left + kMatchLineX && x <= Left + 10 * n && y >= top && y <= top + 16) return static_cast<std::int32_t>(i);
  }
  return -1;
}

// The first line opens a match and sends no match number; the second joins the selected one, so
// match 3 sends 31 17 03. A click elsewhere does nothing.
void Trov_SelFamousFight_Num::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const std::int32_t line = LineAt(x, y);
  if (line == 0) {
    ep::SendRaw(Bytes{'\x31', '\x16'});
    return Close();
  }
  if (line != 1) return;
  // Selected counts from one and must not be 0 here. A match without an opener's name has not been
  // opened: the player is told and the window stays, so another match can be picked.
  if (Matches[Selected - 1u].OpenerName.empty()) return ep::Note("尚未有人开启名门之战！"_gbk);
  ep::SendRaw(Bytes{'\x31', '\x17', static_cast<char>(Selected)});
  Close();
}

// Creates the list only when none exists, then fetches it again, since it may still be absent.
void Trov_SelFamousFight_Num::OpenMatchList() {
  if (FamousMatchList() == nullptr) EnsureWindow(W::FamousMatchList);
  if (Trov_RankPop* list = FamousMatchList()) list->PopupAt(0, 0);
}

// The list goes first, because its clicks write the selection into this window.
void Trov_SelFamousFight_Num::Close() {
  if (Trov_RankPop* list = FamousMatchList()) list->Close();
  CloseRegistered(*this, W::FamousMatchChoice);
}

void Trov_SelFamousFight_Num::Paint() { ep::SmallPopBackground(*this); }

void Trov_SelFamousFight_Num::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  ShowFocusedAndModal(*this);
  ep::Text(Left + 60, Top + 10, "名 门 之 战"_gbk,
           {.lineHeight = 24, .wrap = 220, .font = ep::kOrange, .large = true, .style = 1});
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // The hovered line is worked out once with the same function that handles clicks, so the
  // highlighted line is the one a click would take.
  const std::int32_t hovered = LineAt(mx, my);
  const FamousMatch& match = Matches[Selected - 1u];
  for (std::size_t i = 0; i < kChoiceLines.size(); ++i) {
    const auto n = static_cast<std::int32_t>(kChoiceLines[i].size());
    const bool on = hovered == static_cast<std::int32_t>(i);
    ep::Text(Left + kMatchLineX, Top + kMatchLineY + kMatchLineStep * static_cast<std::int32_t>(i), kChoiceLines[i],
             {.lineHeight = 16, .wrap = 12 * n, .font = on ? ep::kBlue : ep::kBlack, .back = on ? ep::kGreen : std::uint16_t{0}});
    // The opener's name appears only while the pointer is on the join line and the selected match
    // has been opened.
    if (on && i == 1 && !match.OpenerName.empty())
      ep::Text(Left + 30, Top + 80, Bytes("开启人:"_gbk) + match.OpenerName, {.lineHeight = 16, .wrap = 250, .font = ep::kRed});
  }
  ep::Text(Left + 195, Top + 60, Bytes("场次:"_gbk) + std::to_string(Selected), {.lineHeight = 15, .wrap = 80, .font = ep::kBlue});
  // The whole rectangle claims the pointer, not just the lines, before the base class goes on to
  // paint the rest.
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- the match list ----

Trov_RankPop::Trov_RankPop() {
  SetBounds(310, 266, 40, 220);
  Picture = MenuPicture("new011");
}

// Pads one-digit numbers to two characters so they line up with longer ones.
Bytes Trov_RankPop::Label(std::int32_t match) { return match < 10 ? " " + std::to_string(match) : std::to_string(match); }

// Rows are 20 pixels apart and react over 16, so match 3 covers Top + 44 to Top + 59 and the gap
// down to Top + 63 gives 0, meaning no match.
std::int32_t Trov_RankPop::MatchAt(std::int32_t x, std::int32_t y) const {
  for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kFamousMatches); ++k) {
    const std::int32_t top = Top + 4 + 20 * (k - 1);
    if (x >= Left + 12 && x <= Left + 28 && y >= top && y <= top + 15) return k;
  }
  return 0;
}

void Trov_RankPop::Paint() { ep::Picture(Picture, Left, Top); }

void Trov_RankPop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const Trov_SelFamousFight_Num* choice = FamousMatchChoice();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const std::int32_t hovered = MatchAt(mx, my);
  for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kFamousMatches); ++k) {
    // The hovered match is highlighted; the selected one only while the pointer is on no match, so
    // at most one row stands out.
    const bool on = k == hovered || (hovered == 0 && choice != nullptr && choice->Selected == k);
    const std::int32_t y = Top + 4 + 20 * (k - 1);
    ep::Text(Left + 12, y, Label(k), {.lineHeight = 15, .wrap = 20, .font = on ? ep::kGreen : ep::kBlack, .back = on ? ep::kRed : std::uint16_t{0}});
    // Without the choice window there is no match data, so only the numbers are painted.
    if (choice == nullptr) continue;
    const FamousMatch& m = choice->Matches[static_cast<std::size_t>(k - 1)];
    // Opener id 0 marks a match nobody has opened, and it gets no text beside its number.
    if (m.OpenerId == 0) continue;
    // A started match shows only that it has begun; one still gathering shows its head count and
    // its opener.
    const Bytes text = m.Started != 0 ? Bytes("《该场次已开战》"_gbk)
                                      : Bytes("《人数："_gbk) + std::to_string(m.Members) + Bytes("》"_gbk) + m.OpenerName;
    ep::Text(Left + 43, y, text, {.lineHeight = 20, .wrap = 300, .font = ep::kYellow, .back = ep::kRed});
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Trov_RankPop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const std::int32_t k = MatchAt(x, y);
  Trov_SelFamousFight_Num* choice = FamousMatchChoice();
  if (k == 0 || choice == nullptr) return;
  // A started match cannot be selected and the list stays open. An unopened one can be, and is
  // then refused when the player tries to join it.
  if (choice->Matches[static_cast<std::size_t>(k - 1)].Started != 0) return ep::Note("该场次已开战"_gbk);
  choice->Selected = static_cast<std::uint8_t>(k);
  Close();
}

void Trov_RankPop::Close() { CloseRegistered(*this, W::FamousMatchList); }

// ---- the camp window ----

Trov_FamousFight::Trov_FamousFight() {
  SetBounds(0, 0, 500, 400);
  Picture = MenuPicture("ash005");
  SlotPicture = MenuPicture("market06");
  for (std::size_t i = 0; i < Corners.size(); ++i) Corners[i] = MenuPicture("bullet0" + std::to_string(i + 1));
  for (std::size_t i = 0; i < Emblems.size(); ++i) Emblems[i] = MenuPicture("god00" + std::to_string(i + 1));
  FieldPictures = {MenuPicture("Scene1750"), MenuPicture("Scene1751")};
  for (std::size_t i = 0; i < Headings.size(); ++i) Headings[i] = LetteredPicture("Famous" + std::to_string(i + 1));
  // The marker starts without a size and has no action; Paint moves it beside the chosen camp.
  MarkerButton = &MakeButton(*this, "seaf75", 0, 0, 0, 0, [] {});
  CloseButton = &MakeButton(*this, "cls002", 765, 10, 16, 16, [this] { Leave(); });
  // Join and Start share one place on purpose: Paint hides Start for a guest and Join for the
  // opener, so only one of them can be pressed.
  JoinButton = &MakeButton(*this, "amuse04", 300, 450, 48, 20, [this] { Join(); });
  LeaveButton = &MakeButton(*this, "amuse06", 480, 450, 48, 20, [this] { Leave(); });
  StartButton = &MakeButton(*this, "amuse07", 300, 450, 48, 20, [this] { Start(); });
  FieldButtons[0] = &MakeButton(*this, "seaf25", 137, 428, 10, 11, [this] { PickField(1); });
  FieldButtons[1] = &MakeButton(*this, "seaf26", 137, 465, 10, 11, [this] { PickField(2); });
  constexpr std::array<std::int32_t, 3> kCampY = {130, 237, 344};
  for (std::uint8_t c = 0; c < 3; ++c) {
    // The camp index is captured by value, so each button keeps its own number; index 0 picks camp
    // 1.
    CampButtons[c] = &MakeButton(*this, "seaf74", 15, kCampY[c], 29, 29, [this, c] { PickCamp(static_cast<std::uint8_t>(c + 1)); });
    CampButtons[c]->SetCursor(8);
  }
  BlinkTick = FrameClock;
}

// The test for 0 keeps a table that has no opener yet from matching an own id of 0.
bool Trov_FamousFight::IsOpener() const {
  const Tqe_StageCtrl* stage = StageCtrl();
  return Table.OpenerId != 0 && stage != nullptr && static_cast<std::uint32_t>(Table.OpenerId) == stage->OwnId;
}

void Trov_FamousFight::ShowModal() { ShowFocusedAndModal(*this); }

// The bounds are emptied as well as the visibility, so the button keeps no area. Repeating this
// each frame changes nothing, which Paint relies on.
void Trov_FamousFight::Hide(Tqe_Button* button) {
  button->SetVisible(false);
  button->SetBounds(0, 0, 0, 0);
}

// With camp 2 taken, the buttons of camps 1 and 3 and the join button go away, which leaves no way
// to pick another camp.
void Trov_FamousFight::OwnCampTaken(std::uint8_t camp) {
  for (std::uint8_t c = 1; c <= 3; ++c)
    if (c != camp) Hide(CampButtons[c - 1u]);
  Hide(JoinButton);
}

// Puts the match number between the two request bytes and the rest: joining camp 2 of match 4
// sends 31 18 04 02.
void Trov_FamousFight::SendMatchRequest(std::string_view head, std::string_view tail) {
  ep::SendRaw(Bytes(head) + static_cast<char>(Table.Match) + Bytes(tail));
}

void Trov_FamousFight::Join() { SendMatchRequest("\x31\x18", Bytes(1, static_cast<char>(Camp))); }

// Only the opener may change the field, and picking the current one sends nothing. The table is
// not changed here, so the window goes on showing the old field until the table itself is updated.
void Trov_FamousFight::PickField(std::uint8_t field) {
  if (Table.Field == field || !IsOpener()) return;
  SendMatchRequest("\x31\x1A", LeWord(field == 1 ? kForestField : kIceField));
}

void Trov_FamousFight::Start() {
  if (!IsOpener()) return;
  // Paint puts the opener in camp 1, so an opponent must stand in camp 2 or 3; one of the two is
  // enough.
  if (!Table.CampHasMembers(2) && !Table.CampHasMembers(3)) return ep::Note("其他阵营人数不足"_gbk);
  // Start and the opener's leaving use the same request; the last byte tells them apart, 2 for
  // starting and 1 for giving up.
  SendMatchRequest("\x31\x1B", "\x02");
  CloseRegistered(*this, W::FamousFight);
}

// What is sent depends on who leaves: the opener gives up the match, a guest with a camp leaves
// it, and a guest without a camp sends nothing. The window closes in each case.
void Trov_FamousFight::Leave() {
  if (IsOpener())
    SendMatchRequest("\x31\x1B", "\x01");
  else if (Camp != 0)
    SendMatchRequest("\x31\x19");
  CloseRegistered(*this, W::FamousFight);
}

void Trov_FamousFight::Paint() {
  // Settles which buttons apply before anything is drawn. This is done each frame because the
  // opener is known only once the table is filled, which can be after the window was made.
  if (IsOpener()) {
    Camp = 1;
    Hide(JoinButton);
    Hide(CampButtons[1]);
    Hide(CampButtons[2]);
  } else {
    Hide(StartButton);
    Hide(FieldButtons[0]);
    Hide(FieldButtons[1]);
  }
  // The background picture is smaller than the area it has to cover, so parts of it are repeated
  // to the right from Left + 400 and below from Top + 300.
  ep::Picture(Picture, Left, Top);
  ep::Part(Picture, Width - 400, 0, Width, Height, Left + 400, Top);
  ep::Part(Picture, 0, 200, Width, Height, Left, Top + 300);
  ep::Part(Picture, Width - 400, 200, Width, Height, Left + 400, Top + 300);
  // Corners, emblems and headings use fixed screen positions and do not follow Left and Top.
  constexpr std::array<std::pair<std::int32_t, std::int32_t>, 4> kCorners = {{{0, 0}, {767, 0}, {0, 464}, {767, 464}}};
  for (std::size_t i = 0; i < 4; ++i) ep::Picture(Corners[i], kCorners[i].first, kCorners[i].second);
  constexpr std::array<std::int32_t, 3> kEmblemY = {130, 230, 336};
  for (std::size_t i = 0; i < 3; ++i) ep::Picture(Emblems[i], 45, kEmblemY[i]);
  for (std::size_t i = 0; i < 4; ++i) ep::Picture(Headings[i], 160 + 130 * static_cast<std::int32_t>(i), 30);
  // Each camp has eight places, two rows of four.
  for (std::int32_t camp = 1; camp <= 3; ++camp)
    for (std::int32_t r = 0; r < 2; ++r)
      for (std::int32_t c = 0; c < 4; ++c) ep::Picture(SlotPicture, Left + 80 + 180 * c, Top + 135 + 40 * r + 105 * (camp - 1));
  for (std::int32_t j = 1; j <= 3; ++j)
    for (std::int32_t m = 1; m <= 8; ++m) {
      const FamousMember& member = Table.Camps[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(m - 1)];
      // Members 1 to 4 fill the upper row and 5 to 8 the lower one. Members 1 and 5 both come to
      // Left + 90; in camp 1 their names are at Top + 143 and Top + 183, inside the slots drawn at
      // 135 and 175.
      const std::int32_t x = m <= 4 ? Left + 180 * m - 90 : Left + 180 * m - 810;
      const std::int32_t y = m <= 4 ? Top + 106 * j + 37 : Top + 106 * j + 77;
      ep::Text(x, y, member.Name, {.lineHeight = 24, .wrap = 200, .font = ep::kRed, .style = 1});
    }
  if (Camp != 0) {
    // Gives y 136, 243 and 350 for camps 1 to 3, six pixels below the top of each camp button.
    MarkerButton->SetBounds(20, 107 * Camp + 29, 18, 18);
    MarkerButton->SetVisible(true);
  } else {
    ep::Text(80, 106, "请选择欲加入阵营"_gbk, {.lineHeight = 16, .wrap = 260, .font = ep::kWhite, .back = ep::kRed, .large = true});
    // An unsigned difference, so it stays right when the clock wraps past its largest value.
    const std::uint32_t since = FrameClock - BlinkTick;
    if (since <= kBlinkOnMs) {
      constexpr std::array<std::int32_t, 3> kNameY = {165, 270, 375};
      for (std::size_t i = 0; i < 3; ++i)
        ep::Text(5, kNameY[i], kCampNames[i], {.lineHeight = 16, .wrap = 300, .font = ep::kBlue, .back = ep::kGreen});
    } else if (since > kBlinkOffMs) {
      // The cycle restarts here, and the names come back with the next frame.
      BlinkTick = FrameClock;
    }
  }
  // The countdown runs by painting: a frame takes off at most one second and then measures anew
  // from the current time. It stops at 0.
  if (Table.Countdown > 0 && FrameClock - Table.CountdownTick > kSecondMs) {
    --Table.Countdown;
    Table.CountdownTick = FrameClock;
  }
  // The last minute is painted white on red. A countdown of 125 reads as 2 minutes and 5 seconds,
  // in the normal colours.
  const bool hurry = Table.Countdown < 60;
  ep::Text(550, 450,
           Bytes("离开战时间剩余:"_gbk) + std::to_string(Table.Countdown / 60) + Bytes("分"_gbk) +
               std::to_string(Table.Countdown % 60) + Bytes("秒"_gbk),
           {.lineHeight = 16, .wrap = 360, .font = hurry ? ep::kWhite : ep::kBlue, .back = hurry ? ep::kRed : ep::kGreen});
  // Until a field is known there is no name or picture to show. The check also keeps the picture
  // index below at 0 or 1.
  if (Table.Field != 1 && Table.Field != 2) return;
  ep::Text(Left + 150, Top + 435, "战场名称:"_gbk, {.lineHeight = 16, .wrap = 200, .font = ep::kBlue});
  ep::Text(Left + 170, Top + 455, Table.Field == 1 ? "三叉林"_gbk : "冰 原"_gbk,
           {.lineHeight = 16, .wrap = 200, .font = ep::kOrange, .style = 1});
  ep::Picture(FieldPictures[Table.Field - 1u], Left + 40, Top + 418);
}

void Trov_FamousFight::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // Taken again with each painted frame, so the window keeps its focus and modal hold for as long
  // as it is visible.
  ShowModal();
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- the champion hire ----

const FamousChampion& FamousChampionRow(std::int32_t row) {
  // Rows outside the table are pulled to its nearest end, so 0 gives the first champion and 25 the
  // twentieth; the index is always valid.
  return kChampions[static_cast<std::size_t>(std::clamp(row, 1, static_cast<std::int32_t>(kFamousChampions)) - 1)];
}

Trov_FamousSelNpc::Trov_FamousSelNpc() {
  // The two buttons already exist when this body runs; only their actions are set here.
  OkButton->OnClick = [this] { Hire(); };
  CancelButton->OnClick = [this] { Close(); };
}

// Unlike FamousChampionRow, a number outside the table is not clamped but gives an empty name.
std::string_view Trov_FamousSelNpc::RoleName(std::int32_t role) const {
  return role >= 1 && role <= static_cast<std::int32_t>(kFamousChampions) ? kChampionNames[static_cast<std::size_t>(role - 1)]
                                                                           : std::string_view{};
}

// The page is turned before the role under the pointer is looked up. A click that hits no role
// keeps the earlier choice.
void Trov_FamousSelNpc::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  TurnPage(x, y);
  if (const std::int32_t role = RoleAt(x, y); role != 0) Chosen = static_cast<std::uint8_t>(role);
}

void Trov_FamousSelNpc::Paint() {
  PaintFrame(3);
  ep::Text(540, 420, Bytes("累计战利金:"_gbk) + std::to_string(Spoils()), {.lineHeight = 12, .wrap = 100, .font = ep::kGreen});
}

void Trov_FamousSelNpc::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  ep::Text(Left + 240, Top + 50, "名 门 之 战"_gbk, {.lineHeight = 20, .wrap = 132, .font = ep::kYellow, .large = true});
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  PaintRowNames(mx, my, [](const PagedRolePicker&, std::int32_t role) -> std::string_view {
    // The callback returns only a view, so the text needs an owner that outlives the call; a
    // static string for each champion provides it. The role must lie in 1 to 20, as it indexes the
    // array.
    static std::array<std::string, kFamousChampions> costs;
    std::string& cost = costs[static_cast<std::size_t>(role - 1)];
    cost = std::to_string(FamousChampionRow(role).cost);
    return cost;
  });
  ep::Text(Left + 170, Top + 92, "所需战利金:"_gbk, {.lineHeight = 12, .wrap = 176, .font = ep::kLightOrange});
  // Nothing is shown until a champion is chosen. The four skills are shared out by remainder:
  // champion 5 gets index 1 and champion 20 index 0.
  if (Chosen >= 1 && Chosen <= kFamousChampions) {
    const FamousChampion& c = FamousChampionRow(Chosen);
    PaintChosen(RoleName(Chosen), kChampionSkills[Chosen % kChampionSkills.size()], c.figure);
    ep::Text(460, 370, "HP:" + std::to_string(c.hitPoints), {.lineHeight = 20, .wrap = 200});
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Trov_FamousSelNpc::Hire() {
  // Spoils equal to the cost are enough. On a refusal the window stays open with the choice kept.
  if (Spoils() < FamousChampionRow(Chosen).cost) return ep::Note("战利金金额不足"_gbk);
  // The champions are sent as consecutive numbers, 58000 for the first and 58019 for the
  // twentieth, low byte first.
  ep::SendRaw(Bytes{'\x31', '\x1C', '\x02'} + LeWord(static_cast<std::uint16_t>(57999 + Chosen)));
  Close();
}

void Trov_FamousSelNpc::Close() { CloseRegistered(*this, W::FamousSelectNpc); }

// ---- the item purchase ----

Trov_Famous_BuyItem::Trov_Famous_BuyItem() {
  SetBounds(220, 80, 357, 217);
  SetBorderWidth(8);
  Picture = MenuPicture("amuse21");
  OkButton = &MakeButton(*this, "saf001", 110, 315, 56, 30, [this] { Buy(); });
  CancelButton = &MakeButton(*this, "saf002", 265, 315, 56, 30, [this] { Close(); });
  // The names are fetched and shortened once, because their length also sets the click width in
  // ItemAt and the wrap width when painted.
  for (std::size_t i = 0; i < Names.size(); ++i) {
    Names[i] = ItemName(kFamousShopItems[i].id);
    if (Names[i].size() > kFamousNameBytes) Names[i].resize(kFamousNameBytes);
  }
}

// Items 1 to 4 form the left column and 5 to 8 the right one, 200 pixels further on. Item 6 is the
// second of its column and reacts from Top + 123 to Top + 140. The result 0 means no item.
std::int32_t Trov_Famous_BuyItem::ItemAt(std::int32_t x, std::int32_t y) const {
  for (std::int32_t i = 1; i <= 8; ++i) {
    const auto n = static_cast<std::int32_t>(Names[static_cast<std::size_t>(i - 1)].size());
    const std::int32_t j = i <= 4 ? i : i - 4;
    const std::int32_t left = i <= 4 ? Left + 68 : Left + 268, right = i <= 4 ? Left + 16 * n : Left + 200 + 16 * n;
    const std::int32_t top = Top + 53 + 35 * j;
    if (x >= left && x <= right && y >= top && y <= top + 17) return i;
  }
  return 0;
}

void Trov_Famous_BuyItem::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // A click beside the items, for example on empty background, does not clear the choice.
  if (const std::int32_t item = ItemAt(x, y); item != 0) Chosen = item;
}

void Trov_Famous_BuyItem::Paint() {
  const std::int32_t w = Width, h = Height;
  // Six pieces of one picture build the taller frame: the middle first, then the bottom, then the
  // top, so later pieces lie over earlier ones where they meet.
  ep::Part(Picture, 0, 55, w - 70, h - 55, Left, Top + 160);
  ep::Part(Picture, 200, 55, w, h - 55, Left + 260, Top + 160);
  ep::Part(Picture, 0, 55, w - 70, h, Left, Top + 220);
  ep::Part(Picture, 200, 55, w, h, Left + 260, Top + 220);
  ep::Part(Picture, 0, 0, w - 70, h - 55, Left, Top);
  ep::Part(Picture, 200, 0, w, h - 55, Left + 260, Top);
}

void Trov_Famous_BuyItem::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  ShowFocusedAndModal(*this);
  ep::Text(Left + 140, Top + 25, "名 门 之 战"_gbk, {.lineHeight = 12, .wrap = 242, .font = ep::kOrange, .large = true, .style = 1});
  ep::Text(Left + 50, Top + 60, "物品:"_gbk, {.lineHeight = 16, .wrap = 80, .font = ep::kLightOrange, .style = 1});
  ep::Text(Left + 130, Top + 60, "所需战利金:"_gbk, {.lineHeight = 16, .wrap = 100, .font = ep::kLightOrange, .style = 1});
  ep::Text(Left + 270, Top + 300, Bytes("剩余战利金:"_gbk) + std::to_string(Spoils()),
           {.lineHeight = 16, .wrap = 200, .font = ep::kBlue, .back = ep::kGreen});
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const std::int32_t hovered = ItemAt(mx, my);
  // Takes an item number from 1 to 8; callers must rule out 0, which would index before the table.
  const auto describe = [this](std::int32_t item) {
    ep::Text(Left + 50, Top + 220, "物品说明:"_gbk, {.lineHeight = 16, .wrap = 100, .font = ep::kBlue});
    ep::Text(Left + 100, Top + 250, ItemRecord(kFamousShopItems[static_cast<std::size_t>(item - 1)].id).description.View(),
             {.lineHeight = 16, .wrap = 200, .font = ep::kBlue});
  };
  for (std::int32_t i = 1; i <= 8; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    const std::int32_t j = i <= 4 ? i : i - 4;
    const std::int32_t x = i <= 4 ? Left : Left + 200;
    // The icon is left out when the item picture store does not exist; name and price are painted
    // all the same.
    if (DXSurItemDBExists()) DXSurItemDB().DrawItemIcon(x + 20, Top + (i <= 4 ? 35 : 38) + 36 * j, true, kFamousShopItems[k].id);
    const auto n = static_cast<std::int32_t>(Names[k].size());
    std::uint16_t font = ep::kBlack, back = 0;
    // The chosen item's colours win over the hover colours, so it stays marked under the pointer.
    if (i == Chosen) {
      font = ep::kGreen;
      back = ep::kRed;
    } else if (i == hovered) {
      font = ep::kBlue;
      back = ep::kGreen;
    }
    ep::Text(x + 68, Top + 53 + 35 * j, Names[k], {.lineHeight = 16, .wrap = 16 * n, .font = font, .back = back});
    ep::Text(x + 158, Top + 53 + 35 * j, std::to_string(kFamousShopItems[k].price), {.lineHeight = 16, .wrap = 100});
  }
  // The chosen item's description takes precedence; hovering shows one only while nothing is
  // chosen.
  if (Chosen > 0) describe(Chosen);
  else if (hovered != 0) describe(hovered);
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Trov_Famous_BuyItem::Buy() {
  // Pressing the button before choosing an item does nothing; the check also protects the table
  // index below.
  if (Chosen < 1 || Chosen > 8) return;
  const FamousShopItem& item = kFamousShopItems[static_cast<std::size_t>(Chosen - 1)];
  if (Spoils() < item.price) return ep::Note("战利金金额不足"_gbk);
  AddToShortcutBar(item.id, 0, ItemRecord(item.id).kind);
  // The last byte before the id separates the two purchases that share this request: 3 for an
  // item, 2 for a champion.
  ep::SendRaw(Bytes{'\x31', '\x1C', '\x03'} + LeWord(item.id));
  Close();
}

void Trov_Famous_BuyItem::Close() { CloseRegistered(*this, W::FamousBuyItem); }

// ---- registration ----

Trov_SelFamousFight_Num* FamousMatchChoice() {
  // The cast relies on the registration below, which ties this key to exactly this class. A null
  // instance stays null, so callers must test the result.
  return static_cast<Trov_SelFamousFight_Num*>(WindowInstance(W::FamousMatchChoice));
}
Trov_RankPop* FamousMatchList() { return static_cast<Trov_RankPop*>(WindowInstance(W::FamousMatchList)); }
Trov_FamousFight* FamousFightWindow() { return static_cast<Trov_FamousFight*>(WindowInstance(W::FamousFight)); }

void RegisterClanBattleWindows() {
  // The match list takes no modal hold when shown, as it opens beside the choice window that
  // already has it. The other kinds become focused and modal at once.
  const auto none = [](Tqe_GrBasic&, std::int32_t, std::int32_t) {};
  const auto modal = [](Tqe_GrBasic& w, std::int32_t, std::int32_t) { ShowFocusedAndModal(w); };
  RegisterWindowKind(W::FamousMatchChoice, {[] { return std::make_unique<Trov_SelFamousFight_Num>(); }, modal});
  RegisterWindowKind(W::FamousMatchList, {[] { return std::make_unique<Trov_RankPop>(); }, none});
  RegisterWindowKind(W::FamousFight, {[] { return std::make_unique<Trov_FamousFight>(); }, modal});
  RegisterWindowKind(W::FamousSelectNpc, {[] { return std::make_unique<Trov_FamousSelNpc>(); }, modal});
  RegisterWindowKind(W::FamousBuyItem, {[] { return std::make_unique<Trov_Famous_BuyItem>(); }, modal});
}

void FillClanBattlePorts() {
  // Each port looks its window up again when called, so none of them keeps a pointer to a window
  // that has since closed.
  ClanBattlePorts& ports = ClanBattlePortSet();
  ports.matchChoiceExists = [] { return FamousMatchChoice() != nullptr; };
  ports.openMatchChoice = [](const FamousMatchTable& matches) {
    EnsureWindow(W::FamousMatchChoice);
    if (Trov_SelFamousFight_Num* choice = FamousMatchChoice()) {
      // The matches are filled in before the window is shown, so its first frame already has them.
      choice->FillMatches(matches);
      ShowFocusedAndModal(*choice);
    }
  };
  // The pointer leads into the window itself and is valid only while that window exists; fetch it
  // anew for each use. Null means there is no camp window.
  ports.campWindow = []() -> FamousCampTable* {
    Trov_FamousFight* window = FamousFightWindow();
    return window != nullptr ? &window->Table : nullptr;
  };
  // The same pointer as above, but the window is made first if needed.
  ports.createCampWindow = []() -> FamousCampTable* {
    EnsureWindow(W::FamousFight);
    Trov_FamousFight* window = FamousFightWindow();
    return window != nullptr ? &window->Table : nullptr;
  };
  ports.showCampWindow = [] {
    if (Trov_FamousFight* window = FamousFightWindow()) window->ShowModal();
  };
  ports.ownCampTaken = [](std::uint8_t camp) {
    if (Trov_FamousFight* window = FamousFightWindow()) window->OwnCampTaken(camp);
  };
  // Goes through the same path as the leave button, so it may send a leave request before the
  // window closes.
  ports.leaveCampWindow = [] {
    if (Trov_FamousFight* window = FamousFightWindow()) window->Leave();
  };
}

}  // namespace xv
