#include "make_sample_data/sample_cross_server.h"
#include "make_sample_data/sample_tables.h"
#include "fixture_writers/prize_files.h"
#include "make_sample_data/sample_cart.h"
#include "make_sample_data/sample_post.h"
#include "make_sample_data/sample_battleground.h"
#include "make_sample_data/sample_ground.h"
#include "make_sample_data/sample_shop.h"
#include "make_sample_data/sample_game_room.h"
#include "make_sample_data/sample_stalls.h"
#include "make_sample_data/sample_home_stalls.h"
#include "make_sample_data/sample_pets.h"
#include "make_sample_data/sample_housing.h"
#include "make_sample_data/sample_assistant.h"
#include "make_sample_data/sample_festive.h"
#include "make_sample_data/sample_npc_services.h"
#include "make_sample_data/sample_hot_keys.h"
#include "make_sample_data/sample_study.h"
#include "make_sample_data/sample_economy_windows.h"
#include "make_sample_data/sample_children.h"
#include "make_sample_data/sample_furnace.h"
#include "make_sample_data/sample_chance.h"
#include "make_sample_data/sample_offline_study.h"
#include "make_sample_data/sample_self_made_arts.h"
#include "make_sample_data/sample_cards.h"
#include "make_sample_data/sample_talk_map.h"
#include "make_sample_data/sample_settings.h"

#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/gbk_text.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_figures.h"
#include "make_sample_data/sample_item_pictures.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_point_items.h"
#include "make_sample_data/sample_repair.h"
#include "support/core/counted_file_writer.h"
#include "support/core/glyph_order_writer.h"
#include "support/core/item_file_writer.h"
#include "support/core/kf_file_writer.h"
#include "support/core/npc_file_writer.h"
#include "support/core/word_list_writer.h"
#include "support/resources/mrg_writer.h"

