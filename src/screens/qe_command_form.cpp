/*
 * Shows a tabbed, scrolling grid of command cells and turns a click into a numbered command.
 * CommandClicked stores the number and starts a countdown, PaintAndHitTest runs it down, hides the
 * window and calls RunCommand, which has CheckCommand judge the number and then looks up the
 * joined action in a shared map. Features join their actions through RegisterCommandAction; the
 * chat and emote actions defined here join at the first lookup. The rest of the game is reached
 * through optional callbacks in two shared port sets, each tested before it is called. A cell can
 * also be dragged onto the quick bar.
 */
#include "screens/qe_command_form.h"

#include <algorithm>
#include <set>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/name_chars.h"
#include "core/single_instance.h"
#include "core/xv_log.h"
#include "screens/command_menu_tables.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_close_button.h"
#include "screens/qe_control_form.h"
#include "screens/screen_drawing.h"
#include "screens/small_buttons.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_bar.h"
#include "ui/qe_tab_button.h"
#include "ui/weak_handle.h"

namespace xv {
namespace {

constexpr std::int32_t kCommandFormLeft = 150, kCommandFormTop = 30, kCommandFormWidth = 523, kCommandFormHeight = 458;
constexpr int kCommandColumns = 8, kCommandRows = 4;
// Counted in paints of the visible window, not in milliseconds.
constexpr std::int32_t kCommandClickFrames = 6;
constexpr std::int32_t kEmoteCursorKind = 7;
constexpr std::int32_t kFirstEmote = 4000, kLastEmote = 4025, kEmoteWithoutAction = 4023;
constexpr int kEmoteNoSubject = 255;
constexpr std::int32_t kDebugChatCell = 1012;
constexpr std::int64_t kDebugChatIdLimit = 1100;
constexpr int kTeamJoin = 1;
constexpr int kTeamRefuse = 0;
constexpr int kDuelTake = 1;
constexpr int kDuelDecline = 2;

Tqe_MsgSender* CommandSender() { return StageCtrl() != nullptr ? StageCtrl()->MsgSender() : nullptr; }

void CommandNote(std::string_view text) { AddStageNote(text, 0); }

bool CommandDebugSwitch() {
  const CommandMenuPorts& p = CommandMenuPortSet();
  return p.debugSwitch && p.debugSwitch();
}

std::int64_t CommandOwnId() {
  const CommandMenuPorts& p = CommandMenuPortSet();
  return p.ownCharacterId ? p.ownCharacterId() : 0;
}

// Returns whether transfer mode is on and reports its completion through the parameter; callers
// differ in whether completion matters to them.
bool CommandTransfer(bool& completed) {
  const CommandCheckState s = CommandMenuPortSet().checkState ? CommandMenuPortSet().checkState() : CommandCheckState{};
  completed = s.transferCompleted;
  return s.transferMode;
}

// Made at first use, so features may register during start-up in whatever order they are
// initialised.
std::map<std::int32_t, CommandAction>& CommandActions() {
  static std::map<std::int32_t, CommandAction> actions;
  return actions;
}

// A number whose feature joined no action (the wired game joins one to every cell but 4023; a
// feature's own tests run without the others) says so once in the log.
void LogMissingCommandOnce(std::int32_t command) {
  static std::set<std::int32_t> logged;
  if (!logged.insert(command).second) return;
  if (TFileLog* log = GeneralLog()) log->AddLine("command " + std::to_string(command) + " has no action joined", true);
}

// ---- tab 1: channels ----

// The first selector that applies: the visible ship window, the stock window, the visible bar.
void SelectCommandChannel(std::uint8_t channel) {
  const CommandMenuPorts& p = CommandMenuPortSet();
  if (p.shipWindowVisible && p.shipWindowVisible()) {
    // The first window found decides: if the ship window is visible but has no selector joined,
    // the command does nothing and does not fall through to the stock window or the bar.
    if (p.shipSelectChannel) p.shipSelectChannel(channel);
  } else if (p.stockWindowExists && p.stockWindowExists()) {
    if (p.stockSelectChannel) p.stockSelectChannel(channel);
  } else if (Tqe_ControlForm* bar = ControlForm(); bar != nullptr && bar->Visible) {
    bar->SelectChannel(channel);
  }
}

// Moves to the next channel that channelCycles accepts, after 7 going on with 0. From channel 5,
// if only 0 and 5 are accepted, it tries 6, 7 and then 0, and settles on 0. If no other channel is
// accepted, the current one stays.
void CycleCommandChannel() {
  bool completed = false;
  const bool transfer = CommandTransfer(completed);
  Tqe_ControlForm* bar = ControlForm();
  if (transfer && !completed) {
    if (bar == nullptr) return;
    const int c = bar->Channel();
    // During an unfinished transfer only channels 0, 1 and 2 take turns: 0 goes to 1, 1 to 2, and
    // 2 or anything higher to 0. The bar need not be visible for this.
    bar->SetChannel(static_cast<std::uint8_t>(c + 1 < 3 ? c + 1 : 0));
    return;
  }
  const CommandMenuPorts& p = CommandMenuPortSet();
  const bool ship = p.shipWindowVisible && p.shipWindowVisible();
  if (!ship && (bar == nullptr || !bar->Visible)) return;
  const int c = ship ? (p.shipChannel ? p.shipChannel() : 0) : bar->Channel();
  // Starting at -1 makes the increment below begin the search at 0 for channels 7 and 8; channel 2
  // begins at 3.
  int w = c > 6 ? -1 : c;
  ++w;
  // The search wraps after channel 7, so from the debug channel (8) it never comes round to the
  // current one: one pass over the eight channels ends it with the channel kept.
  for (int tried = 0;; ++tried) {
    if (p.channelCycles && p.channelCycles(w)) break;
    if (w > 6) w = -1;
    ++w;
    // Coming back to the current channel ends the search before that channel is tested again.
    if (w == c || tried == 7) {
      w = c;
      break;
    }
  }
  if (w == c) return;
  if (ship) {
    if (p.shipSetChannel) p.shipSetChannel(static_cast<std::uint8_t>(w));
  } else {
    bar->SetChannel(static_cast<std::uint8_t>(w));
  }
}

void RegisterChatCommandActions() {
  for (std::uint8_t channel : {0, 3, 4, 6})
    RegisterCommandAction(1000 + channel, [channel](Tqe_CommandForm&) { SelectCommandChannel(channel); });
  // These two channels do nothing for as long as transfer mode is on, whether or not the transfer
  // has completed.
  for (std::uint8_t channel : {1, 2})
    RegisterCommandAction(1000 + channel, [channel](Tqe_CommandForm&) {
      bool completed = false;
      if (!CommandTransfer(completed)) SelectCommandChannel(channel);
    });
  RegisterCommandAction(1005, [](Tqe_CommandForm&) {
    // An unfinished transfer sends this cell to the bar's channel 2; at other times it selects
    // channel 5 like the plain channel cells.
    bool completed = false;
    if (CommandTransfer(completed) && !completed) {
      if (Tqe_ControlForm* bar = ControlForm()) bar->SelectChannel(2);
      return;
    }
    SelectCommandChannel(5);
  });
  RegisterCommandAction(1007, [](Tqe_CommandForm&) {
    if (CommandMenuPortSet().openStopListen) CommandMenuPortSet().openStopListen(1);
  });
  RegisterCommandAction(1008, [](Tqe_CommandForm&) {
    if (CommandMenuPortSet().openStopListen) CommandMenuPortSet().openStopListen(2);
  });
  RegisterCommandAction(1009, [](Tqe_CommandForm&) {
    if (CommandMenuPortSet().buildServerList) CommandMenuPortSet().buildServerList(255, 101);
  });
  RegisterCommandAction(1010, [](Tqe_CommandForm&) { CycleCommandChannel(); });
  RegisterCommandAction(1011, [](Tqe_CommandForm&) {
    if (CommandMenuPortSet().openChannelHotKey) CommandMenuPortSet().openChannelHotKey();
  });
  RegisterCommandAction(kDebugChatCell, [](Tqe_CommandForm&) {
    // The limit itself is excluded: id 1099 may use the debug channel and 1100 may not. The stock
    // window is not consulted here, unlike in SelectCommandChannel.
    if (CommandOwnId() >= kDebugChatIdLimit) return;
    const CommandMenuPorts& p = CommandMenuPortSet();
    if (p.shipWindowVisible && p.shipWindowVisible()) {
      if (p.shipSelectChannel) p.shipSelectChannel(8);
    } else if (Tqe_ControlForm* bar = ControlForm(); bar != nullptr && bar->Visible) {
      bar->SelectChannel(8);
    }
  });
}

// ---- tab 4: emotes ----

void RegisterEmoteActions() {
  for (std::int32_t n = kFirstEmote; n <= kLastEmote; ++n) {
    if (n == kEmoteWithoutAction) continue;
    // The number is captured by value, so each action keeps its own emote: 4012 sets EmoteAction
    // to 12. Nothing is played yet; the cursor is armed, and OnEmoteTarget does the rest once a
    // target is clicked.
    RegisterCommandAction(n, [n](Tqe_CommandForm& form) {
      form.EmoteAction = static_cast<std::uint8_t>(n - kFirstEmote);
      ArmCommandCursor(kEmoteCursorKind);
      Tqe_Cursor* cursor = GameCursor();
      if (cursor == nullptr) return;
      cursor->ArmAction([&form](std::int32_t, platform::ShiftState) { form.OnEmoteTarget(); });
    });
  }
}

void RegisterOwnCommandActions() {
  // The static initialiser makes this run once, however often FindCommandAction calls it. It
  // writes over entries already in the map, so a feature that registers a chat or emote number
  // before the first lookup loses its action to the one from here.
  static const bool registered = [] {
    RegisterChatCommandActions();
    RegisterEmoteActions();
    return true;
  }();
  (void)registered;
}

}  // namespace

CommandMenuPorts& CommandMenuPortSet() {
  static CommandMenuPorts ports;
  return ports;
}

RuleEntryPorts& RuleEntryPortSet() {
  static RuleEntryPorts ports;
  return ports;
}

// Keeps the entry in MentorMode, because ContinueAfterRules takes no argument and reads it from
// there. If no rule pages can be opened, the continuation runs at once; if they open, it is left
// to a later call.
void Tqe_CommandForm::OpenRulePages(std::uint8_t entry) {
  MentorMode = entry;
  const RuleEntryPorts& ports = RuleEntryPortSet();
  if (!ports.openRulePages || !ports.openRulePages()) ContinueAfterRules();
}

void Tqe_CommandForm::ContinueAfterRules() {
  static constexpr std::array<std::string_view, 4> kEntryNames{"", "take an apprentice", "become an apprentice", "the sect window"};
  // Slot 0 of the names and actions stands for no entry, so only 1 to 3 go on.
  if (MentorMode < 1 || MentorMode > 3) return;
  if (const auto& action = RuleEntryPortSet().actions[MentorMode]) return action();
  static std::set<std::uint8_t> logged;
  if (logged.insert(MentorMode).second)
    if (TFileLog* log = GeneralLog()) log->AddLine(std::string(kEntryNames[MentorMode]) + " after the rules has no action joined", true);
}

// A later registration for the same number replaces the earlier one.
void RegisterCommandAction(std::int32_t command, CommandAction action) { CommandActions()[command] = std::move(action); }

const CommandAction* FindCommandAction(std::int32_t command) {
  RegisterOwnCommandActions();
  const auto found = CommandActions().find(command);
  // An empty function counts as no action, so callers can invoke what they get without testing it
  // again. Map entries do not move on insertion, so the pointer stays good when further commands
  // are registered.
  return found != CommandActions().end() && found->second ? &found->second : nullptr;
}

// Lists the cursor kinds that belong to commands; an empty file name means ArmCommandCursor has
// nothing to load for that kind. A kind left out can still be armed, but CommandCursorActive will
// not recognise it.
std::optional<CommandCursorKind> CommandCursorOf(std::int32_t kind) {
  static constexpr CommandCursorKind kKinds[] = {
      {1, {}}, {6, {}}, {7, {}}, {10, {}}, {12, {}}, {31, {}},
      {40, "cursor\\cur31_02.ani"}, {41, "cursor\\cur31_02.ani"}, {45, "cursor\\cur48_01.ani"},
      {65, "cursor\\cur40_02.ani"}};
  for (const CommandCursorKind& k : kKinds)
    if (k.kind == kind) return k;
  return std::nullopt;
}

void ArmCommandCursor(std::int32_t kind) {
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  // The picture file is loaded under its kind before the cursor switches to that kind.
  if (const auto found = CommandCursorOf(kind); found && !found->cursorFile.empty())
    cursor->LoadCursorFile(kind, found->cursorFile);
  cursor->SetKind(kind);
}

bool CommandCursorActive() {
  const Tqe_Cursor* cursor = GameCursor();
  return cursor != nullptr && cursor->Kind != 0 && CommandCursorOf(cursor->Kind).has_value();
}

// ---- the window ----

Tqe_CommandForm::Tqe_CommandForm() {
  SetBounds(kCommandFormLeft, kCommandFormTop, kCommandFormWidth, kCommandFormHeight);
  BorderWidth = 0;
  Picture = MenuPicture("frm001");
  // TabClicked selects the button whose Id equals this one, so it has to agree with the first tab
  // being selected at the end of the constructor.
  Id = 1;
  const bool simplified = CommandMenuPortSet().simplified && CommandMenuPortSet().simplified();
  for (int k = 1; k <= kCommandTabs; ++k) {
    auto& tab = NewChild<Tqe_TabButton>();
    tab.Id = k;
    const CommandTab& row = CommandTabOf(k);
    tab.Picture = MenuPicture(simplified ? row.simplifiedTabPicture : row.tabPicture);
    // Tabs are 50 pixels apart but 56 wide, so neighbours overlap by 6: the first covers x 83 to
    // 139 and the second starts at 133. The paint order depends on this.
    tab.SetBounds(50 * k + 33, 153, 56, 20);
    tab.OnClick = BoundTo(this, &Tqe_CommandForm::TabClicked);
    TabButtons[static_cast<std::size_t>(k - 1)] = &tab;
    // HighestFirstRow and FirstRow are indexed by tab number, with slot 0 for no valid tab, while
    // TabButtons starts at 0.
    HighestFirstRow[static_cast<std::size_t>(k)] = row.highestFirstRow;
  }
  for (int c = 0; c < kCommandColumns; ++c) {
    for (int r = 0; r < kCommandRows; ++r) {
      auto& cell = NewChild<Tqe_CommandButton>();
      cell.Column = c;
      cell.Row = r;
      // The first three rows lie at 177, 217 and 257; the last is set to 298 by hand, one pixel
      // past the regular step.
      cell.SetBounds(40 * c + 85, r == 3 ? 298 : 40 * r + 177, 36, 36);
      cell.ShowHint = true;
      cell.OnCellClick = [this](std::int32_t column, std::int32_t row) { CommandClicked(column, row); };
      cell.OnDrop = [this](Tqe_CommandButton& button, Tqe_GrBasic* target) { CommandDropped(button, target); };
      // The cell asks for its content through this callback, which reads the tab and first row
      // when called, so switching or scrolling needs no update of the cells. Without a picture
      // there is no cell to show.
      cell.cell = [this](std::int32_t column, std::int32_t row) -> std::optional<CommandCell> {
        const std::int32_t index = CellIndex(column, row);
        const std::int32_t picture = CommandPicture(SelectedTab(), index);
        if (picture == -1) return std::nullopt;
        return CommandCell{DragNumber(SelectedTab(), index), picture, CommandName(SelectedTab(), index)};
      };
      // Buttons are stored column by column, so column 2, row 1 is at 9, whereas CellIndex counts
      // commands row by row.
      Cells[static_cast<std::size_t>(c * kCommandRows + r)] = &cell;
    }
  }
  ScrollBar = &CreateGameScrollBar(*this, 406, 173);
  ScrollBar->SmallStep = 1;
  ScrollBar->LargeStep = 1;
  ScrollBar->OnChange = BoundTo(this, &Tqe_CommandForm::ScrollChanged);
  CloseButton = &NewChild<Tqe_CloseButton>();
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->SetBounds(432, 70, 16, 16);
  TabButtons[0]->SetSelected(true);
  ScrollBar->SetParams(0, 0, 0);
  Visible = false;
}

Tqe_CommandForm::~Tqe_CommandForm() = default;

void Tqe_CommandForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void Tqe_CommandForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // A click sets the count to 6, so the window is drawn five more times and the command runs at
  // the sixth paint. While the window is hidden the count stands still, because the check for
  // Visible comes first.
  if (ClickCountdown > 0 && --ClickCountdown == 0) {
    // Hiding comes before the command so that an action may show this window again; nothing of the
    // form is touched after RunCommand.
    SetVisible(false);
    RunCommand(PendingCommand);
    return;
  }
  if (!PaintAndClaim(handler)) return;
  // The tabs overlap, so the selected one is painted after the others to lie on top of them.
  for (int k = kCommandTabs; k >= 1; --k)
    if (k != SelectedTab()) TabButtons[static_cast<std::size_t>(k - 1)]->PaintAndHitTest(handler);
  if (SelectedTab() >= 1 && SelectedTab() <= kCommandTabs)
    TabButtons[static_cast<std::size_t>(SelectedTab() - 1)]->PaintAndHitTest(handler);
  for (Tqe_CommandButton* cell : Cells) cell->PaintAndHitTest(handler);
  ScrollBar->PaintAndHitTest(handler);
  CloseButton->PaintAndHitTest(handler);
}

