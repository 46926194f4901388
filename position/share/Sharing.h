#pragma once
#include "position/SentenceSplitter.h"
#include "position/nmea/RmcSentence.h"
#include "position/share/SharingOptions.h"
#include "position/share/TrackPoint.h"
#include "position/share/TrackPointReader.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class GpxTrackWriter;
class NmeaFileWriter;
class NmeaServer;

// Hands the data port's stream on: cut once into whole sentences, each goes
// to the NMEA server's clients and to the NMEA file, and each fix becomes a
// point of the GPX track. Whatever is not asked for is left out; the track
// points are read all the same, for whoever wants the fix's UTC time and
// the latest RMC's speed and course.
class Sharing : public QObject {
    Q_OBJECT
public:
    explicit Sharing(QObject *parent = nullptr);
    ~Sharing() override;

    // Starts the server, opens the NMEA file and checks the GPX file's
    // folder. False, with errorString() saying what to do, when one of them
    // cannot be; then nothing is left open.
    bool open(const SharingOptions &options);
    QString errorString() const { return m_error; }

    NmeaServer *server() const { return m_server; }

    // A chunk of the data port, as received.
    void feed(const QByteArray &chunk);
    // The port was lost and opened again: a line held is dropped, the
    // receiver's date forgotten, and the track starts a new segment.
    void restart();

    // The latest fix as a track point, and the latest valid RMC sentence.
    const std::optional<TrackPoint> &lastPoint() const { return m_lastPoint; }
    const std::optional<RmcSentence> &lastRmc() const { return m_lastRmc; }

signals:
    void pointAdded(const TrackPoint &point);
    // Writing the NMEA file or the track failed; said once for each.
    void failed(const QString &message);

private:
    void sentence(std::string_view sentence);
    void close();

    SentenceSplitter m_splitter;
    TrackPointReader m_reader;
    NmeaServer *m_server = nullptr;
    NmeaFileWriter *m_nmeaFile = nullptr;
    GpxTrackWriter *m_gpx = nullptr;
    std::optional<TrackPoint> m_lastPoint;
    std::optional<RmcSentence> m_lastRmc;
    QString m_error;
};
