// SPDX-License-Identifier: GPL-3.0-or-later
// Why there is no fix, as the window says it: the status line in the
// toolbar, cut to its room with the whole text in its tooltip, and the
// Satellites window's lblDiagnosis at full length; each diagnosis from a
// scripted modem and data stream, on a clock the test moves.

#include "app/window/SkyForm.h"
#include "modem/session/StatusLine.h"
#include "tests/app/window/MainFormFixture.h"
#include "tests/support/WithChecksum.h"

#include <QDir>
#include <QLabel>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

namespace {

// A GSV cycle of the satellites (number, SNR; -1 for none heard), a GSA
// using `used` of them and a GGA without a fix.
QByteArray cycle(const std::vector<std::pair<int, int>> &satellites, int used = 0)
{
    std::string out;
    const int messages = std::max<int>(1, int((satellites.size() + 3) / 4));
    for (int m = 0; m < messages; ++m) {
        std::string body = "GPGSV," + std::to_string(messages) + "," + std::to_string(m + 1) + ","
            + (satellites.size() < 10 ? "0" : "") + std::to_string(satellites.size());
        for (std::size_t i = std::size_t(m) * 4;
             i < satellites.size() && i < std::size_t(m + 1) * 4; ++i)
            body += "," + std::to_string(satellites[i].first) + ",45,100,"
                + (satellites[i].second < 0 ? std::string() : std::to_string(satellites[i].second));
        out += WithChecksum(body) + "\r\n";
    }
    std::string gsa = "GPGSA,A," + std::string(used > 0 ? "2" : "1");
    for (int i = 0; i < 12; ++i)
        gsa += "," + (i < used ? std::to_string(satellites[std::size_t(i)].first) : std::string());
    out += WithChecksum(gsa + ",9.9,9.9,9.9") + "\r\n";
    out += WithChecksum("GPGGA,105722.10,,,,,0,00,,,M,,M,,") + "\r\n";
    return QByteArray::fromStdString(out);
}

const QByteArray Fix = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";

class Diagnosis : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        status = form->findChild<StatusLine *>("status");
        ASSERT_NE(status, nullptr);
        status->setClock([this] { return now; });
        sky = form->findChild<SkyForm *>("SkyForm");
        ASSERT_NE(sky, nullptr);
        click("btnSky");
    }

    void setClock(qint64 ms)
    {
        now = ms;
        status->refresh();
    }
    // Sends a chunk at `ms` on the test's clock and waits until its cycle
    // has ended (a silence on the data port ends it).
    void sendAt(qint64 ms, const QByteArray &chunk)
    {
        now = ms;
        const qsizetype entries = dataLog().size();
        data.send(chunk);
        ASSERT_TRUE(WaitUntil([&] { return dataLog().size() > entries; }));
        const QString before = whole();
        WaitUntil([&] { return whole() != before; },
                  600); // the cycle ends within a third of a second
    }

    QLabel *line() const { return get<QLabel>("lblStatus"); }
    QLabel *diagnosis() const { return sky->findChild<QLabel *>("lblDiagnosis"); }
    // The status line's whole text.
    QString whole() const { return line()->toolTip(); }

    // Checks that the status line shows `text` within its room: whole, or cut
    // after a word and ended by "…".
    void expectFitted(const QString &text)
    {
        EXPECT_EQ(whole(), text);
        const QString shown = line()->text();
        EXPECT_LE(line()->heightForWidth(line()->width()), line()->height()) << shown.toStdString();
        if (shown == text)
            return;
        ASSERT_TRUE(shown.endsWith(u'\u2026')) << shown.toStdString();
        const QString start = shown.chopped(1);
        EXPECT_TRUE(text.startsWith(start)) << shown.toStdString();
        EXPECT_TRUE(text.at(start.size()).isSpace() || text.at(start.size()).isPunct())
            << "cut inside a word: " << shown.toStdString();
    }

    StatusLine *status = nullptr;
    SkyForm *sky = nullptr;
    qint64 now = 0;
};