// Returns -1 for a cell without a picture name, which the cell callback reads as an empty cell.
std::int32_t Tqe_CommandForm::CommandPicture(int tab, int index) {
  const std::string_view name = CommandPictureNameOf(tab, index, CommandDebugSwitch());
  return name.empty() ? -1 : MenuPicture(name);
}

Bytes Tqe_CommandForm::CommandName(int tab, int index) { return Bytes(CommandNameOf(tab, index, CommandDebugSwitch())); }

std::int32_t Tqe_CommandForm::DragNumber(int tab, int index) { return CommandDragNumberOf(tab, index, CommandDebugSwitch()); }

bool Tqe_CommandForm::IsPrintableText(std::string_view text) { return xv::IsPrintableText(text); }

// Counts commands row by row from the top of the tab's whole list: with first row 2, row 1 and
// column 3 give (1 + 2) * 8 + 3 = 27.
std::int32_t Tqe_CommandForm::CellIndex(std::int32_t column, std::int32_t row) const {
  const int tab = SelectedTab() >= 1 && SelectedTab() <= kCommandTabs ? SelectedTab() : 0;
  return (row + FirstRow[static_cast<std::size_t>(tab)]) * kCommandColumns + column;
}

void Tqe_CommandForm::CommandClicked(std::int32_t column, std::int32_t row) {
  ClickCountdown = kCommandClickFrames;
  const int tab = SelectedTab();
  // The number is fixed at the click, so scrolling or changing the tab during the countdown does
  // not alter it; a second click replaces it and restarts the count. A base of 1000 with index 10
  // gives 1010, and 0 stands for no valid tab.
  PendingCommand = tab >= 1 && tab <= kCommandTabs ? CommandTabOf(tab).base + CellIndex(column, row) : 0;
}

