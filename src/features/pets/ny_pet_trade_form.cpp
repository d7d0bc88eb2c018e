/*
 * Runs the trade of a pet for items and money between its owner (side 1) and a partner (side 2),
 * with a second window in which the partner picks bag items to offer. Button handlers send
 * requests and do not touch the offered lists, the money or the role; those change in AddEntry,
 * RemoveEntry, SetMoney, Conclude and Cancel. The partner's items leave the bag when they are
 * listed, so they must be given back by RemoveEntry or Cancel before a Reset blanks the lists. In
 * the chooser, picked entries stay in the bag under a set-aside state until they are sent or
 * returned.
 */
#include "features/pets/ny_pet_trade_form.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "screens/qe_close_button.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/qe_tab_button.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kFirstPet = 52001, kLastPet = 52019;
constexpr std::uint16_t kNameBlue = 0x001F, kLabelYellow = 0xFFE0, kValueWhite = 0xFFFF, kValueRed = 0xF800;
constexpr std::uint8_t kOwnerSide = 1, kPartnerSide = 2;
constexpr std::uint8_t kOfferAdd = 1, kOfferWithdraw = 2;

std::unique_ptr<Tny_PetTradeForm>& TradeInstance() {
  static std::unique_ptr<Tny_PetTradeForm> instance;
  return instance;
}
std::unique_ptr<Tny_ItemSelectForm>& ChooserInstance() {
  static std::unique_ptr<Tny_ItemSelectForm> instance;
  return instance;
}

Tqe_MsgSender* TradeSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// A 6-byte offer entry: id, value, sub byte and the count 1.
Bytes OfferEntry(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  return PackWord(id) + PackWord(value) + Bytes(1, static_cast<char>(sub)) + Bytes(1, '\x01');
}

void ModalOn(Tqe_GrBasic* window) {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(window);
    handler->SetModal(true, window);
  }
}

void ModalOffAndHide(Tqe_GrBasic* window) {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window);
    handler->QueueHide(window);
  } else {
    window->SetVisible(false);
  }
}

}  // namespace

