/*
 * Sends key and mouse events through ordered rules in which a step that takes the event returns,
 * so moving a step changes who gets the event. Focus, hit object, pop-ups, modal window and
 * held-button bits live in the Tqe_MenuHandler passed in; the shared state here is the registered
 * InputWorld, the table of scene handlers by kind and the battle hooks. MouseDown sets the held
 * bits that MouseMove reads to turn moves into drags and that MouseUp clears, and KeyDown leaves a
 * frame mark that CharInput consumes. InputWorld answers for stage, world and feature windows, and
 * its battle-control methods pass events on to the hooks.
 */
#include "ui/input_dispatch.h"

#include <map>
#include <utility>

#include "core/gbk_text.h"
#include "ui/cursor_world.h"
#include "ui/game_clock.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_pop_form.h"
#include "ui/tb_select_form.h"

namespace xv {
namespace {

using namespace xv::literals;
using platform::MouseButton;

// Not owned: SetInputWorld just stores the pointer, so the world must outlive its registration or
// be replaced by null first.
InputWorld* g_world = nullptr;

// Built at first use, so registration does not depend on start-up order. SceneFor hands out
// pointers into this map, so a running handler must not clear the table or register its own kind
// again.
std::map<int, SceneInput>& Scenes() {
  static std::map<int, SceneInput> scenes;
  return scenes;
}

// The kind's registered input when the kind is current and its handling applies now.
const SceneInput* SceneFor(std::optional<int> kind, int wanted) {
  // An empty optional differs from any int, so having no scene also ends here.
  if (kind != wanted) return nullptr;
  auto it = Scenes().find(wanted);
  if (it == Scenes().end()) return nullptr;
  // Asked at each lookup, so a kind can switch its handling on and off without registering again.
  // Callers must expect null even when the kind matches.
  if (it->second.active && !it->second.active()) return nullptr;
  return &it->second;
}

// Gives null both for no hit and for a world object; callers look at m.Hit itself to tell the two
// apart.
Tqe_GrBasic* AsWidget(HitObject* object) { return dynamic_cast<Tqe_GrBasic*>(object); }

// True implies that the optional holds a value, which is why callers may read *kind after it.
bool IsAnyOf(std::optional<int> kind, std::initializer_list<int> kinds) {
  if (!kind) return false;
  for (int k : kinds)
    if (*kind == k) return true;
  return false;
}

// Hides a pop-up and takes it out of the show queue.
void HidePopup(Tqe_MenuHandler& m, Tqe_GrBasic* popup) {
  // Leaves m.Popup and m.PopList alone: callers still compare the hit with the pop-up and hand it
  // the press after hiding, then clear the pointer themselves.
  popup->SetVisible(false);
  m.UnqueueShow(popup);
}

// Delete clears the chat log while the message window exists; true when it did.
bool ClearLogOnDelete(InputWorld& w, std::uint16_t key) {
  // Without a message window the key is not taken and goes on to the caller's later steps.
  if (key != kKeyDelete || w.MessageWindow() == nullptr) return false;
  w.ClearChatLog();
  w.Notice("荧幕对话清除"_gbk);
  return true;
}

// Nothing pasted beyond what a chat line could hold many times over.
constexpr std::size_t kMaxPastedBytes = 4096;

void GroundClick(Tqe_MenuHandler& m, InputWorld& w, std::optional<int> kind, MouseButton button,
                 ShiftState shift, int x, int y) {
  if (!kind || w.SceneInputLocked()) return;
  // The limit itself still blocks: with a guard tick of 1000, a click at 1250 is dropped and one
  // at 1251 goes on.
  if (FrameClock - m.ClickGuardTick <= kClickGuardMs) return;
  if (w.OwnCharacterBusy()) return;
  // Accepts x from 0 to 799 and y from 0 to 599, the 800 by 600 view.
  if (w.Stage() != 3 || x < 0 || y < 0 || x >= 800 || y >= 600) return;
  int mapX = 0, mapY = 0;
  // Kinds outside this list skip the refusal notice and the server-saving check as well as the map
  // conversion.
  if (IsAnyOf(kind, {kSceneTileMap, kScenePicture, kSceneHallMap, kSceneHome})) {
    if (auto refusal = w.GroundClickRefusal()) {
      w.Notice(*refusal);
      return;
    }
    if (w.ServerSaving()) return;
    mapX = x + w.MapOriginX();
    mapY = y + w.MapOriginY();
    // Moves one to the right when the sum is odd, so handlers get points whose coordinates add up
    // to an even number: origin (100, 50) and click (11, 20) give (111, 70), sum 181, which
    // becomes (112, 70).
    if (((mapX + mapY) & 1) != 0) mapX += 1;
  }
  // The sea-zone editor places by the screen point, the view's origin added by itself.
  if (kind == kSceneSeaZoneEditor) {
    mapX = x;
    mapY = y;
  }
  // Looked up directly and not through SceneFor, so the kind's `active` is not asked for a ground
  // click.
  auto it = Scenes().find(*kind);
  if (it != Scenes().end() && it->second.groundClick) it->second.groundClick(button, shift, mapX, mapY);
}

}  // namespace

// One shared record, returned by reference so that the battle menus can fill it in place.
BattleMenuInputHooks& BattleMenuInput() {
  static BattleMenuInputHooks hooks;
  return hooks;
}

bool InputWorld::BattleControlsMouseDown(int x, int y, MouseButton button) {
  const BattleMenuInputHooks& h = BattleMenuInput();
  // The press is delivered before holdsPress is asked, so the answer reflects what the press
  // itself did to the menu. Without holdsPress nothing is held.
  if (h.press) h.press(x, y, static_cast<std::uint8_t>(button));
  return h.holdsPress && h.holdsPress();
}

void InputWorld::BattleControlsMouseUp(int x, int y, MouseButton button) {
  if (const auto& release = BattleMenuInput().release) release(x, y, static_cast<std::uint8_t>(button));
}

void InputWorld::BattleControlsMouseMove(ShiftState, int x, int y) {
  if (const auto& move = BattleMenuInput().move) move(x, y);
}

void InputWorld::BattleControlsKeyDown(std::uint16_t& key) {
  // The hook takes the key by value, so it cannot change what the later key steps see, although an
  // override of this method could.
  if (const auto& down = BattleMenuInput().key) down(key);
}

// Registering a kind again replaces its whole record; handlers left unset in the new one are gone,
// not kept from the old.
void RegisterSceneInput(int sceneKind, SceneInput input) { Scenes()[sceneKind] = std::move(input); }
void ClearSceneInputs() { Scenes().clear(); }
void SetInputWorld(InputWorld* world) { g_world = world; }
InputWorld* GetInputWorld() { return g_world; }

namespace menu_input {

void KeyDown(Tqe_MenuHandler& m, std::uint16_t& key, ShiftState shift) {
  // Cleared before any return, so the mark never outlives the next key press.
  m.IntroKeyFrame.reset();
  InputWorld* w = g_world;
  if (w == nullptr || w->HandOverInProgress()) return;
  if (w->Stage() == 0) {
    w->LeaveStage();
    // Marks the frame of the key that ended the intro, so that CharInput can drop the character
    // the same key produces.
    m.IntroKeyFrame = FrameClock;
    return;
  }
  // While the map is open by its key, the next key closes it and is used up. This has to precede
  // the hot keys, or the key would also act as one. The flag is cleared even if the window is
  // gone.
  if (m.MapOpenedByKey) {
    m.MapOpenedByKey = false;
    if (Tqe_GrBasic* map = w->MapWindow()) m.QueueHide(map);
    return;
  }
  if (m.MazeMapOpen) {
    m.MazeMapOpen = false;
    if (Tqe_GrBasic* maze = w->MazeMapWindow()) m.QueueHide(maze);
    return;
  }
  if (w->AssistantHotKey(key, shift)) return;
  if (w->GameHotKeys(m, key, shift)) return;
  w->BattleControlsKeyDown(key);
  // Read after the hot keys, so a scene change made by one of them is already seen here.
  const std::optional<int> kind = w->SceneKind();
  if (const SceneInput* demo = SceneFor(kind, kSceneArtDemo); demo && demo->keyDown) demo->keyDown(key, shift);
  if (m.ModalFlag != 0) {
    Tqe_Cursor* cursor = GameCursor();
    // In modal state with a target-mode cursor, keys go to the chat input unless the shape is 3.
    // Otherwise they reach the focus only if it lies inside the modal window, and are dropped if
    // not.
    if (cursor != nullptr && cursor->TargetMode && cursor->ShapeMode != 3) {
      if (Tqe_GrBasic* chat = w->ChatInput()) {
        if (m.Focus != chat) m.SetFocusControl(chat);
        chat->KeyDown(key, shift);
      }
    } else if (m.ModalWindow != nullptr && m.Focus != nullptr && m.ModalWindow->Contains(m.Focus)) {
      m.Focus->KeyDown(key, shift);
    }
    return;
  }
  // The mini-game ends the handling whether or not it has a key handler, so late keys and text
  // inputs get nothing while it is the scene.
  if (kind == kSceneMiniGame) {
    if (const SceneInput* game = SceneFor(kind, kSceneMiniGame); game && game->keyDown) game->keyDown(key, shift);
    // Only while the game still runs: its key may have ended it.
    if (w->SceneKind() == kSceneMiniGame) ClearLogOnDelete(*w, key);
    return;
  }
  // The running battle has every key that got this far (its letters, arrows and Ctrl) before
  // the late keys and the text input see it.
  if (const SceneInput* battle = SceneFor(kind, kSceneBattle); battle && battle->keyDown) battle->keyDown(key, shift);
  if (w->LateKeys(m, key, shift)) return;
  // Outside modal state a focused widget that is not a text input gets no key press here, though
  // KeyUp does pass it the release.
  if (m.Focus != nullptr && w->IsTextInput(*m.Focus)) {
    m.Focus->KeyDown(key, shift);
    return;
  }
  // Comes after the text input, so Delete pressed while typing goes to the editor and does not
  // clear the log.
  if (ClearLogOnDelete(*w, key)) return;
  w->KeysAfterTextInput(m, key, shift);
}

void KeyUp(Tqe_MenuHandler& m, std::uint16_t& key, ShiftState shift) {
  InputWorld* w = g_world;
  if (w == nullptr) return;
  const std::optional<int> kind = w->SceneKind();
  // Ctrl and arrow releases are handled before the modal test, so a window that opened while the
  // key was down does not leave the map scrolling.
  if (key == kKeyCtrl && kind) {
    w->CtrlReleased();
    if (Tqe_Cursor* cursor = GameCursor(); cursor != nullptr && cursor->Kind == 2) cursor->SetKind(10);
  }
  if (key >= 37 && key <= 40) w->StopMapScroll();
  if (m.ModalFlag != 0) {
    if (m.ModalWindow != nullptr && m.Focus != nullptr && m.ModalWindow->Contains(m.Focus)) m.Focus->KeyUp(key, shift);
    return;
  }
  if (m.Focus != nullptr) m.Focus->KeyUp(key, shift);
  // An active battle ends the release here even if it has no keyUp handler.
  if (const SceneInput* battle = SceneFor(kind, kSceneBattle)) {
    if (battle->keyUp) battle->keyUp(key, shift);
    return;
  }
  if (const SceneInput* game = SceneFor(kind, kSceneMiniGame); game && game->keyUp) game->keyUp(key, shift);
}

void CharInput(Tqe_MenuHandler& m, std::uint16_t ch) {
  // The exchange clears the mark on the first character, whatever its frame. A character in the
  // intro key's own frame is dropped; one in a later frame is typed, and an empty mark equals no
  // frame.
  if (const std::optional<std::uint32_t> intro = std::exchange(m.IntroKeyFrame, std::nullopt); intro == FrameClock) return;
  InputWorld* w = g_world;
  if (w == nullptr || m.Focus == nullptr) return;
  if (w->IsTextInput(*m.Focus)) w->TextInputChar(*m.Focus, ch);
}

void DblClick(Tqe_MenuHandler& m) {
  InputWorld* w = g_world;
  if (w == nullptr) return;
  if (m.ModalFlag != 0) {
    Tqe_GrBasic* hit = AsWidget(m.Hit);
    // Under a modal window the double click goes to the widget hit, and only inside that window;
    // outside modal state it goes to the focus instead.
    if (m.ModalWindow != nullptr && hit != nullptr && m.ModalWindow->Contains(hit)) hit->DblClick();
    return;
  }
  // Does not end the handling: the battle or the world also gets the double click. The hit object
  // passed on may be a widget, so WorldDblClick has to tell them apart.
  if (m.Focus != nullptr) m.Focus->DblClick();
  if (const SceneInput* battle = SceneFor(w->SceneKind(), kSceneBattle)) {
    if (battle->dblClick) battle->dblClick();
    return;
  }
  if (m.Hit != nullptr) w->WorldDblClick(m.Hit);
}

void MouseMove(Tqe_MenuHandler& m, ShiftState shift, int x, int y) {
  // Done before the world is checked, so the handler's mouse position stays current even with no
  // world registered.
  m.SetMousePos(x, y);
  InputWorld* w = g_world;
  if (w == nullptr) return;
  const std::optional<int> kind = w->SceneKind();
  if (IsAnyOf(kind, {kSceneHallMap, kSceneHallEditor, kSceneHome, kSceneHomeEditor, kSceneSeaZoneEditor,
                     kSceneOwnMouse, kSceneShipInterior, kSceneLightBuilder, kSceneMiniGame})) {
    // Passing *kind as the wanted kind makes the comparison succeed, leaving just the tests for
    // registration and `active`.
    if (const SceneInput* scene = SceneFor(kind, *kind); scene && scene->mouseMove) scene->mouseMove(shift, x, y);
    if (kind == kSceneMiniGame) return;
  }
  // A held left button sends moves to the focus and not to the widget under the mouse, so a drag
  // goes on outside the widget. The hover steps below wait for the release.
  if ((m.MouseFlags & kMouseLeftHeld) != 0) {
    if (m.Focus != nullptr) m.Focus->MouseDrag(shift, x, y);
    return;
  }
  w->BattleControlsMouseMove(shift, x, y);
  if (const SceneInput* battle = SceneFor(kind, kSceneBattle); battle && battle->mouseMove)
    battle->mouseMove(shift, x, y);
  if (kind) w->AfterMouseMove(m.Hit);
}

void RouteLeftDown(Tqe_MenuHandler& m, MouseButton button, ShiftState shift, int x, int y) {
  if (Tqe_GrBasic* popup = m.Popup) {
    HidePopup(m, popup);
    // The pop-up is hidden first and then given the press; a press elsewhere closes it and carries
    // on to the widget that was hit.
    if (m.Hit == popup) {
      if (button == MouseButton::mbLeft) popup->MouseLeftDown(shift, x, y);
      m.Popup = nullptr;
      return;
    }
    m.Popup = nullptr;
  }
  // One button at a time: a left press during a held right button is ignored, and step 15 of
  // MouseDown does the reverse.
  if ((m.MouseFlags & kMouseRightHeld) != 0) return;
  m.FocusHitWidget();
  // kMouseLeftHeld turns moves into drags; kMouseLeftUnreleased makes MouseDown and MouseUp ignore
  // the right button until the left one is let go.
  m.MouseFlags |= kMouseLeftHeld | kMouseLeftUnreleased;
  if (m.Focus != nullptr) m.Focus->MouseLeftDown(shift, x, y);
}

void ClickLookupPopList(Tqe_MenuHandler& m, MouseButton button, ShiftState shift, int x, int y) {
  Tqe_GrBasic* popup = m.Popup;
  InputWorld* w = g_world;
  if (popup == nullptr || w == nullptr) return;
  Tqe_GrBasic* hit = AsWidget(m.Hit);
  Tqe_GrBasic* thumb = w->LookupThumb(*popup);
  // The null test comes first because the lookup parts may be null too, and a press on nothing
  // would otherwise match a missing part.
  if (hit != nullptr && (hit == w->LookupUpButton(*popup) || hit == w->LookupDownButton(*popup) || hit == thumb)) {
    // The thumb needs the focus because MouseMove sends drags there; the up and down buttons get
    // the press without it.
    if (hit == thumb) m.SetFocusControl(thumb);
    m.MouseFlags |= kMouseLeftHeld | kMouseLeftUnreleased;
    if (m.Focus != nullptr) hit->MouseLeftDown(shift, x, y);
    return;
  }
  HidePopup(m, popup);
  if (m.Hit == popup && button == MouseButton::mbLeft) popup->MouseLeftDown(shift, x, y);
  m.Popup = nullptr;
}

bool ClickInCursorMode(Tqe_MenuHandler& m, MouseButton button, ShiftState shift, int x, int y) {
  InputWorld* w = g_world;
  if (w == nullptr) return false;
  Tqe_Cursor* cursor = GameCursor();
  if (cursor != nullptr && cursor->QuestionPending) {
    w->AnswerPendingQuestion();
    return true;
  }
  // The cast gives null for no hit or for something other than a button. Whichever mouse button
  // was used, the widget receives a left press.
  if (auto* pressed = dynamic_cast<Tqe_Button*>(m.Hit); pressed != nullptr && w->TakesPressInTargetMode(pressed)) {
    pressed->MouseLeftDown(shift, x, y);
    return true;
  }
  if (Tqe_GrBasic* messages = w->MessageWindow(); messages != nullptr && m.Hit == messages) {
    // In target mode a left press on the message window acts as a double click; a middle press is
    // taken with no effect.
    if (button == MouseButton::mbLeft) messages->DblClick();
    if (button == MouseButton::mbRight) messages->MouseRightDown(shift, x, y);
    return true;
  }
  // The kind is passed before it is reset below. False leaves the cursor as it was and tells the
  // caller that the press was not handled.
  if (!w->CursorModeFallback(cursor != nullptr ? cursor->Kind : 0)) return false;
  if (cursor != nullptr) {
    cursor->SetKind(0);
    cursor->SetTargetMode(false);
  }
  return true;
}

void MouseDown(Tqe_MenuHandler& m, MouseButton button, ShiftState shift, int x, int y) {
  InputWorld* w = g_world;
  if (w == nullptr || w->HandOverInProgress()) return;
  const bool left = button == MouseButton::mbLeft;
  const bool right = button == MouseButton::mbRight;
  // 1. The intro stage ends at any press.
  if (w->Stage() == 0) {
    w->LeaveStage();
    return;
  }
  // 2. Scenes that take the press first.
  const std::optional<int> kind = w->SceneKind();
  if (kind == kSceneMiniGame) {
    if (const SceneInput* game = SceneFor(kind, kSceneMiniGame); game && game->mouseDown)
      game->mouseDown(button, shift, x, y);
    return;
  }
  // This scene sees just right presses here, and neither it nor the art demo ends the press: the
  // pop-up and window steps still follow.
  if (const SceneInput* own = SceneFor(kind, kSceneOwnMouse); own && right && own->mouseDown)
    own->mouseDown(button, shift, x, y);
  if (const SceneInput* demo = SceneFor(kind, kSceneArtDemo); demo && demo->mouseDown)
    demo->mouseDown(button, shift, x, y);
  // 3. The open pop-up.
  if (Tqe_GrBasic* popup = m.Popup) {
    const PopupKind popupKind =
        dynamic_cast<const TB_SelectForm*>(popup) != nullptr ? PopupKind::DropDownList : w->KindOfPopup(*popup);
    switch (popupKind) {
      case PopupKind::LookupList:
        ClickLookupPopList(m, button, shift, x, y);
        break;
      case PopupKind::DropDownList:
        m.SelectListPress(button, shift, x, y);
        break;
      // There is no hit test: a left press anywhere is given to this pop-up, and any press closes
      // it and ends.
      case PopupKind::RankPop:
        HidePopup(m, popup);
        if (left) popup->MouseLeftDown(shift, x, y);
        m.Popup = nullptr;
        return;
      case PopupKind::Plain: {
        Tqe_GrBasic* hit = AsWidget(m.Hit);
        // Only direct children count. A left press on a deeper control, or a right press on a
        // child, closes the pop-up instead.
        if (hit != nullptr && hit != popup && hit->Parent == popup && left) {
          hit->MouseLeftDown(shift, x, y);  // a control inside the pop-up: it stays open
          return;
        }
        HidePopup(m, popup);
        if (m.Hit == popup) {
          if (left) popup->MouseLeftDown(shift, x, y);
          m.Popup = nullptr;
          return;
        }
        m.Popup = nullptr;  // the press goes on to what lies under it
        break;
      }
    }
  }
  // 4. The pop-up list: its scroll parts keep it; any other left press closes it.
  if (Tqe_GrBasic* list = m.PopList) {
    bool isThumb = false;
    if (left && IsPopListPart(*list, m.Hit, isThumb)) {
      Tqe_GrBasic* part = AsWidget(m.Hit);
      if (isThumb) m.SetFocusControl(part);
      m.MouseFlags |= kMouseLeftHeld | kMouseLeftUnreleased;
      if (m.Focus != nullptr && part != nullptr) part->MouseLeftDown(shift, x, y);
      return;
    }
    if (left) {
      HidePopup(m, list);
      if (m.Hit == list) list->MouseLeftDown(shift, x, y);
    }
    m.PopList = nullptr;
  }
  // 5. A modal window drops presses on other windows (not on the world or the ground).
  if (m.ModalFlag != 0 && m.ModalWindow != nullptr) {
    // World objects and empty ground give a null widget and pass, so steps further down check
    // ModalFlag or hand it to the world.
    Tqe_GrBasic* hit = AsWidget(m.Hit);
    if (hit != nullptr && !m.ModalWindow->Contains(hit)) return;
  }
  // 6. The battle controls.
  if (w->BattleControlsMouseDown(x, y, button) && m.ModalFlag != 0) return;
  // 7. Target mode.
  Tqe_Cursor* cursor = GameCursor();
  if (cursor != nullptr && cursor->TargetMode) {
    const std::uint8_t shape = cursor->ShapeMode;
    // Shapes 1 and 2 skip this practice rule, while the crafting rule below tests no shape. Shape
    // 3 with kind 48 and the crafting window therefore ends there, but shape 3 matching neither
    // rule goes on as an ordinary press.
    if (shape != 1 && shape != 2 && w->SelfPracticeWindowExists() && cursor->Kind == 45) {
      if (!ClickInCursorMode(m, button, shift, x, y)) w->StopSelfPractice();
      return;
    }
    if (cursor->Kind == 48 && w->CraftingWindowExists()) {
      if (!ClickInCursorMode(m, button, shift, x, y)) w->ClearCraftingWait();
      return;
    }
    if (shape != 3) {
      // The result is ignored: outside shape 3, target mode uses up the press whether or not it
      // was handled.
      ClickInCursorMode(m, button, shift, x, y);
      return;
    }
  }
  // 8. A pending work step of kind 4 is sent (which ends that work kind).
  if (cursor != nullptr && cursor->WorkKind == 4 && w->SceneWorkPending()) {
    w->SendWorkAction(3);
    cursor->WorkKind = 0;
  }
  // 9. The middle button does nothing more.
  if (button == MouseButton::mbMiddle) return;
  // 10. An armed action: a left press completes it, a right press cancels it.
  if (cursor != nullptr && cursor->Armed) {
    // Disarmed before the action runs, so an action that arms the cursor again is not undone.
    cursor->Armed = false;
    if (left) cursor->FireArmedAction(0, shift, x, y);
    if (right) cursor->CancelArmedAction();
    // The kind is read after the action. Kind 63 pressed on something other than a placed item's
    // NPC drops back to 0 and the press goes on as an ordinary one; in the other cases it ends
    // here.
    if (cursor->Kind != 63 || w->IsPlacedItemNpc(m.Hit)) return;
    cursor->SetKind(0);
  }
  // 11.-13. Windows and work that hold the mouse.
  if (w->PracticeHoldsMouse(m.Hit)) return;
  if (kind == kSceneTileMap && cursor != nullptr && cursor->Kind == 22 && w->GatheringPress(button, shift, x, y)) return;
  if (kind == kSceneTileMap && w->AdvancedWorkPress(button, shift, x, y)) return;
  // 14. Left press: focus, then the widget, a world object or the ground.
  if (left) {
    if ((m.MouseFlags & kMouseRightHeld) != 0) return;
    m.FocusHitWidget();
    m.MouseFlags |= kMouseLeftHeld | kMouseLeftUnreleased;
    // The focus comes first, then the world object, then the ground. WorldLeftPress does its work
    // inside the condition, and its empty branch exists to keep a press that an object took from
    // also becoming a ground click.
    if (m.Focus != nullptr) {
      m.Focus->MouseLeftDown(shift, x, y);
    } else if (m.Hit != nullptr && w->WorldLeftPress(m.Hit, shift, x, y, m.ModalFlag != 0)) {
    } else if (m.ModalFlag == 0) {
      GroundClick(m, *w, kind, button, shift, x, y);
    }
  }
  // 15. Right press.
  if (right) {
    if (IsAnyOf(kind, {kSceneHallEditor, kSceneHomeEditor, kSceneSeaZoneEditor})) {
      if (const SceneInput* editor = SceneFor(kind, *kind); editor && editor->rightPress)
        editor->rightPress(button, shift, x, y);
    }
    // The editors' handler above has already run; from here a right press while the left button is
    // down is dropped entirely.
    if ((m.MouseFlags & kMouseLeftUnreleased) != 0) return;
    m.MouseFlags |= kMouseRightHeld;
    Tqe_GrBasic* hit = AsWidget(m.Hit);
    if (hit != nullptr) {
      hit->MouseRightDown(shift, x, y);
    } else if (m.Hit != nullptr && w->WorldRightPress(m.Hit, shift, x, y, m.ModalFlag != 0)) {
    } else if (m.Hit == nullptr && cursor != nullptr) {
      // Reached when nothing at all was hit; a world object that declined the press does not rearm
      // the action.
      cursor->RearmLastAction();
    }
    if (hit != nullptr && w->IsTextInput(*hit)) {
      // Paste: the clipboard's bytes typed one by one into the control bar's chat input.
      if (w->IsControlBarChatInput(*hit)) {
        const Bytes text = w->ClipboardText();
        // A two-byte GBK character arrives as two calls. The cast to an unsigned byte keeps a
        // value such as 0xD6 from widening to 0xFFD6 where char is signed.
        for (std::size_t i = 0; i < text.size() && i < kMaxPastedBytes; ++i)
          w->TextInputChar(*hit, static_cast<std::uint8_t>(text[i]));
      }
      return;
    }
  }
  // 16. A map window opened by its key closes at a press on it.
  if (m.MapOpenedByKey && m.Hit != nullptr && (m.Hit == w->MapWindow() || m.Hit == w->WorldMapWindow())) {
    m.MapOpenedByKey = false;
    if (Tqe_GrBasic* map = w->MapWindow()) m.QueueHide(map);
    return;
  }
  // The hit is tested for null first because the maze window may be null as well, and two nulls
  // would compare equal; it also ensures that a real window is queued below.
  if (m.MazeMapOpen && m.Hit != nullptr && m.Hit == w->MazeMapWindow()) {
    m.MazeMapOpen = false;
    m.QueueHide(w->MazeMapWindow());
    return;
  }
  // 17. Scenes with presses of their own outside modal state.
  if (m.ModalFlag == 0 && IsAnyOf(kind, {kSceneShipInterior, kSceneLightBuilder})) {
    if (const SceneInput* scene = SceneFor(kind, *kind); scene && scene->freePress) scene->freePress(button, shift, x, y);
  }
  // 18. A press on nothing at all belongs to the scene.
  if (m.Hit != nullptr || !kind) return;
  // A left press on empty ground has already been offered to GroundClick in step 14, so a kind
  // that registers both handlers can get both calls for one press.
  if (const SceneInput* scene = SceneFor(kind, *kind); scene && scene->pressOnNothing)
    scene->pressOnNothing(button, shift, x, y);
}

void MouseUp(Tqe_MenuHandler& m, MouseButton button, ShiftState shift, int x, int y) {
  InputWorld* w = g_world;
  if (w == nullptr) return;
  // Comes before the scene and cursor rules, so the battle menus learn of the release even when a
  // later step ends it.
  w->BattleControlsMouseUp(x, y, button);
  const std::optional<int> kind = w->SceneKind();
  // Null also when the kind is registered but not active, so the uses below test it again.
  const SceneInput* scene = kind ? SceneFor(kind, *kind) : nullptr;
  if (kind == kSceneOwnMouse) {
    if (scene && scene->mouseUp) scene->mouseUp(button, shift, x, y);
    return;
  }
  if (kind == kSceneMiniGame) {
    if (button == MouseButton::mbRight) m.MouseFlags &= static_cast<std::uint8_t>(~kMouseRightHeld);
    // The game's left press on a window held the left button (RouteLeftDown); its release lets
    // go of it here too, or hover would stay frozen and the next right press be dropped.
    if (button == MouseButton::mbLeft)
      m.MouseFlags &= static_cast<std::uint8_t>(~(kMouseLeftHeld | kMouseLeftUnreleased));
    if (scene && scene->mouseUp) scene->mouseUp(button, shift, x, y);
    return;
  }
  if (IsAnyOf(kind, {kSceneShipInterior, kSceneLightBuilder, kSceneHallEditor, kSceneHomeEditor, kSceneSeaZoneEditor}) &&
      scene && scene->mouseUp)
    scene->mouseUp(button, shift, x, y);
  Tqe_Cursor* cursor = GameCursor();
  if (cursor != nullptr && cursor->TargetMode) {
    if (button == MouseButton::mbLeft) m.MouseFlags &= static_cast<std::uint8_t>(~kMouseLeftUnreleased);
    if (button == MouseButton::mbRight) m.MouseFlags &= static_cast<std::uint8_t>(~kMouseRightHeld);
    return;
  }
  if (button == MouseButton::mbRight) {
    // Read before the bits change. The right bit is cleared even when the left button makes the
    // rest be skipped, so it cannot stay set after the release.
    const bool leftHeld = (m.MouseFlags & kMouseLeftUnreleased) != 0;
    m.MouseFlags &= static_cast<std::uint8_t>(~kMouseRightHeld);
    if (leftHeld) return;
    if (m.DragWidget != nullptr) {
      m.DragWidget->MouseRightUp(shift, x, y);
      return;
    }
    if (m.Focus != nullptr) m.Focus->MouseRightUp(shift, x, y);
  } else if (button == MouseButton::mbLeft) {
    const bool rightHeld = (m.MouseFlags & kMouseRightHeld) != 0;
    // Cleared ahead of the returns below; a bit left behind would keep MouseMove dragging and have
    // later right presses dropped.
    m.MouseFlags &= static_cast<std::uint8_t>(~(kMouseLeftHeld | kMouseLeftUnreleased));
    if (rightHeld) return;
    // A carried object is dropped before any widget hears of the release, so neither the drag
    // widget nor the focus gets a MouseLeftUp for it.
    if (cursor != nullptr && cursor->Carrying && cursor->CarriedObject != nullptr) {
      CursorWorldOf().DropCarried(cursor->CarriedObject, x, y);
      return;
    }
    // A dragged item cell takes its release wherever the mouse is.
    if (m.DragWidget != nullptr) {
      m.DragWidget->MouseLeftUp(shift, x, y);
      return;
    }
    if (m.Focus != nullptr) {
      m.Focus->MouseLeftUp(shift, x, y);
      return;
    }
  }
  // A left release given to the focus has returned by now, but a right one carries on to here, as
  // does a middle release. The battle gets it only with nothing under the mouse.
  if (m.Hit != nullptr) return;
  if (const SceneInput* battle = SceneFor(kind, kSceneBattle); battle && battle->mouseUp)
    battle->mouseUp(button, shift, x, y);
}

}  // namespace menu_input
}  // namespace xv
