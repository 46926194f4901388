// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SkyHistory.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// How far apart two colours are, summed over red, green and blue.
int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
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
            history.addPoint(i < seconds * 3 / 4 ? 12 : 8, 4, i >= seconds * 2 / 5 && i < seconds * 3 / 5 ? -1 : 44);
        QImage image(history.size(), QImage::Format_RGB32);
        history.render(&image);

        const QRect area = history.plotArea();
        ASSERT_GT(area.height(), 50);
        // The row of a value: its share of the strip's height, up from the bottom.
        auto height = [&](int value, int top) { return area.bottom() - area.height() * value / top; };
        // Ten columns at `fraction` of the session's time.
        const int spanLeft = area.right() - area.width() * (seconds - 1) / std::max(60, seconds - 1);
        auto at = [&](double fraction) { return spanLeft + int(fraction * (area.right() - spanLeft)) - 5; };
        auto near = [](int row, int expected) { return std::abs(row - expected) <= 3; };

        int row = rowOf(image, area, SkyHistory::InViewColour, at(0.3), at(0.3) + 9);
        EXPECT_TRUE(near(row, height(12, 12))) << "12 in view at the top: row " << row;
        EXPECT_GT(distance(image.pixelColor(at(0.3), area.top()), SkyHistory::InViewColour), 120)
            << "the frame shows above a line at the top of the scale";
        row = rowOf(image, area, SkyHistory::InViewColour, at(0.95), at(0.95) + 9);
        EXPECT_TRUE(near(row, height(8, 12))) << "then 8: row " << row;
        row = rowOf(image, area, SkyHistory::UsedColour, at(0.95), at(0.95) + 9);
        EXPECT_TRUE(near(row, height(4, 12))) << "4 used: row " << row;
        row = rowOf(image, area, SkyHistory::SignalColour, at(0.2), at(0.2) + 9);
        EXPECT_TRUE(near(row, height(44, SkyHistory::TopSnr))) << "44 dB-Hz: row " << row;
        EXPECT_EQ(rowOf(image, area, SkyHistory::SignalColour, at(0.5), at(0.5) + 9), -1) << "no signal, no line";
    }
}
