#include "make_sample_data/sample_org_windows.h"

#include <string>

namespace xv::sample {
namespace {

constexpr Rgb kOrgTop{96, 60, 44}, kOrgBottom{52, 32, 28}, kOrgGold{236, 208, 140};

Picture OrgPanel(FontFace& font, int w, int h, std::string_view title) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, kOrgTop, kOrgBottom);
  p.Bevel(0, 0, w, h, true);
  p.Bevel(4, 4, w - 8, h - 8, false);
  if (!title.empty()) p.TextCentred(font, 0, 6, w, 26, title, 16, ToRgb565(kOrgGold));
  return p;
}

// Two frames side by side: normal, then pressed.
Picture OrgButtons(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{170, 120, 60} : Rgb{120, 80, 40}, f == 0 ? Rgb{120, 80, 40} : Rgb{170, 120, 60});
    p.Bevel(f * w, 0, w, h, f == 0);
    if (!caption.empty()) p.TextCentred(font, f * w, 0, w, h, caption, h >= 24 ? 14 : 12, ToRgb565(Rgb{250, 240, 220}));
  }
  return p;
}

}  // namespace

std::vector<NamedPicture> OrgWindowPictures(FontFace& font) {
  std::vector<NamedPicture> out;
  const auto both = [&out](const std::string& name, const Picture& p) {
    out.push_back({name, p});
    out.push_back({name + "s", p});
  };
  // The rank window: the name box, three figures with their captions, the four rank rows.
  Picture ranks = OrgPanel(font, 692, 500, "");
  ranks.Bevel(270, 44, 152, 24, false);
  const char* figures[] = {"人数", "资金", "声望"};
  for (int k = 0; k < 3; ++k) {
    ranks.Text(font, 470, 71 + 17 * k, figures[k], 12, ToRgb565(kOrgGold));
    ranks.FillRect(520, 71 + 17 * k, 120, 16, ToRgb565(Rgb{220, 210, 180}));
  }
  const int rows[] = {128, 198, 268, 366};
  const char* rowNames[] = {"第一位阶", "第二位阶", "第三位阶", "第四位阶"};
  for (int k = 0; k < 4; ++k) ranks.Text(font, 40, rows[k] - 14, rowNames[k], 13, ToRgb565(kOrgGold));
  both("org004", ranks);
  both("org005", OrgButtons(font, 148, 28, "组织规范"));
  both("org006", OrgButtons(font, 148, 28, "修改位阶"));
  both("org002", OrgButtons(font, 148, 28, "组织位阶"));
  both("org003", OrgButtons(font, 148, 28, "编辑规范"));
  both("org008", OrgButtons(font, 48, 20, "取消"));
  // The member input window: the title and the rank modes' captions over the two inputs.
  Picture title = OrgPanel(font, 352, 160, "赠与封号");
  title.Text(font, 39, 62, "姓名", 12, ToRgb565(kOrgGold));
  title.Text(font, 226, 62, "封号", 12, ToRgb565(kOrgGold));
  both("org013", title);
  Picture rank = OrgPanel(font, 352, 160, "指定位阶");
  rank.Text(font, 39, 62, "姓名", 12, ToRgb565(kOrgGold));
  rank.Text(font, 226, 62, "位阶", 12, ToRgb565(kOrgGold));
  both("org012", rank);
  both("org010", OrgButtons(font, 16, 20, "v"));
  // The invitation: the seats' and figures' boxes, the rule line and the answer buttons.
  Picture invite = OrgPanel(font, 610, 450, "组织邀请");
  invite.Bevel(220, 138, 280, 164, false);
  invite.Bevel(150, 328, 400, 24, false);
  both("org017", invite);
  both("org018", OrgButtons(font, 59, 28, "加入"));
  both("org019", OrgButtons(font, 59, 28, "拒绝"));
  both("org020", OrgButtons(font, 12, 12, ""));
  both("org021", OrgButtons(font, 12, 12, ""));
  both("org031", OrgPanel(font, 469, 370, "在线帮众"));
  out.push_back({"add025s", OrgPanel(font, 469, 370, "在线帮众")});
  // The war news' title over the sample's list panel.
  Picture newsTitle(300, 40);
  newsTitle.Gradient(0, 0, 300, 40, kOrgTop, kOrgBottom);
  newsTitle.TextCentred(font, 0, 0, 300, 40, "组织战况", 22, ToRgb565(kOrgGold));
  both("alf004", newsTitle);
  both("org032", OrgButtons(font, 36, 20, "<"));
  both("org033", OrgButtons(font, 36, 20, ">"));
  // The top-ten chooser, and the board with the two columns its names stand in.
  both("add010", OrgPanel(font, 260, 350, ""));
  Picture board = OrgPanel(font, 480, 407, "");
  board.Bevel(160, 80, 190, 36, false);
  for (const int left : {70, 290}) board.Bevel(left, 124, 158, 146, false);
  both("ten001", board);
  return out;
}

}  // namespace xv::sample
