// Message 181's forced renames: the server finds the own name shared with another player (31) or
// the new name already taken (29), and the player must choose another.
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "messages/rank_union.h"

namespace xv {

void RegisterRenameSubCodes() {
  using namespace xv::literals;
  SubCodeRouter& table = Activity181Router();
  table.Register(kNameTakenSubCode, [](Tqe_StageCtrl& ctrl, std::string_view) {
    Notice("此名字已有人使用"_gbk);
    ctrl.AskForcedRename();
  });
  table.Register(kForcedRenameSubCode, [](Tqe_StageCtrl& ctrl, std::string_view) { ctrl.AskForcedRename(); });
}

}  // namespace xv
