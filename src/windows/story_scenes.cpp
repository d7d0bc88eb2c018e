/*
 * Holds the story dialogues as constant tables and answers lookups on them. A story group and a
 * number within it become a kind through StoryKindOf; the kind then selects the scene in
 * StorySceneOf and the code in StoryClosingCode. Kinds and codes use 0 for "none", and a missing
 * scene is a null pointer. Nothing here changes at run time, so a returned scene pointer stays
 * valid.
 */
#include "windows/story_scenes.h"

#include <array>

#include "core/gbk_text.h"

namespace xv {
namespace {

using namespace xv::literals;

// Story 1: the bandits of the pass.
constexpr std::array<std::uint16_t, 5> kSpeakers17 = {58098, 58120, 0, 58098, 0};
// Speakers and lines are parallel: entry i of kSpeakers17 belongs to entry i of kLines17, so the
// third line goes with speaker 0. Insert, remove or move entries in both and adjust both sizes; an
// array given fewer entries than its size compiles and fills the end with zeros or empty texts.
constexpr std::array<std::string_view, 5> kLines17 = {
    "少侠来得正好，山口的匪徒又下山劫掠了。"_gbk, "他们人多势众，寨门前还设了三道哨卡。"_gbk,
    "在下愿往寨中一探虚实。"_gbk, "此去凶险，务必先摸清哨卡换班的时辰。"_gbk, "明白，我这就动身。"_gbk};
constexpr std::array<std::uint16_t, 7> kSpeakers18 = {58098, 0, 58098, 58120, 58098, 58120, 58098};
constexpr std::array<std::string_view, 7> kLines18 = {
    "哨卡的底细可摸清了？"_gbk,        "每到三更，哨卡只留两人把守。"_gbk,   "好，三更时分正是动手的时候。"_gbk,
    "寨主武功不弱，还请各位多加小心。"_gbk, "我率人从正面佯攻，引开寨中主力。"_gbk, "后山小路由我带路，绕到寨后。"_gbk,
    "事成之后，总坛必有重赏。"_gbk};
// Story 2: the manor's stolen ledger.
constexpr std::array<std::uint16_t, 10> kSpeakers19 = {58144, 58143, 58153, 58136, 58144,
                                                      58137, 58144, 58153, 58158, 58144};
constexpr std::array<std::string_view, 10> kLines19 = {
    "庄里的账册昨夜不翼而飞。"_gbk,     "库房的锁完好无损，像是内贼所为。"_gbk, "我整夜守在前院，没见有人出入。"_gbk,
    "后院的墙头上留着半个脚印。"_gbk,   "脚印朝着城西的方向去了。"_gbk,         "城西只有一间荒废的客栈。"_gbk,
    "账册若是落入外人手中，后果不堪设想。"_gbk, "让我跟着去吧，我认得那一带的路。"_gbk, "客栈的老板近日行迹可疑。"_gbk,
    "事不宜迟，请少侠随我等走一趟。"_gbk};
// One entry per line, even when the same speaker goes on: 58144 stands twice in a row for the
// fourth and fifth lines.
constexpr std::array<std::uint16_t, 9> kSpeakers20 = {58158, 58161, 58153, 58144, 58144, 58009, 58013, 58144, 58136};
constexpr std::array<std::string_view, 9> kLines20 = {
    "客栈里果然藏着一伙生面孔。"_gbk, "他们在等人交货，账册就在那只木匣里。"_gbk, "我守住后门，不让一个人跑掉。"_gbk,
    "等交货的人一到，便一网打尽。"_gbk, "来了，快看门外那顶轿子。"_gbk,       "什么人在此埋伏？"_gbk,
    "不好，中计了！"_gbk,             "账册已经拿回，多谢少侠相助。"_gbk,   "此事还得禀报总坛，查明幕后之人。"_gbk};
// Story 3: two halls at odds.
constexpr std::array<std::uint16_t, 7> kSpeakers21 = {56964, 56963, 56965, 56963, 56966, 56964, 56966};
constexpr std::array<std::string_view, 7> kLines21 = {
    "两个分坛为了一块地盘争执不下。"_gbk, "那块地本就是我们先占的。"_gbk,       "口说无凭，可有地契为证？"_gbk,
    "地契在上月的大火中烧毁了。"_gbk,     "既然如此，便请总坛来主持公道。"_gbk, "也好，就请这位少侠做个见证。"_gbk,
    "三日后，在渡口的茶亭相见。"_gbk};
constexpr std::array<std::uint16_t, 9> kSpeakers22 = {56967, 56987, 56967, 56968, 56987, 56968, 56987, 56967, 56968};
constexpr std::array<std::string_view, 9> kLines22 = {
    "茶亭里已经坐满了两边的人。"_gbk, "诸位稍安勿躁，听我一言。"_gbk,     "你是何人，也敢来管闲事？"_gbk,
    "他是总坛派来的见证人。"_gbk,     "地界之争，不如以比武定输赢。"_gbk, "点到为止，不许伤人性命。"_gbk,
    "输的一方，从此不再提起此事。"_gbk, "好，一言为定！"_gbk,               "请少侠做个公证。"_gbk};
// Story 4: the caravan in the desert.
constexpr std::array<std::uint16_t, 11> kSpeakers23 = {58189, 58198, 58189, 58182, 65535, 58197,
                                                       58190, 58192, 58190, 58191, 58189};
// The fifth line describes the storm instead of being spoken, and its speaker entry is 65535. Keep
// the two at the same place when lines are added.
constexpr std::array<std::string_view, 11> kLines23 = {
    "商队要穿过前面那片大漠。"_gbk,     "沙漠里有马贼出没，得多雇几个护卫。"_gbk, "少侠可愿与我们同行？"_gbk,
    "水囊都装满了，骆驼也喂饱了。"_gbk, "……一阵狂风卷起漫天黄沙……"_gbk,        "快把货物盖好！"_gbk,
    "向导不见了！"_gbk,                 "风沙太大，看不清方向。"_gbk,             "跟着骆驼走，它们认得路。"_gbk,
    "前面好像有一片绿洲。"_gbk,         "大家歇一歇，天亮再赶路。"_gbk};
constexpr std::array<std::uint16_t, 8> kSpeakers24 = {58197, 58190, 58197, 58203, 58205, 58204, 58198, 58189};
constexpr std::array<std::string_view, 8> kLines24 = {
    "绿洲边上扎着一座帐篷。"_gbk,   "帐篷里的人说向导被马贼抓走了。"_gbk, "马贼的营地就在北边的沙丘后面。"_gbk,
    "我知道一条近路。"_gbk,         "救人要紧，我们趁夜出发。"_gbk,       "货物先交给我看管。"_gbk,
    "护卫们都准备好了。"_gbk,       "有劳少侠打头阵了。"_gbk};
// Story 5: the old well.
constexpr std::array<std::uint16_t, 4> kSpeakers25 = {60361, 0, 60362, 0};
constexpr std::array<std::string_view, 4> kLines25 = {
    "村口的古井夜里总有怪声。"_gbk, "我下去看看。"_gbk, "井底有条暗道，通到山里。"_gbk, "我这就顺着暗道走一趟。"_gbk};
// Used by two scenes, with kLines26 and with kLines27, so a change here affects both, and both
// line arrays have to keep three entries.
constexpr std::array<std::uint16_t, 3> kSpeakers26 = {0, 60360, 0};
constexpr std::array<std::string_view, 3> kLines26 = {
    "暗道尽头是一座石室。"_gbk, "石室里藏着失踪多年的村宝。"_gbk, "把它送回村里去吧。"_gbk};
constexpr std::array<std::string_view, 3> kLines27 = {
    "村宝已经送回。"_gbk, "多谢少侠，村里总算太平了。"_gbk, "举手之劳，不必客气。"_gbk};
// Story 6: the ferryman's debt.
constexpr std::array<std::uint16_t, 4> kSpeakers28 = {19004, 60698, 60698, 19004};
constexpr std::array<std::string_view, 4> kLines28 = {
    "船家欠了赌坊一大笔银子。"_gbk, "再不还钱，他们就要烧我的船。"_gbk, "求少侠替我说说情。"_gbk, "赌坊在镇东，我陪你去。"_gbk};
constexpr std::array<std::uint16_t, 11> kSpeakers29 = {60698, 60696, 60698, 60696, 60696, 60696,
                                                       60698, 60697, 60698, 60697, 60698};
constexpr std::array<std::string_view, 11> kLines29 = {
    "掌柜的，这位少侠想跟你谈谈。"_gbk, "欠债还钱，天经地义。"_gbk,       "可利钱翻了三倍，这不公道。"_gbk,
    "赌坊的规矩就是如此。"_gbk,         "要不这样，你替我办件事。"_gbk,   "办成了，这笔债一笔勾销。"_gbk,
    "什么事？"_gbk,                     "后山有伙人欠赌坊的钱不还。"_gbk, "只要把钱讨回来就行？"_gbk,
    "对，一文也不能少。"_gbk,           "好，我们去去就回。"_gbk};
// Story 7: the four gate keepers.
constexpr std::array<std::uint16_t, 2> kSpeakers30 = {60724, 60733};
constexpr std::array<std::string_view, 2> kLines30 = {"关外的四座城门各有一名守将。"_gbk, "要出关，得过他们四人这一关。"_gbk};
// Also shared: kLines31 and kLines32 each give one line to these four speakers in this order.
constexpr std::array<std::uint16_t, 4> kSpeakers31 = {60720, 60721, 60722, 60723};
constexpr std::array<std::string_view, 4> kLines31 = {
    "东门由我把守，先比拳脚。"_gbk, "南门比的是轻功。"_gbk, "西门要考眼力。"_gbk, "北门只认内力。"_gbk};
// A fifth line, or another order of speakers, would need a speaker array of its own, since
// kLines31 uses the same one.
constexpr std::array<std::string_view, 4> kLines32 = {
    "东门这一关，你算是过了。"_gbk, "南门的屋檐，你也上得去。"_gbk, "西门的暗器，一枚也没打中你。"_gbk, "北门之前，先歇口气吧。"_gbk};
constexpr std::array<std::uint16_t, 5> kSpeakers33 = {60720, 60721, 60722, 60723, 60718};
constexpr std::array<std::string_view, 5> kLines33 = {
    "四关都过了，好身手。"_gbk, "这是出关的令箭。"_gbk, "关外风大，多带件衣裳。"_gbk, "路上若有麻烦，报我们的名号。"_gbk,
    "城楼上的将军要见你。"_gbk};
constexpr std::array<std::uint16_t, 6> kSpeakers34 = {60720, 60721, 60722, 60723, 60719, 0};
constexpr std::array<std::string_view, 6> kLines34 = {
    "将军有令，四门紧闭。"_gbk,       "关外来了一支敌军。"_gbk,   "人数不下千人。"_gbk,
    "请少侠助我们守城。"_gbk,         "守住今夜，援军明早便到。"_gbk, "好，我守北门。"_gbk};
// Story 8: the herb gatherer.
constexpr std::array<std::uint16_t, 3> kSpeakers35 = {60833, 60831, 60833};
constexpr std::array<std::string_view, 3> kLines35 = {
    "师父病重，只有崖上的灵草能救他。"_gbk, "那悬崖陡峭，从没有人上去过。"_gbk, "再难我也要去。"_gbk};
constexpr std::array<std::uint16_t, 4> kSpeakers36 = {60834, 60830, 60834, 60835};
constexpr std::array<std::string_view, 4> kLines36 = {
    "灵草采到了，可崖下有猛兽守着。"_gbk, "我去引开它，你快下山。"_gbk, "多保重！"_gbk, "快，师父等不了多久了。"_gbk};
// Story 9: the sword casting.
constexpr std::array<std::uint16_t, 4> kSpeakers37 = {19077, 60957, 19076, 19076};
constexpr std::array<std::string_view, 4> kLines37 = {
    "铸剑炉的火已经三天三夜没熄了。"_gbk, "还差一块寒铁，剑就能铸成。"_gbk, "寒铁只有北山的冰洞里才有。"_gbk,
    "劳烦少侠替我们跑一趟。"_gbk};
constexpr std::array<std::uint16_t, 7> kSpeakers38 = {19077, 19076, 60957, 60957, 19077, 19076, 19077};
constexpr std::array<std::string_view, 7> kLines38 = {
    "寒铁取回来了！"_gbk, "快，趁炉火正旺。"_gbk, "剑身已经成形。"_gbk, "还要淬火七次。"_gbk,
    "成了，好一把宝剑！"_gbk, "这剑该由谁来佩带？"_gbk, "当然是取回寒铁的少侠。"_gbk};
// Story 10: its lines are the scene event texts.
constexpr std::array<std::uint16_t, 7> kSpeakers39 = {34024, 38013, 34024, 38013, 21038, 12001, 25038};
// Neither this scene nor the one before has a line array; their rows in kScenes leave the lines
// empty and carry a nonzero number instead.
constexpr std::array<std::uint16_t, 5> kSpeakers40 = {25038, 38775, 25039, 38776, 25038};

// Ordered by kind without gaps, because StorySceneOf uses the kind's distance from kFirstStoryKind
// as the index; a row out of place shifts the scenes after it. The size follows from the two kind
// limits, so they change together with the rows. In the last two rows 66803 is 66796 plus the
// seven speakers of kSpeakers39, so the numbers run on from one scene to the next. The last column
// can't be derived from the position: 10 is followed by 14.
constexpr std::array<StoryScene, kLastStoryKind - kFirstStoryKind + 1> kScenes = {{
    {1, kSpeakers17, kLines17, 0, 3},
    {1, kSpeakers18, kLines18, 0, 4},
    {2, kSpeakers19, kLines19, 0, 5},
    {2, kSpeakers20, kLines20, 0, 6},
    {3, kSpeakers21, kLines21, 0, 7},
    {3, kSpeakers22, kLines22, 0, 8},
    {4, kSpeakers23, kLines23, 0, 9},
    {4, kSpeakers24, kLines24, 0, 10},
    {5, kSpeakers25, kLines25, 0, 14},
    {5, kSpeakers26, kLines26, 0, 15},
    {5, kSpeakers26, kLines27, 0, 16},
    {6, kSpeakers28, kLines28, 0, 17},
    {6, kSpeakers29, kLines29, 0, 18},
    {7, kSpeakers30, kLines30, 0, 19},
    {7, kSpeakers31, kLines31, 0, 20},
    {7, kSpeakers31, kLines32, 0, 21},
    {7, kSpeakers33, kLines33, 0, 22},
    {7, kSpeakers34, kLines34, 0, 23},
    {8, kSpeakers35, kLines35, 0, 24},
    {8, kSpeakers36, kLines36, 0, 25},
    {9, kSpeakers37, kLines37, 0, 26},
    {9, kSpeakers38, kLines38, 0, 27},
    {10, kSpeakers39, {}, 66796, 28},
    {10, kSpeakers40, {}, 66803, 29},
}};

// Added to a scene's number to get its kind. Group 6 has 26, so its numbers 2 and 3 give kinds 28
// and 29; group 7 has 28, so its numbers 2 to 6 give 30 to 34. Adding a scene in the middle moves
// the offsets of all later groups.
constexpr std::array<std::uint8_t, 10> kGroupOffsets = {15, 17, 19, 21, 23, 26, 28, 33, 35, 37};
// The kind of the scene with kLines27; StoryClosingCode returns 0 for it although the scene
// exists.
constexpr int kAnsweredAtOnceKind = 27;

}  // namespace

// The range is tested before the subtraction is cast, as a kind below the first would become a
// huge index. Callers have to test for null.
const StoryScene* StorySceneOf(int kind) {
  if (kind < kFirstStoryKind || kind > kLastStoryKind) return nullptr;
  return &kScenes[static_cast<std::size_t>(kind - kFirstStoryKind)];
}

std::uint8_t StoryGroupOffset(std::uint8_t group) {
  // Groups count from 1. The first test also keeps group 0 from wrapping to a huge index in the
  // unsigned subtraction.
  return group >= 1 && group <= kGroupOffsets.size() ? kGroupOffsets[group - 1u] : 0;
}

std::uint8_t StoryKindOf(std::uint8_t number, std::uint8_t group) {
  // The group is tested here as well, because StoryGroupOffset returns 0 for an unknown one and
  // the bare number could then pass as a kind: number 20 with group 0 would give 20.
  if (group < 1 || group > kGroupOffsets.size()) return 0;
  // Added as int so that a large number can't wrap into the valid range: 250 in group 10 makes 287
  // and is refused, where a byte would hold 31.
  const int kind = number + StoryGroupOffset(group);
  return StorySceneOf(kind) != nullptr ? static_cast<std::uint8_t>(kind) : 0;
}

// The code is the scene's story, so scenes of one story share it: kinds 28 and 29 both give 6. An
// unknown kind gives 0, the same as kAnsweredAtOnceKind, so 0 alone doesn't tell the two apart.
std::uint8_t StoryClosingCode(int kind) {
  const StoryScene* scene = StorySceneOf(kind);
  return scene == nullptr || kind == kAnsweredAtOnceKind ? 0 : scene->story;
}

}  // namespace xv
