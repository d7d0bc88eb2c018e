/*
 * Shows one sect's figures, its command seats and its members in a single window, either for
 * editing the seats (mode 1) or for reading only (mode 2). OpenSectDutyWindow makes the window
 * hidden; Fill then cuts the received body into record, duties and members, builds the text lines,
 * shows the window and makes it modal. Painting and clicks both turn a row into a line index by
 * adding the scroll bar's TopRow, so their coordinates have to agree. Edits go through AskSeat and
 * AssignSeat into SeatLines (text) and SeatIds (ids), which share the same seat index, until
 * ConfirmDuties stores and sends the ids.
 */
#include "features/sects/sect_duties.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "client/data_checksums.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/text_tables_chat.h"
#include "features/sects/sect_fields.h"
#include "features/sects/sect_requests.h"
#include "messages/family_common.h"
#include "messages/sect_messages.h"
#include "screens/qe_control_form.h"
#include "screens/screen_drawing.h"
#include "ui/ods_scroll_bar.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_text_input_form.h"
#include "windows/ods_units.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;
using sect_fields::PadField;
using sect_fields::ShortStringAt;
using sect_fields::Slice;

// Colours are 16-bit 5-6-5 values: 0xFFE0 is full red and green, giving yellow, and 0xF81F is full
// red and blue, giving magenta.
constexpr std::uint16_t kDutyYellow = 0xFFE0, kDutyWhite = 0xFFFF, kDutyCyan = 0x07FF, kDutyMagenta = 0xF81F;
constexpr std::uint16_t kDutyHoverInk = 0xF800, kDutyHoverBack = 0x07E0;
// Column widths in bytes of a seat line: the command name fills bytes 0 to 11 and the holder
// starts at byte 12. Building, slicing, drawing and clicking all depend on this split.
constexpr std::size_t kCommandWidth = 12, kHolderWidth = 16;
// Byte offsets into Record. The fields are packed without alignment: the head's 17 bytes at 4 end
// where the founder starts at 21, and the 9 name bytes at 40 end at the money at 49. Hence the
// reads through substr instead of a struct laid over the bytes.
constexpr std::size_t kHeadAt = 4, kFounderAt = 21, kNameAt = 40, kMoneyAt = 49, kExpensesAt = 53;
constexpr std::size_t kPaymentAt = 57, kFoundedAt = 61, kMembersAt = 65, kPointsAt = 67, kSkillTotalAt = 68;
constexpr std::size_t kSkillCountAt = 69, kArtsAt = 73, kDismissalAt = 94, kMergeAt = 96;
constexpr std::int32_t kDutyRowStep = 20;
constexpr std::int32_t kModeOneRows = 7, kModeTwoRows = 12;
constexpr int kMaxSeatsEach = 3;

// Owner of the only duty window; empty means none is open. CloseWindow and AssignSeat compare it
// with this to tell whether they run on the open window.
std::unique_ptr<TOds_MyFactionMember>& DutyInstance() {
  static std::unique_ptr<TOds_MyFactionMember> window;
  return window;
}

void DutyText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::uint16_t back = 0) {
  DrawSmallText(x, y, text, LineLook(ink, 400, back, 16));
}

// Positions are relative to the form. RowStep and VisibleRows must match the spacing and row count
// the caller draws, since the resulting TopRow is added to drawn rows to find their lines.
TOds_ScrollBar& DutyMakeBar(TOds_MyFactionMember& form, std::int32_t x, std::int32_t top, std::int32_t height,
                        std::int32_t downTop, std::int32_t rows) {
  TOds_ScrollBar& bar = TOds_ScrollBar::Create(form);
  bar.SetUpButtonPicture("scr001");
  bar.SetDownButtonPicture("scr002");
  bar.SetThumbPicture("scr003");
  bar.SetBackPicture("vscrBG1");
  bar.RowStep = kDutyRowStep;
  bar.SetBounds(x, top, 25, height);
  bar.SetUpButtonBounds(static_cast<std::uint16_t>(x + 4), static_cast<std::uint16_t>(top - 1), 16, 16);
  bar.SetDownButtonBounds(static_cast<std::uint16_t>(x + 4), static_cast<std::uint16_t>(downTop), 16, 16);
  bar.VisibleRows = rows;
  return bar;
}

