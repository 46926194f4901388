// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/VisibleText.h"

namespace {

// Decodes device bytes and swaps acting characters in place, one for one, so the text keeps its
// length.
constexpr char16_t ControlPictures = 0x2400; // U+2400 "␀" .. U+241F "␟"
constexpr char16_t DeletePicture = 0x2421;   // "␡"
constexpr char16_t Replacement = 0xfffd;

// Single UTF-16 units are enough: all these characters lie below U+10000, and no surrogate falls
// in a range.
bool invisibleFormatting(char16_t u)
{
    return (u >= 0x80 && u <= 0x9f)                  // C1 controls
        || (u >= 0x202a && u <= 0x202e)              // embeddings, overrides
        || (u >= 0x2066 && u <= 0x2069)              // isolates
        || u == 0x200e || u == 0x200f || u == 0x061c // direction marks
        || u == 0x2028 || u == 0x2029;               // line, paragraph separator
}

} // namespace

QString VisibleText(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        // ESC is 0x1b and becomes 0x2400 + 0x1b = U+241B.
        if (u < 0x20 && u != u'\t')
            c = QChar(char16_t(ControlPictures + u));
        else if (u == 0x7f)
            c = QChar(DeletePicture);
        else if (invisibleFormatting(u))
            c = QChar(Replacement);
    }
    return text;
}
