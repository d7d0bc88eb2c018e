/*
 * Provides four option dialogs: the general switches, the chat channels, the inner-force level and
 * the channels of the hot key. Each edits a working copy of its own, filled on opening from the
 * game settings or, for the force level, from the own role. Clicks change that copy, and OK writes
 * it back; all but the hot key dialog also tell the server. Leaving without OK drops the copy,
 * since the next opening reads the stored values again. RegisterOptionDialogs gives the window
 * registry a maker and an opener for each, and the open functions fetch their window from there.
 */
#include "windows/option_dialogs.h"

#include <algorithm>
#include <memory>

#include "client/msg_sender.h"
#include "client/qe_game.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/qe_stage_login.h"
#include "client/secret_text.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "screens/typed_text_rules.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_passwd_editor.h"
#include "ui/window_registry.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kSwitchOnColour = 2113, kSwitchOffColour = 0xF800;
constexpr std::uint16_t kHoverBack = 2016, kHoverFont = 31;
constexpr std::int32_t kGridWrap = 128, kGridLine = 18;
constexpr std::size_t kSavedPasswordMax = 16;

// One row ties together a switch's two labels, its byte in the settings and its number towards the
// server. Switch k is row k - 1, so inserting a row in the middle renumbers the switches after it.
struct OptionSwitchRow {
  std::string_view on;
  std::string_view off;
  int optionByte;  // -1: the screen mode
  int sentAs;      // 0: kept by the client only
  // The two values are kept per row because they are not uniform: switch 22 sends 2 for on and 1
  // for off, the reverse of the others that are sent.
  std::uint8_t sentOn, sentOff;
};

// In switch order 1..32.
constexpr OptionSwitchRow kOptionRows[Tqe_SpecialForm::kSwitches] = {
    {"切磋叫战 开"_gbk, "切磋叫战 关"_gbk, 60, 7, 1, 2},   {"接受参战 开"_gbk, "接受参战 关"_gbk, 61, 6, 1, 2},
    {"加入组织 开"_gbk, "加入组织 关"_gbk, 62, 3, 1, 2},   {"加入队伍 开"_gbk, "加入队伍 关"_gbk, 63, 4, 1, 2},
    {"显示人名 开"_gbk, "显示人名 关"_gbk, 64, 0, 0, 0},   {"遗物漂浮 开"_gbk, "遗物漂浮 关"_gbk, 65, 0, 0, 0},
    {"情感指令 开"_gbk, "情感指令 关"_gbk, 66, 0, 0, 0},   {"安全交易 开"_gbk, "安全交易 关"_gbk, 67, 16, 1, 2},
    {"技能称号 开"_gbk, "技能称号 关"_gbk, 68, 8, 1, 2},   {"战斗快捷 开"_gbk, "战斗快捷 关"_gbk, 69, 0, 0, 0},
    {"建立默契 开"_gbk, "建立默契 关"_gbk, 70, 0, 0, 0},   {"武功光影 开"_gbk, "武功光影 关"_gbk, 71, 0, 0, 0},
    {"显示天灯 开"_gbk, "显示天灯 关"_gbk, 72, 0, 0, 0},   {"组织合并 开"_gbk, "组织合并 关"_gbk, 73, 0, 0, 0},
    {"Q 宝交易 开"_gbk, "Q 宝交易 关"_gbk, 74, 0, 0, 0},   {"战斗门技 开"_gbk, "战斗门技 关"_gbk, 75, 10, 1, 2},
    {"Q 宝邮件 开"_gbk, "Q 宝邮件 关"_gbk, 76, 11, 1, 2},  {"点人密频 开"_gbk, "点人密频 关"_gbk, 77, 0, 0, 0},
    {"Q 宝观摩 开"_gbk, "Q 宝观摩 关"_gbk, 78, 12, 1, 2},  {"师徒关系 开"_gbk, "师徒关系 关"_gbk, 79, 13, 1, 2},
    {"自动连线 开"_gbk, "自动连线 关"_gbk, 80, 0, 0, 0},   {"NPC 特技 开"_gbk, "NPC 特技 关"_gbk, 81, 14, 2, 1},
    {"全萤幕模式"_gbk, "视窗模式"_gbk, -1, 0, 0, 0},       {"自动天书 开"_gbk, "自动天书 关"_gbk, 84, 0, 0, 0},
    {"脚夫合成 开"_gbk, "脚夫合成 关"_gbk, 85, 15, 1, 2},  {"原料筛选 开"_gbk, "原料筛选 关"_gbk, 86, 0, 0, 0},
    {"讯息开关 开"_gbk, "讯息开关 关"_gbk, 83, 0, 0, 0},   {"门派并派 开"_gbk, "门派并派 关"_gbk, 87, 0, 0, 0},
    {"损血显示 开"_gbk, "损血显示 关"_gbk, 88, 0, 0, 0},   {"人物置中 开"_gbk, "人物置中 关"_gbk, 89, 0, 0, 0},
    {"损益效果 图"_gbk, "损益效果 字"_gbk, 90, 0, 0, 0},   {"总坛光影 开"_gbk, "总坛光影 关"_gbk, 91, 0, 0, 0},
};
// The options the server is told, in the order they are sent.
constexpr int kSentOptionOrder[] = {7, 6, 3, 4, 8, 10, 11, 12, 13, 14, 15, 16};
// For this switch a stored nonzero value is shown with the off label and colour. The swap concerns
// display alone; Load and Save carry the value unchanged.
constexpr int kLabelSwappedSwitch = 30;

