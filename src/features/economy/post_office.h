// The post office's delivery jobs: the job list asked with 0x3B and answered by message 77
// sub-code 1, a job taken from the list window (0x43 kind 1) and its job item handed in later
// (0x3C). The handle lives from the post-office NPC's talk choice until a job is taken, the
// window is closed, no job item is found, or the server frees it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/item_key.h"
#include "features/economy/escort.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

// The post office's list: a click marks and chooses its line (no other mark is cleared).
class TLF_PostOfficeListBox : public TLF_BodyGaurdListBox {
 public:
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

 protected:
  bool EscortTexts() const override { return false; }
};

class TLF_PostOfficeWorkForm : public Tqe_Form {
 public:
  TLF_PostOfficeWorkForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void OnJobChosen(std::int32_t row);
  void OnClose();

  TLF_PostOfficeListBox* ListBox = nullptr;
  Tqe_Button* CloseButton = nullptr;
};

class TLF_PostOfficeHandle {
 public:
  // A new job-list window in place of the old one.
  TLF_PostOfficeHandle();
  ~TLF_PostOfficeHandle();
  TLF_PostOfficeHandle(const TLF_PostOfficeHandle&) = delete;
  TLF_PostOfficeHandle& operator=(const TLF_PostOfficeHandle&) = delete;

  bool HasJobItem();
  void ShowJobs();
  void FinishJob();

  ItemKey JobItem{};
  std::vector<std::int32_t> Rewards;
};

TLF_PostOfficeHandle* PostOfficeHandle();
TLF_PostOfficeHandle& MakePostOfficeHandle();
// The handle freed (its window with it).
void FreePostOfficeHandle();
TLF_PostOfficeWorkForm* PostOfficeWindow();

// The post-office NPC's talk choices: 3 (the list asked by the caller) and 12 (a job handed in).
void RunPostOfficeService(std::int32_t service);
// The registry's PostOffice row and the ports of messages 26 and 28.
void RegisterPostOffice();

}  // namespace xv
