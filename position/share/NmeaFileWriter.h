// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

#include <string_view>

// Appends whole NMEA sentences to a regular file, one a line with CR LF: the
// form other NMEA tools read. The sentences of a chunk go to the system in a
// single write and nothing waits in the program; a write that does not fit
// (a full disk) is taken back whole, so the file never ends inside a line.
class NmeaFileWriter : public QObject
{
    Q_OBJECT
public:
    explicit NmeaFileWriter(QObject *parent = nullptr);
    ~NmeaFileWriter() override;

    // Opens `path` for appending, creating it when it does not exist; never
    // waits (a FIFO without a reader). False, with errorString() saying what
    // to do, when it cannot be opened or is not a regular file.
    bool open(const QString &path);
    QString errorString() const;

    // Appends whole sentences, each followed by its CR LF.
    void write(std::string_view sentences);

signals:
    // Writing failed (the disk is full, the device went away); said once.
    void failed(const QString &message);

private:
    void close();

    QString m_path;
    int m_fd = -1;
    QString m_error;
};