std::string_view OptionLabelText(int k, bool on) {
  const OptionSwitchRow& row = kOptionRows[k - 1];
  return on ? row.on : row.off;
}

constexpr std::string_view kChannelNames[Tqe_ChannelForm::kItems] = {"千里传音"_gbk, "天外飞仙"_gbk, "传音入密"_gbk, "门派交谈"_gbk,
                                                                 "组织交谈"_gbk, "队伍交谈"_gbk, "轻声细语"_gbk, "拍卖资讯"_gbk,
                                                                 "字花频道"_gbk, "情话绵绵"_gbk, "好友交谈"_gbk, "祈愿天灯"_gbk};
// Looked up by channel number minus 1. The bytes do not follow the channel order: channel 2 is at
// byte 23 and channel 3 at byte 17, so the place cannot be computed from the number.
constexpr int kChannelOptionBytes[Tqe_ChannelForm::kChannels] = {16, 23, 17, 19, 20, 21, 18, 22, 24, 25, 26, 27, 28};

constexpr std::string_view kForceLabels[10] = {"一成功力"_gbk, "二成功力"_gbk, "三成功力"_gbk, "四成功力"_gbk, "五成功力"_gbk,
                                          "六成功力"_gbk, "七成功力"_gbk, "八成功力"_gbk, "九成功力"_gbk, "十成功力"_gbk};

Tqe_GameSet* Settings() { return GameSet(); }

std::uint8_t OwnForceLevel() {
  const Tqe_Role* role = Role();
  // Without a role the level is 0, which Tqe_InpowerForm::Confirm treats as nothing to set.
  return role != nullptr ? role->InnerForceShare : 0;
}

Tqe_MsgSender* OptionSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage ? stage->MsgSender() : nullptr;
}

void AddNote(std::string_view text) { AddStageNote(text, 0); }

// Expects a place in screen coordinates, whereas HitsItem below takes the place and the point
// relative to the window. Both count the edges as inside.
bool MouseOver(const GridItemPlace& p) {
  const Tqe_MenuHandler* m = MenuHandler();
  return m != nullptr && m->MouseX >= p.hitLeft && m->MouseX <= p.hitRight && m->MouseY >= p.top &&
         m->MouseY <= p.top + 16;
}

