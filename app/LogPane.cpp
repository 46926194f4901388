/*
 * Shows a log without painting once per entry. appendEntry decodes the bytes, settles the line
 * ends and queues the text in m_pending; showPending, run by a single-shot timer or directly by
 * lines, writes the whole queue to the document in one edit block. m_entries counts what the
 * document holds and has to change together with it.
 */
#include "app/LogPane.h"

#include <QTextBlock>
#include <QTextCursor>

LogPane::LogPane(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_showTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &LogPane::showPending);
}

void LogPane::appendEntry(const QByteArray &entry)
{
    m_pending << breakLines(decodeUtf8(entry));
    if (m_showTimer.isActive())
        return;
    // Shown 200 ms ago: wait 300 ms. Shown 800 ms ago, or never: 0 ms, which is the next pass of
    // the event loop.
    const qint64 since = m_lastShown.isValid() ? m_lastShown.elapsed() : ShowIntervalMs;
    m_showTimer.start(int(qMax<qint64>(0, ShowIntervalMs - since)));
}

void LogPane::showPending()
{
    // lines calls in here too; a timer left running would then fire for entries already shown.
    m_showTimer.stop();
    m_lastShown.start();
    if (m_pending.isEmpty())
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    for (const QString &text : std::as_const(m_pending)) {
        // A new document already holds one empty block, which the first entry fills; a block
        // before it would leave an empty first line.
        if (m_entries++ > 0)
            cursor.insertBlock();
        cursor.insertText(text);
    }
    cursor.endEditBlock();
    m_pending.clear();
    setTextCursor(cursor);
    ensureCursorVisible();
}

// CR LF, a lone CR and a lone LF each end a line. So does the CR CR LF of a
// modem that echoes "ATI\r" before its "\r\nOK\r\n": it shows as a terminal
// would, without an empty line.
QString LogPane::breakLines(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r')) {
            result += c;
            continue;
        }
        // "ATI\r\r\nOK\r\n" becomes "ATI\nOK\n": the CRs at 3 and 4 are followed by the LF at 5,
        // so i jumps to 5. Without an LF, i stays and each CR gives its own line end.
        qsizetype j = i;
        while (j + 1 < text.size() && text[j + 1] == QLatin1Char('\r'))
            ++j;
        if (j + 1 < text.size() && text[j + 1] == QLatin1Char('\n'))
            i = j + 1;  // CR... LF
        result += QLatin1Char('\n');
    }
    return result;
}

void LogPane::clearEntries()
{
    // Waiting entries go too, or the timer would bring them back into the cleared pane.
    m_pending.clear();
    clear();
    m_entries = 0;
}

QStringList LogPane::lines()
{
    showPending();
    QStringList result;
    // An empty document still has one block and would count as one empty line.
    if (m_entries == 0)
        return result;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        result << b.text();
    return result;
}

QString LogPane::decodeUtf8(const QByteArray &bytes)
{
    // Length of the valid sequence starting at i, or 0.
    auto sequenceAt = [&bytes](qsizetype i) -> int {
        const auto at = [&bytes](qsizetype k) { return uchar(bytes[k]); };
        const uchar b0 = at(i);
        int length;
        uchar low = 0x80, high = 0xBF; // allowed range of the second byte
        if (b0 < 0x80) return 1;
        else if (b0 >= 0xC2 && b0 <= 0xDF) length = 2;
        else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            if (b0 == 0xE0) low = 0xA0;       // overlong
            if (b0 == 0xED) high = 0x9F;      // surrogates
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            if (b0 == 0xF0) low = 0x90;       // overlong
            if (b0 == 0xF4) high = 0x8F;      // beyond U+10FFFF
        } else
            return 0;
        if (i + length > bytes.size())
            return 0;
        if (at(i + 1) < low || at(i + 1) > high)
            return 0;
        for (int k = 2; k < length; ++k)
            if ((at(i + k) & 0xC0) != 0x80)
                return 0;
        return length;
    };

    QString text;
    text.reserve(bytes.size());
    qsizetype start = 0; // start of the current run of valid bytes
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int length = sequenceAt(i);
        if (length > 0) {
            i += length;
            continue;
        }
        text += QString::fromUtf8(bytes.constData() + start, i - start);
        text += QLatin1Char('?');
        start = ++i;
    }
    text += QString::fromUtf8(bytes.constData() + start, i - start);
    return text;
}
