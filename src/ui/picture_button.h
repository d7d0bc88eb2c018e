// A window's picture button: made as the window's child, placed, given its picture and shown.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/picture_names.h"

namespace xv {

inline Tqe_Button& AddPictureButton(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width,
                                    std::int32_t height, std::int32_t picture) {
  Tqe_Button& button = form.NewChild<Tqe_Button>();
  button.SetBounds(left, top, width, height);
  button.Picture = picture;
  button.SetVisible(true);
  return button;
}

// The same, given the menu picture by name and left hidden: it shows and hides with its window.
inline Tqe_Button& AddMenuPictureButton(Tqe_GrBasic& parent, std::int32_t left, std::int32_t top, std::int32_t width,
                                        std::int32_t height, std::string_view picture) {
  Tqe_Button& button = parent.NewChild<Tqe_Button>();
  button.SetBounds(left, top, width, height);
  button.Picture = MenuPicture(picture);
  return button;
}

}  // namespace xv
