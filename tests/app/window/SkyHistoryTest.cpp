// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SkyHistory.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// How far apart two colours are, summed over red, green and blue.
int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
        + std::abs(a.blue() - b.blue());
}

// The row of the pixel nearest to `colour` in columns x0..x1 of `area`, or
// -1 when none comes near it (an antialiased line's pixels come near).
int rowOf(const QImage &image, const QRect &area, const QColor &colour, int x0, int x1)
{
    int best = 120, row = -1;
    for (int x = x0; x <= x1; ++x)
        for (int y = area.top() + 1; y < area.bottom(); ++y)
            if (const int d = distance(image.pixelColor(x, y), colour); d < best) {
                best = d;
                row = y;
            }
    return row;
}

// "1:30" as 90.
int SecondsOf(const QString &label)
{
    const QStringList parts = label.split(QLatin1Char(':'));
    return parts.value(0).toInt() * 60 + parts.value(1).toInt();
}

} // namespace

// A known history rendered into an image: each line at the height of its
// value, newest at the right, a gap where the signal is missing. The same
// for a minute, and for half an hour (more points than pixel columns, drawn
// column by column).
TEST(SkyHistoryPicture, EachLineAtTheHeightOfItsValue)
{
    for (const int seconds : {60, 300, SkyHistory::MaxPoints}) {
        SCOPED_TRACE(std::to_string(seconds) + " seconds");
        SkyHistory history;
        history.resize(440, 110);
        // 12 in view, 8 in the last quarter; 4 used; 44 dB-Hz, missing in
        // the middle fifth.
        for (int i = 0; i < seconds; ++i)
            history.addPoint(i < seconds * 3 / 4 ? 12 : 8, 4,
                             i >= seconds * 2 / 5 && i < seconds * 3 / 5 ? -1 : 44);
        QImage image(history.size(), QImage::Format_RGB32);
        history.render(&image);

        const QRect area = history.plotArea();
        ASSERT_GT(area.height(), 50);
        // The row of a value: its share of the strip's height, up from the bottom.
        auto height = [&](int value, int top) {
            return area.bottom() - area.height() * value / top;
        };
        // Ten columns at `fraction` of the session's time.
        const int spanLeft =
            area.right() - area.width() * (seconds - 1) / std::max(60, seconds - 1);
        auto at = [&](double fraction) {
            return spanLeft + int(fraction * (area.right() - spanLeft)) - 5;
        };
        auto near = [](int row, int expected) { return std::abs(row - expected) <= 3; };

        // The scale reaches above the most in view: their line stays inside the frame.
        const int top = history.scaleTop();
        EXPECT_GE(top, 14);
        int row = rowOf(image, area, SkyHistory::InViewColour, at(0.3), at(0.3) + 9);
        EXPECT_TRUE(near(row, height(12, top))) << "12 in view: row " << row;
        EXPECT_GT(row, area.top() + 6) << "the line runs clear of the frame";
        EXPECT_GT(distance(image.pixelColor(at(0.3), area.top()), SkyHistory::InViewColour), 120)
            << "the frame shows above the line";
        row = rowOf(image, area, SkyHistory::InViewColour, at(0.95), at(0.95) + 9);
        EXPECT_TRUE(near(row, height(8, top))) << "then 8: row " << row;
        row = rowOf(image, area, SkyHistory::UsedColour, at(0.95), at(0.95) + 9);
        EXPECT_TRUE(near(row, height(4, top))) << "4 used: row " << row;
        row = rowOf(image, area, SkyHistory::SignalColour, at(0.2), at(0.2) + 9);
        EXPECT_TRUE(near(row, height(44, SkyHistory::TopSnr))) << "44 dB-Hz: row " << row;
        EXPECT_EQ(rowOf(image, area, SkyHistory::SignalColour, at(0.5), at(0.5) + 9), -1)
            << "no signal, no line";
    }
}

