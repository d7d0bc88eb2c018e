/*
 * Runs three windows over the player's word cards: one swaps allocated words for prizes, one
 * trades words and money with a partner, and one picks a single word. Each window class has one
 * static cell that its Open, its accessor and FreeWordBallForms share. A click changes the local
 * counts or marks and then sends the matching message, while the setters for the partner's side
 * only update what is shown. Questions to the player are answered later through callbacks, which
 * hold weak handles because the window may be gone by then. In the trade window the order is
 * offer, Confirm, Trade, each step unlocking the next.
 */
#include "features/lottery/word_ball_forms.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/lottery/lottery_common.h"
#include "screens/qe_new_role_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_combo_box.h"
#include "ui/tb_list_box.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "ui/weak_handle.h"
#include "windows/ods_text_input_form.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// The exchange window's places inside it.
constexpr std::int32_t kPrizeX = 305, kPrizeY = 53, kPrizeStep = 20, kPrizeWidth = 150, kWordRowStep = 37;
// Both arrows of a row fit in its 37 pixels: up covers 83..93 and down 96..106, with later rows
// shifted by kWordRowStep.
constexpr std::int32_t kArrowX = 296, kUpY = 83, kDownY = 96, kArrowSize = 11;
struct WordArea {
  std::int32_t x, y, w, h;
  // The right and bottom edges are outside, so areas that touch never both hold a point. The point
  // must be in the same coordinates as the area: PrizeAt adds Left and Top to the area, the other
  // callers subtract them from the mouse.
  bool Holds(std::int32_t px, std::int32_t py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};
// These are relative to the window. kResetArea serves both the button and its hover label, so
// moving it here moves both.
constexpr WordArea kResetArea{106, 392, 97, 30}, kGiftCloseArea{410, 25, 16, 16}, kPreviousArea{210, 340, 18, 16},
    kNextArea{276, 340, 18, 16};

// The template gives each window class a static cell of its own, which is how opening, looking up
// and freeing reach the same window.
template <class W>
std::unique_ptr<W>& WordCell() {
  static std::unique_ptr<W> window;
  return window;
}

template <class W>
W* OpenOnce() {
  return &lottery::EnsureWindowCell(WordCell<W>());
}

template <class W>
void FreeCell() {
  lottery::FreeWindowCell(WordCell<W>());
}

// Without a menu handler the window still becomes visible, but it gets neither focus nor the modal
// state.
void BringToFront(Tqe_GrBasic& window) {
  window.SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(&window);
    handler->SetModal(true, &window);
  }
}

bool CardIndex(std::int32_t index) { return index >= 0 && static_cast<std::size_t>(index) < kWordCards; }

