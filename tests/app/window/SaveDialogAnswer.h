// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

// What the user met in a save dialog.
struct SaveDialogRun
{
    bool dialogShown = false;
    QString dialogName; // the dialog's objectName
    QString dialogTitle;
    QString dialogFolder;      // the folder it showed as it opened
    QString proposedName;      // the file name field as the dialog opened
    QStringList boxes;         // text of each message box that opened
    bool dialogStayed = false; // the dialog was still open after its answer
};

// Runs `open`, which opens a save dialog, and answers the dialog as a user
// would: types `name` into its file name field and saves, or cancels when
// `name` is empty. `beforeSave` runs just before saving. Message boxes that
// open are read and closed with OK; anything else that stays open is closed
// after 20 s, so that a failing test ends.
inline SaveDialogRun AnswerSaveDialog(const std::function<void()> &open, const QString &name,
                                      const std::function<void()> &beforeSave = {})
{
    SaveDialogRun run;
    bool answered = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            run.boxes << box->text();
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
            return;
        }
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (dialog && !answered) {
            answered = true;
            run.dialogShown = true;
            run.dialogName = dialog->objectName();
            run.dialogTitle = dialog->windowTitle();
            run.dialogFolder = dialog->directory().absolutePath();
            auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            run.proposedName = field ? field->text() : QStringLiteral("(no file name field)");
            if (name.isEmpty()) {
                if (buttons && buttons->button(QDialogButtonBox::Cancel))
                    buttons->button(QDialogButtonBox::Cancel)->click();
                else
                    dialog->reject();
                return;
            }
            if (field)
                field->setText(name);
            if (beforeSave)
                beforeSave();
            static_cast<QDialog *>(dialog)->accept(); // accept() is protected in QFileDialog
            return;
        }
        // The dialog refused its answer, or something else opened: close it
        // so that the test ends.
        if (dialog) {
            run.dialogStayed = true;
            dialog->reject();
        } else if (clock.elapsed() > 20000) {
            modal->close();
        }
    });
    poll.start();
    open();
    return run;
}
