#pragma once
#include "position/share/TrackPoint.h"

#include <QDateTime>

#include <functional>
#include <optional>
#include <string_view>

// Turns whole NMEA sentences into track points: one for each GGA sentence
// with a fix. The point's time is the GGA time on the date of the latest
// valid RMC sentence, or on the system's UTC date while no RMC gave one;
// either date moves by a day when the GGA time lies across midnight from it.
// The fix kind comes from the GGA quality and the latest GSA sentence.
class TrackPointReader {
public:
    using Clock = std::function<QDateTime()>;

    explicit TrackPointReader(Clock utcNow = &QDateTime::currentDateTimeUtc);

    // Reads one sentence without its line end. True when it was a fix; then
    // `point` holds it, else `point` is left alone.
    bool feed(std::string_view sentence, TrackPoint &point);

    // Forgets the receiver's date and fix mode (the port was opened again).
    void reset();

private:
    QDateTime dated(const QTime &time) const;

    Clock m_utcNow;
    QDateTime m_rmcTime; // date and time of the latest valid RMC; not valid when none
    int m_gsaMode = 0;   // 2 or 3 from the latest GSA; 0 when none
};
