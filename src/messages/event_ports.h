// What the event message (169) reaches in windows of other subsystems: the tournament
// and prize windows, the shared choice list and the slot machine. A port left empty does
// nothing (a window that does not exist); tests fill them with recording fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace xv {

// The views of the tournament windows that sub-codes 5 and 8 fill.
enum class RaceView : std::uint8_t { PersonalSchedule = 1, PlayerSchedule = 2, TopEight = 3, Results = 4 };

struct EventPorts {
  // Tqe_WugonRaceForm: the view filled with the rest of the body; false when the window does not
  // exist (the message is then ignored).
  std::function<bool(RaceView view, std::string_view rest)> showWugonRace;
  // Tqe_FactionRaceForm: the contest number the open window shows (none without the window),
  // and a view filled (personal, player or results).
  std::function<std::optional<std::uint16_t>()> factionRaceContest;
  std::function<void(RaceView view, std::string_view rest)> showFactionRace;
  // The history windows, created and registered on first use: editions held and asked, the
  // names in order of placing.
  std::function<void(std::uint16_t held, std::uint16_t asked, std::string_view names)> showWugonHistory;
  std::function<void(std::uint16_t contest, std::uint16_t held, std::uint16_t asked, std::string_view names)>
      showFactionHistory;
  // Tqe_PrizeForm, created on first use: cleared, the choice shown, the window focused.
  std::function<void(std::uint8_t place, const std::vector<std::uint16_t>& itemIds)> showPrizeChoice;
  // The shared choice list (flag, list kind, the body's rest).
  std::function<void(int flag, std::uint8_t kind, std::string_view rest)> openChoiceList;
  // The money buttons: the item mall (TOrb_store, created and registered on first use, then
  // OpenMall) and the top-up dialog (Tqe_MonthCardForm, created on first use; focused while hidden).
  std::function<void()> openMall;
  std::function<void()> openTopUp;
  // The running battle's player fighter's move range (none outside a battle), its change, and
  // the battle's command menu rebuilt (SetCommandAvailability).
  std::function<std::optional<std::uint8_t>()> playerMoveRange;
  std::function<void(std::uint8_t range)> setPlayerMoveRange;
  std::function<void()> setCommandAvailability;
  // TOds_Laba.SpinToPrize while the slot-machine window exists.
  std::function<void(std::uint16_t itemId)> spinToPrize;
  // The running battle's three contest scores (nothing outside a battle).
  std::function<void(std::int32_t a, std::int32_t b, std::int32_t c)> setContestScores;
  // TXV_KingForm.ShowTeams: with `create` the window is made and registered when missing,
  // otherwise only a window that exists is refreshed.
  std::function<void(bool create)> showChampionTeams;
  // TXV_KingBox, made and registered when missing, shows the first `filled` prizes; and its close
  // while it exists.
  std::function<void(std::size_t filled)> showChampionPrizes;
  std::function<void()> closeChampionPrizes;
  // TOrb_BallForm, made and registered when missing, shows the drawn zodiac sign (1..12).
  std::function<void(std::uint8_t sign)> showZodiacDraw;
};

EventPorts& EventPortSet();
void ResetEventPorts();

}  // namespace xv
