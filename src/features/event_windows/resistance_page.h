// Page 4 of the character sheet (the resistances, each with a button that gives a point back)
// and the attribute-weapon lines of page 3 (proficiency, free points and the button that opens
// the point choice). They read the own character and the stage's attribute-weapon records.
#pragma once

#include <cstdint>

namespace xv {

class Tqe_InfoForm;

void DrawResistancePage(Tqe_InfoForm& sheet);
// Only for a worn attribute weapon (15901..15906) with a record of its value word; without a
// sect the lines and the button stand 17 pixels lower.
void DrawWeaponPoints(Tqe_InfoForm& sheet);
// Resistance 1..5: a resistance at 0 asks nothing; otherwise the shared yes/no question.
void AskRemoveResistancePoint(std::int32_t resistance);
// OK queues 0x31 0x1D and the resistance's number.
void RemoveResistancePoint(bool ok, std::int32_t resistance);
// The shared choice list of kind 6 with the record's id as decimal text.
void OpenWeaponPointChoice(std::int32_t recordId);

// Fills the sheet's painters and button actions of pages 3 and 4.
void ConnectResistancePage();

}  // namespace xv
