// Tqe_NoteForm: the message window of the world screen: the scrolling notice line that the
// whole program reports through, and the chat log with coloured lines, item links, scrolling,
// three display modes, resizing by its edges and the life-skill status line under it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "screens/note_log.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_scroll_button.h"

namespace xv {

// The three texts of the status line: the level and a value (experience or a percentage).
struct WorkStatus {
  Bytes level;
  Bytes value;
};

// The own party as the duel invitation reads it.
struct NotePopParty {
  std::int64_t leaderId = 0;
  std::int32_t memberCount = 0;
};

// What the message window asks of the settings, the world, the connection and the windows of
// other subsystems; an empty hook answers with the default noted beside it.
struct NoteFormHooks {
  std::function<bool()> systemMessagesOn;               // true
  std::function<std::uint16_t(int slot)> chatColour;    // the settings' chat colours 0..7
  std::function<bool()> crossServer;                    // the connection's cross-server flag
  std::function<bool()> controlBarExpanded;             // false
  // The whisper target from a double click: the ship window, the battleground screen or the
  // control bar, whichever applies.
  std::function<void(std::int32_t playerId)> setWhisperTarget;
  // The chat-line pop-up at a screen point, for the line's sender.
  std::function<void(std::int32_t x, std::int32_t y, std::int32_t senderId, int line)> openLinePopup;
  std::function<void(const ItemLinkRecord& link, std::int32_t x, std::int32_t y)> showLinkInfo;
  std::function<void()> clearPopup;
  // The name of an on-line player, when he is on line.
  std::function<std::optional<Bytes>(std::int32_t id)> onlinePlayerName;
  std::function<bool(std::string_view name)> isFriendName;
  // The life skill in use, from the own character and the advanced life skills.
  std::function<std::optional<WorkStatus>()> workStatus;
  // The command menu's quick point-spending flag and the double-proficiency state.
  std::function<bool()> quickPointSpending;
  std::function<std::uint8_t()> doubleProficiency;
  // The chat-line pop-up: the own character's id, map and party (none: not in one), the
  // clipboard (the platform's when empty), the chat colour window, and the duel rules' world.
  std::function<std::int64_t()> ownId;
  std::function<std::int32_t()> ownMapId;
  std::function<std::optional<NotePopParty>()> ownParty;
  std::function<void(std::string_view gbk)> setClipboardText;
  std::function<void()> openNoteColours;
  // Action 2 banned on the map, the casino window or a fish-fight arena menu (true: no duel).
  std::function<bool()> duelBlocked;
  // The player stands on the map with a merchant's figure.
  std::function<bool(std::int32_t id)> isMerchantOnMap;
  std::function<void(std::string_view name)> inviteToDuelByName;
};
NoteFormHooks& NoteFormServices();

class Tqe_NoteForm : public Tqe_Form {
 public:
  Tqe_NoteForm();

  // Queues a notice of colour code 0..4 on the notice line.
  void AddNoteLine(std::string_view text, std::uint8_t colour);
  // Adds a chat or system text to the log; link flag 1 shows only the item links registered
  // for the chat message being handled, 0 every link. Sender -1: none.
  void AddChatLine(std::string_view text, std::uint8_t kind, std::uint8_t linkFlag,
                   std::int32_t senderId);
  // The item links of the chat message being handled: the count and its 5-byte records.
  void ReadItemLinks(std::uint8_t count, std::string_view records);
  bool HasItemLink(const ItemLinkRecord& link) const { return Log.HasItemLink(link); }
  void ClearLog();
  // The chat-line pop-up's rows on the right-pressed line and its sender: the ignore and friend
  // lists with their files, and the line's text to the clipboard.
  void IgnoreSender();
  void BefriendSender();
  void CopyLineToClipboard();
  void ClearLogAndAnnounce();
  void NotifyFriendOnline(std::int32_t playerId, std::uint8_t state);
  // Once a frame after all windows are painted: the notice line over them, unless framed.
  void TickNoticeIfUnframed();
  void TickNoticeLine();
  void ScrollUp();
  void ScrollDown();
  void ScrollToEnd();
  void CycleMode();
  void PlaceThumb();
  void ThumbDragged();
  // The top of row r (0-based) of the log, or -1 for a row outside the visible ones.
  std::int32_t RowTop(std::int32_t row) const;
  // The visible row under the mouse, or -1.
  std::int32_t RowAtMouse() const;
  void SetFontKind(std::uint8_t kind);
  void SetHeightReduction(std::int32_t reduction);

  std::int32_t GetCursor() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseDrag(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // Only the window's height.
  void LoadFromStream(WidgetStream& stream) override;
  void SaveToStream(WidgetStream& stream) const override;
  WidgetPoint GetClientOrigin() const override { return {Left, Top + BorderWidth}; }

  NoticeLine Notice;
  ChatLog Log;
  std::uint8_t Anchor = 2;
  std::uint8_t DisplayMode = 1;
  bool Framed = false;
  bool LogVisible = true;
  bool Resizing = false;
  std::int32_t CharWidth = 8;
  std::int32_t LineHeight = 15;
  std::int32_t TextLeftMargin = 20;
  std::int32_t NoticeTopMargin = 10;
  std::int32_t HeightReduction = 10;
  std::uint8_t FontKind = 0;
  std::int32_t TrackPicture = -1;
  std::int32_t BackgroundPicture = -1;
  Tqe_Button* ModeButton = nullptr;
  Tqe_Button* ClearButton = nullptr;
  Tqe_Button* ScrollUpButton = nullptr;
  Tqe_Button* ScrollDownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
  // The link under the mouse found by the last drawing of the log.
  std::uint8_t HoveredLink = 0;
  std::uint8_t HoveredLine = 0;
  std::int32_t HoveredLinkX = 0;
  std::int32_t HoveredLinkY = 0;
  bool LinkHovered = false;
  bool PopupArmed = false;
  bool MouseInside = false;
  bool LinePopupOpen = false;
  std::int32_t PopupSenderId = -1;
  std::int32_t PopupLine = -1;
  std::uint32_t ReminderStart = 0;
  bool ReminderRunning = false;

 private:
  void ApplyHeight();
  void DrawLog();
  void DrawRowLinks(int line, std::int32_t x, std::int32_t y, std::uint16_t back, bool opaque);
  void FindHoveredLink(int line, std::int32_t x, std::int32_t y);
  void DrawStatusLine();
  void LinkPopupStep();
  void MinuteReminders();
  bool OnTopStrip(std::int32_t x, std::int32_t y) const;
  bool OnBottomStrip(std::int32_t x, std::int32_t y) const;
};

// The status line's percentage: experience x 100 div ((level + 4)^2 x 10), then "%".
std::string WorkPercentText(std::int64_t experience, std::int32_t level);
// The life-skill record of a work target code 63182..63511; 0 for other values.
std::int32_t WorkSkillIndex(std::uint16_t v);

// The notice line's pieces from (x, y) in their colours (0 white, 1 yellow on red, 2 dark on cyan).
void DrawNoticePieces(const NoticeLine& notice, std::int32_t x, std::int32_t y, std::int32_t width);

// The one message window of the world stage.
Tqe_NoteForm* NoteForm();
Tqe_NoteForm& CreateNoteForm();
void DestroyNoteForm();

// Points the stage controller's notice, chat-line and link services at the message window
// (dropping them while there is none), and the window manager's notice-line hook.
void ConnectNoteFormServices();

}  // namespace xv
