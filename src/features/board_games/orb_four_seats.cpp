/*
 * Turns server ids, appearance codes and text sizes into seats, portraits and hint boxes for a
 * four-seat table, and wraps the sending and reading of its messages. The functions work on what
 * the caller passes and on the current role, stage and screen picture; only the shared leave
 * dialog is kept between calls. Record bodies go through CheckNotNegative before ForEachIdRecord
 * applies anything from them. Drawing and sending quietly do nothing while their target is absent,
 * whereas malformed bodies raise RangeError.
 */
#include "features/board_games/orb_four_seats.h"

#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/minigames/orb_game_kit.h"
#include "resources/qe_chinese.h"
#include "resources/qe_mrg_file.h"
#include "resources/screen_pictures.h"
#include "ui/tb_sgame_kit.h"
#include "features/board_games/game_room_table.h"
#include "messages/family_common.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kSeatHintText = 0x0841, kSeatHintBack = 0xFFE0;
constexpr std::int32_t kSeatHintHeight = 19;
constexpr int kLeaveRoomSub = 22;

Tqe_PlainPic* SeatTarget() { return ScreenPicturesExist() ? &ScreenPic() : nullptr; }

}  // namespace

// Closes the gaps between the four code ranges, so the result can index the portrait array
// directly: 11 gives 10, 128 gives 5, 132 gives 9 and 142 gives 18. Codes between the ranges fall
// through to 0, the empty slot.
std::int32_t FourSeatPortrait(std::uint8_t a) {
  if (a >= 1 && a <= 4) return a;
  if (a >= 11 && a <= 14) return a - 1;
  if (a >= 128 && a <= 132) return a - 123;
  if (a >= 138 && a <= 142) return a - 124;
  return 0;
}

Bytes FourSeatPortraitEntry(std::int32_t portrait) {
  // The number restarts at 1 within each stem and is padded to two digits: portrait 7 becomes
  // "woman03", portrait 14 "bwoman01".
  const auto named = [](std::string_view stem, std::int32_t n) {
    return Bytes(stem) + (n < 10 ? "0" : "") + std::to_string(n);
  };
  if (portrait >= 1 && portrait <= 4) return named("man", portrait);
  if (portrait >= 5 && portrait <= 9) return named("woman", portrait - 4);
  if (portrait >= 10 && portrait <= 13) return named("bman", portrait - 9);
  if (portrait >= 14 && portrait <= 18) return named("bwoman", portrait - 13);
  return {};
}

std::array<std::unique_ptr<Tqe_Mem8bit>, 19> LoadFourSeatPortraits() {
  std::array<std::unique_ptr<Tqe_Mem8bit>, 19> portraits;
  for (std::int32_t i = 1; i <= 18; ++i)
    portraits[static_cast<std::size_t>(i)] = LoadArchivePicture(kOrbGameArchive, FourSeatPortraitEntry(i));
  return portraits;
}

std::optional<std::array<std::int32_t, 4>> RotateSeats(const std::array<std::int32_t, 4>& serverOrder,
                                                      std::uint32_t ownId) {
  // Finds the own id at k and reads on from there with wrap-around: {7, 9, 4, 2} with own id 4
  // matches at k = 2 and gives {4, 2, 7, 9}. With a repeated id the first match wins.
  for (std::size_t k = 0; k < 4; ++k) {
    if (static_cast<std::uint32_t>(serverOrder[k]) != ownId) continue;
    std::array<std::int32_t, 4> seats{};
    for (std::size_t j = 0; j < 4; ++j) seats[j] = serverOrder[(k + j) % 4];
    return seats;
  }
  return std::nullopt;
}

std::uint32_t FourSeatOwnId() {
  if (const Tqe_Role* role = Role()) return role->OwnId;
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->OwnId : 0;
}

PixelRect TableHintBox(std::int32_t left, std::int32_t top, std::size_t textBytes) {
  const std::int32_t w = 8 * static_cast<std::int32_t>(textBytes) + 4;
  // Ten bytes make a box 84 pixels wide, so a left of 750 becomes 716.
  if (left + w > 800) left = 800 - w;
  return PixelRect{left, top, left + w, top + kSeatHintHeight};
}