// A shown window draws itself, takes the presses over it and then lets its controls draw and take
// theirs.
void WordFormPaintAndClaim(Tqe_Form& window, PaintHandler& handler) {
  window.Paint();
  if (window.ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(&window);
  window.Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace

std::uint8_t& WordBallMode() {
  static std::uint8_t mode = 0;
  return mode;
}

void ApplyCardRecords(std::array<std::uint16_t, kWordCards>& counts, std::string_view records) {
  // The records replace all counts, so a card they don't name ends at 0. Each takes 3 bytes: a
  // card number from 1, then a two-byte count. With 7 bytes two records are read and the last byte
  // is ignored. Card number 0 becomes index -1 and is skipped like one that is too high, and a
  // repeated card keeps its last count.
  counts = {};
  for (std::size_t at = 0; at + 3 <= records.size(); at += 3) {
    const std::int32_t index = static_cast<std::uint8_t>(records[at]) - 1;
    if (CardIndex(index)) counts[static_cast<std::size_t>(index)] = WordOf(records.substr(at + 1, 2));
  }
}

TB_ChangeGiftForm::TB_ChangeGiftForm() {
  SetBounds(200, 50, 450, 468);
  Picture = MenuPicture("lottery1");
  Enabled = true;
  for (int kind = 0; kind < static_cast<int>(kWordKinds); ++kind) {
    // Kinds one page apart get the same place, so their arrows lie on top of each other and
    // ShowPage must leave only one page's visible.
    const std::int32_t row = kind % kRowsPerPage;
    const auto arrow = [this, kind, row](std::string_view picture, std::int32_t top, void (TB_ChangeGiftForm::*move)(int)) {
      Tqe_AddButton& button = NewChild<Tqe_AddButton>();
      button.SetBounds(kArrowX, top + kWordRowStep * row, kArrowSize, kArrowSize);
      button.Picture = MenuPicture(picture);
      // The button hands this id back on a click, which tells the shared handler which kind to
      // move.
      button.Id = kind;
      button.OnAddClick = [this, move](std::int32_t id) { (this->*move)(id); };
      return &button;
    };
    UpButtons[static_cast<std::size_t>(kind)] = arrow("lottery2", kUpY, &TB_ChangeGiftForm::MoveUp);
    DownButtons[static_cast<std::size_t>(kind)] = arrow("lottery3", kDownY, &TB_ChangeGiftForm::MoveDown);
  }
  const auto button = [this](std::string_view picture, const WordArea& at) -> Tqe_Button& {
    return lottery::AddButton(*this, MenuPicture(picture), at.x, at.y, at.w, at.h);
  };
  ResetButton = &button("ctg005", kResetArea);
  ResetButton->OnClick = [this] { ResetAllocation(); };
  CloseButton = &button("cls002", kGiftCloseArea);
  // Closing only hides the window. It stays in its cell with its counts, and Open returns the same
  // one later.
  CloseButton->OnClick = [this] {
    if (Tqe_MenuHandler* handler = MenuHandler()) {
      handler->SetModal(false, this);
      handler->QueueHide(this);
    }
  };
  PreviousButton = &button("lottery4", kPreviousArea);
  PreviousButton->OnClick = [this] {
    if (Page > 0) ShowPage(Page - 1);
  };
  NextButton = &button("lottery5", kNextArea);
  NextButton->OnClick = [this] {
    if (Page < kPages - 1) ShowPage(Page + 1);
  };
  Visible = false;
  // This needs both arrow arrays filled, since it sets the visibility of every arrow.
  ShowPage(0);
}

void TB_ChangeGiftForm::SetHeldCounts(std::string_view records) {
  ApplyCardRecords(Held, records);
  // An allocation left over from before would be added on top of the new counts by
  // ResetAllocation.
  Allocated = {};
}

// A row already at 0 stays at 0: a count below none means nothing to the player.
void TB_ChangeGiftForm::TakeKingCardWord(std::int32_t kind) {
  if (CardIndex(kind) && Held[static_cast<std::size_t>(kind)] > 0) --Held[static_cast<std::size_t>(kind)];
}

// Moves one ball from held to allocated, so their sum stays the same: 3 and 1 become 2 and 2. The
// test for 0 matters because an unsigned count would wrap to 65535.
void TB_ChangeGiftForm::MoveUp(int kind) {
  if (!CardIndex(kind) || Held[static_cast<std::size_t>(kind)] == 0) return;
  --Held[static_cast<std::size_t>(kind)];
  ++Allocated[static_cast<std::size_t>(kind)];
}

void TB_ChangeGiftForm::MoveDown(int kind) {
  if (!CardIndex(kind) || Allocated[static_cast<std::size_t>(kind)] == 0) return;
  --Allocated[static_cast<std::size_t>(kind)];
  ++Held[static_cast<std::size_t>(kind)];
}

// Gives back only what is still allocated. Balls spent on a prize have already left Allocated in
// AnswerExchange and don't return.
void TB_ChangeGiftForm::ResetAllocation() {
  for (std::size_t k = 0; k < kWordCards; ++k) Held[k] = static_cast<std::uint16_t>(Held[k] + Allocated[k]);
  Allocated = {};
}

void TB_ChangeGiftForm::ShowPage(int page) {
  Page = std::clamp(page, 0, kPages - 1);
  for (std::size_t kind = 0; kind < kWordKinds; ++kind) {
    // Integer division gives the kind's page. Kinds without a text keep their arrows hidden on
    // their page too.
    const bool shown = static_cast<int>(kind) / kRowsPerPage == Page && !WordText(static_cast<int>(kind)).empty();
    UpButtons[kind]->SetVisible(shown);
    DownButtons[kind]->SetVisible(shown);
  }
}

// Takes screen coordinates and returns -1 off the list, which ClickPrize ignores. Rows are 20
// pixels high from Top + 53, so a point at Top + 95 is 42 pixels down and falls in prize 2.
int TB_ChangeGiftForm::PrizeAt(std::int32_t x, std::int32_t y) const {
  for (int j = 0; j < kWordPrizes; ++j)
    if (WordArea{Left + kPrizeX, Top + kPrizeY + kPrizeStep * j, kPrizeWidth, kPrizeStep}.Holds(x, y)) return j;
  return -1;
}

// Only allocated balls count towards a prize; those still held don't. An ordinary prize goes
// straight to the yes/no question with its own number as the tag. The golden tool prize first asks
// which tool, and the tag then names that tool.
void TB_ChangeGiftForm::ClickPrize(int prize) {
  if (prize < 0 || prize >= kWordPrizes) return;
  if (!WordPrizePasses(prize, Allocated)) return lottery::Note("兑换球数不足"_gbk);
  // The answer comes after this method has returned. The weak handle turns it into nothing if the
  // window has been freed meanwhile, where a plain pointer would dangle.
  const auto answer = [window = WeakHandle<TB_ChangeGiftForm>(this)](bool yes, std::int32_t tag) {
    if (TB_ChangeGiftForm* open = window.get()) open->AnswerExchange(yes, tag);
  };
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (prize != kGoldenToolPrize) {
    if (ask != nullptr) ask->AskWithTag(GbkString<"确定要兑换">() + Bytes(WordPrizeName(prize)), prize, answer);
    return;
  }
  // A text dialog that is already open keeps its own question, and the click is dropped.
  if (TextInputDialog() != nullptr) return;
  TOds_TextInputForm* dialog = OpenTextInputDialog(0);
  if (dialog == nullptr) return;
  dialog->LookUpList.clear();
  for (int t = 0; t < kGoldenTools; ++t) dialog->LookUpList.emplace_back(GoldenToolName(t));
  // The text must equal a tool's name exactly; anything else ends here without a question. Tool 2
  // is asked about with the tag kFirstToolTag + 2, so AnswerExchange can use one path for tools
  // and ordinary prizes.
  dialog->AskText("黄金工具组"_gbk, [answer](bool ok, const Bytes& text) {
    if (!ok) return;
    for (int t = 0; t < kGoldenTools; ++t)
      if (text == GoldenToolName(t))
        if (Tqe_OKCancelForm* question = OKCancelForm())
          return question->AskWithTag(GbkString<"确定要兑换">() + Bytes(GoldenToolName(t)), kFirstToolTag + t, answer);
  });
}

void TB_ChangeGiftForm::AnswerExchange(bool yes, std::int32_t tag) {
  if (!yes || WordExchangeCode(tag) == 0) return;
  // The balls are worked out from the allocation as it is now, since it may have changed after the
  // question was put. The same list is then subtracted and sent, so the local counts and the
  // message agree.
  const std::vector<WordTake> takes = WordPrizeBalls(tag, Allocated);
  if (takes.empty()) return;
  for (const WordTake& t : takes) Allocated[t.kind] = static_cast<std::uint16_t>(Allocated[t.kind] - t.count);
  if (Tqe_MsgSender* sender = lottery::Sender()) sender->SendGiftExchange(WordExchangeBody(tag, takes));
}

// The arrows and buttons take their own presses; a press elsewhere may name a prize.
void TB_ChangeGiftForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) { ClickPrize(PrizeAt(x, y)); }

void TB_ChangeGiftForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  const TextLook head = LineLook(2016, 100), cell = LineLook(31, 40);
  DrawSmallText(Left + 35, Top + 63, "乐透字种类"_gbk, head);
  DrawSmallText(Left + 150, Top + 63, "数目"_gbk, head);
  DrawSmallText(Left + 220, Top + 63, "球数分配"_gbk, head);
  for (int r = 0; r < kRowsPerPage; ++r) {
    // Row r of page p shows kind p * kRowsPerPage + r. The last page can run out of cards, and the
    // check below stops before reading past the counts.
    const int kind = Page * kRowsPerPage + r;
    if (!CardIndex(kind)) break;
    const std::int32_t y = Top + 87 + kWordRowStep * r;
    DrawSmallText(Left + 65, y, WordText(kind), cell);
    DrawSmallText(Left + 155, y, lottery::Decimal(Held[static_cast<std::size_t>(kind)]), cell);
    DrawSmallText(Left + 245, y, lottery::Decimal(Allocated[static_cast<std::size_t>(kind)]), cell);
  }
  DrawSmallText(Left + 247, Top + 340, lottery::Decimal(Page + 1), LineLook(0xFFFF, 20));
}