namespace xv::sample {
namespace {

using namespace xv::literals;

constexpr std::size_t kRandomTableBytes = 65536;

constexpr std::string_view kItems3[] = {"示例木剑"_gbk, "示例布衣"_gbk, "示例草鞋"_gbk,
                                        "示例药丸"_gbk};
constexpr std::string_view kItems4[] = {"示例书卷"_gbk, "示例灯笼"_gbk};
// The bag item that starts the jigsaw, in the third list.
constexpr std::uint16_t kJigsawItem = 58464;
constexpr std::string_view kJigsawItemName = "拼图"_gbk;
constexpr std::string_view kNpcs3[] = {"示例店主"_gbk, "示例守卫"_gbk, "示例向导"_gbk};
// Names of the second NPC file carry one leading byte that the table drops.
constexpr std::string_view kNpcs4[] = {"X示例渔夫"_gbk};
constexpr std::string_view kItemDescription = "示例数据的物品"_gbk;
constexpr std::string_view kEffect1 = "示例效果甲"_gbk;
constexpr std::string_view kEffect1List = "示例说明"_gbk;
constexpr std::string_view kEffect2 = "示例效果乙"_gbk;
constexpr std::string_view kWords[] = {"示例禁词"_gbk, "样本屏蔽"_gbk, "badword"};

std::vector<ItemData> Items(std::uint16_t firstId, std::span<const std::string_view> names) {
  std::vector<ItemData> items;
  std::uint16_t id = firstId;
  for (std::string_view name : names) {
    ItemData item = test::PlainItem(id++, name);
    item.description.Assign(kItemDescription);
    item.price = 20;
    item.weight = 1;
    items.push_back(item);
  }
  return items;
}

// Slot 0 of an NPC file is a filler record that the table skips. Every sample NPC wears the
// sample NPC figure; they take turns in the sect codes and good-and-evil values of the list.
std::vector<NpcRecord> Npcs(std::uint16_t firstId, std::span<const std::string_view> names) {
  constexpr std::uint16_t kSampleNpcFigure = 10100;
  static constexpr std::uint8_t kSects[] = {0, 23, 10};
  static constexpr std::int16_t kGoodAndEvil[] = {0, 400, -400};
  std::vector<NpcRecord> npcs = {test::PlainNpc(0, "")};
  std::uint16_t id = firstId;
  for (std::size_t k = 0; k < names.size(); ++k) {
    NpcRecord r = test::PlainNpc(id++, names[k]);
    r.figure = kSampleNpcFigure;
    r.sect = kSects[k % std::size(kSects)];
    r.nameColourValue = kGoodAndEvil[k % std::size(kGoodAndEvil)];
    // The talk window's portraits "s1".."s4", one per NPC of the file.
    r.portrait = static_cast<std::uint16_t>(k + 1 + (firstId > 200 ? 3 : 0));
    npcs.push_back(r);
  }
  return npcs;
}

// The battle's random table: bytes of our own generator, the same on every run.
std::string RandomTable() {
  std::string table(kRandomTableBytes, '\0');
  std::uint32_t state = 0x5EED1234u;
  for (char& c : table) {
    state = state * 1664525u + 1013904223u;
    c = static_cast<char>(state >> 24);
  }
  return table;
}

}  // namespace

void WriteDataFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

TableCounts WriteTables(const std::filesystem::path& root, const std::filesystem::path& program) {
  TableCounts counts;
  // The first record of the item files is a filler that the table keeps as no item.
  std::vector<ItemData> items3 = {test::PlainItem(0, "")};
  for (const ItemData& item : Items(10001, kItems3)) items3.push_back(item);
  // The cloth dresses the sample figures in the sample equipment set.
  for (ItemData& item : items3)
    if (item.id == kSampleClothItem) {
      item.appearance.Assign(kSampleClothCode);
      item.appearanceSecond.Assign(kSampleClothCode);
    }
  // The items the item rules and the items scene use: a sword (slot 6), the cloth (slot 3),
  // shoes (slot 9) asking basic skill 1 at level 99, a medicine that restores 精; the lamp of
  // the second file lies in the third list.
  for (ItemData& item : items3) {
    if (item.id == 0) continue;
    item.kind = 5;
    if (item.id == 10001) item.equipSlot = 6;
    if (item.id == 10002) item.equipSlot = 3;
    if (item.id == 10003) {
      item.equipSlot = 9;
      item.secondRequirement = 11;
      item.secondRequirementMin = 99;
    }
    if (item.id == 10004) {
      // A medicine used from the hot-key bar (an item of the first tab, where a right press puts
      // things on), of the handling class a pet errand may sell.
      item.kind = 1;
      item.handlingClass = 1;
      item.effects[0] = {22, 30};
      item.useAction = 1;
    }
  }
  // The item tooltip's sample weapon and attribute weapon.
  for (const ItemData& item : test::TooltipSampleItems()) items3.push_back(item);
  AddSampleStallItems(items3);
  AddSampleCartItems(items3);
  AddSampleFurnitureItems(items3);
  AddSampleHomeStallItems(items3);
  AddSamplePetItems(items3);
  AddSampleHotKeyItems(items3);
  AddSampleAssistantItems(items3);
  AddSampleShopItems(items3);
  AddSampleSlotItems(items3);
  AddSampleGroundItems(items3);
  AddSampleBattlegroundItems(items3);
  AddSamplePostItems(items3);
  AddSampleStudyItems(items3);
  AddSampleChildItems(items3);
  AddSampleFurnaceItems(items3);
  AddSampleRepairItems(items3);
  AddSampleOfflineStudyItems(items3);
  AddSampleChanceItems(items3);
  AddSampleCardItems(items3);
  AddSamplePointItems(items3);
  AddSamplePracticeItems(items3);
  AddSampleFestiveItems(items3);
  AddSampleConfessionItems(items3);
  AddSampleSeaBaseItems(items3);
  AddSampleEconomyWindowItems(items3);
  AddSampleStorageBoxItems(items3);
  AddSampleBindingItems(items3);
  AddSampleSlotPrizeItems(items3);
  auto items4 = Items(20001, kItems4);
  for (ItemData& item : items4) item.kind = item.id == 20002 ? 20 : 35;
  ItemData jigsaw = Items(kJigsawItem, std::span(&kJigsawItemName, 1)).front();
  jigsaw.kind = 20;
  items4.push_back(jigsaw);
  // Every item shows a picture of its own in the inventory cells and the tooltip.
  for (auto* list : {&items3, &items4})
    for (ItemData& item : *list) item.pictureNumber = SampleItemPictureNumber(item.id);
  GiveSampleGroundPictures(items3);
  GiveSampleGroundPictures(items4);
  std::vector<ItemData> pictured = items3;
  pictured.insert(pictured.end(), items4.begin(), items4.end());
  WriteItemPictures(root, pictured);
  WriteDataFile(root / "dat" / "Item3.dat", test::ItemFileBytes(items3));
  WriteDataFile(root / "dat" / "Item4.dat", test::ItemFileBytes(items4));
  counts.items = static_cast<int>(items3.size() - 1 + items4.size());

  // The martial-arts tables: two sample arts and the healing art of the internal-force window, a
  // rule that asks the first of the two sample arts of the second, and our move timings.
  WriteDataFile(root / "dat" / "KFName.dat",
                test::KFNameFileBytes(WithSamplePointArtNames({{1002, std::string("疗伤心法"_gbk)},
                                                               {1027, std::string("太祖长拳"_gbk)},
                                                               {1206, std::string("落英剑法"_gbk)}})));
  test::KFLearnRow sampleRule{.art = 1206};
  sampleRule.prerequisites = {1027, 0, 0};
  sampleRule.prerequisiteLevels = {20, 0, 0};
  WriteDataFile(root / "dat" / "KFLearn.dat", test::KFLearnFileBytes({sampleRule}));
  WriteDataFile(root / "dat" / "KFAtr.dat",
                test::KFAttrFileBytes({{.art = 1027, .categories = {12, 0, 0}, .a = 1.0f, .b = 1.02f, .c = 5.0f, .kind = 2},
                                       {.art = 1206, .categories = {3, 0, 0}, .a = 1.5f, .b = 1.02f, .c = 8.0f, .kind = 2}}));
  WriteDataFile(root / "dat" / "SkillMoveTiming.txt", test::SkillMoveTimingText());

  auto npcs3 = Npcs(101, kNpcs3);
  // The woodcutter (102) teaches the two sample arts in the study scene.
  npcs3[2].arts[2] = {1027, kSampleTaughtLevel};
  npcs3[2].arts[3] = {1206, kSampleTaughtLevel};
  NpcRecord townsfolk = npcs3[2];
  townsfolk.id = kSampleTownsfolkId;
  townsfolk.sect = 0;
  npcs3.push_back(townsfolk);
  // A battle's NPC fighter is a record of the table by its kind (the fighter id's last five
  // digits): the sample battle's NPC kind gives the roster his name, figure and full hit points.
  NpcRecord bandit = test::PlainNpc(kSampleBattleWinKind, "山贼头"_gbk);
  bandit.figure = static_cast<std::uint16_t>(kSampleNpcCode);
  bandit.battleHitPoints = 100;
  bandit.fighterValue37 = 100;
  npcs3.push_back(bandit);
  // The fightable NPC closes the first file, whose ids rise.
  NpcRecord fighter = test::PlainNpc(kSampleFighterId, "示例山贼"_gbk);
  fighter.figure = static_cast<std::uint16_t>(kSampleNpcCode);
  fighter.sect = kSampleFighterSect;
  npcs3.push_back(fighter);
  // The second file's names carry a leading byte that the table drops on loading ("X" here).
  auto npcs4 = Npcs(201, kNpcs4);
  // The battle maps' two NPCs, which the server places: the lobby's keeper and the rankings'.
  for (const auto& [id, name] : {std::pair{kSampleLobbyNpcId, "X擂台执事"_gbk}, std::pair{kSampleRankingNpcId, "X风云榜使"_gbk}}) {
    NpcRecord keeper = test::PlainNpc(id, name);
    keeper.figure = static_cast<std::uint16_t>(kSampleNpcCode);
    npcs4.push_back(keeper);
  }
  // The training ground's drill master, whose talk menu shows his name and first portrait.
  NpcRecord master = test::PlainNpc(kSampleTalkNpcId, "X教头"_gbk);
  master.figure = static_cast<std::uint16_t>(kSampleNpcCode);
  master.portrait = 1;
  npcs4.push_back(master);
  WriteDataFile(root / "dat" / "NPc3.Dat", test::NpcFileBytes(npcs3));
  WriteDataFile(root / "dat" / "NPc4.Dat", test::NpcFileBytes(npcs4));
  counts.npcs = static_cast<int>(npcs3.size() + npcs4.size() - 2);

  const std::vector<EffectRecord> effects = {
      test::EffectWithLists(1, 1, kEffect1, {kEffect1List}),
      test::EffectWithLists(2, 1, kEffect2, {}),
  };
  WriteDataFile(root / "dat" / "Effect.dat", test::CountedFileBytes(effects));
  counts.effects = static_cast<int>(effects.size());

  std::vector<DayLoginItemRecord> gifts;
  for (std::int32_t day = 1; day <= 7; ++day)
    gifts.push_back(test::DayGifts(day, static_cast<std::uint16_t>(10001 + day % 4), 1));
  WriteDataFile(root / "dat" / "DayLoginItem.dat", test::CountedFileBytes(gifts));
  counts.dailyGifts = static_cast<int>(gifts.size());

  // The exchange window's recipes: one free recipe of the first category (item 10002).
  fixture::ExchangeRow recipe;
  recipe.id = kSampleExchangeRecipe;
  recipe.product = 10002;
  WriteDataFile(root / "dat" / "Exchange.dat", fixture::ExchangeFileBytes({recipe}));
  WriteSampleCardFiles(root);

  WriteDataFile(root / "dat" / "PlugIn_MoveMap.dat",
                test::CountedFileBytes(std::vector<MoveMapRecord>{}));

  const std::vector<std::string> words(std::begin(kWords), std::end(kWords));
  WriteDataFile(root / "dat" / "DirtyWord.Dat", test::WordListFileBytes(words));
  counts.words = static_cast<int>(words.size());

  // The code tables' patch lists: 薰, whose slot the built-in table leaves blank.
  WriteDataFile(root / "dat" / "FontAr.dat", test::GlyphOrderFileBytes({"13000,C2C8"}));
  WriteDataFile(root / "dat" / "FontAr_BIG5.dat", test::GlyphOrderFileBytes({}));

  // The rest of the files the checksum report sums: empty archives, an empty recipe file and
  // the battle's random table.
  const Bytes emptyArchive = test::BuildMrgArchive({});
  for (const char* archive :
       {"pic/EvtMrg2.Mrg", "pic/NpcMrg2.Mrg", "pic/EvtMrg3.Mrg", "pic/NpcMrg3.Mrg", "rol/beh.mrg",
        "rol/Lim.mrg", "rol/Rol.mrg", "rol/Sce.mrg", "rol/Tlk.mrg"})
    WriteDataFile(root / archive, emptyArchive);
  // The martial-arts catalogue's effect and picture archives, empty where the sample has none.
  for (int i = 1; i <= 10; ++i) {
    const std::string suffix = i == 1 ? "" : std::to_string(i);
    WriteDataFile(root / "dat" / ("KKF" + suffix + ".dat"), emptyArchive);
    if (i <= 9)  // the man pictures write their own KongFu archives over these later
      WriteDataFile(root / "pic" / ("KongFu" + suffix + ".mrg"), emptyArchive);
  }
  WriteDataFile(root / "dat" / "Cmpnent.Dat", SampleRecipeFile() + SampleRepairRecipes());
  WriteDataFile(program / "dat" / "cmpnent.dat", SampleRecipeFile() + SampleRepairRecipes());
  WriteDataFile(root / "FightDat" / "RandomTab.Dat", RandomTable());

  // The login marker is written into this folder; it must exist.
  std::filesystem::create_directories(root / "prlfile");
  WriteSampleSettings(root);
  return counts;
}

void WriteExpansionArchives(const std::filesystem::path& root) {
  const Bytes header = test::BuildMrgArchive({});
  for (const auto& [name, size] :
       {std::pair{"npc31.mrg", kNpc31Bytes}, std::pair{"npc32.mrg", kNpc32Bytes}}) {
    const std::filesystem::path path = root / "role" / name;
    WriteDataFile(path, header);
    // Growing the file leaves a hole: the length the check measures, no blocks on disk.
    std::filesystem::resize_file(path, size);
  }
}

}  // namespace xv::sample
