// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/TerminalProgress.h"

#include "app/cli/NonBlockingOutput.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Back to the line's start, and erase from the cursor to the line's end.
const QByteArray Home = "\r";
const QByteArray EraseToEnd = "\x1b[K";

// A terminal that takes the escape code that erases a line: not one whose
// TERM is "dumb" or not set (an editor's shell, a serial console).
bool ErasesLines(int fd)
{
    const QByteArray term = qgetenv("TERM");
    return ::isatty(fd) == 1 && !term.isEmpty() && term != "dumb";
}

} // namespace

TerminalProgress::TerminalProgress(int fd, QObject *parent)
    : QObject(parent)
    , m_fd(fd)
    , m_terminal(ErasesLines(fd))
    , m_output(new NonBlockingOutput(fd, this))
{ }

void TerminalProgress::show(const QString &text)
{
    if (!m_terminal || m_finished)
        return;
    const QByteArray line = fitted(text);
    if (line == m_line)
        return;
    m_line = line;
    m_output->write(Home + m_line + EraseToEnd);
}

void TerminalProgress::write(const QByteArray &lines)
{
    if (!m_terminal || m_finished || m_line.isEmpty()) {
        m_output->write(lines);
        return;
    }
    m_output->write(Home + EraseToEnd + lines + Home + m_line + EraseToEnd);
}

void TerminalProgress::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_terminal && !m_line.isEmpty())
        m_output->write("\n");
}

// A line longer than the terminal would wrap, and "\r" would then redraw only
// its last row: keep it one column short of the width. Control characters
// would move the cursor.
QByteArray TerminalProgress::fitted(const QString &text) const
{
    QString line = text;
    for (QChar &c : line)
        if (c.unicode() < 32 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
            c = u' ';
    winsize size {};
    if (::ioctl(m_fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 1)
        line.truncate(size.ws_col - 1);
    return line.toUtf8();
}
