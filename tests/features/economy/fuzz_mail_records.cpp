// The mailbox list's headers and the mail texts from arbitrary bytes: every call takes bytes off
// the front, so the parsing ends, and the record lists stay as long as the count.
#include <cstdint>
#include <string_view>

#include "features/economy/mail.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_mail_records) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  xv::TVex_Mail headers;
  xv::Bytes rest(bytes);
  while (!rest.empty()) {
    const std::size_t before = rest.size();
    headers.AddMailHeader(rest);
    if (rest.size() >= before) __builtin_trap();
  }
  if (headers.Senders.size() != static_cast<std::size_t>(headers.Count)) __builtin_trap();
  xv::TVex_Mail texts;
  rest = xv::Bytes(bytes);
  while (!rest.empty() && texts.AddMailText(rest)) {
  }
  for (const xv::Bytes& title : texts.Titles)
    if (title.size() > xv::kMailTitleBytes) __builtin_trap();
  if (texts.Bodies.size() != static_cast<std::size_t>(texts.Count)) __builtin_trap();
  while (texts.Count > 0) texts.DeleteMail(texts.Count - 1);
  return 0;
}
