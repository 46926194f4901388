// SPDX-License-Identifier: GPL-3.0-or-later
// gpsd's own decoder and the project's epochs read every recorded capture
// alike, cycle by cycle: position, altitude, fix mode, satellites used and in
// view. A difference that the table of known differences below does not
// list, with its reason, fails the test; so does an entry of the table that
// no longer happens, or happens more often than it says.
//
// gpsdecode -j reads a capture on its standard input and prints gpsd's
// reports: a TPV when gpsd ends a cycle, a SKY when a list of satellites in
// view is complete. A TPV is paired with the epoch of its UTC time of day
// (gpsd moves the dates of old captures by its GPS week rollover rule). A
// SKY has no time, and gpsd gives none to most TPVs without a fix: such a
// report belongs to the cycle whose sentences gpsd was reading when it
// printed it. To learn that, gpsdecode also reads the capture up to where
// each epoch got its time and up to where it ends.
#include "position/PositionFeed.h"
#include "tests/support/RecordedLog.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int GpsdecodeMs = 30000;
constexpr double Degrees = 1e-6;
constexpr double Metres = 0.1;

// What is compared, and how an epoch or a TPV can fail to pair.
enum class Field {
    Position,   // latitude and longitude, or whether there is a fix at all
    Altitude,   // above mean sea level
    Mode,       // 1 no fix, 2 2D, 3 3D
    Systems,    // the satellite systems of the satellites in view
    Used,       // satellites used in the fix, of the systems gpsd lists
    InView,     // satellites in view, of the systems gpsd lists
    GpsdOnly,   // a TPV of a time that no epoch has, or a fix the project read as part of another
                // cycle
    Unreported, // an epoch with a time that gpsd does not report
};
constexpr Field Fields[] = {Field::Position, Field::Altitude, Field::Mode,     Field::Systems,
                            Field::Used,     Field::InView,   Field::GpsdOnly, Field::Unreported};

const char *NameOf(Field field)
{
    switch (field) {
    case Field::Position:
        return "position";
    case Field::Altitude:
        return "altitude";
    case Field::Mode:
        return "mode";
    case Field::Systems:
        return "systems";
    case Field::Used:
        return "used";
    case Field::InView:
        return "in view";
    case Field::GpsdOnly:
        return "gpsd only";
    case Field::Unreported:
        return "unreported";
    }
    return "?";
}

// A known difference and its reason: the differences of its capture and
// field at the times listed ("hhmmss.sss", the epoch's time), each of which
// must still differ; or, without a list, at least one and at most `atMost`
// of them anywhere in the capture.
struct Known
{
    const char *capture;
    Field field;
    std::vector<const char *> times;
    int atMost;
    const char *reason;
};

Known At(const char *capture, Field field, std::vector<const char *> times, const char *reason)
{
    const int count = int(times.size());
    return {capture, field, std::move(times), count, reason};
}

Known UpTo(const char *capture, Field field, int atMost, const char *reason)
{
    return {capture, field, {}, atMost, reason};
}

