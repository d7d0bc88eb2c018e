// Arbitrary pasted card lists for the batch top-up: lines are split at line feeds; the list is
// read, the batch paced to its first card and answered with the input's last byte as result
// code. Nothing may read past a line, keep a card past its batch or send a card not listed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "assistant/assistant_ports.h"
#include "assistant/batch_top_up.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_card_list) {
  static xv::TForm4& form = [] () -> xv::TForm4& {
    xv::AssistantPortSet().sender = [] { return static_cast<xv::Tqe_MsgSender*>(nullptr); };
    xv::TForm4& f = xv::CreateTopUpForm();
    f.Window().Show();
    return f;
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  lines.push_back(text.substr(start));
  form.Window().SetLines("Memo1", lines);
  form.Button1Click();
  form.Pace();  // a new batch's watch needs 300 ms: nothing sent yet
  if (form.CardCount() > 0 && size > 0) form.TakeAnswer(lines.front().substr(0, lines.front().find(' ')), data[size - 1]);
  form.Button2Click();
  form.Pace();
  if (form.CardCount() != 0) __builtin_trap();  // a stopped batch keeps no card
  return 0;
}
