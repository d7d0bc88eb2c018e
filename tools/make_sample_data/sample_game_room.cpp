/*
 * Draws the lobby and slot machine pictures from gradients, bevels and ellipses, and adds the slot
 * machine's effect and items to tables the caller is building. The three public functions share no
 * state, so they can run in any order among themselves. The effect alone depends on earlier calls,
 * because its index in the pack is fixed by a constant.
 */
#include "make_sample_data/sample_game_room.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/gbk_text.h"
#include "support/core/item_file_writer.h"
#include "support/world/event_pack_builder.h"

namespace xv::sample {
namespace {

using namespace xv::literals;

constexpr Rgb kRoomTop{196, 214, 176}, kRoomBottom{120, 150, 104}, kRoomInk{32, 40, 24};

// The bevel goes on after the gradient, which would otherwise paint over the edges.
Picture RoomPanel(int w, int h, Rgb top = kRoomTop, Rgb bottom = kRoomBottom) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, top, bottom);
  p.Bevel(0, 0, w, h, true);
  return p;
}

// Frame 1 is the pressed one: its bevel is turned over and its caption moves one pixel right and
// down. A 21 x 31 button gives a 42 x 31 picture whose second frame starts at x = 21. The lit flag
// changes only the upper colour of the gradient.
Picture RoomButtons(FontFace& font, int w, int h, std::string_view caption, bool lit) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    const Rgb top = lit ? Rgb{250, 220, 120} : Rgb{206, 190, 140};
    p.Gradient(f * w, 0, w, h, top, Rgb{150, 130, 80});
    p.Bevel(f * w, 0, w, h, f == 0);
    p.TextCentred(font, f * w + f, f, w, h, caption, 12, ToRgb565(kRoomInk));
  }
  return p;
}

// Seat marks fill left, right, then the next row: seat 3 has s % 2 = 1 and s / 2 = 1, so it lands
// at (88, 60). With two seats only the row at y = 40 is used. The marks stay clear of the table
// top, which spans x = 16 to 85.
Picture RoundTable(int seats) {
  Picture p(102, 106);
  p.Ellipse(16, 18, 70, 70, ToRgb565(Rgb{150, 100, 50}));
  p.Ellipse(16, 18, 70, 70, ToRgb565(Rgb{90, 60, 30}), 2);
  for (int s = 0; s < seats; ++s) p.FillRect(8 + 80 * (s % 2), 40 + 20 * (s / 2), 6, 6, ToRgb565(kRoomInk));
  return p;
}

// Two 26 x 26 frames: eyes open, then shut.
Picture Figure(Rgb coat) {
  Picture p(52, 26);
  for (int f = 0; f < 2; ++f) {
    p.Ellipse(26 * f + 7, 1, 12, 12, ToRgb565(Rgb{240, 200, 160}));
    p.FillRect(26 * f + 6, 13, 14, 12, ToRgb565(coat));
    p.FillRect(26 * f + 9, 6, 2, f == 0 ? 2 : 1, ToRgb565(kRoomInk));
    p.FillRect(26 * f + 15, 6, 2, f == 0 ? 2 : 1, ToRgb565(kRoomInk));
  }
  return p;
}

// The knob drops 40 pixels a frame, its top going from 10 to 170. The rod starts at the middle of
// the knob and its height shrinks by the same amount, so its foot stays at y = 249: in frame 4 it
// starts at 182 and is 67 high. The knob is drawn last to cover the rod's upper end.
Picture Lever(Rgb knob) {
  constexpr int kFrame = 49, kHigh = 257;
  Picture p(kFrame * 5, kHigh);
  for (int f = 0; f < 5; ++f) {
    const int top = 10 + 40 * f;
    p.FillRect(kFrame * f + 22, top + 12, 6, kHigh - top - 20, ToRgb565(Rgb{160, 160, 170}));
    p.Ellipse(kFrame * f + 13, top, 24, 24, ToRgb565(knob));
  }
  return p;
}

}  // namespace

