// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/StatusWords.h"

#include "position/nmea/Coordinates.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// Puts a SearchState into one line of translated text. StatusWords() passes it to Words::of(),
// which chooses by phase and leaves the longer phrases to helpers that choose again by diagnosis
// or by which fields are known. Nothing is kept between calls, so the text depends on the state
// and the installed translation alone. Negative numbers, empty strings and empty optionals mean
// "not known", and the helpers mostly leave such parts out.
const QString separator = QStringLiteral(" \u00b7 ");

// The modem's result text, its control characters shown as \xNN so that
// they cannot act on the screen.
QString shownResult(const std::string &result)
{
    static const char hex[] = "0123456789abcdef";
    // The sentences around the result need a word in its place, so an empty one reads as ERROR.
    if (result.empty())
        return QStringLiteral("ERROR");
    std::string shown;
    for (const char c : result) {
        // Where char is signed, a byte from 0x80 up would be negative, pass the test below 0x20
        // and index hex[] out of range. As unsigned it is copied unchanged, which keeps UTF-8 text
        // whole for fromStdString().
        const auto byte = static_cast<unsigned char>(c);
        // An escape byte 0x1b gives hex[1] and hex[11], shown as \x1b.
        if (byte < 0x20 || byte == 0x7f)
            shown += std::string("\\x") + hex[byte >> 4] + hex[byte & 15];
        else
            shown += c;
    }
    return QString::fromStdString(shown);
}

// `one` for a count of one, `more` for any other; each holds %1 for the count.
QString counted(int count, const QString &one, const QString &more)
{
    // Zero takes `more`, as in "0 satellites in view". Both texts arrive already translated,
    // because this free function has no tr() of its own.
    return (count == 1 ? one : more).arg(count);
}

// The words, in the translation context "StatusWords".
class Words
{
    // Supplies the static tr() that a class gets otherwise from QObject; this is why the wording
    // lives in a class and not in free functions.
    Q_DECLARE_TR_FUNCTIONS(StatusWords)

public:
    static QString of(const SearchState &state);

private:
    static QString searchingWords(const SearchState &state);
    static QString silentWords(const SearchState &state);
    static QString skyDetail(const SearchState &state);
    static QString skyWords(const SearchState &state);
    static QString fixLostWords(const SearchState &state);
    static QString stoppedReason(const SearchState &state);
    static QString fixWords(QString words, const SearchState &state);
};

QString Words::searchingWords(const SearchState &state)
{
    QString words = tr("Searching %1").arg(ElapsedText(state.searchSeconds));
    // Before any NMEA there is no sky to describe, so the line ends here.
    if (!state.dataSeen)
        return words + separator + tr("waiting for data");
    // Zero is a known count and is shown; only a negative one is left out. With 75 seconds, 9
    // satellites and a best signal of 18, the line has three parts: "Searching 1:15", "9
    // satellites in view" and "best signal 18 dB-Hz".
    if (state.satellitesInView >= 0)
        words += separator
            + counted(state.satellitesInView, tr("%1 satellite in view"),
                      tr("%1 satellites in view"));
    if (state.bestSnr >= 0)
        words += separator + tr("best signal %1 dB-Hz").arg(state.bestSnr);
    return words;
}

QString Words::silentWords(const SearchState &state)
{
    // Tested first, because controlAnswered only has a meaning before any NMEA came.
    // lastDataSeconds is a point in the search time, not a duration: 48 reads "silent since 0:48".
    if (state.dataSeen)
        return tr("The data port has been silent since %1").arg(ElapsedText(state.lastDataSeconds));
    const QString silence = ElapsedText(state.silentSeconds);
    if (!state.controlAnswered)
        return tr("No answer and no NMEA from the ports for %1").arg(silence);
    return tr("No NMEA from the data port for %1").arg(silence);
}

// "9 satellites in view, best 18 dB-Hz", "9 satellites in view, none heard".
QString Words::skyDetail(const SearchState &state)
{
    // The count must be known, as a negative one would be printed as it is. fixLostWords() checks
    // this before it calls.
    const QString inView =
        counted(state.satellitesInView, tr("%1 satellite in view"), tr("%1 satellites in view"));
    if (state.bestSnr < 0)
        return tr("%1, none heard").arg(inView);
    return tr("%1, best %2 dB-Hz").arg(inView).arg(state.bestSnr);
}

