/*
 * Asks the player the modal questions of housing and turns confirmed answers into server commands.
 * Each window type has one static slot: opening fills or reuses it, closing empties it and hands
 * the window over for freeing. The mode fields of the shared Tmir_homeHandle must be set before a
 * window opens, since painting and answering read them to pick the text and the command. A renter
 * or buyer name input stores the player id and reopens as a price input, while a trade offer keeps
 * its own data in the window until the answer.
 */
#include "features/housing/housing_dialogs.h"

#include <charconv>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "features/housing/home_handle.h"
#include "features/housing/housing_lists.h"
#include "features/housing/housing_world.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kDialogLeft = 300, kDialogTop = 200, kDialogWidth = 194, kDialogHeight = 133;
constexpr std::uint16_t kRed = 0xF800;
// Counted in bytes: a Chinese character takes two in GBK, so 16 bytes are the 8 characters named
// in the refusal note.
constexpr std::size_t kMaxSignName = 16;
constexpr std::int32_t kMaxStallPrice = 6000000;
constexpr int kStallFull = 30;
constexpr int kMaxHeldItems = 300;
constexpr std::uint8_t kAccept = 1, kRefuse = 2;

// Each window type gets its own static, so one window of a type is held here at most, and an empty
// pointer means closed.
template <class T>
std::unique_ptr<T>& Slot() {
  static std::unique_ptr<T> instance;
  return instance;
}

// The constructor runs only when the slot is empty. Opening a window that is already open shows it
// again with its layout and typed text kept, so code that wants a fresh one has to close it first.
template <class T>
T& OpenSlot() {
  std::unique_ptr<T>& slot = Slot<T>();
  if (!slot) {
    slot = std::make_unique<T>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(slot.get());
  }
  slot->ShowModal();
  return *slot;
}

template <class T>
void CloseSlot() {
  // Emptying the slot first lets the same type be opened again at once, while the old window still
  // waits in the queue.
  std::unique_ptr<T> window = std::move(Slot<T>());
  if (!window) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  // The modal state and the window order must let go of the window before it is queued, or they
  // would keep pointing at freed memory. Freeing is put off because a close can come from the
  // window's own button handler, which is still running.
  handler->SetModal(false, window.get());
  handler->RemoveWindow(window.get());
  handler->QueueFree(std::move(window));
}


Bytes AddressOf(std::uint16_t map, std::uint8_t parcel) {
  const int position = ParcelPosition(map, parcel);
  return position != 0 ? Bytes(ParcelTable()[position].name) : Bytes();
}

// The id of an on-line player by name, none when not on line.
std::optional<std::uint32_t> OnlineId(std::string_view name) {
  Tqe_PlayerManager* players = PlayerManager();
  if (players == nullptr) return std::nullopt;
  const int index = players->IndexOfName(name);
  const Tqe_Player* player = index >= 0 ? players->PlayerAt(index) : nullptr;
  if (player == nullptr) return std::nullopt;
  return static_cast<std::uint32_t>(player->Id);
}

bool IsOwnName(std::string_view name) {
  const Tqe_Role* role = Role();
  return role != nullptr && !name.empty() && role->GetName() == name;
}

// One prompt of the text input, chosen by InputKind. The widths allow 24 per Chinese character: 8
// characters give 192, 7 give 168. Kind 2 has no row because its wording depends on GrantByName.
struct PromptRow {
  std::uint8_t kind;
  std::string_view text;
  std::int32_t left, width;
};
constexpr PromptRow kPrompts[] = {
    {0, "请输入租贷人姓名"_gbk, 33, 192}, {3, "请输入欲租贷价钱"_gbk, 40, 192}, {4, "请输入招牌名称"_gbk, 40, 168},
    {5, "请输入欲卖出价钱"_gbk, 40, 192}, {6, "请设定使用价钱"_gbk, 40, 168},   {7, "请输入买家姓名"_gbk, 33, 168},
    {8, "请输入欲售出价钱"_gbk, 33, 192},
};

