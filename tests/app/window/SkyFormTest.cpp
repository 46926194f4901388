// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SkyForm.h"
#include "app/window/SkyPalette.h"
#include "app/window/SkyPlot.h"
#include "position/PositionFeed.h"
#include "tests/app/window/MainFormFixture.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/WithChecksum.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

QByteArray Lines(std::initializer_list<std::string> sentences)
{
    QByteArray text;
    for (const std::string &s : sentences)
        text += QByteArray::fromStdString(s) + "\r\n";
    return text;
}

// A GPS cycle of five (two used, one without signal) and a GLONASS one of
// two (one used), with their GSA.
const QByteArray FirstBurst = Lines({
    WithChecksum("GPGSA,A,3,05,12,,,,,,,,,,,1.8,1.0,1.5"),
    WithChecksum("GLGSA,A,3,65,,,,,,,,,,,,1.8,1.0,1.5"),
    WithChecksum("GPGSV,2,1,05,05,45,120,38,12,80,010,44,17,10,300,,25,30,200,21"),
    WithChecksum("GPGSV,2,2,05,29,20,150,30"),
    WithChecksum("GLGSV,1,1,02,65,50,090,35,72,05,270,15"),
});
const QByteArray NextGpsCycle = Lines({
    WithChecksum("GPGSV,1,1,02,05,46,121,40,31,12,060,25"),
});

} // namespace

class SkyWindow : public MainFormTest
{
protected:
    QTableWidget *table()
    {
        return form->findChild<QTableWidget *>(QStringLiteral("tblSatellites"));
    }
    SkyForm *sky() { return form->findChild<SkyForm *>(QStringLiteral("SkyForm")); }

    // The table's rows as the user reads them, in the order shown.
    QStringList rows()
    {
        QStringList out;
        QTableWidget *t = table();
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < t->columnCount(); ++c)
                cells << (t->item(r, c) ? t->item(r, c)->text() : QString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    void startAndOpen()
    {
        click("btnStart");
        ASSERT_TRUE(get("btnStop")->isEnabled());
        click("btnSky");
        ASSERT_TRUE(WaitUntil([&] { return sky() && sky()->isVisible(); }));
    }
};

TEST_F(SkyWindow, OpensFromTheToolbarBesideTheMainWindow)
{
    auto *button = get<QToolButton>("btnSky");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), "Satellites");
    EXPECT_EQ(button->parentWidget(), get("ToolBar1"));
    EXPECT_GT(button->x(), get("btnModemPorts")->x()) << "after the modem ports button";
    EXPECT_EQ(button->size(), QSize(32, 32));
    EXPECT_FALSE(button->icon().isNull());

    click("btnSky");
    ASSERT_TRUE(WaitUntil([&] { return sky() && sky()->isVisible(); }));
    EXPECT_EQ(sky()->windowTitle(), "Satellites");
    EXPECT_TRUE(sky()->isWindow());
    EXPECT_EQ(sky()->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_NE(sky()->minimumSize(), sky()->maximumSize()) << "resizable";
    QStringList headers;
    for (int c = 0; c < table()->columnCount(); ++c)
        headers << table()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headers, QStringList({"System", "PRN", "Elevation", "Azimuth", "SNR", "Used"}));

    // The main window goes on working with it open, through a whole session.
    click("btnStart");
    EXPECT_TRUE(get("btnStop")->isEnabled());
    click("btnStop");
    EXPECT_TRUE(get("btnStart")->isEnabled());
    EXPECT_TRUE(sky()->isVisible());
    click("btnSky"); // again: the one window, still open
    EXPECT_EQ(form->findChildren<SkyForm *>().size(), 1);
}