void Tqe_CommandForm::TabClicked() {
  for (Tqe_TabButton* tab : TabButtons) tab->SetSelected(tab->Id == Id);
  const int tab = SelectedTab() >= 1 && SelectedTab() <= kCommandTabs ? SelectedTab() : 0;
  // Hands the scroll bar the tab's own remembered first row, so a tab comes back where it was
  // left.
  ScrollBar->SetParams(0, HighestFirstRow[static_cast<std::size_t>(tab)], FirstRow[static_cast<std::size_t>(tab)]);
}

void Tqe_CommandForm::ScrollChanged() {
  const int tab = SelectedTab();
  if (tab < 1 || tab > kCommandTabs) return;
  const auto t = static_cast<std::size_t>(tab);
  // Clamped because CellIndex uses this row without checking it.
  FirstRow[t] = std::clamp(ScrollBar->ScrollPos, 0, HighestFirstRow[t]);
}

void Tqe_CommandForm::CommandDropped(Tqe_CommandButton& cell, Tqe_GrBasic* target) {
  const std::int32_t number = DragNumber(SelectedTab(), CellIndex(cell.Column, cell.Row));
  // The cast also fails for a null target, so a drop on nothing or on another control goes to
  // AddQuickCommand, which gets only the number.
  if (auto* quick = dynamic_cast<Tqe_TagButton*>(target)) {
    quick->Picture = cell.Picture;
    quick->SetTag(number);
    Tqe_GameSet* set = GameSet();
    // Page numbers start at 1 and button ids at 0: page 2, button 3 is stored in
    // QuickBarPages[1][3]. Outside these ranges the button changes but no page records it. The
    // stored value is the button's Command as it stands after SetTag, so SetTag must come first.
    if (set != nullptr && set->QuickBarPageNumber >= 1 && set->QuickBarPageNumber <= kQuickBarPageCount &&
        quick->Id >= 0 && quick->Id <= 7)
      set->QuickBarPages[set->QuickBarPageNumber - 1u][static_cast<std::size_t>(quick->Id)] =
          static_cast<std::int16_t>(quick->Command);
    return;
  }
  if (Tqe_ControlForm* bar = ControlForm()) bar->AddQuickCommand(static_cast<std::int16_t>(number));
}

