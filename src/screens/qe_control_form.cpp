/*
 * Draws and runs the game's bottom bar: status gauges, quick buttons, the hot-key row, clock,
 * event texts and the chat line. What it knows of the player, battle and items comes through
 * optional hooks in ControlFormServices(), while pages and chat counters live in the shared game
 * set. Paint takes a snapshot of the player into own_, and the gauges, labels and hovers of that
 * frame read it. SendChat refreshes the same snapshot, filters the text and hands it to one of
 * three channel handlers, whose result decides whether the line is cleared. The last part owns the
 * single bar and its three popups and registers the stage parts that build and free them.
 */
#include "screens/qe_control_form.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_game.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/dgl_dirty_word.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/item_table.h"
#include "core/text_tables_events.h"
#include "core/text_tables_games.h"
#include "platform/clock.h"
#include "resources/qe_cache_pic_db.h"
#include "screens/qe_command_form.h"
#include "screens/qe_note_form.h"
#include "screens/qe_note_form2.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv {

using namespace xv::literals;

namespace {

// The static is made on first use and stays empty until CreateControlForm fills it, so
// ControlForm() returns null before that and again after the bar is freed.
std::unique_ptr<Tqe_ControlForm>& ControlFormInstance() {
  static std::unique_ptr<Tqe_ControlForm> form;
  return form;
}

// Screen y of the bar. Child controls take tops relative to it, mostly negative, while the drawing
// calls take screen positions and add it themselves: the chat line at -20 lies at screen y 580.
constexpr std::int32_t kBarTop = 600;
// How far the strip above the rows moves down when the rows are hidden. Paint moves the yu002
// picture from -139 to -53, which is the same 86, so the two must change together.
constexpr std::int32_t kRowsDrop = 86;
constexpr std::int32_t kLargeGaugeW = 136, kLargeGaugeH = 15;
constexpr std::int32_t kSmallGaugeW = 31, kSmallGaugeH = 18;
// Offsets from the bar's top, 23 apart like the frames in DrawStatusPanel and 3 pixels below them
// (-100 and -97 for the first).
constexpr std::int32_t kLargeGaugeY[] = {-97, -74, -51, -28};
constexpr std::int32_t kSmallGaugeX[] = {6, 46, 85, 124};
// Label backgrounds by gauge number, in the order used by DrawGauge and DrawGaugeLabel: jing, qi,
// shen, inner force.
constexpr std::uint16_t kGaugeBack[] = {0x0540, 0xA800, 0xAD60, 0x0015};
constexpr std::int32_t kIconX[] = {5, 28, 50, 71, 94, 115, 138};
// Mouse ranges for the seven icons. They are kept apart from kIconX because some start a pixel or
// two to the right of the picture, as the first does (7 against 5).
constexpr std::int32_t kIconHoverX[] = {7, 28, 50, 72, 94, 117, 138};
constexpr std::int32_t kIconHoverW[] = {15, 17, 17, 17, 17, 16, 17};

// Picture numbers the bar draws with. The arrays large and small are indexed by gauge number and
// icons by icon position, so the order of their entries matters more than the order of the picture
// names.
struct ControlPictures {
  std::int32_t panelSmall, panelLarge, gaugeFrame, smallFrame, rows, rowsBack, rowsBottom, clock;
  std::array<std::int32_t, 4> large, small;
  std::array<std::int32_t, 7> icons;
  std::int32_t qiState48, qiState55;
};

// Resolved once per picture cache: the bar paints three times a frame.
const ControlPictures& Pictures() {
  static ControlPictures p;
  // Empty before the first call. An empty optional equals no generation number, not even 0, so the
  // first call resolves the pictures, and so does a call after the generation has changed.
  static std::optional<std::uint32_t> resolvedFor;
  if (resolvedFor == CachePicDBGeneration()) return p;
  resolvedFor = CachePicDBGeneration();
  p.panelSmall = MenuPicture("yu010");
  p.panelLarge = MenuPicture("yu009");
  p.gaugeFrame = MenuPicture("yu022");
  p.smallFrame = MenuPicture("yu023");
  p.rows = MenuPicture("yu002");
  p.rowsBack = MenuPicture("yu003");
  p.rowsBottom = MenuPicture("yu001");
  p.clock = MenuPicture("yu008");
  // Listed by gauge number, not by name: gauges 0 and 1 use yu016 and yu017, gauges 2 and 3 use
  // yu014 and yu015. The small set below is turned the same way.
  p.large = {MenuPicture("yu016"), MenuPicture("yu017"), MenuPicture("yu014"), MenuPicture("yu015")};
  p.small = {MenuPicture("yu020"), MenuPicture("yu021"), MenuPicture("yu018"), MenuPicture("yu019")};
  // Builds the names yu041 to yu047, one for each icon from left to right.
  for (int i = 0; i < 7; ++i) p.icons[static_cast<std::size_t>(i)] = MenuPicture("yu04" + std::to_string(1 + i));
  p.qiState48 = MenuPicture("yu048");
  p.qiState55 = MenuPicture("yu055");
  return p;
}

const ControlFormHooks& Hooks() { return ControlFormServices(); }

// A clock hook, when set, replaces the platform's local time for both the clock and the date
// hover, so the two agree.
platform::LocalDateTime ControlLocalTime() {
  return Hooks().localTime ? Hooks().localTime() : platform::NowLocal();
}

TextLook Look(std::uint16_t font, std::uint16_t back, bool transparent, std::int32_t width = 160) {
  TextLook look;
  look.font = font;
  look.back = back;
  look.transparent = transparent;
  look.width = width;
  return look;
}

// A GBK literal as bytes, through a view (a string made straight from the literal trips clang).
Bytes GbkBytes(std::string_view text) { return Bytes(text); }

Bytes Decimal(std::int64_t v) { return Bytes(std::to_string(v)); }

// Upper case for the single-byte characters only, so the trail bytes of double-byte characters
// stay what they are and positions match the original text.
Bytes GbkUpper(std::string_view text) {
  Bytes out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    // A byte from 0x80 up leads a double-byte character, and its trail byte may fall in the range
    // of the letters a to z. Skipping it keeps the character whole. A lone lead byte at the end
    // just moves the index past the size and ends the loop.
    if (c >= 0x80) {
      ++i;
    } else if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
    }
  }
  return out;
}

// The controller's test, which lets everything pass on the servers of some groups.
bool HasDirty(std::string_view text) {
  if (const Tqe_StageCtrl* ctrl = StageCtrl()) return ctrl->ContainsDirtyWord(text);
  // Without a stage controller the word list is asked directly, and without a list nothing counts
  // as dirty.
  const DGL_DirtyWord* filter = DirtyWordFilter();
  return filter != nullptr && filter->HasDirtyWord(text);
}

// Reads one option of the game set. Without a game set the answer is 0, which WhisperChannel takes
// as switched off.
std::uint8_t OptionByte(int k) {
  const Tqe_GameSet* set = GameSet();
  return set ? set->Options[static_cast<std::size_t>(k)] : 0;
}

constexpr int kOptionWhisperOpen = 17;
// Leading bytes of the raw room messages. Room chat is 49, 46, a room byte and the text; a room
// whisper is 49, 47, four id bytes and the text.
constexpr std::uint8_t kRoomChatCode = 49, kRoomChatSub = 46, kRoomWhisperSub = 47;

// Without a stage controller the message is dropped without notice.
void QueueRaw(const Bytes& message) {
  if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->Commute().QueueMessage(message);
}

// Lowest byte first, whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
Bytes PackDWordBytes(std::uint32_t v) {
  Bytes out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

}  // namespace

// Returns the one changeable set of hooks, through which the owners of other data plug in. A hook
// may be unset, and the code here tests each one before calling it; new calls must do the same.
ControlFormHooks& ControlFormServices() {
  static ControlFormHooks hooks;
  return hooks;
}

std::string ControlPositionText(std::int32_t x, std::int32_t y) {
  // Two 32-bit numbers take at most 11 characters each, so with the comma and the closing zero 32
  // bytes are enough. Position 120, 45 gives "  120,   45".
  char text[32];
  std::snprintf(text, sizeof text, "%5d,%5d", x, y);
  return text;
}

// Month and day count from 0 and are shown from 1, padded so that the columns line up. Month 0,
// day 9, hour 2 and quarter 3 give " 1月 10日 寅时 3刻".
Bytes ControlDateText(const ControlBarDate& d) {
  static constexpr std::string_view kHours[] = {"子"_gbk, "丑"_gbk, "寅"_gbk, "卯"_gbk, "辰"_gbk, "巳"_gbk,
                                                "午"_gbk, "未"_gbk, "申"_gbk, "酉"_gbk, "戌"_gbk, "亥"_gbk};
  const std::int32_t month = d.month + 1, day = d.day + 1;
  Bytes text = (month < 10 ? " " : "") + Decimal(month);
  text += "月"_gbk;
  text += (day < 10 ? "  " : " ") + Decimal(day);
  text += "日"_gbk;
  text += ' ';
  // The hour is an index into the twelve names. Outside 0 to 11 the name is left out and the rest
  // of the text stays.
  if (d.hour >= 0 && d.hour < 12) text += kHours[d.hour];
  text += "时"_gbk;
  text += ' ' + Decimal(d.quarter);
  text += "刻"_gbk;
  return text;
}

// Turns a value into filled pixels, rounding down: 150 of 200 on a width of 136 gives 102, and 1
// of 200 gives 0. The first test keeps a maximum of 0 away from the division, and values above the
// maximum stop at the full width. The product is formed in 64 bits, before the division, so small
// ratios are not lost.
std::int32_t GaugeFill(std::int64_t value, std::int64_t maximum, std::int32_t width) {
  if (maximum <= 0) return 0;
  if (value >= maximum && value > 0) return width;
  if (value <= 0) return 0;
  return static_cast<std::int32_t>(value * width / maximum);
}

