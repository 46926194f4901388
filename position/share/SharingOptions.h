#pragma once
#include <QString>

// Where the data port's sentences go besides the program itself; an empty
// text turns that way off.
struct SharingOptions {
    QString serveNmea; // "[HOST:]PORT" of the NMEA server
    QString nmeaFile;  // every sentence, appended
    QString gpxFile;   // one track point per fix

    bool any() const { return !serveNmea.isEmpty() || !nmeaFile.isEmpty() || !gpxFile.isEmpty(); }
};
