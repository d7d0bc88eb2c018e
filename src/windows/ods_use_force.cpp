/*
 * Runs the inner-force menu, from building its rows to sending the chosen use. Open works out
 * which optional rows the own role's arts allow, and painting and clicking both rely on that
 * layout. A press goes through RowAt to HandleRow, which checks the role, sends the use and closes
 * the window. The acupoint row differs: it hides the window and arms the cursor, and the hidden
 * window stays registered so that its paint call can notice when the pick is over. The static slot
 * owns the window until Close passes it to the menu handler for freeing.
 */
#include "windows/ods_use_force.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "resources/game_surfaces.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "windows/server_list.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kForceTitleGreen = 0x0540, kForceRowBlue = 0x001F, kForceHoverText = 0x07E0,
                        kForceHoverBox = 0xF800;
// Rows are 20 apart but 16 high, so the 4 pixels between two rows belong to neither. Row 3 covers
// Top + 140 to Top + 155.
constexpr std::int32_t kForceRowLeft = 116, kForceRowRight = 204, kForceRowTop = 80, kForceRowStep = 20,
                       kForceRowHeight = 16, kForceIndentedLeft = 124;
// The equipped arts of the martial-arts lantern: the internal-force slot, the one after it, the
// light-foot slot.
constexpr std::size_t kInnerForceSlot = 5, kAfterInnerForceSlot = 6, kLightFootSlot = 7;
constexpr std::size_t kLightFootBasicSkill = 7;
constexpr std::int32_t kLeastLightFootLevel = 10, kLeastAcupointLevel = 10, kLeastHealingArtLevel = 50;
constexpr int kLightFootLeapSubCode = 43;

// Use kinds of the fixed rows (row 7 is the medicine, which picks its patient itself).
constexpr std::array<int, 7> kForceUseKinds = {2, 3, 4, 6, 5, 7, 8};
constexpr int kHealingArtUse = 11, kAcupointUse = 10;

struct ForceRowText {
  std::string_view text;
  bool indented;
};
// Indexed by row number, like kForceUseKinds, so the two orders must stay in step: row 3 sends
// kind 6 and row 4 sends kind 5. Reordering the labels alone would make a row send another row's
// use.
constexpr ForceRowText kForceRows[] = {{"恢复精"_gbk, true},   {"恢复气"_gbk, true},   {"恢复神"_gbk, true},
                                       {"治内伤"_gbk, true},   {"施展轻功"_gbk, false}, {"内力冲穴"_gbk, false},
                                       {"内力逼毒"_gbk, false}, {"施展医术"_gbk, false}};

std::unique_ptr<TOds_UseForce>& UseForceSlot() {
  static std::unique_ptr<TOds_UseForce> window;
  return window;
}

void ForceNote(std::string_view text) { AddStageNote(text, 0); }

Bytes ForceArtName(std::uint16_t art) {
  const TLF_KFManager* arts = KFManager();
  return arts != nullptr ? arts->SkillName(art) : Bytes();
}

void SendForceUse(int kind, std::int32_t target = 0) {
  if (Tqe_MsgSender* sender = ListSender()) sender->SendUseForce(kind, static_cast<std::uint32_t>(target));
}

bool OwnManRiding() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->OwnMan != nullptr && men->OwnMan->Riding != 0;
}

// The needed amount follows the share the player has set, so a higher setting asks for more force
// before a use is let through.
bool EnoughInnerForce(const Tqe_Role& role) {
  return role.InnerForce >= InnerForceThreshold(role.InnerForceShare, role.MaxInnerForce);
}

}  // namespace

std::int32_t InnerForceThreshold(std::int32_t settingPercent, std::int32_t maxInnerForce) {
  // The product is formed in 64 bits because it could exceed 32 before the division. A setting of
  // 50 with a maximum of 3000 gives 150000 / 300 = 500; fractions are dropped.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(settingPercent) * maxInnerForce / 300);
}