// Builds the bar and its children and keeps plain pointers to them, which the other methods use to
// move, show or fill them. The order inside matters, because two helpers called here work on
// children that must already exist.
Tqe_ControlForm::Tqe_ControlForm() {
  Left = 0;
  Top = kBarTop;
  Width = 800;
  Height = 170;
  SetBorderWidth(0);
  Picture = MenuPicture("yu003");
  Enabled = true;

  // Makes one enabled picture button with its place and click action. The actions capture this, so
  // the buttons must not outlive the form.
  auto button = [this](std::string_view picture, std::int32_t left, std::int32_t top, std::int32_t w,
                       std::int32_t h, std::function<void()> click) {
    Tqe_Button& b = NewChild<Tqe_Button>();
    b.Picture = MenuPicture(picture);
    b.SetBounds(left, top, w, h);
    b.Enabled = true;
    b.OnClick = std::move(click);
    return &b;
  };
  ExpandButton = button("yu011", 20, -166, 19, 19, [this] { ToggleExpand(); });
  RowsButton = button("yu004", 344, -139, 21, 31, [this] { ToggleShortcutRows(); });
  NoteForm2Button = button("yu007", 761, -165, 19, 19, [this] { CycleNoteForm2(); });
  BirdToggleButton = button("yu006", 743, -160, 19, 18, [this] { ToggleBirdPicture(); });
  // Replaces the tops given to the two toggles above by those that fit the second log, and so has
  // to follow the creation of both buttons.
  PlaceLogToggles();

  ChatInput = &NewChild<Tqe_Editor>();
  ChatInput->SetMaxLength(kChatInputLimit);
  ChatInput->FontColor = 0xFFFF;
  ChatInput->Enabled = true;
  ChatInput->SetBounds(259, -20, 277, 20);
  ChatInput->Top = -20;
  ChatInput->UpdateLayout();
  // Enter sends the line; Page Up and Page Down replace it with lines sent earlier.
  ChatInput->OnEnter = [this](std::uint16_t&, ShiftState) { SendChat(); };
  ChatInput->OnPageUp = [this](std::uint16_t&, ShiftState) { HistoryBack(); };
  ChatInput->OnPageDown = [this](std::uint16_t&, ShiftState) { HistoryForward(); };

  ChannelPopButton = button("yu026", 164, -20, 18, 18, [this] { OpenChannelPop(); });
  // True in transfer mode unless the player is on a cross-server, the same precedence that
  // ChannelStep uses. It is worked out once, while the bar is being built.
  const bool room = Hooks().transferMode && Hooks().transferMode() && !(Hooks().crossServer && Hooks().crossServer());
  ChannelButton = &NewChild<Tqe_DlgButton>(room, DebugFlag != 0);
  ChannelButton->SetBounds(182, -20, 76, 20);
  // Brings the keyboard focus back to the chat line, so the player can type on after using the
  // channel button.
  ChannelButton->focusChatInput = [this] {
    if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(ChatInput);
  };
  QuickUpButton = button("yu024", 528, -105, 17, 18, [this] { PreviousQuickPage(); });
  QuickDownButton = button("yu025", 528, -85, 17, 18, [this] { NextQuickPage(); });
  ShortcutPrevButton = button("yu027", 530, -60, 13, 11, [this] { PreviousShortcutPage(); });
  ShortcutNextButton = button("yu028", 530, -38, 13, 11, [this] { NextShortcutPage(); });
  for (int i = 0; i < 8; ++i) {
    Tqe_TagButton& q = NewChild<Tqe_TagButton>();
    // The id is the button's slot in the quick page. DropQuickButton uses it as an index, so it
    // must stay equal to the position in QuickButtons.
    q.Id = i;
    q.SetBounds(190 + 42 * i, -102, 36, 36);
    q.OnCommand = [this](std::int32_t command) { QuickButtonClicked(command); };
    q.OnDrop = [this](Tqe_TagButton& dragged, Tqe_GrBasic* target) { DropQuickButton(dragged, target); };
    QuickButtons[static_cast<std::size_t>(i)] = &q;
  }
  for (int i = 0; i < 8; ++i) {
    // Using and filling the cells is the item use's; the bar places them and takes their drops.
    Tqe_ShortCutImage& cell = NewChild<Tqe_ShortCutImage>();
    cell.Picture = -1;
    // The id is the slot number passed to the hot-key hooks. Cells keep their ids for life; a drop
    // exchanges their contents instead.
    cell.Id = i;
    cell.Inactive = true;
    cell.SetBounds(190 + 42 * i, -62, 36, 36);
    cell.OnDrop = [this](Tqe_Image& dragged, Tqe_GrBasic* target) { DropHotKeyCell(dragged, target); };
    HotKeyCells[static_cast<std::size_t>(i)] = &cell;
  }
  Bird = &NewChild<Tqe_BirdButton>();
  // The bird's callbacks look their hooks up when they run, so a hook set after the bar was built
  // still takes effect.
  Bird->requestMail = [] {
    if (Hooks().requestMail) Hooks().requestMail();
  };
  Bird->openMailEditor = [] {
    if (Hooks().openMailEditor) Hooks().openMailEditor();
  };
  Bird->secondLogState = [this] { return SecondLogState; };
  // Without a second log the bar's own top is reported.
  Bird->secondLogTop = [] {
    const auto& hook = Hooks().secondLogTop;
    const auto top = hook ? hook() : std::nullopt;
    return top ? *top : kBarTop;
  };
  // Comes last, since it fills the quick buttons made above from the current page.
  LoadQuickButtons();
}

// Draws the filled part of one gauge, numbered 0 jing, 1 qi, 2 shen and 3 inner force. Without a
// player snapshot, or with nothing to fill, nothing is drawn and the bare frame shows.
void Tqe_ControlForm::DrawGauge(int gauge, std::int32_t x, std::int32_t y, bool small) const {
  if (!own_) return;
  const ControlBarOwn& o = *own_;
  const ControlPictures& p = Pictures();
  const std::int32_t w = small ? kSmallGaugeW : kLargeGaugeW, h = small ? kSmallGaugeH : kLargeGaugeH;
  std::int64_t value = 0, maximum = 0;
  std::int32_t picture = small ? p.small[static_cast<std::size_t>(gauge)] : p.large[static_cast<std::size_t>(gauge)];
  switch (gauge) {
    case 0: value = o.jing, maximum = o.maxJing; break;
    case 1:
      value = o.qi, maximum = o.maxQi;
      // Two states change the fill picture of the qi gauge without touching its numbers. State 23
      // is tested first and wins when both are set, and the same pictures serve the large and the
      // small gauge.
      if (o.states[23] >= 1) {
        picture = p.qiState48;
      } else if (o.states[27] >= 1) {
        picture = p.qiState55;
      }
      break;
    case 2: value = o.shen, maximum = o.maxShen; break;
    default: value = o.innerForce, maximum = o.maxInnerForce; break;
  }
  const std::int32_t fill = GaugeFill(value, maximum, w);
  if (fill <= 0) return;
  // The source rectangle begins at w - fill, so the right-hand part of the picture is used: a fill
  // of 102 out of 136 starts at column 34.
  DrawMenuPictureClipped(picture, PixelRect{w - fill, 0, w, h}, x, y, true);
}

// Writes value and maximum of one gauge over its background colour. The gauge numbers mean the
// same as in DrawGauge, and both switches have to stay in step.
void Tqe_ControlForm::DrawGaugeLabel(int gauge, std::int32_t x, std::int32_t y) const {
  if (!own_) return;
  const ControlBarOwn& o = *own_;
  static constexpr std::string_view kNames[] = {"精 "_gbk, "气 "_gbk, "神 "_gbk, "内力 "_gbk};
  std::int64_t value = 0, maximum = 0;
  switch (gauge) {
    case 0: value = o.jing, maximum = o.maxJing; break;
    case 1: value = o.qi, maximum = o.maxQi; break;
    case 2: value = o.shen, maximum = o.maxShen; break;
    default: value = o.innerForce, maximum = o.maxInnerForce; break;
  }
  const Bytes text = GbkBytes(kNames[gauge]) + Decimal(value) + "/" + Decimal(maximum);
  const auto battle = Hooks().runningBattle ? Hooks().runningBattle() : std::nullopt;
  // In battles of kind 11, 13 and 15 the label gets a width of 120 instead of 160.
  const bool narrow = battle && (battle->kind == 11 || battle->kind == 13 || battle->kind == 15);
  DrawSmallText(x, y, text, Look(0xFFFF, kGaugeBack[gauge], false, narrow ? 120 : 160));
}

// Draws one of two layouts, chosen by SmallPanel. The small one has a single row of four short
// gauges; the large one stacks four long gauges below the icon row.
void Tqe_ControlForm::DrawStatusPanel() {
  const ControlPictures& p = Pictures();
  if (SmallPanel != 0) {
    DrawMenuPicture(p.panelSmall, 0, kBarTop - 66, true);
    for (int k = 0; k < 4; ++k) DrawMenuPicture(p.smallFrame, 2 + 39 * k, kBarTop - 27, true);
    for (int k = 0; k < 4; ++k) DrawGauge(k, kSmallGaugeX[k], kBarTop - 24, true);
    return;
  }
  DrawMenuPicture(p.panelLarge, 0, kBarTop - 108, true);
  // The picture that forms the whole small panel also tops the large one, 66 pixels above it (-174
  // against -108).
  DrawMenuPicture(p.panelSmall, 0, kBarTop - 174, true);
  for (int i = 0; i < 7; ++i) DrawMenuPicture(p.icons[static_cast<std::size_t>(i)], kIconX[i], kBarTop - 131, true);
  for (int k = 0; k < 4; ++k) DrawMenuPicture(p.gaugeFrame, 8, kBarTop - 100 + 23 * k, true);
  for (int k = 0; k < 4; ++k) DrawGauge(k, 13, kBarTop + kLargeGaugeY[k], false);
}

