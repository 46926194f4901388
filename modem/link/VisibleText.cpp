/*
 * Decodes the bytes as UTF-8 and copies the text one UTF-16 unit at a time, replacing control
 * characters by visible ones.
 */
#include "modem/link/VisibleText.h"

QString VisibleText(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QString visible;
    visible.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Adding the code to 0x2400 gives its picture: line feed, 0x0a, becomes U+240A.
        if (u < 0x20)
            visible += QChar(char16_t(0x2400 + u));
        else if (u == 0x7f)
            visible += QChar(char16_t(0x2421));
        else if ((u >= 0x80 && u <= 0x9f) || (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069))
            visible += QStringLiteral("<U+%1>").arg(int(u), 4, 16, QLatin1Char('0')).toUpper();
        else
            visible += c;
    }
    return visible;
}
