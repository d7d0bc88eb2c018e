// Message 50's sub-codes 79, 81 and 85: the attribute-weapon effects on the running battle's
// fighters.
#pragma once

#include <functional>

namespace xv {

class SubCodeRouter;
class TGU_Fight;

// The command menu's availability rebuilt when the own fighter's attribute effects change (the
// battle's command rules fill it).
std::function<void(TGU_Fight& fight)>& AttributeEffectCommandRebuild();
// One of the own fighter's four attribute-weapon effects runs.
bool OwnAttributeEffectRunning(const TGU_Fight& fight);
void RegisterAttributeEffectSubCodes(SubCodeRouter& router);

}  // namespace xv
