// The fort family of message 188 (sub-codes 82..90) and the headquarters message 194, turned into
// the sea zone's facilities, shots, blasts and damage numbers; the facility list built from a
// records text (a 16-bit count and 9-byte records).
#pragma once

#include <string>
#include <string_view>

namespace xv {

// Replaces the boat manager's facility list with the records (nothing for a count of 0 or
// without a boat manager). A count beyond the text ends the list at its last whole record; more
// than 1000 records keep the first 1000 (logged) and the old mark.
void HandleSeaZoneRecords(std::string_view records);
// The records text kept by the command menu, applied again.
void ApplyKeptSeaZoneRecords();
// Rows 82..90 of the estate router and 1..6 of the headquarters router.
void RegisterFortRows();
// The facilities as text lines for the scripted runs' scene report: "facility N kind K figure F
// points P" and, while it shows, " number V"; then "water gate G state S closed C" per gate whose
// state was written, C its block's cells closed to ships; then "own ship at X,Y" while the own
// ship is at sea (the own man stays where he boarded).
std::string SeaZoneLines();
// Fills the naval links from the running game and joins the shot manager to the frame.
void ConnectNavalFeature();

}  // namespace xv
