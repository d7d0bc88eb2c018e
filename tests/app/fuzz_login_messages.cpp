// Server records through the wired game in the login stage (app/record_fuzzing.h); inputs of the
// world stage are left to fuzz_server_messages.
#include "app/record_fuzzing.h"
#include "support/fuzz_target.h"

// A feature counts as rare only below 16 hits instead of 256: the entropic schedule's list of
// rare features, searched one by one for every feature of every input, was a third of the run
// over a whole world's construction, and the list stays short this way. Without the schedule
// at all the run turns to inputs that reach the world and is slower for it.
XV_FUZZ_TARGET_FLAGS(fuzz_login_messages, "-entropic_feature_frequency_threshold=16");

XV_FUZZ_TARGET_KEEPING_STATE(fuzz_login_messages) {
  return xv::test::FuzzServerRecords(xv::fixture::RecordStage::Login, data, size);
}