void TB_ChangeGiftForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  // The arrows and buttons draw one frame of their strips, then the texts go over them.
  Tqe_Form::PaintAndHitTest(handler);
  if (kResetArea.Holds(mx - Left, my - Top)) DrawSmallText(mx - 20, my - 20, "重设"_gbk, LineLook(2113, 40, 0xFFE0));
  for (int j = 0; j < kWordPrizes; ++j)
    DrawSmallText(Left + kPrizeX, Top + kPrizeY + kPrizeStep * j, WordPrizeName(j), LineLook(2016, kPrizeWidth));
  // The row under the mouse is drawn a second time over its plain text, so this has to follow the
  // loop above.
  if (const int prize = PrizeAt(mx, my); prize >= 0) {
    DrawSmallText(Left + kPrizeX, Top + kPrizeY + kPrizeStep * prize, WordPrizeName(prize), LineLook(1344, kPrizeWidth, 0xFFFF));
    DrawSmallText(mx + 10, my - 20, WordPrizeTip(prize), LineLook(2113, 150, 0xFFE0, 16));
  }
}

// A new window starts hidden, so its counts can be filled in before ShowWindow brings it up.
TB_ChangeGiftForm* TB_ChangeGiftForm::Open() { return OpenOnce<TB_ChangeGiftForm>(); }
void TB_ChangeGiftForm::ShowWindow() {
  // Showing the window shows all its rows: the page hides the others again.
  BringToFront(*this);
  ShowPage(Page);
}

