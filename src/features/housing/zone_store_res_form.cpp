/*
 * Sells four raw materials through a modal window. The arrow buttons go through ChangeAmount,
 * which updates Amounts and the stored Total; BuyClick compares that total with the role's money,
 * sends the order and closes. The window registry creates and owns the window, and both ways of
 * closing it take it back from there through EndStoreWindow.
 */
#include "features/housing/zone_store_res_form.h"

#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "features/housing/home_handle.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kOrderSub = 15;
constexpr std::uint16_t kStoreCyan = 0x07FF, kStoreYellow = 0xFFE0, kStoreWhite = 0xFFFF;

struct Material {
  std::string_view text;
  std::uint8_t price, code;
};
// The position in this table is also the index into Amounts, the button row and the painted line,
// so all four must stay in step. The code sent to the server is independent of it: row 0 (stone)
// has code 2, row 3 (wood) has code 1.
constexpr std::array<Material, 4> kMaterials{
    {{"石头"_gbk, 1, 2}, {"炭火"_gbk, 1, 4}, {"钢铁"_gbk, 1, 3}, {"木材"_gbk, 1, 1}}};

std::uint32_t StoreOwnMoney() {
  const Tqe_Role* role = Role();
  // Without a role the money counts as 0, so an order with a price is refused.
  return role ? role->Money : 0;
}

void EndStoreWindow() {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->FinishEffect();
  // The instance leaves the registry here and this function owns it until the free is queued. The
  // modal state has to be lifted before the move, while the pointer can still be read.
  std::unique_ptr<Tqe_GrBasic> window = TakeWindowInstance(RegisteredWindow::ZoneStoreRes);
  Tqe_MenuHandler* handler = MenuHandler();
  if (!window || !handler) return;
  handler->SetModal(false, window.get());
  // The buttons close it from their own click.
  handler->QueueFree(std::move(window));
}

}  // namespace

TVex_ZoneStoreResForm::TVex_ZoneStoreResForm() {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  Picture = MenuPicture("add010");
  AddPictureButton(*this, 223, 5, 16, 16, MenuPicture("cls002")).OnClick = [this] { CloseClick(); };
  AddPictureButton(*this, 95, 280, 56, 30, MenuPicture("Buy002")).OnClick = [this] { BuyClick(); };
  // The arrow rows are 20 apart like the text rows in Paint. `k` is captured by value because the
  // clicks come long after the loop has ended.
  for (int k = 0; k < 4; ++k) {
    AddPictureButton(*this, 120, 33 + 20 * k, 12, 12, MenuPicture("scr007")).OnClick = [this, k] { ChangeAmount(k, 1); };
    AddPictureButton(*this, 200, 33 + 20 * k, 12, 12, MenuPicture("scr008")).OnClick = [this, k] { ChangeAmount(k, -1); };
  }
}

void TVex_ZoneStoreResForm::Show() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TVex_ZoneStoreResForm::ChangeAmount(int row, int steps) {
  std::int32_t& amount = Amounts[static_cast<std::size_t>(row)];
  // Two steps up give 20,000; a step down from 0 stays at 0.
  amount = std::max(amount + steps * kStep, 0);
  Total = TotalPrice();
}

std::uint32_t TVex_ZoneStoreResForm::TotalPrice() const {
  std::uint32_t total = 0;
  for (std::size_t k = 0; k < kMaterials.size(); ++k) total += kMaterials[k].price * static_cast<std::uint32_t>(Amounts[k]);
  return total;
}

Bytes TVex_ZoneStoreResForm::OrderBody() const {
  TNetCommon_Write out;
  for (std::size_t k = 0; k < kMaterials.size(); ++k) {
    // Rows without an amount are left out. With 20,000 stone and 10,000 wood the body holds code
    // 2, 20000, code 1, 10000: 10 bytes in all.
    if (Amounts[k] == 0) continue;
    out.WriteByte(kMaterials[k].code);
    out.WriteInteger(Amounts[k]);
  }
  return out.GetBuffer();
}

void TVex_ZoneStoreResForm::BuyClick() {
  // Money equal to the total is enough. A refusal leaves the window open with its amounts, so they
  // can be lowered.
  if (StoreOwnMoney() < Total) return AddStageNote("金钱不足"_gbk);
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendCmd147(kOrderSub, 0, OrderBody());
  EndStoreWindow();
}

void TVex_ZoneStoreResForm::CloseClick() { EndStoreWindow(); }

void TVex_ZoneStoreResForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 20, Top + 15, "材料   价格      数量"_gbk, LineLook(kStoreCyan, 200));
  for (std::size_t k = 0; k < kMaterials.size(); ++k) {
    const auto y = Top + 40 + 20 * static_cast<std::int32_t>(k);
    DrawSmallText(Left + 20, y, kMaterials[k].text, LineLook(kStoreYellow, 60));
    DrawSmallText(Left + 85, y, std::to_string(kMaterials[k].price), LineLook(kStoreWhite, 40));
    DrawSmallText(Left + 140, y, std::to_string(Amounts[k]), LineLook(kStoreWhite, 60));
  }
  DrawSmallText(Left + 20, Top + 130, Bytes("总价:  "_gbk) + std::to_string(Total), LineLook(kStoreCyan, 200));
  // The money is read afresh at each paint and follows changes while the window is open; Total
  // changes through ChangeAmount.
  DrawSmallText(Left + 20, Top + 160, Bytes("身上金钱:  "_gbk) + std::to_string(StoreOwnMoney()), LineLook(kStoreCyan, 200));
}

void TVex_ZoneStoreResForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  Tqe_Form::PaintAndHitTest(handler);
}

void RegisterZoneStoreRes() {
  RegisterWindowKind(RegisteredWindow::ZoneStoreRes,
                     {[] { return std::make_unique<TVex_ZoneStoreResForm>(); },
                      [](Tqe_GrBasic& window, std::int32_t, std::int32_t) {
                        // The registry hands over the base type, so the cast finds the store's own
                        // Show; the two numbers are not used.
                        if (auto* store = dynamic_cast<TVex_ZoneStoreResForm*>(&window)) store->Show();
                      }});
}

}  // namespace xv