// The names of the authorisation inputs (input kind 2), by list kind and authorisation mode.
bool GrantByName(const Tmir_homeHandle& home) {
  // True means granting, false withdrawing. List kind 0 grants and kind 1 withdraws, while the
  // furniture list takes its direction from GrantMode.
  return home.ListKind == 0 || (home.ListKind == Tmir_homeHandle::kFurnitureRightsList && home.GrantMode == 1);
}

}  // namespace

std::optional<std::int32_t> ParsePrice(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // The digit test comes first because from_chars would accept a minus sign. Overflow is caught by
  // its error code: "2147483648" gives none, while "007" gives 7.
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void HousingForm::ShowModal() {
  SetVisible(true);
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  handler->SetFocusControl(this);
  handler->SetModal(true, this);
}

Tqe_Button& HousingForm::AddButton(std::int32_t left, std::int32_t top, std::string_view picture) {
  Tqe_Button& button = NewChild<Tqe_Button>();
  button.SetBounds(left, top, 48, 20);
  button.Picture = LetteredPicture(picture);
  return button;
}

void HousingForm::DrawText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour,
                           std::int32_t width) const {
  TextLook look;
  look.font = colour;
  look.lineHeight = 12;
  look.width = width;
  DrawSmallText(Left + x, Top + y, text, look);
}

// Confirmation.

Tmir_OkCancelForm::Tmir_OkCancelForm() {
  const Tmir_homeHandle* home = HomeHandle();
  // Picture and button places are chosen once here, while Paint looks at ConfirmKind on every
  // call. Kind 0 puts OK at 36, 96 and the other kinds at 30, 89, so ConfirmKind must be set
  // before the window is created.
  const bool buy = home == nullptr || home->ConfirmKind == 0;
  SetBounds(kDialogLeft, kDialogTop, kDialogWidth, kDialogHeight);
  SetBorderWidth(8);
  Picture = MenuPicture(buy ? "add006" : "add004");
  OKButton = &AddButton(buy ? 36 : 30, buy ? 96 : 89, "flw002");
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = &AddButton(buy ? 142 : 112, buy ? 96 : 89, "flw003");
  CancelButton->OnClick = [] { CloseHousingConfirm(); };
}

void Tmir_OkCancelForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr) return;
  switch (home->ConfirmKind) {
    case 0: {
      const int position = home->CurrentPosition;
      if (position < 1 || position > kParcelCount) break;
      DrawText(12, 15, ParcelTable()[position].name);
      DrawText(55, 45, JoinText("此地价"_gbk, DecimalText(ParcelTable()[position].price), " 两"_gbk));
      DrawText(53, 76, "欲购买请点选确定"_gbk);
      break;
    }
    case 2:
      DrawText(40, 15, JoinText("贷款期数"_gbk, "6", "期"_gbk));
      DrawText(35, 40, JoinText("第"_gbk, DecimalText(home->House.InstalmentsLeft), "期"_gbk, DecimalText(home->House.LoanInstalment), " 两"_gbk));
      DrawText(31, 65, "欲缴纳请点选确定"_gbk);
      break;
    case 3:
      DrawText(20, 15, JoinText("收购品名: "_gbk, home->StallItemName));
      DrawText(20, 40, JoinText("收购数量: "_gbk, DecimalText(home->StallCount)));
      DrawText(20, 65, JoinText("收购总额: "_gbk, DecimalText(home->StallTotal)));
      break;
    case 4:
      DrawText(28, 32, "你确定要取消收购"_gbk);
      DrawText(40, 65, home->StallItemName);
      break;
    case 5:
      DrawText(28, 32, "你确定要取消贩卖"_gbk);
      DrawText(40, 65, home->StallItemName);
      break;
    default: break;
  }
}

