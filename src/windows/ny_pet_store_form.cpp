/*
 * Keeps the pet store's goods and runs the window that sells them. Open refills the goods from the
 * item table and resets the view; the cells then read the shared goods list through PetStore() and
 * the window's FirstRow, so scrolling changes one number and moves no cell. A press on a cell ends
 * in SelectGoods, which sets figure, price and the 1-based Selection that OnBuy sends. Goods list
 * and window live in two function statics, made together and released together by
 * DestroyPetStoreForm.
 */
#include "windows/ny_pet_store_form.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "world/characters/role/item_list_kinds.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// The order matters: a kind's place here is its position in the goods list, and that position plus
// 1 is what a purchase sends. 52006 stands at position 4 and goes out as 5, so a kind put in
// before it would shift the number.
constexpr std::array<std::uint16_t, 14> kStoreKinds = {52001, 52002, 52003, 52004, 52006, 52007, 52011,
                                                       52012, 52013, 52014, 52015, 52017, 52018, 52019};
constexpr std::uint16_t kStoreBlue = 0x001F, kStoreHint = 0xA815, kStoreGrey = 0x0841;
constexpr std::uint8_t kCategoryOfFourthList = 42;

std::unique_ptr<Tny_PetStoreForm>& PetStoreInstance() {
  static std::unique_ptr<Tny_PetStoreForm> instance;
  return instance;
}

std::unique_ptr<Tny_PetStore>& PetStoreGoods() {
  static std::unique_ptr<Tny_PetStore> goods;
  return goods;
}

Tny_PetStore& GoodsMadeOnce() {
  if (!PetStoreGoods()) PetStoreGoods() = std::make_unique<Tny_PetStore>();
  return *PetStoreGoods();
}

std::string OwnMoneyText() {
  const Tqe_Role* role = Role();
  return std::to_string(role != nullptr ? role->Money : 0);
}

}  // namespace

// The parameters come in another order than the record's fields: price is third here but lands
// last, in Extra.
void Tny_PetStore::AddGoods(std::uint16_t itemId, std::uint16_t value, std::int32_t price, std::uint8_t sub) {
  if (GoodsCount < 0 || GoodsCount >= static_cast<std::int32_t>(kGoods)) return;
  Goods[static_cast<std::size_t>(GoodsCount++)] = {itemId, value, sub, price};
}

void Tny_PetStore::ClearGoods() {
  // Emptying all hundred records, not just the count, is what blanks the cells: they go by Id 0
  // and never look at GoodsCount.
  Goods = {};
  GoodsCount = 0;
}

int Tny_PetStore::ListKindOf(std::uint8_t category) {
  if (IsItemListKind1(category)) return 0;
  if (IsItemListKind2(category)) return 1;
  if (IsItemListKind3(category)) return 2;
  // Category 42 is tested last, so it gives 4 only if none of the three list checks has claimed
  // it.
  return category == kCategoryOfFourthList ? 4 : 3;
}