// The 64-bit parameter holds both kinds of figure passed in: an unsigned 3000000000 prints as it
// is instead of wrapping negative, and a signed art value of -3 keeps its sign.
std::string DutyNumber(std::int64_t v) { return std::to_string(v); }

// A figure of the status pages: its caption at (lx, ly), its value at (vx, ly).
struct DutyFigure {
  std::string_view label;
  std::int32_t lx, ly;
  // Owned, unlike the label, because most values are built on the spot from the record.
  Bytes value;
  std::int32_t vx;
};

template <std::size_t N>
void DrawDutyFigures(std::int32_t left, std::int32_t top, const DutyFigure (&rows)[N], std::uint16_t captionInk) {
  for (const DutyFigure& r : rows) {
    DutyText(left + r.lx, top + r.ly, r.label, captionInk);
    DutyText(left + r.vx, top + r.ly, r.value, kDutyWhite);
  }
}

// The calendar text, empty for a time the calendar cannot name.
Bytes DutyDateText(std::uint32_t t) {
  // A record with an unusable time costs only its date line; uncaught, the RangeError would leave
  // Fill before the window is shown.
  try {
    return Bytes(GameDateText(t));
  } catch (const RangeError&) {
    return {};
  }
}

}  // namespace

// A mode other than 1 becomes 2, so the rest of the class can treat "not 1" as the read-only
// layout. SeatBar and the OK and restore buttons are made in mode 1 only and must not be used
// outside it.
TOds_MyFactionMember::TOds_MyFactionMember(std::uint8_t mode) : Mode(mode == 1 ? 1 : 2) {
  SetBounds(25, 80, 750, 408);
  Picture = MenuPicture("teach01");
  FramePicture = MenuPicture("teach07");
  StripPicture = MenuPicture("myteam06");
  FeaturePicture = MenuPicture("amuse22");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(702, 25, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { CloseWindow(); };
  if (Mode == 1) {
    OKButton = &NewChild<Tqe_Button>();
    OKButton->SetBounds(628, 60, 48, 20);
    OKButton->Picture = MenuPicture("Buy002");
    OKButton->OnClick = [this] { ConfirmDuties(); };
    RestoreButton = &NewChild<Tqe_Button>();
    RestoreButton->SetBounds(628, 100, 48, 20);
    RestoreButton->Picture = MenuPicture("Buy003");
    RestoreButton->OnClick = [this] { RestoreDuties(); };
    SeatBar = &DutyMakeBar(*this, 345, 162, 206, 338, kModeOneRows);
    NameBar = &DutyMakeBar(*this, 655, 162, 206, 338, kModeOneRows);
  } else {
    // A bar 358 high from y 63 would run past the window's bottom (408): it ends 16 below y 358.
    NameBar = &DutyMakeBar(*this, 655, 63, 358 - 63 + 16, 338, kModeTwoRows);
  }
  // Stays hidden until Fill has data to draw.
  SetVisible(false);
}

Bytes TOds_MyFactionMember::HeadName() const { return ShortStringAt(Record, kHeadAt, 17); }
Bytes TOds_MyFactionMember::FounderName() const { return ShortStringAt(Record, kFounderAt, 17); }
Bytes TOds_MyFactionMember::SectName() const { return ShortStringAt(Record, kNameAt, 9); }
std::uint32_t TOds_MyFactionMember::RecordDWord(std::size_t at) const {
  return static_cast<std::uint32_t>(DWordOf(std::string_view(Record).substr(at, 4)));
}
std::uint16_t TOds_MyFactionMember::RecordWord(std::size_t at) const { return WordOf(std::string_view(Record).substr(at, 2)); }
// The stored word is reinterpreted as signed, so 0xFFFE reads as -2. Art 3 lies at 73 + 2 * 3 =
// 79.
std::int16_t TOds_MyFactionMember::ArtValue(int art) const {
  return static_cast<std::int16_t>(RecordWord(kArtsAt + 2 * static_cast<std::size_t>(art)));
}

// Makes two lines per command, eight in all, from 34-byte groups of two 17-byte names. Seat s is
// therefore command s / 2, holder s % 2: seat 5 is the second holder of the third command, read at
// 2 * 34 + 17 = 85. The second line has a blank command column, which keeps the holder at byte 12
// in both.
void TOds_MyFactionMember::BuildSeatLines() {
  SeatLines.clear();
  for (std::size_t c = 0; c < 4; ++c) {
    const std::size_t at = c * 34;
    // SectCommandName counts commands from 1, while c counts from 0.
    SeatLines.push_back(PadField(SectCommandName(static_cast<int>(c) + 1), kCommandWidth) + PadField(ShortStringAt(Duties, at, 17), kHolderWidth));
    SeatLines.push_back(PadField("", kCommandWidth) + PadField(ShortStringAt(Duties, at + 17, 17), kHolderWidth));
  }
}

// Each part of the body is taken only if it is there in full; a shorter body leaves the earlier
// Record, Duties or Members in place, and the lines are rebuilt from whatever is then held.
void TOds_MyFactionMember::Fill(std::string_view body) {
  if (body.size() >= kRecordBytes) Record.assign(body.substr(0, kRecordBytes));
  if (body.size() >= kRecordBytes + kDutyBytes) Duties.assign(body.substr(kRecordBytes, kDutyBytes));
  if (body.size() >= kRecordBytes + kDutyBytes + 2) {
    const std::size_t from = kRecordBytes + kDutyBytes + 2;
    // Whole member records only: the count is cut to the records present.
    const std::size_t count =
        std::min<std::size_t>(WordOf(body.substr(kRecordBytes + kDutyBytes, 2)), (body.size() - from) / kMemberBytes);
    Members.clear();
    for (std::size_t i = 0; i < count; ++i) {
      const std::string_view r = body.substr(from + i * kMemberBytes, kMemberBytes);
      Members.push_back({ShortStringAt(r, 0, 17), ShortStringAt(r, 17, 9), static_cast<std::uint8_t>(r[26])});
    }
  }
  BuildSeatLines();
  std::vector<Bytes> members;
  for (const Member& m : Members) {
    Bytes line = PadField(m.name, kHolderWidth) + m.title;
    if (m.flag == 0) line += "(见习生)"_gbk;
    members.push_back(std::move(line));
  }
  if (Mode == 1) {
    NameLines = std::move(members);
    SeatBar->SetCount(static_cast<std::int32_t>(SeatLines.size()));
    LoadSeatIds();
  } else {
    NameLines.clear();
    NameLines.push_back(Bytes("    指令    负责人员"_gbk));
    NameLines.insert(NameLines.end(), SeatLines.begin(), SeatLines.end());
    NameLines.push_back(PadField("", 10) + Bytes("门派人员清单"_gbk));
    NameLines.insert(NameLines.end(), members.begin(), members.end());
  }
  NameBar->SetCount(static_cast<std::int32_t>(NameLines.size()));
  PaymentDayText = DutyDateText(RecordDWord(kPaymentAt));
  if (Mode == 1) {
    // Mode 1 shows month and day only. The character searched for takes two bytes in GBK, hence
    // the + 2; a text without it, such as the empty one of a failed date, stays whole.
    const std::size_t year = PaymentDayText.find("年"_gbk);
    if (year != Bytes::npos) PaymentDayText = PaymentDayText.substr(year + 2);
  }
  FoundingDateText = DutyDateText(RecordDWord(kFoundedAt));
  // Only the plus needs adding, as a negative number prints its own minus: 5 becomes "+5", 0
  // becomes "+0" and -3 stays "-3".
  for (int art = 0; art < 10; ++art) SignTexts[static_cast<std::size_t>(art)] = ArtValue(art) >= 0 ? "+" : "";
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// The ids come from the client's own sect, not from the body that supplies the names. Seat 5 is
// Seats[2][1], the same mapping ConfirmDuties uses to write back. Without an own sect the ids stay
// unchanged.
void TOds_MyFactionMember::LoadSeatIds() {
  const Tqe_Faction* sect = sect_fields::OwnSect();
  if (sect == nullptr) return;
  for (std::size_t s = 0; s < kSeats; ++s) SeatIds[s] = sect->Seats[s / 2][s % 2];
}

Bytes TOds_MyFactionMember::SeatHolder(int seat) const {
  if (seat < 0 || static_cast<std::size_t>(seat) >= SeatLines.size()) return {};
  return SqueezeText(Slice(SeatLines[static_cast<std::size_t>(seat)], kCommandWidth, kHolderWidth));
}

// Seats pair up as 0 and 1, 2 and 3 and so on: for seat 4 the partner is 5, for seat 5 it is 4.
// The id must not be 0, because a cleared seat holds 0 and would match.
bool TOds_MyFactionMember::IsPartnerSeat(int seat, std::int32_t id) const {
  const int partner = seat % 2 == 0 ? seat + 1 : seat - 1;
  return partner >= 0 && partner < static_cast<int>(kSeats) && SeatIds[static_cast<std::size_t>(partner)] == id;
}

// With id 9 in seats 0, 2 and 4 the count is 3, so seat 6 is refused. An id of 0 would count the
// empty seats, so callers rule it out first.
bool TOds_MyFactionMember::HoldsThreeSeats(std::int32_t id) const {
  return std::count(SeatIds.begin(), SeatIds.end(), id) >= kMaxSeatsEach;
}

// Members carry no id, so each apprentice's name is looked up among the online players. The lookup
// gives 0 for someone offline, which is another reason the caller must reject id 0 beforehand.
bool TOds_MyFactionMember::IsApprentice(std::int32_t id) const {
  return std::any_of(Members.begin(), Members.end(), [id](const Member& m) {
    return m.flag == 0 && sect_fields::OnlinePlayerId(m.name) == id;
  });
}

// Takes the dialog's answer for SelectedSeat. A refused name gives a notice and leaves both the
// line and the id as they were; an accepted one changes both together, so that the name shown
// matches the id sent.
void TOds_MyFactionMember::AssignSeat(bool ok, std::string_view text) {
  // Runs before the ok test so that a cancelled dialog also leaves this window modal again.
  if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && DutyInstance().get() == this) handler->SetModal(true, this);
  const int s = SelectedSeat;
  if (!ok || s < 0 || static_cast<std::size_t>(s) >= kSeats || static_cast<std::size_t>(s) >= SeatLines.size()) return;
  Bytes& line = SeatLines[static_cast<std::size_t>(s)];
  const Bytes command = Slice(line, 0, kCommandWidth);
  // A blank answer empties the seat: spaces in the holder column and id 0, the value that stands
  // for nobody.
  if (text.empty()) {
    line = PadField(command, kCommandWidth) + Bytes(kHolderWidth, ' ');
    SeatIds[static_cast<std::size_t>(s)] = 0;
    return;
  }
  // The zero test has to come first, since the three checks after it compare ids and would take 0
  // for an empty seat or an offline apprentice.
  const std::int32_t id = sect_fields::OnlinePlayerId(text);
  if (id == 0) return Notice("此人不在线上"_gbk);
  if (IsPartnerSeat(s, id)) return Notice("同一指令不能同一个人"_gbk);
  if (HoldsThreeSeats(id)) return Notice("一人最多只能有三项指令"_gbk);
  if (IsApprentice(id)) return Notice("不能设定见习生"_gbk);
  line = PadField(command, kCommandWidth) + Bytes(text);
  SeatIds[static_cast<std::size_t>(s)] = id;
}

// Four bytes per seat in seat order, with an empty seat packed as 0.
Bytes TOds_MyFactionMember::DutyBody() const {
  Bytes body;
  for (const std::int32_t id : SeatIds) body += PackDWord(static_cast<std::uint32_t>(id));
  return body;
}

// The local sect is updated first, so reopening the window loads the new ids without waiting for a
// reply. CloseWindow comes last because it gives the window away.
void TOds_MyFactionMember::ConfirmDuties() {
  if (Tqe_Faction* sect = sect_fields::OwnSect())
    for (std::size_t s = 0; s < kSeats; ++s) sect->Seats[s / 2][s % 2] = SeatIds[s];
  sect::SendDuties(SeatIds);
  Notice("权责分配设定完成"_gbk);
  CloseWindow();
}

void TOds_MyFactionMember::RestoreDuties() { LoadSeatIds(); }

// Moving the pointer out first makes SectDutyWindow return null at once and turns a second call
// into a no-op. The handler must drop its modal and window pointers while gone still owns the
// object. The window is then handed to QueueFree rather than deleted here, as the call may come
// from the OnClick of a button it owns.
void TOds_MyFactionMember::CloseWindow() {
  if (DutyInstance().get() != this) return;
  std::unique_ptr<TOds_MyFactionMember> gone = std::move(DutyInstance());
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, gone.get());
    handler->RemoveWindow(gone.get());
    handler->QueueFree(std::move(gone));
  }
}

