// The keyboard in battle: Ctrl with a letter chooses a battle command, function keys choose a
// martial art, arrows and Ctrl are held states the battle state reads, any key leaves a finished
// battle, and staff characters have their own keys and the fighter-label filter.
#include <array>
#include <charconv>
#include <string>

#include "battle/battle_frame.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"

namespace xv {
namespace {

// These are Windows virtual-key codes. For letters such a code equals the uppercase ASCII value,
// so LetterCommand can compare a key directly with a character.
constexpr std::uint16_t kKeysCtrl = 17, kKeysPause = 19, kKeysInsert = 45, kKeysF1 = 112, kKeysF11 = 122;
constexpr std::uint16_t kKeysLeft = 37, kKeysUp = 38, kKeysRight = 39, kKeysDown = 40, kKeysZ = 90;
constexpr std::uint8_t kKeysSpectator = 6;
constexpr std::uint16_t kKeysSpectatorLeaves = 33;
constexpr std::int32_t kKeysNoChoiceMap = 2807;
constexpr std::uint8_t kKeysStaffCommand = 245;
// Indexes into HotKeyArtChoice, recording which of the two selection routes below last succeeded.
constexpr std::uint8_t kKeysChooseByBar = 0, kKeysChooseByHotKey = 1;
constexpr int kKeysHotKeyArtSlot = 16;

// Ctrl + letter: the command chosen.
constexpr std::array<std::pair<char, std::uint8_t>, 19> kKeysLetterCommands = {{
    {'W', 1}, {'A', 2}, {'S', 3}, {'T', 4}, {'P', 5}, {'M', 6}, {'G', 7}, {'R', 9}, {'E', 10}, {'D', 16},
    {'I', 17}, {'L', 34}, {'J', 18}, {'H', 19}, {'F', 27}, {'Z', 30}, {'X', 31}, {'C', 32}, {'V', 33}}};
// In battle kind 19 these letters go to the battlegroundKey port and never reach
// CommandByLetterKey from BattleKeyDown, whether Ctrl is held or not.
constexpr std::string_view kKeysBattlegroundLetters = "ABDFGIOSW";

void KeysNote(std::string_view text) {
  if (const auto& note = BattlePortSet().addNoteLine) note(text);
}

std::int32_t KeysOwnId() {
  const auto& own = BattlePortSet().ownCharacterId;
  return own ? own() : 0;
}

// An unset port counts as false, so a missing selfReady closes the letter commands while a missing
// ownActionLocked leaves them open.
bool KeysPort(const std::function<bool()>& port) { return port && port(); }

bool KeysStaff(const TGU_Fight& f) {
  const std::int32_t id = KeysOwnId();
  return IsBattleStaff(id) || (f.DebugView && IsDebugViewer(id));
}

// Role 1 or 2 of the player's own fighter, Side1[0], bars both art selectors and leaves only
// commands 1, 3 and 10 to the letters.
bool KeysBlocked(const TGU_Fight& f) { return f.Side1[0].Kind5Role == 1 || f.Side1[0].Kind5Role == 2; }

bool KeysCommandBusy(const TGU_Fight& f) { return f.Current.ActionCode >= 12 && f.Current.ActionCode <= 15; }

}  // namespace

// Returns 0 for a key outside the table, which CommandByLetterKey takes as "no command". Key 90,
// the letter Z, gives 30.
std::uint8_t TGU::LetterCommand(std::uint16_t key) {
  for (const auto& [letter, code] : kKeysLetterCommands)
    if (key == static_cast<std::uint16_t>(letter)) return code;
  return 0;
}

void TGU::BattleKeyDown(std::uint16_t key) {
  TGU_Fight* f = BattleState();
  if (!f) return;
  const BattlePorts& ports = BattlePortSet();
  if (key == kKeysCtrl) {
    f->CtrlHeld = 1;
    const std::int32_t cx = f->CursorCellX, cy = f->CursorCellY;
    // Ctrl locks the marks only when the cursor stands on a cell marked for walking. BattleKeyUp
    // releases the lock.
    if (!f->MarkLock && f->Cell(cy, cx).WalkMark) f->MarkLock = 1;
    bool loaded = false;
    // The port call stands last, so it is asked only for the player's own fighter with a weapon
    // item from 14901 to 14911, and it reports through "loaded".
    const bool firearm = f->Side1[0].Kind == KeysOwnId() && f->Side1[0].WeaponItem >= 14901 &&
                         f->Side1[0].WeaponItem <= 14911 && KeysOwnId() < kSide2IdBase && ports.ownFirearm &&
                         ports.ownFirearm(loaded);
    if (firearm) {
      f->MarkLock = 0;
      // With an unloaded firearm the walk and target marks are wiped from the whole grid, whose
      // last index is GridMax itself.
      if (!loaded)
        for (int y = 0; y <= f->GridMax; ++y)
          for (int x = 0; x <= f->GridMax; ++x) {
            f->Cell(y, x).WalkMark = 0;
            f->Cell(y, x).TargetMark = 0;
          }
    }
  }
  if (key == kKeysLeft) f->ScrollLeft = 1;
  if (key == kKeysUp) f->ScrollUp = 1;
  if (key == kKeysRight) f->ScrollRight = 1;
  if (key == kKeysDown) f->ScrollDown = 1;
  // The bound of 128 comes before the narrowing cast; without it key 321 would shrink to 65 and
  // pass for the letter A.
  if (f->BattleKind == 19 && key < 128 && kKeysBattlegroundLetters.find(static_cast<char>(key)) != std::string_view::npos) {
    if (ports.battlegroundKey) ports.battlegroundKey(key);
  } else {
    CommandByLetterKey(key);
  }
  // The handlers above run port callbacks, so the state is fetched again instead of trusting the
  // pointer taken before them.
  f = BattleState();
  if (!f) return;
  // Tested before the F11 branch, so the press that sets a spectator's outcome to 33 is not also
  // taken as the key that closes a finished battle.
  if (f->OutcomeCode != 0 && f->BattleKind != 14) {
    f->CloseClicked = 1;
    RunBattlePort(ports.checkOutcome);
  }
  if (key == kKeysF11 && f->SelfRole == kKeysSpectator) {
    f->OutcomeCode = kKeysSpectatorLeaves;
    f->OutcomeCheckNow = 1;
    RunBattlePort(ports.checkOutcome);
  }
  if (KeysStaff(*f)) {
    if (key == kKeysInsert && ports.sendBattleCommand) ports.sendBattleCommand(kKeysStaffCommand, 1, 0);
    if (key == kKeysPause) f->StaffPause = f->StaffPause ? 0 : 1;
  }
}

void TGU::BattleKeyUp(std::uint16_t key) {
  TGU_Fight* f = BattleState();
  if (!f) return;
  if (key == kKeysLeft) f->ScrollLeft = 0;
  if (key == kKeysUp) f->ScrollUp = 0;
  if (key == kKeysRight) f->ScrollRight = 0;
  if (key == kKeysDown) f->ScrollDown = 0;
  if (key == kKeysCtrl) {
    f->CtrlHeld = 0;
    f->MarkLock = 0;
  }
}

// Runs a command only when every condition in "open" holds, but hands the key to TargetIdInput
// even when they do not. Inside the block, a return also skips that hand-over, while setting code
// to 0 merely drops the command and lets the key go on.
void TGU::CommandByLetterKey(std::uint16_t key) {
  TGU_Fight* f = BattleState();
  if (!f) return;
  const BattlePorts& ports = BattlePortSet();
  const bool open = f->SelfRole != kKeysSpectator && KeysPort(ports.selfReady) && !KeysPort(ports.ownActionLocked) &&
                    f->CtrlHeld && f->Current.ListDepth == 1 && !KeysCommandBusy(*f);
  if (open) {
    std::uint8_t code = LetterCommand(key);
    const std::int32_t map = ports.ownMapId ? ports.ownMapId() : 0;
    if (map == kKeysNoChoiceMap && (code == 4 || code == 5 || code == 6 || code == 9 || code == 10)) return;
    if (f->BattleKind == 19 && code != 1 && code != 2) return;
    // Codes 30 to 33 ask for battle items 1 to 4, so Ctrl+X (31) needs item 2. Without item 1,
    // Ctrl+Z becomes code 0 and can still open the staff prompt in TargetIdInput.
    if (code >= 30 && code <= 33 && !(ports.hasBattleItem && ports.hasBattleItem(code - 29))) code = 0;
    if (code == 27 && !KeysPort(ports.hasSpecialArt)) code = 0;
    // The code is tested first so that keys without a command do not raise the note.
    if (code != 0 && KeysPort(ports.hotKeysForbidden)) {
      KeysNote("此状态下无法使用热键"_gbk);
      code = 0;
    }
    if (f->BattleKind == 15 && !((code >= 1 && code <= 4) || code == 10)) return;
    if (KeysBlocked(*f) && code != 1 && code != 3 && code != 10) return;
    if (code != 0) {
      // The action code is cleared while the range is marked; both command fields must then be set
      // before doAction runs.
      f->Current.ActionCode = 0;
      if (ports.markCommandRange) ports.markCommandRange(3);
      f->Current.SelectedCommand = code;
      f->Current.ActionCode = code;
      RunBattlePort(ports.doAction);
    }
  }
  TargetIdInput(key);
}

// TargetIdFilter has two uses: 1 means the prompt was opened and its text is still to be read,
// another value is the id to filter by. Ctrl+Z sets 1, and a later key press reads the text. A
// failed parse leaves 1 in place, so the next key tries again.
void TGU::TargetIdInput(std::uint16_t key) {
  TGU_Fight* f = BattleState();
  if (!f || !IsStaffCharacter(KeysOwnId())) return;
  const BattlePorts& ports = BattlePortSet();
  if (f->TargetIdFilter == 1) {
    std::string text = ports.promptText ? ports.promptText() : std::string();
    // Drops one leading character that is not a digit, so "=1234" is read as 1234, while "ab12"
    // becomes "b12" and is refused below.
    if (!text.empty() && (text[0] < '0' || text[0] > '9')) {
      text.erase(0, 1);
      if (ports.setPromptText) ports.setPromptText(text);
    }
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number that fits 32 bits; trailing characters or an overflow are
    // refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
      KeysNote("输入ID不正确"_gbk);
    } else {
      f->TargetIdFilter = id;
    }
  }
  if (f->CtrlHeld && key == kKeysZ) {
    if (ports.openTextPrompt) ports.openTextPrompt("输入目标者ID"_gbk);
    f->TargetIdFilter = 1;
    // Ctrl counts as released from here, so letters typed next are not taken as commands until
    // another Ctrl key-down.
    f->CtrlHeld = 0;
  }
}