const std::vector<Known> &KnownDifferences()
{
    // Reasons that hold for more than one entry.
    static const char *const noSatellites = "the GGA has a fix (quality 1) but 00 satellites used: "
                                            "gpsd reports the cycle at that GGA, before the "
                                            "cycle's GSA, and takes it for no fix; the project "
                                            "takes the fix, which the cycle's RMC (A) and GSA (2D) "
                                            "bear out";
    static const char *const gsa2d =
        "the GSA says 2D (A,2,...): gpsd 3.22 takes its mode from the GGA and RMC (3D here, the "
        "GGA gives an "
        "altitude) and not from the GSA; the project's mode follows the GSA";
    static const char *const cutShort =
        "the capture begins with a cycle cut short, the project's first epoch: gpsd reports "
        "neither it nor the "
        "first whole cycle after it, from which it learns which sentence ends a cycle";
    static const char *const gnsFirst =
        "gpsd reports this cycle also at its GNS, before the RMC gives the date (so without a "
        "time) and before "
        "the GSA says 3D; the GGA says 03 satellites, and that report says 2D";
    static const char *const oneTalker = "on this NMEA 4.11 receiver (GSV of GL, GA and GP, with "
                                         "signal ids) gpsd 3.22 keeps one talker's list at "
                                         "a time: it prints a SKY of GLONASS alone after the "
                                         "GLGSV, of Galileo alone after the GAGSV, and none "
                                         "after the GPGSV; so gpsd never lists the GPS satellites "
                                         "in view, which the project does (GLONASS and "
                                         "Galileo, compared on their own, agree)";
    static const std::vector<Known> known = {
        At("garmin25lp.log", Field::Position, {"120326.000"}, noSatellites),
        At("garmin25lp.log", Field::Mode, {"120326.000"}, noSatellites),
        UpTo("garmin25lp.log", Field::Mode, 9, gsa2d), // 120327 to 120335
        At("garmin25lp.log", Field::Unreported, {"120317.000"},
           cutShort), // 120316: RMC and GSV only
        At("haicom-305N.log", Field::Position, {"095304.802"}, noSatellites),
        At("haicom-305N.log", Field::Mode, {"095304.802"}, noSatellites),
        UpTo("haicom-305N.log", Field::Mode, 5, gsa2d), // 095305.802 to 095309.801
        At("haicom-305N.log", Field::Unreported, {"095257.809"},
           cutShort), // 095255.810: after GSV 3 of 3
        At("gp-320fw-2019-04-07-coldboot.log", Field::Unreported,
           {"235948.000", "235949.000", "235950.000", "193515.000", "235957.000", "235958.000",
            "235959.000", "000002.000", "000410.000", "000425.000"},
           "after the receiver's restart ($PLCS) its cycles are an RMC, a GGA broken by noise and "
           "a GSA until "
           "000427: gpsd reports a cycle only at a sentence type that ended one before (GLL, GGA), "
           "and none "
           "comes whole; the project ends each cycle at the next time"),
        At("quectel-eg25-g.log", Field::Mode, {"191503.010", "191527.980"}, gnsFirst),
        UpTo("quectel-eg25-g.log", Field::Systems, 59, oneTalker),
        At("quectel-eg25-g.log", Field::InView, {"191532.980"},
           "the GLGSV 2 of 2 ends with a satellite without a number "
           "(...,70,10,331,,,56,279,,1*7A): gpsd lists it "
           "as SBAS PRN 56 (its elevation), the project leaves it out"),
        At("telit-he910.log", Field::Used, {"105447.408", "105448.408", "105449.408"},
           "the GSA lists PRN 20 as used, and the GSV gives it no signal strength: gpsd does not "
           "count it as "
           "used, the project does, as the receiver says"),
    };
    return known;
}

// Satellites in view and used, by system, as the project or a SKY of gpsd's
// tells them.
struct Sky
{
    static constexpr int Systems = int(SatelliteSystem::Unknown) + 1;
    std::array<int, Systems> inView {}, used {};

    void add(SatelliteSystem system, bool isUsed)
    {
        ++inView[std::size_t(system)];
        if (isUsed)
            ++used[std::size_t(system)];
    }
    // The systems that `newer` has in view, as it has them.
    void update(const Sky &newer)
    {
        for (std::size_t s = 0; s < inView.size(); ++s)
            if (newer.inView[s] > 0) {
                inView[s] = newer.inView[s];
                used[s] = newer.used[s];
            }
    }
    // "GPS GLONASS": the systems with a satellite in view.
    std::string systems() const
    {
        std::string names;
        for (int s = 0; s < Systems; ++s)
            if (inView[std::size_t(s)] > 0) {
                const char *name = SatelliteSystemName(SatelliteSystem(s));
                names += (names.empty() ? "" : " ") + std::string(*name ? name : "unknown");
            }
        return names.empty() ? "none" : names;
    }
    // In view and used, of the systems that `of` has in view.
    int inViewOf(const Sky &of) const { return sumOf(inView, of); }
    int usedOf(const Sky &of) const { return sumOf(used, of); }
    bool operator==(const Sky &o) const { return inView == o.inView && used == o.used; }

private:
    int sumOf(const std::array<int, Systems> &counts, const Sky &of) const
    {
        int sum = 0;
        for (std::size_t s = 0; s < counts.size(); ++s)
            if (of.inView[s] > 0)
                sum += counts[s];
        return sum;
    }
};

