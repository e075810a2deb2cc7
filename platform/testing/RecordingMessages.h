// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/MessageBox.h"

#include <deque>
#include <vector>

// Installs itself as the message handler for its lifetime; records every
// request and answers from a script (OK when the script is empty).
class RecordingMessages {
public:
    RecordingMessages()
    {
        m_previous = setMessageHandler([this](const MessageRequest &r) {
            shown.push_back(r);
            if (answers.empty())
                return MsgResult::Ok;
            const MsgResult a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    ~RecordingMessages() { setMessageHandler(std::move(m_previous)); }
    RecordingMessages(const RecordingMessages &) = delete;
    RecordingMessages &operator=(const RecordingMessages &) = delete;

    std::vector<MessageRequest> shown;
    std::deque<MsgResult> answers;

private:
    MessageHandler m_previous;
};
