/*
 * Opens the bank, logistics and escort menus from carried items and runs the line the player
 * clicks. An item-use row calls one of the UsePortable functions, which checks whether the service
 * may open now, puts the menu into a single shared slot and shows it as modal. A click is mapped
 * to a zero-based line and handed to the menu's RunLine, whose result decides whether the window
 * closes and is freed. The slot owns the window while the menu handler knows it by raw pointer, so
 * the window has to leave the handler before it is freed.
 */
#include "features/economy/convenience_windows.h"

#include <memory>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "features/economy/bank.h"
#include "features/economy/economy_windows.h"
#include "features/economy/escort.h"
#include "features/economy/mail.h"
#include "resources/qe_chinese.h"
#include "screens/screen_drawing.h"
#include "ui/qe_menu_handler.h"
#include "windows/item_use.h"
#include "windows/qe_item_form.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kMoneyLocked = "钱装上锁，请开通手机锁"_gbk;
constexpr std::string_view kSpecialScene = "特殊场景不能使用此物品"_gbk;
constexpr std::string_view kNotInBattle = "战斗中不能使用此物品"_gbk;
constexpr std::uint16_t kMenuLineInk = 0xFFFF, kMenuLineHover = 0xF800, kMenuTitleInk = 2016;
constexpr int kSpecialSceneA = 1744, kSpecialSceneB = 1755;

// One slot serves all three menus, so at most one of them exists at a time.
std::unique_ptr<Tmir_ConvenienceForm>& Instance() {
  static std::unique_ptr<Tmir_ConvenienceForm> window;
  return window;
}

// A link that was never set counts as no, so its check does not block the service.
bool MenuLinkSays(const std::function<bool()>& f) { return f && f(); }

// With no role present the action counts as allowed.
bool ActionAllowed() {
  Tqe_Role* role = Role();
  return role == nullptr || role->AllowAction();
}

template <typename W>
void OpenMenu() {
  // The window is made and registered only when the slot is empty; otherwise the one already there
  // is shown again.
  if (!Instance()) {
    Instance() = std::make_unique<W>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(Instance().get());
  }
  Instance()->ShowModal();
}

void UseFromBag(std::int32_t bagIndex) {
  if (Tqe_Role* role = Role()) role->UseItem(3, bagIndex, 0);
}

// The inventory closes once the service's menu has opened; a refusal leaves it open.
UseOutcome HideInventoryIf(bool opened, const ItemUse& use) {
  if (Tqe_MenuHandler* handler = MenuHandler(); opened && handler != nullptr && use.form != nullptr)
    handler->QueueHide(use.form);
  // Done is returned after a refusal too; only the hiding of the inventory depends on opened.
  return UseOutcome::Done;
}
UseOutcome UseBankRow(const ItemUse& use) { return HideInventoryIf(UsePortableBank(use.row), use); }
UseOutcome UseLogisticsRow(const ItemUse& use) { return HideInventoryIf(UsePortableLogistics(use.row), use); }
UseOutcome UseEscortRow(const ItemUse& use) { return HideInventoryIf(UsePortableEscort(use.row), use); }

constexpr const char* kConvenienceFamily = "convenience services";
constexpr ItemUseRow kConvenienceRows[] = {{kPortableBank, kPortableBank, UseBankRow, kConvenienceFamily},
                                           {kPortableBank2, kPortableBank2, UseBankRow, kConvenienceFamily},
                                           {58518, 58518, UseEscortRow, kConvenienceFamily},
                                           {58519, 58519, UseLogisticsRow, kConvenienceFamily}};

}  // namespace

ConvenienceLinks& ConvenienceLinkSet() {
  static ConvenienceLinks links;
  return links;
}

Tmir_ConvenienceForm* ConvenienceWindow() { return Instance().get(); }

// Remembers which menu line sent the shared logistics request: 1 to authorise a player, 2 to
// withdraw an authorisation, 3 to query the list, and 0 when none is noted.
std::uint8_t& LogisticsMode() {
  static std::uint8_t mode = 0;
  return mode;
}

