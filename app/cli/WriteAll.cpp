/*
 * Blocks until every byte is written, moving past what each write() took; empty input succeeds at
 * once.
 */
#include "app/cli/WriteAll.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

bool WriteAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n > 0) {
            at += n;
            left -= n;
        } else if (n < 0 && errno == EAGAIN) {
            // Someone made the descriptor non-blocking: wait for room, a while.
            pollfd p{fd, POLLOUT, 0};
            // Five seconds limit each wait, not the whole call: any progress starts the time
            // afresh.
            if (::poll(&p, 1, 5000) <= 0)
                return false;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}
