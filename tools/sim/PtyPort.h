// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace sim {

// The simulator's end of one pseudo-terminal: the master side, raw and
// non-blocking. Programs open the slave device at path().
//
// While no program has the device open, the master reports a hang-up and
// reads fail with EIO; the port then counts as unattended. As on a real
// modem whose port is closed, nothing reaches the next program that opens
// the device from before it did: nothing is written while unattended, and
// what the last program left unread is discarded when it goes.
class PtyPort
{
public:
    PtyPort() = default;
    PtyPort(const PtyPort &) = delete;
    PtyPort &operator=(const PtyPort &) = delete;
    ~PtyPort() { close(); }

    // Returns an error sentence, or an empty string on success.
    std::string open();
    void close();

    bool isOpen() const { return m_master >= 0; }
    int fd() const { return m_master; }
    const std::string &path() const { return m_path; }

    // Whether a program has the device open. Cheap: one poll without waiting.
    bool attended();

    // Everything the program has written so far; also what it wrote just
    // before it closed the device.
    std::string readAll();

    // Writes without blocking; whatever does not fit, or finds nobody
    // listening, is dropped.
    void write(std::string_view bytes);

private:
    void discardUnread();

    int m_master = -1;
    bool m_wasAttended = false;
    std::string m_path;
};

} // namespace sim
