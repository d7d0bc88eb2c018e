// The sea-zone editor's mouse in scene kind 12 and its layer over the map view.
#include <utility>

#include "features/sea/sea_zone_windows.h"
#include "ui/input_dispatch.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {

void RegisterSeaZoneEditorInput() {
  SceneInput input;
  input.mouseMove = [](ShiftState, int x, int y) {
    if (TPMW_SeaZoneEdit* editor = SeaZoneEditor()) editor->SetMousePos(x, y);
  };
  input.groundClick = [](MouseButton button, ShiftState, int x, int y) {
    TPMW_SeaZoneEdit* editor = SeaZoneEditor();
    if (!editor || button != MouseButton::mbLeft) return;
    editor->WorldPress = true;
    editor->MouseDown(x, y);
  };
  input.mouseUp = [](MouseButton, ShiftState, int, int) {
    if (TPMW_SeaZoneEdit* editor = SeaZoneEditor()) editor->WorldPress = false;
  };
  // The right button ends the choice through the building window, even while it is hidden.
  input.rightPress = [](MouseButton, ShiftState shift, int x, int y) {
    if (TSea_Build* build = SeaBuildWindow()) build->MouseRightDown(shift, x, y);
  };
  RegisterSceneInput(kSceneSeaZoneEditor, std::move(input));
  MapViewLinks& links = MapViewLinkSet();
  links.drawSeaZoneEditor = [previous = links.drawSeaZoneEditor](Tqe_MapCtrl& view) {
    if (previous) previous(view);
    if (TPMW_SeaZoneEdit* editor = SeaZoneEditor()) {
      editor->DrawElements();
      editor->DrawCursor();
    }
  };
}

void ScrollSeaZoneEditor(std::uint8_t direction) {
  TPMW_SeaZoneEdit* editor = SeaZoneEditor();
  if (!editor) return;
  switch (direction) {
    case 1: editor->ScrollUp(); break;
    case 2: editor->ScrollDown(); break;
    case 3: editor->ScrollLeft(); break;
    case 4: editor->ScrollRight(); break;
    default: break;
  }
}

}  // namespace xv
