// The battle menus' owner TGU_Menu and its three menus: the talk menu TTalk (opened by a click
// on NPC 46004 on map 2000; any row closes it 150 ms later), and TTest and TLook, which nothing
// opens: every event and draw returns while they are closed. The owner is made with each drawing
// surface, takes every event the window manager hands to TGU_Handle and draws last each frame.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/gu_menu_unit.h"

namespace xv {

struct TTalk {
  TTalk();
  std::uint8_t Shown = 0;
  std::uint16_t NpcId = 0;
  PixelRect SrcRect;
  std::int32_t Picture = 0;
  std::int32_t X = 100, Y = 100, Width = 593, Height = 377;
  Bytes Caption;
  std::uint8_t Closing = 0;
  std::uint64_t CloseTime = 0;
  TGU_ListBox ListBox;

  void Open(std::uint16_t npcId);
  void Close();
  void StartClosing();
  void TickClosing();
  bool HitTest() const;
  void MouseDown();
  void MouseMove();
  void Draw();
};

struct TTest {
  TTest();
  std::uint8_t Shown = 0;
  PixelRect SrcRect{0, 0, 411, 368};
  std::int32_t Picture = 345;
  std::int32_t X = 200, Y = 100, Width = 411, Height = 368;
  std::uint8_t Closing = 0;
  std::uint64_t CloseTime = 0;
  TGU_Button CloseButton{180, ""};
  std::array<TGU_Button, 4> CommandButtons{TGU_Button{387, ""}, TGU_Button{387, ""}, TGU_Button{389, ""}, TGU_Button{0, ""}};
  std::array<TGU_EditBox, 4> EditBoxes;
  std::array<TGU_ComboBox, 3> ComboBoxes;
  TGU_ScrollBar ScrollBar;
  TGU_ListBox ListBox;

  bool HitTest() const;
  void MouseDown();
  void MouseUp();
  void MouseMove();
  void KeyDown();
  void Close();
  void StartClosing();
  void TickClosing();
  std::int32_t FocusedEditIndex() const;
  void FocusEdit(std::int32_t index);
  void SendTestBattle();
  void SendCodedTestBattle();
  void Draw();

 private:
  void SendBattle(std::uint8_t fourthByte, std::uint32_t value);
};

struct TLook {
  TLook();
  std::uint8_t Shown = 0;
  PixelRect SrcRect{0, 0, 593, 377};
  std::int32_t Counter = 0;
  std::int32_t X = 100, Y = 100, Width = 593, Height = 377;
  std::uint8_t Closing = 0;
  std::uint64_t CloseTime = 0;
  std::array<TGU_Button, 5> Buttons{TGU_Button{-1, "yes001"}, TGU_Button{-1, "yes002"}, TGU_Button{-1, "yes001"},
                                    TGU_Button{-1, "yes002"}, TGU_Button{0, ""}};

  void MouseDown();
  void Close();
  void StartClosing();
  void TickClosing();
  void Previous();
  void Next();
  void AddTen();
  void Draw();
};

struct TGU_Menu {
  std::uint8_t Shown = 0;
  TTalk Talk;
  TLook Look;
  TTest Test;

  void MouseDown();
  void MouseUp();
  void MouseMove();
  void KeyDown();
  void Draw();
};

// Made with each drawing surface (the input record first), freed with it (the owner first).
void CreateGuMenus();
void DestroyGuMenus();
TGU_Menu* GuMenu();

}  // namespace xv
