// The card table's pictures, layout and drawing, and the round-result window.
#include <algorithm>
#include <cstdio>
#include <string>

#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "features/board_games/orb_poker.h"
#include "messages/family_common.h"
#include "resources/qe_chinese.h"
#include "resources/qe_mrg_file.h"
#include "resources/screen_pictures.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kPokerSubResult = 191;
// Size of one card in the small sheet. The big sheet holds the same grid at twice the size, so
// both rect tables built in TOrb_Poker's constructor depend on these two numbers.
constexpr std::int32_t kCardW = 68, kCardH = 90;
// How long the newest play stays enlarged before it joins the other seats' plays at normal size.
constexpr std::uint32_t kCurrentPlayMs = 1000;
// Indexed by seat - 1 and relative to the table's origin: x is the middle of the laid-down cards,
// y the top edge of the small ones.
constexpr FourSeatPoint kLastPlayPoints[4] = {{267, 254}, {391, 196}, {267, 108}, {144, 196}};

Tqe_PlainPic* PokerTarget() { return ScreenPicturesExist() ? &ScreenPic() : nullptr; }

// The top of a suit's row in the card sheets.
std::int32_t SuitRowTop(std::int32_t suit) {
  // The sheet's rows are not in suit order: diamonds lie at 0, hearts at 90, clubs at 180, spades
  // at 270. Entry 0 is filler, since the clamp turns suit 0 into 1.
  constexpr std::int32_t kRows[5] = {0, 180, 0, 90, 270};
  return kRows[std::clamp(suit, 1, 4)];
}

// Pads on the left with spaces to 12 bytes, so "+250" gets eight of them; text of 12 bytes or more
// comes back unchanged.
Bytes RightAligned12(const Bytes& text) {
  return text.size() >= 12 ? text : Bytes(12 - text.size(), ' ') + text;
}

}  // namespace

// --- the round-result window ---

TOrb_PScoreForm::TOrb_PScoreForm() {
  Background = LoadArchivePicture(kOrbGameArchive, "F_desk");
  X2Picture = LoadArchivePicture(kOrbGameArchive, "F_X2");
}

// The callbacks hold this form and no game. SendAgain and SendOver look up the running game when
// they are called, so one form can serve several games in turn.
void TOrb_PScoreForm::CreateButtons() {
  MakeResultButtons(*this, AgainButton, OverButton, Countdown, [this] { SendAgain(); }, [this] { SendOver(); });
}

// The body holds the winner's id and winnings, then three loser records of id, cards left,
// doubling bits and loss. The window is made visible and its countdown started before parsing, so
// an id that PlayerOfId cannot find ends only the filling of the texts.
void TOrb_PScoreForm::ShowResult(std::string_view body) {
  Visible = 1;
  if (Countdown) Countdown->Start(15);
  Lines.resize(8);
  Values.resize(4);
  BodyCursor in(body);
  const auto winner = static_cast<std::int32_t>(in.DWord());
  const auto won = static_cast<std::int32_t>(in.DWord());
  const Tqe_Player* player = PlayerOfId(winner);
  if (player == nullptr) return;
  Lines[0].Text = player->GetName();
  Lines[0].Colour = 0x07FF;
  Lines[1].Text = Bytes("获胜"_gbk);
  Lines[1].Colour = 0xF800;
  Values[0].Text = RightAligned12("+" + std::to_string(won));
  // Loser i takes the line pair 2i and 2i + 1 and value i: the second loser fills Lines[4],
  // Lines[5] and Values[2]. Each record must be read whole and in this order, or the next one
  // starts at the wrong byte.
  for (std::size_t i = 1; i <= 3; ++i) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const std::uint8_t left = in.Byte(), bits = in.Byte();
    const auto lost = static_cast<std::int32_t>(in.DWord());
    const Tqe_Player* loser = PlayerOfId(id);
    if (loser == nullptr) return;
    Lines[2 * i].Text = loser->GetName();
    Lines[2 * i].Colour = 0x07FF;
    Lines[2 * i + 1].Text = Bytes("剩余"_gbk) + std::to_string(left) + Bytes("张"_gbk);
    Lines[2 * i + 1].Colour = 0xF800;
    Values[i].Text = RightAligned12("-" + std::to_string(lost));
    DoubleCounts[i] = DoublingMarks(bits);
  }
}

