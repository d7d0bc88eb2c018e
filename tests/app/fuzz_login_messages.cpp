// Server records through the wired game in the login stage (app/record_fuzzing.h); inputs of the
// world stage are left to fuzz_server_messages.
#include "app/record_fuzzing.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET_KEEPING_STATE(fuzz_login_messages) {
  return xv::test::FuzzServerRecords(xv::fixture::RecordStage::Login, data, size);
}
