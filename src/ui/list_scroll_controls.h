// The scroll controls of the small list windows (border style 2, twelve rows or so): the up and
// down buttons ("scr007", "scr008", 12 x 12) at x 230, the down one 32 above the window's bottom,
// and the vertical thumb ("scr005", 10 x 10) at x 231 moving between two tops.
#pragma once

#include <cstdint>
#include <functional>

namespace xv {

class Tqe_Button;
class Tqe_Form;
class Tqe_ScrollButton;

struct ListScrollControls {
  Tqe_Button* up = nullptr;
  Tqe_Button* down = nullptr;
  Tqe_ScrollButton* thumb = nullptr;
};

struct ListScrollHandlers {
  std::function<void()> up, down, thumbMoved, thumbPlaced;
};

ListScrollControls AddListScrollControls(Tqe_Form& form, std::int32_t upTop, std::int32_t thumbTop,
                                         std::int32_t thumbBottom, ListScrollHandlers handlers);

}  // namespace xv
