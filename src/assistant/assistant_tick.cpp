// The assistant's per-frame work: the in-battle rules (rest and five item rules, paced by the
// detection interval), the two timed uses, the travel lock, synthesis and the top-up pacer.
#include <algorithm>
#include <limits>

#include "assistant/assistant_ports.h"
#include "assistant/batch_top_up.h"
#include "assistant/plug_in.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint32_t kRestPaceMs = 500;
constexpr int kArenaScene = 2807, kArenaKind = 12, kArenaVariant = 3;
constexpr std::int32_t kArenaCode = 100;
constexpr double kRestFloor = 0.2;

// A field's number as a pace in milliseconds: negative numbers (pasted text) pace nothing.
std::uint32_t TickPace(std::int64_t ms) {
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(ms, 0, std::numeric_limits<std::uint32_t>::max()));
}

// A pool with a maximum of 0 counts as below any share of it.
bool TickBelowShare(double value, double maximum) { return maximum <= 0 || value / maximum < kRestFloor; }

std::int64_t RuleValue(AssistantRule rule, const Tqe_Role& role) {
  switch (rule) {
    case AssistantRule::HitPoints: return role.Qi;
    case AssistantRule::InnerForce: return role.InnerForce;
    case AssistantRule::KillingIntent: return role.EvilAura;
    case AssistantRule::Vigour: return role.Jing;
    case AssistantRule::Spirit: return role.Shen;
    default: return 0;
  }
}

}  // namespace

void TForm3::AssistantTick() {
  if (!AssistantEnabled()) return;
  MedicineTick();
  TravelUnlockTick();
  SynthesisTick();
  if (topUp_ != nullptr) topUp_->Pace();
}

void TForm3::UseRuleItem(AssistantRule rule, bool use) {
  const AssistantRuleControls& rc = RuleControls(rule);
  const AssistantPorts& ports = AssistantPortSet();
  const std::uint16_t id = ItemOfList(rc.list);
  std::int32_t count = 0;
  if (id > 0) {
    count = ports.countItem ? ports.countItem(id) : 0;
    if (use && count > 0) {
      if (ports.useItemById) ports.useItemById(rc.useKind, id);
      --count;  // the expected count; the item lists change when the server answers
    }
  }
  ShowItemCount(rc.label, count);
  if (count == 0) window_.SetChecked(rc.box, false);
}

bool TForm3::MayRest() const {
  const AssistantPorts& ports = AssistantPortSet();
  const std::optional<AssistantBattle> battle = ports.battle ? ports.battle() : std::nullopt;
  if (!battle) return true;
  const std::int32_t scene = ports.sceneNumber ? ports.sceneNumber() : 0;
  return !(battle->kind == kArenaKind && battle->variant == kArenaVariant && battle->code == kArenaCode &&
           scene == kArenaScene);
}

void TForm3::MedicineTick() {
  const AssistantPorts& ports = AssistantPortSet();
  const Tqe_Role* role = ports.role ? ports.role() : nullptr;
  const std::optional<AssistantBattle> battle = ports.battle ? ports.battle() : std::nullopt;
  if (role != nullptr && battle && battle->side1Count != 0 && detectionWatch_.Passed(TickPace(window_.Number("Edit1")))) {
    detectionWatch_.Start();
    if (window_.IsChecked("CheckBox1") && !window_.IsEmpty("Edit3") && !window_.IsEmpty("Edit2") && MayRest()) {
      if (window_.Number("Edit3") > role->MaxQi) window_.SetText("Edit3", "");
      if (window_.Number("Edit2") > role->Qi) {
        if (TickBelowShare(role->Jing, role->MaxJing) || TickBelowShare(role->Shen, role->MaxShen)) {
          window_.SetChecked("CheckBox1", false);
        } else if (restWatch_.Passed(kRestPaceMs)) {
          restWatch_.Start();
          if (ports.rest) ports.rest();
        }
      }
    }
    for (AssistantRule rule : {AssistantRule::HitPoints, AssistantRule::InnerForce, AssistantRule::KillingIntent,
                               AssistantRule::Vigour, AssistantRule::Spirit}) {
      const AssistantRuleControls& rc = RuleControls(rule);
      if (window_.IsChecked(rc.box) && !window_.IsEmpty(rc.threshold) &&
          window_.Number(rc.threshold) > RuleValue(rule, *role))
        UseRuleItem(rule, true);
    }
  }
  TimedUse(AssistantRule::Timed1, timed1Watch_);
  TimedUse(AssistantRule::Timed2, timed2Watch_);
}

void TForm3::TimedUse(AssistantRule rule, TlfTime_New& watch) {
  const AssistantRuleControls& rc = RuleControls(rule);
  // Seconds too many for 32-bit milliseconds wait the longest pace there is.
  if (!watch.Passed(TickPace(static_cast<std::int64_t>(window_.Number(rc.threshold)) * 1000))) return;
  watch.Start();
  if (window_.IsChecked(rc.box) && !window_.IsEmpty(rc.threshold)) UseRuleItem(rule, true);
}

void TForm3::RefreshCounts() {
  for (int r = 0; r < kAssistantRules; ++r) UseRuleItem(static_cast<AssistantRule>(r), false);
  detectionWatch_.Start();
  timed1Watch_.Start();
  timed2Watch_.Start();
  restWatch_.Start();
  ShowMaterialCount();
  synthesisWatch_.Start();
}

void TForm3::Button1Click() { UseListedItemNow("ComboBox6", "lbl6"); }

void TForm3::Button2Click() { UseListedItemNow("ComboBox7", "lbl7"); }

// The buttons use one item whether or not their rule is checked, and never uncheck it.
void TForm3::UseListedItemNow(std::string_view list, std::string_view label) {
  const AssistantPorts& ports = AssistantPortSet();
  const std::uint16_t id = ItemOfList(list);
  if (id == 0) return;
  const int count = ports.countItem ? ports.countItem(id) : 0;
  if (count <= 0) return;
  if (ports.useItemById) ports.useItemById(3, id);
  ShowItemCount(label, count - 1);
}

}  // namespace xv
