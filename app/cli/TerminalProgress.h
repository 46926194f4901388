// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// One line of progress on a terminal ("Searching 1:42 · 9 satellites in
// view"), redrawn in place as the text changes, and nothing at all when the
// descriptor is not a terminal (a pipe, a file, a journal).
//
// Everything else meant for the same descriptor goes through write(), which
// moves the progress line out of the way and draws it again below, so that
// other lines are never mixed with it. Nothing here waits for the reader (see
// NonBlockingOutput).
class NonBlockingOutput;

class TerminalProgress : public QObject
{
    Q_OBJECT

public:
    explicit TerminalProgress(int fd, QObject *parent = nullptr);

    bool isTerminal() const { return m_terminal; }

    // Writes whole lines to the descriptor, terminal or not.
    void write(const QByteArray &lines);

public slots:
    // Shows `text` as the progress line, cut to the terminal's width.
    void show(const QString &text);
    // Ends the progress line where it stands (it stays on the screen) and
    // shows no more; what is written afterwards starts on a line of its own.
    void finish();

private:
    QByteArray fitted(const QString &text) const;

    int m_fd;
    bool m_terminal;
    NonBlockingOutput *m_output;
    bool m_finished = false;
    QByteArray m_line; // what the progress line shows; empty when none
};