void Tqe_ControlForm::Paint() {
  // The snapshot is taken before anything is drawn, so gauges, position and hovers of this frame
  // show the same moment. When it is empty those parts are left out.
  own_ = Hooks().own ? Hooks().own() : std::nullopt;
  const ControlPictures& p = Pictures();
  DrawStatusPanel();
  // The row panel.
  if (RowsHidden == 0) {
    DrawMenuPicture(p.rows, 162, kBarTop - 139, true);
    DrawMenuPicture(p.rowsBack, 162, kBarTop - 108, true);
    DrawMenuPicture(p.rowsBottom, 162, kBarTop - 22, true);
    const std::uint16_t page = GameSet() ? GameSet()->QuickBarPageNumber : 1;
    DrawSmallText(169, kBarTop - 96, Decimal(page), Look(0xFFFF, 0x0841, true));
  } else {
    DrawMenuPicture(p.rows, 162, kBarTop - 53, true);
    DrawMenuPicture(p.rowsBottom, 162, kBarTop - 22, true);
  }
  // The clock: beside the bar unless the second log sits there.
  const std::optional<std::int32_t> logTop = Hooks().secondLogTop ? Hooks().secondLogTop() : std::nullopt;
  // SecondLogState 0 means that the second log shows. The clock then stands on top of it: a log
  // top of 500 puts the clock picture at 434, where otherwise it would be at 534.
  const std::int32_t clockBase = SecondLogState == 0 && logTop ? *logTop : kBarTop;
  DrawMenuPicture(p.clock, 548, clockBase - 66, true);
  const platform::LocalDateTime now = ControlLocalTime();
  char clock[8];
  // The remainders keep each number to two digits, so the text fits the eight bytes.
  std::snprintf(clock, sizeof clock, "%02d:%02d", now.hour % 100, now.minute % 100);
  DrawSmallText(690, clockBase - 42, clock, Look(0xFFFF, 0, true));
  // Position, place name, game date.
  const std::int32_t y0 = RowsHidden != 0 ? kRowsDrop : 0;
  if (own_) {
    // The shown position may differ from the real one by an offset from the hook; without the hook
    // it is shown as it is.
    const auto offset = Hooks().displayOffset ? Hooks().displayOffset() : std::pair<int, int>(0, 0);
    DrawSmallText(234, kBarTop + y0 - 130, ControlPositionText(own_->x + offset.first, own_->y + offset.second),
                  Look(0, 0xFFFF, true));
  }
  DrawSmallText(174, kBarTop + y0 - 130, PlaceName, Look(0, 0xFFFF, true));
  if (const auto date = Hooks().gameDate ? Hooks().gameDate() : std::nullopt)
    DrawSmallText(386, kBarTop + y0 - 130, ControlDateText(*date), Look(0, 0xFFFF, true));
  // The debug hook is asked only while the rows show, because its two lines are drawn over them.
  if (const auto debug = RowsHidden == 0 && Hooks().debugView ? Hooks().debugView() : std::nullopt) {
    DrawSmallText(192, kBarTop - 90, Decimal(debug->first), Look(0xFFFF, 0xF800, false));
    DrawSmallText(192, kBarTop - 70, GbkBytes("驹:"_gbk) + debug->second, Look(0xFFFF, 0xF800, false, 300));
  }
  // Repeated at each paint, so the children follow RowsHidden even when the flag was changed
  // without ToggleShortcutRows.
  PlaceRows();
  // The event counter of message 169.
  if (EventShown != 0 && EventKind >= 1 && EventKind <= 4) {
    static constexpr std::string_view kTargets[] = {"盗贼"_gbk, "妖物"_gbk, "黄金猪"_gbk, "鬼怪"_gbk};
    const Bytes text = GbkBytes("剩余"_gbk) + GbkBytes(kTargets[EventKind - 1]) + GbkBytes("："_gbk) + Decimal(EventRemaining);
    // The large counter stands at screen y 540 for event 4 or while the second log is not in its
    // first state, and otherwise 40 pixels higher.
    const std::int32_t y = EventKind == 4 || SecondLogState != 0 ? -60 : -100;
    DrawLargeText(570, kBarTop + y, text, Look(0xFC00, 0, true, 300));
  }
  DrawEventTexts();
}

// Makes the row children agree with RowsHidden. It only sets tops and visibility, so calling it
// repeatedly does no harm.
void Tqe_ControlForm::PlaceRows() {
  const bool shown = RowsHidden == 0;
  RowsButton->Top = shown ? -139 : -53;
  for (Tqe_GrBasic* w : {static_cast<Tqe_GrBasic*>(QuickUpButton), static_cast<Tqe_GrBasic*>(QuickDownButton),
                         static_cast<Tqe_GrBasic*>(ShortcutPrevButton), static_cast<Tqe_GrBasic*>(ShortcutNextButton)})
    w->Visible = shown;
  for (Tqe_TagButton* q : QuickButtons) q->Visible = shown;
  for (Tqe_GrBasic* c : HotKeyCells) c->Visible = shown;
}

// The order sets the layers: the bar's own pictures first, then the children through the base
// class, then the hover texts on top of both.
void Tqe_ControlForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // Claims the mouse for the bar across the hot-key row, gaps between the cells included, before
  // the children get their turn. With the rows hidden this area is left alone.
  if (RowsHidden == 0 && mx >= 190 && mx <= 518 && my >= 537 && my <= 569) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
  DrawHoverTexts(mx, my);
}

void Tqe_ControlForm::DrawHoverTexts(std::int32_t mx, std::int32_t my) {
  const std::int32_t rx = mx, ry = my - kBarTop;  // the mouse relative to the bar
  if (RowsHidden == 0) {
    char page[8];
    // Two digits and no more, to fit the box: page 3 shows as 03. It is drawn here rather than in
    // Paint, so it comes after the children.
    std::snprintf(page, sizeof page, "%02u", static_cast<unsigned>(ShortcutPage() % 100));
    DrawSmallText(166, kBarTop - 50, page, Look(0xFFFF, 0x0841, true));
    struct Hover {
      std::int32_t x0, x1, y0, y1, textY;
      std::string_view text;
    };
    // Neighbouring boxes overlap a little, for example the first two between -46 and -42. The
    // first match wins, as the loop stops there, so the order of the rows matters.
    static constexpr Hover kHovers[] = {{528, 545, -63, -42, -62, "Ctrl+←"_gbk},
                                        {528, 570, -46, -26, -41, "Ctrl+→"_gbk},
                                        {528, 545, -105, -88, -102, "Ctrl+↑"_gbk},
                                        {528, 570, -88, -68, -85, "Ctrl+↓"_gbk}};
    for (const Hover& h : kHovers) {
      if (rx >= h.x0 && rx <= h.x1 && ry >= h.y0 && ry <= h.y1) {
        DrawSmallText(548, kBarTop + h.textY, h.text, Look(0xFFFF, 0x001F, false));
        break;
      }
    }
  }
  // The real date and the game year over the clock.
  const std::optional<std::int32_t> logTop = Hooks().secondLogTop ? Hooks().secondLogTop() : std::nullopt;
  // The reverse of the clock's own test in Paint. Both have to change together, or the hover area
  // would part from the drawn clock.
  const bool besideBar = SecondLogState != 0 || !logTop;
  const std::int32_t base = besideBar ? kBarTop : *logTop;
  // Beside the bar the area is 43 pixels high; above the second log it ends 14 pixels below its
  // top.
  if (mx >= 690 && mx <= 730 && my >= base - 42 && my <= (besideBar ? base + 1 : base - 28)) {
    const platform::LocalDateTime now = ControlLocalTime();
    Bytes text = Decimal(now.year) + GbkBytes("年"_gbk) + Decimal(now.month) + GbkBytes("月"_gbk) + Decimal(now.day) +
                 GbkBytes("日"_gbk) + GbkBytes("岱川"_gbk);
    const auto date = Hooks().gameDate ? Hooks().gameDate() : std::nullopt;
    // The game year counts from 0 and is shown from 1, so a stored 2 reads as 3. Without a game
    // date the text says 1.
    text += Decimal(date ? date->year + 1 : 1) + GbkBytes("年"_gbk);
    DrawSmallText(580, base - 42, text, Look(0xFFFF, 0x0841, true, 300));
    // Over the second log the name of the input method is added, or a fixed text when the main
    // form has none to give.
    if (!besideBar)
      DrawSmallText(765, base - 42, Form1() != nullptr && !Form1()->ImeName.empty() ? Form1()->ImeName : GbkBytes("英数"_gbk),
                    Look(0xFFFF, 0x0841, true, 35));
  }
  // Everything below reads the snapshot, so it stops here when there is no player.
  if (!own_) return;
  // Gauge labels.
  if (SmallPanel == 0) {
    for (int k = 0; k < 4; ++k) {
      const std::int32_t gy = kBarTop + kLargeGaugeY[k];
      // With NumbersShown the labels stand on the gauges all the time. Otherwise a label appears
      // only under the mouse, 15 pixels above the pointer.
      if (NumbersShown) {
        DrawGaugeLabel(k, 13, gy);
      } else if (mx >= 13 && mx < 13 + kLargeGaugeW && my >= gy && my < gy + kLargeGaugeH) {
        DrawGaugeLabel(k, mx, my - 15);
      }
    }
  } else if (!NumbersShown) {
    // First and last x of the four small gauges, both ends included, unlike the half-open ranges
    // of the large gauges and the icons. In this layout NumbersShown turns the hover labels off.
    static constexpr std::int32_t kX0[] = {6, 44, 83, 123}, kX1[] = {37, 76, 116, 156};
    for (int k = 0; k < 4; ++k)
      if (mx >= kX0[k] && mx <= kX1[k] && ry >= -25 && ry <= -4) DrawGaugeLabel(k, mx, my - 15);
  }
  // Icon hovers of the large panel.
  if (SmallPanel != 0 || ry < -133 || ry > -115) return;
  for (int i = 0; i < 7; ++i) {
    if (mx < kIconHoverX[i] || mx >= kIconHoverX[i] + kIconHoverW[i]) continue;
    const ControlBarOwn& o = *own_;
    Bytes text;
    switch (i) {
      case 0: text = GbkBytes("饮食 "_gbk) + Decimal(o.food); break;
      case 1: text = GbkBytes("饮水 "_gbk) + Decimal(o.water); break;
      case 2: text = GbkBytes("金钱 "_gbk) + Decimal(o.money); break;
      case 3: text = GbkBytes("状态 "_gbk) + StatusText(); break;
      case 4: text = GbkBytes("善恶 "_gbk) + Decimal(o.goodEvil); break;
      case 5: text = GbkBytes("学点 "_gbk) + Decimal(o.learningPoints); break;
      default: text = GbkBytes("实战 "_gbk) + Decimal(o.combatExp); break;
    }
    // The state text can list many names and gets a width of 450; the others are a word and a
    // number.
    DrawSmallText(kIconX[i], kBarTop - 149, text, Look(0xFFFF, 0x001F, false, i == 3 ? 450 : 160));
    break;
  }
}

// Joins the names of all active states, the two free state texts and the pregnancy note, or gives
// a "none" text when that leaves nothing. It uses the frame's snapshot when there is one and asks
// the hook otherwise, so it also works before the first paint.
Bytes Tqe_ControlForm::StatusText() const {
  const std::optional<ControlBarOwn> o = own_ ? own_ : (Hooks().own ? Hooks().own() : std::nullopt);
  Bytes text;
  if (o) {
    // States are numbered from 1, and index 0 of the array is not read.
    for (int s = 1; s <= kControlStates; ++s) {
      if (o->states[static_cast<std::size_t>(s)] == 0) continue;
      text += Hooks().stateName ? Hooks().stateName(s) : Bytes();
      text += ' ';
    }
    // The two state texts with one blank between them; without either no blank stands for them.
    text += o->stateText1;
    if (!o->stateText1.empty() && !o->stateText2.empty()) text += ' ';
    text += o->stateText2;
    if (o->pregnant) text += "怀孕中"_gbk;
  }
  return text.empty() ? GbkBytes("无"_gbk) : text;
}

// Asks the hook anew instead of reading own_, so the answer does not wait for a paint. It looks at
// the numbered states alone, while StatusText also lists the state texts and pregnancy.
bool Tqe_ControlForm::HasStatus() const {
  const std::optional<ControlBarOwn> o = Hooks().own ? Hooks().own() : std::nullopt;
  if (!o) return false;
  for (int s = 1; s <= kControlStates; ++s)
    if (o->states[static_cast<std::size_t>(s)] != 0) return true;
  return false;
}

bool Tqe_ControlForm::IsEventFourMap() const {
  if (EventKind != 4) return false;
  const std::optional<ControlBarOwn> o = Hooks().own ? Hooks().own() : std::nullopt;
  if (!o) return false;
  // Maps 3301 to 3307 count, with 3306 left out.
  return o->mapId >= 3301 && o->mapId <= 3307 && o->mapId != 3306;
}

