// The pictures every battle draws (made at surface initialisation, freed at finalisation), the
// on-demand giant-monster set, the battle random table, and the small drawing routines the
// battle panels share. TGU derives from TGUBattlePictures, so these are its fields and routines.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/my_image.h"

namespace xv {

class Tqe_MrgFile;

class TGUBattlePictures {
 public:
  static constexpr std::int32_t kBattleArchiveSlots = 10;
  static constexpr std::int32_t kBattlePictureCount = 63;
  static constexpr std::int32_t kGiantMonsterCount = 9;

  TGUBattlePictures();
  ~TGUBattlePictures();
  TGUBattlePictures(const TGUBattlePictures&) = delete;
  TGUBattlePictures& operator=(const TGUBattlePictures&) = delete;

  // The ten archives opened, the 63 pictures made in order, the archives freed.
  void LoadBattlePictures();
  // Each giant-monster picture not made yet, from "FightPic\FightM.mrg" among the others.
  void LoadGiantMonsterPictures();
  void FreeBattlePictures();
  // The entry names in the order they are made.
  static const std::array<std::string_view, kBattlePictureCount>& BattlePictureNames();
  static const std::array<std::string_view, kGiantMonsterCount>& GiantMonsterNames();
  // The once-per-battle item's countdown: a strip of kCountdownFrames frames side by side, made
  // with the battle pictures from the same archives. The entry name is ours.
  static constexpr std::int32_t kCountdownFrames = 8;
  static std::string_view CountdownPictureName();
  // The archive of slot 1..10 (game path).
  static std::string_view BattleArchivePath(std::int32_t slot);

  // Kinds 1..5 (frame picture or primary surface, small or large glyphs); others draw nothing.
  void DrawText(std::int32_t kind, std::int32_t x, std::int32_t y, std::string_view text, std::int32_t lineHeight,
                std::int32_t colour);
  // A bar of at most 35 pixels at a fighter's screen point: style 0 hit points, 1 internal force,
  // any other the framed bar.
  void DrawGauge(std::int32_t maximum, std::int32_t style, std::int32_t x, std::int32_t y, std::int32_t value);
  // The fill width of a gauge: value div (maximum / 35 rounded half to even, at least 1), 0..35.
  static std::int32_t GaugeFill(std::int32_t maximum, std::int32_t value);
  static std::uint16_t BlinkColour();
  static std::uint16_t CampColour(std::uint8_t camp);
  static std::string_view BoolText(bool value);

  std::array<std::unique_ptr<Tqe_MrgFile>, kBattleArchiveSlots + 1> Archives;  // slots 1..10

  std::unique_ptr<TMyImage> ChipPicture, TablePicture, BonePicture, ObjectPicture, Picture092, TalkPicture,
      TitlePicture, ArrowPicture, BonePictureA, Picture10200, Picture11200, Picture048, Picture110,
      CommandPanelPicture, Picture217, ChipPictureG, LeavePromptPicture, ResultPanelPicture, TigerPicture,
      Picture916, BeastPicture, ModeButtonPicture, LifeBarPicture, BreakPicture, CommandPicture7, Picture003,
      CommandPicture8, CommandPicture9, LifeButtonPicture, SectGaugeFrame, SectGaugeBright, SectGaugeDim,
      CommandPicture10, CommandPicture28, CommandPicture29, CommandPicture30, StatusPicture;
  std::unique_ptr<TMyImage> CountdownPicture;
  std::array<std::unique_ptr<TMyImage>, 3> CountPictures;
  std::array<std::unique_ptr<TMyImage>, 23> TwelvePictures;
  // "Dinosaur", "Taco", "Taco1".."Taco3", "Lizard", then Wood, Smoke and Fire.
  std::array<std::unique_ptr<TMyImage>, kGiantMonsterCount> GiantMonsterPictures;
  TMyImage* WoodPicture() const { return GiantMonsterPictures[6].get(); }
  TMyImage* SmokePicture() const { return GiantMonsterPictures[7].get(); }
  TMyImage* FirePicture() const { return GiantMonsterPictures[8].get(); }

 private:
  // The battle picture search order over the open slots and the three shared archives.
  MyImageArchives SearchOrder(Tqe_MrgFile* kongFu, Tqe_MrgFile* scenePic, Tqe_MrgFile* kongFu3) const;
  std::unique_ptr<TMyImage>& PictureSlot(std::int32_t ordinal);
};

}  // namespace xv
