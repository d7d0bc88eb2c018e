// The single-player games' picture archives for tests, the benchmark and the sample data: the
// jigsaw's pictures (JPEG 320 x 480, each piece of any grid a different colour, the picture's
// number in the blue), its previews, and the shared sheet archive (digits, number board, frame
// bars) as palette pictures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "support/resources/mrg_writer.h"

namespace xv::test {

// The jigsaw picture names "1Y1".."3Y5".
std::vector<std::string> JigsawPictureNames();
// RGB of pixel (x, y) of the picture with the index (0..14) in that list.
std::uint32_t JigsawPictureRgb(int picture, int x, int y);
// "pic\OdsGB3.mrg" with the named pictures (default: all fifteen) and the duel's background.
Bytes JigsawPictureArchive(const std::vector<std::string>& names = JigsawPictureNames());
// "pic\OdsGame4.mrg": the previews "1S1".."3S5", 96 x 144 palette pictures.
Bytes JigsawPreviewArchive();

// The palette index of digit d (0..9) on the digit sheets, and the plate's index.
inline constexpr int kNumberBoardIndex = 20;
inline int DigitIndex(int digit) { return 10 + digit; }
// Palette colour (5-6-5) of an index of the sheet archive.
std::uint16_t SheetColour(int index);
// "pic\OdsGame.mrg": "Number" (240 x 48), "Number01" (432 x 48), "NumBoard" (60 x 60), "LRframe"
// (22 x 480), "UDframe" (618 x 22), each digit's cell filled with its own index.
Bytes GameSheetArchive();

// The board games' pictures. Palette colours of their sheets:
inline constexpr std::uint16_t kBoardWood = 0xC5A6, kBoardLine = 0x4208;
inline constexpr std::uint16_t kStoneDark = 0x2104, kStoneLight = 0xFFDF, kMarkColour = 0xF800;
// The spot-the-difference pictures in "pic\OdsGame4.mrg": patches are this square, each of
// its own colour; the found ring's colour.
inline constexpr int kFindPatchSide = 16;
inline constexpr std::uint16_t kFoundRingColour = 0x07E0;
std::uint16_t FindPatchColour(int picture, int difference);
// "pic\OdsGame4.mrg" for the board games and spot the difference as well: the jigsaw's previews, the boards "BWBG1"
// and "BWBG2" (537 x 487, the grid's lines through the points' centres), "BWSel" (a 21 x 21
// frame), "BWChess" (two 20 x 20 stones side by side) and the buttons "chess3", "chess2",
// "BWHand", "BWStop" with their "s" variants (three 86 x 48 frames each).
// Also "ChessBg" (440 x 482, the chess board's lines through its points' centres for a picture
// at (260, 0)), "chess001".."chess014" (43 x 47 discs, the kind in the size of an inner ring),
// "chess015" (a 47 x 51 frame) and "chess1".
Bytes BoardGameArchive();
// The same with the small table games' sprites (clay dolls, the sword game's assassins and
// runner, inner force's people and rings, the river's people, raft and button), the blade
// duel's sheets and the fly swatting's, plain colours or strips of colours in the sizes the games
// cut from them; the self-made arts' light stage: "cwugon", "cwtitle" and lights "L01".."L64"; and
// the film window's frame "antibg" (254 x 194, transparent inside).
Bytes BoardGameArchiveWithTableGames();
std::vector<MrgEntrySpec> BoardGameEntriesWithTableGames();
// "pic\OdsGB3.mrg" with the jigsaw's pictures and the table games', the blade duel's and the fly
// swatting's ("FlyBG", 800 x 600) JPEG backgrounds.
Bytes TableGameBackArchive();
// "pic\OrbGame.mrg": "F_status" (an 80 x 20 frame), the portraits by appearance (65 x 64), "Str_Num"
// (ten 55 x 55 digits), the emote panel's "Btn_feeling", "F_feeling", "F_Tk1".."F_Tk4",
// "A_feeling1".."A_feeling4", "Str_felling1".."Str_felling4" (and "s"), "A_pass"; and the
// four-seat tables' felt, centre, desk, pieces, cards, backs, buttons and animation strips.
Bytes OrbGameArchive();
std::vector<MrgEntrySpec> OrbGameEntries();
// The dice tables (odd or even draws from the same archives: the faces "1".."6", the shake
// frames "100".."112", the throw and leave buttons and the background "BG2"):
// "pic\GambleBG.mrg" with the single table's 800 x 600 JPEG "DiceBG" (and
// "DiceBG1s"), green felt with its 26 betting areas outlined; "pic\Gamble1.mrg" with the dice
// "Dice1".."Dice6" (pips on white, 24 x 24), the cup "Cup" and its shake frames "Cup1".."Cup6"
// (120 x 90), "CupBase" (150 x 40), the chip "5o" (52 x 40) and the buttons "BtnDice1a/b",
// "BtnDice2a/b", "Leavea/b" (138 x 43, with their simplified names); "pic\GambleB2.mrg" with the
// team table's JPEG "BG2"; "pic\Gamble2.mrg" with its buttons "Con1/2", "Throw1/2" (and "s"),
// the roll frames "100".."112" (270 x 200), the dice "1".."6" and the labels "Bet", "Total",
// "Money" (and "s"), "Space". The two sheets come as entries, for the sample data to letter the
// buttons.
Bytes DiceTableBackgroundArchive();
std::vector<MrgEntrySpec> DiceTableSheetEntries();
Bytes TeamDiceBackgroundArchive();
std::vector<MrgEntrySpec> TeamDiceSheetEntries();

}  // namespace xv::test