bool HitsItem(const GridItemPlace& p, std::int32_t rx, std::int32_t ry) {
  return rx >= p.hitLeft && rx <= p.hitRight && ry >= p.top && ry <= p.top + 16;
}

// The item drawn under the mouse in the hover look, else in `font` on no back colour.
void DrawGridItem(const Tqe_GrBasic& window, const GridItemPlace& p, std::string_view text, std::uint16_t font) {
  // The place is moved to screen coordinates for the mouse test. Its text position is not needed
  // there and is left 0.
  const GridItemPlace onScreen{window.Left + p.hitLeft, window.Left + p.hitRight, window.Top + p.top, 0};
  const bool hover = MouseOver(onScreen);
  DrawSmallText(window.Left + p.textLeft, window.Top + p.top, text,
                LineLook(hover ? kHoverFont : font, kGridWrap, hover ? kHoverBack : 0, kGridLine));
}

template <class T>
T* Registered(RegisteredWindow which) {
  // The checked cast gives null both when no window is there and when the registry holds one of
  // another type, so callers test one thing.
  return dynamic_cast<T*>(WindowInstance(which));
}

template <class T>
T* Ensure(RegisteredWindow which) {
  return dynamic_cast<T*>(EnsureWindow(which));
}

}  // namespace

OptionDialogPorts& OptionDialogPortSet() {
  static OptionDialogPorts ports;
  return ports;
}

// Lays items out in two columns, filled row by row, with k counting from 1. With 20, 110, 25, 40,
// 120 and k = 4, column and row are both 1: the hit box runs from 130 to 226, the top is 45 and
// the text starts at 160.
GridItemPlace OptionGridItem(int k, int hitLeft, int columnStep, int top, int textLeft, int textStep) {
  const int c = (k - 1) % 2, r = (k - 1) / 2;
  return {hitLeft + columnStep * c, hitLeft + 96 + columnStep * c, top + 20 * r, textLeft + textStep * c};
}

// ---- Tqe_SpecialForm ----

Tqe_SpecialForm::Tqe_SpecialForm() {
  SetBounds(280, 50, 300, 400);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("ash004");
  OKButton = &AddDialogButton<Tqe_ModalButton>(60, 350, "yes001");
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = &AddDialogButton<Tqe_ModalButton>(170, 350, "yes002");
  // Cancel needs a handler here, unlike in the channel and force dialogs, because a password typed
  // in the meantime has already been stored in the stage.
  CancelButton->OnClick = [this] { Cancel(); };
}

namespace {

// A reconnection password serves nothing while reconnection stays off: it goes. While the stored
// switch is on, the reconnection needs the password it has.
void ForgetUnusedReconnectPassword() {
  Tqe_StageCtrl* stage = StageCtrl();
  // The test reads the stage's setting, not the dialog's switch. A password is therefore kept
  // while stored reconnection is on, even if the switch on screen is off.
  if (stage != nullptr && stage->AutoReconnect == 0) stage->ForgetSavedPassword();
}

}  // namespace

void Tqe_SpecialForm::Cancel() {
  // A reconnection password typed for a switch that was then not kept.
  if (PasswordAskedHere) ForgetUnusedReconnectPassword();
  PasswordAskedHere = false;
}

std::string_view Tqe_SpecialForm::Label(int k) const {
  // Switches is indexed from 1, matching the switch numbers.
  const bool on = Switches[static_cast<std::size_t>(k)] != 0;
  return OptionLabelText(k, k == kLabelSwappedSwitch ? !on : on);
}

void Tqe_SpecialForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  for (int k = 1; k <= kSwitches; ++k) {
    const GridItemPlace p = OptionGridItem(k, 20, 110, 25, 40, 120);
    bool shownOn = Switches[static_cast<std::size_t>(k)] != 0;
    // The colour is swapped along with the label from Label(), otherwise switch 30 would show the
    // on text in the off colour.
    if (k == kLabelSwappedSwitch) shownOn = !shownOn;
    DrawGridItem(*this, p, Label(k), shownOn ? kSwitchOnColour : kSwitchOffColour);
  }
}

