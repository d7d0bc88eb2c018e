// Scripted runs for tests: the world scene as a few text lines (XV_SAVE_SCENE=N:path, written
// at frame N like XV_SAVE_FRAME), so an end-to-end test can see which map was entered and who stands on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace xv::app {

// "map M", "kind K", "name <GBK bytes in hex>", in a mini-game "mini-game N", "system buttons hidden"
// while they are, and for the jigsaw "jigsaw stage S pieces P placed N seconds T", "map size W H" (pixels), "view X Y" (the view's
// origin), "own X Y", "role money M party P group G", "role jing J of M food F drink D",
// "hot key S id I" per filled hot-key slot, then per other man on the map, in slot order, "man ID at X Y to DX DY dir D
// map M status S name <GBK bytes in hex>", then the own items, equipment and ground items and
// "attribute weapon R serial S owner O" per record the server sent, then "talk target ID" once
// the control bar has one, "own ship ID at X Y" while the own character's ship is on the sea,
// then, while a battle runs, "battle kind K serial S limit L music NAME running R" (the music the
// battle asked for), then "music NAME" while the sound player plays music (the last music
// asked for), "text dialog open" while the shared text dialog is open, then "note <GBK bytes in hex>" per notice line and "chat <GBK bytes in hex>"
// per chat-log line of the run when KeepNoticeLines was called; "no scene" outside the world stage.
std::string SceneReportText();
// For the running mover mini-game: "birds remaining R visible V countdown C cage K" and "bird I at
// X Y [caught] [held]" per bird in play, "paper sheets S band TOP BOTTOM blade Y countdown C
// [failed]", "dodge countdown C [hit]", "jump countdown C life L [lost]", "eagle stage S lives L
// seconds T" or "poison seconds T score S"; empty for other games.
std::string MoverGameLines();
// The scene shown, as its map and scene kind, to tell when another one is entered; nothing
// outside the world stage.
std::optional<std::pair<int, int>> ShownScene();
// From now on every notice line and chat-log line is also kept for the report.
void KeepNoticeLines();

}  // namespace xv::app
