// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/AtInterpreter.h"

#include "tools/sim/AtCommands.h"

namespace sim {

// Collects control port bytes into lines and turns finished ones into reply bytes and receiver
// switches. A line may span several calls, since m_line keeps the unfinished part, and one call
// may finish several; their results add up in one AtOutput in order. Echo lasts until a command
// changes it, while receiver switches are only reported to the caller.
AtOutput AtInterpreter::feed(std::string_view bytes)
{
    AtOutput out;
    for (char c : bytes) {
        if (c == '\r')
            finishLine(out);
        else if (c != '\n')
            m_line += c;
    }
    return out;
}

void AtInterpreter::finishLine(AtOutput &out)
{
    if (m_echo)
        out.reply += m_line + '\r';
    const bool blank = m_line.find_first_not_of(' ') == std::string::npos;
    if (blank) { // a modem ignores an empty command line
        m_line.clear();
        return;
    }

    const AtResult result = runAtCommand(m_line);
    m_line.clear();
    if (!result.information.empty()) {
        out.reply += "\r\n";
        for (const std::string &info : result.information)
            out.reply += info + "\r\n";
    }
    out.reply += result.ok ? "\r\nOK\r\n" : "\r\nERROR\r\n";

    // Comes after the echo above, so ATE0 is itself still echoed and ATE1 is not.
    switch (result.effect) {
    case AtEffect::EchoOn:
        m_echo = true;
        break;
    case AtEffect::EchoOff:
        m_echo = false;
        break;
    case AtEffect::ReceiverOn:
        out.switches.push_back(ReceiverSwitch::On);
        break;
    case AtEffect::ReceiverOff:
        out.switches.push_back(ReceiverSwitch::Off);
        break;
    case AtEffect::None:
        break;
    }
}

} // namespace sim