// The countdown advances only while the window is up, so a hidden result cannot run out.
void TOrb_PScoreForm::Tick() {
  if (Visible != 0 && Countdown) Countdown->Tick();
}

void TOrb_PScoreForm::DrawBackground() {
  TOrb_MsgForm::DrawBackground();
  Tqe_PlainPic* target = PokerTarget();
  if (target != nullptr && ChineseExists()) {
    for (std::size_t i = 0; i < Lines.size() && i < 8; ++i)
      Chinese().DrawStringLargeToPic(Left + 10, Top + 10 + 27 * static_cast<std::int32_t>(i), 1, Lines[i].Colour, 0, 160,
                                     48, Lines[i].Text, *target, 1);
    // Values stand beside the second line of each pair: Values[2] is drawn at Top + 37 + 108 =
    // 145, the same height as Lines[5] at Top + 10 + 135.
    for (std::size_t i = 0; i < Values.size() && i < 4; ++i)
      Chinese().DrawStringLargeToPic(Left + 210, Top + 37 + 54 * static_cast<std::int32_t>(i), 1, 0xF800, 0, 160, 48,
                                     Values[i].Text, *target, 1);
  }
  // One picture for each doubling mark, on the row of that loser's cards-left line. Marks go
  // rightwards in steps of 26, the first at Left + 120; a count of 0 draws none.
  for (std::int32_t i = 1; i <= 3; ++i)
    for (std::int32_t j = 1; j <= DoubleCounts[static_cast<std::size_t>(i)]; ++j)
      DrawTablePicture(X2Picture.get(), Left + 94 + 26 * j, Top + 37 + 54 * i);
}

void TOrb_PScoreForm::Paint(PaintHandler& handler) {
  if (Visible == 0) return;
  TOrb_MsgForm::Paint(handler);
  if (Countdown) Countdown->Paint(handler);
}

// Answers with the table's low byte and choice 2, another round; SendOver sends choice 1 in the
// same layout. Without a running game the table byte is 0.
void TOrb_PScoreForm::SendAgain() {
  const TOrb_Poker* game = RunningCardGame();
  SendFourSeatRequest(kPokerSubResult, Bytes{static_cast<char>(game != nullptr ? game->T() : 0), 2});
  Visible = 0;
}

void TOrb_PScoreForm::SendOver() {
  const TOrb_Poker* game = RunningCardGame();
  SendFourSeatRequest(kPokerSubResult, Bytes{static_cast<char>(game != nullptr ? game->T() : 0), 1});
  SendLeaveRoom();
  Visible = 0;
  // The end frees the game and this window once the call that got here returns.
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
}

// --- the table ---