// Tells whether the player's map belongs to the towns of the running event. The ranges do not
// overlap, so the first one holding the map settles it: on map 2803 the answer is true for event 3
// and false for the others. A map in no range gives false.
bool Tqe_ControlForm::IsInEventTown() const {
  const std::optional<ControlBarOwn> o = Hooks().own ? Hooks().own() : std::nullopt;
  if (!o) return false;
  struct TownMaps {
    std::int32_t first, last;
    std::uint8_t kind;
  };
  static constexpr std::array<TownMaps, 11> kTowns = {{{1300, 1306, 2}, {1309, 1317, 2}, {2800, 2805, 3}, {2822, 2829, 3},
                                                      {3300, 3305, 1}, {3307, 3307, 1}, {3309, 3317, 1}, {3320, 3321, 1},
                                                      {8100, 8107, 4}, {8115, 8117, 4}, {8120, 8124, 4}}};
  for (const TownMaps& t : kTowns)
    if (o->mapId >= t.first && o->mapId <= t.last) return t.kind == EventKind;
  return false;
}

// Deals the places of the event NPCs out among them again, with at most four for kind 1 and five
// for kind 2. Other kinds do nothing, and neither does a missing hook for reading or placing them.
void Tqe_ControlForm::ShuffleNpcPositions(int kind) {
  const std::size_t most = kind == 1 ? 4 : kind == 2 ? 5 : 0;
  const ControlFormHooks& h = Hooks();
  if (most == 0 || !h.eventNpcPlaces || !h.placeEventNpcs) return;
  std::vector<std::pair<std::int32_t, std::int32_t>> places = h.eventNpcPlaces(kind, most);
  // The order is drawn over the NPCs found, so that with fewer than the most no NPC is sent to
  // a place nobody held.
  std::vector<std::size_t> order(places.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Shuffles from the end, swapping each position with one at or before it. Without a random hook
  // each draw is 0, so the result is fixed but still moved: three places p0, p1, p2 come out as
  // p2, p0, p1.
  for (std::size_t i = order.size(); i > 1; --i) {
    const std::int32_t r = h.random ? h.random(static_cast<std::int32_t>(i)) : 0;
    // Holds the draw to 0 to i - 1, so a hook answering outside its range cannot index past the
    // order.
    std::swap(order[i - 1], order[static_cast<std::size_t>(std::clamp<std::int32_t>(r, 0, static_cast<std::int32_t>(i) - 1))]);
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> shuffled(places.size());
  for (std::size_t j = 0; j < places.size(); ++j) shuffled[order[j]] = places[j];
  h.placeEventNpcs(kind, shuffled);
}

// Starts a battle against the battle NPC that belongs to an event NPC. Kinds outside 60028 to
// 60063 match no row, and an NPC whose side differs from EventSide starts nothing.
void Tqe_ControlForm::StartEventNpcBattle(std::uint16_t kind, std::int32_t b, std::int32_t c, std::int32_t d) {
  const ControlFormHooks& h = Hooks();
  // Gives 0 to n - 1, or 0 without the hook. The clamp holds a stray answer inside that range.
  const auto random = [&h](std::int32_t n) { return h.random ? std::clamp(h.random(n), 0, n - 1) : 0; };
  // Drawn before the table is searched, so a draw is used up even when the row found has no coin.
  const std::int32_t r = random(2);
  struct EventNpcs {
    std::uint16_t first, last;
    std::uint8_t side;
    std::uint32_t battleNpc;
    bool coin;  // the battle NPC's id is raised by the random r (0 or 1)
  };
  // Ranges of event NPC kinds with both ends included. They do not overlap, so the order of the
  // rows makes no difference.
  static constexpr std::array<EventNpcs, 10> kEventNpcs = {{{60028, 60028, 2, 18003, false},
                                                             {60029, 60029, 2, 18004, false},
                                                             {60030, 60030, 1, 18001, false},
                                                             {60031, 60031, 1, 18002, false},
                                                             {60032, 60034, 2, 18011, true},
                                                             {60035, 60037, 2, 18014, true},
                                                             {60038, 60040, 1, 18005, true},
                                                             {60041, 60043, 1, 18008, true},
                                                             {60044, 60053, 2, 18018, false},
                                                             {60054, 60063, 1, 18017, false}}};
  for (const EventNpcs& e : kEventNpcs) {
    if (kind < e.first || kind > e.last) continue;
    if (e.side != EventSide) return;
    Tqe_StageCtrl* stage = StageCtrl();
    Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr;
    if (sender == nullptr) return;
    const std::uint32_t battleNpc = e.battleNpc + (e.coin ? static_cast<std::uint32_t>(r) : 0u);
    // The kind travels as two bytes, low one first in the arguments: 60033 becomes 129 and 234.
    // With a coin of 1 the same kind meets battle NPC 18012, and with 0 it meets 18011.
    sender->SendStartBattle(0, 1, 1, kind & 0xFF, 3, kind >> 8, c, battleNpc, static_cast<std::uint32_t>(random(99999)), b, d);
    return;
  }
}

namespace {

constexpr std::uint16_t kEventYellow = 0xFFE0, kEventOrange = 0xFC00, kEventRed = 0xF800, kEventCyan = 0x07FF;

// "%d. %s: %d": the place, the name and the score of a ranking line.
Bytes RankLine(int place, std::string_view name, std::int64_t score) {
  return Decimal(place) + ". " + Bytes(name) + ": " + Decimal(score);
}

}  // namespace

// A text without a colour of its own takes the bar's yellow of the event counters.
std::vector<ControlBarText> Tqe_ControlForm::EventTexts() {
  // Collects the lines for the running battle, chosen by its kind, and leaves the drawing to
  // DrawEventTexts. Without a battle the list is empty. Kind 14 also changes EventState along the
  // way, so a call is more than a mere query.
  std::vector<ControlBarText> out;
  const auto battle = Hooks().runningBattle ? Hooks().runningBattle() : std::nullopt;
  if (!battle) return out;
  const auto small = [&out](std::int32_t x, std::int32_t y, Bytes text, std::uint16_t colour = kEventYellow) {
    out.push_back({x, y, std::move(text), colour, false});
  };
  const auto large = [&out](std::int32_t x, std::int32_t y, Bytes text, std::uint16_t colour) {
    out.push_back({x, y, std::move(text), colour, true});
  };
  // May be null. The cases that read the family boards test it themselves; the others take all
  // they need from the battle record.
  const Tqe_StageCtrl* stage = StageCtrl();
  switch (battle->kind) {
    case 5:
      if (battle->event < 9606 || battle->event > 9613) break;
      small(700, 14, GbkBytes("人斩值:"_gbk) + Decimal(battle->contestKills));
      for (int p = 1; p <= 5; ++p) {
        const auto& [name, score] = battle->bestKills[static_cast<std::size_t>(p - 1)];
        // An entry without a score is skipped but keeps its place: the others stay at their own
        // number and height, from y 214 for the first to 270 for the fifth.
        if (score != 0) small(600, 200 + 14 * p, RankLine(p, name, score));
      }
      break;
    case 14: EventTextsOfKind14(*battle, out); break;
    case 23:
    case 31: {
      static constexpr std::int32_t kCampX[] = {120, 350, 580};
      static constexpr std::uint16_t kCampColour[] = {kEventYellow, kEventOrange, kEventCyan};
      for (int camp = 0; camp < 3; ++camp)
        small(kCampX[camp], 14, GbkBytes(CampNames[camp]) + ":" + Decimal(battle->campScores[static_cast<std::size_t>(camp)]),
              kCampColour[camp]);
      break;
    }
    case 25: {
      if (stage == nullptr) break;
      const KillBoard& board = stage->Families.Kills;
      small(700, 14, GbkBytes("人斩值:"_gbk) + Decimal(board.OwnScore));
      for (int p = 1; p <= KillBoard::kSlots; ++p) {
        const KillBoard::PlayerEntry& player = board.Players[static_cast<std::size_t>(p - 1)];
        if (player.Score != 0) small(650, 200 + 14 * p, RankLine(p, player.Name, player.Score));
      }
      for (int p = 1; p <= KillBoard::kSlots; ++p) {
        // The school ranking uses the same spacing as the players' list and starts 150 pixels
        // lower, at y 364.
        const KillBoard::SchoolEntry& school = board.Schools[static_cast<std::size_t>(p - 1)];
        if (school.Score != 0) small(650, 350 + 14 * p, RankLine(p, SchoolName(school.School), school.Score));
      }
      break;
    }
    case 26: {
      // Three lines of a name, its level and its proficiency: two on the first row, one below.
      static constexpr std::int32_t kLineX[] = {10, 420, 10}, kLineY[] = {6, 6, 22};
      for (std::size_t i = 0; i < BarArts.size(); ++i) {
        const BarArtSlot& art = BarArts[i];
        // A slot with an id of 0 or below is empty and leaves its place on the screen blank.
        if (art.ArtId <= 0) continue;
        small(kLineX[i], kLineY[i], art.Name);
        small(kLineX[i] + 146, kLineY[i], GbkBytes("等级:"_gbk) + Decimal(art.Value));
        small(kLineX[i] + 236, kLineY[i], GbkBytes("熟练度:"_gbk) + Decimal(art.Value2));
      }
      break;
    }
    case 28: {
      if (battle->event < 1739000 || battle->event > 1739600 || stage == nullptr) break;
      const auto& table = stage->Families.Participants;
      for (int k = 1; k <= 3; ++k) {
        // Entries 1 to 3 give a name and a value each, with a fixed label in place of a holder
        // whose id is 0. Entry 4 is read for its value alone and forms the last line, which
        // continues the 16-pixel steps: 5, 21, 37, then 53.
        const EventParticipant& holder = table[static_cast<std::size_t>(k)];
        Bytes line = GbkBytes(ScoreBoardLabels[k - 1]);
        line += holder.Id != 0 ? holder.Name + "(" + Decimal(holder.Value) + ")" : GbkBytes(ScoreBoardLabels[4]);
        small(10, 16 * k - 11, std::move(line));
      }
      small(10, 53, GbkBytes(ScoreBoardLabels[3]) + Decimal(table[4].Value));
      break;
    }
    case 29:
      // Tied to the bird toggle, so the text moves with the second log. With the toggle at -52,
      // which is screen y 548, the text stands 50 pixels higher at 498.
      large(596, BirdToggleButton->Top + 550, GbkBytes("剩余圣诞树:"_gbk) + Decimal(battle->torches), kEventOrange);
      break;
    default: break;
  }
  return out;
}

// Writes the lines of the kind 14 battles, chosen by event number. Besides reading EventState it
// clears what has run out, so these timers expire while the bar is being painted.
void Tqe_ControlForm::EventTextsOfKind14(const ControlBarBattle& battle, std::vector<ControlBarText>& out) {
  ControlBarEventState& s = EventState;
  const auto add = [&out](std::int32_t x, std::int32_t y, Bytes text, std::uint16_t colour, bool large) {
    out.push_back({x, y, std::move(text), colour, large});
  };
  // Whole seconds since a frame tick (unsigned: right across the tick's wrap).
  const auto since = [](std::uint32_t tick) { return (FrameClock - tick) / 1000; };
  switch (battle.event) {
    case 211200:
      add(460, 14, GbkBytes("累积击杀的NPC数量:"_gbk) + Decimal(s.TallyKills), kEventOrange, true);
      break;
    case 211400: {
      add(460, 14,
          GbkBytes("累积分数:"_gbk) + Decimal(s.TallyScore) + " " + GbkBytes("≥"_gbk) + Bytes(TallyTargetText(s.TallyTarget)),
          kEventOrange, true);
      if (s.BossStage != 1) break;
      for (std::size_t j = 1; j <= ControlBarEventState::kMarks; ++j) {
        // Marks are stored from 0 while the verse counts its characters from 1, hence j - 1 beside
        // j. A character appears when both parts of its mark are set and its flag is 1, at x 200
        // for the first and 40 further for each next one.
        const ControlBarEventState::Mark& m = s.Marks[ControlBarEventState::B][j - 1];
        const std::string_view verse = VerseCharacter(s.BossChoice, static_cast<int>(j));
        if (m.first != 0 && m.second != 0 && m.flag == 1 && !verse.empty())
          add(160 + 40 * static_cast<std::int32_t>(j), 160, Bytes(verse), kEventOrange, true);
      }
      // Counts up in whole seconds after the boss has ended, from 0 to 12, and then disappears.
      if (s.BossRunning == 0 && since(s.EndTime) <= 12) add(430, 240, Decimal(since(s.EndTime)), kEventRed, true);
      break;
    }
    case 251200:
    case 251301: add(580, 14, GbkBytes("击杀数量:"_gbk) + Decimal(battle.kills), kEventRed, false); break;
    case 1713300:
      // The boss's latest skill shows for its seconds, then goes.
      if (s.AnnouncementTime != 0 || !s.Announcement.empty()) {
        // AnnouncementState holds the number of seconds to show the text: 3 keeps it for less than
        // 3000 ms. After that all three fields are reset together, which makes the outer test fail
        // until a new announcement comes.
        if (FrameClock - s.AnnouncementTime < s.AnnouncementState * 1000u) {
          add(255, 14, s.Announcement, kEventOrange, true);
        } else {
          s.Announcement.clear();
          s.AnnouncementState = 0;
          s.AnnouncementTime = 0;
        }
      }
      // A MarkTime of 0 stands for no running count, so the counter needs both the zone state 2
      // and a time.
      if (s.ZoneState != 2 || s.MarkTime == 0) break;
      // The seconds 0 to 10 are shown. At 11 the time, the marks and the zone state are cleared in
      // one go, so the next paint stops at the test above.
      if (since(s.MarkTime) > 10) {
        s.MarkTime = 0;
        s.Marks[ControlBarEventState::D] = {};
        s.ZoneState = 0;
        break;
      }
      add(430, 240, Decimal(since(s.MarkTime)), kEventRed, true);
      break;
    case 1713400:
      add(260, 14, GbkBytes("成功护送:"_gbk) + Decimal(battle.escaped) + GbkBytes("位村民逃离"_gbk), kEventYellow, false);
      add(580, 14, GbkBytes("「被杀死村民数量」:"_gbk) + Decimal(battle.villagersKilled), kEventYellow, false);
      break;
    // The text by its GB2312 characters, which the traditional script shows as they stand.
    case 1736404: add(700, 14, GbkBytes("歼敌数:"_gbk) + Decimal(battle.kills), kEventYellow, false); break;
    case 1736603:
      add(634, 14, GbkBytes("目前捡取火把:"_gbk) + Decimal(battle.torches) + "/30", kEventYellow, false);
      break;
    default: break;
  }
}

void Tqe_ControlForm::DrawEventTexts() {
  for (const ControlBarText& t : EventTexts()) {
    const TextLook look = Look(t.colour, 0, true, 300);
    if (t.large) {
      DrawLargeText(t.x, t.y, t.text, look);
    } else {
      DrawSmallText(t.x, t.y, t.text, look);
    }
  }
}

// The popup belongs to another stage part and may not exist, in which case the click does nothing.
void Tqe_ControlForm::OpenChannelPop() {
  if (Tqe_ChannelPop* pop = ChannelPopWindow()) pop->PopupAt(0, 0);
}

// Switches between the two layouts of DrawStatusPanel. The button moves by 108 pixels, from -166
// to -58, to keep its place on the top edge.
void Tqe_ControlForm::ToggleExpand() {
  SmallPanel = SmallPanel != 0 ? 0 : 1;
  ExpandButton->Top = SmallPanel == 0 ? -166 : -58;
}

void Tqe_ControlForm::ToggleShortcutRows() {
  RowsHidden = RowsHidden != 0 ? 0 : 1;
  PlaceRows();
}

// Goes round the states 0, 1, 2 and back to 0. The new state is stored before the two calls, as
// PlaceLogToggles reads it.
void Tqe_ControlForm::CycleNoteForm2() {
  SecondLogState = static_cast<std::uint8_t>((SecondLogState + 1) % 3);
  UpdateNoteForm2Visibility();
  PlaceLogToggles();
}

// Above the second message log while it shows; over the clock panel while it is hidden, and while
// there is none (the built-in place above it assumes the log).
void Tqe_ControlForm::PlaceLogToggles() {
  const std::optional<std::int32_t> logTop = Hooks().secondLogTop ? Hooks().secondLogTop() : std::nullopt;
  if (SecondLogState != 0 || !logTop) {
    NoteForm2Button->Top = -57;
    BirdToggleButton->Top = -52;
  } else {
    // The log's top is a screen position and the buttons want one relative to the bar, so kBarTop
    // is taken off: a log at 480 gives -177, which is screen y 423.
    NoteForm2Button->Top = *logTop - 57 - kBarTop;
    BirdToggleButton->Top = *logTop - 52 - kBarTop;
  }
}

// Changes the bird between its states 1 and 2, with 0 going to 1; in another state the click is
// ignored. The frame returns to 0 because the picture changes with the state.
void Tqe_ControlForm::ToggleBirdPicture() {
  if (Bird->AnimState == 1) {
    Bird->AnimState = 2;
    Bird->Picture = MenuPicture("yu030");
    Bird->Frame = 0;
  } else if (Bird->AnimState == 0 || Bird->AnimState == 2) {
    Bird->AnimState = 1;
    Bird->Picture = MenuPicture("yu029");
    Bird->Frame = 0;
  }
}

// ---- hot-key pages ----

namespace {

constexpr auto kControlHotKeyPages = static_cast<std::uint16_t>(kHotKeyPageCount);

}  // namespace

// Without the hook, or with a number out of range, page 1 is reported. The turning methods rely on
// this when they add or subtract one.
std::uint16_t Tqe_ControlForm::ShortcutPage() const {
  const std::uint16_t page = Hooks().hotKeyPage ? Hooks().hotKeyPage() : 1;
  return page >= 1 && page <= kControlHotKeyPages ? page : 1;
}

void Tqe_ControlForm::SaveShortcutPage() {
  if (Hooks().saveHotKeyPage) Hooks().saveHotKeyPage();
}

void Tqe_ControlForm::LoadShortcutPage() {
  if (Hooks().loadHotKeyPage) Hooks().loadHotKeyPage();
}

// Finds a page with something on it, from the first page upwards for mode 1 and from the last
// downwards for mode 2. With pages 3 and 5 filled the answers are 3 and 5. If none is filled, or
// the mode is another, the answer is 1.
std::uint16_t Tqe_ControlForm::FindUsedShortcutPage(int mode) const {
  const auto& filled = Hooks().hotKeyPageFilled;
  if (!filled || (mode != 1 && mode != 2)) return 1;
  for (int k = 0; k < kControlHotKeyPages; ++k) {
    const int page = mode == 2 ? kControlHotKeyPages - k : 1 + k;
    if (filled(page)) return static_cast<std::uint16_t>(page);
  }
  return 1;
}

// Every turn writes the row back to its page first and forgets the slot of an item in use.
void Tqe_ControlForm::TurnShortcutPage(std::uint16_t page) {
  // The page number is set before loading because the load hook takes no page of its own. Callers
  // save the old row first, since it would otherwise be saved after the number had moved on.
  if (Hooks().setHotKeyPage) Hooks().setHotKeyPage(page);
  LoadShortcutPage();
  if (Tqe_Cursor* cursor = GameCursor()) cursor->HotKeySlot = kNoHotKeySlot;
}

void Tqe_ControlForm::PreviousShortcutPage() {
  SaveShortcutPage();
  const std::uint16_t page = ShortcutPage();
  // The pages form a ring: before page 1 comes the last one. The quick pages, in contrast, stop at
  // their ends.
  TurnShortcutPage(page == 1 ? kControlHotKeyPages : static_cast<std::uint16_t>(page - 1));
}

void Tqe_ControlForm::NextShortcutPage() {
  SaveShortcutPage();
  const std::uint16_t page = ShortcutPage();
  TurnShortcutPage(page == kControlHotKeyPages ? 1 : static_cast<std::uint16_t>(page + 1));
}

// Asks how many of the item in a hot-key slot are to be taken off the hot-key pages. The question
// only opens here; ReturnHotKeyItems acts when the answer arrives.
void Tqe_ControlForm::AskHotKeyItems(int slot) {
  const ControlFormHooks& h = Hooks();
  const std::optional<ControlBarOwn> own = h.own ? h.own() : std::nullopt;
  static constexpr std::array<std::int32_t, 6> kNoPromptMaps = {1741, 1742, 1743, 1750, 1751, 6457};
  // On these maps the question is not asked. If the player is unknown the map test is passed over.
  if (own && std::find(kNoPromptMaps.begin(), kNoPromptMaps.end(), own->mapId) != kNoPromptMaps.end()) return;
  if (h.sharkRaceMenuShown && h.sharkRaceMenuShown()) return;
  const std::optional<ControlHotKeyEntry> entry = h.hotKeyEntry ? h.hotKeyEntry(slot) : std::nullopt;
  if (!entry) return;
  // The item and its count are kept in fields because the answer comes in a later call, when the
  // slot may hold something else.
  HotKeyItemId = entry->itemId;
  if (h.selectInventoryItem) h.selectInventoryItem(entry->itemId, entry->value, entry->firstByte);
  const bool exact = SpecialItemKind(entry->itemId) == 1;
  HotKeyItemMost = h.hotKeyItemCount ? h.hotKeyItemCount(entry->itemId, entry->value, entry->firstByte, exact) : 0;
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  // An item that the table does not list gets an empty name, and the question is still asked.
  const Bytes name(ItemIndexOf(entry->itemId) != 0 ? ItemRecord(entry->itemId).name.View() : std::string_view());
  prompt->AskNumber(GbkBytes("请输入要放置「"_gbk) + name + GbkBytes("」的物品到装备栏的数量"_gbk) + "(1.." +
                        std::to_string(HotKeyItemMost) + ")",
                    0, [this](bool ok, std::int32_t number) { ReturnHotKeyItems(ok, number); });
}

// Cancelling, or a number of 0 or less, changes nothing. A larger number is cut to the count taken
// when the question opened: 50 with 12 on the pages returns 12.
void Tqe_ControlForm::ReturnHotKeyItems(bool ok, std::int32_t number) {
  if (!ok || number <= 0) return;
  const std::int32_t count = std::min(number, HotKeyItemMost);
  if (count > 0 && Hooks().removeFromHotKeyPages) Hooks().removeFromHotKeyPages(HotKeyItemId, count);
}

void Tqe_ControlForm::FirstShortcutPage() {
  SaveShortcutPage();
  // A first press goes to page 1; pressed again there, it jumps to the first page that holds
  // something.
  TurnShortcutPage(ShortcutPage() == 1 ? FindUsedShortcutPage(1) : 1);
}

void Tqe_ControlForm::LastShortcutPage() {
  SaveShortcutPage();
  // The counterpart for the end: first to the last page, then from there to the last one that is
  // filled.
  TurnShortcutPage(ShortcutPage() == kControlHotKeyPages ? FindUsedShortcutPage(2) : kControlHotKeyPages);
}

// Handles the Ctrl keys of the bar: Page Up and Page Down for the first and last hot-key page,
// left and right for turning it, up and down for the quick pages. The result is true when the key
// was used here, and a hidden bar takes none.
bool Tqe_ControlForm::PageKey(std::uint16_t key, ShiftState shift) {
  if ((shift & platform::ssCtrl) == 0 || !Visible) return false;
  switch (key) {
    case 33: FirstShortcutPage(); return true;
    case 34: LastShortcutPage(); return true;
    case 37: PreviousShortcutPage(); return true;
    case 38: PreviousQuickPage(); return true;
    case 39: NextShortcutPage(); return true;
    case 40: NextQuickPage(); return true;
    default: return false;
  }
}

// Settles where a hot-key cell was dropped. On another cell the two change places, on an item NPC
// the item may be roasted, on an inventory cell or on nothing the slot is cleared, and elsewhere
// the drop has no effect.
void Tqe_ControlForm::DropHotKeyCell(Tqe_Image& dragged, Tqe_GrBasic* target) {
  if (Hooks().sharkRaceMenuShown && Hooks().sharkRaceMenuShown()) return;
  const int slot = dragged.Id;
  if (target != nullptr) {
    const auto cell = std::find(HotKeyCells.begin(), HotKeyCells.end(), target);
    if (cell != HotKeyCells.end()) {
      if (*cell == &dragged) return;
      // The stored slots and the visible contents are swapped side by side. The ids stay, as they
      // name the position and not the item.
      if (Hooks().swapHotKeySlots) Hooks().swapHotKeySlots(slot, (*cell)->Id);
      std::swap(dragged.Inactive, (*cell)->Inactive);
      std::swap(dragged.Picture, (*cell)->Picture);
      return;
    }
    if (const std::optional<std::int32_t> npc = Hooks().itemNpcOf ? Hooks().itemNpcOf(*target) : std::nullopt) {
      // The cell goes inactive even if the item cannot be roasted; the stored slot is cleared only
      // in the case that it can. The entry is read before the clearing, because the roast call
      // needs its values.
      dragged.Inactive = true;
      const std::optional<ControlHotKeyEntry> entry = Hooks().hotKeyEntry ? Hooks().hotKeyEntry(slot) : std::nullopt;
      if (entry && Hooks().isItemListKind4 && Hooks().isItemListKind4(entry->category)) {
        if (Hooks().roastItem) Hooks().roastItem(*npc, entry->itemId, entry->firstByte, entry->value);
        if (Hooks().clearHotKeySlot) Hooks().clearHotKeySlot(slot);
      }
      return;
    }
    // Leaves the slot untouched for a target that is not an inventory cell, which is also the
    // answer when the hook is missing.
    if (!(Hooks().isInventoryCell && Hooks().isInventoryCell(*target))) return;
  }
  dragged.Inactive = true;
  if (Hooks().clearHotKeySlot) Hooks().clearHotKeySlot(slot);
}

// ---- quick pages ----

void Tqe_ControlForm::LoadQuickButtons() {
  const Tqe_GameSet* set = GameSet();
  const std::uint16_t page = set ? set->QuickBarPageNumber : 1;
  QuickBarPage commands;
  commands.fill(-1);
  if (set && page >= 1 && page <= kQuickBarPageCount) commands = set->QuickBarPages[page - 1u];
  SetQuickButtons(commands);
}

void Tqe_ControlForm::SetQuickButtons(const QuickBarPage& commands) {
  for (std::size_t i = 0; i < QuickButtons.size() && i < commands.size(); ++i) {
    if (QuickButtons[i] == nullptr) continue;
    // The old picture is dropped before the new command is set, so an emptied slot does not keep
    // it.
    QuickButtons[i]->Picture = -1;
    QuickButtons[i]->SetCommand(commands[i]);
  }
}

void Tqe_ControlForm::PreviousQuickPage() {
  Tqe_GameSet* set = GameSet();
  // Stops at page 1 without going round. The page number lives in the game set, so it has to
  // change before the buttons are loaded again.
  if (set == nullptr || set->QuickBarPageNumber <= 1) return;
  --set->QuickBarPageNumber;
  LoadQuickButtons();
}

void Tqe_ControlForm::NextQuickPage() {
  Tqe_GameSet* set = GameSet();
  if (set == nullptr || set->QuickBarPageNumber >= kQuickBarPageCount) return;
  ++set->QuickBarPageNumber;
  LoadQuickButtons();
}

// Puts a command into the first free slot, starting with the current page and turning forward as
// long as pages are full. Earlier pages are not searched, and if all the rest are full the command
// is not added and the bar is left on the last page.
void Tqe_ControlForm::AddQuickCommand(std::int16_t menuNumber) {
  Tqe_GameSet* set = GameSet();
  if (set == nullptr) return;
  while (set->QuickBarPageNumber >= 1 && set->QuickBarPageNumber <= kQuickBarPageCount) {
    QuickBarPage& page = set->QuickBarPages[set->QuickBarPageNumber - 1u];
    for (std::size_t i = 0; i < page.size(); ++i) {
      if (page[i] != -1) continue;
      page[i] = menuNumber;
      QuickButtons[i]->SetCommand(menuNumber);
      return;
    }
    if (set->QuickBarPageNumber >= kQuickBarPageCount) return;
    // This call moves the loop on by raising the page number, and it also brings the page that is
    // searched next onto the bar.
    NextQuickPage();
  }
}

// Commands are ignored while the shark race menu is up.
void Tqe_ControlForm::QuickButtonClicked(std::int32_t menuNumber) {
  if (Hooks().sharkRaceMenuShown && Hooks().sharkRaceMenuShown()) return;
  CommandForm().RunCommand(menuNumber);
}

void Tqe_ControlForm::DropQuickButton(Tqe_TagButton& dragged, Tqe_GrBasic* target) {
  Tqe_GameSet* set = GameSet();
  // Null when there is no valid page. The buttons then still change on the screen, but nothing is
  // stored, so the next load undoes it.
  QuickBarPage* page = set && set->QuickBarPageNumber >= 1 && set->QuickBarPageNumber <= kQuickBarPageCount
                           ? &set->QuickBarPages[set->QuickBarPageNumber - 1u]
                           : nullptr;
  const auto slot = static_cast<std::size_t>(dragged.Id);
  // A drop on nothing removes the command from the button and from its page.
  if (target == nullptr) {
    dragged.Empty = 1;
    dragged.Command = -1;
    dragged.Picture = -1;
    if (page && slot < page->size()) (*page)[slot] = -1;
    return;
  }
  auto* other = dynamic_cast<Tqe_TagButton*>(target);
  // Commands are exchanged only between two different quick buttons of this bar; other targets
  // leave them where they are.
  if (other == nullptr || other == &dragged || other->Parent != this) return;
  std::swap(dragged.Empty, other->Empty);
  std::swap(dragged.Command, other->Command);
  std::swap(dragged.Picture, other->Picture);
  const auto otherSlot = static_cast<std::size_t>(other->Id);
  // The stored page gets the same exchange as the buttons, or turning the page and back would
  // restore the old order.
  if (page && slot < page->size() && otherSlot < page->size()) std::swap((*page)[slot], (*page)[otherSlot]);
}

// ---- chat ----

void Tqe_ControlForm::HistoryBack() {
  HistoryIndex = HistoryIndex == 0 ? kChatHistorySize - 1 : HistoryIndex - 1;
  ChatInput->SetText(History[static_cast<std::size_t>(HistoryIndex)]);
}

void Tqe_ControlForm::HistoryForward() {
  HistoryIndex = HistoryIndex == kChatHistorySize - 1 ? 0 : HistoryIndex + 1;
  ChatInput->SetText(History[static_cast<std::size_t>(HistoryIndex)]);
}

// Removes the listed words without regard to case. The search runs on an upper-case copy and each
// find is cut from both strings at the same place, so they must have equal lengths: with "xy"
// listed, "abXYc" becomes "abc".
Bytes CutListedWords(std::string_view text, std::string_view upper) {
  Bytes cut(text), cutUpper = GbkUpper(upper);
  // Without an upper-case copy (the input holds item links) nothing is cut.
  const DGL_DirtyWord* filter = cutUpper.size() == cut.size() ? DirtyWordFilter() : nullptr;
  if (filter == nullptr) return cut;
  for (const Bytes& listed : filter->Words()) {
    // An empty word would be found at the start on each of the turns below and remove nothing.
    if (listed.empty()) continue;
    const Bytes word = GbkUpper(listed);
    // At most 101 cuts are made for a word. Each search starts from the beginning again, so a word
    // formed by a cut is found too: with "ab" listed, "aabb" becomes "ab" and then empty.
    for (int n = 0; n < 101; ++n) {
      const std::size_t at = cutUpper.find(word);
      if (at == Bytes::npos) break;
      cutUpper.erase(at, word.size());
      cut.erase(at, word.size());
    }
  }
  return cut;
}

Bytes ChatUpperCase(std::string_view text) { return GbkUpper(text); }

// Text without a listed word comes back unchanged. With an empty upper for a text that is not
// empty, even a dirty one passes uncut, because the lengths differ.
Bytes Tqe_ControlForm::CensorText(std::string_view text, std::string_view upper) const {
  return HasDirty(text) ? CutListedWords(text, upper) : Bytes(text);
}

// Numbers above 6 fall back to channel 0. SelectChannel passes its number on as it is, so channels
// 7 and 8 can be asked for there but not here.
void Tqe_ControlForm::SetChannel(std::uint8_t index) {
  if (index > 6) index = 0;
  ChannelButton->SetChannelIndex(index);
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(ChatInput);
}

void Tqe_ControlForm::SelectChannel(std::uint8_t index) {
  ChannelButton->SetChannelIndex(index);
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(ChatInput);
  const bool transfer = Hooks().transferMode && Hooks().transferMode();
  // Outside transfer mode channel 1 is the whisper, so the input for choosing a talker is reset.
  // In transfer mode the same number means the table's channel.
  if (index == 1 && !transfer) {
    if (Tqe_SelectTalkerForm* talker = SelectTalkerForm()) talker->ResetInput();
  }
}

// Takes a typed name as the whisper partner. A name with no id leaves the old partner in place and
// shows a note, and so does a refusal to accept, without the note.
void Tqe_ControlForm::SetTalkTargetByName(bool accepted, std::string_view name) {
  if (!accepted) return;
  const std::optional<std::int32_t> id = Hooks().playerIdByName ? Hooks().playerIdByName(name) : std::nullopt;
  if (!id) {
    AddStageNote(Bytes(name) + GbkBytes(" 不在游戏中"_gbk));
    return;
  }
  // A ship window may claim the name for itself. Then neither the partner nor the channel of the
  // bar changes.
  if (Hooks().shipTakesTargetByName && Hooks().shipTakesTargetByName(name)) return;
  WhisperTarget = *id;
  AddStageChatLine(GbkBytes("交谈对象设为 "_gbk) + Bytes(name), 2, 1, -1);
  SetChannel(1);
}

// The same by player id, for somebody online. An unknown id is ignored without a note.
void Tqe_ControlForm::SetTalkTarget(std::int32_t playerId) {
  const std::optional<Bytes> name = Hooks().onlinePlayerName ? Hooks().onlinePlayerName(playerId) : std::nullopt;
  if (!name) return;
  if (Hooks().shipTakesTarget && Hooks().shipTakesTarget(playerId)) return;
  WhisperTarget = playerId;
  AddStageChatLine(GbkBytes("交谈对象设为 "_gbk) + *name, 3, 1, -1);
  const bool transfer = Hooks().transferMode && Hooks().transferMode();
  const std::optional<ControlBarOwn> o = Hooks().own ? Hooks().own() : std::nullopt;
  const std::int32_t map = o ? o->mapId : 0;
  // In transfer mode the whisper is channel 3 of RoomChannel, except on maps 17334 to 17336, where
  // the normal number 1 applies. The caption is set after the channel, to have the last word on
  // what the button shows.
  if (transfer && (map < 17334 || map > 17336)) {
    SetChannel(3);
    ChannelButton->SetCaption("点人密频"_gbk);
  } else {
    SetChannel(1);
  }
}

// Puts the player's own line into the local log as tag, name and text; sending it is the caller's
// business. Without a snapshot the name is empty.
void Tqe_ControlForm::Echo(std::string_view tag, const Bytes& text, int kind, int linkFlag) {
  const Bytes name = own_ ? own_->name : Bytes();
  AddStageChatLine(Bytes(tag) + name + ": " + text, kind, linkFlag, -1);
}

// Limits the same world chat said again and again. The first sending stores the text, two repeats
// pass while the counter goes to 1 and 2, and the fourth in a row is refused. A different text
// starts over. A call changes the counter, so it must be made once for each line.
bool Tqe_ControlForm::RepeatRuleAllows(const Bytes& text) {
  Tqe_GameSet* set = GameSet();
  if (set == nullptr) return true;
  std::string_view trimmed = text;
  while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
  if (text != set->LastWorldChat && trimmed != set->LastWorldChat) {
    set->LastWorldChat = text;
    set->WorldChatRepeats = 0;
    return true;
  }
  if (set->WorldChatRepeats > 1) {
    AddStageNote("换个话题吧"_gbk);
    return false;
  }
  ++set->WorldChatRepeats;
  return true;
}

// Whispers to the chosen partner, as a raw room message or through the controller. It returns true
// on each path, so the line is cleared and put into the history even when there is no partner or
// he is offline.
bool Tqe_ControlForm::WhisperChannel(const Bytes& text, const Bytes& censored, bool room) {
  if (WhisperTarget == 0) {
    AddStageNote("未选定交谈对象"_gbk);
    return true;
  }
  const std::optional<Bytes> target = Hooks().onlinePlayerName ? Hooks().onlinePlayerName(WhisperTarget) : std::nullopt;
  if (!target) {
    AddStageNote("此人不在线上"_gbk);
    return true;
  }
  if (room) {
    // The id follows the two leading bytes in four bytes, lowest first: 258 is sent as 02 01 00
    // 00.
    QueueRaw(Bytes{static_cast<char>(kRoomChatCode), static_cast<char>(kRoomWhisperSub)} +
             PackDWordBytes(static_cast<std::uint32_t>(WhisperTarget)) + censored);
  } else if (Tqe_StageCtrl* ctrl = StageCtrl()) {
    ctrl->SendWhisper(static_cast<std::uint32_t>(WhisperTarget), censored);
  }
  const Bytes name = own_ ? own_->name : Bytes();
  AddStageChatLine(GbkBytes("<密>"_gbk) + name + "->" + *target + ": " + text, 3, room ? 1 : 0, -1);
  // Only a reminder that the player's own whisper option is off. The message has already been
  // handed over by then.
  if (OptionByte(kOptionWhisperOpen) == 0) AddStageNote("你的密频没有打开喔！"_gbk);
  return true;
}

namespace {

// Looks for at least one friend with the talk mark; without it channel 6 sends nothing.
bool FriendChatMarked() {
  const Tqe_GameSet* set = GameSet();
  if (set == nullptr) return false;
  for (const Bytes& mark : set->FriendMarks)
    if (mark == "“"_gbk) return true;
  return false;
}

}  // namespace

// In a cart the line goes to the passengers, otherwise to the players in view. It also falls back
// to those in view when the hook has no passenger list. The log gets the finished line, the bubble
// above the player just the text.
void Tqe_ControlForm::SendNearby(const Bytes& censored, const Bytes& text, const Bytes& line) {
  Tqe_StageCtrl* ctrl = StageCtrl();
  const std::optional<std::vector<std::uint32_t>> passengers =
      own_ && own_->inCart && Hooks().cartPassengers ? Hooks().cartPassengers() : std::nullopt;
  if (passengers) {
    if (ctrl && ctrl->MsgSender()) ctrl->MsgSender()->SendCartChat(*passengers, censored);
  } else {
    const std::vector<std::uint32_t> ids =
        Hooks().visibleManIds ? Hooks().visibleManIds() : std::vector<std::uint32_t>{};
    if (ctrl) ctrl->SendNearbyChat(ids, censored);
  }
  AddStageChatLine(line, 7, 0, -1);
  if (Hooks().ownChatBubble) Hooks().ownChatBubble(text);
}

// Sends on the ordinary channels. The others get the censored c, while the local echo shows text.
// True means the line is dealt with and may be cleared, which includes some refusals with a note;
// false leaves it in the input.
bool Tqe_ControlForm::NormalChannel(std::uint8_t channel, const Bytes& text, const Bytes& c) {
  Tqe_StageCtrl* ctrl = StageCtrl();
  const ControlBarOwn o = own_ ? *own_ : ControlBarOwn{};
  switch (channel) {
    case 0:
      // The test of the public channel comes first, so a line stopped by it is not counted as a
      // repeat.
      if (!ChatPublicChannelOn || !RepeatRuleAllows(text)) return false;
      if (ctrl) ctrl->SendWorldChat(c);
      Echo("<全>"_gbk, text, 1, 0);
      return true;
    case 1: return WhisperChannel(text, c, false);
    case 2: SendNearby(c, text, GbkBytes("<轻>"_gbk) + (own_ ? own_->name : Bytes()) + ": " + text); return true;
    case 3:
      if (!ChatPublicChannelOn || o.sectId == 0) return false;
      // Sect chat needs 2 points of water unless the player is exempt. With noThirst the points
      // must be there but are not taken; otherwise a water value of 5 becomes 3.
      if (o.water < 2 && !o.waterExempt) {
        AddStageNote("饮水度不足"_gbk);
        return true;
      }
      if (ctrl) ctrl->SendSectChat(c);
      Echo("<门>"_gbk, text, 4, 0);
      if (!o.waterExempt && !o.noThirst && Hooks().setWater) Hooks().setWater(o.water - 2);
      return true;
    case 4:
      if (!ChatPublicChannelOn || o.orgId == 0) return false;
      if (ctrl) ctrl->SendOrgChat(c);
      Echo("<组>"_gbk, text, 5, 0);
      return true;
    case 5:
      if (!ChatPublicChannelOn || o.teamValue == 0) return false;
      if (ctrl) ctrl->SendTeamChat(c);
      Echo("<队>"_gbk, text, 6, 0);
      return true;
    case 6:
      if (!FriendChatMarked()) {
        AddStageNote("请在好友名单设定交谈的朋友"_gbk);
        return true;
      }
      if (ctrl && ctrl->MsgSender()) ctrl->MsgSender()->SendFriendChat(c);
      Echo("<友>"_gbk, text, 13, 0);
      return true;
    case 7:
      if (ctrl) ctrl->SendServiceChat(c);
      Echo("<客>"_gbk, text, 7, 0);
      return true;
    case 8:
      if (!ChatPublicChannelOn) return false;
      if (ctrl) ctrl->SendImmortalChat(c);
      Echo("<仙>"_gbk, text, 0, 1);
      return true;
    default: return true;
  }
}

// The cross-server rules for the channels that differ there. Channels 1, 3 and 6 go on to
// NormalChannel, while 7 and 8 send nothing and still report true, so the line is cleared.
bool Tqe_ControlForm::CrossServerChannel(std::uint8_t channel, const Bytes& text, const Bytes& c) {
  Tqe_StageCtrl* ctrl = StageCtrl();
  const ControlBarOwn o = own_ ? *own_ : ControlBarOwn{};
  switch (channel) {
    case 0: {
      if (!ChatPublicChannelOn) return false;
      // World chat costs 5 points of water once the experience is above 100. The thirst test
      // stands before the repeat rule, so a line refused for lack of water does not count as said.
      const bool drinks = o.experience > 100 && !o.waterExempt;
      if (drinks && o.water < 5) {
        AddStageNote("饮水度不足"_gbk);
        return true;
      }
      if (!RepeatRuleAllows(text)) return false;
      if (ctrl) ctrl->SendWorldChat(c);
      Echo("<全>"_gbk, text, 1, 0);
      if (drinks && !o.noThirst && Hooks().setWater) Hooks().setWater(o.water - 5);
      return true;
    }
    // The local line carries a fixed masked name in place of the player's own.
    case 2: SendNearby(c, text, GbkBytes("<轻>蒙面人: "_gbk) + text); return true;
    case 4:
      if (!ChatPublicChannelOn || o.orgId == 0) return false;
      if (o.water < 2 && !o.waterExempt) {
        AddStageNote("饮水度不足"_gbk);
        return true;
      }
      if (ctrl) ctrl->SendOrgChat(c);
      Echo("<组>"_gbk, text, 5, 0);
      return true;
    case 5:
      if (ctrl) ctrl->SendTeamChat(c);
      Echo("<队>"_gbk, text, 6, 0);
      return true;
    case 7:
    case 8: return true;
    default: return NormalChannel(channel, text, c);
  }
}

// Sends on the channels of a room. Channels 0, 1 and 2 become the room bytes 1, 2 and 3, and
// channel 3 is the whisper in its raw form.
bool Tqe_ControlForm::RoomChannel(std::uint8_t channel, const Bytes& text, const Bytes& c) {
  auto send = [&c](std::uint8_t room) {
    QueueRaw(Bytes{static_cast<char>(kRoomChatCode), static_cast<char>(kRoomChatSub), static_cast<char>(room)} + c);
  };
  switch (channel) {
    case 0:
      if (!ChatPublicChannelOn || !RepeatRuleAllows(text)) return false;
      send(1);
      Echo("<全>"_gbk, text, 1, 1);
      return true;
    case 1:
      send(2);
      Echo("<桌>"_gbk, text, 7, 1);
      return true;
    case 2:
      if (!ChatPublicChannelOn) return false;
      send(3);
      Echo("<队>"_gbk, text, 5, 1);
      return true;
    case 3: return WhisperChannel(text, c, true);
    default: return true;
  }
}

bool Tqe_ControlForm::ChannelStep(const Bytes& text, const Bytes& upper) {
  const Bytes censored = CensorText(text, upper);
  const std::uint8_t channel = Channel();
  const bool cross = Hooks().crossServer && Hooks().crossServer();
  const bool transfer = Hooks().transferMode && Hooks().transferMode();
  // The cross-server test goes first, so its rules hold even when transfer mode is reported at the
  // same time.
  if (cross) return CrossServerChannel(channel, text, censored);
  if (transfer) return RoomChannel(channel, text, censored);
  return NormalChannel(channel, text, censored);
}

void Tqe_ControlForm::SendChat() {
  // A second Enter within the waiting time is ignored and the text stays. The difference is
  // unsigned, so it is right across the wrap of the tick.
  if (FrameClock - LastChatTick < kChatThrottleMs) return;
  // Refreshed here because the channel methods read own_ and should not work with the values of
  // the last paint.
  own_ = Hooks().own ? Hooks().own() : std::nullopt;
  if (HasDirty(ChatInput->Text)) ChatInput->SetText(CensorText(ChatInput->Text, GbkUpper(ChatInput->Text)));
  // Above 70 in state 9 the player cannot speak. The text stays in the line, already cleared of
  // listed words by the step before.
  if (own_ && own_->states[9] > 70) {
    AddStageNote("昏迷中......"_gbk);
    return;
  }
  if (ChatInput->Text.empty()) return;
  // Stamped after the test for an empty line, so an empty Enter starts no waiting time. A line
  // stopped by one of the later tests does.
  LastChatTick = FrameClock;
  // Channel 7 stays open to a player who may not speak elsewhere.
  if (Channel() != 7 && !ChatMaySpeak) return;
  ChatInput->SetText(CensorText(ChatInput->Text, ChatInput->Text));
  const Bytes text = ChatInput->Text;
  // With item links in the line an empty copy is passed on, which tells CutListedWords to leave
  // the text whole.
  const Bytes upper = ChatInput->HasLinks != 0 ? Bytes() : GbkUpper(text);
  const std::uint8_t channel = Channel();
  // On a jail map channels 0, 3, 4 and 5 are closed. The numbers are compared as they stand,
  // whatever mode is on.
  const bool jailChannel = channel == 0 || channel == 3 || channel == 4 || channel == 5;
  if (jailChannel && own_ && Hooks().isJailMap && Hooks().isJailMap(own_->mapId)) {
    AddStageNote("被关在监狱内的玩家，仅能使用\"传音入密\",\"轻声细语\"和\"好友交谈\"频道"_gbk);
    return;
  }
  // The player has just chatted: the message window shows its whole log again.
  if (Tqe_NoteForm* note = NoteForm()) {
    note->DisplayMode = 1;
    note->LogVisible = true;
  }
  // On false the line stays in the input and does not enter the history, so the player can change
  // it and try again.
  if (!ChannelStep(text, upper)) return;
  // Written at the current index, which then moves on round the ring. Paging through the history
  // moves the same index, so a line sent after that replaces the one last shown.
  History[static_cast<std::size_t>(HistoryIndex)] = text;
  HistoryIndex = HistoryIndex == kChatHistorySize - 1 ? 0 : HistoryIndex + 1;
  ChatInput->Clear();
}

// ---- the one bar ----

Tqe_ControlForm* ControlForm() { return ControlFormInstance().get(); }

// Builds a new bar and then destroys the one it replaces, so pointers to an earlier bar end here.
Tqe_ControlForm& CreateControlForm() {
  ControlFormInstance() = std::make_unique<Tqe_ControlForm>();
  return *ControlFormInstance();
}

void DestroyControlForm() { ControlFormInstance().reset(); }

namespace {

// Sole owner of the three popup windows. The pointers are empty while the stage part is not built,
// and the access functions then return null.
struct ControlPopups {
  std::unique_ptr<Tqe_ChannelPop> channels;
  std::unique_ptr<Tqe_TalkerPop> talkers;
  std::unique_ptr<Tqe_SelectTalkerForm> selectTalker;
};

ControlPopups& Popups() {
  static ControlPopups popups;
  return popups;
}

// Takes the window out of the menu handler before destroying it, so the handler is not left with a
// pointer to a dead window. An empty pointer is ignored, so freeing twice does nothing.
template <class T>
void RemoveControlWindow(std::unique_ptr<T>& window) {
  if (!window) return;
  if (Tqe_MenuHandler* m = MenuHandler()) m->RemoveWindow(window.get());
  window.reset();
}

// The bar is added and shown at once, while the popups below are added without being shown.
void BuildControlBar() {
  Tqe_ControlForm& bar = CreateControlForm();
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->AddWindow(&bar);
    m->SetWindowVisible(&bar, true);
  }
}

// Goes through the menu handler, which DestroyControlForm does not; a bar that was added as a
// window has to be freed this way.
void FreeControlBar() { RemoveControlWindow(ControlFormInstance()); }

void BuildControlPopups() {
  ControlPopups& p = Popups();
  p.channels = std::make_unique<Tqe_ChannelPop>();
  p.channels->roomList = [] {
    const bool transfer = Hooks().transferMode && Hooks().transferMode();
    const std::optional<ControlBarOwn> o = Hooks().own ? Hooks().own() : std::nullopt;
    const std::int32_t map = o ? o->mapId : 0;
    // The room list is offered under the same condition, with the same maps 17334 to 17336 left
    // out, that SetTalkTarget uses to choose its channel.
    return transfer && (map < 17334 || map > 17336);
  };
  p.channels->onChoose = [](std::int32_t channel) {
    // The battleground is asked first, and when it takes the choice the bar's channel stays as it
    // was.
    if (Hooks().battlegroundChannel && Hooks().battlegroundChannel(channel)) return;
    if (Tqe_ControlForm* bar = ControlForm()) bar->SelectChannel(static_cast<std::uint8_t>(channel));
  };
  p.talkers = std::make_unique<Tqe_TalkerPop>();
  p.selectTalker = std::make_unique<Tqe_SelectTalkerForm>();
  // These callbacks look the other windows up when they run instead of holding pointers, so a
  // window already freed is simply passed over.
  p.talkers->onChoose = [](std::string_view name) {
    if (Tqe_SelectTalkerForm* form = SelectTalkerForm()) form->TakeName(name);
  };
  p.selectTalker->showTalkerPop = [] {
    if (Tqe_TalkerPop* pop = TalkerPopWindow()) pop->PopupAt(0, 0);
  };
  // The ship and battleground windows put their takers before the bar's when they land; the
  // ship window and the dock bar take a typed name while they are up, with the control bar hidden.
  p.selectTalker->takers.emplace_back([](std::string_view name) {
    return Hooks().shipTakesTargetByName && Hooks().shipTakesTargetByName(name);
  });
  p.selectTalker->takers.emplace_back([](std::string_view name) {
    return Hooks().battlegroundTalker && Hooks().battlegroundTalker(name);
  });
  p.selectTalker->takers.emplace_back([](std::string_view name) {
    Tqe_ControlForm* bar = ControlForm();
    // A hidden or missing bar declines the name. A visible one takes it even if
    // SetTalkTargetByName then finds no such player.
    if (bar == nullptr || !bar->Visible) return false;
    bar->SetTalkTargetByName(true, name);
    return true;
  });
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->AddWindow(p.channels.get());
    m->AddWindow(p.talkers.get());
    m->AddWindow(p.selectTalker.get());
  }
}

// Frees in the reverse order of building.
void FreeControlPopups() {
  ControlPopups& p = Popups();
  RemoveControlWindow(p.selectTalker);
  RemoveControlWindow(p.talkers);
  RemoveControlWindow(p.channels);
}

}  // namespace

