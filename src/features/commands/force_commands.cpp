// Tab 3: inner-force practice and use, martial-arts practice, the rapport between two
// characters, the two binding talismans and self-castration.
#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "features/commands/command_checks.h"
#include "features/commands/command_world.h"
#include "features/commands/commands.h"
#include "features/commands/rov_three_turn_wugon.h"
#include "messages/rule_checks.h"
#include "resources/script_setting.h"
#include "screens/command_restrictions.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_cursor.h"
#include "windows/jpg_anim.h"
#include "windows/ods_drill_wugon.h"
#include "windows/ods_use_force.h"
#include "windows/option_dialogs.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"

namespace xv::commands {
namespace {

using namespace xv::literals;

constexpr std::uint32_t kForcePracticeGapMs = 5000;
// The limits are compared in different ways. Qi and the two talisman values are refused with <=,
// so 12, 30 and 40 are the least that pass; kMinUseForce is refused with <, so 20 itself passes.
constexpr std::int32_t kMinQi = 11, kMinUseForce = 20, kMakeForce = 29, kUndoForce = 39;
constexpr std::int32_t kTalismanArtLevel = 60;
constexpr std::int32_t kNoStudyScene = 1802;
constexpr std::int32_t kUndoCursor = 6, kRapportCursor = 7;
constexpr int kFirstAppraisal = 12, kSecondAppraisal = 23;

// The two talisman kinds: either art at level 60, the cursor of their making.
struct Talisman {
  std::uint16_t arts[2];
  std::int32_t cursor;
};
constexpr Talisman kFirstTalisman{{3607, 3616}, 40}, kSecondTalisman{{1331, 1337}, 41};

const CommandWorldPorts& ForcePorts() { return CommandWorldPortSet(); }

// Without a scene port the fallback is "not busy", while the missing port for the chosen inner
// force below falls back to "none chosen" and so refuses.
bool Busy() { return CursorKind() != 0 || PortOr<bool>(ForcePorts().sceneBusy, false); }
bool NoInnerForceChosen() { return PortOr<std::uint16_t>(ForcePorts().chosenInnerForce, 0) == 0; }
// A missing role reads as 0, which fails each of the inner-force minimums.
std::int32_t OwnInnerForce() { return OwnRole() != nullptr ? OwnRole()->InnerForce : 0; }

// Current below half of the maximum (an empty maximum counts as below).
bool BelowHalf(std::int64_t current, std::int64_t maximum) { return maximum <= 0 || 2 * current < maximum; }
// Either value below half is enough to refuse, and so is a missing role. Doubling the current
// value avoids the rounding of a halved maximum: 50 of 100 passes, 50 of 101 does not.
bool LowVigourOrSpirit() {
  const Tqe_Role* role = OwnRole();
  return role == nullptr || BelowHalf(role->Jing, role->MaxJing) || BelowHalf(role->Shen, role->MaxShen);
}

// One of the two arts is enough. Without the hook the answer is no, so both making and undoing are
// refused.
bool KnowsTalismanArt(const Talisman& t) {
  const auto& test = RoleHookSet().testSkillLevel;
  if (!test) return false;
  return test(t.arts[0], kTalismanArtLevel, 2) || test(t.arts[1], kTalismanArtLevel, 2);
}

// The palm art's level is too low: the notice names the first art of the kind.
Check ArtRequirement(const Talisman& t) {
  if (KnowsTalismanArt(t)) return Passed();
  const auto& name = RoleHookSet().skillName;
  // The check row keeps a view: the text lives until the next command asks.
  static Bytes notice;
  // Without the name hook the notice is just the ending about the level. A second call overwrites
  // the text, so two such notices cannot be held at once.
  notice = (name ? name(t.arts[0]) : Bytes()) + Bytes("等级不足"_gbk);
  return RefuseIf(true, notice);
}

// Both actions keep a reference to `t` and outlive this call, so it must be a constant of static
// storage such as the two above; a temporary would leave them dangling.
void RegisterTalisman(std::int32_t make, std::int32_t undo, const Talisman& t) {
  RegisterCommandAction(make, [&t](Tqe_CommandForm&) {
    if (Refused({SilentIf(IsStaffId(OwnId())), ArtRequirement(t),
                 RefuseIf(OwnInnerForce() <= kMakeForce, "内力不足"_gbk)}))
      return;
    // Making arms the cursor and target mode but sets no pick handler here; the port gets the
    // frame time as the start of the making.
    ArmCommandCursor(t.cursor);
    if (Tqe_Cursor* cursor = GameCursor()) cursor->SetTargetMode(true);
    if (const auto& begin = ForcePorts().beginTalismanMaking) begin(FrameNow());
  });
  // Undoing checks no staff rule; its pick appraises the clicked character (0x94 12 or 23).
  RegisterCommandAction(undo, [&t, undo](Tqe_CommandForm&) {
    if (Refused({ArtRequirement(t), RefuseIf(OwnInnerForce() <= kUndoForce, "内力不足"_gbk)})) return;
    // The undo number is copied into the pick because the pick runs later: 3008 leads to sub-code
    // 12, the other one to 23. The form is fetched anew at the click.
    ArmPick(kUndoCursor, [undo](HitObject* hit, std::int32_t) {
      OnPickAppraiseTarget(CommandForm(), hit, undo == 3008 ? kFirstAppraisal : kSecondAppraisal);
    });
  });
}

void RegisterPractice() {
  RegisterCommandAction(3000, [](Tqe_CommandForm&) {
    Tqe_Cursor* cursor = GameCursor();
    // 0 stands for "not practised yet", and also for a missing cursor, so in both cases the
    // waiting time is not checked. After practice at 20000 a try at 24999 is dropped and one at
    // 25000 goes on.
    const std::uint32_t last = cursor != nullptr ? cursor->ForcePracticeTime : 0;
    // All checks in the braces are evaluated before Refused is entered, so none may rely on an
    // earlier one having passed. That is why the Qi check tests the role for null itself.
    if (Refused({SilentIf(IsStaffId(OwnId())), SilentIf(Busy()),
                 SilentIf(last != 0 && FrameNow() - last < kForcePracticeGapMs),
                 RefuseIf(NoInnerForceChosen(), "请在武功灯笼先指定使用内功"_gbk),
                 RefuseIf(SceneMode() == 2 || SceneMode() == 3, "战斗中不得执行本指令"_gbk),
                 RefuseIf(OwnRole() == nullptr || OwnRole()->Qi <= kMinQi, "气不足"_gbk),
                 RefuseIf(LowVigourOrSpirit(), "精或神比例不足"_gbk),
                 RefuseIf(!PortOr<bool>(ForcePorts().hasBasicInnerForce, false), "基本内功不足"_gbk)}))
      return;
    // Stored only once the checks have passed, so a refused try does not lengthen the wait.
    if (cursor != nullptr) cursor->ForcePracticeTime = FrameNow();
    if (Tqe_MsgSender* sender = Sender()) sender->SendUseForce(1, 0);
  });
  RegisterCommandAction(3001, [](Tqe_CommandForm&) {
    if (Refused({RefuseIf(IsSkill10718(OwnMapNumber()), "此场景不得执行本指令！"_gbk), SilentIf(IsStaffId(OwnId())),
                 RefuseIf(SceneNumber() == kNoStudyScene, "此处无法修练武功"_gbk), SilentIf(Busy())}))
      return;
    // With automatic study on, the three-turn window takes the place of the drill window's skill
    // list.
    if (PortOr<bool>(ForcePorts().autoStudy, false)) {
      TRov_ThreeTurnRoleWugon::Open();
      return;
    }
    CreateDrillWindow().ShowSkillList(0);
  });
  RegisterCommandAction(3002, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(IsStaffId(OwnId()))})) return;
    OpenInpowerForm();
  });
  RegisterCommandAction(3003, [](Tqe_CommandForm&) {
    // The last check keeps a second use-force window from being opened over the first.
    if (Refused({SilentIf(IsStaffId(OwnId())), SilentIf(Busy()),
                 RefuseIf(OwnInnerForce() < kMinUseForce, "内力需20点以上"_gbk),
                 RefuseIf(NoInnerForceChosen(), "请在武功灯笼先指定使用内功"_gbk), SilentIf(UseForceWindow() != nullptr)}))
      return;
    OpenUseForceWindow();
  });
}

