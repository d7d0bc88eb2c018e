// TOrb_LogoutStudy: the offline study window ("离线练功"). It lists the own martial arts with level
// and proficiency, checks a chosen art on selection (barred arts, the school arts' requirements
// and level caps, the special arts' requirements, otherwise the base skill and the experience),
// and its study button uses an offline-study item when one is carried and tells the server the
// chosen art ("1" + 168 + art id). Opened by the scene effect 206 and by item 37368; each
// opening lists the arts anew; closing frees the window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "windows/ods_scroll_form.h"

namespace xv {

class TOrb_LogoutStudy : public TOds_ScrollForm {
 public:
  static constexpr std::int32_t kVisibleRows = 9;
  static constexpr std::size_t kArtLimitCount = 50;

  // One entry of the server's art limits (activity sub-code 23 fills them while this window
  // exists and the martial-arts point window does not).
  struct ArtLimit {
    std::uint16_t ArtId = 0;
    std::uint16_t Level = 0;
    std::uint32_t Requirement = 0;
  };

  TOrb_LogoutStudy();

  // Lists the own arts (ids 0 and 2501 left out), scrolled to the top with nothing selected,
  // shows the window, focuses it and makes it modal.
  void ShowSkillList();
  // Ends the modal state and frees the window after the frame.
  void CloseStudy();
  // Without a selection nothing; otherwise item 37368 is used when carried, the chosen art is
  // sent and the window closes.
  void StartStudy();
  // A left press chooses the row under the mouse; a row whose art may not be studied offline is
  // dropped again (the refusal is in the message log).
  void SelectAt(std::int32_t x, std::int32_t y);

  // Whether the art at the level may be studied offline; every refusal but the silent ones is a
  // notice line.
  bool CanStudy(std::uint16_t art, std::uint16_t level);
  // The school arts' (1) and special arts' (2) requirements, the first failure shown; the
  // special-art test reads `art`.
  static bool CheckRequirements(int artClass, std::uint16_t art);
  // The own faction's school lists the art and its token item is carried.
  static bool IsOwnSchoolArt(std::uint16_t art);
  static bool WithinLevelCap(std::uint16_t art, std::uint16_t level);
  // The server's art limits (8-byte entries: art id, level, requirement), entries 1, 2, ...; at
  // most 50, a trailing piece shorter than an entry left out.
  void TakeArtLimits(std::string_view body);

  void CloseWindow() override { CloseStudy(); }
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  std::vector<Bytes> Names;
  std::vector<std::uint16_t> ArtIds;
  std::vector<std::uint16_t> Levels;
  std::vector<std::int32_t> Proficiencies;
  std::int32_t Selected = -1;
  std::array<ArtLimit, kArtLimitCount> ArtLimits{};
  Tqe_Button* StudyButton = nullptr;

 private:
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;
  static bool PassesBaseSkillTest(std::uint16_t art, std::uint16_t level);
};

// The one offline study window, null while closed.
TOrb_LogoutStudy* LogoutStudyWindow();
// Made and registered when missing, then listed and shown (the effect's and the item's opener).
void OpenLogoutStudy();
// The registry's kind and the item's port.
void RegisterLogoutStudyWindow();

}  // namespace xv
