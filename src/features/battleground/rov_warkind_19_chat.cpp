// The panel's chat line: the nine channels with their costs and refusals, the two mutes, the
// history of the last twenty lines, and the whisper target.
#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "features/battleground/panel_context.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

// SendChat refuses while the elapsed time is at or below this, so after a line at tick 10000 the
// next one is refused at 11999 and passes at 12000.
constexpr std::uint32_t kChatPause = 1999;
// Compared with states[9]: a value of 70 may still chat, 71 may not.
constexpr int kChatFaint = 70;
constexpr std::int32_t kChatInputBytes = 84;
constexpr std::uint32_t kChatFreeLevel = 100;
constexpr int kWhisperOptionByte = 17;

const ControlFormHooks& ChatHooks() { return ControlFormServices(); }

// Without a game set nobody counts as marked, so channel 6 refuses the line.
bool FriendMarked() {
  const Tqe_GameSet* set = GameSet();
  if (set == nullptr) return false;
  for (const Bytes& mark : set->FriendMarks)
    if (mark == "“"_gbk) return true;
  return false;
}

// Works byte by byte on GBK text: a space byte cannot be the second half of a character, whose
// trail bytes start at 0x40. The result is a view into the caller's bytes, so it must be copied
// before they go; text of blanks alone gives an empty view.
std::string_view TrimmedBlanks(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// Counts from the snapshot SendChat took, so water 10 and a cost of 2 set 8. noThirst spares the
// cost here, while the minimum test in SendOnChannel looks at waterExempt alone.
void DrinkFrom(const ControlBarOwn& o, int cost) {
  if (!o.waterExempt && !o.noThirst && ChatHooks().setWater) ChatHooks().setWater(o.water - cost);
}

}  // namespace

void Trov_Warkind_19_Form::BuildChatLine() {
  ChatInput = &NewChild<Tqe_Editor>();
  ChatInput->SetBounds(606, 136, 186, 20);
  ChatInput->SetMaxLength(kChatInputBytes);
  ChatInput->FontColor = 0xFFFF;
  ChatInput->Enabled = true;
  ChatInput->UpdateLayout();
  ChatInput->OnEnter = [this](std::uint16_t&, ShiftState) { SendChat(); };
  ChatInput->OnPageUp = [this](std::uint16_t&, ShiftState) { PreviousChatLine(); };
  ChatInput->OnPageDown = [this](std::uint16_t&, ShiftState) { NextChatLine(); };
  ChannelArrow = &NewChild<Tqe_Button>();
  ChannelArrow->SetBounds(510, 136, 18, 18);
  ChannelArrow->Picture = MenuPicture("yu026");
  ChannelArrow->OnClick = [] { ShowChannelMenu(); };
  ChannelButton = &NewChild<Tqe_DlgButton>(false, false);
  ChannelButton->SetBounds(528, 136, 76, 20);
  ChannelButton->focusChatInput = [this] {
    if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(ChatInput);
  };
}

// Channel 0 stands in until BuildChatLine has made the button.
std::uint8_t Trov_Warkind_19_Form::ChatChannel() const {
  return ChannelButton ? static_cast<std::uint8_t>(ChannelButton->ChannelIndex) : 0;
}

// The second argument must be the upper-case copy of the same text, as the callers pass it.
Bytes Trov_Warkind_19_Form::FilterChatText(std::string_view text, std::string_view upper) {
  return CutListedWords(text, upper);
}

// The refusals run from the cheapest to the channel's own, and each leaves the line in the input
// except those for which SendOnChannel answers true.
void Trov_Warkind_19_Form::SendChat() {
  if (!ChatInput) return;
  const std::uint32_t now = panel::NowMs();
  if (now - LastChatTick <= kChatPause) return;
  const Tqe_StageCtrl* stage = StageCtrl();
  // The cut text goes back into the input itself, so the echo, the history and the sent line all
  // start from it.
  if (stage && stage->ContainsDirtyWord(ChatInput->Text))
    ChatInput->SetText(CutListedWords(ChatInput->Text, ChatUpperCase(ChatInput->Text)));
  const std::optional<ControlBarOwn> own = ChatHooks().own ? ChatHooks().own() : std::nullopt;
  const ControlBarOwn o = own ? *own : ControlBarOwn{};
  if (o.states[9] > kChatFaint) {
    AddStageNote("昏迷中......"_gbk);
    return;
  }
  if (ChatInput->Text.empty()) return;
  // Stamped before the channel's checks: a line refused from here on still costs the pause, while
  // a fainted hero or an empty input does not.
  LastChatTick = now;
  const std::uint8_t channel = ChatChannel();
  // Channel 7 stays open to a player who may not speak.
  if (channel != 7 && !ChatMaySpeak) return;
  // Writing shows the chat in the message window, framed, so that its lines take presses.
  if (Tqe_NoteForm* note = NoteForm()) note->Framed = note->LogVisible = true;
  if (!SendOnChannel(channel, o)) return;
  // The index names the next entry to write, and a full ring overwrites its oldest line. The two
  // browsing methods move the same index, so a line sent after recalling an entry is stored over
  // that entry.
  ChatHistory[ChatHistoryIndex] = ChatInput->Text;
  ChatHistoryIndex = (ChatHistoryIndex + 1) % ChatHistory.size();
  ChatInput->Clear();
}

