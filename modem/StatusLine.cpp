#include "modem/StatusLine.h"

#include "modem/FinalResultCode.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>

namespace {

const QByteArray switchOn = "AT_OGPS=1";

// Past this a modem is not answering in order any more: forget the oldest.
constexpr int maxPending = 32;
// A line longer than this is not an answer the status cares for.
constexpr int maxLine = 256;

bool isError(const QByteArray &code)
{
    return code == "ERROR" || code.startsWith("+CME ERROR:");
}

} // namespace

StatusLine::StatusLine(QObject *parent)
    : QObject(parent)
{
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    m_clock = [elapsed] { return elapsed->elapsed(); };
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &StatusLine::refresh);
}

void StatusLine::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void StatusLine::sessionStarted()
{
    const qint64 now = m_clock();
    m_status.sessionStarted(now);
    m_lastDataMs = now;
    m_dataSeen = false;
    refresh();
}

void StatusLine::dataReceived()
{
    const qint64 now = m_clock();
    // Only the first chunk, or one after a silence, changes the text at once;
    // otherwise the next tick shows the new time.
    const bool changesText = !m_dataSeen || now - m_lastDataMs >= SearchStatus::silenceMs;
    m_status.dataReceived(now);
    m_lastDataMs = now;
    m_dataSeen = true;
    if (changesText)
        refresh();
}

void StatusLine::skyChanged(int satellitesInView, int bestSnr)
{
    m_status.skyChanged(satellitesInView, bestSnr);
    refresh();
}

void StatusLine::fixFound(const TGPSInfo &fix)
{
    m_status.fixFound(fix, m_clock());
    refresh();
}

void StatusLine::stopped()
{
    m_status.stopped(m_clock());
    // The port is closed: what was asked before gets no answer any more.
    m_pending.clear();
    m_line.clear();
    refresh();
}

void StatusLine::portLost(SearchStatus::Port port)
{
    m_status.portLost(port);
    if (port == SearchStatus::Port::Control) {
        m_pending.clear();
        m_line.clear();
    }
    refresh();
}

void StatusLine::commandSent(const QByteArray &command)
{
    if (m_pending.size() >= maxPending)
        m_pending.removeFirst();
    m_pending.append(command.trimmed());
}

void StatusLine::answerReceived(const QByteArray &chunk)
{
    for (const char c : chunk) {
        if (c == '\r' || c == '\n') {
            if (!m_line.isEmpty())
                answerLine(m_line);
            m_line.clear();
        } else if (m_line.size() < maxLine) {
            m_line.append(c);
        }
    }
}

// The modem answers in order: with echo on, each command line comes back
// first, then the answer ending with a final result code.
//
//   AT_OGPSP=7,1
//   OK
//   AT_OGPS=1
//   ERROR
void StatusLine::answerLine(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    if (IsFinalResultCode(text)) {
        if (m_pending.isEmpty())
            return;
        const QByteArray command = m_pending.takeFirst();
        if (command == switchOn && isError(text)) {
            m_status.receiverRefused();
            refresh();
        }
        return;
    }
    // An echo: the commands before it will not be answered any more.
    const int echoed = m_pending.indexOf(text);
    if (echoed > 0)
        m_pending.erase(m_pending.begin(), m_pending.begin() + echoed);
}

void StatusLine::refresh()
{
    const qint64 now = m_clock();
    const QString text = QString::fromStdString(m_status.text(now));
    const qint64 wait = m_status.msUntilChange(now);
    if (wait >= 0)
        m_timer.start(int(std::clamp<qint64>(wait, 1, 1000)));
    else
        m_timer.stop();
    if (text != m_text) {
        m_text = text;
        emit textChanged(m_text);
    }
}
