// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sim {

enum class ReceiverSwitch { On, Off };

struct AtOutput
{
    std::string reply;                    // bytes to send back on the control port
    std::vector<ReceiverSwitch> switches; // receiver changes, in command order
};

// The modem's side of the control port. Takes bytes as they arrive, in
// pieces of any size, and assembles command lines ended by CR (LF is
// ignored). Each line is echoed as received, CR included, while echo is on;
// then come its information lines and the final result code, framed as in
// V.250:
//   ATI\r  ->  ATI\r \r\nManufacturer: ...\r\nModel: ...\r\n \r\nOK\r\n
class AtInterpreter
{
public:
    AtOutput feed(std::string_view bytes);
    bool echo() const { return m_echo; }

private:
    void finishLine(AtOutput &out);

    std::string m_line;
    bool m_echo = true;
};

} // namespace sim