std::int32_t HealingArtForceNeeded(std::int32_t level) {
  // Integer division makes steps of ten levels: level 73 gives (73 - 50) / 10 = 2, so 60 - 20 =
  // 40.
  if (level >= 50 && level <= 99) return 60 - 10 * ((level - 50) / 10);
  return level == 100 ? 10 : 0;
}

TOds_UseForce::TOds_UseForce() {
  SetBounds(300, 95, 295, 326);
  SetBorderWidth(8);
  LoadBorderStyle2();
  Picture = MenuPicture("cwugon2");
  CloseButton = &NewChild<Tqe_CloseButton>();
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->SetBounds(250, 13, 16, 16);
  // The click runs Close, which does the whole teardown including the hiding, so the button is
  // told not to hide its owner.
  CloseButton->HidesOwner = false;
  CloseButton->OnClick = BoundTo(this, &TOds_UseForce::Close);
  SetVisible(false);
}

// Rebuilds the row layout from the role's present skills. With both optional rows the healing art
// is row 8 and the acupoint row 9, LastRow being 9; with the acupoint row alone it moves up to 8.
// Without a role the eight fixed rows remain.
void TOds_UseForce::Open() {
  ArtRow = kNoRow;
  AcupointRow = kNoRow;
  LastRow = kFixedLastRow;
  if (const Tqe_Role* role = Role()) {
    if (role->TestSkillLevel(kHealingArt, kLeastHealingArtLevel, 2)) {
      ++LastRow;
      ArtRow = kFixedLastRow + 1;
    }
    if (role->TestSkillLevel(kAcupointArts[0], kLeastAcupointLevel, 2) ||
        role->TestSkillLevel(kAcupointArts[1], kLeastAcupointLevel, 2)) {
      ++LastRow;
      // The healing art is tested first, since the place of this row depends on whether that one
      // exists.
      AcupointRow = ArtRow == kNoRow ? kFixedLastRow + 1 : kFixedLastRow + 2;
    }
  }
  SetVisible(true);
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(this);
    m->SetModal(true, this);
  }
}

// Takes screen coordinates. Left and top edges belong to a row, right and bottom edges do not, the
// same box that Paint fills for the hovered row. Rows past LastRow are not tested, so an optional
// row that is absent cannot be hit.
std::uint16_t TOds_UseForce::RowAt(std::int32_t x, std::int32_t y) const {
  if (x < Left + kForceRowLeft || x >= Left + kForceRowRight) return kNoRow;
  for (std::uint16_t row = 0; row <= LastRow; ++row) {
    const std::int32_t top = Top + kForceRowTop + kForceRowStep * row;
    if (y >= top && y < top + kForceRowHeight) return row;
  }
  return kNoRow;
}

void TOds_UseForce::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Form::MouseLeftDown(shift, x, y);
  ChosenRow = RowAt(x, y);
  // A press beside the rows leaves the window open and modal.
  if (ChosenRow == kNoRow) return;
  // Modality is given up before the row runs, because the acupoint row needs the player to click a
  // character outside this window.
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetModal(false, this);
  HandleRow(ChosenRow);
}

bool TOds_UseForce::Refused(std::uint16_t row) {
  // Dereferenced without a test: HandleRow has already returned if there is no role. UseHealingArt
  // and PickPatient rely on the same check.
  const Tqe_Role& role = *Role();
  // Shows the notice and yields true, so that a failed check can report and refuse in one return
  // statement.
  const auto refuse = [](std::string_view text) {
    ForceNote(text);
    return true;
  };
  switch (row) {
    case 3:
      if (role.EquippedArts[kInnerForceSlot] == 0) return refuse("请在武功灯笼先指定使用内功"_gbk);
      if (!EnoughInnerForce(role)) return refuse("内力不足"_gbk);
      return false;
    case 4:
      if (OwnManRiding()) return refuse("带马时无法使用"_gbk);
      // Light-foot asks for some inner force above 0, not for the share-based threshold of rows 3,
      // 5 and 6.
      if (role.InnerForce == 0) return refuse("内力不足"_gbk);
      if (role.BasicSkills[kLightFootBasicSkill].Level < kLeastLightFootLevel) return refuse("轻功等级不足"_gbk);
      return false;
    case 5:
    case 6:
      // The && keeps the notice from appearing when there is enough force, as refuse is then not
      // called.
      return !EnoughInnerForce(role) && refuse("内力不足"_gbk);
    default:
      return false;
  }
}

