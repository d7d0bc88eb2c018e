/*
 * Lets a guild officer type a member's name and sends the expulsion, or asks for the member list
 * instead. One window at most exists, held in ExpelGangCell: Open makes it or reuses it, and Close
 * empties the cell and hands the window to the menu handler to be freed. The scene carries what
 * outlives the window, namely the member-list flag and the name still awaiting an answer.
 */
#include "features/commands/rov_expel_gang.h"

#include <algorithm>
#include <memory>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "features/commands/command_world.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kExpelLinkLeft = 350, kExpelLinkTop = 350, kExpelLinkRight = 542, kExpelLinkBottom = 362;
constexpr std::int32_t kExpelNameBytes = 16;

std::unique_ptr<TRov_ExpelGang>& ExpelGangCell() {
  static std::unique_ptr<TRov_ExpelGang> cell;
  return cell;
}

bool OverExpelLink(std::int32_t x, std::int32_t y) {
  // The edges are half open, x from 350 to 541 and y from 350 to 361. These are screen
  // coordinates, not offsets from the window, and PaintAndHitTest draws the link's text at the
  // same corner.
  return x >= kExpelLinkLeft && x < kExpelLinkRight && y >= kExpelLinkTop && y < kExpelLinkBottom;
}

}  // namespace

TRov_ExpelGang::TRov_ExpelGang() {
  SetBounds(300, 200, 238, 200);
  SetBorderWidth(8);
  Picture = MenuPicture("add003");
  Tqe_Editor& editor = NewChild<Tqe_Editor>();
  editor.SetBounds(30, 45, 140, 32);
  editor.SetMaxLength(kExpelNameBytes);
  editor.Picture = MenuPicture("yes003");
  editor.FontColor = 0xFFE0;
  editor.BackColor = 0;
  // Enter does the same as the left button, so both ways pass through the checks in Confirm.
  editor.OnEnter = [this](std::uint16_t&, ShiftState) { Confirm(); };
  editor.SetVisible(true);
  NameEditor = &editor;
  AddPictureButton(*this, 30, 92, 48, 20, LetteredPicture("flw002")).OnClick = [this] { Confirm(); };
  AddPictureButton(*this, 112, 92, 48, 20, LetteredPicture("flw003")).OnClick = [] { Close(); };
}

TRov_ExpelGang* TRov_ExpelGang::Instance() { return ExpelGangCell().get(); }

TRov_ExpelGang& TRov_ExpelGang::Open() {
  auto& cell = ExpelGangCell();
  if (!cell) {
    cell = std::make_unique<TRov_ExpelGang>();
    // Cleared only when the window is made, so showing one that is already open keeps the flag.
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->ExpelListRequested = 0;
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(cell.get());
  }
  cell->ShowModal();
  return *cell;
}

void TRov_ExpelGang::ShowModal() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(NameEditor);
    handler->SetModal(true, this);
  }
}

void TRov_ExpelGang::Close() {
  // The cell is emptied first, so Instance gives null at once and a second Close returns early.
  // The freeing is queued because Close is reached from the window's own buttons, whose handlers
  // are still running.
  std::unique_ptr<TRov_ExpelGang> window = std::move(ExpelGangCell());
  if (!window) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window.get());
    handler->RemoveWindow(window.get());
    handler->QueueFree(std::move(window));
  }
}

void TRov_ExpelGang::Confirm() {
  const Bytes name = NameEditor->Text;
  // An empty name counts as giving up: the window closes and nothing is sent.
  if (name.empty()) return Close();
  Tqe_MsgSender* sender = commands::Sender();
  const Tqe_PlayerManager* players = PlayerManager();
  const Tqe_Player* player = players != nullptr ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
  if (player == nullptr) {
    // The server finds the name itself; the notice of its answer names it.
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->PendingPlayerName = name;
    if (sender != nullptr) sender->SendCmd80(0, name);
    return Close();
  }
  const Tqe_Role* role = Role();
  const std::uint16_t ownOrg = role != nullptr ? role->GetOrgId() : 0;
  // This refusal and the next leave the window open, so another name can be typed.
  if (player->OrgId != ownOrg) return commands::Note("此人不是帮内人"_gbk);
  const Tqe_OrgManager* orgs = OrgManager();
  const Tqe_Organization* org = orgs != nullptr ? orgs->OrgAt(orgs->IndexOfId(ownOrg)) : nullptr;
  // Seated members are the officers, whom this window does not expel.
  if (org != nullptr && std::find(org->Members.begin(), org->Members.end(), player->Id) != org->Members.end())
    return commands::Note("此人不是帮众"_gbk);
  // A known player is sent by id with an empty name, an unknown one by id 0 with the name.
  if (sender != nullptr) sender->SendCmd80(static_cast<std::uint32_t>(player->Id), {});
  Close();
}

void TRov_ExpelGang::AskMemberList() {
  // Marks the list as asked for from this window before the request leaves.
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->ExpelListRequested = 1;
  if (Tqe_MsgSender* sender = commands::Sender()) sender->SendOrgCommand7();
  Close();
}

void TRov_ExpelGang::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (OverExpelLink(x, y)) AskMemberList();
}

void TRov_ExpelGang::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void TRov_ExpelGang::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawSmallText(Left + 20, Top + 20, "请输入要开除的帮众名称"_gbk, LineLook(31, 264, 0, 12));
  const bool over = OverExpelLink(handler.PaintMouseX(), handler.PaintMouseY());
  DrawSmallText(kExpelLinkLeft, kExpelLinkTop, "列出所有帮众名单"_gbk,
                over ? LineLook(31, 192, 2016, 12) : LineLook(0xF800, 192, 0, 12));
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