TOrb_Poker::TOrb_Poker() {
  if (const Tqe_SceneCtrl* scene = SceneCtrl()) TableId = scene->RoomTable;
  const bool simplified = IsSimplifiedMode(false);
  const auto load = [](std::string_view name) { return LoadArchivePicture(kOrbGameArchive, name); };
  BackPic = load("F_back");
  DeskPic = load("F_Desk");
  HeadFramePic = load("F_Head");
  CardsPic = load("F_poker");
  BigCardsPic = load("F_Bpoker");
  BackUpPic = load("F_porkU");
  BackLeftPic = load("F_porkL");
  BackRightPic = load("F_porkR");
  Portraits = LoadFourSeatPortraits();
  // Columns follow the rank and rows the suit. Card 17 has rank 4 and suit 2, so its small rect is
  // 204, 0, 272, 90 and its big one 408, 0, 544, 180. Index 0 stays empty because card codes start
  // at 1.
  for (std::uint8_t c = 1; c <= 52; ++c) {
    const std::int32_t r = CardRank(c), top = SuitRowTop(CardSuit(c));
    CardRects[c] = PixelRect{kCardW * (r - 1), top, kCardW * r, top + kCardH};
    BigCardRects[c] = PixelRect{2 * kCardW * (r - 1), 2 * top, 2 * kCardW * r, 2 * top + 2 * kCardH};
  }
  Tqe_MrgFile archive(kOrbGameArchive);
  WashAni = std::make_unique<TOrb_Ani>(archive, "A_PWash", 12, 1);
  WashAni->EndMode = 2;
  // The end of the shuffle animation is what reports the shuffle as done to the server.
  WashAni->OnEnd = [this] { SendShuffleDone(); };
  for (std::int32_t s = 1; s <= 4; ++s) {
    ArrowAnis[static_cast<std::size_t>(s)] = std::make_unique<TOrb_Ani>(archive, "A_Arr" + std::to_string(s), 8, 1);
    ArrowAnis[static_cast<std::size_t>(s)]->EndMode = 1;
  }
  // Simplified mode takes the archive entries with an 's' appended, such as "A_wins" for "A_win";
  // the frame counts are the same for both.
  const auto named = [simplified](std::string name) { return simplified ? name + 's' : name; };
  WinAni = std::make_unique<TOrb_Ani>(archive, named("A_win"), 4, 1);
  WinAni->EndMode = 1;
  FourAni = std::make_unique<TOrb_Ani>(archive, named("A_four"), 8, 1);
  SameAni = std::make_unique<TOrb_Ani>(archive, named("A_same"), 8, 1);
  FourLongAni = std::make_unique<TOrb_Ani>(archive, named("A_four2"), 53, 1);
  SameLongAni = std::make_unique<TOrb_Ani>(archive, named("A_same2"), 53, 1);
  for (TOrb_Ani* ani : {FourAni.get(), SameAni.get(), FourLongAni.get(), SameLongAni.get()}) ani->EndMode = 4;

  const std::int32_t x = OriginX, y = OriginY;
  PlayButton = MakeFourSeatButton(archive, "Btn_pork", simplified, x + 164, y + 438, 55, 34, [this] { PlaySelected(); });
  PassButton = MakeFourSeatButton(archive, "Btn_pass", false, x + 224, y + 438, 55, 34, [this] { SendPass(); });
  ResetButton = MakeFourSeatButton(archive, "Btn_Rec", simplified, x + 284, y + 438, 55, 34, [this] { ClearSelection(); });
  LeaveButton = MakeFourSeatButton(archive, "Btn_bleave", simplified, x + 344, y + 438, 55, 34, [this] { AskLeave(); });
  LeaveYes = MakeFourSeatButton(archive, "Btn_LYes", false, x + 189, y + 230, 70, 34, [this] { ConfirmLeave(); });
  LeaveNo = MakeFourSeatButton(archive, "Btn_LNO", false, x + 275, y + 230, 70, 34, [this] { HideLeaveDialog(); });
  PlaceLeaveDialog(LeaveYes.get(), LeaveNo.get());
  // The result window lives outside the game object and is built only if there is none yet. Its
  // bounds are set before its buttons are created.
  if (!PokerScoreForm()) {
    auto form = std::make_unique<TOrb_PScoreForm>();
    form->SetBounds(x + 82, y + 108, 370, 270);
    form->CreateButtons();
    PokerScoreForm() = std::move(form);
  }
  // Unlike the result window this one is replaced for each game, because its callback captures
  // this object and would otherwise point at an earlier game.
  auto feeling = std::make_unique<TOrb_Feeling>(1);
  feeling->PlaceButtons(x + 416, y + 419, 50, 50);
  feeling->OnSelect = [this](std::int32_t emote) { SendEmote(emote); };
  OrbFeeling() = std::move(feeling);
  Countdown = std::make_unique<TOrb_Num>(0);
  Countdown->SetBounds(x + 267, y + 243, 55, 55);
  // When the turn's time runs out, the client makes a move itself through AutoPlay.
  Countdown->OnZero = [this] { AutoPlay(); };
  LayoutSlots();
  ResetRound();
}

