// Two battle decorations drawn from the skill-picture archives: the light of a combined attack
// (TROV_CooperateLight), a strip added where the skill effect being drawn puts it, and the
// status show (TROV_PureShow), a flash picture with a status's name over a fighter.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/byte_string.h"
#include "core/lf_time.h"
#include "resources/pixel_routines.h"
#include "world/martial/effect_player.h"

namespace xv {

class Tqe_Mem8bit;
class TLF_KFManager;

// A picture loaded by name from the skill-picture archives (the first that has it).
class TMyImage1 {
 public:
  TMyImage1(const TLF_KFManager& catalogue, std::string_view name);
  ~TMyImage1();
  PixelRect Rect{};
  std::unique_ptr<Tqe_Mem8bit> Picture;  // none when no archive had the name
};

class TROV_CooperateLight {
 public:
  TROV_CooperateLight();
  ~TROV_CooperateLight();
  // Kinds 0..2; any other kind is refused (false, nothing loaded).
  bool Load(int kind);
  void Advance();
  // One frame; true when the light has played its last frame.
  bool Draw();

  std::unique_ptr<Tqe_Mem8bit> Picture;
  TlfTime Clock;
  std::uint8_t Counter = 0;
  PixelRect Rect{};
  bool Playing = false;
  int X = 0, Y = 0;
  int Kind = 0;
};

// The one light, empty when none: started by the battle, drawn by the scene each frame (the
// light frees itself after its last frame).
TROV_CooperateLight* CooperateLight();
// False for a kind outside 0..2 (no light then).
bool StartCooperateLight(int kind);
void DrawCooperateLight();
void FreeCooperateLight();

// The fighter bytes the status show reads and clears.
struct ShowFighter {
  std::int32_t Id = 0;
  std::uint8_t* Status1 = nullptr;  // first status list, two bytes
  std::uint8_t* Status2 = nullptr;
  std::uint8_t* InnerStatus = nullptr;
};

class TROV_PureShow {
 public:
  explicit TROV_PureShow(TLF_KFManager& catalogue);
  static Bytes StatusText(std::uint8_t status);
  bool IsListed(std::int32_t id) const;
  // False when every entry is taken.
  bool AddFighter(std::int32_t id);
  void Advance(int mode, int entry);
  void DrawFighter(int mode, int x, int y, ShowFighter fighter);
  // Frees the global show (a new battle state); the next effect start makes a new one.
  static void FreeShow();

  TMyImage1 Image;
  TlfTime Clock;

 private:
  // The catalogue keeps the list, one entry per fighter flashing, past the show's end.
  std::array<PureShowEntry, kPureShowEntries>& List;
};

TROV_PureShow* PureShow();
void EnsurePureShow(TLF_KFManager& catalogue);

}  // namespace xv