void Tqe_CommandForm::RunCommand(std::int32_t number) {
  CommandCheckState state = CommandMenuPortSet().checkState ? CommandMenuPortSet().checkState() : CommandCheckState{};
  // Gives the check a way to reset the two flags kept in this form, which it could not reach
  // through the state alone.
  state.clearMentorFlags = [this] {
    MentorListFlag1 = 0;
    MentorListFlag2 = 0;
  };
  const CommandCheckResult checked = CheckCommand(number, state);
  if (!checked.pass) {
    if (!checked.notice.empty()) CommandNote(checked.notice);
    return;
  }
  // 1324 is another number of the inner-force command.
  const std::int32_t command = checked.command == 1324 ? 3003 : checked.command;
  if (const CommandAction* action = FindCommandAction(command)) {
    (*action)(*this);
    return;
  }
  // Names the numbers that are expected to have no action and are passed over silently. A gap is
  // logged only within 1000 to 1012, 2000 to 4025 except 4023, 5000 to 5028 and 8000 to 8999: 3010
  // would be logged, 1500 not.
  const bool withoutAction = command < 1000 || (command >= 1013 && command <= 1999) ||
                             (command >= 4026 && command <= 4999) || (command >= 5029 && command <= 7999) ||
                             command >= 9000 || command == kEmoteWithoutAction;
  if (!withoutAction) LogMissingCommandOnce(command);
}