// Why the search has found no fix yet, what it has been like for how long,
// and what to try: the sky's diagnoses.
QString Words::skyWords(const SearchState &state)
{
    using Diagnosis = SearchState::Diagnosis;
    // Two different times: how long the diagnosis has held, and how long the whole search has run.
    // The first can be much shorter, as the sky may change during a search.
    const QString held = ElapsedText(state.diagnosisSeconds);
    const QString searching = tr("searching %1").arg(ElapsedText(state.searchSeconds));
    switch (state.diagnosis) {
    case Diagnosis::NoSatellites:
        return tr("No satellites in view for %1 (%2): the antenna has no view of the sky; "
                  "go outside or near a window")
            .arg(held, searching);
    case Diagnosis::WeakSignals:
        // The four strings are filled in together, in one pass, so a percent sign inside one of
        // them is not taken for a placeholder. %5 is then the lowest one left and takes the
        // number.
        return tr("%1 for %2 (%3; %4): a fix needs about %5 dB-Hz; go outside or near a window")
            .arg(state.bestSnr < 0 ? tr("No signals") : tr("Signals too weak"), held,
                 skyDetail(state), searching)
            .arg(SearchStatus::strongSnr);
    case Diagnosis::FewStrong:
        // The 4 is part of the translated text and appears again as a limit in fixLostWords(),
        // while the signal level comes from strongSnr. A change of the count has to reach both
        // places and the translations.
        return tr("%1 for %2 (%3; %4): a fix needs 4 at %5 dB-Hz or more; go where more of the sky "
                  "is open")
            .arg(counted(state.strongSatellites, tr("Only %1 usable signal"),
                         tr("Only %1 usable signals")),
                 held, skyDetail(state), searching)
            .arg(SearchStatus::strongSnr);
    case Diagnosis::OrbitData: {
        QString detail =
            counted(state.strongSatellites, tr("%1 usable signal"), tr("%1 usable signals"));
        // A known zero is worth showing: "5 usable signals, 0 used".
        if (state.satellitesUsed >= 0)
            detail = tr("%1, %2 used").arg(detail).arg(state.satellitesUsed);
        return tr("Collecting orbit data for %1 (%2; %3): a cold start can take up to 15 minutes")
            .arg(held, detail, searching);
    }
    // A diagnosis that is not about the sky falls back to the plain search line.
    default:
        return searchingWords(state);
    }
}

QString Words::fixLostWords(const SearchState &state)
{
    // Collected in a list so that an unknown view leaves no stray "; " behind.
    QStringList detail;
    if (state.satellitesInView >= 0)
        detail << skyDetail(state);
    detail << tr("tracking %1").arg(ElapsedText(state.searchSeconds));
    // The sky is blamed only on evidence: a known view with no satellite, a best signal below 25
    // (unheard counts too, being negative), or a known count of fewer than 4 strong ones. Nine in
    // view with a best of 31 is blocked with 3 strong signals, but not with 5.
    const bool blocked = state.satellitesInView >= 0
        && (state.satellitesInView == 0 || state.bestSnr < SearchStatus::strongSnr
            || (state.strongSatellites >= 0 && state.strongSatellites < 4));
    return tr("Fix lost for %1 (%2): %3")
        .arg(ElapsedText(state.diagnosisSeconds), detail.join(QStringLiteral("; ")),
             blocked
                 ? tr("something blocks the view of the sky (indoors, a tunnel, tall buildings)")
                 : tr("waiting for the receiver to fix again"));
}

