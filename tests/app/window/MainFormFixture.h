// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/GPSUnit.h"
#include "app/window/LogPane.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/QtPrinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// The window with a scripted modem behind each of its two ports, driven by
// objectName as a user would.
class MainFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both ports are pointed at the fixture's own devices before a test can press Start, which
        // opens whatever the Device properties name at that moment.
        form = std::make_unique<TMainForm>();
        port("srControl")->setProperty("Device", control.path());
        port("srData")->setProperty("Device", data.path());
        form->show();
    }

    // The window goes first, while the devices behind its ports still exist.
    void TearDown() override { form.reset(); }

    template<typename T = QWidget>
    T *get(const char *name) const
    {
        // A missing widget is recorded as a failure but null is still returned, since a fatal
        // gtest assertion cannot be used in a function that returns a value.
        T *w = form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QObject *port(const char *name) const { return get<QObject>(name); }
    bool active(const char *name) const { return port(name)->property("Active").toBool(); }
    QStringList debugLog() const { return get<LogPane>("txtDebug")->lines(); }
    QStringList dataLog() const { return get<LogPane>("txtData")->lines(); }

    void click(const char *name) { get<QAbstractButton>(name)->click(); }

    // Clicks a button and returns the text of the error box it opens, after
    // pressing OK; empty when no box opened.
    QString clickForError(const char *name)
    {
        QString text;
        QTimer poll;
        poll.setInterval(10);
        // The error box is modal, so click() returns only after it closes. The timer must
        // therefore be running beforehand; its callback fires inside the box's own event loop.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The text and title are copied before OK is pressed, while the box is certain to
            // exist.
            text = box->text();
            lastErrorTitle = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start();
        click(name);
        return text;
    }

    void selectAssisted(const QString &apn, const QString &supl)
    {
        get<QRadioButton>("rbAssisted")->click();
        get<QLineEdit>("edApn")->setText(apn);
        get<QLineEdit>("edSuplServer")->setText(supl);
    }

    ScriptedModem control;
    FakeDevice data;
    std::unique_ptr<TMainForm> form;
    // Keeps the title of the last box answered; a click that opens no box leaves it unchanged.
    QString lastErrorTitle;
};