void Tqe_SpecialForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (int k = 1; k <= kSwitches; ++k) {
    // These layout numbers must equal those in Paint, or clicks would land on other switches than
    // the ones drawn. The point is made relative to the window first.
    if (HitsItem(OptionGridItem(k, 20, 110, 25, 40, 120), x - Left, y - Top)) return Toggle(k);
  }
}

// Flips the working copy. Three switches do more right away: reconnection asks for a password, the
// material filter opens its window, and the screen mode changes its text. The first two do so when
// switched on.
void Tqe_SpecialForm::Toggle(int k) {
  if (k < 1 || k > kSwitches) return;
  std::uint8_t& s = Switches[static_cast<std::size_t>(k)];
  s = s != 0 ? 0 : 1;
  if (k == kReconnectSwitch && s != 0) {
    // The prompt is shared with other questions, so its plain input is exchanged for the masked
    // one here and OnReconnectPassword changes it back.
    if (Tqe_TextInputForm* prompt = TextInputForm()) {
      prompt->AskText("请输入密码"_gbk, [this](bool ok, const Bytes& text) { OnReconnectPassword(ok, text); });
      // Focusing shows the prompt with all its inputs: the plain one is hidden after.
      if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(prompt->MaskedEditor);
      prompt->PlainEditor->SetVisible(false);
      prompt->MaskedEditor->SetVisible(true);
    }
  }
  if (k == kMaterialFilterSwitch && s != 0 && OptionDialogPortSet().openMaterialFilter)
    OptionDialogPortSet().openMaterialFilter();
  // Confirm reads the wanted mode from this text, so it has to turn over together with the switch.
  if (k == kScreenModeSwitch)
    ScreenModeText = ScreenModeText == Bytes("全萤幕模式"_gbk) ? Bytes("视窗模式"_gbk) : Bytes("全萤幕模式"_gbk);
}

// Receives the prompt's answer. Accepted text is converted to upper case, cut to 16 characters and
// stored in the stage before OK is pressed in this dialog; PasswordAskedHere records that, so that
// Cancel can take it back. A refused prompt turns the switch off again. Either way the prompt is
// emptied and restored at the end.
void Tqe_SpecialForm::OnReconnectPassword(bool ok, const Bytes& text) {
  if (ok) {
    // Kept only in memory, scrambled as the reconnection reads it; wiped on logout and exit.
    Bytes upper = UpperCaseTyped(text);
    if (upper.size() > kSavedPasswordMax) upper.resize(kSavedPasswordMax);
    if (Tqe_StageCtrl* stage = StageCtrl()) {
      // The old one wiped only: reconnection stays as the settings have it until OK.
      WipeBytes(stage->SavedPassword.data(), stage->SavedPassword.size());
      stage->SavedPassword = UnscrambleSavedPassword(upper);
    }
    PasswordAskedHere = true;
    // The local copy is overwritten after its last use, so the typed characters do not linger in
    // the memory it gives back.
    WipeBytes(upper.data(), upper.size());
    BuildServerList(255, 108, {});
  } else {
    Switches[kReconnectSwitch] = 0;
    // Cancelled: no password is kept for a switch left off.
    ForgetUnusedReconnectPassword();
  }
  if (Tqe_TextInputForm* prompt = TextInputForm()) {
    // The typed password leaves the prompt's input with the answer.
    Tqe_PasswdEditor* masked = prompt->MaskedEditor;
    // Overwritten before Clear, while the sizes still span the typed characters.
    WipeBytes(masked->Text.data(), masked->Text.size());
    WipeBytes(masked->DisplayText.data(), masked->DisplayText.size());
    masked->Clear();
    // Brings back the plain input for whoever uses the shared prompt next.
    prompt->PlainEditor->SetVisible(true);
    masked->SetVisible(false);
  }
}