// ---- The project's reading -------------------------------------------------

// One receiver cycle as the project reads it, in the terms gpsd reports.
struct Cycle
{
    std::optional<int> ms; // UTC time of day in milliseconds
    bool fix = false;
    long double latitude = 0, longitude = 0;
    std::optional<double> altitude;
    int mode = 1;
    bool viewKnown = false;
    Sky sky;
    std::string sentences;

    bool operator==(const Cycle &o) const
    {
        return ms == o.ms && fix == o.fix && latitude == o.latitude && longitude == o.longitude
            && altitude == o.altitude && mode == o.mode && viewKnown == o.viewKnown && sky == o.sky
            && sentences == o.sentences;
    }
};

// The fix mode as gpsd states it: with a fix, the latest GSA's 2D or 3D;
// before any GSA (or after one without a fix), 3D when the GGA gave an
// altitude and 2D when it did not.
int ModeOf(const Epoch &e)
{
    if (!e.fix)
        return 1;
    const int type = e.sky.fixType();
    if (type == 2 || type == 3)
        return type;
    return e.fix->values.altitude ? 3 : 2;
}

Cycle CycleOf(const Epoch &e)
{
    Cycle c;
    if (e.time)
        c.ms = ((e.time->hour * 60 + e.time->minute) * 60 + e.time->second) * 1000
            + e.time->millisecond;
    if (e.fix) {
        c.fix = true;
        c.latitude = e.fix->Latitude;
        c.longitude = e.fix->Longitude;
        c.altitude = e.fix->values.altitude;
    }
    c.mode = ModeOf(e);
    c.viewKnown = e.sky.viewKnown();
    for (const SkySatellite &satellite : e.sky.satellites())
        c.sky.add(satellite.system, satellite.used);
    c.sentences = e.sentences;
    return c;
}

// The capture fed to a PositionFeed whole, or in chunks of random sizes,
// then a silence.
std::vector<Cycle> ProjectReading(const std::string &bytes, std::mt19937 *chunks)
{
    std::vector<Cycle> cycles;
    PositionFeed feed;
    feed.onEpoch([&](const Epoch &e) {
        cycles.push_back(CycleOf(e));
        return true;
    });
    if (!chunks) {
        feed.feed(bytes);
    } else {
        std::uniform_int_distribution<std::size_t> size(1, 200);
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t n = std::min(size(*chunks), bytes.size() - at);
            feed.feed(std::string_view(bytes).substr(at, n));
            at += n;
        }
    }
    feed.endCycle();
    return cycles;
}

// Where in the capture's bytes a cycle got its time (the start of the line
// that gave it; the cycle's end when it has none) and where it ends (the end
// of its last sentence's line).
struct Span
{
    std::size_t timed = 0, end = 0;
};

// The capture fed line by line: its cycles, and the span of each.
struct LineByLine
{
    std::vector<Cycle> cycles;
    std::vector<Span> spans;
};