// A scripted cycle of GPS and GLONASS satellites: one row each, whole
// numbers, SNR empty when not tracked, Used "Yes" or empty; a new GPS cycle
// replaces the GPS rows only.
TEST_F(SkyWindow, TableShowsTheLatestCycleOfEachSystem)
{
    startAndOpen();
    data.send(FirstBurst);
    const QStringList first = {
        "GPS|5|45|120|38|Yes",  "GPS|12|80|10|44|Yes", "GPS|17|10|300||",
        "GPS|25|30|200|21|",    "GPS|29|20|150|30|",   "GLONASS|65|50|90|35|Yes",
        "GLONASS|72|5|270|15|",
    };
    EXPECT_TRUE(WaitUntil([&] { return rows().size() == first.size(); }));
    table()->sortByColumn(0, Qt::DescendingOrder); // System: GPS before GLONASS
    table()->sortByColumn(1, Qt::AscendingOrder);
    QStringList shown = rows();
    std::stable_sort(shown.begin(), shown.end(), [](const QString &a, const QString &b) {
        return a.startsWith("GPS") && !b.startsWith("GPS");
    });
    EXPECT_EQ(shown, first);

    const QString summary = get<QLabel>("lblSkySummary")->text();
    EXPECT_EQ(
        summary,
        "7 satellites in view, 3 used \u00b7 best signal 44 dB-Hz \u00b7 average of used 39 dB-Hz"
        " \u00b7 3D fix \u00b7 PDOP 1.8, HDOP 1.0, VDOP 1.5");
    EXPECT_EQ(get("skyPlot")->accessibleDescription(),
              "7 satellites in view, 3 used, strongest 44 dB-Hz");

    data.send(NextGpsCycle);
    const QStringList next = {
        "GPS|5|46|121|40|Yes",
        "GPS|31|12|60|25|",
        "GLONASS|65|50|90|35|Yes",
        "GLONASS|72|5|270|15|",
    };
    EXPECT_TRUE(WaitUntil([&] { return rows().size() == next.size(); }));
    shown = rows();
    std::stable_sort(shown.begin(), shown.end(), [](const QString &a, const QString &b) {
        return a.startsWith("GPS") && !b.startsWith("GPS");
    });
    EXPECT_EQ(shown, next);
}

// Sorting by a number column sorts by the number, not the text.
TEST_F(SkyWindow, TableSortsByAnyColumn)
{
    startAndOpen();
    data.send(FirstBurst);
    ASSERT_TRUE(WaitUntil([&] { return rows().size() == 7; }));
    struct Case
    {
        int column;
        Qt::SortOrder order;
        QStringList firstColumnValues;
    };
    const Case cases[] = {
        {1, Qt::AscendingOrder, {"5", "12", "17", "25", "29", "65", "72"}},
        {2, Qt::DescendingOrder, {"80", "50", "45", "30", "20", "10", "5"}},
        {3, Qt::AscendingOrder, {"10", "90", "120", "150", "200", "270", "300"}},
        {4, Qt::DescendingOrder, {"44", "38", "35", "30", "21", "15", ""}},
    };
    for (const Case &c : cases) {
        table()->horizontalHeader()->setSortIndicator(c.column, c.order);
        QStringList values;
        for (int r = 0; r < table()->rowCount(); ++r)
            values << table()->item(r, c.column)->text();
        EXPECT_EQ(values, c.firstColumnValues) << c.column;
    }
    // A refresh keeps the user's order.
    data.send(NextGpsCycle);
    ASSERT_TRUE(WaitUntil([&] { return rows().size() == 4; }));
    EXPECT_EQ(table()->item(0, 4)->text(), "40");
    EXPECT_EQ(table()->item(3, 4)->text(), "15");
}

// A new cycle that differs from the last in one satellite's signal changes
// that one cell: the others are not written again (nor repainted, nor
// announced to a screen reader).
TEST_F(SkyWindow, TableTouchesOnlyTheCellsThatChange)
{
    startAndOpen();
    data.send(FirstBurst);
    ASSERT_TRUE(WaitUntil([&] { return rows().size() == 7; }));
    QList<QModelIndex> changed;
    QObject::connect(table()->model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &from, const QModelIndex &to) {
                         for (int r = from.row(); r <= to.row(); ++r)
                             for (int c = from.column(); c <= to.column(); ++c)
                                 changed << from.siblingAtRow(r).siblingAtColumn(c);
                     });
    QByteArray again = FirstBurst;
    again.replace(WithChecksum("GPGSV,2,1,05,05,45,120,38,12,80,010,44,17,10,300,,25,30,200,21"),
                  WithChecksum("GPGSV,2,1,05,05,45,120,38,12,80,010,44,17,10,300,,25,30,200,24"));
    ASSERT_NE(again, FirstBurst);
    data.send(again);
    auto snrOf25 = [&] {
        for (int r = 0; r < table()->rowCount(); ++r)
            if (table()->item(r, 1)->text() == "25")
                return table()->item(r, 4)->text();
        return QString();
    };
    ASSERT_TRUE(WaitUntil([&] { return snrOf25() == "24"; }));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(table()->item(changed[0].row(), 1)->text(), "25");
    EXPECT_EQ(changed[0].column(), 4);
}