void Tqe_CommandForm::OnEmoteTarget() {
  const CommandMenuPorts& p = CommandMenuPortSet();
  const std::int64_t target = p.characterUnderMouse ? p.characterUnderMouse() : 0;
  const std::vector<std::uint32_t> ids = p.visibleManIds ? p.visibleManIds() : std::vector<std::uint32_t>{};
  // Aiming at oneself skips only the local playing; the message to the server is sent in either
  // case. A target of 0 means no character was under the mouse.
  if (target != CommandOwnId() && p.playEmote) p.playEmote(EmoteAction, target);
  if (Tqe_MsgSender* sender = CommandSender())
    sender->SendCharacterAction(static_cast<std::uint32_t>(target), EmoteAction, ids, static_cast<int>(ids.size()));
}

// Sends a refusal if the player declined or is riding, the latter with a note. If the inviter is
// unavailable, neither a refusal nor an acceptance is sent. Only a sent acceptance path goes on to
// close the study window.
void Tqe_CommandForm::AnswerTeamRequest(bool ok, std::int32_t inviterId) {
  Tqe_MsgSender* sender = CommandSender();
  const auto inviter = static_cast<std::uint32_t>(inviterId);
  if (!ok) {
    if (sender != nullptr) sender->SendTeamAnswer(kTeamRefuse, inviter);
    return;
  }
  const CommandMenuPorts& p = CommandMenuPortSet();
  if (p.ownRiding && p.ownRiding()) {
    if (sender != nullptr) sender->SendTeamAnswer(kTeamRefuse, inviter);
    CommandNote("骑马不可组队"_gbk);
    return;
  }
  if (p.characterUnavailable && p.characterUnavailable(inviterId)) return;
  if (sender != nullptr) sender->SendTeamAnswer(kTeamJoin, inviter);
  if (p.closeStudyWindow) p.closeStudyWindow();
}