// The time axis counts minutes and seconds from the session's start, at
// whole intervals far enough apart for their labels; after half an hour the
// strip shows the last half hour and its labels go on counting.
TEST(SkyHistoryAxis, TimeLabelsCountFromTheSessionsStart)
{
    struct Case
    {
        int seconds;
        QStringList labels; // the first few
        int interval;       // seconds between two ticks
    };
    const Case cases[] = {
        {20, {"0:00", "0:10", "0:20"}, 10},
        {300, {"1:00", "2:00", "3:00", "4:00", "5:00"}, 60},
        {SkyHistory::MaxPoints + 600, {"15:00", "20:00", "25:00"}, 300},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " seconds");
        SkyHistory history;
        history.resize(440, 110);
        for (int i = 0; i < c.seconds; ++i)
            history.addPoint(10, 5, 40);
        const std::vector<SkyHistory::Tick> ticks = history.timeTicks();
        ASSERT_GE(ticks.size(), std::size_t(c.labels.size()));
        QStringList labels;
        for (std::size_t i = 0; i < std::size_t(c.labels.size()); ++i)
            labels << ticks[i].text;
        EXPECT_EQ(labels, c.labels);
        const QRect area = history.plotArea();
        // The newest point, the session's last second, is at the right edge.
        const double pixelsPerSecond =
            area.width() / std::max(60.0, std::min(c.seconds, SkyHistory::MaxPoints) - 1.0);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_GE(ticks[i].x, area.left());
            EXPECT_LE(ticks[i].x, area.right());
            const int second = SecondsOf(ticks[i].text);
            EXPECT_NEAR(ticks[i].x, area.right() - (c.seconds - second) * pixelsPerSecond, 1.0)
                << ticks[i].text.toStdString();
            if (i > 0)
                EXPECT_EQ(second, SecondsOf(ticks[i - 1].text) + c.interval)
                    << "one interval after the tick before";
        }
    }
}

// A mark at the first fix and at each change of the fix after it, fix lost
// included; none while there never was a fix. Each mark is a line of its
// colour across the strip at its second.
TEST(SkyHistoryAxis, MarksTheFirstFixAndEachChange)
{
    using Fix = SkyHistory::Fix;
    SkyHistory history;
    history.resize(440, 110);
    for (int i = 0; i < 30; ++i)
        history.addPoint(8, 2, 30, Fix::None);
    EXPECT_TRUE(history.fixMarks().empty()) << "no fix, no mark";
    for (int i = 0; i < 20; ++i)
        history.addPoint(9, 5, 38, Fix::ThreeD); // the first fix at second 31
    for (int i = 0; i < 10; ++i)
        history.addPoint(9, 3, 35, Fix::TwoD); // at 51
    for (int i = 0; i < 10; ++i)
        history.addPoint(6, 0, -1, Fix::None); // lost at 61
    for (int i = 0; i < 10; ++i)
        history.addPoint(9, 6, 40, Fix::ThreeD); // back at 71; 80 seconds in all

    const std::vector<SkyHistory::FixMark> marks = history.fixMarks();
    ASSERT_EQ(marks.size(), 4u);
    const QStringList texts = {marks[0].text, marks[1].text, marks[2].text, marks[3].text};
    EXPECT_EQ(texts, QStringList({"first fix: 3D", "2D", "no fix", "3D"}));
    EXPECT_TRUE(marks[0].first);
    EXPECT_FALSE(marks[1].first);
    const QRect area = history.plotArea();
    const double pixelsPerSecond = area.width() / 79.0;
    const int seconds[] = {31, 51, 61, 71};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(marks[std::size_t(i)].x, area.right() - (80 - seconds[i]) * pixelsPerSecond,
                    1.0)
            << i;

    QImage image(history.size(), QImage::Format_RGB32);
    history.render(&image);
    int marked = 0;
    for (int y = area.top() + 1; y < area.bottom(); ++y)
        marked += image.pixelColor(marks[0].x, y) == SkyHistory::MarkColour;
    EXPECT_GT(marked, area.height() / 2) << "the first fix's line crosses the strip";

    history.clear(); // a new session: no marks until its own first fix
    history.addPoint(8, 4, 30, Fix::TwoD);
    ASSERT_EQ(history.fixMarks().size(), 1u);
    EXPECT_EQ(history.fixMarks()[0].text, "first fix: 2D");
}
