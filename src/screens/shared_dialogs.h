// The shared dialogs of the message and dialog screens: their makers registered with toolkit
// start-up, and the made ones as their own classes.
#pragma once

#include "screens/ods_ok_cancel_form.h"
#include "screens/qe_message_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "ui/ods_form.h"

namespace xv {

// Registers the makers of the message window, the text prompt, the yes/no window, the service
// list and the countdown yes/no window; called at start-up before CreateUiSystem.
void RegisterSharedDialogs();

// Null before CreateUiSystem.
Tqe_MessageForm* MessageForm();
Tqe_TextInputForm* TextInputForm();
Tqe_OKCancelForm* OKCancelForm();
TOds_OKCancelForm* OdsOKCancelForm();
TOds_Form* OdsForm();

}  // namespace xv