void TB_ChangeGiftForm::AddDepositedWord(std::int32_t index) {
  if (!CardIndex(index)) return;
  // The word goes to the held count, so the player must still allocate it before it can buy a
  // prize.
  ++Held[static_cast<std::size_t>(index)];
  lottery::Note(GbkString<"储值成功，您得到一个「">() + Bytes(WordText(index)) + GbkString<"」">());
}

TB_ChangeWordForm::TB_ChangeWordForm() {
  SetBounds(150, 50, 500, 399);
  Picture = MenuPicture("clrball3");
  Enabled = true;
  Visible = false;
  lottery::AddCloseButton(*this, 480, 5, [this] { PressClose(); });
  // Side 0 is the player's and side 1 the partner's, in the lists and in Offers, Money, Confirmed
  // and Traded alike. The partner's half is drawn 226 pixels to the right, and its list is
  // disabled and has no click handler.
  for (int side = 0; side < 2; ++side) {
    TB_ListBox& list = TB_ListBox::Create(*this);
    list.SetBackground("clrball4", 0, 0, 181, 201);
    list.SetTrack("cwugon21", 180, 0, 15, 200);
    list.SetUpButton("cwugon22", 180, 0, 15, 15);
    list.SetDownButton("cwugon23", 180, 185, 15, 15);
    list.SetThumb("cwugon24", 180, 15, 13, 13);
    list.MoveTo(39 + 226 * side, 37);
    list.SetHint("请点选项目输入数量"_gbk);
    list.SetShowHint(true);
    // Every card gets a line, even at 0, so that a line's index is also the card's index.
    // AskWordOffer and ShowOffer both rely on that.
    for (std::size_t k = 0; k < kWordCards; ++k) list.AddItem(Bytes(WordText(static_cast<int>(k))) + "x 0");
    list.Enabled = side == 0;
    if (side == 0) list.OnItemClick = [this](std::int32_t index) { AskWordOffer(index); };
    Lists[static_cast<std::size_t>(side)] = &list;
  }
}