Tny_PetTradeForm::Tny_PetTradeForm() {
  SetBounds(150, 50, 536, 425);
  Picture = MenuPicture("pad012");
  SetVisible(true);
  TrackPicture = MenuPicture("scr004");
  AddPictureButton(*this, 477, 45, 16, 16, MenuPicture("cls002")).OnClick = [this] { OnCloseClick(); };
  AddPictureButton(*this, 73, 329, 21, 17, MenuPicture("pad013")).OnClick = [this] { PagePrev(); };
  AddPictureButton(*this, 280, 329, 21, 17, MenuPicture("pad014")).OnClick = [this] { PageNext(); };
  AddPictureButton(*this, 145, 368, 76, 30, MenuPicture("pad015")).OnClick = [this] { OnConfirm(); };
  AddPictureButton(*this, 322, 367, 76, 30, MenuPicture("pad016")).OnClick = [this] { OnCancelClick(); };
  AddPictureButton(*this, 417, 329, 38, 23, LetteredPicture("sil001")).OnClick = [this] { OnMoney(); };
  AddPictureButton(*this, 443, 74, 24, 38, MenuPicture("pad23")).OnClick = [this] { OnOfferItems(); };
  AddPictureButton(*this, 445, 116, 17, 20, MenuPicture("pad018")).OnClick = [this] { ItemRowUp(); };
  AddPictureButton(*this, 445, 301, 17, 20, MenuPicture("pad019")).OnClick = [this] { ItemRowDown(); };
  // One loop builds both thumbs and stores each in its own field. Dragging turns the thumb's
  // position into a page or row; releasing puts the thumb back on the exact spot for that page or
  // row.
  for (Tqe_ScrollButton** thumb : {&PageThumb, &ItemThumb}) {
    const bool page = thumb == &PageThumb;
    Tqe_ScrollButton& t = NewChild<Tqe_ScrollButton>();
    t.SetBounds(page ? kPageThumbLeft : 443, page ? 330 : kItemThumbTop, 10, 10);
    t.Picture = MenuPicture("scr003");
    t.Orientation = page ? 0 : 1;
    t.SetMinPos(page ? kPageThumbLeft : kItemThumbTop);
    t.SetMaxPos(page ? kPageThumbRight : kItemThumbBottom);
    t.OnMove = page ? std::function<void()>([this] { PageThumbDragged(); }) : std::function<void()>([this] { ItemThumbDragged(); });
    t.OnRelease = page ? std::function<void()>([this] { PlacePageThumb(); }) : std::function<void()>([this] { PlaceItemThumb(); });
    t.SetVisible(true);
    *thumb = &t;
  }
  MoneyLabel = &NewChild<Tqe_FixedLabel>();
  MoneyLabel->SetBounds(313, 333, 100, 16);
  MoneyLabel->SetFontColor(0x0841);
  MoneyLabel->SetBackColor(0);
  MoneyLabel->SetAlignment(2);
  // Glyph mode 1: the medium glyphs (a fixed label draws no outline).
  MoneyLabel->SetFontSize(1);
  MoneyLabel->SetVisible(true);
  for (int c = 0; c < kCellColumns; ++c)
    for (int r = 0; r < kCellRows; ++r) {
      // The cells hold no records of their own: they ask for the first row, the record and the
      // editing flag through these callbacks, so changes to the lists need no cell update. An
      // index outside the list yields null.
      Tny_PetItemImage& cell = NewChild<Tny_PetItemImage>(2, c, r);
      cell.SetBounds(358 + 40 * c, 76 + 40 * r, 36, 36);
      cell.firstRow = [this] { return FirstItemRow; };
      cell.recordAt = [this](std::int32_t, std::int32_t index) -> const PetItemRecord* {
        return index >= 0 && index < static_cast<std::int32_t>(kListRoom) ? &Items[static_cast<std::size_t>(index)] : nullptr;
      };
      cell.editing = [this] { return Editing; };
      cell.rightPressed = [this](std::int32_t index) { WithdrawEntry(index); };
    }
  // Must come after the label is made, because Reset sets its caption.
  Reset();
}

// Blanks the lists without giving anything back to the bag, so offered items have to be returned
// beforehand. Side is not touched; Open sets it right after.
void Tny_PetTradeForm::Reset() {
  FirstItemRow = 0;
  Pet = {};
  MoodKind = SickFlag = 0;
  Page = 1;
  PageCount = 3;
  Preview.Reset(GameTickMs());
  Money = 0;
  Items = {};
  Pets = {};
  ItemCount = PetCount = 0;
  MoneyLabel->SetCaption("");
  InTrade = true;
  Editing = true;
}

void Tny_PetTradeForm::Open(std::uint8_t side) {
  Reset();
  Side = side;
  SetVisible(true);
  ModalOn(this);
}

void Tny_PetTradeForm::Close() { ModalOffAndHide(this); }

void Tny_PetTradeForm::SetPet(const PetTradeValues& pet, std::string_view ownerName, std::string_view partnerName) {
  Pet = pet;
  Preview.Figure = Tqe_Role::PetSpriteOfKind(pet.kind);
  // Below 25 is angry (3), 25 to 49 sad (4), 50 to 75 normal (0), 76 to 100 happy (2), and
  // anything above 100 counts as normal again. DrawTradeInfo picks the word and colour by these
  // numbers.
  MoodKind = pet.mood < 25 ? 3 : pet.mood < 50 ? 4 : pet.mood <= 75 ? 0 : pet.mood <= 100 ? 2 : 0;
  SickFlag = pet.sickness == 1 ? 1 : 0;
  OwnerName = Bytes(ownerName);
  PartnerName = Bytes(partnerName);
}

bool Tny_PetTradeForm::IsPetKind(std::uint16_t id) { return id >= kFirstPet && id <= kLastPet; }

