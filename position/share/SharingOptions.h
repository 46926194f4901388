// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Where the data port's sentences go besides the program itself; an empty
// text turns that way off.
struct SharingOptions
{
    QString serveNmea;    // "[HOST:]PORT" of the NMEA server
    QString nmeaFile;     // every sentence, appended
    QString gpxFile;      // one track point per fix
    QString serveSocket;  // "unix:PATH" of the NMEA server's socket file
    QString serveGroup;   // the group the socket file is given to
    int serveClients = 0; // at most this many clients at once; 0: the server's default

    bool any() const
    {
        return !serveNmea.isEmpty() || !serveSocket.isEmpty() || !nmeaFile.isEmpty()
            || !gpxFile.isEmpty();
    }
};
