// Message 185 sub-codes 12..28: the master and apprentice relation. Requests to take or become
// an apprentice and their answers, the master's teaching offer (arts, levels, learning limits and
// introduction), warning letters, expulsion, and the lists of the own master, apprentices and
// sect arts. The teaching windows live in a feature above; they are reached through ports.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class Tqe_StageCtrl;
struct TeachingData;

// What the stage controller keeps of the relation (the inviting master, his sect features).
struct MentorshipState {
  std::int32_t RequesterId = 0;
  // The NPC whose name the study window shows as the teacher (0 none); the master info clears it.
  std::int32_t NpcTeacherId = 0;
  Bytes RequesterName;
  std::uint8_t SectFeatureFlag = 0;
  std::array<std::int16_t, 10> SectFeatures{};
};
MentorshipState& Mentorship();

// The windows of the feature above; unset ports do nothing.
struct MentorshipPorts {
  // Learn-from-master mode: the study window made with the catalogue's study list (up to the
  // first id 0) and the own master's name as its teacher.
  std::function<void()> openStudyFromMaster;
  // Offer-view or offer mode: the offer window made (and registered) when absent, its left bar
  // sized to `count` rows.
  std::function<void(int count)> offerListFilled;
  // The offer window made when absent, then shown with the master's introduction.
  std::function<void(std::string_view intro)> showOffer;
  // Neither mode: the master's teaching window made when absent (not shown), its right bar
  // sized to `count` rows.
  std::function<void(int count)> teachListFilled;
};
MentorshipPorts& MentorshipPortSet();

// The catalogue's teaching data (a spare record while no arts catalogue exists, so the rows still
// apply).
TeachingData& Teaching();

namespace mentorship {

// Each handler takes the body after the sub-code. A body cut inside a field ends the message
// there; what was applied before stays.
void HandleTeachableArts(Tqe_StageCtrl& ctrl, std::string_view body);          // 12
void HandleBecomeApprenticeReply(Tqe_StageCtrl& ctrl, std::string_view body);  // 13
void HandleTakeApprenticeReply(Tqe_StageCtrl& ctrl, std::string_view body);    // 14
void HandleTeachingText(Tqe_StageCtrl& ctrl, std::string_view body);           // 15
void HandleApprenticeRequest(Tqe_StageCtrl& ctrl, std::string_view body);      // 16
void HandleOfferingMaster(Tqe_StageCtrl& ctrl, std::string_view body);         // 17
void HandleExpelResult(Tqe_StageCtrl& ctrl, std::string_view body);            // 18
void HandleExpelledByMaster(Tqe_StageCtrl& ctrl, std::string_view body);       // 19
void HandleWarningLetterResult(Tqe_StageCtrl& ctrl, std::string_view body);    // 20
void HandleWarningLetterReceived(Tqe_StageCtrl& ctrl, std::string_view body);  // 21
void HandleWarningCancelResult(Tqe_StageCtrl& ctrl, std::string_view body);    // 22
void HandleWarningCancelReceived(Tqe_StageCtrl& ctrl, std::string_view body);  // 23
// An art id, then (limit index, value) records into the first free limit record; with all
// sixteen in use the data is refused and logged; an index above 25 skips its record; a negative
// value ends the message.
void HandleLearningLimits(Tqe_StageCtrl& ctrl, std::string_view body);         // 24
void HandleMasterInfo(Tqe_StageCtrl& ctrl, std::string_view body);             // 25
// (26 is HandleApprenticeList, messages/apprentice_list.)
void HandleSectArts(Tqe_StageCtrl& ctrl, std::string_view body);               // 27
void HandleSectFeatures(Tqe_StageCtrl& ctrl, std::string_view body);           // 28

// The 15 basic skills: their names in index order and art ids (8001 + index, with 13 and 14
// trading places: 8015 and 8014); -1 / empty for other values.
Bytes BasicSkillName(int index);
std::uint16_t BasicArtId(int index);
int BasicIndexOf(std::uint16_t art);
// An art's name for the teaching tables: the catalogue's, a basic skill's own name when the
// catalogue has none, cut to 18 bytes.
Bytes TeachingArtName(std::uint16_t art);

// The expulsion's cut of a level: 0.8 x level to the nearest whole number.
std::uint16_t ExpelledLevel(std::uint16_t level);

}  // namespace mentorship

// Rows 12..25, 27 and 28 into the 185 table.
void RegisterMentorshipMessages();

}  // namespace xv