void Tny_PetTradeForm::RecountRows() {
  VisibleItemRows = kCellRows;
  // Half the item count rounded up, plus five: 7 items give 3 + 6 = 9 rows, and 8 items give 4 + 5
  // = 9 as well.
  ItemRows = ItemCount / 2 + (ItemCount % 2 != 0 ? 6 : 5);
}

// Id 0 marks an empty slot, so it cannot be added, and the first empty slot is reused after a
// withdrawal. A full list drops the entry before the bag is touched. On the partner's side a
// listed item is taken from the role's Ready items; a pet entry takes nothing from the role.
void Tny_PetTradeForm::AddEntry(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  if (id == 0) return;
  const bool pet = IsPetKind(id);
  EntryList& list = pet ? Pets : Items;
  const auto slot = std::find_if(list.begin(), list.end(), [](const PetItemRecord& r) { return r.Id == 0; });
  if (slot == list.end()) {
    LogInfo("pet trade: the " + std::string(pet ? "pet" : "item") + " list is full; item " + std::to_string(id) + " dropped");
    return;
  }
  *slot = {id, value, sub, 0};
  ++(pet ? PetCount : ItemCount);
  if (!pet && Side == kPartnerSide)
    if (Tqe_Role* role = Role()) role->RemoveItem({id, value, sub}, ItemState::Ready);
  RecountRows();
}

// Id, value and sub byte must all match, and the id test keeps a call with zeros from matching an
// empty slot. The slot is blanked, not closed up, so the other entries keep the indices their
// cells use. The partner gets the item back in the bag.
void Tny_PetTradeForm::RemoveEntry(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  const auto slot = std::find_if(Items.begin(), Items.end(),
                                 [&](const PetItemRecord& r) { return r.Id == id && r.Value == value && r.Sub == sub && id != 0; });
  if (slot == Items.end()) return;
  *slot = {};
  --ItemCount;
  if (Side == kPartnerSide)
    if (Tqe_Role* role = Role()) role->AddItem({id, value, sub}, ItemState::Ready);
  RecountRows();
}

void Tny_PetTradeForm::SetMoney(std::uint32_t amount) {
  Money = amount;
  MoneyLabel->SetCaption(std::to_string(amount));
}

// Sends a request and leaves the entry listed; RemoveEntry is what takes it out. The owner's side
// cannot withdraw, since the items are the partner's.
void Tny_PetTradeForm::WithdrawEntry(std::int32_t slot) {
  if (Side == kOwnerSide || slot < 0 || slot >= static_cast<std::int32_t>(kListRoom)) return;
  const PetItemRecord& r = Items[static_cast<std::size_t>(slot)];
  if (r.Id == 0) return;
  if (Tqe_MsgSender* sender = TradeSender()) sender->SendPetTradeOffer(kOfferWithdraw, OfferEntry(r.Id, r.Value, r.Sub));
}

// The search is itself the release: it looks for the set-aside state that AddFromBag wrote, so id,
// value and sub byte must be the ones marked there.
void Tny_PetTradeForm::ClearTradeMark(std::uint16_t id, std::uint16_t value, std::uint8_t sub) { FindBagItemSlot(id, value, sub); }

// The partner alone gave up items when they were listed, so the owner's side returns at once. Each
// entry is blanked as it is returned, so a second call gives nothing twice.
void Tny_PetTradeForm::ReturnOfferedItems() {
  if (Side != kPartnerSide) return;
  Tqe_Role* role = Role();
  for (PetItemRecord& r : Items) {
    if (r.Id == 0) continue;
    if (role != nullptr) role->AddItem({r.Id, r.Value, r.Sub}, ItemState::Ready);
    r = {};
  }
  ItemCount = 0;
}