void Tqe_SpecialForm::Load() {
  if (Tqe_GameSet* settings = Settings()) {
    for (int k = 1; k <= kSwitches; ++k) {
      const int at = kOptionRows[k - 1].optionByte;
      // The screen mode has -1 for its byte and is skipped, as it would index outside the options.
      // Its value comes from FullScreenMode below.
      if (at >= 0) Switches[static_cast<std::size_t>(k)] = settings->Options[static_cast<std::size_t>(at)];
    }
  }
  Switches[kScreenModeSwitch] = FullScreenMode != 0 ? 1 : 0;
  ScreenModeText = FullScreenMode != 0 ? Bytes("全萤幕模式"_gbk) : Bytes("视窗模式"_gbk);
}

void Tqe_SpecialForm::Save() {
  if (Tqe_GameSet* settings = Settings()) {
    for (int k = 1; k <= kSwitches; ++k) {
      const int at = kOptionRows[k - 1].optionByte;
      if (at >= 0) settings->Options[static_cast<std::size_t>(at)] = Switches[static_cast<std::size_t>(k)];
    }
  }
  // Reconnection itself changes here, on OK. Until then the stage keeps the old setting, which
  // ForgetUnusedReconnectPassword depends on.
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->AutoReconnect = Switches[kReconnectSwitch];
}

// Builds two bytes per server option, its number and its value: switch 1 on becomes 7, 1 and
// switch 22 on becomes 14, 2. Values come from the working copy, so the result does not depend on
// Save.
Bytes Tqe_SpecialForm::OptionPairs() const {
  Bytes pairs;
  for (int option : kSentOptionOrder) {
    // Each number in kSentOptionOrder must occur as sentAs in the table. For one that does not,
    // the search would give the end of the table, and the lines below would read past it.
    const auto row = std::find_if(std::begin(kOptionRows), std::end(kOptionRows),
                                  [option](const OptionSwitchRow& r) { return r.sentAs == option; });
    // Turns the row position back into the switch number, row 0 being switch 1.
    const auto k = static_cast<std::size_t>(row - std::begin(kOptionRows) + 1);
    pairs += static_cast<char>(option);
    pairs += static_cast<char>(Switches[k] != 0 ? row->sentOn : row->sentOff);
  }
  return pairs;
}

void Tqe_SpecialForm::Open() {
  Load();
  PasswordAskedHere = false;
  ReleaseButtons();
  SetVisible(true);
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(OKButton);
    m->SetModal(true, this);
  }
}

void Tqe_SpecialForm::Confirm() {
  // With OK the password belongs to the accepted settings, so a later Cancel must not remove it.
  PasswordAskedHere = false;
  const Bytes pairs = OptionPairs();
  Save();
  if (Tqe_MsgSender* sender = OptionSender()) sender->SendOptionSwitches(pairs);
  const bool full = ScreenModeText == Bytes("全萤幕模式"_gbk);
  // Compared before the new value is assigned, since afterwards the two would be equal and the
  // message would not appear. The mode is just recorded here; no switch of the display takes
  // place.
  if (full != (FullScreenMode != 0)) {
    ShowStageMessage("您的显示模式将会在下次执行时变更"_gbk);
  }
  FullScreenMode = full ? 1 : 0;
}

// ---- Tqe_ChannelForm ----

Tqe_ChannelForm::Tqe_ChannelForm() {
  SetBounds(290, 200, 238, 210);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add005");
  OKButton = &AddDialogButton<Tqe_ModalButton>(50, 165, "yes001");
  OKButton->OnClick = [this] { Confirm(); };
  AddDialogButton<Tqe_ModalButton>(135, 165, "yes002");
}

// Channel numbers start at 1, and the index is not checked, so callers must stay within 1 to
// kChannels.
int Tqe_ChannelForm::OptionByteOfChannel(int n) { return kChannelOptionBytes[n - 1]; }

