/*
 * Runs the world screen's message window, where notices and chat lines enter through the stage
 * services and wait in the notice queue and the log until a paint draws them. The paint pass also
 * does the timed work: it advances the notice line, finds the item link under the mouse, opens or
 * clears the link's pop-up and issues reminders. Hover and pop-up flags carry over from one paint
 * to the next, and the mouse handlers share them. Scrolling, resizing and font metrics work on the
 * same log, and the thumb is placed again after a change to its rows. Settings, world data and
 * other windows are reached through hooks, several of which have a fallback here.
 */
#include "screens/qe_note_form.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "client/qe_gameset.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_link.h"
#include "screens/screen_drawing.h"
#include "screens/screen_hooks.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/shared_windows.h"

namespace xv {

using namespace xv::literals;

namespace {

// Sole owner of the window. The pointer is empty until CreateNoteForm and again after
// DestroyNoteForm, so callers of NoteForm() have to test for null.
std::unique_ptr<Tqe_NoteForm>& NoteFormInstance() {
  static std::unique_ptr<Tqe_NoteForm> form;
  return form;
}

// The window's height is kFullHeight minus the reduction. The smallest reduction, 10, gives 368,
// which is exactly the height of the background picture.
constexpr std::int32_t kFullHeight = 378;
constexpr std::int32_t kPictureHeight = 368;
constexpr std::int32_t kThumbMin = 36;
// Drawing and mouse lookup both step by this fixed pitch, so a change here moves the painted rows
// and their hit areas together.
constexpr std::int32_t kNoteRowPitch = 16;

// Text and background as 16-bit 5-6-5 values, for example 0xF800 for red and 0xFFE0 for yellow.
struct Colours {
  std::uint16_t text;
  std::uint16_t back;
};

// Codes above 4 take entry 0, so an unexpected byte still gives white on black instead of reading
// past the table.
Colours NoticeColour(std::uint8_t code) {
  static constexpr Colours kTable[] = {
      {0xFFFF, 0x0000}, {0xFFE0, 0xF800}, {0x0841, 0x07FF}, {0x0000, 0x0000}, {0x0000, 0x0000}};
  return kTable[code <= 4 ? code : 0];
}

// The settings slot that gives a kind its text colour, or -1 for a fixed colour.
int SettingsSlotOf(std::uint8_t kind) {
  switch (kind) {
    case 1: return 0;
    case 3: return 1;
    case 7: return 2;
    case 4: return 3;
    case 5: return 4;
    case 6: return 5;
    case 9:
    case 13: return 6;
    case 15: return 7;
    default: return -1;
  }
}

// The hook wins over the loaded settings, and white is the answer when neither exists. The slot
// indexes the settings' colours directly, so pass only a result of SettingsSlotOf that is not -1.
std::uint16_t SettingsColour(int slot) {
  const NoteFormHooks& hooks = NoteFormServices();
  if (hooks.chatColour) return hooks.chatColour(slot);
  if (const Tqe_GameSet* set = GameSet()) return set->ChatColours[static_cast<std::size_t>(slot)];
  return 0xFFFF;
}

// The kinds table: text and back colour, style, opaque. Kinds above 16 look like kind 0.
struct KindLook {
  std::uint16_t text;
  std::uint16_t back;
  std::uint8_t style;
  bool opaque;
};

// Fixed looks are matched first, then the kinds coloured by the player's settings, and the rest
// share one default. Kind 3, for instance, misses the switch, gets slot 1 and is drawn
// transparently in that colour.
KindLook LookOf(std::uint8_t kind) {
  switch (kind) {
    case 2: return {0xFFE0, 0, 0, false};
    case 8: return {0xF816, 0, 0, false};
    case 10: return {0xFFE0, 0xF800, 1, true};
    case 11: return {0x07E0, 0x001F, 1, true};
    case 12: return {0x07FF, 0xF800, 1, true};
    case 14: return {0xFFE0, 0x001F, 1, true};
    case 16: return {0x07E0, 0x001F, 0, true};
    default: break;
  }
  const int slot = SettingsSlotOf(kind);
  if (slot >= 0) return {SettingsColour(slot), 0, 0, false};
  return {0x07EB, 0, 0, false};
}

// With no hook the answer is true, so messages show by default.
bool SystemMessagesOn() {
  const auto& hook = NoteFormServices().systemMessagesOn;
  return hook ? hook() : true;
}

bool CrossServer() {
  const auto& hook = NoteFormServices().crossServer;
  return hook && hook();
}

void DrawRow(std::int32_t x, std::int32_t y, std::int32_t width, std::string_view text,
             std::uint16_t font, std::uint16_t back, std::uint8_t style, bool opaque) {
  TextLook look;
  look.font = font;
  look.back = back;
  look.width = width;
  look.lineHeight = kNoteRowPitch;
  look.style = style;
  look.transparent = !opaque;
  DrawSmallText(x, y, text, look);
}

// The hook replaces the menu handler's own clearing; the two do not both run.
void ClearCurrentPopup() {
  const auto& hook = NoteFormServices().clearPopup;
  if (hook) {
    hook();
  } else if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetPopup(nullptr);
  }
}

}  // namespace