std::vector<NamedPicture> GameRoomPictures(FontFace& font) {
  std::vector<NamedPicture> out{
      {"amuse01", RoomPanel(538, 507)},
      {"amuse02", RoundTable(2)},
      {"amuse03", RoundTable(4)},
      {"amuse04", RoomButtons(font, 48, 20, "Join", false)},
      {"amuse05", RoomButtons(font, 48, 20, "Join", true)},
      {"amuse06", RoomButtons(font, 48, 20, "Leave", false)},
      {"amuse07", RoomButtons(font, 48, 20, "Start", false)},
      {"amuse08", RoomButtons(font, 48, 20, "Start", true)},
      {"amuse09", RoomButtons(font, 48, 20, "Start", false)},
      {"amuse10", RoomButtons(font, 48, 20, "Start", true)},
      {"amuse22", RoomPanel(256, 100, Rgb{230, 230, 220}, Rgb{200, 200, 190})},
      {"add013", RoomPanel(200, 176, Rgb{60, 60, 80}, Rgb{30, 30, 50})},
      {"cwugon8", RoomButtons(font, 21, 31, "<", false)},
      {"cwugon9", RoomButtons(font, 21, 31, ">", false)},
      {"Laba01", RoomPanel(622, 450, Rgb{190, 40, 40}, Rgb{110, 20, 20})},
      {"Laba01n", RoomPanel(622, 450, Rgb{200, 150, 40}, Rgb{120, 80, 20})},
      {"Laba02", Lever(Rgb{220, 40, 40})},
      {"Laba02n", Lever(Rgb{240, 190, 40})},
  };
  // Four pixels larger each way than the table picture, with the ring moved by (2, 2), so that
  // when both are centred on one point the ring lies on the table's rim.
  Picture hover(106, 110);
  hover.Ellipse(18, 20, 70, 70, ToRgb565(Rgb{250, 240, 120}), 2);
  out.push_back({"amuse11", hover});
  Picture marker(106, 110);
  // Shares the centre (53, 55) with the ring above but is 8 pixels wider, so the two can show
  // together without one hiding the other.
  marker.Ellipse(14, 16, 78, 78, ToRgb565(Rgb{240, 60, 60}), 3);
  out.push_back({"amuse23", marker});
  const Rgb coats[] = {{60, 80, 200}, {60, 160, 200}, {90, 60, 160}, {40, 120, 120}};
  for (int i = 0; i < 4; ++i) out.push_back({"amuse" + std::to_string(17 + i), Figure(coats[i])});
  // The blue part rises by 20 a figure, from 100 to 180, which keeps the five coats distinct and
  // within a byte.
  for (int i = 0; i < 5; ++i) out.push_back({"amuse" + std::to_string(12 + i), Figure(Rgb{200, 80, static_cast<std::uint8_t>(100 + 20 * i)})});
  return out;
}

void AddSampleSlotEffect(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kServiceKind = 19;
  TVex_Effect slot;
  slot.Kind = kServiceKind;
  slot.Param = kSampleSlotService;
  // The index must match the constant that other sample data refers to, so call this only when the
  // pack's next effect index is 13. The check comes after the add: on a throw the pack already
  // holds the effect.
  if (pack.AddEffect(slot) != kSampleSlotEffect) throw std::logic_error("sample slot effect misplaced");
}

void AddSampleSlotItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kCarried = 1, kUsable = 20;
  ItemData ticket = test::PlainItem(kSampleSlotTicket, "拉霸卷"_gbk);
  ticket.kind = kUsable;
  ticket.fullValue = 1;
  items.push_back(ticket);
  // The first machine's nine symbols, the prize among them, each with a name and a picture.
  constexpr std::pair<std::uint16_t, std::string_view> kSymbols[] = {
      {kSampleSlotPrize, "欢喜糖"_gbk}, {28172, "福饼"_gbk},   {48016, "月饼"_gbk},
      {58117, "红包"_gbk},             {58118, "金元宝"_gbk}, {28055, "人参"_gbk},
      {28056, "灵芝"_gbk},             {40270, "玉佩"_gbk},   {48008, "粽子"_gbk}};
  // With the ticket this makes ten records. The symbols get a different kind from the ticket, so
  // they do not join it in the third list.
  for (const auto& [id, name] : kSymbols) {
    ItemData symbol = test::PlainItem(id, name);
    symbol.kind = kCarried;
    symbol.fullValue = 1;
    items.push_back(symbol);
  }
}

}  // namespace xv::sample