void Tqe_ChannelForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  for (int k = 1; k <= kItems; ++k) {
    // The grid counts drawn items, the switches are stored by channel number, and ChannelOfItem
    // leads from one to the other. Load, Save and Confirm work on channel numbers directly.
    const bool on = Switches[static_cast<std::size_t>(ChannelOfItem(k))] != 0;
    const Bytes label = Bytes(kChannelNames[k - 1]) + (on ? Bytes(" 开"_gbk) : Bytes(" 关"_gbk));
    DrawGridItem(*this, OptionGridItem(k, 20, 110, 25, 20, 110), label, on ? kSwitchOnColour : kSwitchOffColour);
  }
}

void Tqe_ChannelForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (int k = 1; k <= kItems; ++k) {
    if (!HitsItem(OptionGridItem(k, 20, 110, 25, 20, 110), x - Left, y - Top)) continue;
    std::uint8_t& s = Switches[static_cast<std::size_t>(ChannelOfItem(k))];
    s = s != 0 ? 0 : 1;
    return;
  }
}

void Tqe_ChannelForm::Load() {
  if (Tqe_GameSet* settings = Settings())
    for (int n = 1; n <= kChannels; ++n)
      Switches[static_cast<std::size_t>(n)] = settings->Options[static_cast<std::size_t>(OptionByteOfChannel(n))];
}

void Tqe_ChannelForm::Save() {
  if (Tqe_GameSet* settings = Settings())
    for (int n = 1; n <= kChannels; ++n)
      settings->Options[static_cast<std::size_t>(OptionByteOfChannel(n))] = Switches[static_cast<std::size_t>(n)];
}

void Tqe_ChannelForm::Open() {
  Load();
  ReleaseButtons();
  SetVisible(true);
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(OKButton);
    m->SetModal(true, this);
  }
}

// Sends the state of all channels, changed or not, as pairs of number and value. Off is 0 here,
// while the options of Tqe_SpecialForm use 1 and 2.
void Tqe_ChannelForm::Confirm() {
  Bytes pairs;
  for (int n = 1; n <= kChannels; ++n) {
    pairs += static_cast<char>(n);
    pairs += static_cast<char>(Switches[static_cast<std::size_t>(n)] != 0 ? 1 : 0);
  }
  Save();
  if (Tqe_MsgSender* sender = OptionSender()) sender->SendChannelSwitches(pairs);
}

// ---- Tqe_InpowerForm ----

Tqe_InpowerForm::Tqe_InpowerForm() {
  SetBounds(290, 220, 238, 200);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add003");
  OKButton = &AddDialogButton<Tqe_ModalButton>(50, 155, "yes001");
  OKButton->OnClick = [this] { Confirm(); };
  AddDialogButton<Tqe_ModalButton>(135, 155, "yes002");
}

void Tqe_InpowerForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 20, Top + 25, "设定内力成数"_gbk, LineLook(kSwitchOnColour, 96, 0, kGridLine));
  for (int k = 1; k <= 10; ++k) {
    // The chosen level is the one in the off colour, the rest have the on colour. Level 30 marks
    // item 3; a level that is not a multiple of ten marks none.
    DrawGridItem(*this, OptionGridItem(k, 20, 110, 45, 20, 110), kForceLabels[k - 1],
                 Level == 10 * k ? kSwitchOffColour : kSwitchOnColour);
  }
}

void Tqe_InpowerForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (int k = 1; k <= 10; ++k) {
    if (HitsItem(OptionGridItem(k, 20, 110, 45, 20, 110), x - Left, y - Top)) {
      // The items exclude each other, so a click replaces the level instead of flipping a switch.
      Level = static_cast<std::uint8_t>(10 * k);
      return;
    }
  }
}

void Tqe_InpowerForm::Open() {
  // Taken from the role at each opening, so a choice that was not confirmed is forgotten.
  Level = OwnForceLevel();
  ReleaseButtons();
  if (Tqe_MenuHandler* m = MenuHandler()) m->QueueShow(this);
}

