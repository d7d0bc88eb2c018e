/*
 * Puts an up button, a down button and a vertical thumb on the given form, moves the caller's
 * handlers into them and returns plain pointers to the three parts.
 */
#include "ui/list_scroll_controls.h"

#include <utility>

#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_scroll_button.h"

namespace xv {

ListScrollControls AddListScrollControls(Tqe_Form& form, std::int32_t upTop, std::int32_t thumbTop,
                                         std::int32_t thumbBottom, ListScrollHandlers handlers) {
  ListScrollControls controls;
  controls.up = &AddPictureButton(form, 230, upTop, 12, 12, MenuPicture("scr007"));
  controls.up->OnClick = std::move(handlers.up);
  // The top is worked out once from the present height: a form 200 high gets it at 168, so the
  // form needs its height before this call.
  controls.down = &AddPictureButton(form, 230, form.Height - 32, 12, 12, MenuPicture("scr008"));
  controls.down->OnClick = std::move(handlers.down);
  Tqe_ScrollButton& thumb = AddVerticalThumb(form, {231, thumbTop, 10, 10, thumbBottom}, MenuPicture("scr005"),
                                             std::move(handlers.thumbMoved), std::move(handlers.thumbPlaced));
  controls.thumb = &thumb;
  return controls;
}

}  // namespace xv
