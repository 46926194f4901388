// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/AsNobody.h"

#include <gtest/gtest.h>

#include <exception>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the step in a forked child that has switched to the user nobody, and brings the step's text
// back through a pipe. The exit status tells a finished report from a refused switch.
std::optional<std::string> RunAsNobody(const std::function<std::string()> &step)
{
    enum Exit { Done = 0, CannotSwitch = 3, CannotReport = 4 };
    const struct passwd *nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        ADD_FAILURE() << "pipe() failed";
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "fork() failed";
        return std::nullopt;
    }
    if (child == 0) {
        close(pipeFds[0]);
        // Groups go first and the user last: once setuid has given up root, the other two calls
        // would be refused.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(CannotSwitch);
        std::string text;
        try {
            text = step();
        } catch (const std::exception &e) {
            // An exception's message travels back as if the step had returned it.
            text = e.what();
        }
        const ssize_t written = write(pipeFds[1], text.data(), text.size());
        // _exit skips the exit handlers and unflushed stdio buffers copied from the parent.
        _exit(written == ssize_t(text.size()) ? Done : CannotReport);
    }
    // The read loop below sees the end only when no write end is open, this copy included.
    close(pipeFds[1]);
    std::string said;
    char buffer[2048];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        ADD_FAILURE() << "the child running as nobody did not end normally";
        return std::nullopt;
    }
    // Empty without a test failure, unlike the other empty results.
    if (WEXITSTATUS(status) == CannotSwitch)
        return std::nullopt;
    if (WEXITSTATUS(status) != Done) {
        ADD_FAILURE() << "the child running as nobody could not report what happened";
        return std::nullopt;
    }
    return said;
}