Tmir_ConvenienceForm::Tmir_ConvenienceForm(std::string_view title, std::vector<std::string_view> lines) : Title(title) {
  SetBounds(92, 12, 599, 422);
  BorderWidth = 8;
  Picture = MenuPicture("alf001");
  for (std::string_view line : lines) Lines.emplace_back(line);
}

void Tmir_ConvenienceForm::ShowModal() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void Tmir_ConvenienceForm::CloseAndFree() {
  // Moving the pointer out empties the slot first, so the next OpenMenu builds a new window. The
  // local owner frees this object at the latest on return, so a caller must not touch the form
  // afterwards.
  std::unique_ptr<Tmir_ConvenienceForm> window = std::move(Instance());
  DropEconomyWindow(window);
}

// Rows are 28 pixels apart but only the first 13 of each react, so a point in the gap gives -1.
// Row 1 covers Top + 128 up to but not including Top + 141. The width follows the text length: a
// line of size 10 reaches from Left + 80 to Left + 170.
std::int32_t Tmir_ConvenienceForm::LineAt(std::int32_t x, std::int32_t y) const {
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    const auto row = static_cast<std::int32_t>(i);
    const std::int32_t left = Left + 80, right = Left + 70 + 10 * static_cast<std::int32_t>(Lines[i].size());
    const std::int32_t top = Top + 100 + 28 * row, bottom = Top + 113 + 28 * row;
    if (x >= left && x < right && y >= top && y < bottom) return row;
  }
  return -1;
}

void Tmir_ConvenienceForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const std::int32_t line = LineAt(x, y);
  if (line < 0) return;
  // True from RunLine means the menu is finished. Closing stays the last step because it frees
  // this window.
  if (RunLine(line)) CloseAndFree();
}

void Tmir_ConvenienceForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
}

void Tmir_ConvenienceForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawLargeText(Left + 221, Top + 50, Title, LineLook(kMenuTitleInk, 154, 0, 16));
  // Uses the same test as a click, so the highlighted line is the one a click would run.
  const std::int32_t hovered = LineAt(handler.PaintMouseX(), handler.PaintMouseY());
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    const auto row = static_cast<std::int32_t>(i);
    DrawSmallText(Left + 80, Top + 100 + 28 * row, Lines[i], LineLook(row == hovered ? kMenuLineHover : kMenuLineInk, 500, 0, 16));
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Tmir_VIBank::Tmir_VIBank()
    : Tmir_ConvenienceForm("便 利 钱 庄"_gbk, {"1. 我想把辛苦赚的钱存起来."_gbk, "2. 我想提领一些现金."_gbk, "3. 我想寄放物品到钱庄"_gbk,
                                               "4. 我想领取寄放的物品"_gbk, "5. 我想汇钱给别人"_gbk, "6. 我想要离开"_gbk}) {}

// Lines count from 0, so the entry labelled 1 is case 0. False keeps the menu open when the role
// may not act now; the leave line falls to the default and just closes.
bool Tmir_VIBank::RunLine(std::int32_t line) {
  Tqe_MsgSender* s = EconomySender();
  switch (line) {
    case 0: BankHandle().AskDepositMoney(); return true;
    case 1:
      if (s != nullptr) s->SendOpenBank();
      // Withdrawing money and fetching stored items send the same open request; Mode is what tells
      // them apart, 0 here and 1 for the storage list.
      BankHandle().Mode = 0;
      return true;
    case 2:
      if (!ActionAllowed()) return false;
      BankHandle().ShowDepositWindow();
      return true;
    case 3:
      if (!ActionAllowed()) return false;
      if (s != nullptr) s->SendOpenBank();
      BankHandle().Mode = 1;
      return true;
    case 4: BankHandle().AskRemittance(); return true;
    default: return true;
  }
}