// The owner receives the money and the items, the partner pays and receives the pet. The partner's
// items need no step here because AddEntry already took them from the bag. Entries are blanked as
// they are handed over, so they cannot be received again.
void Tny_PetTradeForm::Conclude() {
  Tqe_Role* role = Role();
  if (role != nullptr) {
    if (Side == kOwnerSide) {
      role->Money += Money;
      for (PetItemRecord& r : Items)
        if (r.Id != 0 && !IsPetKind(r.Id)) {
          role->AddItem({r.Id, r.Value, r.Sub}, ItemState::Ready);
          r = {};
        }
    } else if (Side == kPartnerSide) {
      // The payment is limited to what the role holds: with 200 in hand and 300 agreed, 200 is
      // taken and 0 remains.
      role->Money -= std::min(role->Money, Money);
      for (PetItemRecord& r : Pets)
        if (IsPetKind(r.Id)) {
          role->AddItem({r.Id, r.Value, r.Sub}, ItemState::Ready);
          r = {};
        }
    }
  }
  InTrade = true;
}

void Tny_PetTradeForm::Cancel() {
  ReturnOfferedItems();
  InTrade = false;
}

// The pet's kind doubles as its item id. The sub byte carries the item table's full value, or 0
// when the table does not know the id; without a current pet nothing is sent.
void Tny_PetTradeForm::OfferOwnPet() {
  const Tqe_Role* role = Role();
  const std::int32_t kind = role != nullptr ? role->CurPetKind() : 0;
  if (kind <= 0) return;
  const auto id = static_cast<std::uint16_t>(kind);
  const std::uint8_t uses = ItemIndexOf(id) != 0 ? ItemRecord(id).fullValue : 0;
  if (Tqe_MsgSender* sender = TradeSender()) sender->SendPetTradeOffer(kOfferAdd, OfferEntry(id, 0, uses));
}

void Tny_PetTradeForm::OnCloseClick() {
  if (Tqe_MsgSender* sender = TradeSender()) sender->SendPetTradeStep(0);
}

// Clearing Editing blocks further money and item offers from this side at once, without waiting
// for an answer. Reset, run by Open, allows them again.
void Tny_PetTradeForm::OnConfirm() {
  Editing = false;
  if (Tqe_MsgSender* sender = TradeSender()) sender->SendPetTradeStep(1);
}

void Tny_PetTradeForm::OnCancelClick() {
  if (Tqe_MsgSender* sender = TradeSender()) sender->SendPetTradeStep(2);
}

void Tny_PetTradeForm::OnMoney() {
  if (Side == kOwnerSide) return AddStageNote("拥有Q宝的交易方,无法使用此按钮!"_gbk, 0);
  if (!Editing) return;
  if (Tqe_TextInputForm* input = TextInputForm())
    input->AskNumber("请输入交易金额"_gbk, 0, [](bool ok, std::int32_t amount) {
      // The window is looked up again when the answer comes, instead of being captured, because it
      // may have been destroyed while the number dialog was open.
      if (Tny_PetTradeForm* form = PetTradeForm()) form->MoneyEntered(ok, amount);
    });
}

void Tny_PetTradeForm::MoneyEntered(bool ok, std::int32_t amount) {
  // A negative amount has to stop here: cast to unsigned, -1 would become 4294967295. The amount
  // is only requested; SetMoney is what stores and shows it.
  if (!ok || amount < 0) return;
  if (Tqe_MsgSender* sender = TradeSender()) sender->SendQPetCmd24(static_cast<std::uint32_t>(amount));
}

void Tny_PetTradeForm::OnOfferItems() {
  if (Side == kOwnerSide) return AddStageNote("拥有Q宝的交易方,无法使用此按钮!"_gbk, 0);
  if (!Editing) return;
  std::unique_ptr<Tny_ItemSelectForm>& chooser = ChooserInstance();
  if (!chooser) {
    chooser = std::make_unique<Tny_ItemSelectForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(chooser.get());
  }
  chooser->Open();
}

void Tny_PetTradeForm::PagePrev() {
  if (Page > 1) --Page;
  PlacePageThumb();
}

void Tny_PetTradeForm::PageNext() {
  if (Page < PageCount) ++Page;
  PlacePageThumb();
}