// True means the line is done with, sent or refused with a note, and SendChat then stores and
// clears it. False keeps it in the input for another try.
bool Trov_Warkind_19_Form::SendOnChannel(std::uint8_t channel, const ControlBarOwn& o) {
  const Bytes t = ChatInput->Text, u = ChatUpperCase(t);
  // Channels 1, 2, 6 and 7 are left out, so they work with the public channel switched off; the
  // others then refuse without a note.
  const bool groupChannel = channel == 0 || channel == 3 || channel == 4 || channel == 5 || channel == 8;
  if (groupChannel && !ChatPublicChannelOn) return false;
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage ? stage->MsgSender() : nullptr;
  const auto echo = [&](std::string_view tag, int kind) { AddStageChatLine(Bytes(tag) + o.name + ": " + t, kind, 1, -1); };
  switch (channel) {
    case 0: {
      // Experience up to 100 talks free. From 101 on a line needs 5 water: with 4 it is refused,
      // with 5 it goes out and leaves 0.
      const bool drinks = o.experience > kChatFreeLevel;
      if (drinks && o.water < 5 && !o.waterExempt) {
        AddStageNote("饮水度不足"_gbk);
        return true;
      }
      if (Tqe_GameSet* set = GameSet()) {
        // The trimmed line is kept, so that blanks around a repeated line do not hide it.
        const std::string_view trimmed = TrimmedBlanks(t);
        // A new line resets the count to 0, its second and third sending raise it to 1 and 2, and
        // the fourth is refused and stays in the input. Any different line in between starts the
        // count again.
        if (trimmed != set->LastWorldChat) {
          set->LastWorldChat = Bytes(trimmed);
          set->WorldChatRepeats = 0;
        } else if (set->WorldChatRepeats >= 2) {
          AddStageNote("换个话题吧"_gbk);
          return false;
        } else {
          ++set->WorldChatRepeats;
        }
      }
      if (stage) stage->SendWorldChat(FilterChatText(t, u));
      echo("<全>"_gbk, 1);
      if (drinks && !o.waterExempt && !o.noThirst && ChatHooks().setWater) ChatHooks().setWater(o.water - 5);
      return true;
    }
    case 1: {
      if (WhisperTarget == 0) {
        AddStageNote("未选定交谈对象"_gbk);
        return true;
      }
      const std::optional<Bytes> target =
          ChatHooks().onlinePlayerName ? ChatHooks().onlinePlayerName(WhisperTarget) : std::nullopt;
      if (!target) {
        AddStageNote("此人不在线上"_gbk);
        return true;
      }
      if (stage) stage->SendWhisper(static_cast<std::uint32_t>(WhisperTarget), FilterChatText(t, u));
      AddStageChatLine(Bytes("<密>"_gbk) + o.name + "->" + *target + ": " + t, 3, 1, -1);
      // The whisper has already gone out; the closed option only adds this reminder.
      const Tqe_GameSet* set = GameSet();
      if (set == nullptr || set->Options[kWhisperOptionByte] == 0) AddStageNote("你的密频没有打开喔！"_gbk);
      return true;
    }
    case 2: {
      // No value means the hero is not in a cart. An empty list still counts as a cart, so the
      // line then does not go to the people nearby.
      const std::optional<std::vector<std::uint32_t>> passengers =
          o.inCart && ChatHooks().cartPassengers ? ChatHooks().cartPassengers() : std::nullopt;
      // The cart's passengers hear the line as typed.
      if (passengers) {
        if (sender) sender->SendCartChat(*passengers, t);
      } else if (stage) {
        const std::vector<std::uint32_t> ids = ChatHooks().visibleManIds ? ChatHooks().visibleManIds() : std::vector<std::uint32_t>{};
        stage->SendNearbyChat(ids, FilterChatText(t, u));
      }
      echo("<轻>"_gbk, 7);
      if (ChatHooks().ownChatBubble) ChatHooks().ownChatBubble(t);
      return true;
    }
    case 3:
    case 4:
    case 5: {
      // Zero means the hero belongs to no such group, and the line stays in the input without a
      // note.
      const std::int32_t member = channel == 3 ? o.sectId : channel == 4 ? o.orgId : o.teamValue;
      if (member == 0) return false;
      const int cost = channel == 5 ? 1 : 2;
      if (o.water < cost && !o.waterExempt) {
        AddStageNote("饮水度不足"_gbk);
        return true;
      }
      const Bytes line = FilterChatText(t, u);
      if (stage && channel == 3) stage->SendSectChat(line);
      if (stage && channel == 4) stage->SendOrgChat(line);
      if (stage && channel == 5) stage->SendTeamChat(line);
      echo(channel == 3 ? "<门>"_gbk : channel == 4 ? "<组>"_gbk : "<队>"_gbk, channel == 3 ? 4 : channel == 4 ? 5 : 6);
      DrinkFrom(o, cost);
      return true;
    }
    case 6:
      if (!FriendMarked()) {
        AddStageNote("请在好友名单设定交谈的朋友"_gbk);
        return true;
      }
      if (sender) sender->SendFriendChat(FilterChatText(t, u));
      echo("<友>"_gbk, 13);
      return true;
    case 7:
      if (stage) stage->SendServiceChat(FilterChatText(t, u));
      echo("<客>"_gbk, 7);
      return true;
    case 8:
      if (stage) stage->SendImmortalChat(FilterChatText(t, u));
      echo("<仙>"_gbk, 0);
      return true;
    default:
      return true;
  }
}