void TGU::SelectSkillByHotKey(std::uint16_t key, int kind) {
  TGU_Fight* f = BattleState();
  if (!f) return;
  const BattlePorts& ports = BattlePortSet();
  if (KeysCommandBusy(*f) || KeysPort(ports.ownActionLocked) || f->BattleKind == 9 || f->BattleKind == 19 ||
      KeysBlocked(*f) || !KeysPort(ports.hasSpecialArt))
    return;
  // Kind 0 counts from F1, so F3 (114) gives slot 2. Kinds 1 to 3 ignore the key and give slots 0
  // to 2; other kinds give slot 0.
  const int slot = kind == 0 ? key - kKeysF1 : (kind >= 1 && kind <= 3 ? kind - 1 : 0);
  const std::int32_t art = ports.usableListArt ? ports.usableListArt(slot) : 0;
  // The port's answer carries three cases: 0 for no art in the slot, a negative value for an art
  // the held weapon does not suit, and a positive art id.
  if (art == 0) {
    KeysNote("无此武功热键"_gbk);
  } else if (art < 0) {
    KeysNote("手上武器不符"_gbk);
  } else {
    KeysNote(std::string("选用"_gbk) + (ports.artName ? ports.artName(art) : std::string()));
    if (ports.chooseMartialArt) ports.chooseMartialArt(kKeysHotKeyArtSlot, art);
    f->HotKeyArtChoice[kKeysChooseByHotKey] = 1;
  }
}

// Differs from SelectSkillByHotKey in that hasSpecialArt is not required, and the art is looked up
// and stored under the row of the current weapon code instead of the fixed slot 16.
void TGU::SelectSkillFromBar(std::uint16_t key) {
  TGU_Fight* f = BattleState();
  if (!f) return;
  const BattlePorts& ports = BattlePortSet();
  if (KeysCommandBusy(*f) || KeysPort(ports.ownActionLocked) || f->BattleKind == 9 || f->BattleKind == 19 ||
      KeysBlocked(*f))
    return;
  const int row = ports.weaponCode ? ports.weaponCode() : 0;
  const std::int32_t art = ports.wugonHotKey ? ports.wugonHotKey(row, key - kKeysF1) : 0;
  if (art == 0) {
    KeysNote("无此武功热键"_gbk);
    return;
  }
  KeysNote(std::string("选用"_gbk) + (ports.artName ? ports.artName(art) : std::string()));
  if (ports.chooseMartialArt) ports.chooseMartialArt(row, art);
  f->HotKeyArtChoice[kKeysChooseByBar] = 1;
}

}  // namespace xv
