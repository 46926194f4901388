// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/ErrorBox.h"

#include "modem/link/PortOpenError.h"

#include <QMessageBox>
#include <QPushButton>
#include <QCoreApplication>

#include <cstdlib>
#include <exception>

namespace {

QString withFullStop(const QString &message)
{
    return message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
}

// A device that did not open: after the reason, where the window chooses
// the modem's devices.
QString withPortsPointer(const QString &message)
{
    return withFullStop(message)
        + QCoreApplication::translate("ErrorBox",
                                      "\nChoose the modem's ports with the Modem ports button.");
}

} // namespace

// The lines below the message are the box's own, the same in every language.
QString ErrorBoxText(const QString &message)
{
    return withFullStop(message)
        + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                         "Press Abort to kill the program.");
}

static void showError(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(ApplicationTitle),
                    ErrorBoxText(message), QMessageBox::Ok | QMessageBox::Abort, parent);
    box.setObjectName(QStringLiteral("errorBox"));
    // Messages quote device names and file paths as the user typed them.
    box.setTextFormat(Qt::PlainText);
    // The box's own last lines name its buttons "OK" and "Abort" in every
    // language; Qt's translation would give them other names.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Abort)->setText(QStringLiteral("Abort"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Abort)
        std::_Exit(EXIT_FAILURE);
}

void Guarded(QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const PortOpenError &e) {
        showError(parent, withPortsPointer(QString::fromUtf8(e.what())));
    } catch (const std::exception &e) {
        showError(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        showError(parent, QCoreApplication::translate("ErrorBox", "Unexpected error"));
    }
}