// Skies arrive ten times a second; the window paints once a second, the
// history strip with the rest, though its samples are taken on a clock of
// their own (the session's, not the window's).
TEST_F(SkyWindow, PaintsOnceASecondWhateverTheSkiesRate)
{
    click("btnStart");
    ASSERT_TRUE(get("btnStop")->isEnabled());
    int sent = 0;
    QTimer feed;
    QObject::connect(&feed, &QTimer::timeout, [&] {
        QByteArray burst = FirstBurst;
        const int snr = 20 + sent++ % 20; // every sky differs from the last
        burst.replace(WithChecksum("GPGSV,2,2,05,29,20,150,30"),
                      WithChecksum("GPGSV,2,2,05,29,20,150," + std::to_string(snr)));
        data.send(burst);
    });
    feed.start(100);
    ASSERT_TRUE(WaitUntil([&] { return sent >= 5; })); // half a second into the session
    click("btnSky");
    ASSERT_TRUE(WaitUntil([&] { return sky() && sky()->isVisible() && sent >= 20; }));

    // A pass: the paint events of one update of the window.
    QList<qint64> paints;
    QElapsedTimer clock;
    clock.start();
    struct PaintLog : QObject
    {
        std::function<void()> onPaint;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                onPaint();
            return false;
        }
    } log;
    log.onPaint = [&] { paints << clock.elapsed(); };
    for (QWidget *w : sky()->findChildren<QWidget *>())
        w->installEventFilter(&log);
    const int until = sent + 50;
    ASSERT_TRUE(WaitUntil([&] { return sent >= until; }, 20000));
    int passes = 0;
    for (int i = 0; i < paints.size(); ++i)
        passes += i == 0 || paints[i] - paints[i - 1] > 50;
    const qint64 seconds = clock.elapsed() / 1000 + 1;
    EXPECT_GE(passes, 3) << "the window goes on showing new skies";
    EXPECT_LE(passes, seconds) << passes << " paints in " << clock.elapsed() << " ms";
}

// After a session the last picture stays, with its age.
TEST_F(SkyWindow, LastPictureStaysAfterTheSessionWithItsAge)
{
    startAndOpen();
    data.send(FirstBurst);
    ASSERT_TRUE(WaitUntil([&] { return rows().size() == 7; }));
    auto *age = get<QLabel>("lblSkyAge");
    EXPECT_FALSE(age->isVisible()) << "no age while the session runs";
    click("btnStop");
    EXPECT_TRUE(WaitUntil([&] { return age->isVisible(); }));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^last seen 0:0[0-9] ago$"))
                    .match(age->text())
                    .hasMatch())
        << age->text().toStdString();
    EXPECT_EQ(rows().size(), 7);
    EXPECT_TRUE(WaitUntil([&] { return age->text() != "last seen 0:00 ago"; }, 5000))
        << "the age goes on";

    click("btnStart"); // a new session starts from an empty sky
    EXPECT_TRUE(WaitUntil([&] { return rows().isEmpty() && !age->isVisible(); }));
}

// The system filter hides a system from the table and the plot.
TEST_F(SkyWindow, FilterHidesASystem)
{
    startAndOpen();
    data.send(FirstBurst);
    ASSERT_TRUE(WaitUntil([&] { return rows().size() == 7; }));
    get<QCheckBox>("chkSkyGps")->click();
    EXPECT_TRUE(WaitUntil([&] { return rows().size() == 2; }));
    EXPECT_EQ(get("skyPlot")->accessibleDescription(),
              "2 satellites in view, 1 used, strongest 35 dB-Hz");
    get<QCheckBox>("chkSkyGps")->click();
    EXPECT_TRUE(WaitUntil([&] { return rows().size() == 7; }));
}

// The window's place, size and filter come back in the next run, from the
// settings file the window was given.
TEST(SkyWindowSettings, PlaceSizeAndFilterAreRemembered)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    QRect placed;
    {
        TMainForm form(nullptr, file);
        form.show();
        form.findChild<QAbstractButton *>(QStringLiteral("btnSky"))->click();
        auto *sky = form.findChild<SkyForm *>(QStringLiteral("SkyForm"));
        ASSERT_TRUE(WaitUntil([&] { return sky->isVisible(); }));
        sky->setGeometry(60, 70, 640, 520);
        sky->findChild<QCheckBox *>(QStringLiteral("chkSkyGlonass"))->click();
        QApplication::processEvents();
        placed = sky->geometry();
        sky->close();
    }
    EXPECT_EQ(QSettings(file, QSettings::IniFormat)
                  .value("SatellitesWindow/hiddenSystems")
                  .toStringList(),
              QStringList({"GLONASS"}));
    TMainForm form(nullptr, file);
    auto *sky = form.findChild<SkyForm *>(QStringLiteral("SkyForm"));
    EXPECT_EQ(sky->size(), placed.size());
    EXPECT_FALSE(sky->findChild<QCheckBox *>(QStringLiteral("chkSkyGlonass"))->isChecked());
    EXPECT_TRUE(sky->findChild<QCheckBox *>(QStringLiteral("chkSkyGps"))->isChecked());
}

