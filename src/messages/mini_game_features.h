// The sub-codes of the mini-game message (184) that belong to no game group: sky lanterns,
// figure changes, the waist pouch, the medicine box, the storage bag, practice and point removal,
// quizzes and the windows and managers they open.
#pragma once

#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

void RegisterMiniGameFeatureSubCodes(SubCodeRouter& router);

void HandleSkyLantern(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleCastrationResult(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleFigureChanges(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleChildFigureChanges(Tqe_StageCtrl& ctrl, std::string_view body);
void HandlePointRemovalEnd(Tqe_StageCtrl& ctrl, std::string_view body);
void HandlePointRemovalStart(Tqe_StageCtrl& ctrl, std::string_view body);
void HandlePointPillResult(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleBattleGainText(Tqe_StageCtrl& ctrl, std::string_view body);

}  // namespace xv
