#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// Generous: a loaded CI machine must never make these tests fail.
constexpr std::chrono::seconds kDeadline{10};

// quarlen-modem-sim running as a child process, its standard input and
// output on pipes held by the test.
class SimProcess {
public:
    explicit SimProcess(const std::vector<std::string> &args);
    ~SimProcess();

    // False (with the reason in error()) when the program did not start or did
    // not print its two device paths.
    bool started() const { return error_.empty(); }
    const std::string &error() const { return error_; }
    const std::string &controlPath() const { return controlPath_; }
    const std::string &dataPath() const { return dataPath_; }

    void closeStdin();
    // Waits for the program to end; returns its exit status, or -1 when it
    // was still running at the deadline (it is killed then).
    int waitForExit();

private:
    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int stdoutFd_ = -1;
    std::string error_;
    std::string controlPath_;
    std::string dataPath_;
};

// One pseudo-terminal device opened as a program would: raw, non-blocking.
class Device {
public:
    explicit Device(const std::string &path);
    ~Device();
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    void write(const std::string &bytes);
    // Reads until `done` holds for everything read so far or the time limit
    // passes; returns everything read either way.
    std::string readUntil(const std::function<bool(const std::string &)> &done,
                          std::chrono::milliseconds limit = kDeadline);
    std::string readUntilContains(const std::string &text);
    // Waits until the far end hangs up: POLLHUP, or a read giving 0 or EIO.
    bool waitForHangUp();

private:
    int fd_ = -1;
};