void Tqe_CommandForm::AnswerDuelRequest(bool ok, std::int32_t challengerId) {
  // Declining a duel is sent as 2, whereas refusing a team is sent as 0, so the two sets of answer
  // codes cannot be exchanged.
  if (Tqe_MsgSender* sender = CommandSender())
    sender->SendDuelAnswer(ok ? kDuelTake : kDuelDecline, static_cast<std::uint32_t>(challengerId));
}

// Records which feature wrote the value. The latest writer takes the slot over, and PendingValueOf
// then gives nothing to the earlier one, so a feature cannot mistake another's number for its own.
// The second slot has its own owner and works independently.
void Tqe_CommandForm::SetPendingValue(PendingFeature feature, std::int32_t value) {
  PendingValue = value;
  pendingOwner_ = feature;
}

void Tqe_CommandForm::SetPendingValue2(PendingFeature feature, std::int32_t value) {
  PendingValue2 = value;
  pendingOwner2_ = feature;
}

std::optional<std::int32_t> Tqe_CommandForm::PendingValueOf(PendingFeature feature) const {
  if (pendingOwner_ != feature) return std::nullopt;
  return PendingValue;
}

std::optional<std::int32_t> Tqe_CommandForm::PendingValue2Of(PendingFeature feature) const {
  if (pendingOwner2_ != feature) return std::nullopt;
  return PendingValue2;
}