// The list holds its own text and doesn't follow Offers, so each change to an offer has to be
// followed by this call.
void TB_ChangeWordForm::ShowOffer(int side, std::size_t kind) {
  TB_ListBox* list = Lists[static_cast<std::size_t>(side)];
  if (list != nullptr && kind < kWordCards)
    list->SetItemText(static_cast<std::int32_t>(kind),
                      Bytes(WordText(static_cast<int>(kind))) + "x " + std::to_string(Offers[static_cast<std::size_t>(side)][kind]));
}

void TB_ChangeWordForm::SetPartner(std::int32_t id) {
  PartnerId = id;
  // When no character has this id, PartnerName keeps its former value.
  if (const Tqe_Man* man = WorldManOfId(id)) PartnerName = man->GetName();
}

// The areas cover the money field and the two button pictures that Paint draws on the player's
// side. The partner's copies have no area, so pressing them does nothing. Whether a press is
// allowed at the moment is decided in the called methods.
void TB_ChangeWordForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const std::int32_t rx = x - Left, ry = y - Top;
  if (WordArea{48, 284, 177, 24}.Holds(rx, ry)) return AskMoneyOffer();
  if (WordArea{50, 332, 70, 30}.Holds(rx, ry)) return Confirm();
  if (WordArea{140, 332, 70, 30}.Holds(rx, ry)) return Trade();
}

void TB_ChangeWordForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  const std::int32_t moneyBack = MenuPicture("clrball5");
  DrawMenuPicture(moneyBack, Left + 42, Top + 284, true);
  DrawMenuPicture(moneyBack, Left + 268, Top + 284, true);
  const std::int32_t confirm = LetteredPicture("clrball6", "clrball7"), trade = LetteredPicture("clrball1", "clrball2");
  const TextLook look = LineLook(2113, 160);
  const Tqe_Role* role = Role();
  for (int side = 0; side < 2; ++side) {
    const auto i = static_cast<std::size_t>(side);
    const std::int32_t dx = 226 * side;
    // Each strip holds two 70-pixel frames, and a set mark picks the second, 70..140. The
    // partner's confirm picture lands at x = 50 + 226 = 276.
    DrawMenuPictureClipped(confirm, {Confirmed[i] ? 70 : 0, 0, Confirmed[i] ? 140 : 70, 30}, Left + 50 + dx, Top + 332, true);
    DrawMenuPictureClipped(trade, {Traded[i] ? 70 : 0, 0, Traded[i] ? 140 : 70, 30}, Left + 140 + dx, Top + 332, true);
    DrawSmallText(Left + 20 + 250 * side, Top + 20, side == 0 ? (role != nullptr ? role->GetName() : Bytes()) : PartnerName, look);
    DrawSmallText(Left + 48 + dx, Top + 284, "金钱"_gbk, look);
    DrawSmallText(Left + 100 + dx, Top + 285, lottery::Decimal(Money[i]), look);
  }
}

void TB_ChangeWordForm::PaintAndHitTest(PaintHandler& handler) {
  if (Visible) WordFormPaintAndClaim(*this, handler);
}

TB_ChangeWordForm* TB_ChangeWordForm::Open() { return OpenOnce<TB_ChangeWordForm>(); }
void TB_ChangeWordForm::ShowWindow() { BringToFront(*this); }

void TB_ChangeWordForm::Close() {
  // The word-ball mode stays on trading: only the command menu's word-ball entry turns it back.
  FreeCell<TB_ChangeWordForm>();
}

void TB_ChangeWordForm::AskWordOffer(int kind) {
  Tqe_TextInputForm* prompt = TextInputForm();
  // After Confirm has cleared OfferEditable, no new question about words is put.
  if (!CardIndex(kind) || !OfferEditable || prompt == nullptr) return;
  const Bytes question = GbkString<"请输入《">() + Bytes(WordText(kind)) + GbkString<"》字的数量(0~">() +
                         lottery::Decimal(Held[static_cast<std::size_t>(kind)]) + ")";
  prompt->AskNumber(question, 0, [window = WeakHandle<TB_ChangeWordForm>(this), kind](bool ok, std::int32_t n) {
    if (TB_ChangeWordForm* open = window.get(); open != nullptr && ok) open->OfferWords(kind, n);
  });
}