Tmir_VIExpress::Tmir_VIExpress()
    : Tmir_ConvenienceForm("随 身 物 流"_gbk, {"1. 存放物品."_gbk, "2. 授权可领取物品的玩家."_gbk, "3. 取消授权可领取物品的玩家"_gbk,
                                               "4. 领取其他玩家寄放的物品"_gbk, "5. 查询已寄放物品"_gbk, "6. 查询授权人名单"_gbk,
                                               "7. 我想要离开"_gbk}) {}

void SendLogisticsLine(Tqe_MsgSender& sender, std::int32_t line) {
  switch (line) {
    case 0: sender.SendLogisticsCmd42(); break;
    case 1:
    case 2:
    case 5:
      sender.SendLogisticsCmd47();
      LogisticsMode() = line == 1 ? 1 : line == 2 ? 2 : 3;
      break;
    case 3: sender.SendLogisticsCmd44(); break;
    case 4: sender.SendLogisticsCmd40(); break;
    default: break;
  }
}

bool Tmir_VIExpress::RunLine(std::int32_t line) {
  if (Tqe_MsgSender* s = EconomySender()) SendLogisticsLine(*s, line);
  // Closes the menu for every line, even when there was no sender to use.
  return true;
}

Tmir_VIBodyGuard::Tmir_VIBodyGuard()
    : Tmir_ConvenienceForm("随 身 镖 局"_gbk, {"1. 我想托镖 可以帮我处理一下吗?"_gbk, "2. 请问有托运给我的物品吗?"_gbk, "3. 我想要离开"_gbk}) {}

bool Tmir_VIBodyGuard::RunLine(std::int32_t line) {
  if (line == 0 || line == 1) {
    if (!ActionAllowed()) return false;
    // The agency's consign and receive choices, each with its own handle kind.
    RunEscortService(line == 0 ? 4 : 5);
  }
  return true;
}

bool UsePortableBank(std::int32_t bagIndex) {
  const ConvenienceLinks& links = ConvenienceLinkSet();
  if (MenuLinkSays(links.moneyLocked)) return AddStageNote(kMoneyLocked, 0), false;
  // Without a scene link the id is 0, which matches neither special scene.
  const int scene = links.sceneId ? links.sceneId() : 0;
  if (scene == kSpecialSceneA || scene == kSpecialSceneB) return AddStageNote(kSpecialScene, 0), false;
  if (MenuLinkSays(links.inBattle)) return false;
  // Only the item's index is handed over here. Unlike the other two services, opening this menu
  // does not call UseFromBag, because the portable bank's item is charged with each bank request.
  StartPortableBank(bagIndex);
  OpenMenu<Tmir_VIBank>();
  return true;
}

bool UsePortableLogistics(std::int32_t bagIndex) {
  if (MenuLinkSays(ConvenienceLinkSet().inBattle)) return AddStageNote(kNotInBattle, 0), false;
  OpenMenu<Tmir_VIExpress>();
  // The item is used only once the battle check has passed and the menu is open, so a refusal
  // costs nothing.
  UseFromBag(bagIndex);
  return true;
}

bool UsePortableEscort(std::int32_t bagIndex) {
  if (MenuLinkSays(ConvenienceLinkSet().inBattle)) return AddStageNote(kNotInBattle, 0), false;
  OpenMenu<Tmir_VIBodyGuard>();
  UseFromBag(bagIndex);
  return true;
}

void RegisterConvenienceItemUses() { AddItemUseRows(kConvenienceRows); }

void DiscardConvenienceWindow() {
  if (Instance())
    if (Tqe_MenuHandler* handler = MenuHandler()) {
      // Modal state is released only if this window holds it, so another modal window keeps its
      // own. Both handler steps come before the reset, which would otherwise leave the handler
      // with a dangling pointer.
      if (handler->ModalWindow == Instance().get()) handler->SetModal(false, Instance().get());
      handler->RemoveWindow(Instance().get());
    }
  Instance().reset();
  LogisticsMode() = 0;
}

}  // namespace xv
