// Tmir_WuGonTrain: the master's teaching window. The left list holds the master's own basic
// skills (tab 1) or martial arts (tab 2); a click puts one on the teaching list on the right,
// whose entries carry the level up to which a disciple may learn it. A click on a teaching entry
// asks for that level. Save sends the changed entries (0x99 12) and the self-introduction
// (0x99 13); undo, or closing without saving, restores the saved levels.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "messages/mentorship_messages.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_TabButton;
class TOds_Memo;
class TOds_ScrollBar;
struct TeachEntry;

namespace teaching {

inline constexpr int kBasicSkills = 15;
inline constexpr std::uint16_t kFirstBasicArt = 8001, kLastBasicArt = 8015;

// 0.85 x level to the nearest whole number, a half to the even neighbour.
std::int32_t ShareOf(std::int32_t level);
// The basic skills' ids and names (8001 + index, 13 and 14 trading places).
using mentorship::BasicArtId;
using mentorship::BasicIndexOf;
using mentorship::BasicSkillName;
bool IsBasicArt(std::uint16_t art);
// The arts no master may teach (the untaught list and 4127..4130).
bool IsUntaughtArt(std::uint16_t art);
// The refusal of teaching level `v` of art `art` for a master whose own level of it is
// `ownLevel` (none: the art is not his own), with or without a sect; none when accepted.
std::optional<Bytes> LevelRefusal(std::uint16_t art, std::int32_t v, std::optional<std::int32_t> ownLevel, bool hasSect);
// The level an entry is brought to within the master's limits; none when the art is not his.
std::int32_t ClampedLevel(std::uint16_t art, std::int32_t level, std::optional<std::int32_t> ownLevel, bool hasSect);
// "%-28s" name and "%3s" level.
Bytes RowText(std::string_view name, std::int32_t level);

// A menu picture drawn transparent when the archives hold it (a missing one is left out).
void DrawIfLoaded(std::int32_t picture, std::int32_t x, std::int32_t y);

// The own character's values the window reads.
bool OwnHasSect();
std::int32_t OwnBasicLevel(int index);
std::optional<std::int32_t> OwnArtLevel(std::uint16_t art);

}  // namespace teaching

class Tmir_WuGonTrain : public Tqe_Form {
 public:
  static constexpr std::int32_t kRows = 7, kRowStep = 21, kRowTop = 201;

  Tmir_WuGonTrain();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState, std::int32_t, std::int32_t) override {}

  // The stored list (or a default one of the basic skills above level 2), clamped to the
  // master's levels (each changed entry sent at once), then shown modal.
  void FillAndShow();
  void SelectTab(int tab);
  void ClickBasicSkill(int index);
  void ClickOwnArt(int row);
  void ClickTeachEntry(int entry);
  void LevelEntered(bool ok, std::int32_t v);
  void SaveChanges();
  void UndoChanges();
  void CloseAndFree();

  Bytes BasicRowText(int index) const;
  Bytes ArtRowText(int row) const;
  Bytes TeachRowText(int entry) const;
  // The memo's text, its lines joined.
  Bytes MemoText() const;

  // The left list's row (of the visible rows) and the teaching list's entry under a point; -1
  // for none.
  std::int32_t LeftRowAt(std::int32_t x, std::int32_t y) const;
  std::int32_t RightRowAt(std::int32_t x, std::int32_t y) const;

  int Tab = 1;
  std::uint8_t SelectedEntry = 0;
  std::uint8_t Saved = 0;
  std::vector<std::uint16_t> OwnArtIds;
  std::vector<Bytes> OwnArtNames;
  std::array<Tqe_TabButton*, 2> Tabs{};
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* SaveButton = nullptr;
  Tqe_Button* UndoButton = nullptr;
  TOds_Memo* Memo = nullptr;
  TOds_ScrollBar* LeftBar = nullptr;
  TOds_ScrollBar* RightBar = nullptr;
  std::int32_t FramePicture = -1, TitlePicture = -1, TitlePictureS = -1, ListPicture = -1;

 private:
  // The first free entry gets the art; -1 when none is free.
  int AddEntry(std::string_view name, std::uint16_t art, std::uint16_t level);
  // A new entry marked changed, the list scrolled to it and the list unsaved.
  void AppendChangedEntry(std::string_view name, std::uint16_t art, std::uint16_t level);
  bool Listed(std::string_view name) const;
  void RestoreChanged();
};

// The window (none while closed); made (not registered) when absent.
Tmir_WuGonTrain* TeachingWindow();
Tmir_WuGonTrain& MakeTeachingWindow();
// Made when absent, added to the window manager and shown by FillAndShow.
Tmir_WuGonTrain& OpenTeachingWindow();
void DiscardTeachingWindow();

}  // namespace xv
