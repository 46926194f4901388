/*
 * Runs the simulator by fork() and exec() with two pipes, and talks to its devices through Device,
 * all without Qt. SimProcess first collects the two lines with the device paths; a test then opens
 * these with Device. The pipes also steer the end: closing the child's standard input asks it to
 * stop, and the end of its standard output shows that it did. Every wait on poll() is bounded by a
 * deadline fixed when the operation starts.
 */
#include "tests/support/SimProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using Clock = std::chrono::steady_clock;

// A passed deadline gives 0, which makes poll() look once and return; a negative value would make
// it wait without end.
int msLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

} // namespace

SimProcess::SimProcess(const std::vector<std::string> &args)
{
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        error_ = "pipe failed";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        // The pipe ends move to descriptors 0 and 1, then the four originals are closed. If the
        // child kept in[1], it would hold its own standard input open and never see it end.
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[0]), close(in[1]), close(out[0]), close(out[1]);
        std::vector<char *> argv{const_cast<char *>(QUARLEN_MODEM_SIM)};
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        // execv() finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv() failed. _exit() skips the exit handlers and stream buffers
        // copied from the test process. The parent then reads the end of the output and reports
        // that the simulator ended too early.
        _exit(127);
    }
    // The parent gives up the child's ends. With out[1] still open here, reading stdoutFd_ would
    // never reach the end of the output.
    close(in[0]);
    close(out[1]);
    stdinFd_ = in[1];
    stdoutFd_ = out[0];
    // A program started later must not inherit these: a copy of the write end would keep the
    // simulator's standard input open after closeStdin().
    fcntl(stdinFd_, F_SETFD, FD_CLOEXEC);
    fcntl(stdoutFd_, F_SETFD, FD_CLOEXEC);

    // "control /dev/pts/3\ndata /dev/pts/4\n"
    std::string text;
    const auto deadline = Clock::now() + kDeadline;
    // A read may stop in the middle of a line, so the newlines are counted over all the text so
    // far.
    while (std::count(text.begin(), text.end(), '\n') < 2) {
        pollfd p{stdoutFd_, POLLIN, 0};
        if (poll(&p, 1, msLeft(deadline)) <= 0) {
            error_ = "no device paths on standard output in time; got: " + text;
            return;
        }
        char buffer[256];
        const ssize_t n = read(stdoutFd_, buffer, sizeof buffer);
        if (n <= 0) {
            error_ = "the simulator ended before printing its devices; got: " + text;
            return;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    const auto firstEnd = text.find('\n');
    const std::string first = text.substr(0, firstEnd);
    // For the text above, firstEnd is 18 and the next newline is at 34, so this takes 34 - 18 - 1
    // = 15 characters from 19 on: "data /dev/pts/4".
    const std::string second = text.substr(firstEnd + 1, text.find('\n', firstEnd + 1) - firstEnd - 1);
    if (first.rfind("control ", 0) != 0 || second.rfind("data ", 0) != 0) {
        error_ = "unexpected device lines: " + text;
        return;
    }
    // 8 and 5 are the lengths of "control " and "data ", checked just above.
    controlPath_ = first.substr(8);
    dataPath_ = second.substr(5);
}

SimProcess::~SimProcess()
{
    // Closing comes first, as it is what makes the simulator end. A test that already called
    // waitForExit() left pid_ at -1, and the wait is skipped.
    closeStdin();
    if (pid_ > 0 && waitForExit() == -1)
        ADD_FAILURE() << "the simulator did not end when its standard input closed";
    if (stdoutFd_ >= 0)
        close(stdoutFd_);
}

void SimProcess::closeStdin()
{
    if (stdinFd_ >= 0)
        close(stdinFd_);
    stdinFd_ = -1;
}

int SimProcess::waitForExit()
{
    if (pid_ <= 0)
        return -1;
    // The program's standard output reaches its end when the program ends.
    const auto deadline = Clock::now() + kDeadline;
    for (;;) {
        pollfd p{stdoutFd_, POLLIN, 0};
        if (poll(&p, 1, msLeft(deadline)) <= 0) {
            kill(pid_, SIGKILL);
            // Collects the killed child so that no zombie stays; pid_ is then cleared, because the
            // system may give the number to another process.
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
            return -1;
        }
        // The output is dropped, but it has to be read: a child blocked on a full pipe could not
        // end.
        char buffer[256];
        if (read(stdoutFd_, buffer, sizeof buffer) <= 0)
            break;
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // Exit status 3 gives 3; an end by signal 15 gives 128 + 15 = 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Device::Device(const std::string &path)
{
    fd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return;
    termios t{};
    tcgetattr(fd_, &t);
    cfmakeraw(&t);
    tcsetattr(fd_, TCSANOW, &t);
}

Device::~Device()
{
    if (fd_ >= 0)
        close(fd_);
}

void Device::write(const std::string &bytes)
{
    std::size_t done = 0;
    const auto deadline = Clock::now() + kDeadline;
    while (done < bytes.size() && Clock::now() < deadline) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EAGAIN) {
            // Waits for room in the device's queue, at most until the deadline.
            pollfd p{fd_, POLLOUT, 0};
            poll(&p, 1, msLeft(deadline));
        } else if (!(n < 0 && errno == EINTR)) {
            break;
        }
    }
    ASSERT_EQ(done, bytes.size()) << "could not write to the device";
}

std::string Device::readUntil(const std::function<bool(const std::string &)> &done,
                              std::chrono::milliseconds limit)
{
    std::string text;
    const auto deadline = Clock::now() + limit;
    // The condition sees the whole text each time, so a wanted string split over two reads is
    // still found.
    while (!done(text)) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, msLeft(deadline)) <= 0)
            break;
        char buffer[4096];
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || (errno != EAGAIN && errno != EINTR))
            break;
    }
    return text;
}

std::string Device::readUntilContains(const std::string &wanted)
{
    return readUntil([&](const std::string &text) { return text.find(wanted) != std::string::npos; });
}

bool Device::waitForHangUp()
{
    const auto deadline = Clock::now() + kDeadline;
    for (;;) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, msLeft(deadline)) <= 0)
            return false;
        if (p.revents & POLLHUP)
            return true;
        // Data sent before the hang-up is discarded here, so that the next poll() waits for
        // something new.
        char buffer[4096];
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno == EIO))
            return true;
    }
}