void Tny_PetTradeForm::PlacePageThumb() {
  // Three pages make two steps, so page 1 sits at the left end, page 2 halfway and page 3 at the
  // right end.
  PageThumb->Left = kPageThumbLeft + (kPageThumbRight - kPageThumbLeft) * (Page - 1) / 2;
}

void Tny_PetTradeForm::PageThumbDragged() {
  // The division rounds down, so on a track of 100 pixels offsets 0 to 49 give page 1, 50 to 99
  // page 2, and just the right end page 3. The clamp keeps the result a valid page.
  Page = static_cast<std::uint8_t>(std::clamp((PageThumb->Left - kPageThumbLeft) * 2 / (kPageThumbRight - kPageThumbLeft) + 1, 1, 3));
}

void Tny_PetTradeForm::ItemRowUp() {
  if (FirstItemRow > 0) --FirstItemRow;
  PlaceItemThumb();
}

void Tny_PetTradeForm::ItemRowDown() {
  if (FirstItemRow < ItemRows - VisibleItemRows) ++FirstItemRow;
  PlaceItemThumb();
}

void Tny_PetTradeForm::PlaceItemThumb() {
  const std::int32_t span = ItemRows - VisibleItemRows;
  // With no more rows than fit, the thumb stays where it is and the division by zero below is
  // avoided.
  if (span <= 0) return;
  ItemThumb->Top = kItemThumbTop + (kItemThumbBottom - kItemThumbTop) * FirstItemRow / span;
}

void Tny_PetTradeForm::ItemThumbDragged() {
  // The reverse of PlaceItemThumb: 150 pixels down a track of 200 with 4 hidden rows gives row 3.
  // Multiplying before dividing keeps the fraction, and the lower limit covers a list shorter than
  // the view.
  FirstItemRow = std::max(0, (ItemThumb->Top - kItemThumbTop) * (ItemRows - VisibleItemRows) / (kItemThumbBottom - kItemThumbTop));
}

// Centres text at 9 pixels a byte: 8 bytes in a field of 154 from 112 leave 82, so the name starts
// at 112 + 41 = 153.
std::int32_t Tny_PetTradeForm::NameLeft(std::int32_t regionLeft, std::int32_t regionWidth, std::size_t bytes) {
  return regionLeft + (regionWidth - 9 * static_cast<std::int32_t>(bytes)) / 2;
}

void Tny_PetTradeForm::DrawTradeInfo() {
  const auto text = [this](std::int32_t x, std::int32_t y, std::string_view t, std::uint16_t colour) {
    DrawSmallText(Left + x, Top + y, t, LineLook(colour, 200, 0, 12));
  };
  text(NameLeft(112, 154, OwnerName.size()), 47, OwnerName, kNameBlue);
  text(NameLeft(333, 119, PartnerName.size()), 47, PartnerName, kNameBlue);
  const auto row = [&](std::int32_t y, std::string_view label, std::int32_t value, std::int32_t x = 146) {
    text(86, y, label, kLabelYellow);
    text(x, y, std::to_string(value), kValueWhite);
  };
  switch (Page) {
    case 1:
      row(210, "驯服度"_gbk, Pet.tameness);
      row(230, "成长值"_gbk, Pet.growth);
      row(250, "饱食度"_gbk, Pet.satiety);
      row(270, "疲劳值"_gbk, Pet.fatigue);
      row(290, "学习力"_gbk, Pet.learning);
      break;
    case 2: {
      row(210, "力量"_gbk, Pet.strength);
      row(230, "体能"_gbk, Pet.stamina);
      row(250, "速度"_gbk, Pet.speed);
      text(86, 270, "情绪"_gbk, kLabelYellow);
      if (MoodKind == 0) text(146, 270, "正常"_gbk, kValueWhite);
      if (MoodKind == 2) text(146, 270, "高兴"_gbk, kValueWhite);
      if (MoodKind == 3) text(146, 270, "愤怒"_gbk, kValueRed);
      if (MoodKind == 4) text(146, 270, "伤心"_gbk, kLabelYellow);
      text(86, 290, "状态"_gbk, kLabelYellow);
      if (SickFlag == 1) text(146, 290, "生病"_gbk, kValueRed);
      else text(146, 290, "正常"_gbk, kValueWhite);
      break;
    }
    default: row(210, "成长点数"_gbk, Pet.growthPoints, 166); break;
  }
}