void DrawTableHint(std::int32_t left, std::int32_t top, std::string_view text) {
  Tqe_PlainPic* target = SeatTarget();
  if (target == nullptr || !ChineseExists() || text.empty()) return;
  const PixelRect box = TableHintBox(left, top, text.size());
  Chinese().DrawStringToPic(box.left + 2, box.top + 2, 0, kSeatHintText, kSeatHintBack, box.right - box.left,
                            kSeatHintHeight, text, *target, 0);
}

Bytes ChipsHintText(std::uint8_t currency, std::string_view chips) {
  if (currency != 1 && currency != 2) return {};
  return Bytes(currency == 1 ? "岱川币"_gbk : "娱乐币"_gbk) + ":" + Bytes(chips);
}

// Right and bottom are exclusive, so two rectangles sharing an edge never both claim a point.
bool InTableRect(const PixelRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void DrawTablePicture(const Tqe_Mem8bit* picture, std::int32_t x, std::int32_t y) {
  Tqe_PlainPic* target = SeatTarget();
  if (picture == nullptr || picture->Width() <= 0 || target == nullptr) return;
  target->DrawTo(x, y, *picture, 1);
}

void DrawTablePicturePart(const Tqe_Mem8bit* picture, std::int32_t x, std::int32_t y, const PixelRect& source) {
  Tqe_PlainPic* target = SeatTarget();
  if (picture == nullptr || picture->Width() <= 0 || target == nullptr) return;
  target->DrawClipped(x, y, *picture, source, 1);
}

std::unique_ptr<TB_SGameBtn> MakeFourSeatButton(Tqe_MrgFile& archive, std::string_view entry, bool simplified,
                                                std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                                                std::function<void()> click) {
  std::string name(entry);
  if (simplified) name += 's';
  auto button = std::make_unique<TB_SGameBtn>(&archive, name);
  button->SetBounds(x, y, w, h);
  button->Mode = 2;
  button->OnClick = std::move(click);
  return button;
}

void PlaceLeaveDialog(TB_SGameBtn* yes, TB_SGameBtn* no) {
  std::unique_ptr<TOrb_MsgForm>& dialog = OrbLeaveDialog();
  if (!dialog) {
    dialog = std::make_unique<TOrb_MsgForm>();
    dialog->SetBounds(kFourSeatOriginX + 174, kFourSeatOriginY + 198, 186, 90);
    dialog->Background = LoadArchivePicture(kOrbGameArchive, "F_Confirm");
  }
  // The buttons are the running table's: a dialog left by another game must not keep its own.
  dialog->FirstButton = yes;
  // Raw pointers: the caller keeps ownership, and the buttons have to live as long as the dialog
  // can use them.
  dialog->SecondButton = no;
  dialog->Visible = 0;
}

void SendFourSeatRequest(int subCode, std::string_view body) {
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendTableGameCommand(subCode, body);
}

void SendLeaveRoom() { SendFourSeatRequest(kLeaveRoomSub, Bytes{5, 0}); }

std::int32_t ReadPlayerId(BodyCursor& in) {
  // The signed cast is the test: 0xFFFFFFFF turns into -1 and is refused before it can be used as
  // an id.
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) throw RangeError("four-seat table: negative player id");
  return id;
}

std::int32_t ReadAmount(BodyCursor& in) {
  const auto n = static_cast<std::int32_t>(in.DWord());
  if (n < 0) throw RangeError("four-seat table: negative amount");
  return n;
}

// Size must not be 0, as it divides. A body of 55 bytes with size 26 gives two whole records, and
// cut is set for the 3 bytes left.
FixedRecords CountRecords(std::string_view body, std::size_t size) {
  return FixedRecords{body.size() / size, body.size() % size != 0};
}