void Tqe_InpowerForm::Confirm() {
  // An unchanged level is not sent again. The range check also keeps the label index below within
  // the ten entries: level 30 gives 30 / 10 - 1 = 2, and level 0 would give -1.
  if (Level == OwnForceLevel() || Level < 10 || Level > 100) return;
  if (Tqe_MsgSender* sender = OptionSender()) sender->SendForceLevel(Level);
  AddNote(Bytes("设定内力为"_gbk) + Bytes(kForceLabels[Level / 10 - 1]));
  // The role is updated without waiting for an answer, so the inner-force window, which computes
  // its threshold from this share, uses the new level at once.
  if (Tqe_Role* role = Role()) role->InnerForceShare = Level;
}

// ---- TOds_ChannelHotKey ----

TOds_ChannelHotKey::TOds_ChannelHotKey() {
  SetBounds(290, 170, 238, 210);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add005");
  OKButton = &AddDialogButton<Tqe_ModalButton>(50, 165, "yes001");
  OKButton->OnClick = [this] { SaveChannels(); };
  AddDialogButton<Tqe_ModalButton>(135, 165, "yes002");
}

// Takes a point relative to the window and gives a channel counted from 0, or -1 between the
// boxes. Channel 3 is in column 1, row 1: x 130 to 226, y 65 to 81.
int TOds_ChannelHotKey::EntryAt(std::int32_t x, std::int32_t y) {
  for (int i = 0; i < kChannels; ++i) {
    const int c = i % 2, r = i / 2;
    if (x >= 20 + 110 * c && x <= 116 + 110 * c && y >= 45 + 20 * r && y <= 61 + 20 * r) return i;
  }
  return -1;
}

void TOds_ChannelHotKey::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 48, Top + 15, "设定切换频道"_gbk, LineLook(0x001F, 192, 0x07E0, 18));
  const Tqe_MenuHandler* m = MenuHandler();
  for (int i = 0; i < kChannels; ++i) {
    const int c = i % 2, r = i / 2;
    const std::int32_t x = 20 + 110 * c, y = 50 + 20 * r;
    const bool hover = m != nullptr && m->MouseX - Left >= x && m->MouseX - Left <= 116 + 110 * c &&
                       m->MouseY - Top >= y && m->MouseY - Top <= 66 + 20 * r;
    const bool on = Flags[static_cast<std::size_t>(i)] != 0;
    const TextLook look = hover ? LineLook(0x001F, 128, 0x07E0, 18) : LineLook(on ? 0x0841 : 0xF800, 128, 0, 18);
    DrawSmallText(Left + x, Top + y, on ? ChannelOnLabels[i] : ChannelOffLabels[i], look);
  }
}

void TOds_ChannelHotKey::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (const int i = EntryAt(x - Left, y - Top); i >= 0) {
    std::uint8_t& flag = Flags[static_cast<std::size_t>(i)];
    flag = flag != 0 ? 0 : 1;
  }
}

// The flags lie side by side in the settings, channel i at kFirstFlagByte + i, so no lookup table
// is needed. Without settings the flags stay as they were.
void TOds_ChannelHotKey::LoadChannels() {
  if (const Tqe_GameSet* settings = Settings())
    for (int i = 0; i < kChannels; ++i) Flags[static_cast<std::size_t>(i)] = settings->Options[static_cast<std::size_t>(kFirstFlagByte + i)];
}

// Runs on OK and stores the flags in the settings; nothing goes to the server.
void TOds_ChannelHotKey::SaveChannels() {
  if (Tqe_GameSet* settings = Settings())
    for (int i = 0; i < kChannels; ++i) settings->Options[static_cast<std::size_t>(kFirstFlagByte + i)] = Flags[static_cast<std::size_t>(i)];
}

void TOds_ChannelHotKey::ShowChannels() {
  LoadChannels();
  ReleaseButtons();
  SetVisible(true);
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(OKButton);
    m->SetModal(true, this);
  }
}