NoteFormHooks& NoteFormServices() {
  static NoteFormHooks hooks;
  return hooks;
}

Tqe_NoteForm::Tqe_NoteForm() {
  Left = 0;
  Top = 64;
  Width = 280;
  SetBorderWidth(8);
  SetFontKind(0);
  SetFontColor(31);
  LoadBorderStyle2();
  TrackPicture = MenuPicture("scr004");
  BackgroundPicture = MenuPicture("add015");
  const std::int32_t modePicture = MenuPicture("scr009");
  auto addButton = [this](std::int32_t left, std::int32_t top, std::int32_t picture,
                          std::function<void()> click) {
    Tqe_Button& b = NewChild<Tqe_Button>();
    // All four buttons are 12 by 12 and positioned relative to the window; a negative top, as for
    // ClearButton, puts the button above the window's upper edge.
    b.SetBounds(left, top, 12, 12);
    b.Picture = picture;
    b.OnClick = std::move(click);
    return &b;
  };
  ModeButton = addButton(0, 4, modePicture, [this] { CycleMode(); });
  ClearButton = addButton(0, -23, modePicture, [this] { ClearLogAndAnnounce(); });
  ScrollUpButton = addButton(0, 20, MenuPicture("scr007"), [this] { ScrollUp(); });
  // The top of 0 is temporary: ApplyHeight moves this button to 32 above the bottom edge.
  ScrollDownButton = addButton(0, 0, MenuPicture("scr008"), [this] { ScrollDown(); });
  Thumb = &NewChild<Tqe_ScrollButton>();
  Thumb->SetBounds(1, kThumbMin, 10, 10);
  Thumb->Picture = MenuPicture("scr005");
  Thumb->Orientation = 1;
  Thumb->SetMinPos(kThumbMin);
  Thumb->OnMove = [this] { ThumbDragged(); };
  // Has to come after the down button, the thumb and the font metrics are set up, because
  // ApplyHeight dereferences both widgets and divides by the line height.
  SetHeightReduction(10);
}

// Unknown kinds get the smallest metrics, though FontKind keeps the value passed in. The number of
// visible rows does not change until ApplyHeight runs again.
void Tqe_NoteForm::SetFontKind(std::uint8_t kind) {
  FontKind = kind;
  switch (kind) {
    case 1: CharWidth = 10; LineHeight = 19; break;
    case 2: CharWidth = 12; LineHeight = 24; break;
    default: CharWidth = 8; LineHeight = 15; break;
  }
}

void Tqe_NoteForm::SetHeightReduction(std::int32_t reduction) {
  HeightReduction = reduction;
  ApplyHeight();
}