void TOds_UseForce::UseHealingArt() {
  Tqe_Role& role = *Role();
  // Levels outside 50 to 100 give 0, which makes the force check pass for a role whose force is
  // not negative.
  const std::int32_t needed = HealingArtForceNeeded(role.SkillLevel(kHealingArt));
  if (role.InnerForce < needed)
    return ForceNote(Bytes("内力需要 "_gbk) + std::to_string(needed) + " " + Bytes("以上"_gbk));
  if (role.EquippedArts[kInnerForceSlot] != kHealingArt)
    return ForceNote(Bytes("尚未装备"_gbk) + ForceArtName(kHealingArt));
  SendForceUse(kHealingArtUse);
  ForceNote(ForceArtName(kHealingArt) + Bytes("调理紊乱的真气"_gbk));
  // The local value is lowered at once, without waiting for an answer. The check above has made
  // sure that it does not drop below zero.
  role.InnerForce -= needed;
}

// The requirements form one chain, so the player sees the notice of the first that fails and
// nothing is armed. Either acupoint art in the inner-force slot will do, but the slot after it
// must hold the partner art. Without a cursor the result is false and no notice appears.
bool TOds_UseForce::PickPatient() {
  const Tqe_Role& role = *Role();
  const std::uint16_t force = role.EquippedArts[kInnerForceSlot];
  if (role.HasArt(kAcupointArts[0]) && role.SkillLevel(kAcupointArts[0]) < kLeastAcupointLevel)
    ForceNote("10级以上才能使用"_gbk);
  else if (role.CompareSkillLevel(kAcupointPartnerArt, 1, kLeastAcupointLevel))
    ForceNote(ForceArtName(kAcupointPartnerArt) + Bytes("需10级以上"_gbk));
  else if (force != kAcupointArts[0] && force != kAcupointArts[1])
    ForceNote(Bytes("尚未装备"_gbk) + ForceArtName(kAcupointArts[0]));
  else if (role.EquippedArts[kAfterInnerForceSlot] != kAcupointPartnerArt)
    ForceNote(Bytes("尚未装备"_gbk) + ForceArtName(kAcupointPartnerArt));
  else if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->SetKind(kPatientCursor);
    // The window can be gone before the player clicks, so the action holds a weak handle and does
    // nothing once the window has been freed.
    cursor->ArmAction([handle = WeakHandle<TOds_UseForce>(this)](std::int32_t, platform::ShiftState) {
      if (TOds_UseForce* window = handle.get()) window->TargetPicked();
    });
    ForceNote("选择需要医治内伤的人"_gbk);
    // Hidden but neither closed nor removed: the slot keeps owning it, and PaintAndHitTest goes on
    // watching the cursor.
    SetVisible(false);
    WaitingForPatient = true;
    return true;
  }
  return false;
}

void TOds_UseForce::HandleRow(std::uint16_t row) {
  Tqe_Role* role = Role();
  if (role == nullptr) return Close();
  // An optional row that is missing holds kNoRow, a value MouseLeftDown filters out, so a click
  // cannot match it here. This row returns early because an armed pick must not be followed by
  // Close.
  if (row == AcupointRow) {
    if (!PickPatient()) Close();
    return;
  }
  if (row == ArtRow) {
    UseHealingArt();
  } else if (row == kFixedLastRow) {
    role->BeginHealingForce();
  } else if (row < kFixedLastRow && !Refused(row)) {
    // With art 1305 in the light-foot slot, row 4 sends a different command with sub code 43 in
    // place of use kind 5. The checks in Refused have been passed by then in both cases.
    if (row == 4 && role->EquippedArts[kLightFootSlot] == kLightFootLeapArt) {
      Close();
      if (Tqe_MsgSender* sender = ListSender()) sender->SendCmd153Value(kLightFootLeapSubCode, 0);
      return;
    }
    // Row 7 and the optional rows were handled above, so the index stays within the seven entries.
    SendForceUse(kForceUseKinds[row]);
  }
  Close();
}

