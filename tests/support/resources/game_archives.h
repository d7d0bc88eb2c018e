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
// "pic\OdsGB3.mrg" with the named pictures (default: all fifteen).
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
// "pic\OdsGame4.mrg" for the board games as well: the jigsaw's previews, the boards "BWBG1"
// and "BWBG2" (537 x 487, the grid's lines through the points' centres), "BWSel" (a 21 x 21
// frame), "BWChess" (two 20 x 20 stones side by side) and the buttons "chess3", "chess2",
// "BWHand", "BWStop" with their "s" variants (three 86 x 48 frames each).
Bytes BoardGameArchive();
// "pic\OrbGame.mrg": "F_status" (an 80 x 20 frame), the portraits by appearance (65 x 64), "Str_Num"
// (ten 55 x 55 digits), the emote panel's "Btn_feeling", "F_feeling", "F_Tk1".."F_Tk4",
// "A_feeling1".."A_feeling4", "Str_felling1".."Str_felling4" (and "s"), "A_pass"; and the
// four-seat tables' felt, centre, desk, pieces, cards, backs, buttons and animation strips.
Bytes OrbGameArchive();

}  // namespace xv::test

namespace xv::test {

// The mover games' pictures. Each sprite frame is filled with a colour of its own inside a
// one-pixel transparent border, so that a frame drawn shows which one it was; the backgrounds
// are flat JPEG colours, a different one per picture.
// The sheets of "pic\OdsGame.mrg" for the poison, dodging, jumping, bird and paper games.
std::vector<MrgEntrySpec> MoverSheetEntries();
// "pic\OdsGB.mrg": "PoisonBG", "Dodge", "LightJump", "GrabBird", "CutPaper" (640 x 480 JPEG).
Bytes MoverBackgroundArchive();
// "pic\OdsGB2.mrg": the valley pictures "m1".."m3" (640 x 480 JPEG).
Bytes EagleValleyArchive();
// "pic\OdsGame2.mrg": "Eagle" (eight 160 x 160 wing frames, two rows) and "EagleMan".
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
// The fire toad's pictures: "pic\ToadBG.mrg" with the backgrounds "BG01".."BG03" (flat colours);
// "pic\ToadPic.mrg" with "Toad00".."Toad03" (20 x 20), "ManWalk" (four 45 x 45 frames a row, four
// rows), "ManSquat" (45 x 45, four rows), "Fall" (45 x 30) and "bat" (four 60 x 35 frames).
Bytes ToadBackgroundArchive();
Bytes ToadSpriteArchive();

}  // namespace xv::test