// Each offset must leave four bytes inside the record. The bytes of a cut tail are not looked at.
void CheckNotNegative(std::string_view body, std::size_t size, std::initializer_list<std::size_t> offsets) {
  const FixedRecords records = CountRecords(body, size);
  for (std::size_t r = 0; r < records.whole; ++r)
    for (const std::size_t offset : offsets)
      if (DWordOf(body.substr(r * size + offset, 4)) < 0) throw RangeError("four-seat table: negative number");
}

void ReportCutRecord(std::string_view what) {
  throw RangeError("four-seat table: " + std::string(what) + " ends in a cut record");
}

void ForEachIdRecord(std::string_view body, std::size_t valueBytes, bool valueIsAmount, std::string_view what,
                     const std::function<bool(std::int32_t id, std::string_view value)>& apply) {
  const std::size_t size = 4 + valueBytes;
  // Runs over all whole records before the first apply, so a negative field in the last record
  // leaves the table untouched. With valueIsAmount, valueBytes must be at least 4 for the field at
  // offset 4.
  if (valueIsAmount) CheckNotNegative(body, size, {0, 4});
  else CheckNotNegative(body, size, {0});
  const FixedRecords records = CountRecords(body, size);
  for (std::size_t r = 0; r < records.whole; ++r) {
    const std::string_view record = body.substr(r * size, size);
    // Stopping early also skips the cut-record report below.
    if (!apply(DWordOf(record.substr(0, 4)), record.substr(4))) return;
  }
  if (records.cut) ReportCutRecord(what);
}

void LookUpSeatPlayers(const std::array<std::int32_t, 4>& ids,
                       const std::function<void(std::size_t seat, const Tqe_Player& player)>& fill) {
  for (std::size_t s = 0; s < 4; ++s) {
    const Tqe_Player* player = PlayerOfId(ids[s]);
    if (player == nullptr) return;
    fill(s + 1, *player);
  }
}

void SeatPlayerLeftNotice(std::string_view body, const std::function<const Bytes*(std::int32_t id)>& seatName) {
  BodyCursor in(body);
  // Steps over the leading byte to reach the id; the notice gets the whole body again, with a null
  // name when the id holds no seat.
  in.Byte();
  const Bytes* name = seatName(static_cast<std::int32_t>(in.DWord()));
  TablePlayerLeftNotice(body, name, name, nullptr);
}

// A null hit fails each cast and gives false. The first matching type takes the press, and true
// tells the caller not to handle the same click again.
bool PressTableKit(HitObject* hit) {
  if (auto* kit = dynamic_cast<TB_SGameBtn*>(hit)) {
    kit->MouseDown();
  } else if (auto* emote = dynamic_cast<TOrb_GameBtn*>(hit)) {
    emote->MouseDown();
  } else if (auto* box = dynamic_cast<TB_SGameMsgForm*>(hit)) {
    box->Click();
  } else if (auto* form = dynamic_cast<TOrb_MsgForm*>(hit)) {
    form->MouseDown(hit);
  } else {
    return false;
  }
  return true;
}

void MakeResultButtons(TOrb_MsgForm& form, std::unique_ptr<TB_SGameBtn>& again, std::unique_ptr<TB_SGameBtn>& over,
                       std::unique_ptr<TOrb_Num>& countdown, const std::function<void()>& onAgain,
                       const std::function<void()>& onOver) {
  Tqe_MrgFile archive(kOrbGameArchive);
  // Assigning frees the buttons of an earlier result, so the form's raw pointers are renewed right
  // after; the caller's unique_ptrs own the buttons.
  again = MakeFourSeatButton(archive, "Btn_Again", false, form.Left + 100, form.Top + 225, 70, 34, onAgain);
  over = MakeFourSeatButton(archive, "Btn_Over", false, form.Left + 200, form.Top + 225, 70, 34, onOver);
  form.FirstButton = again.get();
  form.SecondButton = over.get();
  // An existing countdown keeps the place and the OnZero it was first given; an onOver passed
  // later reaches the over button only.
  if (countdown) return;
  countdown = std::make_unique<TOrb_Num>(0);
  countdown->SetBounds(form.Left + 185, form.Top + 135, 55, 55);
  countdown->OnZero = onOver;
}

}  // namespace xv