LineByLine ReadLineByLine(const std::vector<std::string> &lines)
{
    LineByLine reading;
    std::optional<std::size_t> timed; // of the cycle being read
    std::size_t lineStart = 0, lineEnd = 0;
    std::string sentence; // the line's, from its last "$"
    PositionFeed feed;
    feed.onEpoch([&](const Epoch &e) {
        // The cycle ended after this line's sentence (its last), or before it.
        const std::string last = sentence + "\r\n";
        const bool withLine = !sentence.empty() && e.sentences.size() >= last.size()
            && e.sentences.compare(e.sentences.size() - last.size(), last.size(), last) == 0;
        const std::size_t end = withLine ? lineEnd : lineStart;
        if (e.time && !timed)
            timed = lineStart; // this line gave the time and ended the cycle
        reading.cycles.push_back(CycleOf(e));
        reading.spans.push_back({timed.value_or(end), end});
        timed.reset();
        return true;
    });
    for (const std::string &line : lines) {
        lineStart = lineEnd;
        lineEnd += line.size() + 2;
        const std::size_t dollar = line.rfind('$');
        sentence = dollar == std::string::npos ? std::string() : line.substr(dollar);
        feed.feed(line + "\r\n");
        if (feed.cycleOpen() && feed.current().time && !timed)
            timed = lineStart;
    }
    lineStart = lineEnd;
    sentence.clear();
    feed.endCycle();
    return reading;
}

// ---- gpsd's reading --------------------------------------------------------

QString Gpsdecode()
{
    return QStandardPaths::findExecutable(QStringLiteral("gpsdecode"));
}

// gpsdecode -j over `bytes`: its TPV and SKY reports in order; `error` says
// why there are none when it could not be run or printed something else.
std::vector<QJsonObject> GpsdReports(const QString &program, const std::string &bytes,
                                     std::string &error)
{
    QProcess process;
    process.start(program, {QStringLiteral("-j")});
    if (!process.waitForStarted(GpsdecodeMs)) {
        error = "gpsdecode did not start: " + process.errorString().toStdString();
        return {};
    }
    process.write(bytes.data(), qint64(bytes.size()));
    process.closeWriteChannel();
    if (!process.waitForFinished(GpsdecodeMs)) {
        process.kill();
        process.waitForFinished(5000);
        error = "gpsdecode did not finish within " + std::to_string(GpsdecodeMs / 1000) + " s";
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = "gpsdecode failed: " + process.readAllStandardError().toStdString();
        return {};
    }
    std::vector<QJsonObject> reports;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QJsonDocument json = QJsonDocument::fromJson(line);
        if (!json.isObject()) {
            error = "gpsdecode printed a line that is not JSON: " + line.toStdString();
            return {};
        }
        const QString kind = json.object().value(QStringLiteral("class")).toString();
        if (kind == QStringLiteral("TPV") || kind == QStringLiteral("SKY"))
            reports.push_back(json.object());
    }
    return reports;
}

bool IsTpv(const QJsonObject &report)
{
    return report.value(QStringLiteral("class")).toString() == QStringLiteral("TPV");
}

bool HasPosition(const QJsonObject &tpv)
{
    return tpv.contains(QStringLiteral("lat")) && tpv.contains(QStringLiteral("lon"));
}

int ModeOf(const QJsonObject &tpv)
{
    return tpv.value(QStringLiteral("mode")).toInt();
}

// "2034-11-27T20:26:41.000Z": the time of day in milliseconds.
std::optional<int> MsOfDay(const QString &time)
{
    const int t = time.indexOf(u'T');
    if (t < 0 || time.size() < t + 9)
        return std::nullopt;
    bool hourRead = false, minuteRead = false, secondsRead = false;
    const int h = time.mid(t + 1, 2).toInt(&hourRead);
    const int m = time.mid(t + 4, 2).toInt(&minuteRead);
    const double s = time.mid(t + 7).remove(u'Z').toDouble(&secondsRead);
    if (!hourRead || !minuteRead || !secondsRead)
        return std::nullopt;
    return (h * 60 + m) * 60000 + int(std::lround(s * 1000));
}

