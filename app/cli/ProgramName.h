#pragma once

#include <QString>

// The name the program was started by ("quarlen-gps"), for the start of its
// own lines on standard error.
QString ProgramName();