// Makes an online player the talk target and closes the window; for an offline one the window
// stays open. Callers must not touch members afterwards.
void TOds_MyFactionMember::PickName(std::string_view name) {
  const std::int32_t id = sect_fields::OnlinePlayerId(name);
  if (id == 0) return Notice("此人不在线上"_gbk);
  if (Tqe_ControlForm* bar = ControlForm()) bar->SetTalkTarget(id);
  CloseWindow();
}

void TOds_MyFactionMember::AskSeat(int seat) {
  SelectedSeat = seat;
  if (TextInputDialog() != nullptr) return;
  TOds_TextInputForm* dialog = OpenTextInputDialog(0);
  if (dialog == nullptr) return;
  Bytes prompt;
  prompt += "请输入指令「"_gbk;
  prompt += SectCommandName(seat / 2 + 1);
  prompt += "」的负责人员"_gbk;
  prompt += "(清除此栏位请输入空白)"_gbk;
  // The callback captures no pointer and looks the window up again, so an answer arriving after
  // the window has closed is dropped.
  dialog->AskText(prompt, [](bool ok, const Bytes& text) {
    if (TOds_MyFactionMember* w = SectDutyWindow()) w->AssignSeat(ok, text);
  });
  // Only members with flag 1 are offered, in line with AssignSeat refusing those with flag 0. The
  // popup's item count is set after the list is refilled so that the two agree.
  dialog->LookUpList.clear();
  for (const Member& m : Members)
    if (m.flag == 1) dialog->LookUpList.push_back(m.name);
  if (dialog->Pop != nullptr) dialog->Pop->SetItemCount(static_cast<std::int32_t>(dialog->LookUpList.size()));
  // Starts the editor with the present holder, so confirming without typing does not clear an
  // occupied seat.
  if (const Bytes holder = SeatHolder(seat); !holder.empty() && dialog->Editor != nullptr) dialog->Editor->SetText(holder);
}