std::string TimeText(std::optional<int> ms)
{
    if (!ms)
        return "no time";
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d.%03d", *ms / 3600000, *ms / 60000 % 60,
                  *ms / 1000 % 60, *ms % 1000);
    return text;
}

// gpsd's "gnssid": 0 GPS, 1 SBAS, 2 Galileo, 3 BeiDou, 5 QZSS, 6 GLONASS.
SatelliteSystem SystemOfGnssId(int id)
{
    switch (id) {
    case 0:
        return SatelliteSystem::Gps;
    case 1:
        return SatelliteSystem::Sbas;
    case 2:
        return SatelliteSystem::Galileo;
    case 3:
        return SatelliteSystem::BeiDou;
    case 5:
        return SatelliteSystem::Qzss;
    case 6:
        return SatelliteSystem::Glonass;
    }
    return SatelliteSystem::Unknown;
}

Sky SkyOf(const QJsonObject &report)
{
    Sky sky;
    for (const QJsonValue &value : report.value(QStringLiteral("satellites")).toArray()) {
        const QJsonObject satellite = value.toObject();
        sky.add(SystemOfGnssId(satellite.value(QStringLiteral("gnssid")).toInt(-1)),
                satellite.value(QStringLiteral("used")).toBool());
    }
    return sky;
}

// ---- The comparison --------------------------------------------------------

struct Difference
{
    Field field;
    std::optional<int> ms; // the epoch's time, or the TPV's
    std::string gpsd, project;
};

struct Comparison
{
    int epochs = 0, epochsWithoutTime = 0;
    int tpvs = 0, tpvsWithoutTime = 0;
    int tpvsOfMergedCycles = 0; // without a time or a fix, printed before the epoch's time
    int paired = 0;             // epochs with a TPV of their own
    int agreeing = 0;           // of them, those without a difference
    int skyCompared = 0;        // of them, those with a SKY of their own
    std::vector<Difference> differences;
};

std::string Number(double v, int decimals)
{
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(decimals);
    s << v;
    return s.str();
}

// The position, altitude and mode of one TPV against its epoch; a field
// already found differing is not added again.
void CompareTpv(const QJsonObject &tpv, const Cycle &c, std::vector<Difference> &found)
{
    auto differ = [&](Field field, std::string gpsd, std::string project) {
        for (const Difference &d : found)
            if (d.field == field)
                return;
        found.push_back({field, c.ms, std::move(gpsd), std::move(project)});
    };
    const bool gpsdFix = HasPosition(tpv);
    const double lat = tpv.value(QStringLiteral("lat")).toDouble();
    const double lon = tpv.value(QStringLiteral("lon")).toDouble();
    const auto position = [](double la, double lo) { return Number(la, 9) + " " + Number(lo, 9); };
    if (gpsdFix != c.fix
        || (c.fix
            && (std::fabs(double(c.latitude) - lat) > Degrees
                || std::fabs(double(c.longitude) - lon) > Degrees)))
        differ(Field::Position, gpsdFix ? position(lat, lon) : "none",
               c.fix ? position(double(c.latitude), double(c.longitude)) : "none");

    if (gpsdFix && c.fix) {
        const QJsonValue alt = tpv.contains(QStringLiteral("altMSL"))
            ? tpv.value(QStringLiteral("altMSL"))
            : tpv.value(QStringLiteral("alt"));
        const std::optional<double> gpsdAlt =
            alt.isDouble() ? std::optional<double>(alt.toDouble()) : std::nullopt;
        if (gpsdAlt.has_value() != c.altitude.has_value()
            || (gpsdAlt && std::fabs(*gpsdAlt - *c.altitude) > Metres))
            differ(Field::Altitude, gpsdAlt ? Number(*gpsdAlt, 3) : "none",
                   c.altitude ? Number(*c.altitude, 3) : "none");
    }

    if (ModeOf(tpv) != c.mode)
        differ(Field::Mode, std::to_string(ModeOf(tpv)), std::to_string(c.mode));
}