// Derives everything that depends on the height, so each resize ends here. With a reduction of 10
// the height is 368, the log shows (368 - 44) / 16 = 20 rows, the down button sits at 336 and the
// thumb may travel from 36 to 322.
void Tqe_NoteForm::ApplyHeight() {
  Height = kFullHeight - HeightReduction;
  Log.SetVisibleRows((Height - 44) / (LineHeight + 1));
  ScrollDownButton->Top = Height - 32;
  Thumb->MaxPos = Height - 46;
  PlaceThumb();
}

void Tqe_NoteForm::AddNoteLine(std::string_view text, std::uint8_t colour) {
  Notice.Add(text, colour, FrameClock);
}

void Tqe_NoteForm::AddChatLine(std::string_view text, std::uint8_t kind, std::uint8_t linkFlag,
                               std::int32_t senderId) {
  Log.Add(text, kind, linkFlag, senderId);
  PlaceThumb();
}

// Trusts neither the count nor the length alone: the smaller number of whole records wins. With
// 5-byte records, a count of 3 and 12 bytes of data yield 2 records. The log receives one count
// byte followed by those records, and a trailing partial record is dropped.
void Tqe_NoteForm::ReadItemLinks(std::uint8_t count, std::string_view records) {
  const std::size_t whole = std::min<std::size_t>(count, records.size() / kItemLinkRecordSize);
  Bytes body(1, static_cast<char>(whole));
  body.append(records.substr(0, whole * kItemLinkRecordSize));
  Log.ReadItemLinks(body);
}

void Tqe_NoteForm::ClearLog() {
  Log.Clear();
  PlaceThumb();
}

// Only the log is emptied. The confirmation goes to the notice line, so it does not become the
// first entry of the cleared log.
void Tqe_NoteForm::ClearLogAndAnnounce() {
  ClearLog();
  AddNoteLine("荧幕对话清除"_gbk, 0);
}

// Ids 100 to 300 are ignored before any lookup. The name has to be found and then match a friend
// exactly, through the hook or else the settings' list. State 1 announces an arrival, and any
// other value a departure.
void Tqe_NoteForm::NotifyFriendOnline(std::int32_t playerId, std::uint8_t state) {
  if (playerId >= 100 && playerId <= 300) return;
  const NoteFormHooks& hooks = NoteFormServices();
  if (!hooks.onlinePlayerName) return;
  const auto name = hooks.onlinePlayerName(playerId);
  if (!name) return;
  bool friendName = false;
  if (hooks.isFriendName) {
    friendName = hooks.isFriendName(*name);
  } else if (const Tqe_GameSet* set = GameSet()) {
    friendName = std::find(set->FriendNames.begin(), set->FriendNames.end(), *name) !=
                 set->FriendNames.end();
  }
  if (!friendName) return;
  AddNoteLine(Bytes("好友："_gbk) + *name + Bytes(state == 1 ? "  上线罗！"_gbk : "  下线罗！"_gbk), 0);
}

// Counterpart of the call in Paint: a framed window ticks the notice there, an unframed one here.
// Ticking in both places would advance the queue twice in a frame.
void Tqe_NoteForm::TickNoticeIfUnframed() {
  if (!Framed) TickNoticeLine();
}

void Tqe_NoteForm::TickNoticeLine() {
  if (Notice.Queue.empty()) return;
  // Advanced before the setting is tested, so turning system messages off hides the notices
  // without stopping the line's progress.
  Notice.Advance(FrameClock);
  if (!SystemMessagesOn()) return;
  DrawNoticePieces(Notice, Left + TextLeftMargin, Top + NoticeTopMargin, Width);
}

void DrawNoticePieces(const NoticeLine& notice, std::int32_t x, std::int32_t y, std::int32_t width) {
  for (const NoticeLine::Piece& piece : notice.Pieces()) {
    const Colours c = NoticeColour(piece.colour);
    TextLook look;
    look.font = c.text;
    look.back = c.back;
    look.width = width;
    look.lineHeight = 15;
    DrawSmallText(x + piece.x, y, piece.text, look);
  }
}

void Tqe_NoteForm::ScrollUp() {
  Log.ScrollUp();
  PlaceThumb();
}

void Tqe_NoteForm::ScrollDown() {
  Log.ScrollDown();
  PlaceThumb();
}

