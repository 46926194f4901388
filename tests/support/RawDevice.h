// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <string>

// Generous: a loaded CI machine must never make these tests fail.
constexpr std::chrono::seconds Deadline {10};

// A device opened as the program opens one: raw, non-blocking. The test
// stands where the program would, in front of a modem simulator's device.
class RawDevice
{
public:
    explicit RawDevice(const QString &path);
    ~RawDevice();
    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    void write(const std::string &bytes);
    // Reads until `done` holds for everything read so far or the time limit
    // passes; returns everything read either way.
    std::string readUntil(const std::function<bool(const std::string &)> &done,
                          std::chrono::milliseconds limit = Deadline);
    std::string readUntilContains(const std::string &text);
    // Waits until the far end hangs up: POLLHUP, or a read giving 0 or EIO.
    bool waitForHangUp();

private:
    int m_fd = -1;
};
