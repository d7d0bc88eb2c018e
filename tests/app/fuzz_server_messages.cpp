// Server records through the wired game in the world stage, after the sample character's world
// entry (app/record_fuzzing.h); inputs of the login stage are left to fuzz_login_messages.
#include "app/record_fuzzing.h"
#include "support/fuzz_target.h"

// Without the entropic schedule: its rare-feature list, searched one by one for every feature of
// every input, was more than half the run over the thousands of features a whole game's input
// touches, and the coverage of equal runs without it is the same or higher.
XV_FUZZ_TARGET_FLAGS(fuzz_server_messages, "-entropic=0");

XV_FUZZ_TARGET_KEEPING_STATE(fuzz_server_messages) {
  return xv::test::FuzzServerRecords(xv::fixture::RecordStage::World, data, size);
}