// Sets the fixed screen rects of all four seats. Slots start at 1; seat 1 spreads to the right,
// seat 2 upwards, seat 3 to the left and seat 4 downwards.
void TOrb_Poker::LayoutSlots() {
  for (std::int32_t s = 1; s <= 4; ++s) {
    TOrb_PokerMan& man = Seats[static_cast<std::size_t>(s)];
    const FourSeatPoint p = kFourSeatPoints[static_cast<std::size_t>(s - 1)];
    const std::int32_t px = OriginX + p.x, py = OriginY + p.y;
    man.PortraitRect = PixelRect{px + 5, py + 26, px + 65, py + 86};
    man.ChipsRect = PixelRect{px, py, px + 40, py + 25};
    for (std::int32_t j = 1; j <= 13; ++j) {
      std::int32_t x = 0, y = 0;
      switch (s) {
        case 1: x = px + 60 + 15 * j, y = py - 33; break;
        case 2: x = px - 14, y = py - 56 - 12 * j; break;
        case 3: x = px - 71 - 15 * j, y = py + 3; break;
        default: x = px, y = py + 88 + 12 * j; break;
      }
      // Only 16 wide although a card is 68: with steps of 15 in seat 1, this is about the strip
      // that stays visible once the next card is drawn over it.
      man.Cards[static_cast<std::size_t>(j)].Rect = PixelRect{x, y, x + 16, y + 90};
    }
  }
}

// One frame: the tick runs first, then the layers are painted from the table up to the leave
// dialog, so later calls cover earlier ones. Several steps can end the game; after them
// RunningCardGame() is compared with this before any more members are touched.
void TOrb_Poker::Draw() {
  Tick();
  if (RunningCardGame() != this) return;  // the tick left the table
  DrawTable();
  Tqe_MenuHandler* menu = MenuHandler();
  if (WashAni->Playing != 0) WashAni->Step();
  if (menu != nullptr)
    for (TB_SGameBtn* button : {PlayButton.get(), PassButton.get(), ResetButton.get(), LeaveButton.get()})
      button->PaintAndHitTest(*menu);
  if (RunningCardGame() != this) return;
  for (std::size_t s = 1; s <= 4; ++s) ArrowAnis[s]->Step();
  if (menu != nullptr) Countdown->Paint(*menu);
  for (TOrb_Ani* ani : {WinAni.get(), FourAni.get(), FourLongAni.get(), SameAni.get(), SameLongAni.get()}) ani->Step();
  if (menu == nullptr) return;
  if (OrbFeeling()) OrbFeeling()->Paint(*menu);
  if (PokerScoreForm()) PokerScoreForm()->Paint(*menu);
  // SendOver on the result window ends the game, so the check has to stand between that window and
  // the dialog.
  if (RunningCardGame() != this) return;
  if (OrbLeaveDialog()) OrbLeaveDialog()->Paint(*menu);
  if (RunningCardGame() != this) return;
  // Hover flags are set after everything is drawn, so DrawTable shows hints from the pointer
  // position of the previous frame.
  for (std::size_t s = 1; s <= 4; ++s) {
    Seats[s].HoverPortrait = InTableRect(Seats[s].PortraitRect, menu->MouseX, menu->MouseY);
    Seats[s].HoverChips = InTableRect(Seats[s].ChipsRect, menu->MouseX, menu->MouseY);
  }
}