void TOds_MyFactionMember::MouseLeftDown(ShiftState, std::int32_t sx, std::int32_t sy) {
  const std::int32_t x = sx - Left, y = sy - Top;
  // Rows are 17 pixels tall at a step of 20, and the gaps belong to no row. With top 190, y 215
  // falls in row 1 (210 to 226), while y 208 gives -1.
  auto rowAt = [y](std::int32_t top, std::int32_t rows) {
    for (std::int32_t i = 0; i < rows; ++i)
      if (y >= top + kDutyRowStep * i && y <= top + 16 + kDutyRowStep * i) return i;
    return -1;
  };
  if (Mode == 1) {
    if (x >= 171 && x <= 299) {
      if (const std::int32_t i = rowAt(190, kModeOneRows); i >= 0) {
        const std::int32_t seat = i + SeatBar->TopRow;
        if (seat < static_cast<std::int32_t>(SeatLines.size())) return AskSeat(seat);
      }
    }
    if (x >= 390 && x <= 518) {
      if (const std::int32_t j = rowAt(190, kModeOneRows); j >= 0) {
        const std::size_t line = static_cast<std::size_t>(j + NameBar->TopRow);
        // The first 16 bytes hold the name alone; the title and the apprentice mark come after
        // them.
        if (line < NameLines.size()) PickName(SqueezeText(Slice(NameLines[line], 0, kHolderWidth)));
      }
    }
    return;
  }
  if (x < 390 || x > 600) return;
  const std::int32_t i = rowAt(87, kModeTwoRows);
  if (i < 0) return;
  const std::size_t line = static_cast<std::size_t>(i + NameBar->TopRow);
  if (line >= NameLines.size() || line == 0 || line == 9) return;
  const Bytes& text = NameLines[line];
  // Seat lines keep the name behind the 12-byte command column, member lines at the start.
  PickName(SqueezeText(line <= 8 ? Slice(text, kCommandWidth, kHolderWidth) : Slice(text, 0, kHolderWidth)));
}