Tqe_ChannelPop* ChannelPopWindow() { return Popups().channels.get(); }
Tqe_TalkerPop* TalkerPopWindow() { return Popups().talkers.get(); }
Tqe_SelectTalkerForm* SelectTalkerForm() { return Popups().selectTalker.get(); }

// Registers the building and freeing of the bar and its popups and fills three stage services. The
// services look the bar or popup up at each call, so they can be connected before the windows
// exist.
void ConnectControlForm() {
  RegisterStagePart(StagePart::WorldShownWindows,
                    {[](Tqe_StageCtrl&) { BuildControlBar(); }, [](Tqe_StageCtrl&) { FreeControlBar(); }});
  RegisterStagePart(StagePart::WorldHiddenWindows,
                    {[](Tqe_StageCtrl&) { BuildControlPopups(); }, [](Tqe_StageCtrl&) { FreeControlPopups(); }});
  StageServices& s = Services();
  s.censorText = [](std::string_view text, std::string_view upper) {
    Tqe_ControlForm* bar = ControlForm();
    // Without a bar the text passes unfiltered.
    return bar ? bar->CensorText(text, upper) : Bytes(text);
  };
  s.chatLinkBlock = [] {
    Tqe_ControlForm* bar = ControlForm();
    // Without a bar the link block is a single zero byte, not an empty string.
    return bar ? bar->ChatInput->GetLinkBytes() : Bytes(1, '\0');
  };
  s.addTalker = [](std::uint32_t id, std::string_view name) {
    if (Tqe_TalkerPop* pop = TalkerPopWindow()) pop->AddTalker(static_cast<std::int32_t>(id), name);
  };
}

}  // namespace xv
