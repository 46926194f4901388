// SPDX-License-Identifier: GPL-3.0-or-later
// The sky plot and the signal bars as drawn in the Satellites window: the
// letters beside the discs cover nothing, the discs and letters grow with the
// plot, the bars spread over the width they get.
#include "app/window/SignalBars.h"
#include "app/window/SkyForm.h"
#include "app/window/SkyPalette.h"
#include "app/window/SkyPlot.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Thirty satellites of five systems: spread over the sky, and in clusters
// where letters are hardest to place: five within a few degrees of each
// other, four low in the east under the compass "E" (Galileo's "E" among
// them), three low in the north, three about the zenith, two on the rings'
// labels beside the north axis.
std::vector<SkySatellite> ThirtySatellites()
{
    using S = SatelliteSystem;
    std::vector<SkySatellite> sky = {
        {S::Gps, 5, 40, 100, 45, true},       {S::Gps, 7, 41, 102, 38, true},
        {S::Glonass, 66, 39, 101, 30, false}, {S::Galileo, 11, 42, 99, 44, true},
        {S::BeiDou, 201, 40, 104, 22, false}, {S::Galileo, 4, 0, 90, 33, false},
        {S::Galileo, 9, 2, 88, 41, true},     {S::Gps, 14, 1, 93, 15, false},
        {S::Glonass, 72, 3, 91, -1, false},   {S::Gps, 2, 1, 359, 20, false},
        {S::Glonass, 80, 2, 2, 36, true},     {S::Gps, 30, 0, 4, 12, false},
        {S::Gps, 12, 89, 10, 44, true},       {S::Galileo, 19, 87, 200, 39, true},
        {S::Glonass, 70, 86, 320, 28, false}, {S::Gps, 21, 31, 3, 40, true},
        {S::Galileo, 24, 61, 4, 37, true},
    };
    // The rest spread around the sky.
    const SatelliteSystem systems[] = {S::Gps, S::Glonass, S::Galileo, S::BeiDou, S::Sbas};
    for (int i = 0; sky.size() < 30; ++i)
        sky.push_back({systems[i % 5], i % 5 == 4 ? 120 + i : 40 + i, 10 + (i * 23) % 75,
                       (i * 137) % 360, i % 3 == 0 ? -1 : 18 + (i * 7) % 30, i % 2 == 0});
    return sky;
}

// Whether `rect` comes into the circle at `centre` of `radius`.
bool Covers(const QRectF &rect, const QPointF &centre, qreal radius)
{
    const qreal x = std::max(rect.left(), std::min(centre.x(), rect.right()));
    const qreal y = std::max(rect.top(), std::min(centre.y(), rect.bottom()));
    return std::hypot(centre.x() - x, centre.y() - y) < radius;
}

std::string Text(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

} // namespace