Tny_PetStoreForm::Tny_PetStoreForm() {
  SetBounds(130, 60, 536, 425);
  Picture = MenuPicture("pad017");
  UpButton = &AddPictureButton(*this, 249, 135, 17, 20, MenuPicture("pad018"));
  UpButton->OnClick = [this] { RowUp(); };
  DownButton = &AddPictureButton(*this, 249, 274, 17, 20, MenuPicture("pad019"));
  DownButton->OnClick = [this] { RowDown(); };
  Thumb = &AddVerticalThumb(
      *this, {245, kThumbTop, 10, 10, kThumbBottom}, MenuPicture("scr003"), [this] { ThumbDragged(); },
      [this] { PlaceThumb(); });
  Thumb->SetVisible(true);
  BuyButton = &AddPictureButton(*this, 136, 348, 74, 30, MenuPicture("pad020"));
  BuyButton->OnClick = [this] { OnBuy(); };
  ClearButton = &AddPictureButton(*this, 324, 348, 74, 30, MenuPicture("pad021"));
  ClearButton->OnClick = [this] { OnClearSelection(); };
  Tqe_CloseButton& close = NewChild<Tqe_CloseButton>();
  close.SetBounds(471, 44, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.SetVisible(true);
  CloseButton = &close;
  // The loop runs over the addresses of the two members, so comparing label with &MoneyLabel tells
  // which one is being placed.
  for (Tqe_FixedLabel** label : {&MoneyLabel, &PriceLabel}) {
    *label = &NewChild<Tqe_FixedLabel>();
    (*label)->SetBounds(label == &MoneyLabel ? 110 : 355, label == &MoneyLabel ? 91 : 270, 100, 16);
    (*label)->SetAlignment(2);
    (*label)->SetFontColor(kStoreGrey);
    (*label)->SetBackColor(0);
    (*label)->SetFontSize(1);
    (*label)->SetVisible(true);
  }
  MoneyLabel->SetCaption(OwnMoneyText());
  GoodsMadeOnce();
  // Reset writes to both labels, so it has to come after the loop that makes them.
  Reset();
  for (int r = 0; r < kVisibleRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      Tny_PetItemImage& cell = NewChild<Tny_PetItemImage>(0, c, r);
      cell.SetBounds(45 + 40 * c, 133 + 40 * r, 36, 36);
      // Asked for at each lookup rather than stored in the cell, so a changed FirstRow shows at
      // the next paint.
      cell.firstRow = [this] { return FirstRow; };
      cell.recordAt = [](std::int32_t, std::int32_t index) -> const PetItemRecord* {
        const Tny_PetStore* goods = PetStore();
        return goods != nullptr ? &goods->Goods[static_cast<std::size_t>(index)] : nullptr;
      };
      cell.leftPressed = [this](std::int32_t index) { SelectGoods(index); };
      Cells[static_cast<std::size_t>(r * kColumns + c)] = &cell;
    }
}

void Tny_PetStoreForm::Reset() {
  FirstRow = 0;
  Selection = 0;
  Preview.Reset(GameTickMs());
  Price = 0;
  MoneyLabel->SetCaption(OwnMoneyText());
  PriceLabel->SetCaption({});
}

// The order counts: Reset puts FirstRow back to 0 and FillGoods sets Rows, and PlaceThumb needs
// both.
void Tny_PetStoreForm::Open() {
  ++Openings;
  Reset();
  FillGoods();
  PlaceThumb();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// With a menu handler the modal state is released and the hiding is left to its queue; without one
// the window is hidden at once.
void Tny_PetStoreForm::Close() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

void Tny_PetStoreForm::FillGoods() {
  Tny_PetStore& goods = GoodsMadeOnce();
  goods.ClearGoods();
  for (const std::uint16_t kind : kStoreKinds) {
    const ItemData& row = ItemRecord(kind);
    goods.AddGoods(kind, 0, row.price, row.fullValue);
  }
  VisibleRows = kVisibleRows;
  // The fourteen kinds give 14 / 5 = 2 full rows and a remainder, so Rows is 2 + 4 = 6 and
  // FirstRow can run from 0 to 6 - 4 = 2.
  Rows = goods.GoodsCount / kColumns + (goods.GoodsCount % kColumns != 0 ? 4 : 3);
}

// Only the position's range is checked here; that a record is there is ensured by the store cell,
// which passes on a press only when it shows one.
void Tny_PetStoreForm::SelectGoods(std::int32_t position) {
  const Tny_PetStore* goods = PetStore();
  if (goods == nullptr || position < 0 || position >= static_cast<std::int32_t>(Tny_PetStore::kGoods)) return;
  const PetItemRecord& r = goods->Goods[static_cast<std::size_t>(position)];
  Preview.Figure = Tqe_Role::PetSpriteOfKind(r.Id);
  Price = r.Extra;
  PriceLabel->SetCaption(std::to_string(Price));
  // Stored 1-based so that 0 can mean nothing selected; the largest value, 100, fits the byte.
  Selection = static_cast<std::uint8_t>(position + 1);
}

void Tny_PetStoreForm::OnBuy() {
  // Without a selection, a stage or a sender nothing is sent.
  if (Selection != 0)
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
      stage->MsgSender()->SendPetStoreCommand(1, Selection);
  Close();
}

void Tny_PetStoreForm::OnClearSelection() {
  Preview.Figure = 0;
  Selection = 0;
  PriceLabel->SetCaption({});
}

void Tny_PetStoreForm::RowUp() {
  if (FirstRow >= 1) --FirstRow;
  PlaceThumb();
}

void Tny_PetStoreForm::RowDown() {
  if (FirstRow < Rows - VisibleRows) ++FirstRow;
  PlaceThumb();
}

// Row to thumb: with 6 rows, 4 of them visible, row 1 puts the thumb at 155 + 100 * 1 / 2 = 205.
// The span check keeps the division from meeting zero.
void Tny_PetStoreForm::PlaceThumb() {
  if (Rows == VisibleRows) return;
  const std::int32_t span = Rows - VisibleRows;
  if (span <= 0) return;
  Thumb->Top = kThumbTop + (kThumbBottom - kThumbTop) * FirstRow / span;
}

// The reverse of PlaceThumb, rounding down: with a span of 2, a thumb at 204 gives 49 * 2 / 100 =
// 0 and one at 205 gives row 1. Multiplying before dividing keeps the fraction from being lost.
void Tny_PetStoreForm::ThumbDragged() {
  FirstRow = std::max(0, (Thumb->Top - kThumbTop) * (Rows - VisibleRows) / (kThumbBottom - kThumbTop));
}

void Tny_PetStoreForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
}

void Tny_PetStoreForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  Preview.Draw(PetPreviewPlace::StoreWindow, Left, Top, GameTickMs());
  DrawSmallText(Left + 170, Top + 33, "欲购买Q宝请点选Q宝小图"_gbk, LineLook(kStoreHint, 240, 0, 12));
  DrawSmallText(Left + 73, Top + 91, "钱财"_gbk, LineLook(kStoreBlue, 40, 0, 12));
  DrawSmallText(Left + 216, Top + 91, "两"_gbk, LineLook(kStoreBlue, 20, 0, 12));
  if (Selection != 0) {
    DrawSmallText(Left + 320, Top + 270, "价钱"_gbk, LineLook(kStoreBlue, 40, 0, 12));
    DrawSmallText(Left + 464, Top + 270, "两"_gbk, LineLook(kStoreBlue, 20, 0, 12));
  }
  // The window claims the hit before the base class runs, and the base call stays last so that
  // what it paints lies over the background and texts.
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Tny_PetStore* PetStore() { return PetStoreGoods().get(); }
Tny_PetStoreForm* PetStoreForm() { return PetStoreInstance().get(); }

// The instance is stored only once the constructor has finished, so PetStoreForm() still gives
// null while the window is being built.
Tny_PetStoreForm& PetStoreFormMadeOnce() {
  if (!PetStoreInstance()) {
    PetStoreInstance() = std::make_unique<Tny_PetStoreForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(PetStoreInstance().get());
  }
  return *PetStoreInstance();
}

// The handler has to let go of the window, first as modal and then as a member, while the pointer
// is still valid; only then are window and goods released.
void DestroyPetStoreForm() {
  if (!PetStoreInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    if (handler->ModalWindow == PetStoreInstance().get()) handler->SetModal(false, nullptr);
    handler->RemoveWindow(PetStoreInstance().get());
  }
  PetStoreInstance().reset();
  PetStoreGoods().reset();
}

}  // namespace xv
