// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/link/CommandChannel.h"
#include "modem/link/ModemLink.h"
#include "modem/session/GpsSession.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/QtPrinters.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

TEST(ClockCommand, IsLocalTimeWithSlashesAndColonsWhateverTheLocale)
{
    struct Case
    {
        const char *label;
        QDateTime time;
        const char *command;
    };
    // The year is cut to two digits, so 2024 gives 24 and 2000 gives 00; month, day and time keep
    // their leading zeros.
    const Case cases[] = {
        {"worked example", QDateTime(QDate(2024, 5, 17), QTime(9, 5, 3)),
         "AT+CCLK=\"24/05/17,09:05:03\""},
        {"end of a year", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)),
         "AT+CCLK=\"99/12/31,23:59:59\""},
        {"year 2000", QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)),
         "AT+CCLK=\"00/01/01,00:00:00\""},
    };
    // These locales differ in their date and time separators, and ar_EG may also write other
    // digits, none of which may reach the command.
    for (const char *locale : {"C", "de_DE", "fi_FI", "ar_EG"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        for (const Case &c : cases)
            EXPECT_EQ(GpsSession::clockCommand(c.time).toStdString(), c.command)
                << c.label << " in " << locale;
    }
    // The default locale belongs to the whole process, so it is put back for later tests. The
    // checks above use EXPECT, which lets a failure still reach this line.
    QLocale::setDefault(QLocale::c());
}

// The session knows its own switch-on: an error to it is the receiver's
// refusal; the same answer outside a session is not.
TEST(GpsSession, SaysWhenTheReceiverRefusesToSwitchOn)
{
    ScriptedModem modem;
    FakeDevice nmea;
    modem.answers["AT_OGPS=1"] = "\r\n+CME ERROR: 3\r\n";
    ModemLink link(modem.path(), nmea.path());
    GpsSession session(&link);
    QStringList refused;
    QObject::connect(&session, &GpsSession::receiverRefused,
                     [&](const QByteArray &code) { refused << QString::fromLatin1(code); });
    QStringList answered;
    QObject::connect(link.channel(), &CommandChannel::commandAnswered,
                     [&](const QByteArray &command, const QByteArray &code) {
                         answered << command + " " + code;
                     });

    session.start(SessionSettings {});
    // Two answers: one to the mode command and one to the switch-on.
    ASSERT_TRUE(WaitUntil([&] { return answered.size() == 2; }));
    EXPECT_EQ(refused, QStringList({"+CME ERROR: 3"}));
    // A refusal is only reported; the session goes on until stop().
    EXPECT_TRUE(session.Started());
    session.stop();
    ASSERT_TRUE(modem.waitForReceived("AT_OGPS=0\r\n")); // its answer goes to the closed port

    QObject query;
    // Outside a session the port needs another holder to be open for the next command; the
    // object's address identifies it until release().
    link.hold(&query);
    link.channel()->SendCommand("AT_OGPS=1");
    ASSERT_TRUE(WaitUntil([&] { return answered.size() == 3; }));
    EXPECT_EQ(answered.last(), "AT_OGPS=1 +CME ERROR: 3");
    // The third answer did arrive, as checked above, so an unchanged count means that it was not
    // taken for a refusal.
    EXPECT_EQ(refused.size(), 1);
    link.release(&query);
}
