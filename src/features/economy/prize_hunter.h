// TLF_PrizeHunterHandle: the bounty NPC's two services, a bounty hunter licence bought and a
// bounty put on a named player; the client checks the plain conditions, the server decides.
#pragma once

#include <cstdint>
#include <memory>

#include "core/byte_string.h"

namespace xv {

class Tqe_TextInputForm;

class TLF_PrizeHunterHandle {
 public:
  static constexpr std::uint16_t kLicenceItem = 40147;

  // Makes the amount prompt and adds it to the window manager; the destructor takes it out.
  TLF_PrizeHunterHandle();
  ~TLF_PrizeHunterHandle();
  TLF_PrizeHunterHandle(const TLF_PrizeHunterHandle&) = delete;
  TLF_PrizeHunterHandle& operator=(const TLF_PrizeHunterHandle&) = delete;

  void BuyLicence();
  void AskBountyTarget();
  void TargetEntered(bool ok, const Bytes& text);
  void AmountEntered(bool ok, std::int32_t number);

  Bytes TargetName;
  std::int32_t Amount = 0;
  std::unique_ptr<Tqe_TextInputForm> BountyAmountPrompt;
};

// Made on first use and kept.
TLF_PrizeHunterHandle& PrizeHunterHandle();
TLF_PrizeHunterHandle* PrizeHunterHandleIfAny();
void FreePrizeHunterHandle();
// The registry's `Bounty` row: service 16 buys the licence, 15 asks for a bounty.
void RegisterPrizeHunter();

}  // namespace xv
