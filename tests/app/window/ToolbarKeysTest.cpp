// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar without a mouse: keys press its buttons, a screen reader reads
// their names, and the tooltips say the keys.
#include "app/window/SkyForm.h"
#include "app/window/ToolbarKeys.h"
#include "tests/app/window/MainFormFixture.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

class ToolbarWithoutMouse : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

// Each button keeps its tooltip, takes its name from it, is pressed with
// Ctrl and its place on the toolbar, and shows that key in the tooltip
// that pops up; none of them takes the focus.
TEST_F(ToolbarWithoutMouse, EachButtonHasItsNameKeyAndTip)
{
    struct Case
    {
        const char *name;
        const char *tip;
        const char *key;
    };
    const Case cases[] = {
        {"btnGetModemCapabilities", "Get Modem Capabilities", "Ctrl+1"},
        {"getModemInfo", "Get Modem Information", "Ctrl+2"},
        {"btnExport", "Export NMEA data to file", "Ctrl+3"},
        {"btnClear", "Clear the debug log", "Ctrl+4"},
        {"btnModemPorts", "Modem ports", "Ctrl+5"},
        {"btnTrack", "Keep the receiver on after the first fix", "Ctrl+6"},
        {"btnSky", "Satellites", "Ctrl+7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *button = get<QToolButton>(c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), c.tip) << "the tooltip stays as it is";
        EXPECT_EQ(button->accessibleName(), c.tip);
        EXPECT_EQ(button->shortcut(), QKeySequence(QString::fromLatin1(c.key)));
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);

        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(button, &help);
        EXPECT_TRUE(WaitUntil([] { return QToolTip::isVisible(); }));
        EXPECT_EQ(QToolTip::text(),
                  QStringLiteral("%1 (%2)").arg(QLatin1String(c.tip), QLatin1String(c.key)));
        QToolTip::hideText();
    }
}

// The keys do what a click does, from wherever the focus is in the window,
// and nothing while the button is disabled.
TEST_F(ToolbarWithoutMouse, KeysPressTheButtons)
{
    get<LogPane>("txtDebug")->appendEntry("an entry");
    ASSERT_FALSE(debugLog().isEmpty());
    get("edApn")->setFocus();
    QTest::keyClick(form.get(), Qt::Key_4, Qt::ControlModifier);
    EXPECT_TRUE(WaitUntil([&] { return debugLog().isEmpty(); })) << "Ctrl+4 clears the debug log";

    QTest::keyClick(form.get(), Qt::Key_6, Qt::ControlModifier);
    auto *track = get<QToolButton>("btnTrack");
    EXPECT_TRUE(WaitUntil([&] { return track->isChecked(); })) << "Ctrl+6 sets tracking";
    QTest::keyClick(form.get(), Qt::Key_6, Qt::ControlModifier);
    EXPECT_TRUE(WaitUntil([&] { return !track->isChecked(); })) << "and clears it";

    QTest::keyClick(form.get(), Qt::Key_7, Qt::ControlModifier);
    auto *sky = form->findChild<SkyForm *>(QStringLiteral("SkyForm"));
    EXPECT_TRUE(WaitUntil([&] { return sky->isVisible(); }))
        << "Ctrl+7 opens the Satellites window";
    sky->hide();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    click("btnStart"); // Modem ports and tracking are disabled during a session
    ASSERT_TRUE(get("btnStop")->isEnabled());
    QTest::keyClick(form.get(), Qt::Key_6, Qt::ControlModifier);
    QTest::qWait(400); // a pressed button toggles 100 ms after its key
    EXPECT_FALSE(track->isChecked()) << "a disabled button ignores its key";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
