#pragma once

#include "platform/MessageBox.h"

// Shows a request as a modal QMessageBox over the active window.
MsgResult showQtMessageBox(const MessageRequest &request);
