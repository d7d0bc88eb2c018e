// The five tournament query windows: the martial-arts tournament (Tqe_WugonRaceForm) and its past
// seasons (Tqe_WugonHistoryForm), the sect tournament (Tqe_FactionRaceForm) and its hero list
// (Tqe_FactionHistoryForm), and the NPC team tournament (Trov_NpcRaceForm). Each shows a title, a
// short menu of queries and the lines of the last answer; a menu entry sends its query (after a
// name or season prompt where it needs one), and the answer's record rebuilds the lines. One
// class serves the family, its member chosen at creation.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_CloseButton;

enum class TournamentWindow : std::uint8_t { WugonRace, WugonHistory, FactionRace, FactionHistory, NpcRace };

// The answer records' lines (every builder clears `lines` first). A record cut inside a results
// pair raises RangeError with the lines built before it kept.
namespace tournament_lines {
void OwnSchedule(std::vector<Bytes>& lines, std::string_view record, bool sect);
void PlayerSchedule(std::vector<Bytes>& lines, std::string_view record, bool sect);
void WugonResults(std::vector<Bytes>& lines, std::string_view record);
void SectResults(std::vector<Bytes>& lines, std::string_view record);
void TopEight(std::vector<Bytes>& lines, std::string_view record);
// `listed`: how many names are shown (all for the martial-arts history).
void History(std::vector<Bytes>& lines, std::uint16_t held, std::uint16_t shown, std::string_view names,
             std::size_t listed);
void TeamSchedule(std::vector<Bytes>& lines, std::string_view record, bool otherTeam);
void TeamResults(std::vector<Bytes>& lines, std::string_view record);
void TeamMembers(std::vector<Bytes>& lines, std::string_view record);
void NamedTeam(std::vector<Bytes>& lines, std::string_view record);
// How far the line after one of `bytes` bytes starts below it (18 pixels per 26 bytes begun).
std::int32_t LineAdvance(std::size_t bytes);
}  // namespace tournament_lines

class TournamentQueryForm : public Tqe_Form {
 public:
  explicit TournamentQueryForm(TournamentWindow kind);

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The menu entry (0-based) whose hot rectangle holds the point relative to the window; -1 none.
  int EntryAt(std::int32_t x, std::int32_t y) const;
  void ClickEntry(int entry);
  std::vector<Bytes> Entries() const;
  std::vector<Bytes> Titles() const;

  // Tqe_WugonRaceForm.ShowForDivision, Tqe_FactionRaceForm.ShowForSect (false for a sect id
  // outside 10..41: the window is not brought up), Trov_NpcRaceForm.Show.
  void ShowForDivision(std::uint8_t division);
  bool ShowForSect(std::int32_t sectId);
  void ShowNpcRace();
  // The history windows: the lines filled and the window brought up (the sect's refused as above).
  void ShowWugonHistory(std::uint16_t held, std::uint16_t shown, std::string_view names);
  bool ShowFactionHistory(std::int32_t sectId, std::uint16_t held, std::string_view names, std::uint16_t shown);
  void Hide();

  const TournamentWindow Kind;
  std::vector<Bytes> Lines;
  std::uint8_t Division = 1;
  std::uint16_t SectId = 0;
  Bytes SectTitle;
  Tqe_CloseButton* CloseButton = nullptr;

 private:
  bool SetSect(std::int32_t sectId);
  void BringUp();
  std::int32_t MenuTop() const;
  std::int32_t FirstLineTop() const;
  std::int32_t mouseX_ = -1, mouseY_ = -1;
};

// The instance of a member, null while none was made; made (and added to the window manager)
// when missing.
TournamentQueryForm* TournamentForm(TournamentWindow kind);
TournamentQueryForm& EnsureTournamentForm(TournamentWindow kind);
// The registry rows (NPC tournament, sect tournament) and the event message's ports.
void RegisterTournamentWindows();

}  // namespace xv
