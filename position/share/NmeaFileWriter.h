#pragma once
#include <QFile>
#include <QObject>
#include <QString>

#include <string_view>

// Appends whole NMEA sentences to a file, one a line with CR LF: the form
// other NMEA tools read. The sentences of a chunk go to the system in a
// single write, and nothing waits in the program (the file is always
// flushed).
class NmeaFileWriter : public QObject {
    Q_OBJECT
public:
    explicit NmeaFileWriter(QObject *parent = nullptr);

    // Opens `path` for appending, creating it when it does not exist. False,
    // with errorString() saying what to do, when it cannot be opened.
    bool open(const QString &path);
    QString errorString() const;

    // Appends whole sentences, each followed by its CR LF.
    void write(std::string_view sentences);

signals:
    // Writing failed (the disk is full, the device went away); said once.
    void failed(const QString &message);

private:
    QFile m_file;
    QString m_error;
};