void Tqe_NoteForm::ScrollToEnd() {
  Log.ScrollToEnd();
  PlaceThumb();
}

// Puts the thumb where the log's scroll position says it belongs. Code that adds, clears or
// scrolls lines calls this afterwards, or the thumb would show an old position.
void Tqe_NoteForm::PlaceThumb() { Thumb->Top = Log.ThumbTopFor(kThumbMin, Height - 46); }

// The reverse of PlaceThumb: the dragged position sets the log's scroll position. Both must use
// the same range, 36 to Height - 46, for the two directions to agree.
void Tqe_NoteForm::ThumbDragged() { Log.ThumbDragged(Thumb->Top, kThumbMin, Height - 46); }

// The modes run 1, 2, 3 and back to 1, with the frame shown in mode 2. In scene mode 2 the framed
// mode is skipped, so the cycle is 1, 3, 1, and Framed keeps the value it had.
void Tqe_NoteForm::CycleMode() {
  DisplayMode = static_cast<std::uint8_t>(DisplayMode >= 3 ? 1 : DisplayMode + 1);
  if (CurrentSceneMode() == 2) {
    if (DisplayMode == 2) DisplayMode = 3;
    return;
  }
  Framed = DisplayMode == 2;
}

std::int32_t Tqe_NoteForm::RowTop(std::int32_t row) const {
  if (row < 0 || row >= Log.VisibleRows) return -1;
  return Top + 32 + row * kNoteRowPitch;
}

// Negative offsets are rejected before the division, which would otherwise round -5 / 16 up to row
// 0. With Top at 64 and the mouse at y 130, the offset is 34 and the row is 2. The row may lie
// below the last line of a short log, so callers compare it with LineCount.
std::int32_t Tqe_NoteForm::RowAtMouse() const {
  const Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return -1;
  const std::int32_t x = handler->MouseX - (Left + TextLeftMargin);
  const std::int32_t y = handler->MouseY - (Top + 32);
  if (x < 0 || x >= Log.Columns * CharWidth || y < 0 || y >= Log.VisibleRows * kNoteRowPitch) return -1;
  return y / kNoteRowPitch;
}

// Link names are painted over the text already drawn for the line, each at its stored pixel
// offset, so the line itself must be drawn first.
void Tqe_NoteForm::DrawRowLinks(int line, std::int32_t x, std::int32_t y, std::uint16_t back,
                                bool opaque) {
  for (const NoteLineLink& link : Log.LineLinks[static_cast<std::size_t>(line)]) {
    if (link.name.empty()) continue;
    DrawRow(x + link.pixelOffset, y, Width, link.name, 0xFFE0, back, 0, opaque);
  }
}

void Tqe_NoteForm::FindHoveredLink(int line, std::int32_t x, std::int32_t y) {
  const Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  const auto& links = Log.LineLinks[static_cast<std::size_t>(line)];
  for (std::size_t i = 0; i < links.size(); ++i) {
    const NoteLineLink& link = links[i];
    if (link.name.empty()) continue;
    const std::int32_t lx = x + link.pixelOffset;
    // The size is in bytes, so a two-byte GBK character counts as two cells of CharWidth.
    const std::int32_t w = static_cast<std::int32_t>(link.name.size()) * CharWidth;
    if (handler->MouseX >= lx && handler->MouseX < lx + w && handler->MouseY >= y &&
        handler->MouseY < y + LineHeight) {
      // Keeps the position as well as the indices, because DrawLog repaints the link there and
      // LinkPopupStep later tests whether the mouse has left it. The first matching link wins.
      LinkHovered = true;
      HoveredLink = static_cast<std::uint8_t>(i);
      HoveredLine = static_cast<std::uint8_t>(line);
      HoveredLinkX = lx;
      HoveredLinkY = y;
      return;
    }
  }
}

