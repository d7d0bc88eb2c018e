// The control bar's own widgets: the quick button that holds a command of the command menu, the
// messenger bird, the chat channel button, and the channel and whisper-partner pop-ups.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_pop_form.h"

namespace xv {

// A quick button: a command by its menu number (-1 none), dragged with the right button.
class Tqe_TagButton : public Tqe_Button {
 public:
  Tqe_TagButton();

  void SetTag(std::int32_t number);
  void SetCommand(std::int32_t number);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void DrawHint() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightUp(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::uint8_t Dragging = 0;
  std::int32_t Command = -1;
  std::uint8_t Empty = 1;
  std::function<void(std::int32_t command)> OnCommand;
  std::function<void()> OnDragStart;
  std::function<void(Tqe_TagButton& button, Tqe_GrBasic* target)> OnDrop;
};

inline constexpr std::uint32_t kBirdStepMs = 120;
inline constexpr std::int32_t kBirdLandedFrame = 12;

// The messenger bird: flies in while mail waits, clickable once landed.
class Tqe_BirdButton : public Tqe_GrBasic {
 public:
  Tqe_BirdButton();

  void SetMailWaiting(bool on);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::int32_t Frame = 0;
  std::uint8_t MailWaiting = 0;
  std::uint32_t LastStep = 0;
  std::uint8_t AnimState = 0;  // 0 none, 1 arrival, 2 departure
  std::uint8_t MailWindowState = 0;
  std::uint8_t AllRead = 0;
  // The bar's second-log state and the second log's Top (none without one).
  std::function<std::uint8_t()> secondLogState;
  std::function<std::int32_t()> secondLogTop;
  // Asks the server for the waiting mail; opens the mail editor.
  std::function<void()> requestMail;
  std::function<void()> openMailEditor;

 private:
  // The screen y of the bird's frame, none when not drawn.
  bool Place(std::int32_t& y, std::int32_t& hitY) const;
};

// The chat channel button: each click shows the next channel's name.
class Tqe_DlgButton : public Tqe_Button {
 public:
  // Room-server mode has three channels; the debug switch adds a ninth.
  Tqe_DlgButton(bool roomServer, bool debug);

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void SetChannelIndex(std::int32_t index);

  std::vector<Bytes> Names;
  std::int32_t ChannelIndex = 0;
  bool RoomServer = false;
  bool Debug = false;
  std::function<void()> focusChatInput;
};

// The chat channels' pop-up list; the room-server list while `roomList` answers true.
class Tqe_ChannelPop : public Tqe_PopForm {
 public:
  Tqe_ChannelPop();

  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The row under a screen point, or -1.
  std::int32_t RowAt(std::int32_t x, std::int32_t y, std::int32_t rowHeight) const;
  bool RoomList() const { return roomList && roomList(); }

  std::function<bool()> roomList;
  std::function<void(std::int32_t channel)> onChoose;
};

// The last ten whisper partners, oldest first.
class Tqe_TalkerPop : public Tqe_PopForm {
 public:
  Tqe_TalkerPop();

  void AddTalker(std::int32_t id, std::string_view name);
  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;

  std::uint32_t Count = 0;
  std::array<Bytes, 10> Names{};
  std::array<std::int32_t, 10> Ids{};
  std::function<void(std::string_view name)> onChoose;
};


}  // namespace xv

namespace xv {

class Tqe_Editor;

// The whisper-target window: a name typed or picked from the last partners.
class Tqe_SelectTalkerForm : public Tqe_Form {
 public:
  Tqe_SelectTalkerForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void ResetInput();
  void Confirm();
  void TakeName(std::string_view name);

  Tqe_Button* ListButton = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Editor* NameInput = nullptr;
  // The windows that take a typed name, in order; the first that answers true has it.
  std::vector<std::function<bool(std::string_view name)>> takers;
  std::function<void()> showTalkerPop;
};

}  // namespace xv