// The count replaces the earlier offer of this word, and 0 withdraws it. The message carries the
// whole offer each time, not just the change: for each word with a count, its number from 1, then
// the count with the low byte first. 300 of kind 4 become the bytes 5, 44, 1. The held count isn't
// lowered here.
void TB_ChangeWordForm::OfferWords(int kind, std::int32_t count) {
  if (!CardIndex(kind) || count < 0) return;
  // The limit in the question is only text, so the number is checked here, before it is cut to 16
  // bits.
  if (count > Held[static_cast<std::size_t>(kind)]) return lottery::Note("数字已超过上限"_gbk);
  Offers[0][static_cast<std::size_t>(kind)] = static_cast<std::uint16_t>(count);
  ShowOffer(0, static_cast<std::size_t>(kind));
  Bytes body;
  for (std::size_t k = 0; k < kWordCards; ++k) {
    if (Offers[0][k] == 0) continue;
    body += static_cast<char>(k + 1);
    body += static_cast<char>(Offers[0][k] & 0xFF);
    body += static_cast<char>(Offers[0][k] >> 8);
  }
  if (Tqe_MsgSender* sender = lottery::Sender()) sender->SendWordExchange(body);
}

void TB_ChangeWordForm::AskMoneyOffer() {
  Tqe_TextInputForm* prompt = TextInputForm();
  const Tqe_Role* role = Role();
  if (!OfferEditable || prompt == nullptr || role == nullptr) return;
  prompt->AskNumber(GbkString<"请输入金钱(0~">() + lottery::Decimal(role->Money) + ")", 0,
                    [window = WeakHandle<TB_ChangeWordForm>(this)](bool ok, std::int32_t n) {
                      if (TB_ChangeWordForm* open = window.get(); open != nullptr && ok) open->OfferMoney(n);
                    });
}

void TB_ChangeWordForm::OfferMoney(std::int32_t amount) {
  const Tqe_Role* role = Role();
  if (amount < 0 || role == nullptr) return;
  // The role's money is read again because it may have changed while the prompt was open.
  // Comparing in 64 bits keeps the result right whatever the signedness of the two types.
  if (static_cast<std::int64_t>(amount) > static_cast<std::int64_t>(role->Money)) return lottery::Note("数字已超过上限"_gbk);
  Money[0] = amount;
  if (Tqe_MsgSender* sender = lottery::Sender()) sender->SendLotteryNumber(static_cast<std::uint32_t>(amount));
}

// Freezes the player's offer: the list, the word prompt and the money prompt all stop responding,
// and Trade starts to accept a press. ConfirmEnabled goes off, so a second press sends nothing.
void TB_ChangeWordForm::Confirm() {
  if (!ConfirmEnabled) return;
  Confirmed[0] = true;
  if (Tqe_MsgSender* sender = lottery::Sender()) sender->SendLotteryCmd(7);
  ConfirmEnabled = false;
  OfferEditable = false;
  TradeEnabled = true;
  if (Lists[0] != nullptr) Lists[0]->Enabled = false;
}

void TB_ChangeWordForm::Trade() {
  if (!TradeEnabled) return;
  Traded[0] = true;
  if (Tqe_MsgSender* sender = lottery::Sender()) sender->SendLotteryCmd(8);
  // Turned off so that repeated presses send the command once. The window stays open.
  TradeEnabled = false;
}

// The player's way out, which sends command 9 first. Close alone frees the window without sending
// anything.
void TB_ChangeWordForm::PressClose() {
  if (Tqe_MsgSender* sender = lottery::Sender()) sender->SendLotteryCmd(9);
  Close();
}

// Empties one side and rewrites all its lines to 0. Nothing is sent, so this changes only the
// local view.
void TB_ChangeWordForm::ClearOffer(int side) {
  if (side != 0 && side != 1) return;
  Offers[static_cast<std::size_t>(side)] = {};
  for (std::size_t k = 0; k < kWordCards; ++k) ShowOffer(side, k);
}