void Tqe_NoteForm::DrawLog() {
  const int n = Log.LineCount();
  const int f = Log.FirstVisible;
  // A log shorter than the window draws only the lines it has, and an empty one returns on the
  // next line.
  const int rows = std::min(n - f, Log.VisibleRows);
  if (rows <= 0) return;
  const std::int32_t hover = RowAtMouse();
  const bool systemOn = SystemMessagesOn();
  const std::int32_t x = Left + TextLeftMargin;
  int drawn = 0;
  for (int r = 0; r < rows; ++r) {
    const int line = f + r;
    if (line < 0 || line >= n) break;
    const Bytes& text = Log.Lines[static_cast<std::size_t>(line)];
    const std::uint8_t kind = Log.Records[static_cast<std::size_t>(line)].kind;
    // The y position follows the count of rows actually used, not the loop index, so a skipped
    // system line leaves no gap.
    const std::int32_t y = Top + 32 + drawn * kNoteRowPitch;
    const bool highlighted = Framed && r == hover;
    // These kinds keep their own opaque look in every display mode and are not recoloured under
    // the mouse.
    if (kind >= 10 && kind <= 12) {
      if (kind == 12 && !systemOn) continue;  // takes no row
      const KindLook look = LookOf(kind);
      DrawRow(x, y, Width, text, look.text, look.back, 1, true);
    } else if (highlighted) {
      if (DisplayMode != 3) {
        std::uint16_t font = 0;
        std::uint16_t back = BackColor;
        // Kinds 14 and 16 are highlighted by swapping their normal text and background colours.
        if (kind == 14) {
          font = 0x001F;
          back = 0xFFE0;
        } else if (kind == 16) {
          font = 0x001F;
          back = 0x07E0;
        } else if (SettingsSlotOf(kind) >= 0) {
          font = SettingsColour(SettingsSlotOf(kind));
        }
        DrawRow(x, y, Width, text, font, back, 0, true);
        DrawRowLinks(line, x, y, BackColor, true);
      }
    } else if (!(DisplayMode == 3 && !Framed)) {
      const KindLook look = LookOf(kind);
      DrawRow(x, y, Width, text, look.text, look.back, look.style, look.opaque);
      DrawRowLinks(line, x, y, 0, false);
    }
    if (r == hover) {
      // A link found in one paint is drawn highlighted from the next one on. Until LinkHovered is
      // cleared, no new search is made.
      if (LinkHovered) {
        // The stored indices can outlive the lines they came from, since ClearLog does not reset
        // them. The clamp and the remainder bring them back into the current tables.
        const auto& links = Log.LineLinks[std::min<std::size_t>(HoveredLine, Log.LineLinks.size() - 1)];
        const NoteLineLink& link = links[HoveredLink % links.size()];
        DrawRow(HoveredLinkX, HoveredLinkY, Width, link.name, 0xFFE0,
                highlighted ? 0x0015 : BackColor, 0, true);
      } else {
        FindHoveredLink(line, x, y);
      }
    }
    ++drawn;
  }
}

// Level 6 needs (6 + 4)^2 x 10 = 1000, so 255 experience gives 25%: the division drops the
// fraction. The result is not capped, so 1500 gives 150%. Level -4 makes the base 0 and yields 0%
// instead of a division by zero.
std::string WorkPercentText(std::int64_t experience, std::int32_t level) {
  const std::int64_t base = static_cast<std::int64_t>(level + 4) * (level + 4) * 10;
  const std::int64_t percent = base > 0 ? experience * 100 / base : 0;
  return std::to_string(percent) + "%";
}

// The range holds three runs of 110 codes, each split into eleven blocks of ten, and the same
// block in each run gives the same record. For 63305 the offset is 123, which becomes 13 within
// its run, block 1, record 6. Record 0 is also the entry of block 7, so a 0 does not prove that
// the code was out of range.
std::int32_t WorkSkillIndex(std::uint16_t v) {
  static constexpr std::int32_t kOrder[] = {5, 6, 7, 8, 2, 3, 4, 0, 9, 1, 10};
  if (v < 63182 || v > 63511) return 0;
  return kOrder[((v - 63182) % 110) / 10];
}

