// What the two four-seat tables of the game room (chess mahjong and the card game) share: the
// table's origin and seat points, the seat order seen from the own character, portraits by
// appearance, the hover hints, the requests and the reading of their server bodies.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "core/body_cursor.h"
#include "core/byte_string.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"

namespace xv {

class HitObject;
class TB_SGameBtn;
class TOrb_MsgForm;
class TOrb_Num;
class Tqe_MrgFile;
class Tqe_Player;

inline constexpr std::int32_t kFourSeatOriginX = 265, kFourSeatOriginY = 0;

struct FourSeatPoint {
  std::int32_t x = 0, y = 0;
};
// Seat 1 (the own) bottom, 2 right, 3 top, 4 left; the portrait frame's top left, table relative.
inline constexpr std::array<FourSeatPoint, 4> kFourSeatPoints = {{{83, 383}, {453, 320}, {381, 11}, {9, 39}}};

// Portrait 1..18 by appearance code (1..4 men, 5..9 women, 10..13 and 14..18 the second sets);
// 0 for the codes that have no portrait.
std::int32_t FourSeatPortrait(std::uint8_t appearance);
// The portrait's archive entry ("man01" .. "bwoman05"); empty outside 1..18.
Bytes FourSeatPortraitEntry(std::int32_t portrait);
// The four portraits loaded by number, index 0 left empty.
std::array<std::unique_ptr<Tqe_Mem8bit>, 19> LoadFourSeatPortraits();

// The server's four ids seen from the own character: seat 1 is the own id, the others follow in
// the server's order. None when the own id is not among them.
std::optional<std::array<std::int32_t, 4>> RotateSeats(const std::array<std::int32_t, 4>& serverOrder,
                                                      std::uint32_t ownId);
std::uint32_t FourSeatOwnId();

// A hover hint's box: 8 pixels a byte plus 4, 19 high, moved left to end at screen x 800.
PixelRect TableHintBox(std::int32_t left, std::int32_t top, std::size_t textBytes);
void DrawTableHint(std::int32_t left, std::int32_t top, std::string_view text);
// The chips hint's text: the currency's name, ":" and the chips; empty for unknown currencies.
Bytes ChipsHintText(std::uint8_t currency, std::string_view chips);

bool InTableRect(const PixelRect& r, std::int32_t x, std::int32_t y);
void DrawTablePicture(const Tqe_Mem8bit* picture, std::int32_t x, std::int32_t y);
void DrawTablePicturePart(const Tqe_Mem8bit* picture, std::int32_t x, std::int32_t y, const PixelRect& source);

// A mode-2 button of the table archive; the "s" entry in simplified mode when `simplified` is set.
std::unique_ptr<TB_SGameBtn> MakeFourSeatButton(Tqe_MrgFile& archive, std::string_view entry, bool simplified,
                                                std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                                                std::function<void()> click);
// The shared leave dialog (made when none exists), with the game's yes and no buttons.
void PlaceLeaveDialog(TB_SGameBtn* yes, TB_SGameBtn* no);

// Message 0x98 with the sub-code and body; nothing without a connection.
void SendFourSeatRequest(int subCode, std::string_view body);
// The table leave that ends every way out: 22 with 5 and 0.
void SendLeaveRoom();

// A player id of a server body; a negative one is a broken message.
std::int32_t ReadPlayerId(BodyCursor& in);
// A count or amount; a negative one is a broken message.
std::int32_t ReadAmount(BodyCursor& in);

// A body of fixed-size records: the whole records, and whether a cut one follows them.
struct FixedRecords {
  std::size_t whole = 0;
  bool cut = false;
};
FixedRecords CountRecords(std::string_view body, std::size_t size);
// Drops the message (RangeError) when a 32-bit field at one of the offsets of a whole record is
// negative, before anything of it is applied.
void CheckNotNegative(std::string_view body, std::size_t size, std::initializer_list<std::size_t> offsets);
// Raised after the whole records have been applied when a cut one followed.
[[noreturn]] void ReportCutRecord(std::string_view what);
// Records of a player id and `valueBytes` more: a negative id (or 32-bit value when `valueIsAmount`)
// drops the message; each record goes to `apply` until it answers false; a cut record is
// reported after the whole ones.
void ForEachIdRecord(std::string_view body, std::size_t valueBytes, bool valueIsAmount, std::string_view what,
                     const std::function<bool(std::int32_t id, std::string_view value)>& apply);
// The seats' players looked up in order (seat 1..4); the first one not on line ends the look-ups.
void LookUpSeatPlayers(const std::array<std::int32_t, 4>& ids,
                       const std::function<void(std::size_t seat, const Tqe_Player& player)>& fill);
// 198's notice of a player leaving: the seat's name when the running table seats the id.
void SeatPlayerLeftNotice(std::string_view body, const std::function<const Bytes*(std::int32_t id)>& seatName);

// A press of the frame's hit object when it is one of the table's kit objects; false otherwise.
bool PressTableKit(HitObject* hit);

// The again and over buttons of a result form at (Left + 100, Top + 225) and (Left + 200, Top +
// 225), and its 15-second countdown (made once) whose end is the over button's.
void MakeResultButtons(TOrb_MsgForm& form, std::unique_ptr<TB_SGameBtn>& again, std::unique_ptr<TB_SGameBtn>& over,
                       std::unique_ptr<TOrb_Num>& countdown, const std::function<void()>& onAgain,
                       const std::function<void()>& onOver);

}  // namespace xv