// The index stands one past the last line sent, so the first step back shows that line. Zero is
// handled apart because the unsigned index would wrap far outside the ring.
void Trov_Warkind_19_Form::PreviousChatLine() {
  ChatHistoryIndex = ChatHistoryIndex == 0 ? ChatHistory.size() - 1 : ChatHistoryIndex - 1;
  if (ChatInput) ChatInput->SetText(ChatHistory[ChatHistoryIndex]);
}

void Trov_Warkind_19_Form::NextChatLine() {
  ChatHistoryIndex = (ChatHistoryIndex + 1) % ChatHistory.size();
  if (ChatInput) ChatInput->SetText(ChatHistory[ChatHistoryIndex]);
}

// Called from a click handler that captures nothing, so it has to work without a panel object.
void Trov_Warkind_19_Form::ShowChannelMenu() {
  if (Tqe_ChannelPop* pop = ChannelPopWindow()) pop->PopupAt(0, 0);
}

void Trov_Warkind_19_Form::SetChannel(int index) {
  if (index < 0 || index > 8 || !ChannelButton) return;
  ChannelButton->SetChannelIndex(index);
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(ChatInput);
}

// The menu's way in: choosing the whisper channel also resets the name entry, except in transfer
// mode. The whisper target setters call SetChannel directly, as they already have a target.
void Trov_Warkind_19_Form::SelectChannel(int index) {
  SetChannel(index);
  const bool transfer = ChatHooks().transferMode && ChatHooks().transferMode();
  if (index == 1 && !transfer)
    if (Tqe_SelectTalkerForm* talker = SelectTalkerForm()) talker->ResetInput();
}

void Trov_Warkind_19_Form::SetWhisperTargetByName(bool ok, std::string_view name) {
  if (!ok) return;
  const std::optional<std::int32_t> id = ChatHooks().playerIdByName ? ChatHooks().playerIdByName(name) : std::nullopt;
  if (!id) {
    AddStageNote(Bytes(name) + Bytes(" 不在游戏中"_gbk));
    return;
  }
  WhisperTarget = *id;
  AddStageChatLine(Bytes("交谈对象设为 "_gbk) + Bytes(name), 2, 1, -1);
  SetChannel(1);
}

// Someone not online leaves the present target and channel as they are, without a note.
void Trov_Warkind_19_Form::SetWhisperTarget(std::int32_t id) {
  const std::optional<Bytes> name = ChatHooks().onlinePlayerName ? ChatHooks().onlinePlayerName(id) : std::nullopt;
  if (!name) return;
  WhisperTarget = id;
  AddStageChatLine(Bytes("交谈对象设为 "_gbk) + *name, 3, 1, -1);
  SetChannel(1);
}

}  // namespace xv
