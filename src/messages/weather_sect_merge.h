// Message 188's weather of the current map with its lightning (64) and the merging of two sects
// (67, 68, 70..73), registered into EstateRouter().
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kWeatherSubCode = 64;
inline constexpr std::uint8_t kSectMergeAskSubCode = 67;
inline constexpr std::uint8_t kSectMergeAgreedSubCode = 68;
inline constexpr std::uint8_t kSectMergedSubCode = 70;
inline constexpr std::uint8_t kSectStoreFullSubCode = 71;
inline constexpr std::uint8_t kSectMergeVoteSubCode = 72;
inline constexpr std::uint8_t kSectMasterAgreedSubCode = 73;
// The settings' option byte that lets merge questions through.
inline constexpr std::size_t kSectMergeQuestionOption = 87;

void ReadWeather(Tqe_StageCtrl& ctrl, std::string_view body);
void AskSectMerge(Tqe_StageCtrl& ctrl, std::string_view body);
void ShowSectMergeAgreed(Tqe_StageCtrl& ctrl, std::string_view body);
void ApplySectMerged(Tqe_StageCtrl& ctrl, std::string_view body);
void ShowSectStoreTooFull(Tqe_StageCtrl& ctrl, std::string_view body);
void ShowSectMergeVote(Tqe_StageCtrl& ctrl, std::string_view body);
void ShowSectMasterAgreed(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterWeatherAndSectMergeRows(SubCodeRouter& router);

}  // namespace xv