// Sets one word at a time and leaves the others alone, so a withdrawn word stays visible until it
// is set to 0 or ClearOffer(1) runs.
void TB_ChangeWordForm::SetPartnerOffer(std::int32_t kind, std::uint16_t count) {
  if (!CardIndex(kind)) return;
  Offers[1][static_cast<std::size_t>(kind)] = count;
  ShowOffer(1, static_cast<std::size_t>(kind));
}

// The side is used as an array index, so anything but 0 and 1 is ignored, as in MarkTraded and
// SetMoney.
void TB_ChangeWordForm::MarkConfirmed(int side) {
  if (side == 0 || side == 1) Confirmed[static_cast<std::size_t>(side)] = true;
}

void TB_ChangeWordForm::MarkTraded(int side) {
  if (side == 0 || side == 1) Traded[static_cast<std::size_t>(side)] = true;
}

// Stores the amount without a limit check or a message, unlike OfferMoney, which handles the
// player's own input.
void TB_ChangeWordForm::SetMoney(int side, std::int32_t amount) {
  if (side == 0 || side == 1) Money[static_cast<std::size_t>(side)] = amount;
}

TB_ChooseWordForm::TB_ChooseWordForm() {
  SetBounds(300, 170, 254, 240);
  Picture = MenuPicture("ash002");
  Enabled = true;
  Words = &TB_ComboBox::Create(*this);
  Words->Offset(50, 70);
  for (int k = 0; k < kOffered; ++k) Words->AddItem(WordText(k));
  // The combo box passes on the text, not a position, and Choose turns it back into a card index.
  lottery::AddButton(*this, MenuPicture("yes001"), 50, 149, 48, 20).OnClick = [this] { Choose(Words->GetText()); };
  lottery::AddButton(*this, MenuPicture("yes002"), 150, 149, 48, 20).OnClick = [] { Close(); };
}

void TB_ChooseWordForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  DrawSmallText(Left + 50, Top + 25, "《请选择所要的字》"_gbk, LineLook(31, 180));
}

void TB_ChooseWordForm::PaintAndHitTest(PaintHandler& handler) {
  if (Visible) WordFormPaintAndClaim(*this, handler);
}

// Unlike the other two windows, this one is shown as soon as it is made. One that is already open
// is returned as it is, without being brought to the front again.
TB_ChooseWordForm* TB_ChooseWordForm::Open() {
  if (TB_ChooseWordForm* open = ChooseWordForm()) return open;
  TB_ChooseWordForm* chooser = OpenOnce<TB_ChooseWordForm>();
  BringToFront(*chooser);
  return chooser;
}

// The first card whose text matches is sent by its index, counted from 0, and the window closes.
// Without a match it stays open with a note, so the player can choose again.
void TB_ChooseWordForm::Choose(std::string_view text) {
  for (int k = 0; k < static_cast<int>(kWordCards); ++k) {
    if (text != WordText(k)) continue;
    if (Tqe_MsgSender* sender = lottery::Sender()) sender->SendWordChoice(k);
    // The card at index 17 is lowered by one only if the exchange window exists, since that is
    // where the count is kept.
    if (TB_ChangeGiftForm* gift = ChangeGiftForm()) gift->TakeKingCardWord(17);
    return Close();
  }
  lottery::Note("请选择所要的字"_gbk);
}

void TB_ChooseWordForm::Close() { FreeCell<TB_ChooseWordForm>(); }

// These three return null when there is no window and never make one, unlike Open.
TB_ChangeGiftForm* ChangeGiftForm() { return WordCell<TB_ChangeGiftForm>().get(); }
TB_ChangeWordForm* ChangeWordForm() { return WordCell<TB_ChangeWordForm>().get(); }
TB_ChooseWordForm* ChooseWordForm() { return WordCell<TB_ChooseWordForm>().get(); }

void FreeWordBallForms() {
  FreeCell<TB_ChangeGiftForm>();
  FreeCell<TB_ChangeWordForm>();
  FreeCell<TB_ChooseWordForm>();
  // Closing the trade window leaves the mode as it was, so it has to be reset here along with the
  // windows.
  WordBallMode() = 0;
}

}  // namespace xv