void TOds_MyFactionMember::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const std::int32_t L = Left, T = Top;
  if (Mode == 1) {
    DrawMenuPicture(FramePicture, L + 66, T + 154, true);
    DrawMenuPicture(FramePicture, L + 376, T + 154, true);
    for (std::int32_t r = 0; r < 4; ++r) {
      DrawMenuPictureClipped(StripPicture, {0, 0, 88, 24}, L + 70, T + 51 + 25 * r, true);
      DrawMenuPictureClipped(StripPicture, {0, 0, 88, 24}, L + 324, T + 51 + 25 * r, true);
    }
    // The one-byte figures are cast to unsigned first; where char is signed, 200 would otherwise
    // show as -56.
    const DutyFigure rows[] = {
        {"门派名称"_gbk, 77, 55, SectName(), 165},
        {"门派掌门"_gbk, 77, 80, HeadName(), 165},
        {"门派金钱"_gbk, 77, 105, DutyNumber(RecordDWord(kMoneyAt)), 165},
        {"门派支出"_gbk, 77, 130, DutyNumber(RecordDWord(kExpensesAt)), 165},
        {"门派付款日"_gbk, 331, 55, PaymentDayText, 470},
        {"未分配门派点数"_gbk, 331, 80, DutyNumber(static_cast<std::uint8_t>(Record[kPointsAt])), 470},
        {"技能次数"_gbk, 331, 105, DutyNumber(RecordDWord(kSkillCountAt)), 419},
        {"技能值累计"_gbk, 475, 105, DutyNumber(static_cast<std::uint8_t>(Record[kSkillTotalAt])), 582},
        {"门派人数"_gbk, 331, 130, DutyNumber(RecordWord(kMembersAt)), 419},
        {"罢免票数"_gbk, 485, 130, DutyNumber(RecordWord(kDismissalAt)), 574},
    };
    DrawDutyFigures(L, T, rows, kDutyYellow);
    DutyText(L + 91, T + 164, "指令"_gbk, kDutyYellow);
    DutyText(L + 203, T + 164, "负责人员"_gbk, kDutyYellow);
    DutyText(L + 460, T + 164, "门派人员清单"_gbk, kDutyYellow);
    for (std::int32_t i = 0; i < kModeOneRows; ++i) {
      const std::size_t line = static_cast<std::size_t>(i + SeatBar->TopRow);
      if (line >= SeatLines.size()) break;
      DutyText(L + 75, T + 190 + kDutyRowStep * i, Slice(SeatLines[line], 0, kCommandWidth), kDutyCyan);
      DutyText(L + 171, T + 190 + kDutyRowStep * i, Slice(SeatLines[line], kCommandWidth, Bytes::npos), kDutyWhite);
    }
    // The member names of mode 1 are not drawn here: PaintAndHitTest draws them, since their
    // colours depend on the mouse.
    return;
  }
  DutyText(L + 67, T + 45, "门派基本状况"_gbk, kDutyYellow);
  DutyText(L + 67, T + 210, "门派特色"_gbk, kDutyYellow);
  const DutyFigure rows[] = {
      {"门派名称_"_gbk, 55, 68, SectName(), 135},
      {"开山祖师_"_gbk, 55, 86, FounderName(), 135},
      {"门派掌门_"_gbk, 55, 105, HeadName(), 135},
      {"并派票数："_gbk, 224, 105, DutyNumber(RecordWord(kMergeAt)), 304},
      {"门派金钱_"_gbk, 55, 125, DutyNumber(RecordDWord(kMoneyAt)), 135},
      {"门派支出_"_gbk, 224, 125, DutyNumber(RecordDWord(kExpensesAt)), 304},
      {"门派人数_"_gbk, 55, 145, DutyNumber(RecordWord(kMembersAt)), 135},
      {"罢免票数_"_gbk, 224, 145, DutyNumber(RecordWord(kDismissalAt)), 304},
      {"门派付款日_"_gbk, 55, 165, PaymentDayText, 151},
      {"创派日期_"_gbk, 55, 185, FoundingDateText, 151},
      {"未分配门派点数_"_gbk, 55, 235, DutyNumber(static_cast<std::uint8_t>(Record[kPointsAt])), 183},
      {"技能值累计_"_gbk, 55, 255, DutyNumber(static_cast<std::uint8_t>(Record[kSkillTotalAt])), 151},
      {"技能次数_"_gbk, 55, 275, DutyNumber(RecordDWord(kSkillCountAt)), 135},
  };
  DrawDutyFigures(L, T, rows, kDutyCyan);
  DrawMenuPicture(FeaturePicture, L + 210, T + 255, true);
  for (int art = 0; art < 10; ++art) {
    // Two columns of five: art 7 goes to x 290 and y 263 + 20 * 2 = 303, relative to the window.
    const std::int32_t x = L + (art < 5 ? 220 : 290), y = T + 263 + kDutyRowStep * (art % 5);
    DutyText(x, y, Bytes(ArtKindShortNames[art]) + SignTexts[static_cast<std::size_t>(art)] + DutyNumber(ArtValue(art)), kDutyMagenta);
  }
  for (std::int32_t i = 0; i < kModeTwoRows; ++i) {
    const std::size_t line = static_cast<std::size_t>(i + NameBar->TopRow);
    if (line >= NameLines.size()) break;
    DutyText(L + 390, T + 87 + kDutyRowStep * i, NameLines[line], line <= 8 ? kDutyYellow : kDutyWhite);
  }
}