void TOrb_Poker::DrawTable() {
  const std::int32_t x = OriginX, y = OriginY;
  DrawTablePicture(BackPic.get(), x, y);
  DrawTablePicture(DeskPic.get(), x + 82, y + 108);
  for (std::size_t s = 1; s <= 4; ++s) {
    const FourSeatPoint p = kFourSeatPoints[s - 1];
    DrawTablePicture(HeadFramePic.get(), x + p.x, y + p.y);
    const std::int32_t portrait = Seats[s].Portrait;
    // Any other number leaves the head frame empty and keeps the index inside Portraits.
    if (portrait >= 1 && portrait <= 18)
      DrawTablePicture(Portraits[static_cast<std::size_t>(portrait)].get(), Seats[s].PortraitRect.left,
                  Seats[s].PortraitRect.top);
  }
  switch (State) {
    case 1:
      // Four backs, each one pixel higher than the last, look like a stacked deck.
      for (std::int32_t i = 1; i <= 4; ++i) DrawTablePicture(BackUpPic.get(), x + 233, y + 198 - i);
      break;
    case 5:
      // Three backs and the turned card on top: y + 194 is exactly where the fourth back lies in
      // state 1.
      for (std::int32_t i = 1; i <= 3; ++i) DrawTablePicture(BackUpPic.get(), x + 233, y + 198 - i);
      if (TurnedCard >= 1 && TurnedCard <= 52)
        DrawTablePicturePart(CardsPic.get(), x + 233, y + 194, CardRects[static_cast<std::size_t>(TurnedCard)]);
      break;
    case 2: DrawDeal(); break;
    case 3:
      // The own hand comes after the laid-down cards and covers them where they meet; the enlarged
      // newest play comes last, above both.
      DrawOtherHands();
      DrawLastPlays();
      DrawOwnHand();
      if (ShowLastPlay != 0) DrawCurrentPlay();
      break;
    case 4:
      DrawOtherHands();
      DrawOwnHand();
      break;
    default: break;
  }
  // Hints wait until the pointer has rested for kHintDelayMs.
  if (const Tqe_MenuHandler* menu = MenuHandler(); menu != nullptr && FrameClock - menu->LastMoveTick > kHintDelayMs)
    for (std::int32_t s = 1; s <= 4; ++s) {
      if (Seats[static_cast<std::size_t>(s)].HoverPortrait != 0) DrawNameHint(s);
      if (Seats[static_cast<std::size_t>(s)].HoverChips != 0) DrawChipsHint(s);
    }
  Tqe_PlainPic* target = PokerTarget();
  // Below this the debug flag adds the kind, rank and suit of the play to beat.
  if (DebugFlag == 0 || target == nullptr || !ChineseExists()) return;
  const Bytes lines[3] = {Bytes(CardKindName(LastKind)), std::to_string(LastRank), Bytes(CardSuitName(LastSuit))};
  for (std::int32_t i = 0; i < 3; ++i)
    Chinese().DrawStringToPic(20, 180 + 20 * i, 0, 0x0841, 0xFFE0, 120, 20, lines[i], *target, 0);
}

void TOrb_Poker::DrawOwnHand() {
  for (std::int32_t j = 1; j <= OwnCount(); ++j) {
    const TOrb_PokerSlot& slot = Seats[1].Cards[static_cast<std::size_t>(j)];
    if (!ValidCard(slot.Card)) continue;
    // A selected card is drawn 10 pixels higher, but its slot rect does not move.
    DrawTablePicturePart(CardsPic.get(), slot.Rect.left, slot.Rect.top - (slot.Selected != 0 ? 10 : 0), CardRects[slot.Card]);
  }
}

// Rebuilds the whole deal from DealCounter, the number of cards still in the deck, in each frame;
// nothing is stored for single dealt cards.
void TOrb_Poker::DrawDeal() {
  // The stack loses one pixel of height for every 13 cards dealt: 52 cards give offsets 0 to 3, 39
  // cards only 0 to 2.
  for (std::int32_t k = 0; k < DealCounter && k < 52; ++k) DrawTablePicture(BackUpPic.get(), OriginX + 233, OriginY + 198 - k / 13);
  const std::int32_t dealt = std::clamp(52 - DealCounter, 0, 52);
  std::array<std::int32_t, 5> received{};
  // Replays the dealt cards through DealSeat to count what each seat holds by now. With
  // DealCounter at 40, cards 1 to 12 are shared out.
  for (std::int32_t i = 1; i <= dealt; ++i) ++received[static_cast<std::size_t>(DealSeat(i))];
  const Tqe_Mem8bit* backs[5] = {nullptr, BackUpPic.get(), BackLeftPic.get(), BackUpPic.get(), BackRightPic.get()};
  for (std::size_t s = 1; s <= 4; ++s)
    for (std::int32_t m = 1; m <= std::min(received[s], 13); ++m) {
      const PixelRect& r = Seats[s].Cards[static_cast<std::size_t>(m)].Rect;
      DrawTablePicture(backs[s], r.left, r.top);
    }
}

