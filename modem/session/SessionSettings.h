#pragma once
#include <QString>

// What the window holds when Start is clicked.
struct SessionSettings
{
    enum class Mode { None, Standalone, Assisted };
    Mode mode = Mode::Standalone;
    QString apn;        // as typed, not trimmed
    QString suplServer; // as typed, not trimmed
};