void Tny_PetTradeForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPictureClipped(TrackPicture, PixelRect{0, 0, 10, 100}, Left + 449, Top + 136, true);
  DrawMenuPictureClipped(TrackPicture, PixelRect{0, 200, 10, 300}, Left + 449, Top + 206, true);
}

void Tny_PetTradeForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  Preview.Interval = PetFigurePreview::IntervalOf(SickFlag, MoodKind);
  Preview.Draw(PetPreviewPlace::TradeWindow, Left, Top, GameTickMs());
  DrawTradeInfo();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Tny_ItemSelectForm::Tny_ItemSelectForm() {
  // Leaving by the second handler returns the picked entries before closing, because the next Open
  // forgets Chosen without taking the marks off the bag. The control handed back by the frame
  // returns them but does not close.
  BuildBagWindowFrame(*this, [this] { SendChosen(); }, [this] {
    ReturnAll();
    Close();
  }).OnClick = [this] { ReturnAll(); };
  Bag.Build(*this, [this](int tab, int slot) { AddFromBag(tab, slot); });
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 6; ++r) {
      // Row field c and column field r: the cell shows chosen entry 6 c + r.
      Tny_PetItemImage& cell = NewChild<Tny_PetItemImage>(4, r, c);
      cell.SetBounds(320 + 40 * c, 80 + 40 * r, 36, 36);
      cell.Side = 1;
      cell.recordAt = [this](std::int32_t, std::int32_t index) -> const PetItemRecord* {
        return index >= 0 && index < static_cast<std::int32_t>(kChosenRoom) ? &Chosen[static_cast<std::size_t>(index)] : nullptr;
      };
      // Dropping a chosen cell's picture gives that entry back, by the same index 6 c + r that the
      // cell shows.
      cell.OnDrop = [this, c, r](Tqe_Image&, Tqe_GrBasic*) { ReturnChosen(6 * c + r); };
      ChosenCells[static_cast<std::size_t>(6 * c + r)] = &cell;
    }
}

void Tny_ItemSelectForm::Open() {
  // Only the list is blanked; bag entries are not released, so whoever hides this window must have
  // emptied it through SendChosen or ReturnAll.
  Chosen = {};
  Bag.UpdateScroll();
  SetVisible(true);
  ModalOn(this);
}

void Tny_ItemSelectForm::Close() { ModalOffAndHide(this); }

// Tabs count from 1 and slots from 0. An item of a forbidden kind gets a note, while one with a
// negative table price is refused silently. A picked entry stays in the bag and only its state
// changes.
void Tny_ItemSelectForm::AddFromBag(int tab, int slot) {
  Tqe_Role* role = Role();
  if (role == nullptr || tab < 1 || tab > PetBagTabs::kTabs || slot < 0 || slot >= RoleItemList::kRoom) return;
  RoleItemEntry& e = role->ItemList(tab).Entries[static_cast<std::size_t>(slot)];
  if (e.ItemId == 0) return;
  if (!ItemKindAllowed(e.ItemId, 0)) return AddStageNote("此物品不可拍卖"_gbk, 0);
  if (ItemIndexOf(e.ItemId) != 0 && ItemRecord(e.ItemId).price < 0) return;
  // A full chooser leaves the bag entry as it is (no mark that nothing could clear).
  if (!AddChosen(e.ItemId, e.Value, e.SubValue)) return;
  // The whole state byte becomes the set-aside state, as every handover window sets it: the
  // release (FindBagItemSlot) and the server's removal look for exactly that byte.
  e.State = StateByte(ItemState::ForAuction);
}

