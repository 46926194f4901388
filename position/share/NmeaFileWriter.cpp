#include "position/share/NmeaFileWriter.h"

#include <QFileInfo>

NmeaFileWriter::NmeaFileWriter(QObject *parent) : QObject(parent) {}

bool NmeaFileWriter::open(const QString &path)
{
    m_file.close();
    m_file.setFileName(path);
    if (QFileInfo(path).isDir()) {
        m_error = QStringLiteral("Cannot write NMEA sentences to \"%1\": it is a folder. Give a file name.")
                      .arg(path);
        return false;
    }
    // Unbuffered: every write() below is one write to the system.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        m_error = QStringLiteral("Cannot write NMEA sentences to \"%1\": %2. Choose a file in a folder "
                                 "you can write to.")
                      .arg(path, m_file.errorString());
        return false;
    }
    m_error.clear();
    return true;
}

QString NmeaFileWriter::errorString() const
{
    return m_error;
}

void NmeaFileWriter::write(std::string_view sentences)
{
    if (!m_file.isOpen() || sentences.empty())
        return;
    const qint64 size = qint64(sentences.size());
    if (m_file.write(sentences.data(), size) == size)
        return;
    m_error = QStringLiteral("Writing NMEA sentences to \"%1\" failed: %2. No more sentences are "
                             "written to it: free some space or choose another file.")
                  .arg(m_file.fileName(), m_file.errorString());
    m_file.close();
    emit failed(m_error);
}
