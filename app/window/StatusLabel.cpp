// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/StatusLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include <climits>

namespace {

// Keeps the whole status text apart from what the label has room for. A new text, a new note and a
// resize or font change of the label all end in show(), which asks fitted() for the longest start
// that fits and writes the label, its tooltip and its accessible description from the result.
// fitted() measures its candidates with fits().
const QString ellipsis = QStringLiteral("\u2026");

// Whether `text` fits the label's room as the label lays it out.
bool fits(const QLabel *label, const QString &text)
{
    const int margin = 2 * label->margin();
    // The margin runs along all four sides, but only the room's size is compared, so twice its
    // width comes off the right and bottom.
    const QRect room = label->contentsRect().adjusted(0, 0, -margin, -margin);
    const QFontMetrics metrics = label->fontMetrics();
    if (!label->wordWrap())
        return metrics.horizontalAdvance(text) <= room.width();
    // With no practical limit on height, the wrapped text takes all the lines it needs. The width
    // is checked too, since a single word wider than the room cannot wrap.
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX),
                                              Qt::TextWordWrap | int(label->alignment()), text);
    return needed.height() <= room.height() && needed.width() <= room.width();
}

} // namespace

StatusLabel::StatusLabel(QLabel *label)
    : QObject(label)
    , m_label(label)
{
    setObjectName(label->objectName() + QStringLiteral("Fit"));
    // The label's first text is taken as the whole one before show() may shorten it.
    m_text = label->text();
    label->installEventFilter(this);
    show();
}

void StatusLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    show();
}

QString StatusLabel::fitted(const QLabel *label, const QString &text)
{
    if (fits(label, text))
        return text;
    // The places after a word, where the text may be cut; the longest start
    // that fits with its "…" is found by halving.
    QList<int> cuts;
    // "No fix yet" gives the cuts 2 and 6, the first space after each word but the last.
    for (int i = 1; i < text.size(); ++i)
        if (text[i].isSpace() && !text[i - 1].isSpace())
            cuts << i;
    auto shortened = [&text](int cut) {
        QString start = text.left(cut);
        // "port:…" or "1:42 ·…" would read as a sentence that ends there.
        while (!start.isEmpty()
               && (start.back().isSpace() || (start.back().isPunct() && start.back() != u')')))
            start.chop(1);
        return start + ellipsis;
    };
    int low = 0, high = int(cuts.size()) - 1, best = -1;
    // Halving works because a longer start needs at least as much room: after a fit only later
    // cuts are tried, after a miss only earlier ones.
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (fits(label, shortened(cuts[middle]))) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    if (best >= 0)
        return shortened(cuts[best]);
    // Not even the first word fits: cut inside it.
    const int margin = 2 * label->margin();
    return label->fontMetrics().elidedText(text, Qt::ElideRight,
                                           label->contentsRect().width() - margin);
}

bool StatusLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label
        && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        show();
    return QObject::eventFilter(watched, event);
}

void StatusLabel::setNote(const QString &note)
{
    m_note = note;
    show();
}

void StatusLabel::show()
{
    const QString shown = fitted(m_label, m_text);
    if (m_label->text() != shown)
        m_label->setText(shown);
    if (m_note.isEmpty())
        m_label->setToolTip(m_text);
    else
        m_label->setToolTip(m_text.isEmpty() ? m_note : m_text + QLatin1Char('\n') + m_note);
    // The description carries the whole text only while the label shows a shortened one.
    m_label->setAccessibleDescription(shown == m_text ? QString() : m_text);
}
