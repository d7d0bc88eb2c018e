/*
 * Decides from a snapshot of what was running which activity a resume record describes, and which
 * cursor belongs to that record's type. The functions keep no state of their own; the result lies
 * in the caller's record, whose Type later selects the cursor.
 */
#include "client/resume_activity.h"

namespace xv {
namespace {

constexpr std::uint8_t kWorkingKind = 5;
constexpr std::uint16_t kLowestSkillItem = 63182;
constexpr std::uint16_t kHighestSkillItem = 63511;

// The resume type of an own action state on the map; 0 for none.
std::uint8_t TypeOfActionState(std::uint8_t state) {
  // States 3 and 4 keep their number, while 5 becomes type 2 and 6 becomes type 5.
  switch (state) {
    case 3: return 3;
    case 4: return 4;
    case 5: return 2;
    case 6: return 5;
    default: return 0;
  }
}

}  // namespace

std::string_view ResumeCursorFile(std::uint8_t type, std::uint16_t toolItem) {
  switch (type) {
    case 2: return "cursor\\cur08_03.ani";
    case 3: return "cursor\\cur01_03.ani";
    case 4:
      return toolItem == 45002 || toolItem == 45405 || toolItem == 45425 ? "cursor\\cur14_02.ani" : "cursor\\cur43_01.ani";
    case 5: return "cursor\\cur12_02.ani";
    default: return {};
  }
}

// Type 4 depends on TimedMode, so the record must be filled before this is asked.
bool ResumeShowsCursorAtOnce(const ResumeActivityRecord& r) {
  return r.Type == 2 || r.Type == 3 || r.Type == 5 || (r.Type == 4 && r.TimedMode == 0);
}

// The record is not emptied first: fields that no branch writes keep their values, and flags are
// only added.
bool FindActivityToResume(const RunningActivities& now, ResumeActivityRecord& record, bool& switchDrillAutoOn) {
  bool result = false;
  switchDrillAutoOn = false;
  const auto mapAction = [&] {
    record.Type = TypeOfActionState(now.actionState);
    if (record.Type == 4) record.OwnShip = now.ownShipIsOwn ? 1 : 0;
    // A map action is an activity to take up again: the scene-ready handling resumes types 2..5.
    result = record.Type != 0;
  };
  // The first matching branch wins, so their order is the priority. A carried cursor item with an
  // unmapped state gives no result, and the skill branches are then not looked at.
  if (now.drillWindow && now.drillAuto && !now.drillStopped) {
    record.Type = 1;
    result = true;
  } else if (now.workKind == kWorkingKind && now.ownPlayerListed) {
    mapAction();
    record.Value = 0;
  } else if (now.cursorCarries) {
    mapAction();
    if (result) {
      record.ActivityKind = now.cursorKind;
      record.TimedMode = now.cursorTimed;
      record.Value = now.cursorItem;
    }
  } else if (now.skillRunning) {
    record.ActivityKind = now.skillMode;
    if (now.skillMode == 2) {
      record.Type = 8;
      // An item id from 63182 to 63511 is stored itself; for any other id the skill byte takes its
      // place.
      record.Value = now.skillItem >= kLowestSkillItem && now.skillItem <= kHighestSkillItem ? now.skillItem : now.skillByte;
      record.Parameter = now.skillValue;
    } else {
      record.Type = 6;
      record.ItemId = now.menuItemId;
    }
    if (now.ownPracticeFlag) record.Flags |= ResumeActivityRecord::kSelfPractice;
    result = true;
  } else if (now.secondRunning) {
    record.Type = 7;
    record.Value = now.secondValue;
    record.Parameter = now.secondParameter;
    result = true;
  }
  // Stands outside the chain and overrides its type: a running mode 2 skill sets type 8, which
  // becomes 1 here, while its Value and Parameter stay.
  if (now.drillWindow && now.ownPracticeFlag && !now.drillStopped) {
    record.Type = 1;
    switchDrillAutoOn = true;
    record.Practice = 1;
    record.Flags |= ResumeActivityRecord::kSelfPractice;
    result = true;
  }
  if (result && now.skillSubMode == 1) record.Flags |= ResumeActivityRecord::kSubModeOne;
  if (result && now.skillSubMode == 2) record.Flags |= ResumeActivityRecord::kSubModeTwo;
  if (result && now.skillSubMode != 0)
    for (std::size_t i = 0; i < record.Records.size(); ++i)
      if (now.skillRecords[i].ItemId != 0) record.Records[i] = now.skillRecords[i];
  // This flag is recorded even when there is no result, and does not make one.
  if (now.skillFlag) record.Flags |= ResumeActivityRecord::kSkillFlag;
  // This flag alone makes a result, with Type still 0. HandleSceneReady therefore tests Flags as
  // well as Type.
  if (now.ownSecondFlag) {
    record.Flags |= ResumeActivityRecord::kSecondActivity;
    record.PetValue = now.skillSecondByte;
    result = true;
  }
  return result;
}

}  // namespace xv
