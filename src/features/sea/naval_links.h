// What the shots, blasts, forts and damage numbers of the sea reach outside themselves beyond the
// sea links: picture parts on the screen, the throw and blockhouse requests, the characters in
// view, the snowball item, the display setting of picture digits and the message box. The naval
// wiring fills them from the running game; tests fill them with recording fakes. An empty link
// does nothing (or answers "no", 0, nothing).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "resources/pixel_routines.h"

namespace xv {

struct NavalLinks {
  // A rectangle of a picture (by number) with its top-left at a screen point, keyed.
  std::function<void(std::int32_t picture, const PixelRect& part, std::int32_t x, std::int32_t y)> drawPicturePart;
  // The own character's state value that goes into the impact check byte.
  std::function<std::int32_t()> ownCheckValue;
  // Requests: 152 with a sub-code (throws), 158/67 (a blockhouse entry).
  std::function<void(int subCode, std::string_view body)> sendTableGame;
  std::function<void(std::string_view body)> sendHome67;
  // The ids of the other characters in view, in their order (never the own character).
  std::function<std::vector<std::int32_t>()> visibleManIds;
  // A character shown in a changed figure; one turned toward a point with its throwing action.
  std::function<bool(std::int32_t id)> manInChangedFigure;
  std::function<void(std::int32_t id, std::int32_t x, std::int32_t y)> actToward;
  // One snowball taken from the own character's items.
  std::function<void()> takeSnowball;
  // The character manager's hit-effect value.
  std::function<void(std::int32_t value)> setHitEffect;
  // The own character's display setting for picture digits.
  std::function<bool()> pictureDigits;
  std::function<void(std::string_view text)> messageBox;
  // The headquarters' requests (0xA6 with a sub-code); the sea-zone editor's scene left (scene
  // kind 1).
  std::function<void(int subCode, std::string_view body)> sendSeaZone;
  std::function<void()> leaveSeaZoneEditor;
  // A text at a screen point in the damage digits' colours.
  std::function<void(std::string_view text, std::int32_t x, std::int32_t y)> drawDigitText;
};

NavalLinks& TheNavalLinks();
void ResetNavalLinks();

}  // namespace xv
