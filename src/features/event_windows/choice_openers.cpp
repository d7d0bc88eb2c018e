// The server messages that open the numbered choice lists (169/97, 169/153, 169/154; 50/72,
// 50/94, 50/100), and the control bar's battle options of 169/111.
#include <string_view>

#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "features/event_windows/choice_lists.h"
#include "features/event_windows/choice_rows.h"
#include "messages/family_common.h"
#include "screens/qe_control_form.h"

namespace xv {
namespace {


// Passes the message body on unchanged as the kind's data string. The kind is captured by value
// because the handler outlives this call.
void OpenKindWithBody(SubCodeRouter& router, std::uint8_t subCode, std::uint8_t kind) {
  router.Register(subCode, [kind](Tqe_StageCtrl&, std::string_view body) { OpenChoiceList(kind, body); });
}

}  // namespace

void RegisterChoiceListSubCodes(SubCodeRouter& events, SubCodeRouter& activities) {
  OpenKindWithBody(events, 97, 1);
  OpenKindWithBody(events, 114, 15);
  OpenKindWithBody(events, 153, 19);
  OpenKindWithBody(events, 154, 46);
  events.Register(111, [](Tqe_StageCtrl&, std::string_view body) {
    BodyCursor in(body);
    // The two declarators are evaluated left to right, so the first byte is the reinforce flag and
    // the second the active flag.
    const std::uint8_t reinforce = in.Byte(), active = in.Byte();
    if (Tqe_ControlForm* bar = ControlForm()) {
      // Any byte other than 1 counts as off. Without a control bar the message is dropped and
      // nothing is kept for later.
      bar->ReinforceFlag = reinforce == 1 ? 1 : 0;
      bar->ActiveFlag = active == 1 ? 1 : 0;
    }
  });
  activities.Register(114, [](Tqe_StageCtrl&, std::string_view) { OpenChoiceList(30, {}); });
  activities.Register(72, [](Tqe_StageCtrl&, std::string_view body) {
    // Answer 1 opens the prize choice, 2 and 3 only show a notice, and other values are ignored.
    const std::uint8_t answer = BodyCursor(body).Byte();
    if (answer == 1) OpenChoiceList(26, {});
    if (answer == 2) choice_rows::Notice("资格不符"_gbk);
    if (answer == 3) choice_rows::Notice("已领过奖品.."_gbk);
  });
  OpenKindWithBody(activities, 94, 13);
  OpenKindWithBody(activities, 100, 16);
}

}  // namespace xv