// What the search saw last, after "Stopped after 0:48 without a fix: ".
QString Words::stoppedReason(const SearchState &state)
{
    using Diagnosis = SearchState::Diagnosis;
    switch (state.diagnosis) {
    case Diagnosis::NoAnswer:
        return tr("the control port did not answer and no NMEA came");
    case Diagnosis::NoNmea:
        return tr("no NMEA came from the data port");
    case Diagnosis::DataStopped:
        return tr("the data port had fallen silent");
    case Diagnosis::Refused:
        return tr("the modem had answered %1 to AT_OGPS=1").arg(shownResult(state.refusal));
    case Diagnosis::NoSatellites:
        return tr("no satellites were in view");
    case Diagnosis::WeakSignals:
        return state.bestSnr < 0
            ? tr("no signal was heard")
            : tr("the signals were too weak (best %1 dB-Hz)").arg(state.bestSnr);
    case Diagnosis::FewStrong:
        return counted(state.strongSatellites, tr("only %1 signal was usable"),
                       tr("only %1 signals were usable"));
    case Diagnosis::OrbitData:
        return tr("the receiver was still collecting orbit data");
    // These two have no reason to give; the empty string tells of() to leave out the colon. With
    // no default, a compiler can warn when a new diagnosis is not handled.
    case Diagnosis::None:
    case Diagnosis::FixLost:
        break;
    }
    return {};
}

// The fix after `words`: where, satellites used, HDOP.
QString Words::fixWords(QString words, const SearchState &state)
{
    // An invalid position drops out alone; the satellites and the HDOP still follow.
    if (ValidPosition(state.latitude, state.longitude))
        words +=
            separator + QString::fromStdString(DecimalPosition(state.latitude, state.longitude));
    if (state.satellites)
        words += separator + counted(*state.satellites, tr("%1 satellite"), tr("%1 satellites"));
    if (!state.hdop.empty())
        words += separator + tr("HDOP %1").arg(QString::fromStdString(state.hdop));
    return words;
}

QString Words::of(const SearchState &state)
{
    using Phase = SearchState::Phase;
    switch (state.phase) {
    case Phase::Idle:
        return {};
    case Phase::Searching:
        return state.diagnosis == SearchState::Diagnosis::None ? searchingWords(state)
                                                               : skyWords(state);
    case Phase::Silent:
        return silentWords(state);
    case Phase::Refused:
        return tr("The modem answered %1 to AT_OGPS=1").arg(shownResult(state.refusal));
    case Phase::Fixed:
        return fixWords(state.timeToFixSeconds
                            ? tr("Fix after %1").arg(ElapsedText(*state.timeToFixSeconds))
                            : tr("Fix"),
                        state);
    case Phase::Tracking:
        // Comes before the normal line, so the last position is not shown as if it were current.
        if (state.diagnosis == SearchState::Diagnosis::FixLost)
            return fixLostWords(state);
        // An age of 59 reads "59 s", one of 60 reads "1:00"; a negative age is shown as 0 s.
        return fixWords(tr("Tracking %1").arg(ElapsedText(state.searchSeconds)), state) + separator
            + tr("last fix %1 ago")
                  .arg(state.lastFixSeconds < 60
                           ? tr("%1 s").arg(std::max<std::int64_t>(state.lastFixSeconds, 0))
                           : ElapsedText(state.lastFixSeconds));
    case Phase::Tracked:
        return fixWords(tr("Tracked for %1").arg(ElapsedText(state.searchSeconds)), state);
    case Phase::Stopped: {
        const QString stopped =
            tr("Stopped after %1 without a fix").arg(ElapsedText(state.searchSeconds));
        const QString reason = stoppedReason(state);
        return reason.isEmpty() ? stopped : stopped + QStringLiteral(": ") + reason;
    }
    case Phase::Lost:
        return state.lostPort == ModemPort::Data ? tr("The data port went away")
                                                 : tr("The control port went away");
    case Phase::Waiting:
        return (state.lostPort == ModemPort::Data ? tr("The data port went away")
                                                  : tr("The control port went away"))
            + separator
            + tr("waiting for the modem to come back, %1 left")
                  .arg(ElapsedText(state.waitLeftSeconds));
    }
    return {};
}

} // namespace

QString StatusWords(const SearchState &state)
{
    return Words::of(state);
}

QString ElapsedText(std::int64_t seconds)
{
    // A negative time would give negative remainders and a broken text, so it counts as zero.
    seconds = std::max<std::int64_t>(seconds, 0);
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds: "1:02:05". Below an hour the
    // minutes are not padded, so 65 gives "1:05".
    const std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}