void Tmir_OkCancelForm::Confirm() {
  Tmir_homeHandle* home = HomeHandle();
  Tqe_MsgSender* sender = HousingSender();
  if (home == nullptr || sender == nullptr) {
    CloseHousingConfirm();
    return;
  }
  switch (home->ConfirmKind) {
    case 0: {
      // The range test stands before the money test in the same condition, so the table is not
      // indexed with a bad position. Unlike the instalment below, a refused purchase closes the
      // window too.
      const int position = home->CurrentPosition;
      if (home->OwnParcelsFull()) {
        AddStageNote("你所拥有的空地数量已满(最多3栋) 无法再购买任何空地"_gbk);
      } else if (position >= 1 && position <= kParcelCount &&
                 static_cast<std::int64_t>(CarriedMoney()) >= ParcelTable()[position].price) {
        sender->SendHomeCmd1(PackWord(home->CurrentMap) + Bytes(1, static_cast<char>(home->CurrentParcel)));
      } else {
        AddStageNote("你的金钱不足, 购买失败"_gbk);
      }
      CloseHousingConfirm();
      return;
    }
    case 2:
      // Exactly the instalment is enough: with 500 due, 500 passes and 499 is refused.
      if (static_cast<std::int64_t>(CarriedMoney()) < home->House.LoanInstalment) {
        AddStageNote("你的金钱不足, 缴贷失败"_gbk);
        return;
      }
      sender->SendHomeCmd13();
      CloseHousingConfirm();
      return;
    case 3: {
      sender->SendHomeCmd19(home->StallSlot);
      CloseHousingConfirm();
      if (const auto& close = HousingPortSet().closeBuyUpStall) close();
      return;
    }
    case 4:
      sender->SendHomeCmd18(home->StallSlot);
      CloseHousingConfirm();
      return;
    case 5: {
      const Tqe_Role* role = Role();
      // One item's weight is added to the load, and reaching the limit already refuses: load 95
      // plus weight 5 fails against a maximum of 100. The 0 used without a role has no effect, as
      // the next condition refuses that case first.
      const int load = role != nullptr ? role->CurrentLoad() + ItemRecord(home->StallItemId).weight : 0;
      if (role == nullptr || load >= role->MaxLoad() || role->HeldItemCount(false) >= kMaxHeldItems) {
        AddStageNote("空间或负重不足"_gbk);
        return;
      }
      sender->SendHomeCmd22(home->StallSlot);
      CloseHousingConfirm();
      return;
    }
    default:
      CloseHousingConfirm();
      return;
  }
}

void Tmir_OkCancelForm::Close() { CloseHousingConfirm(); }

// Text input.

Tmir_InPutForm::Tmir_InPutForm() {
  SetBounds(kDialogLeft, kDialogTop, kDialogWidth, kDialogHeight);
  SetBorderWidth(8);
  Picture = MenuPicture("add004");
  Input = &NewChild<Tqe_Editor>();
  Input->SetBounds(18, 45, 160, 20);
  Input->Picture = MenuPicture("yes003");
  Input->FontColor = 0xFFE0;
  Input->BackColor = 0;
  Input->SetMaxLength(kMaxText);
  Input->OnEnter = [this](std::uint16_t&, ShiftState) { Confirm(); };
  OKButton = &AddButton(30, 89, "flw002");
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = &AddButton(112, 89, "flw003");
  CancelButton->OnClick = [this] { Cancel(); };
}

void Tmir_InPutForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr) return;
  if (home->InputKind == 2) {
    if (GrantByName(*home))
      DrawText(27, 20, "请输入被授权人姓名"_gbk, 31, 216);
    else
      DrawText(11, 20, "请输入取消被授权人姓名"_gbk, 31, 264);
    return;
  }
  for (const PromptRow& row : kPrompts)
    if (row.kind == home->InputKind) DrawText(row.left, 20, row.text, 31, row.width);
}

