#pragma once

#include "modem/session/SearchStatus.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

struct TGPSInfo;

// The session's one-line status as the user reads it ("Searching 1:42 ·
// 9 satellites in view · best signal 38 dB-Hz", "Fix after 1:52 · ...").
// Fed by the session's events, it keeps the clock and says textChanged()
// whenever the text reads differently, also when only time has passed.
class StatusLine : public QObject
{
    Q_OBJECT

public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    explicit StatusLine(QObject *parent = nullptr);

    // Replaces the clock (tests). Call refresh() after moving a fake clock.
    void setClock(Clock clock);

    // Empty before the first session.
    QString text() const { return m_text; }
    // Whether a timer waits for the text to change by the clock alone.
    bool ticking() const { return m_timer.isActive(); }

public slots:
    // "AT_OGPS=1" has just been sent: the search time starts at 0:00.
    void sessionStarted();
    // A chunk came from the data port. Cheap: call it for every chunk.
    void dataReceived();
    // The latest complete satellite view; negative for what is not known.
    void skyChanged(int satellitesInView, int bestSnr);
    void fixFound(const TGPSInfo &fix);
    // The session ended (Stop, or the end after a fix) and the ports are
    // closed: call it after Stop's "AT_OGPS=0" was sent, whose answer is
    // then never read.
    void stopped();
    void portLost(ModemPort port);
    // The modem answered "AT_OGPS=1" with an error: the receiver is off, and
    // that is said instead of a search that cannot succeed.
    void receiverRefused();

    // Reads the clock again, says the text if it changed, and sets the timer
    // for the next change.
    void refresh();

signals:
    void textChanged(const QString &text);

private:
    SearchStatus m_status;
    Clock m_clock;
    QTimer m_timer;
    QString m_text;
};