// Reads the stored settings, not the dialog's flags, so clicks that have not been confirmed have
// no effect yet. A channel out of range, or missing settings, counts as off.
bool ChannelHotKeyOn(int channel) {
  const Tqe_GameSet* settings = Settings();
  if (settings == nullptr || channel < 0 || channel >= TOds_ChannelHotKey::kChannels) return false;
  return settings->Options[static_cast<std::size_t>(TOds_ChannelHotKey::kFirstFlagByte + channel)] != 0;
}

// ---- the kept instances ----

Tqe_SpecialForm* SpecialForm() { return Registered<Tqe_SpecialForm>(RegisteredWindow::OptionSwitches); }
Tqe_ChannelForm* ChannelForm() { return Registered<Tqe_ChannelForm>(RegisteredWindow::ChannelSwitches); }
Tqe_InpowerForm* InpowerForm() { return Registered<Tqe_InpowerForm>(RegisteredWindow::InnerForce); }

void RegisterOptionDialogs() {
  // Adapts a typed maker and opener to the registry's general form; the two numbers the registry
  // passes to an opener are ignored. The static casts in the openers hold because each is
  // registered together with the maker of the same type.
  const auto kind = [](auto make, auto open) {
    return RegisteredWindowKind{[make]() -> std::unique_ptr<Tqe_GrBasic> { return make(); },
                                [open](Tqe_GrBasic& window, std::int32_t, std::int32_t) { open(window); }};
  };
  RegisterWindowKind(RegisteredWindow::OptionSwitches,
                     kind([] { return std::make_unique<Tqe_SpecialForm>(); },
                          [](Tqe_GrBasic& w) { static_cast<Tqe_SpecialForm&>(w).Open(); }));
  RegisterWindowKind(RegisteredWindow::ChannelSwitches,
                     kind([] { return std::make_unique<Tqe_ChannelForm>(); },
                          [](Tqe_GrBasic& w) { static_cast<Tqe_ChannelForm&>(w).Open(); }));
  RegisterWindowKind(RegisteredWindow::ChannelHotKey,
                     kind([] { return std::make_unique<TOds_ChannelHotKey>(); },
                          [](Tqe_GrBasic& w) { static_cast<TOds_ChannelHotKey&>(w).ShowChannels(); }));
  RegisterWindowKind(RegisteredWindow::InnerForce,
                     kind([] { return std::make_unique<Tqe_InpowerForm>(); },
                          [](Tqe_GrBasic& w) { static_cast<Tqe_InpowerForm&>(w).Open(); }));
}

void OpenSpecialForm() {
  // Open reloads the switches, so a kept window does not show leftovers from its last use.
  if (auto* form = Ensure<Tqe_SpecialForm>(RegisteredWindow::OptionSwitches)) form->Open();
}
void OpenChannelForm() {
  if (auto* form = Ensure<Tqe_ChannelForm>(RegisteredWindow::ChannelSwitches)) form->Open();
}
TOds_ChannelHotKey* ChannelHotKey() { return Registered<TOds_ChannelHotKey>(RegisteredWindow::ChannelHotKey); }

void OpenChannelHotKey() {
  // A new window each time: the one before (hidden or not) is freed first.
  if (std::unique_ptr<Tqe_GrBasic> old = TakeWindowInstance(RegisteredWindow::ChannelHotKey))
    if (Tqe_MenuHandler* m = MenuHandler()) m->QueueFree(std::move(old));
  // The old window has been taken out of the registry by now, so this makes a new one instead of
  // returning the old.
  if (auto* form = Ensure<TOds_ChannelHotKey>(RegisteredWindow::ChannelHotKey)) form->ShowChannels();
}

void OpenInpowerForm() {
  if (auto* form = Ensure<Tqe_InpowerForm>(RegisteredWindow::InnerForce)) form->Open();
}

}  // namespace xv