void TOrb_Poker::DrawOtherHands() {
  const Tqe_Mem8bit* backs[5] = {nullptr, nullptr, BackRightPic.get(), BackUpPic.get(), BackLeftPic.get()};
  for (std::size_t s = 2; s <= 4; ++s)
    for (std::int32_t m = 1; m <= std::min<std::int32_t>(Seats[s].HandCount, 13); ++m) {
      const PixelRect& r = Seats[s].Cards[static_cast<std::size_t>(m)].Rect;
      DrawTablePicture(backs[s], r.left, r.top);
    }
}

void TOrb_Poker::DrawLastPlays() {
  for (std::int32_t s = 1; s <= 4; ++s) {
    // This seat's play is being shown enlarged by DrawCurrentPlay, so it is left out here until
    // that ends.
    if (ShowLastPlay != 0 && s == LastSeat) continue;
    const TOrb_PokerMan& man = Seats[static_cast<std::size_t>(s)];
    const std::int32_t n = man.LastPlayCount;
    const FourSeatPoint q = kLastPlayPoints[s - 1];
    // Centres the fan on q.x. Cards are 68 wide in steps of 14, so five of them span 124; the
    // first lands at q.x - 76 + 14 = q.x - 62, half of that.
    const std::int32_t a = n == 1 ? q.x - 48 : n == 2 ? q.x - 55 : n == 5 ? q.x - 76 : 0;
    // Zero marks a count that is no play. No real offset can be zero, as the smallest is 144 - 76
    // = 68.
    if (a == 0) continue;
    for (std::int32_t k = 1; k <= n; ++k) {
      const std::uint8_t c = man.LastPlay[static_cast<std::size_t>(k)];
      if (ValidCard(c)) DrawTablePicturePart(CardsPic.get(), OriginX + a + 14 * k, OriginY + q.y, CardRects[c]);
    }
  }
}

void TOrb_Poker::DrawCurrentPlay() {
  if (LastSeat >= 1 && LastSeat <= 4) {
    const TOrb_PokerMan& man = Seats[static_cast<std::size_t>(LastSeat)];
    const std::int32_t n = man.LastPlayCount;
    const FourSeatPoint q = kLastPlayPoints[LastSeat - 1];
    // The offsets of DrawLastPlays doubled, to go with double-size cards in steps of 28: a single
    // starts at q.x - 68 and is 136 wide.
    const std::int32_t a = n == 1 ? q.x - 96 : n == 2 ? q.x - 110 : q.x - 152;
    // Goes over all five places whatever the count is; ValidCard skips the empty ones.
    for (std::int32_t k = 1; k <= 5; ++k) {
      const std::uint8_t c = man.LastPlay[static_cast<std::size_t>(k)];
      if (ValidCard(c)) DrawTablePicturePart(BigCardsPic.get(), OriginX + a + 28 * k, OriginY + q.y - 50, BigCardRects[c]);
    }
  }
  // Clearing the flag here hands the play over to DrawLastPlays from the next frame on. The time
  // is checked even when LastSeat names no seat.
  if (FrameClock - EventTick > kCurrentPlayMs) ShowLastPlay = 0;
}

void TOrb_Poker::DrawNameHint(std::int32_t seat) {
  const TOrb_PokerMan& man = Seats[static_cast<std::size_t>(seat)];
  DrawTableHint(man.PortraitRect.left, man.PortraitRect.top, man.Name);
}

void TOrb_Poker::DrawChipsHint(std::int32_t seat) {
  const TOrb_PokerMan& man = Seats[static_cast<std::size_t>(seat)];
  DrawTableHint(man.ChipsRect.left, man.ChipsRect.top, ChipsHintText(ChipKind, man.ChipsText));
}

}  // namespace xv
