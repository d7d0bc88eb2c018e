/*
 * Builds the merchant sheet's labels once, in the constructor, and rewrites their captions from
 * the own role whenever Refresh runs. The members point only at labels whose text changes later;
 * fixed captions are added and forgotten. Page turning keeps Page between 0 and LastPage and must
 * follow each change with SetArrows and ShowPage, as Refresh also does. One function-local static
 * owns the form: ConnectMerchantSheet passes that owner to the world stage's registration, and
 * InfoForm2 reads it, giving null while it is empty.
 */
#include "windows/qe_info_form2.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/gbk_text.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "world/characters/role/qe_role.h"

namespace xv {

namespace {

std::unique_ptr<Tqe_InfoForm2>& MerchantSheetInstance() {
  static std::unique_ptr<Tqe_InfoForm2> form;
  return form;
}

}  // namespace

Tqe_InfoForm2::Tqe_InfoForm2() : CharacterSheetForm(kPages) {
  LastPage = kLastPage;
  PrevButton->OnClick = BoundTo(this, &Tqe_InfoForm2::PrevPage);
  NextButton->OnClick = BoundTo(this, &Tqe_InfoForm2::NextPage);
  BuildAttributeRows();
  // Puts a caption at x 217 and an empty value label on the same line, returning the value label
  // so that a caller can keep it for Refresh.
  const auto row = [this](int page, std::int32_t y, std::string_view caption, std::int32_t valueX, std::int32_t valueWidth) {
    AddLabel(page, 217, y, 64, kSheetCaption, caption);
    return &AddLabel(page, valueX, y, valueWidth, kSheetValue);
  };
  OrgValue = row(1, 256, "组织"_gbk, 287, 128);
  OrgRankValue = row(1, 273, "组织位阶"_gbk, 287, 128);
  OrgTitleValue = row(1, 290, "组织头衔"_gbk, 287, 128);
  SeasoningValue = row(1, 307, "江湖历练"_gbk, 287, 128);
  GameCoinsValue = row(1, 324, "娱乐币"_gbk, 287, 128);
  TrainingPointsValue = row(2, 136, "修练点数"_gbk, 320, 80);
  for (int i = 0; i < 8; ++i) row(2, 153 + 17 * i, {}, 320, 80);
  AddLabel(3, 297, 136, 32, kSheetCaption, "等级"_gbk);
  AddLabel(3, 363, 136, 48, kSheetCaption, "熟练度"_gbk);
  static constexpr std::array<std::string_view, 3> kTrades{"交易之道"_gbk, "经商之道"_gbk, "炼金术"_gbk};
  // The trades stand at y 153, 170 and 187, so the status heading at 204 takes the next place in
  // the same 17-pixel pitch.
  for (std::size_t i = 0; i < kTrades.size(); ++i) {
    const auto y = static_cast<std::int32_t>(153 + 17 * i);
    AddLabel(3, 217, y, 64, kSheetCaption, kTrades[i]);
    TradeLevels[i] = &AddLabel(3, 293, y, 32, kSheetValue, {}, 2);
    TradeProficiencies[i] = &AddLabel(3, 335, y, 88, kSheetValue, {}, 2);
  }
  AddLabel(3, 217, 204, 208, kSheetCaption, "-----------状态-----------"_gbk);
  StatusLine = &AddLabel(3, 217, 323, 224, kSheetCaption);
  AddLabel(4, 217, 136, 320, kSheetCaption, "-----------状态-----------"_gbk);
  for (std::size_t i = 0; i < LongStatusLines.size(); ++i)
    LongStatusLines[i] = &AddLabel(4, 217, static_cast<std::int32_t>(153 + 17 * i), 224, kSheetCaption);
}

// Without a role the old captions, page and arrows stay as they are.
void Tqe_InfoForm2::Refresh() {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  FillBasicData();
  FillAttributeRows();
  TrainingPointsValue->SetCaption(std::to_string(role->Sheet.TrainingPoints));
  FillOrganisation(*OrgValue, *OrgRankValue, *OrgTitleValue);
  SeasoningValue->SetCaption(std::to_string(role->Seasoning));
  GameCoinsValue->SetCaption(std::to_string(role->Sheet.GameCoins));
  // The order must match kTrades in the constructor, since rows are paired by index alone.
  const std::array<std::pair<std::int64_t, std::int64_t>, 3> trades{{
      {role->TradeLevel, role->TradeExp},
      {role->Sheet.CommerceLevel, role->Sheet.CommerceProficiency},
      {role->Sheet.AlchemyLevel, role->Sheet.AlchemyProficiency},
  }};
  for (std::size_t i = 0; i < trades.size(); ++i) {
    TradeLevels[i]->SetCaption(std::to_string(trades[i].first));
    TradeProficiencies[i]->SetCaption(std::to_string(trades[i].second));
  }
  // The resistances are the character sheet's own statuses.
  StatusList = BuildStatusList(*role, {}, {});
  LastPage = kLastPage;
  for (Tqe_FixedLabel* line : LongStatusLines) line->SetCaption({});
  // The one status line carries the whole list; the label wraps it onto further lines below.
  Bytes statuses;
  // The space is added only after some text exists, so the line neither starts nor ends with a
  // separator.
  for (int status : StatusList) {
    if (!statuses.empty()) statuses += ' ';
    statuses += StatusText(*role, status, {}, {});
  }
  StatusLine->SetCaption(StatusList.empty() ? Bytes("无"_gbk) : statuses);
  // The page survives a refresh: a player reading page 3 stays there, and only a number outside 0
  // to LastPage is pulled back.
  Page = std::clamp(Page, 0, LastPage);
  SetArrows();
  ShowPage();
}

void Tqe_InfoForm2::PrevPage() {
  Page = std::max(Page - 1, 0);
  SetArrows();
  ShowPage();
}

// On page 3 the minimum of 4 and LastPage is 3 again, so the page stays put at the end.
void Tqe_InfoForm2::NextPage() {
  Page = std::min(Page + 1, LastPage);
  SetArrows();
  ShowPage();
}

void Tqe_InfoForm2::Paint() { PaintFigure(); }

Tqe_InfoForm2* InfoForm2() { return MerchantSheetInstance().get(); }

void ConnectMerchantSheet() {
  RegisterSheetWithWorldStage(MerchantSheetInstance());
}

}  // namespace xv