namespace xv::test {

// The mover games' pictures. Each sprite frame is filled with a colour of its own inside a
// one-pixel transparent border, so that a frame drawn shows which one it was; the backgrounds
// are flat JPEG colours, a different one per picture.
// The sheets of "pic\OdsGame.mrg" for the poison, dodging, jumping, bird and paper games.
std::vector<MrgEntrySpec> MoverSheetEntries();
// "pic\OdsGB.mrg": "PoisonBG", "Dodge", "LightJump", "GrabBird", "CutPaper", "DrinkBG", "HitBG"
// (640 x 480 JPEG).
Bytes MoverBackgroundArchive();
// The drinking contest's and the acupoint lights' sheets of "pic\OdsGame.mrg": "Drink01",
// "Drink02", "WineQty", "Hit01", "Hit02".
std::vector<MrgEntrySpec> DuelSheetEntries();
// "pic\OdsGame3.mrg": the falling-ball duel's balls "MB001".."MB008" (25 x 50, two halves) and
// bursts "MB011".."MB014" (six 80 x 80 frames); the healing game's sheets ("PMLeft".."LifeBar")
// and the needle tattoo's creatures "CB001".."CB003".
Bytes DuelBallArchive();
// The needle tattoo's hit and off-path marks "Bee5", "Bee6", which "pic\CatchPic.mrg" holds behind
// the fishing sheets.
std::vector<MrgEntrySpec> NeedleMarkEntries();
// The duel's background "MB000" and the healing game's "HosBack" (640 x 480 JPEG) of
// "pic\OdsGB3.mrg", and the duel's stone "MB010" of
// "pic\OdsGame4.mrg".
std::vector<MrgEntrySpec> DuelBackgroundEntries();
std::vector<MrgEntrySpec> StoneSheetEntries();
// "pic\OdsGB2.mrg": the valley pictures "m1".."m3" (640 x 480 JPEG) and the needle tattoo's
// "BeeBg" (800 x 600).
Bytes EagleValleyArchive();
// "pic\OdsGame2.mrg": "Eagle" (eight 160 x 160 wing frames, two rows), "EagleMan" and the needle
// tattoo's "Bee1".."Bee4", "BeeWord".
Bytes EagleSheetArchive();
// The flat RGB of a mover background by its entry name.
std::uint32_t MoverBackgroundRgb(std::string_view name);
// A palette sheet cut into a grid of frames; frame (column, row) gets palette index
// 1 + (column + row x columns) mod 255, with a one-pixel transparent border round each frame.
Bytes FrameGrid(int width, int height, int frameWidth, int frameHeight);
// A flat 640 x 480 JPEG with a faint grid.
Bytes FlatJpeg(std::uint32_t rgb);

// The catching game's pictures: "pic\CatchMan.mrg" with the background "CatchMan"; "pic\CatchMp.mrg"
// with the catcher "001".."011" (40 x 60 each) and the people "00".."03", "Safe", "Dead"
// (30 x 30 each); the falling things of game 60 ("sdown2", "sbubble", "kbroken1", 30 x 30) for
// "pic\ItemNpc2.mrg".
inline constexpr std::uint32_t kCatchBackgroundRgb = 0x305070;
Bytes CatchBackgroundArchive();
Bytes CatcherArchive();
std::vector<MrgEntrySpec> CatchThingEntries();
// The fishing game's pictures: "pic\CatchBG.mrg" with the background "FishBG" (flat colour);
// "pic\CatchPic.mrg" with its sheets in the frame sizes the game cuts (the waterfall's four
// 238 x 410 frames, the cursors' 32 x 32, the hand's 620 x 200, the strike's 306 x 171, the
// splashes' 200 x 302, the far fish's 44 x 66, the near fish's 119 x 65 in a row a direction),
// the gauge, its segments, the count icons and a snow of sparse dots (three 800 x 525 frames).
Bytes FishingBackgroundArchive();
Bytes FishingSheetArchive();
// The fruit and bee games' pictures: "pic\zd_jpg.mrg" with the backgrounds "fruit" and "bee"
// (flat colours); "pic\zd_bmp.mrg" with the sheets "fruit" (480 x 440 in 40 x 40 frames) and "bee"
// (320 x 200 in 40 x 50 frames).
Bytes FruitBeeBackgroundArchive();
Bytes FruitBeeSheetArchive();
// The fly swatting's sheets for "pic\OdsGame4.mrg": the man's four poses (60 x 90), the hit
// "FlyHit" (two 38 x 36 frames), the panel "FlyShow" and the flies "FlyLR" (four 45 x 45 frames).
std::vector<MrgEntrySpec> FlySwatEntries();
// The fire toad's pictures: "pic\ToadBG.mrg" with the backgrounds "BG01".."BG03" (flat colours);
// "pic\ToadPic.mrg" with "Toad00".."Toad03" (20 x 20), "ManWalk" (four 45 x 45 frames a row, four
// rows), "ManSquat" (45 x 45, four rows), "Fall" (45 x 30) and "bat" (four 60 x 35 frames).
Bytes ToadBackgroundArchive();
Bytes ToadSpriteArchive();

// "pic\ItemNpc3.mrg" with the rain's pictures: drops "rain1".."rain5", splashes "rain11".."rain13".
Bytes WeatherPictureArchive();
// "pic\smlanti.mrg" with the first film's frames "T10001".. (240 x 180, a bar moving down).
Bytes FilmArchive(int frames);

}  // namespace xv::test
