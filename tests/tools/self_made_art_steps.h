// The player's part of building a fist art, shared by the self-made arts case and the town's
// player path: the builder's category and type picked from its lists, yes to the self-challenge,
// the reference art picked and the name typed, created; on the light stage four lights dragged
// into the slots, the first sound picked and the art finished with OK to its question.
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace xv {

// Modes 1 and 2 stand at (280, 130): the list button at (213, 86), the list's rows from (44 + 5,
// 105 + 22), 20 apart; OK at (67, 135). Mode 3 stands at (280, 110): the list button at (223,
// 127), the list at (55, 145), the create button at (102, 259). The yes/no window's OK at (330,
// 289). The light stage's cells 1..4 at (84 i - 18, 204), its slots at (160 i - 40, 98), 80 x 80;
// its panel at (0, 380): the sound list button at (332, 18), its list at (164, 37); OK at (302,
// 66).
struct FistArtSteps {
  // The frame label of `frames` frames after the steps' start ("N" or "kind0+N").
  std::function<std::string(int frames)> at;

  // The frames the steps take, and where the named builder and the filled light stage stand.
  static constexpr int kNamedFrame = 175, kLightsFrame = 355, kFrames = 420;

  void Write(std::ostream& s) const {
    constexpr int kTypeListX = 280 + 213 + 8, kTypeListY = 130 + 86 + 10;
    constexpr int kTypeRowX = 280 + 44 + 40, kTypeRowY = 130 + 105 + 22 + 8, kRowStep = 20;
    constexpr int kTypeOkX = 280 + 67 + 24, kTypeOkY = 130 + 135 + 10;
    constexpr int kArtListX = 280 + 223 + 8, kArtListY = 110 + 127 + 10;
    constexpr int kArtRowX = 280 + 55 + 40, kArtRowY = 110 + 145 + 22 + 8;
    constexpr int kCreateX = 280 + 102 + 45, kCreateY = 110 + 259 + 12;
    constexpr int kYesX = 300 + 30 + 24, kYesY = 200 + 89 + 10;
    constexpr int kSoundListX = 332 + 8, kSoundListY = 380 + 18 + 10;
    constexpr int kSoundRowX = 164 + 40, kSoundRowY = 380 + 37 + 22 + 8;
    constexpr int kFinishX = 302 + 24, kFinishY = 380 + 66 + 10;
    constexpr int kCellY = 204 + 40, kSlotY = 98 + 40;
    const auto click = [&](int frame, int x, int y) {
      s << at(frame) << " move " << x << ' ' << y << '\n' << at(frame + 5) << " click " << x << ' ' << y << '\n';
    };
    // Mode 1: the ordinary category; mode 2: the fist (the fourth row); yes to the self-challenge.
    click(0, kTypeListX, kTypeListY);
    click(15, kTypeRowX, kTypeRowY);
    click(30, kTypeOkX, kTypeOkY);
    click(45, kTypeListX, kTypeListY);
    click(60, kTypeRowX, kTypeRowY + 3 * kRowStep);
    click(75, kTypeOkX, kTypeOkY);
    click(95, kYesX, kYesY);
    // Mode 3: the fist art as reference, the name typed, created.
    click(130, kArtListX, kArtListY);
    click(145, kArtRowX, kArtRowY);
    s << at(160) << " text 伏虎神拳\n";
    click(180, kCreateX, kCreateY);
    // The light stage: cell i dragged into slot i, then the first sound, OK and OK.
    for (int i = 1, frame = 210; i <= 4; ++i, frame += 25) {
      const int cellX = 84 * i - 18 + 40, slotX = 160 * i - 40 + 40;
      s << at(frame) << " move " << cellX << ' ' << kCellY << '\n'
        << at(frame + 3) << " down " << cellX << ' ' << kCellY << '\n'
        << at(frame + 8) << " move " << (cellX + slotX) / 2 << ' ' << (kCellY + kSlotY) / 2 << '\n'
        << at(frame + 13) << " move " << slotX << ' ' << kSlotY << '\n'
        << at(frame + 16) << " up " << slotX << ' ' << kSlotY << '\n';
    }
    click(320, kSoundListX, kSoundListY);
    click(335, kSoundRowX, kSoundRowY);
    click(370, kFinishX, kFinishY);
    click(390, kYesX, kYesY);
  }
};

}  // namespace xv