bool Tny_ItemSelectForm::AddChosen(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  // Fills across the columns, although indices run down them: the first five picks land in 0, 6,
  // 12, 18 and 1. False means no slot was free.
  for (std::size_t r = 0; r < 6; ++r)
    for (std::size_t c = 0; c < 4; ++c) {
      PetItemRecord& entry = Chosen[6 * c + r];
      if (entry.Id != 0) continue;
      entry = {id, value, sub, 0};
      return true;
    }
  return false;
}

void Tny_ItemSelectForm::ReturnChosen(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(kChosenRoom)) return;
  PetItemRecord& entry = Chosen[static_cast<std::size_t>(index)];
  if (entry.Id == 0) return;
  FindBagItemSlot(entry.Id, entry.Value, entry.Sub);
  entry = {};
}

// The body has a fixed length of 24 entries of 6 bytes, 144 in all, and empty slots are sent with
// id 0. Marks come off before the request goes out, because AddEntry later removes the item by its
// Ready state. Without a trade window nothing happens and the picks are kept.
void Tny_ItemSelectForm::SendChosen() {
  if (PetTradeForm() == nullptr) return;
  Bytes body;
  for (std::size_t r = 0; r < 6; ++r)
    for (std::size_t c = 0; c < 4; ++c) {
      const PetItemRecord& entry = Chosen[6 * c + r];
      body += OfferEntry(entry.Id, entry.Value, entry.Sub);
      if (entry.Id != 0) Tny_PetTradeForm::ClearTradeMark(entry.Id, entry.Value, entry.Sub);
    }
  if (Tqe_MsgSender* sender = TradeSender()) sender->SendPetTradeOffer(kOfferAdd, body);
  Chosen = {};
  Close();
}

// Releases before blanking, since the entry's id, value and sub byte are what finds the marked bag
// item. A second call meets blank entries and does nothing.
void Tny_ItemSelectForm::ReturnAll() {
  for (PetItemRecord& entry : Chosen) {
    if (entry.Id != 0) Tny_PetTradeForm::ClearTradeMark(entry.Id, entry.Value, entry.Sub);
    entry = {};
  }
}

void Tny_ItemSelectForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
}

void Tny_ItemSelectForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  // The tabs come first with the selected one last among them, so that it lies over its
  // neighbours; the bag cells and then the chosen cells follow.
  std::vector<Tqe_GrBasic*> order;
  AppendTabsSelectedLast(order, Bag.Tabs, Bag.Selected);
  order.insert(order.end(), Bag.Cells.begin(), Bag.Cells.end());
  order.insert(order.end(), ChosenCells.begin(), ChosenCells.end());
  PaintChildrenInOrder(handler, order);
}

Tny_PetTradeForm* PetTradeForm() { return TradeInstance().get(); }

Tny_PetTradeForm& PetTradeFormMadeOnce() {
  if (!TradeInstance()) {
    TradeInstance() = std::make_unique<Tny_PetTradeForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(TradeInstance().get());
  }
  return *TradeInstance();
}

Tny_ItemSelectForm* ItemSelectForm() { return ChooserInstance().get(); }

// The chooser goes before the trade window. Each is taken out of the manager before the resets
// free it, so the manager is not left with a dangling pointer, and modality is released only if
// that window holds it. Without a manager both are simply freed.
void DestroyPetTradeForm() {
  Tqe_MenuHandler* handler = MenuHandler();
  for (Tqe_Form* form : {static_cast<Tqe_Form*>(ChooserInstance().get()), static_cast<Tqe_Form*>(TradeInstance().get())}) {
    if (form == nullptr || handler == nullptr) continue;
    if (handler->ModalWindow == form) handler->SetModal(false, nullptr);
    handler->RemoveWindow(form);
  }
  ChooserInstance().reset();
  TradeInstance().reset();
}

}  // namespace xv
