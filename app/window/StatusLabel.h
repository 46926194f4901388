// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QLabel;

// Shows a status text in a label of fixed size without ever clipping it: a
// text longer than the label's lines is cut after a whole word and ends
// with "…", and the label's tooltip holds the whole text. The text is fitted
// again when the label's size or font changes.
class StatusLabel : public QObject
{
    Q_OBJECT

public:
    // Lives as long as `label`.
    explicit StatusLabel(QLabel *label);

    void setText(const QString &text);
    QString text() const { return m_text; }
    // A line the tooltip adds below the whole text (what else goes on).
    void setNote(const QString &note);

    // The longest start of `text`, cut after a word and ended by "…", that
    // `label` shows within its size; `text` itself when it fits.
    static QString fitted(const QLabel *label, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show();

    QLabel *m_label;
    QString m_text;
    QString m_note;
};
