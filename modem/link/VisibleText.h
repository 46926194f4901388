#pragma once

#include <QByteArray>
#include <QString>

// Text a device sent, fit to be shown: read as UTF-8, with every control
// character made visible, so that none can move the cursor, clear a screen
// or reverse the rest of a line. C0 controls and DEL become their control
// pictures (ESC as U+241B); C1 controls and the bidirectional embeddings,
// overrides and isolates (U+202A to U+202E, U+2066 to U+2069) become
// "<U+XXXX>". What is visible already stays as it is.
QString VisibleText(const QByteArray &bytes);
