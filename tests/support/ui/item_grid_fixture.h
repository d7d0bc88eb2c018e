// Item grids for tests and benchmarks: items with a record and a category in the item table and
// an icon each in a sample "pic\items.mrg" (loaded by the item picture cache), and a grid item
// source whose lists the test fills. Header-only so that the benchmarks can use it too.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/item_table.h"
#include "resources/qe_dx_sur_item_db.h"
#include "support/common/temp_dir.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/test_windows.h"
#include "ui/grid_item_source.h"
#include "ui/ods_grid.h"

namespace xv::test {

struct FixtureItem {
  std::uint16_t id;
  std::uint8_t category;
};

// A colour of its own for each item's icon, never the transparent 0.
inline std::uint16_t IconColorOf(std::uint16_t id) { return static_cast<std::uint16_t>((id * 2654435761u >> 16) | 0x0821); }

// Items 1..n of the table get the given ids and categories and picture numbers 1..n; the items
// archive holds a 36 x 36 icon of a solid colour (a dark frame around it) for each.
class ItemIconScope {
 public:
  ItemIconScope(const TempDir& dir, const std::vector<FixtureItem>& items) {
    std::vector<MrgEntrySpec> entries;
    std::uint16_t index = 1;
    for (const FixtureItem& item : items) {
      ItemTable[index].id = item.id;
      ItemTable[index].kind = item.category;
      ItemTable[index].pictureNumber = index;
      ItemIndexMap[item.id] = index;
      std::vector<std::uint16_t> pixels(36 * 36, IconColorOf(item.id));
      for (int i = 0; i < 36; ++i) {
        pixels[static_cast<std::size_t>(i)] = pixels[static_cast<std::size_t>(35 * 36 + i)] = 0x0841;
        pixels[static_cast<std::size_t>(i * 36)] = pixels[static_cast<std::size_t>(i * 36 + 35)] = 0x0841;
      }
      char name[16];
      std::snprintf(name, sizeof name, "bm%05u", static_cast<unsigned>(index));
      entries.push_back({name, PlainPictureEntry(36, 36, pixels)});
      ++index;
    }
    ItemCount = static_cast<std::uint16_t>(index - 1);
    dir.Write("pic/items.mrg", BuildMrgArchive(entries));
    CreateDXSurItemDB(ItemRingSizesFor(0));
    DXSurItemDB().OpenArchives("pic\\items.mrg");
  }
  ~ItemIconScope() {
    DestroyDXSurItemDB();
    ResetItemTables();
  }
  ItemIconScope(const ItemIconScope&) = delete;
  ItemIconScope& operator=(const ItemIconScope&) = delete;
};

// The lists the test fills; categories 0..9 go to list 1, 10..17 to 2, 18..33 to 3, 34 to 4.
class FakeGridItems final : public GridItemSource {
 public:
  FakeGridItems() { SetGridItemSource(this); }
  ~FakeGridItems() override { SetGridItemSource(nullptr); }
  FakeGridItems(const FakeGridItems&) = delete;
  FakeGridItems& operator=(const FakeGridItems&) = delete;

  std::vector<GridSourceEntry> OwnItems(int list) const override { return At(own, list); }
  std::vector<GridSourceEntry> ChildItems(int list) const override { return At(child, list); }
  int ListOfCategory(std::uint8_t c) const override {
    if (c <= 9) return 1;
    if (c <= 17) return 2;
    if (c <= 33) return 3;
    return c == 34 ? 4 : 0;
  }

  std::vector<GridSourceEntry> own[4];
  std::vector<GridSourceEntry> child[4];

 private:
  static std::vector<GridSourceEntry> At(const std::vector<GridSourceEntry> (&lists)[4], int list) {
    return list >= 1 && list <= 4 ? lists[list - 1] : std::vector<GridSourceEntry>{};
  }
};

// The named pictures of the scroll bars, tabs and pop-up lists, each a seeded picture of its
// game size (arrow and tab strips two frames wide), plus "grid" (a 240 x 170 background).
inline std::vector<MrgEntrySpec> ListControlPictures() {
  struct Named {
    const char* name;
    std::int32_t w, h;
  };
  static const Named kPictures[] = {
      {"scr001", 36, 20},   {"scr002", 36, 20},   {"scr003", 24, 20},   {"scr005", 10, 10},
      {"npg001", 30, 15},   {"npg002", 30, 15},   {"ash011", 10, 200},  {"cwugon21", 15, 200},
      {"cwugon22", 30, 15}, {"cwugon23", 30, 15}, {"cwugon24", 13, 13}, {"vscrBG", 15, 300},
      {"vscrBG1", 26, 112}, {"tab001", 112, 20},  {"tab002", 112, 20},  {"tab003", 112, 20},
      {"tab004", 112, 20},  {"tab001s", 112, 20}, {"tab002s", 112, 20}, {"tab003s", 112, 20},
      {"tab004s", 112, 20}, {"grid", 240, 170},
  };
  std::vector<MrgEntrySpec> out;
  std::uint16_t seed = 100;
  for (const Named& s : kPictures) {
    out.push_back({s.name, SeededMenuPicture(s.w, s.h, seed)});
    seed = static_cast<std::uint16_t>(seed + 997);
  }
  return out;
}

// A window whose Paint also draws its grid's background and scroll track, as the game's item
// windows do.
class GridWindow : public PictureWindow {
 public:
  GridWindow() { Picture = -1; }
  void Paint() override {
    PictureWindow::Paint();
    for (TOds_Grid* grid : grids) grid->Paint();
  }
  TOds_Grid& AddGrid(std::int32_t left, std::int32_t top) {
    auto& grid = NewChild<TOds_Grid>();
    grid.SetBounds(left, top, 240, 170);
    grid.Visible = true;
    grids.push_back(&grid);
    return grid;
  }

  std::vector<TOds_Grid*> grids;
};

}  // namespace xv::test