// Draws the window, then the row under the mouse in hover colours over it. The boxes repeat those
// of MouseLeftDown; if one changes without the other, the highlighted row is no longer the one a
// click takes.
void TOds_MyFactionMember::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX() - Left, my = handler.PaintMouseY() - Top;
  auto under = [mx, my](std::int32_t x0, std::int32_t x1, std::int32_t y) {
    return mx >= x0 && mx <= x1 && my >= y && my <= y + 16;
  };
  if (Mode == 1) {
    for (std::int32_t i = 0; i < kModeOneRows; ++i) {
      const std::int32_t y = 190 + kDutyRowStep * i;
      // With TopRow 1, the mouse on the third row (i = 2) highlights seat 3, the second holder of
      // the second command.
      const std::size_t seat = static_cast<std::size_t>(i + SeatBar->TopRow);
      if (seat < SeatLines.size() && under(171, 299, y))
        DutyText(Left + 171, Top + y, Slice(SeatLines[seat], kCommandWidth, Bytes::npos), kDutyHoverInk, kDutyHoverBack);
      const std::size_t line = static_cast<std::size_t>(i + NameBar->TopRow);
      if (line < NameLines.size()) {
        const bool hover = under(390, 518, y);
        DutyText(Left + 390, Top + y, NameLines[line], hover ? kDutyHoverInk : kDutyWhite, hover ? kDutyHoverBack : 0);
      }
    }
  } else {
    for (std::int32_t i = 0; i < kModeTwoRows; ++i) {
      const std::int32_t y = 87 + kDutyRowStep * i;
      const std::size_t line = static_cast<std::size_t>(i + NameBar->TopRow);
      if (line < NameLines.size() && line != 0 && line != 9 && under(390, 600, y))
        DutyText(Left + 390, Top + y, NameLines[line], kDutyHoverInk, kDutyHoverBack);
    }
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_MyFactionMember* SectDutyWindow() { return DutyInstance().get(); }

// The mode counts only when a window is made; one already open is returned with the mode it has.
// The handler gets a plain pointer while DutyInstance keeps ownership, so the window must be
// removed from the handler before it is freed.
TOds_MyFactionMember& OpenSectDutyWindow(std::uint8_t mode) {
  if (!DutyInstance()) {
    DutyInstance() = std::make_unique<TOds_MyFactionMember>(mode);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(DutyInstance().get());
  }
  return *DutyInstance();
}

// Frees the window at once, unlike CloseWindow, so it must not be called from the window's own
// methods or button callbacks.
void DestroySectDutyWindow() {
  if (!DutyInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, DutyInstance().get());
    handler->RemoveWindow(DutyInstance().get());
  }
  DutyInstance().reset();
}

}  // namespace xv
