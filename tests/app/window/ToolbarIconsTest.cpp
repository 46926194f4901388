// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's icons show on a light and on a dark desktop theme alike.
#include "app/window/GPSUnit.h"
#include "app/window/ToolbarIcons.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const char *const Icons[] = {"capabilities", "information", "export",    "clear",
                             "ports",        "track",       "satellites"};

double luminance(QRgb rgb)
{
    auto linear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// The contrast ratio of two colours, 1 to 21, as WCAG counts it.
double contrast(QRgb a, QRgb b)
{
    const double x = luminance(a) + 0.05, y = luminance(b) + 0.05;
    return x > y ? x / y : y / x;
}

// How many pixels of `icon`, drawn at 16 x 16 on `background`, stand out from
// it by 3:1 at least (WCAG's ratio for graphics).
int standingOut(const QIcon &icon, const QColor &background)
{
    const QImage drawn = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(background);
    QPainter(&image).drawImage(0, 0, drawn);
    int count = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (qAlpha(drawn.pixel(x, y)) >= 128
                && contrast(image.pixel(x, y), background.rgb()) >= 3.0)
                ++count;
    return count;
}

QPalette windowPalette(const QColor &window)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Button, window);
    return palette;
}

// Fusion's light window colour and Breeze Dark's.
const QColor Light("#efefef");
const QColor Dark("#31363b");

} // namespace

// An eighth of its square at least stands out, whichever the theme: an
// icon of thin dark lines on a dark window is a blur.
TEST(ToolbarIcons, EachStandsOutOnALightAndOnADarkWindow)
{
    for (const char *name : Icons) {
        for (const QColor &window : {Light, Dark}) {
            const QString file =
                ToolbarIcons::iconFile(QString::fromLatin1(name), windowPalette(window));
            EXPECT_GE(standingOut(QIcon(file), window), 32)
                << file.toStdString() << " on " << window.name().toStdString();
        }
    }
}

// The window picks the variant for its palette, and changes it when the
// desktop's theme changes.
TEST(ToolbarIcons, TheWindowFollowsItsPalette)
{
    QTemporaryDir dir;
    TMainForm form(nullptr, dir.filePath("quarlen-gps.ini"));
    auto *button = form.findChild<QAbstractButton *>("btnGetModemCapabilities");
    ASSERT_NE(button, nullptr);
    auto shows = [&](const char *file) {
        return button->icon().pixmap(16, 16).toImage()
            == QIcon(QString::fromLatin1(file)).pixmap(16, 16).toImage();
    };
    form.setPalette(windowPalette(Dark));
    EXPECT_TRUE(shows(":/icons/capabilities-dark.svg"));
    EXPECT_LT(standingOut(QIcon(":/icons/capabilities.svg"), Dark), 32)
        << "the light one would not show";
    form.setPalette(windowPalette(Light));
    EXPECT_TRUE(shows(":/icons/capabilities.svg"));
    EXPECT_FALSE(ToolbarIcons::isDark(windowPalette(Light)));
    EXPECT_TRUE(ToolbarIcons::isDark(windowPalette(Dark)));
}