void Tqe_NoteForm::DrawStatusLine() {
  const NoteFormHooks& hooks = NoteFormServices();
  if (!hooks.workStatus) return;
  const auto status = hooks.workStatus();
  if (!status) return;
  const bool expanded = hooks.controlBarExpanded && hooks.controlBarExpanded();
  // A fixed screen height chosen by the control bar's state; moving or resizing the window's edges
  // does not shift this line.
  const std::int32_t y = expanded ? 538 : 428;
  TextLook look;
  look.lineHeight = 20;
  look.back = 0x001F;
  look.font = 0xFFFF;
  look.width = 100;
  DrawSmallText(Left + 60, y, "Lv   /", look);
  char level[32];
  // Pads the level to at least three characters so that short levels line up on the right, and
  // cuts it to fit the buffer.
  std::snprintf(level, sizeof level, "%3s", status->level.c_str());
  look.font = 0xFFE0;
  look.width = 200;
  DrawSmallText(Left + 76, y, level, look);
  look.font = 0x07E0;
  DrawSmallText(Left + 128, y, status->value, look);
}

// Shows a link's information once per hover. The first paint with PopupArmed and LinkHovered set
// opens it and disarms, so later paints over the same link do not open it again. When the mouse
// leaves the name, the hover ends and the step is armed for the next link.
void Tqe_NoteForm::LinkPopupStep() {
  const Tqe_MenuHandler* handler = MenuHandler();
  if (PopupArmed && LinkHovered) {
    const auto& links = Log.LineLinks[std::min<std::size_t>(HoveredLine, Log.LineLinks.size() - 1)];
    const NoteLineLink& link = links[HoveredLink % links.size()];
    if (const auto& show = NoteFormServices().showLinkInfo) {
      show(link.record, Width + link.pixelOffset + static_cast<std::int32_t>(link.name.size()),
           handler != nullptr ? handler->MouseY : 0);
    }
    PopupArmed = false;
    LinePopupOpen = false;
    return;
  }
  if (!MouseInside || !LinkHovered || handler == nullptr) return;
  const auto& links = Log.LineLinks[std::min<std::size_t>(HoveredLine, Log.LineLinks.size() - 1)];
  const std::int32_t w = static_cast<std::int32_t>(links[HoveredLink % links.size()].name.size()) * CharWidth;
  const bool inside = handler->MouseX >= HoveredLinkX && handler->MouseX < HoveredLinkX + w &&
                      handler->MouseY >= HoveredLinkY && handler->MouseY < HoveredLinkY + LineHeight;
  if (inside) return;
  LinkHovered = false;
  PopupArmed = true;
  // A pop-up opened by a right press stays when the mouse merely moves off a link.
  if (!LinePopupOpen) ClearCurrentPopup();
}

void Tqe_NoteForm::Paint() {
  if (Framed) {
    const std::int32_t width = Width;
    // The picture is cut so that the edge being dragged keeps its 10-pixel border. At height 200,
    // a top drag draws picture rows 0 to 10 and then 178 to 368, while a bottom drag draws 0 to
    // 190 and then 358 to 368; both add up to 200.
    if (Anchor == 1) {
      DrawMenuPictureClipped(BackgroundPicture, {0, 0, width, 10}, Left, Top, true);
      DrawMenuPictureClipped(BackgroundPicture, {0, kPictureHeight - Height + 10, width, kPictureHeight},
                             Left, Top + 10, true);
    } else {
      DrawMenuPictureClipped(BackgroundPicture, {0, 0, width, kPictureHeight - HeightReduction},
                             Left, Top, true);
      DrawMenuPictureClipped(BackgroundPicture, {0, 358, width, kPictureHeight}, Left,
                             Top + kPictureHeight - HeightReduction, true);
    }
  }
  DrawMenuPictureClipped(TrackPicture, {0, 0, 10, Height - 80}, Left + 1, Top + 44, true);
  // A short end piece continues the track exactly where the stretch above stops, at Top + Height -
  // 36.
  DrawMenuPictureClipped(TrackPicture, {0, 288, 10, 296}, Left + 1, Top + Height - 36, true);
  if (Framed) TickNoticeLine();
  // The check for an empty table matters here and for LinkPopupStep: both clamp an index to size()
  // - 1, which would wrap round to a huge value with no lines.
  if (LogVisible && !Log.LineLinks.empty()) DrawLog();
  DrawStatusLine();
  if (!Log.LineLinks.empty()) LinkPopupStep();
}

