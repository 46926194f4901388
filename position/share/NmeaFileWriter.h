#pragma once
#include <QFile>
#include <QObject>
#include <QString>

#include <string_view>

// Appends whole NMEA sentences to a file, one a line with CR LF: the form
// other NMEA tools read. Each sentence goes to the system in a single write
// with its line end, so the file never holds part of a line, and nothing
// waits in the program (the file is always flushed).
class NmeaFileWriter : public QObject {
    Q_OBJECT
public:
    explicit NmeaFileWriter(QObject *parent = nullptr);

    // Opens `path` for appending, creating it when it does not exist. False,
    // with errorString() saying what to do, when it cannot be opened.
    bool open(const QString &path);
    QString errorString() const;

    // Appends one whole sentence, given without its line end.
    void write(std::string_view sentence);

signals:
    // Writing failed (the disk is full, the device went away); said once.
    void failed(const QString &message);

private:
    QFile m_file;
    QString m_error;
};