// Which part of the capture gpsd was reading when it printed each report.
struct Printed
{
    std::size_t cycle = 0;
    bool beforeTime = false; // before the sentence that gave the epoch its time
};

Comparison Compare(const std::vector<Cycle> &cycles, const std::vector<QJsonObject> &reports,
                   const std::vector<Printed> &printed)
{
    Comparison result;
    result.epochs = int(cycles.size());
    // What gpsd said of each system in the SKY reports it printed while
    // reading each cycle, the last word for each: a receiver that sends a
    // list of satellites for each talker may have gpsd print a SKY for each.
    std::vector<std::optional<Sky>> skies(cycles.size());
    for (std::size_t r = 0; r < reports.size(); ++r) {
        if (IsTpv(reports[r]))
            continue;
        std::optional<Sky> &sky = skies[printed[r].cycle];
        if (!sky)
            sky.emplace();
        sky->update(SkyOf(reports[r]));
    }
    std::multimap<int, std::size_t> byTime;
    for (std::size_t c = 0; c < cycles.size(); ++c) {
        if (cycles[c].ms)
            byTime.emplace(*cycles[c].ms, c);
        else
            ++result.epochsWithoutTime;
    }

    // A TPV pairs with the epoch of its time, the one gpsd was reading when
    // there are several; gpsd may report a cycle more than once, at each
    // sentence type that has ended a cycle before. A TPV without a time
    // pairs with the epoch gpsd was reading, once that epoch has its time,
    // or when it has none at all. Before an epoch's time, gpsd was reading
    // cycles without a time that the project, fed with no silence between
    // them, cannot tell apart and reads as part of that epoch: those TPVs
    // must say that there was no fix.
    std::vector<std::vector<const QJsonObject *>> tpvsOf(cycles.size());
    for (std::size_t r = 0; r < reports.size(); ++r) {
        const QJsonObject &tpv = reports[r];
        if (!IsTpv(tpv))
            continue;
        ++result.tpvs;
        const std::size_t reading = printed[r].cycle;
        const std::optional<int> ms = MsOfDay(tpv.value(QStringLiteral("time")).toString());
        if (!ms) {
            ++result.tpvsWithoutTime;
            if (!printed[r].beforeTime || !cycles[reading].ms) {
                tpvsOf[reading].push_back(&tpv);
            } else if (HasPosition(tpv) || ModeOf(tpv) > 1) {
                result.differences.push_back(
                    {Field::GpsdOnly, cycles[reading].ms,
                     "a fix without a time, mode " + std::to_string(ModeOf(tpv)),
                     "part of this epoch"});
            } else {
                ++result.tpvsOfMergedCycles;
            }
            continue;
        }
        std::optional<std::size_t> found;
        for (auto [it, last] = byTime.equal_range(*ms); it != last; ++it)
            if (!found || it->second == reading)
                found = it->second;
        if (found)
            tpvsOf[*found].push_back(&tpv);
        else
            result.differences.push_back(
                {Field::GpsdOnly, ms, "mode " + std::to_string(ModeOf(tpv)), "no epoch"});
    }

    for (std::size_t c = 0; c < cycles.size(); ++c) {
        if (tpvsOf[c].empty())
            continue;
        ++result.paired;
        std::vector<Difference> found;
        for (const QJsonObject *tpv : tpvsOf[c])
            CompareTpv(*tpv, cycles[c], found);
        // The satellites, of the systems that gpsd's SKY lists; and whether
        // it lists the systems that the project has in view.
        if (const std::optional<Sky> &gpsd = skies[c]) {
            ++result.skyCompared;
            const Cycle &e = cycles[c];
            const std::string of = " (" + gpsd->systems() + ")";
            if (!e.viewKnown)
                found.push_back(
                    {Field::InView, e.ms, std::to_string(gpsd->inViewOf(*gpsd)) + of, "unknown"});
            else if (e.sky.inViewOf(*gpsd) != gpsd->inViewOf(*gpsd))
                found.push_back({Field::InView, e.ms, std::to_string(gpsd->inViewOf(*gpsd)) + of,
                                 std::to_string(e.sky.inViewOf(*gpsd))});
            if (e.sky.usedOf(*gpsd) != gpsd->usedOf(*gpsd))
                found.push_back({Field::Used, e.ms, std::to_string(gpsd->usedOf(*gpsd)) + of,
                                 std::to_string(e.sky.usedOf(*gpsd))});
            if (e.viewKnown && e.sky.systems() != gpsd->systems())
                found.push_back({Field::Systems, e.ms, gpsd->systems(), e.sky.systems()});
        }
        if (found.empty())
            ++result.agreeing;
        result.differences.insert(result.differences.end(), found.begin(), found.end());
    }

    // gpsd does not report the first cycle of a stream: it has not yet
    // learnt which sentence ends a cycle.
    bool first = true;
    for (std::size_t c = 0; c < cycles.size(); ++c) {
        if (!cycles[c].ms)
            continue;
        if (tpvsOf[c].empty() && !first)
            result.differences.push_back({Field::Unreported, cycles[c].ms, "no TPV", "an epoch"});
        first = false;
    }
    return result;
}