bool Tqe_CommandForm::IsJailMap(std::int32_t mapId) {
  static constexpr std::int32_t kJailMaps[] = {98,   1206, 1802, 2106, 2206, 2446, 2505, 3102, 3207,
                                               3406, 3504, 4103, 4306, 4385, 4505, 5102, 5202};
  return std::find(std::begin(kJailMaps), std::end(kJailMaps), mapId) != std::end(kJailMaps);
}

std::uint16_t Tqe_CommandForm::WeaponClass(std::uint16_t itemId) {
  const std::uint8_t kind = ItemRecord(itemId).kind;
  // Kinds 1 to 5 become classes 11 to 15, so kind 3 gives 13; every other kind gives 0.
  return kind >= 1 && kind <= 5 ? static_cast<std::uint16_t>(10 + kind) : 0;
}

// Returns the position, counted from 1, of the first need not met, or 0 when all are met or the
// set is outside 1 to 3. For set 1, combat experience of 5,000,000 with an inner force of 59 gives
// 2, because the first need is just met and the second asks for 60.
int Tqe_CommandForm::SelfMadeArtShortfall(int set) {
  // Per set: combat experience, basic inner force, fame, jianghu experience, comprehension,
  // learning points.
  static constexpr std::array<std::array<std::int64_t, 6>, 3> kNeeds = {{
      {5'000'000, 60, 2000, 2000, 45, 65200},
      {10'000'000, 80, 5000, 5000, 50, 65200},
      {20'000'000, 100, 10000, 10000, 55, 65200},
  }};
  if (set < 1 || set > 3) return 0;
  const CommandMenuPorts& p = CommandMenuPortSet();
  const SelfMadeArtStanding own = p.ownStanding ? p.ownStanding() : SelfMadeArtStanding{};
  // The order must match the columns of kNeeds, since the two are compared by position and the
  // result names that position.
  const std::array<std::int64_t, 6> has = {own.combatExperience, own.innerForceLevel, own.fame,
                                           own.jianghuExperience, own.comprehension, own.learningPoints};
  const auto& needs = kNeeds[static_cast<std::size_t>(set - 1)];
  for (std::size_t i = 0; i < needs.size(); ++i)
    if (has[i] < needs[i]) return static_cast<int>(i) + 1;
  return 0;
}