// The plot for a known sky, rendered into an image: a satellite at the
// zenith is drawn in the centre, one at azimuth 90 and elevation 0 on the
// right (east) edge; the mirror places stay empty.
TEST(SkyPlotPicture, NorthUpAzimuthClockwiseZenithInTheCentre)
{
    SkyPlot plot;
    plot.resize(300, 300);
    const QColor strong = SkyPalette::signalColour(45);
    plot.setSatellites(
        {{SatelliteSystem::Gps, 1, 90, 0, 45, true}, {SatelliteSystem::Gps, 2, 0, 90, 45, true}});
    QImage image(plot.size(), QImage::Format_RGB32);
    plot.render(&image);
    const QColor background = plot.palette().color(QPalette::Base);

    const QRectF horizon = plot.horizon();
    ASSERT_GT(horizon.width(), 200);
    const QPoint centre = horizon.center().toPoint();
    // Pixels of `colour` in a 16 x 16 square around `at`.
    auto count = [&image](QPoint at, const QColor &colour) {
        int n = 0;
        for (int y = at.y() - 8; y < at.y() + 8; ++y)
            for (int x = at.x() - 8; x < at.x() + 8; ++x)
                n += image.rect().contains(x, y) && image.pixelColor(x, y) == colour;
        return n;
    };
    const int r = int(horizon.width() / 2);
    EXPECT_GT(count(centre, strong), 60) << "zenith in the centre";
    EXPECT_GT(count(centre + QPoint(r, 0), strong), 40) << "east on the right edge";
    for (QPoint mirror : {QPoint(-r, 0), QPoint(0, -r), QPoint(0, r)})
        EXPECT_EQ(count(centre + mirror, strong), 0) << mirror.x() << "," << mirror.y();
    // Empty background between them, away from the rings and axes.
    for (QPoint empty : {QPoint(r / 2, r / 2), QPoint(-r / 2, -r / 2), QPoint(r / 2, -r / 2 - 10)})
        EXPECT_EQ(image.pixelColor(centre + empty), background) << empty.x() << "," << empty.y();

    // And a satellite due north at 30 degrees sits on the 30 degree ring above the centre.
    plot.setSatellites({{SatelliteSystem::Glonass, 70, 30, 0, 10, true}});
    image.fill(Qt::black);
    plot.render(&image);
    EXPECT_GT(count(centre - QPoint(0, r * 2 / 3), SkyPalette::signalColour(10)), 40);
    EXPECT_EQ(count(centre + QPoint(0, r * 2 / 3), SkyPalette::signalColour(10)), 0);
}

namespace {

// The Telit capture's first cycle's sky: six satellites, two of them (13 and 19) at
// elevation 0 and azimuth 0, as the receiver sends them before it knows
// where they are.
SkyState FirstTelitSky()
{
    SkyState first;
    PositionFeed feed;
    feed.onEpoch([&](const Epoch &e) {
        if (first.satellites().empty())
            first = e.sky;
        return true;
    });
    feed.feed(RecordedLog("telit-he910.log").bytes());
    feed.endCycle();
    return first;
}

} // namespace

// Satellites whose place the receiver has not given are listed beside the
// plot, the table shows a dash for their elevation and azimuth, and the plot
// draws nothing where they would land: due north on the horizon.
TEST(SkyWindowUnplaced, ListedTableDashesNothingDrawnAtNorth)
{
    const SkyState sky = FirstTelitSky();
    ASSERT_FALSE(sky.satellites().empty());
    SkyForm form {QString()};
    form.showSky(sky);
    form.show(); // shows the sky at once
    ASSERT_TRUE(WaitUntil([&] { return form.isVisible(); }));

    auto *list = form.findChild<QLabel *>(QStringLiteral("lblSkyUnplaced"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(), "Position not known yet: G13, G19");
    EXPECT_TRUE(list->isVisible());

    auto *table = form.findChild<QTableWidget *>(QStringLiteral("tblSatellites"));
    QStringList places;
    for (int r = 0; r < table->rowCount(); ++r)
        places << table->item(r, 1)->text() + ' ' + table->item(r, 2)->text() + ' '
                + table->item(r, 3)->text();
    places.sort();
    EXPECT_EQ(places,
              QStringList({"13 \u2013 \u2013", "15 76 248", "17 25 106", "19 \u2013 \u2013",
                           "24 43 270", "28 42 55"}));

    auto *plot = form.findChild<SkyPlot *>(QStringLiteral("skyPlot"));
    QImage drawn(plot->size(), QImage::Format_RGB32);
    plot->render(&drawn);
    plot->setSatellites({});
    QImage empty(plot->size(), QImage::Format_RGB32);
    plot->render(&empty);
    const QPoint north = plot->place(0, 0).toPoint();
    for (int y = north.y() - 14; y <= north.y() + 14; ++y)
        for (int x = north.x() - 14; x <= north.x() + 14; ++x)
            if (drawn.rect().contains(x, y))
                ASSERT_EQ(drawn.pixel(x, y), empty.pixel(x, y)) << "drawn at " << x << "," << y;
}