void Tmir_InPutForm::Confirm() {
  Tmir_homeHandle* home = HomeHandle();
  Tqe_MsgSender* sender = HousingSender();
  if (home == nullptr || sender == nullptr) {
    CloseHousingInput();
    return;
  }
  // The text is copied before anything closes the window, since closing gives up the editor. A
  // number that fails ParsePrice clears the field and keeps the window open, whereas an unknown
  // name closes it.
  const Bytes t = Input->Text;
  const auto badNumber = [this] {
    Input->Clear();
    AddStageNote("请输入正确数字"_gbk);
  };
  switch (home->InputKind) {
    case 0:
    case 7: {
      const std::uint8_t kind = home->InputKind;
      std::optional<std::uint32_t> id = OnlineId(t);
      // The player's own name is taken from the role when the player list does not give it. A
      // buyer input then rejects the own id below.
      if (!id && IsOwnName(t) && Role() != nullptr) id = Role()->OwnId;
      if (!id) {
        CloseHousingInput();
        AddStageNote("查无此人或此人不在线上"_gbk);
        return;
      }
      if (kind == 7 && home->IsOwnId(*id)) {
        CloseHousingInput();
        AddStageNote("输入错误 不能卖地给自己"_gbk);
        return;
      }
      (kind == 0 ? home->RenterId : home->BuyerId) = *id;
      // Kind 0 goes on to 3 for the rent price, kind 7 to 8 for the sale price. Closing has to
      // come before reopening, or OpenSlot would show the same window with the name still in it.
      CloseHousingInput();
      home->InputKind = kind == 0 ? 3 : 8;
      OpenHousingInput();
      return;
    }
    case 2: {
      if (home->ListKind == 0 || home->ListKind == 1) {
        CloseHousingInput();
        if (home->ListKind == 0)
          sender->SendHomeCmd4(t);
        else
          sender->SendHomeCmd5(t);
        return;
      }
      // Empty text for the furniture list sends nothing and leaves the window open, while list
      // kinds 0 and 1 send even an empty name.
      if (home->ListKind != Tmir_homeHandle::kFurnitureRightsList || t.empty()) return;
      // The body is a byte for grant or withdrawal, the furniture slot, then each comma-separated
      // name behind its length. "ab,cde" adds 2, ab, 3, cde; a trailing comma adds a name of
      // length 0. Names are cut at 255 because the length must fit one byte.
      Bytes body(1, static_cast<char>(home->GrantMode == 1 ? 0x0B : 0x0C));
      body += static_cast<char>(home->FurnitureSlot);
      std::string_view rest(t);
      while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma).substr(0, 255);
        body += static_cast<char>(name.size());
        body += Bytes(name);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
      }
      const bool grant = home->GrantMode == 1;
      CloseHousingInput();
      if (grant)
        sender->SendPlotCommand4(body);
      else
        sender->SendPlotCommand5(body);
      return;
    }
    case 3:
    case 8: {
      const std::optional<std::int32_t> price = ParsePrice(t);
      if (!price) {
        badNumber();
        return;
      }
      const std::uint8_t kind = home->InputKind;
      CloseHousingInput();
      if (kind == 3) {
        home->RentPrice = *price;
        sender->SendHomeCmd11(PackDWord(home->RenterId) + PackDWord(static_cast<std::uint32_t>(*price)));
      } else {
        home->SalePrice = *price;
        sender->SendHomeCmd26(PackWord(home->CurrentMap) + Bytes(1, static_cast<char>(home->CurrentParcel)) +
                              PackDWord(home->BuyerId) + PackDWord(static_cast<std::uint32_t>(*price)));
      }
      return;
    }
    case 4:
      // A name of 17 bytes is refused with the window left open. An empty one passes and sends
      // just the sign choice plus one, the same body Cancel sends.
      if (t.size() > kMaxSignName) {
        AddStageNote("输入错误 最多8个中文字"_gbk);
        return;
      }
      CloseHousingInput();
      sender->SendHomeCmd9(Bytes(1, static_cast<char>(home->SignChoice + 1)) + t);
      return;
    case 5: {
      const std::optional<std::int32_t> price = ParsePrice(t);
      if (!price) {
        badNumber();
        return;
      }
      const auto& count = HousingPortSet().sellStallCount;
      // Without the port the stall counts as empty. The command carries the count plus one, so 29
      // items send 30, and a stall with 30 is refused before the window closes.
      const int items = count ? count() : 0;
      if (items >= kStallFull) {
        AddStageNote("贩卖摊已经超重 无法再放置东西"_gbk);
        return;
      }
      CloseHousingInput();
      // 6,000,000 itself is allowed. The cap is tested after closing, so a higher price ends the
      // input instead of asking again.
      if (*price > kMaxStallPrice) {
        AddStageNote("贩卖摊单一物品最多卖6百万"_gbk);
        return;
      }
      sender->SendHomeCmd21(Bytes(1, static_cast<char>(items + 1)) + PackWord(home->StallItemId) +
                            PackWord(home->StallItemValue) + Bytes(1, static_cast<char>(home->StallItemFlag)) +
                            PackDWord(static_cast<std::uint32_t>(*price)));
      return;
    }
    case 6: {
      const std::optional<std::int32_t> price = ParsePrice(t);
      if (!price) {
        badNumber();
        return;
      }
      const Bytes body = PackDWord(static_cast<std::uint32_t>(*price));
      if (home->FurnitureKind == 22)
        sender->SendHomeCmd31(body);
      else
        sender->SendHomeCmd32(body);
      home->FurnitureSlot = 0;
      CloseHousingInput();
      return;
    }
    default:
      CloseHousingInput();
      return;
  }
}

