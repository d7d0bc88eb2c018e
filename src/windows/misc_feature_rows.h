// Message 190's own rows: the arts' loss of a fifth (3), guns loaded and unloaded (9, 10), the
// affection request, its answer, the wish for a child and the shared poses (11..15), the person
// search (17) and the item notices (19, 51).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace xv {

class Tqe_StageCtrl;

inline constexpr std::uint8_t kAffectionRequestSubCode = 11;
inline constexpr std::uint8_t kAffectionAnswerSubCode = 12;
inline constexpr std::uint8_t kAffectionPoseSubCode = 15;

// What the rows reach above the windows: the command menu's affection target armed on the
// cursor, and the pictures of the shared pose and the heart.
struct MiscFeatureLinks {
  std::function<void()> armAffectionTarget;
  std::function<void(std::int32_t manA, std::int32_t manB)> startPairPose;
  std::function<void(std::int32_t man)> showHeart;
  std::function<void(std::int32_t manA, std::int32_t manB)> endPairPose;
};
MiscFeatureLinks& MiscFeatureLinkSet();

void HandleArtsLoseAFifth(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleGunLoaded(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleGunUnloaded(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleAffectionRequest(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleAffectionAnswer(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleChildWishQuestion(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleChildWishAnswer(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleAffectionPoses(Tqe_StageCtrl& ctrl, std::string_view body);
void HandlePersonSearch(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleCandleUsedUp(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleItemAdded(Tqe_StageCtrl& ctrl, std::string_view body);
// The timed questions' answers: 0xA3 sub-code 10 (affection) or 12 (child), 1 yes, 2 no.
void OnAffectionAnswer(bool ok, std::int32_t tag);
void OnChildWishAnswer(bool ok, std::int32_t tag);
// Whether the own character takes part in a shared pose (sub-code 15, actions 2 and 3).
bool& AffectionPoseFlag();
void RegisterMiscFeatureRows();

}  // namespace xv