// The first call with a state active only starts the clock, so the first reminder comes 60000
// ticks later and then repeats at that interval. When both states end, the timer stops, and a new
// state waits the full interval again.
void Tqe_NoteForm::MinuteReminders() {
  const NoteFormHooks& hooks = NoteFormServices();
  const bool quick = hooks.quickPointSpending && hooks.quickPointSpending();
  const std::uint8_t doubled = hooks.doubleProficiency ? hooks.doubleProficiency() : 0;
  if (!quick && doubled == 0) {
    ReminderRunning = false;
    return;
  }
  if (!ReminderRunning) {
    ReminderRunning = true;
    ReminderStart = FrameClock;
    return;
  }
  if (FrameClock - ReminderStart < 60000) return;
  ReminderStart = FrameClock;
  if (quick) AddNoteLine("你现在是快速消点状态下....."_gbk, 0);
  // A state above 4 keeps the timer running but adds no line.
  if (doubled >= 1 && doubled <= 4) AddNoteLine("你现在是熟练度加倍加成状态下....."_gbk, 0);
}

// A hidden window skips everything here, including the reminders and the framed notice line.
void Tqe_NoteForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // Tested after Paint, which may just have found or lost a hovered link. Without a frame the log
  // claims the mouse only over a link, so its empty area does not catch presses.
  if ((Framed || LinkHovered) && GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) {
    handler.ClaimHit(this);
  }
  Tqe_Form::PaintAndHitTest(handler);
  TextLook look;
  look.font = 0x528A;
  look.lineHeight = 16;
  look.width = 16;
  DrawSmallText(Left + 1, Top - 19, "c", look);
  MinuteReminders();
}

bool Tqe_NoteForm::OnTopStrip(std::int32_t x, std::int32_t y) const {
  return x >= Left && x < Left + Width && y >= Top && y < Top + 10;
}

bool Tqe_NoteForm::OnBottomStrip(std::int32_t x, std::int32_t y) const {
  return x >= Left && x < Left + Width && y >= Top + Height - 10 && y < Top + Height;
}

std::int32_t Tqe_NoteForm::GetCursor() {
  const Tqe_MenuHandler* handler = MenuHandler();
  if (handler != nullptr && (OnTopStrip(handler->MouseX, handler->MouseY) ||
                             OnBottomStrip(handler->MouseX, handler->MouseY))) {
    return -7;
  }
  return Tqe_Form::GetCursor();
}

// Only the two 10-pixel edge strips start a resize. Anchor remembers which edge is held, and it
// stays set after the release because Paint uses it to choose how the background is cut.
void Tqe_NoteForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (OnTopStrip(x, y)) {
    Anchor = 1;
    Resizing = true;
  } else if (OnBottomStrip(x, y)) {
    Anchor = 2;
    Resizing = true;
  }
}

void Tqe_NoteForm::MouseDrag(ShiftState, std::int32_t, std::int32_t y) {
  if (!Resizing) return;
  // Dragging the top edge keeps the bottom at 442: with y at 200 the reduction is 136, the height
  // 242, and 200 + 242 = 442. The limits 74 and 342 keep the height between 368 and 100, and
  // positions outside them are ignored, not clamped.
  if (Anchor == 1) {
    if (y < 74 || y > 342) return;
    HeightReduction = y - 64;
    Top = y;
  } else {
    if (y < Top + 100 || y > Top + 358) return;
    // Top stays put and the bottom edge lies 10 below the mouse: y = Top + 200 gives a reduction
    // of 168 and a height of 210.
    HeightReduction = Top + kPictureHeight - y;
  }
  ApplyHeight();
}