void Tmir_InPutForm::Cancel() {
  Tmir_homeHandle* home = HomeHandle();
  // Cancelling a sign name still sends the sign choice when the field is empty; with text typed,
  // nothing is sent.
  if (home != nullptr && home->InputKind == 4 && Input->Text.empty())
    if (Tqe_MsgSender* sender = HousingSender()) sender->SendHomeCmd9(Bytes(1, static_cast<char>(home->SignChoice + 1)));
  CloseHousingInput();
}

// Offer answer.

Tmir_TradeAnsForm::Tmir_TradeAnsForm() {
  SetBounds(kDialogLeft, kDialogTop, kDialogWidth, kDialogHeight);
  SetBorderWidth(8);
  Picture = MenuPicture("add001");
  OKButton = &AddButton(24, 150, "flw002");
  OKButton->OnClick = [this] { Accept(); };
  CancelButton = &AddButton(106, 150, "flw003");
  CancelButton->OnClick = [this] { Decline(); };
}

// Fills the window before showing it. AnswerMode must be set beforehand and stay unchanged until
// the answer, because Paint, Accept and Decline read it again. In rent mode the address comes from
// home->House, and Parcel is not stored because the rent answer does not carry it.
void Tmir_TradeAnsForm::ShowOffer(std::uint16_t map, std::uint32_t offerer, std::uint8_t parcel, std::int32_t price) {
  Tmir_homeHandle* home = HomeHandle();
  const bool rent = home == nullptr || home->AnswerMode == 0;
  if (rent && home != nullptr) {
    home->ParcelOfHouseMap(map);
    Address = AddressOf(home->House.Map, home->House.Parcel);
  } else {
    Address = AddressOf(map, parcel);
    Parcel = parcel;
  }
  Tqe_PlayerManager* players = PlayerManager();
  const int index = players != nullptr ? players->IndexOfId(static_cast<std::int32_t>(offerer)) : -1;
  const Tqe_Player* player = index >= 0 ? players->PlayerAt(index) : nullptr;
  OwnerName = player != nullptr ? player->GetName() : Bytes();
  Map = map;
  Offerer = offerer;
  Price = price;
  ShowModal();
}

void Tmir_TradeAnsForm::Paint() {
  // A battle takes the offer off the screen without sending an answer. Painting stops at once
  // because the window has just been given up.
  if (BattleExists()) {
    CloseHousingTradeForm();
    return;
  }
  DrawMenuPicture(Picture, Left, Top, true);
  const Tmir_homeHandle* home = HomeHandle();
  const bool rent = home == nullptr || home->AnswerMode == 0;
  DrawText(22, 18, "~房屋租卖确定表格~"_gbk);
  DrawText(15, 39, "房主"_gbk);
  DrawText(85, 39, OwnerName);
  if (rent) {
    DrawText(15, 64, "地址"_gbk);
    DrawText(20, 85, Address, kRed);
    DrawText(15, 108, "租卖价钱"_gbk);
    DrawText(85, 108, JoinText(DecimalText(Price), " 两"_gbk));
    DrawText(33, 136, "欲租贷请点选确定"_gbk);
  } else {
    DrawText(15, 64, "租卖价钱"_gbk);
    DrawText(85, 85, JoinText(DecimalText(Price), " 两"_gbk));
    DrawText(28, 136, "欲买此地请点选确定"_gbk);
  }
}

