#include "modem/session/GpsSession.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(ClockCommand, IsLocalTimeWithSlashesAndColonsWhateverTheLocale)
{
    struct Case { const char *label; QDateTime time; const char *command; };
    const Case cases[] = {
        {"worked example", QDateTime(QDate(2024, 5, 17), QTime(9, 5, 3)), "AT+CCLK=\"24/05/17,09:05:03\""},
        {"end of a year", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)), "AT+CCLK=\"99/12/31,23:59:59\""},
        {"year 2000", QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)), "AT+CCLK=\"00/01/01,00:00:00\""},
    };
    for (const char *locale : {"C", "de_DE", "fi_FI", "ar_EG"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        for (const Case &c : cases)
            EXPECT_EQ(GpsSession::clockCommand(c.time).toStdString(), c.command) << c.label << " in " << locale;
    }
    QLocale::setDefault(QLocale::c());
}
