#include "core/effect_table.h"

#include <algorithm>

#include "core/errors.h"
#include "core/single_instance.h"
#include "core/table_file.h"
#include "core/text_helpers.h"

namespace xv {

const std::array<std::string_view, kEffectKindCount> EffectKindNames = {
    "nil",
    "NewKuangBaoDan",
    "SuperKuangBaoDan",
    "NewTieJiaDan",
    "SuperTieJiaDan",
    "AddMaxLife",
    "AddNowLife",
    "ChangeBody",
    "AddFightExpRate",
    "AddPotentRate",
    "JinGeTieMa",
    "LiuYangZhengQi",
    "ChangeTrainWuGongState",
    "AddTrainWuGongExp",
    "ResistCondition",
    "OddsResistLv",
    "OddsResistValue",
    "ReliefDamageValue",
    "ReliefDamageRate",
    "ReliefDamageMaxValue",
    "KaiTypeAddDefendValue",
    "KaiTypeAddAttackValue",
    "Wugon_HuaXueValue",
    "Wugon_HuaXueRate",
    "Wugon_HuaneiValue",
    "Wugon_HuaneiRate",
    "CheckMaxLife",
    "CheckPlayTime",
    "CheckPlayTimeLowTo",
    "ResistConditionWuchangdan",
    "ResistConditionYulingsan",
};

TEffectTBManager* EffectTBManager = nullptr;

namespace {

void RequireList(int n) {
  if (n < 1 || n > kEffectListCount) throw RangeError("effect list " + std::to_string(n));
}

}  // namespace

const ShortText<255>& EffectRecord::List(int n) const {
  RequireList(n);
  const ShortText<255>* lists[] = {&list1, &list2, &list3, &list4};
  return *lists[n - 1];
}

EffectPair* EffectRecord::Pairs(int n) {
  RequireList(n);
  EffectPair* pairs[] = {pairs1, pairs2, pairs3, pairs4};
  return pairs[n - 1];
}

const EffectPair* EffectRecord::Pairs(int n) const {
  return const_cast<EffectRecord*>(this)->Pairs(n);
}

void CreateEffectTBManager() { CreateSingleInstance(EffectTBManager); }

bool TEffectTBManager::LoadFromFile(const std::filesystem::path& root, std::string_view gamePath) {
  auto records = ReadCountedRecords<EffectRecord>(platform::GameFiles(root), gamePath);
  if (!records) return false;
  records_ = std::move(*records);
  count_ = static_cast<std::int32_t>(records_.size());
  ParseEffectLists();
  return true;
}

const EffectRecord* TEffectTBManager::FindEffect(std::int32_t id) const {
  if (count_ == 0 || records_.empty()) return nullptr;
  for (const auto& r : records_)
    if (r.id == id) return &r;
  return nullptr;
}

void TEffectTBManager::ParseEffectLists() {
  for (auto& record : records_) {
    for (int n = 1; n <= kEffectListCount; ++n) {
      std::int32_t count = 0;
      const std::string_view text = record.List(n).View();
      EffectPair* pairs = record.Pairs(n);
      for (int k = 1; k <= kEffectPairsPerList && !text.empty(); ++k) {
        const Bytes item = NthField(text, k, ";");
        if (item.empty()) break;
        pairs[k - 1].kind = EffectKindOf(NthField(item, 1, ":"));
        pairs[k - 1].value = StrToIntOrZero(NthField(item, 2, ":"));
        ++count;
      }
      record.pairCounts[n - 1] = count;
    }
  }
}

std::int32_t TEffectTBManager::EffectKindOf(std::string_view name) {
  for (std::size_t i = 0; i < EffectKindNames.size(); ++i)
    if (EffectKindNames[i] == name) return static_cast<std::int32_t>(i);
  return 0;
}

}  // namespace xv