void TOds_UseForce::TargetPicked() {
  // The cursor's pick ends here; the window goes with the next frame's look at the cursor, so the
  // armed action is not dropped while it runs.
  WaitingForPatient = false;
  const Tqe_MenuHandler* menus = MenuHandler();
  // The object under the mouse can be something other than a character, in which case the cast
  // gives null. A character that the player manager does not know is passed over too; the pick is
  // over all the same and nothing is sent.
  const auto* man = menus != nullptr ? dynamic_cast<const Tqe_Man*>(menus->Hit) : nullptr;
  const Tqe_PlayerManager* players = PlayerManager();
  if (man != nullptr && players != nullptr && players->IndexOfId(static_cast<std::int32_t>(man->Id)) >= 0)
    SendForceUse(kAcupointUse, static_cast<std::int32_t>(man->Id));
}

void TOds_UseForce::Close() {
  // The slot is emptied on the first call, so a second one stops here. From then on UseForceWindow
  // gives null and a new window may be opened, although this object still exists until the queue
  // frees it.
  if (UseForceSlot().get() != this) return;
  std::unique_ptr<TOds_UseForce> self = std::move(UseForceSlot());
  Tqe_MenuHandler* m = MenuHandler();
  if (m == nullptr) return;
  m->SetModal(false, this);
  m->RemoveWindow(this);
  // Closing runs inside the window's own press or button: freed after the frame.
  m->QueueFree(std::move(self));
}

void TOds_UseForce::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 100, Top + 35, "施展内功"_gbk, LineLook(kForceTitleGreen, 100));
}

void TOds_UseForce::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) {
    // The patient's pick ended, or the player dropped the cursor (a right press): the hidden
    // window goes, so that the command can open it again.
    Tqe_Cursor* cursor = GameCursor();
    // As long as the wait is on and the cursor is still armed with the patient kind, the hidden
    // window just stays. A change of either means that the pick has ended.
    if (WaitingForPatient && cursor != nullptr && cursor->Kind == kPatientCursor && cursor->Armed) return;
    // After a finished pick the action is taken off the cursor here. If the flag is still set, the
    // cursor was dropped or put to another use, and it is left as it is.
    if (cursor != nullptr && !WaitingForPatient) cursor->CancelAction();
    Close();
    return;
  }
  Paint();
  const std::uint16_t hover = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  for (std::uint16_t row = 0; row <= LastRow; ++row) {
    const std::int32_t top = Top + kForceRowTop + kForceRowStep * row;
    Bytes label;
    bool indented = false;
    if (row <= kFixedLastRow) {
      label = Bytes(kForceRows[row].text);
      indented = kForceRows[row].indented;
    } else if (row == ArtRow) {
      label = ForceArtName(kHealingArt);
      // The healing art is indented like the restoring rows, while the acupoint row in the branch
      // below starts at the left edge.
      indented = true;
    } else {
      label = Bytes("点穴疗伤"_gbk);
    }
    if (row == hover)
      FillBox(GameBackSurface(), Left + kForceRowLeft, top, Left + kForceRowRight, top + kForceRowHeight, kForceHoverBox);
    DrawSmallText(Left + (indented ? kForceIndentedLeft : kForceRowLeft), top, label,
                  LineLook(row == hover ? kForceHoverText : kForceRowBlue, 100));
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_UseForce* UseForceWindow() { return UseForceSlot().get(); }

void OpenUseForceWindow() {
  if (UseForceSlot() != nullptr) return;
  UseForceSlot() = std::make_unique<TOds_UseForce>();
  // Added to the handler before Open, which sets focus and modality on it.
  if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(UseForceSlot().get());
  UseForceSlot()->Open();
}

}  // namespace xv