void Tqe_NoteForm::MouseLeftUp(ShiftState, std::int32_t, std::int32_t) {
  if (!Resizing) return;
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetCarrying(false);
  Resizing = false;
}

void Tqe_NoteForm::DblClick() {
  if (CrossServer()) return;
  const std::int32_t row = RowAtMouse();
  if (row < 0) return;
  const int line = Log.FirstVisible + row;
  if (line >= Log.LineCount()) return;
  const std::int32_t sender = Log.Records[static_cast<std::size_t>(line)].senderId;
  // Lines without a sender carry -1, and 0 is refused as well.
  if (sender < 1) return;
  if (const auto& hook = NoteFormServices().setWhisperTarget) hook(sender);
}

// Records the line and its sender before opening the pop-up, so that its actions can refer to them
// later. LinePopupOpen then keeps MouseLeave and LinkPopupStep from clearing the pop-up as the
// mouse moves on to it.
void Tqe_NoteForm::MouseRightDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (CrossServer()) return;
  const std::int32_t row = RowAtMouse();
  const int line = Log.FirstVisible + row;
  if (row >= 0 && line < Log.LineCount()) {
    PopupLine = line;
    PopupSenderId = Log.Records[static_cast<std::size_t>(line)].senderId;
    if (const auto& open = NoteFormServices().openLinePopup) open(x, y - 20, PopupSenderId, line);
  }
  LinePopupOpen = true;
}

// Arms the link pop-up for the visit. The early return leaves an already armed window as it is.
void Tqe_NoteForm::MouseEnter() {
  if (PopupArmed) return;
  PopupArmed = true;
  MouseInside = true;
}

// Drops the hover state, so that coming back over the same link shows its information again.
void Tqe_NoteForm::MouseLeave() {
  LinkHovered = false;
  PopupArmed = false;
  MouseInside = false;
  if (!LinePopupOpen) ClearCurrentPopup();
}

// The stream holds the height, not the reduction, so it is converted back: a stored 300 gives 78,
// while a stored 50 gives 328 and is limited to 278, a height of 100. Top and the display mode are
// not stored.
void Tqe_NoteForm::LoadFromStream(WidgetStream& stream) {
  const std::int32_t height = stream.ReadInt32();
  // A stored height outside what the edges allow is brought back inside.
  SetHeightReduction(std::clamp(kFullHeight - height, 10, 278));
}

void Tqe_NoteForm::SaveToStream(WidgetStream& stream) const { stream.WriteInt32(Height); }

Tqe_NoteForm* NoteForm() { return NoteFormInstance().get(); }

// A second call destroys the previous window, so pointers and references obtained earlier must not
// be used after it.
Tqe_NoteForm& CreateNoteForm() {
  NoteFormInstance() = std::make_unique<Tqe_NoteForm>();
  return *NoteFormInstance();
}

void DestroyNoteForm() {
  if (NoteFormInstance()) {
    // The menu handler has to let go of the window before it is freed, or it would keep a pointer
    // to a destroyed object.
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(NoteFormInstance().get());
  }
  NoteFormInstance().reset();
}

// Each callback looks the window up when it is called and captures no pointer, so the services
// stay valid when the window is destroyed and created again.
void ConnectNoteFormServices() {
  StageServices& services = Services();
  services.addNoteLine = [](std::string_view text, int colour) {
    if (Tqe_NoteForm* form = NoteForm()) form->AddNoteLine(text, static_cast<std::uint8_t>(colour));
  };
  services.addChatLine = [](std::string_view text, int kind, int linkFlag, std::int32_t sender) {
    if (Tqe_NoteForm* form = NoteForm())
      form->AddChatLine(text, static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(linkFlag),
                        sender);
  };
  services.registerChatLinks = [](std::uint8_t count, std::string_view records) {
    if (Tqe_NoteForm* form = NoteForm()) form->ReadItemLinks(count, records);
  };
  MenuHandlerHooks().drawNoticeLine = [] {
    if (Tqe_NoteForm* form = NoteForm()) form->TickNoticeIfUnframed();
  };
}

}  // namespace xv