namespace {

// The price is paid at once; money the player does not carry is not taken below nothing.
void PayOfferPrice(std::int32_t price) {
  Tqe_Role* role = Role();
  if (role == nullptr || price <= 0) return;
  const auto paid = static_cast<std::uint32_t>(price);
  // In unsigned 32-bit arithmetic 500 minus 800 would wrap to over four billion; the comparison
  // gives 0 instead.
  role->Money = role->Money > paid ? role->Money - paid : 0;
}

}  // namespace

void Tmir_TradeAnsForm::Accept() {
  Tmir_homeHandle* home = HomeHandle();
  Tqe_MsgSender* sender = HousingSender();
  const bool rent = home == nullptr || home->AnswerMode == 0;
  // The offer is copied because closing gives the window up, and without a menu handler destroys
  // it at once.
  const std::uint16_t map = Map;
  const std::uint8_t parcel = Parcel;
  const std::uint32_t offerer = Offerer;
  const std::int32_t price = Price;
  CloseHousingTradeForm();
  // Without a sender nothing is paid and no tenant is noted, so local state does not change for an
  // answer that cannot go out.
  if (sender == nullptr) return;
  PayOfferPrice(price);
  if (rent) {
    sender->SendHomeCmd12(PackWord(map) + PackDWord(offerer) + PackDWord(static_cast<std::uint32_t>(price)) +
                          Bytes(1, static_cast<char>(kAccept)));
    const Tqe_Role* role = Role();
    // A rent offer names the house by a floor map, so the parcel is found by comparing both
    // entries. The tenant is noted locally without waiting for a reply; a sale changes no parcel
    // here.
    if (home != nullptr && role != nullptr)
      for (Rmir_EmptySpace& p : home->Parcels)
        if (p.FloorMaps[0] == map || p.FloorMaps[1] == map) p.TenantId = role->OwnId;
  } else {
    sender->SendHomeCmd27(PackWord(map) + Bytes(1, static_cast<char>(parcel)) + PackDWord(offerer) +
                          PackDWord(static_cast<std::uint32_t>(price)) + Bytes(1, static_cast<char>(kAccept)));
  }
}

void Tmir_TradeAnsForm::Decline() {
  const Tmir_homeHandle* home = HomeHandle();
  Tqe_MsgSender* sender = HousingSender();
  const bool rent = home == nullptr || home->AnswerMode == 0;
  if (sender != nullptr) {
    // The map leads, the parcel follows only for a sale, and this shared tail ends both commands.
    const Bytes tail = PackDWord(Offerer) + PackDWord(static_cast<std::uint32_t>(Price)) + Bytes(1, static_cast<char>(kRefuse));
    if (rent)
      sender->SendHomeCmd12(PackWord(Map) + tail);
    else
      sender->SendHomeCmd27(PackWord(Map) + Bytes(1, static_cast<char>(Parcel)) + tail);
  }
  CloseHousingTradeForm();
}

Tmir_OkCancelForm* HousingConfirmForm() { return Slot<Tmir_OkCancelForm>().get(); }
Tmir_InPutForm* HousingInputForm() { return Slot<Tmir_InPutForm>().get(); }
Tmir_TradeAnsForm* HousingTradeForm() { return Slot<Tmir_TradeAnsForm>().get(); }

void OpenHousingConfirm() { OpenSlot<Tmir_OkCancelForm>(); }
void OpenHousingInput() {
  Tmir_InPutForm& form = OpenSlot<Tmir_InPutForm>();
  // ShowModal has just given the focus to the form, so it is moved to the editor afterwards; in
  // the other order the form would take it back.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(form.Input);
}
Tmir_TradeAnsForm& OpenHousingTradeForm() {
  std::unique_ptr<Tmir_TradeAnsForm>& slot = Slot<Tmir_TradeAnsForm>();
  if (!slot) {
    slot = std::make_unique<Tmir_TradeAnsForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(slot.get());
  }
  // Unlike OpenSlot this does not show the window; ShowOffer does so once the fields are filled.
  return *slot;
}
void OpenHousingList() { OpenPickUpList(); }
void CloseHousingConfirm() { CloseSlot<Tmir_OkCancelForm>(); }
void CloseHousingInput() { CloseSlot<Tmir_InPutForm>(); }
void CloseHousingTradeForm() { CloseSlot<Tmir_TradeAnsForm>(); }

}  // namespace xv