class EpochsAgreeWithGpsd : public ::testing::TestWithParam<std::string>
{ };

TEST_P(EpochsAgreeWithGpsd, OrTheDifferenceIsKnown)
{
    const QString gpsdecode = Gpsdecode();
    if (gpsdecode.isEmpty())
        GTEST_SKIP() << "gpsdecode is not installed (Debian: apt-get install gpsd-clients); this "
                        "test compares "
                        "the project's epochs with gpsd's reading of the same captures.";
    const std::string capture = GetParam();
    const RecordedLog log(capture);
    const std::string bytes = log.bytes();
    ASSERT_FALSE(bytes.empty()) << capture;

    // The project's reading, whole, in chunks of random sizes and line by
    // line: where a chunk ends plays no part.
    const std::vector<Cycle> cycles = ProjectReading(bytes, nullptr);
    ASSERT_FALSE(cycles.empty()) << capture;
    std::mt19937 chunks(20240917);
    const std::vector<Cycle> chunked = ProjectReading(bytes, &chunks);
    const LineByLine byLine = ReadLineByLine(log.lines());
    const std::vector<Cycle> *const others[] = {&chunked, &byLine.cycles};
    for (const std::vector<Cycle> *other : others) {
        ASSERT_EQ(other->size(), cycles.size()) << capture;
        for (std::size_t i = 0; i < cycles.size(); ++i)
            ASSERT_TRUE((*other)[i] == cycles[i])
                << capture << ": cycle " << i << " read in pieces differs:\n"
                << (*other)[i].sentences << "read whole:\n"
                << cycles[i].sentences;
    }
    const std::vector<Span> &spans = byLine.spans;

    // gpsd's reading of the whole capture, and up to each place of each span.
    std::string error;
    const std::vector<QJsonObject> reports = GpsdReports(gpsdecode, bytes, error);
    ASSERT_TRUE(error.empty()) << capture << ": " << error;
    std::map<std::size_t, std::size_t> printedBy {{0, 0}}; // bytes read: reports printed
    for (const Span &span : spans)
        for (const std::size_t upTo : {span.timed, span.end}) {
            if (printedBy.count(upTo))
                continue;
            const std::vector<QJsonObject> part =
                GpsdReports(gpsdecode, bytes.substr(0, upTo), error);
            ASSERT_TRUE(error.empty()) << capture << ": " << error;
            ASSERT_TRUE(part.size() <= reports.size()
                        && std::equal(part.begin(), part.end(), reports.begin()))
                << capture << ": gpsd read the first " << upTo
                << " bytes otherwise than the whole capture";
            printedBy[upTo] = part.size();
        }
    std::vector<Printed> printed(reports.size());
    for (std::size_t c = 0; c < cycles.size(); ++c) {
        const std::size_t from = c == 0 ? 0 : printedBy[spans[c - 1].end];
        const std::size_t timed = printedBy[spans[c].timed];
        const std::size_t to = c + 1 == cycles.size() ? reports.size() : printedBy[spans[c].end];
        for (std::size_t r = from; r < to; ++r)
            printed[r] = {c, r < timed};
    }

    const Comparison result = Compare(cycles, reports, printed);

    // Every difference known, and every known difference still there.
    std::map<const Known *, std::vector<std::string>>
        covered; // the times of each entry's differences
    std::map<Field, int> byField;
    std::ostringstream unknown;
    for (const Difference &d : result.differences) {
        ++byField[d.field];
        // An entry that lists the time before one that lists none.
        const Known *match = nullptr;
        const std::string time = TimeText(d.ms);
        for (const Known &k : KnownDifferences()) {
            if (capture != k.capture || k.field != d.field)
                continue;
            if (std::find(k.times.begin(), k.times.end(), time) != k.times.end()) {
                match = &k;
                break;
            }
            if (k.times.empty() && !match)
                match = &k;
        }
        if (match)
            covered[match].push_back(time);
        else
            unknown << "  " << time << " " << NameOf(d.field) << ": gpsd " << d.gpsd << ", project "
                    << d.project << "\n";
    }
    EXPECT_TRUE(unknown.str().empty()) << capture << ": differences from gpsd that are not known:\n"
                                       << unknown.str();
    for (const Known &k : KnownDifferences()) {
        if (capture != k.capture)
            continue;
        const std::vector<std::string> &times = covered[&k];
        for (const char *listed : k.times)
            EXPECT_NE(std::find(times.begin(), times.end(), listed), times.end())
                << capture << " " << listed << ": the known difference of " << NameOf(k.field)
                << " no longer happens (" << k.reason << "): take it from the table";
        EXPECT_GE(times.size(), 1u)
            << capture << ": the known difference of " << NameOf(k.field) << " no longer happens ("
            << k.reason << "): take it from the table";
        EXPECT_LE(int(times.size()), k.atMost)
            << capture << ": the known difference of " << NameOf(k.field) << " (" << k.reason
            << ") happens " << times.size() << " times, more than " << k.atMost;
    }

    // The summary: how much was paired and compared, and the differences
    // (known ones) by kind.
    std::cout << capture << ": " << result.epochs << " epochs (" << result.epochsWithoutTime
              << " without a time); "
              << "gpsd " << result.tpvs << " TPVs (" << result.tpvsWithoutTime
              << " without a time, " << result.tpvsOfMergedCycles
              << " of these for no-fix cycles read into a later epoch); " << result.paired
              << " epochs paired, " << result.agreeing << " agreeing, SKY compared in "
              << result.skyCompared;
    const char *separator = "; differing: ";
    for (Field f : Fields)
        if (byField[f]) {
            std::cout << separator << NameOf(f) << " " << byField[f];
            separator = ", ";
        }
    std::cout << "\n";
}

std::string TestName(const ::testing::TestParamInfo<std::string> &info)
{
    std::string name = info.param.substr(0, info.param.rfind('.'));
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Captures, EpochsAgreeWithGpsd, ::testing::ValuesIn(RecordedLog::names()),
                         TestName);

// The table names only captures there are.
TEST(EpochsAgreeWithGpsdTable, NamesCapturesOfTheFolder)
{
    const std::vector<std::string> names = RecordedLog::names();
    for (const Known &k : KnownDifferences())
        EXPECT_NE(std::find(names.begin(), names.end(), k.capture), names.end()) << k.capture;
}

} // namespace