// At three sizes of the Satellites window, with thirty satellites: no
// letter covers a disc, another letter, a compass letter or a ring's label;
// no disc covers a compass letter; every satellite is drawn, and nearly
// every one has its letter. What is drawn is where the layout says: every
// pixel the satellites change lies in a disc or a letter's rectangle.
TEST(SkyPlotPicture, LettersCoverNoDiscLetterRingLabelOrCompassLetter)
{
    const std::vector<SkySatellite> sky = ThirtySatellites();
    ASSERT_EQ(sky.size(), 30u);
    qreal smallest = 0, largest = 0;
    for (const QSize size : {QSize(520, 560), QSize(760, 640), QSize(1400, 900)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        SkyForm form {QString()};
        form.resize(size);
        form.show();
        QApplication::processEvents();
        auto *plot = form.findChild<SkyPlot *>(QStringLiteral("skyPlot"));
        ASSERT_NE(plot, nullptr);
        plot->setSatellites(sky);
        const SkyPlot::Layout layout = plot->layout(); // a copy: it is laid out again below
        const qreal r = layout.radius;
        ASSERT_EQ(layout.discs.size(), sky.size());
        ASSERT_EQ(layout.compass.size(), 4u);
        ASSERT_EQ(layout.rings.size(), 2u);
        std::vector<QRectF> fixed = layout.compass;
        fixed.insert(fixed.end(), layout.rings.begin(), layout.rings.end());

        int lettered = 0;
        // By discs: the rings' labels move to where the fewest discs cover them.
        int ringsCovered = 0;
        for (std::size_t i = 0; i < layout.discs.size(); ++i) {
            const SkyPlot::Drawn &d = layout.discs[i];
            for (const QRectF &f : layout.compass)
                EXPECT_FALSE(Covers(f, d.centre, r))
                    << "disc " << d.satellite.prn << " on a compass letter";
            for (const QRectF &f : layout.rings)
                ringsCovered += Covers(f, d.centre, r);
            if (d.letter.isNull())
                continue;
            ++lettered;
            const std::string which =
                "letter of " + std::to_string(d.satellite.prn) + " at " + Text(d.letter);
            EXPECT_TRUE(QRectF(plot->rect()).contains(d.letter)) << which;
            for (const SkyPlot::Drawn &other : layout.discs)
                EXPECT_FALSE(Covers(d.letter, other.centre, r))
                    << which << " covers disc " << other.satellite.prn;
            for (std::size_t j = i + 1; j < layout.discs.size(); ++j)
                EXPECT_FALSE(d.letter.intersects(layout.discs[j].letter))
                    << which << " covers the letter of " << layout.discs[j].satellite.prn;
            for (const QRectF &f : fixed)
                EXPECT_FALSE(d.letter.intersects(f)) << which << " covers " << Text(f);
        }
        EXPECT_GE(lettered, 27) << "letters left out: " << 30 - lettered;
        EXPECT_NE(layout.ringSide, 0)
            << "two satellites sit on the rings' labels by the north axis";
        EXPECT_LE(ringsCovered, 1) << "discs on the rings' labels";

        // The pixels the satellites add to the empty plot.
        QImage drawn(plot->size(), QImage::Format_RGB32), empty(plot->size(), QImage::Format_RGB32);
        plot->render(&drawn);
        plot->setSatellites({});
        plot->render(&empty);
        // The rings' labels of both pictures: without satellites they are by the north axis.
        std::vector<QRectF> rings = layout.rings;
        rings.insert(rings.end(), plot->layout().rings.begin(), plot->layout().rings.end());
        int stray = 0;
        std::vector<int> inLetter(layout.discs.size(), 0);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) == empty.pixel(x, y))
                    continue;
                const QPointF at(x + 0.5, y + 0.5);
                bool inside = false;
                for (const QRectF &ring : rings)
                    inside = inside || ring.adjusted(-1.5, -1.5, 1.5, 1.5).contains(at);
                for (std::size_t i = 0; i < layout.discs.size(); ++i) {
                    const SkyPlot::Drawn &d = layout.discs[i];
                    if (QLineF(at, d.centre).length() <= r + 2.5)
                        inside = true;
                    if (!d.letter.isNull()
                        && d.letter.adjusted(-1.5, -1.5, 1.5, 1.5).contains(at)) {
                        inside = true;
                        ++inLetter[i];
                    }
                }
                stray += !inside;
            }
        EXPECT_EQ(stray, 0) << "pixels drawn outside every disc and letter";
        for (std::size_t i = 0; i < layout.discs.size(); ++i)
            if (!layout.discs[i].letter.isNull())
                EXPECT_GT(inLetter[i], 3)
                    << "no letter drawn for " << layout.discs[i].satellite.prn;

        if (smallest == 0)
            smallest = r;
        largest = r;
    }
    EXPECT_GT(largest, smallest * 1.4) << "the discs grow with the plot";
}

// The bars spread over the width they are given, however wide, and each
// stays narrow enough to read as a bar.
TEST(SignalBarsPicture, BarsUseTheWholeWidth)
{
    using S = SatelliteSystem;
    const std::vector<SkySatellite> sky = {
        {S::Gps, 5, 40, 100, 45, true},       {S::Gps, 7, 41, 102, 38, true},
        {S::Gps, 12, 60, 20, 30, false},      {S::Glonass, 66, 39, 101, 30, true},
        {S::Glonass, 70, 20, 200, 25, false}, {S::Galileo, 11, 42, 99, 44, true}};
    for (const int width : {300, 800, 1400}) {
        SCOPED_TRACE(std::to_string(width) + " wide");
        SignalBars bars;
        bars.resize(width, 160);
        bars.setSatellites(sky);
        QImage image(bars.size(), QImage::Format_RGB32);
        bars.render(&image);
        // The columns holding a bar's outline, along a row near the bottom of the bars.
        int first = -1, last = -1, widest = 0, run = 0;
        const int row = 100;
        for (int x = 0; x < width; ++x) {
            const bool outline = image.pixelColor(x, row) == SkyPalette::outline();
            const bool bar = outline || image.pixelColor(x, row) == SkyPalette::signalColour(45)
                || image.pixelColor(x, row) == SkyPalette::signalColour(30)
                || image.pixelColor(x, row) == SkyPalette::signalColour(25);
            if (outline) {
                first = first < 0 ? x : first;
                last = x;
            }
            run = bar ? run + 1 : 0;
            widest = std::max(widest, run);
        }
        ASSERT_GE(first, 0) << "no bar drawn";
        EXPECT_LT(first, width * 0.15) << "the first bar starts near the left";
        EXPECT_GT(last, width * 0.85) << "the last bar ends near the right";
        EXPECT_LE(widest, 40) << "a bar stays a bar";
    }
}