void RegisterRapport() {
  RegisterCommandAction(3004, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(IsStaffId(OwnId()))})) return;
    ArmPick(kRapportCursor, [](HitObject* hit, std::int32_t) { OnRapportTarget(hit); });
  });
  RegisterCommandAction(3005, [](Tqe_CommandForm&) {
    if (Tqe_OKCancelForm* ask = OKCancelForm())
      ask->AskWithTag("您确定要取消合体对象"_gbk, 0, [](bool ok, std::int32_t) { OnCancelRapportConfirmed(ok); });
  });
  RegisterCommandAction(3006, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(IsStaffId(OwnId()))})) return;
    // Byte 3 goes out at once, without a question; the cancelling in OnCancelRapportConfirmed uses
    // the same message with byte 4.
    if (Tqe_MsgSender* sender = Sender()) sender->SendCmd144Byte(3);
  });
  RegisterCommandAction(3011, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(IsStaffId(OwnId()))})) return;
    // Simplified mode goes straight to the warning; otherwise the window waits for the pictures'
    // finish callback.
    if (IsSimplifiedMode(false)) return OpenCastration();
    PlayJpgAnim(0).OnFinished = [](std::size_t) { OpenCastration(); };
  });
}

}  // namespace

// Both ways through command 3011 end here, so the checks on the character stand here once. In the
// mode with pictures they run after the pictures.
void OpenCastration() {
  constexpr std::uint8_t kMale = 1;
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  if (role->Sex != kMale) return Note("女生无法使用此功能"_gbk);
  if (role->Castration != 0) return Note("你已自宫过了"_gbk);
  OpenRegistered(RegisteredWindow::CastrateInfo, "Tmir_CastrateInfo");
}

void OnRapportTarget(HitObject* hit) {
  // The cast gives null for a hit that is no man as well as for no hit at all, and either click is
  // ignored.
  auto* man = dynamic_cast<Tqe_Man*>(hit);
  if (man == nullptr) return;
  const std::int32_t target = man->SoloTargetId(OwnId());
  // -1 means there is no target to ask, so nothing is sent.
  if (target == -1) return;
  if (Tqe_MsgSender* sender = Sender()) sender->SendCmd144(static_cast<std::uint32_t>(target));
}

void OnCancelRapportConfirmed(bool ok) {
  if (!ok) return;
  if (Tqe_MsgSender* sender = Sender()) sender->SendCmd144Byte(4);
}

void OnSelfCastrationConfirmed(Tqe_CommandForm& form, bool ok) {
  // Goes by the command number instead of calling OpenCastration, so that the staff check and the
  // pictures of 3011 apply here too.
  if (ok) form.RunCommand(3011);
}

void RegisterForceCommands() {
  RegisterPractice();
  RegisterRapport();
  // RegisterTalisman compares the undo number with 3008 to choose the sub-code, so a renumbering
  // here must be made there as well.
  RegisterTalisman(3007, 3008, kFirstTalisman);
  RegisterTalisman(3009, 3010, kSecondTalisman);
}

}  // namespace xv::commands
