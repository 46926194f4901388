#include "app/cli/PrefixedLines.h"

#include <QString>

namespace {

QByteArray printable(const QByteArray &line)
{
    QString text = QString::fromUtf8(line);
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if ((u < 32 && u != '\t') || (u >= 0x7f && u <= 0x9f) || u == 0xfffd)
            c = u'?';
    }
    return text.toUtf8();
}

} // namespace

QByteArray PrefixedLines(const QByteArray &prefix, const QByteArray &entry)
{
    QByteArray out;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= entry.size(); ++i) {
        if (i < entry.size() && entry[i] != '\r' && entry[i] != '\n')
            continue;
        out += prefix + printable(entry.mid(start, i - start)) + '\n';
        if (i + 1 < entry.size() && entry[i] == '\r' && entry[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return out;
}