// Each diagnosis: what comes from the modem, and the words the window shows
// for it, in both places.
TEST_F(Diagnosis, EachReasonInTheStatusLineAndTheSatellitesWindow)
{
    struct Case
    {
        const char *label;
        std::function<void()> events;
        QString text;
    };
    const std::vector<std::pair<int, int>> strong = {{3, 44},  {7, 40},  {9, 38},
                                                     {16, 35}, {22, 30}, {27, 18}};
    const Case cases[] = {
        {"nothing from either port: swapped or wrong ports",
         [this] {
             control.echo = false;
             for (const char *c : {"AT_OGPSP=7,1", "AT_OGPS=1"})
                 control.answers[c] = "";
             click("btnStart");
             setClock(10'000);
         },
         "No answer and no NMEA from the ports for 0:10: swapped or wrong? Press Stop, then use "
         "the Modem ports button"},
        {"answers, but no NMEA",
         [this] {
             click("btnStart");
             ASSERT_TRUE(control.waitForReceived("AT_OGPS=1\r"));
             ASSERT_TRUE(WaitUntil([this] { return debugLog().contains("OK"); }));
             setClock(12'000);
         },
         "No NMEA from the data port for 0:12: wrong port, or are the two swapped? Press Stop, "
         "then use the "
         "Modem ports button"},
        {"no satellites in view",
         [this] {
             click("btnStart");
             sendAt(2'000, cycle({}));
             sendAt(40'000, cycle({}));
         },
         "No satellites in view for 0:38 (searching 0:40): the antenna has no view of the sky; go "
         "outside or near "
         "a window"},
        {"all weak",
         [this] {
             click("btnStart");
             sendAt(5'000, cycle({{3, 20}, {7, 12}, {9, -1}, {16, 22}}));
             sendAt(45'000, cycle({{3, 20}, {7, 12}, {9, -1}, {16, 22}}));
         },
         "Signals too weak for 0:40 (4 satellites in view, best 22 dB-Hz; searching 0:45): a fix "
         "needs about "
         "25 dB-Hz; go outside or near a window"},
        {"too few strong",
         [this] {
             click("btnStart");
             sendAt(40'000, cycle({{3, 41}, {7, 33}, {9, 12}, {16, 9}, {22, -1}}));
             sendAt(50'000, cycle({{3, 41}, {7, 33}, {9, 12}, {16, 9}, {22, -1}}));
         },
         "Only 2 usable signals for 0:10 (5 satellites in view, best 41 dB-Hz; searching 0:50): a "
         "fix needs 4 at "
         "25 dB-Hz or more; go where more of the sky is open"},
        {"strong signals, no fix: orbit data",
         [this, strong] {
             click("btnStart");
             sendAt(20'000, cycle(strong, 2));
             sendAt(130'000, cycle(strong, 2));
         },
         "Collecting orbit data for 1:50 (5 usable signals, 2 used; searching 2:10): a cold start "
         "can take up to "
         "15 minutes; Assisted GPS shortens it"},
        {"tracking, the fix lost",
         [this, strong] {
             get<QToolButton>("btnTrack")->click();
             click("btnStart");
             sendAt(20'000, cycle(strong, 5) + Fix);
             sendAt(21'000, cycle({{3, 15}, {7, 11}}));
             sendAt(41'000, cycle({{3, 15}, {7, 11}}));
         },
         "Fix lost for 0:21 (2 satellites in view, best 15 dB-Hz; tracking 0:41): something blocks "
         "the view of "
         "the sky (indoors, a tunnel, tall buildings)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        now = 0; // each session starts at 0:00
        c.events();
        expectFitted(c.text);
        // The Satellites window shows it with its next repaint, within a second.
        EXPECT_TRUE(WaitUntil([&] { return diagnosis()->text() == c.text; }, 2000))
            << diagnosis()->text().toStdString();
        EXPECT_TRUE(diagnosis()->isVisible());
        if (qEnvironmentVariableIsSet("QUARLEN_SHOTS")) {
            WaitUntil([] { return false; }, 1100); // the Satellites window repaints once a second
            const QString name =
                QString::fromLatin1(c.label).section(':', 0, 0).replace(' ', '-').replace(',', "");
            form->grab().save(qEnvironmentVariable("QUARLEN_SHOTS") + "/main-" + name + ".png");
            sky->grab().save(qEnvironmentVariable("QUARLEN_SHOTS") + "/sky-" + name + ".png");
        }
        click("btnStop");
        ASSERT_TRUE(get("btnStart")->isEnabled());
        get<QToolButton>("btnTrack")->setChecked(false);
        control.echo = true;
        control.answers.clear();
    }
}

// A fix hides the diagnosis; the status line says the fix.
TEST_F(Diagnosis, AFixHidesIt)
{
    click("btnStart");
    sendAt(2'000, cycle({}));
    sendAt(40'000, cycle({}));
    ASSERT_TRUE(WaitUntil([&] { return diagnosis()->isVisible(); }, 2000));
    sendAt(41'000, Fix);
    ASSERT_TRUE(WaitUntil([&] { return get("btnStart")->isEnabled(); }));
    EXPECT_TRUE(WaitUntil([&] { return !diagnosis()->isVisible(); }, 2000));
    EXPECT_TRUE(whole().startsWith("Fix after 0:41")) << whole().toStdString();
}

// After Stop without a fix the last reason stays, and now that the Modem
// ports button can be pressed it says so without "press Stop".
TEST_F(Diagnosis, TheReasonStaysAfterStop)
{
    const struct
    {
        const char *label;
        std::function<void()> events;
        QString text;
    } cases[] = {
        {"nothing from either port",
         [this] {
             control.echo = false;
             for (const char *c : {"AT_OGPSP=7,1", "AT_OGPS=1"})
                 control.answers[c] = "";
             click("btnStart");
             setClock(48'000);
         },
         "Stopped after 0:48 without a fix: the control port did not answer and no NMEA came; "
         "choose the "
         "modem's ports with the Modem ports button"},
        {"weak signals",
         [this] {
             click("btnStart");
             sendAt(1'000, cycle({{3, 20}, {7, 12}}));
             sendAt(48'000, cycle({{3, 20}, {7, 12}}));
         },
         "Stopped after 0:48 without a fix: the signals were too weak (best 20 dB-Hz)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        now = 0; // each session starts at 0:00
        c.events();
        click("btnStop");
        setClock(now + 60'000);
        EXPECT_TRUE(get("btnModemPorts")->isEnabled());
        expectFitted(c.text);
        EXPECT_TRUE(WaitUntil([&] { return diagnosis()->text() == c.text; }, 2000))
            << diagnosis()->text().toStdString();
        control.echo = true;
        control.answers.clear();
    }
}

// A reason longer than the status line's two lines is cut after a word, the
// whole of it in the tooltip; a shorter one shows whole. A new font fits it
// again.
TEST_F(Diagnosis, TheStatusLineIsNeverClipped)
{
    click("btnStart");
    sendAt(20'000, cycle({{3, 44}, {7, 40}, {9, 38}, {16, 35}, {22, 30}}, 2));
    sendAt(130'000, cycle({{3, 44}, {7, 40}, {9, 38}, {16, 35}, {22, 30}}, 2));
    const QString text = whole();
    ASSERT_TRUE(text.startsWith("Collecting orbit data")) << text.toStdString();
    EXPECT_NE(line()->text(), text)
        << "too long for two lines at this font: the test shows nothing";
    expectFitted(text);

    QFont bigger = line()->font();
    bigger.setPointSize(bigger.pointSize() + 4);
    line()->setFont(bigger);
    expectFitted(text);
    EXPECT_EQ(line()->height(), 32) << "the label keeps its place and size";
    EXPECT_EQ(line()->width(), 336);

    click("btnStop");
    line()->setFont(form->font());
    expectFitted(whole());
    EXPECT_EQ(line()->text(), whole()) << "a short text shows whole";
}

} // namespace
