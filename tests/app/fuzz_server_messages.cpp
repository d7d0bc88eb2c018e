// Server records through the wired game in the world stage, after the sample character's world
// entry (app/record_fuzzing.h); inputs of the login stage are left to fuzz_login_messages.
#include "app/record_fuzzing.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET_KEEPING_STATE(fuzz_server_messages) {
  return xv::test::FuzzServerRecords(xv::fixture::RecordStage::World, data, size);
}