bool Tqe_CommandForm::HasWeddingInvitation() {
  constexpr std::uint16_t kWeddingInvitation = 40386;
  const CommandMenuPorts& p = CommandMenuPortSet();
  return p.ownMainListCount && p.ownMainListCount(kWeddingInvitation) > 0;
}

std::int32_t Tqe_CommandForm::FindItemByName(std::string_view name) {
  // Entry ItemCount itself is included, and the second bound keeps the index inside the table.
  // Names are compared byte for byte and the first match wins.
  for (std::size_t i = 0; i <= ItemCount && i < ItemTable.size(); ++i)
    if (ItemTable[i].name.View() == name) return static_cast<std::int32_t>(i);
  return -1;
}

// Makes and registers the window if there is none, so a caller that only wants to look should use
// CommandFormIfMade.
Tqe_CommandForm& CommandForm() {
  if (Tqe_CommandForm* form = GlobalInstance<Tqe_CommandForm>::Get()) return *form;
  Tqe_CommandForm& form = GlobalInstance<Tqe_CommandForm>::Create();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(&form);
  return form;
}

void ConnectCommandForm() {
  // Made afresh when the world stage builds its windows, registered with the window manager.
  RegisterStagePart(StagePart::WorldHiddenWindows, {[](Tqe_StageCtrl&) {
                                                      // Destroying first makes CommandForm build a new
                                                      // window, so tab, scroll rows and pending values do
                                                      // not carry over from the world before.
                                                      DestroyCommandForm();
                                                      CommandForm();
                                                    },
                                                    [](Tqe_StageCtrl&) { DestroyCommandForm(); }});
}

Tqe_CommandForm* CommandFormIfMade() { return GlobalInstance<Tqe_CommandForm>::Get(); }

void DestroyCommandForm() {
  Tqe_CommandForm* form = GlobalInstance<Tqe_CommandForm>::Get();
  if (form == nullptr) return;
  // The manager must drop its pointer before the window is destroyed.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(form);
  GlobalInstance<Tqe_CommandForm>::Destroy();
}

}  // namespace xv
