// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/window/MainFormFixture.h"

#include <QTest>

// Enter is typed into the focused control, as the keyboard would deliver it.
class EnterKey : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        selectAssisted("prointernet", "http://supl.example.org:7276");
    }

    void pressEnterIn(const char *name, Qt::Key key)
    {
        QWidget *w = get(name);
        w->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(form->focusWidget(), w) << name;
        QTest::keyClick(w, key);
    }

    bool sessionRunning() const { return active("srControl") && get("btnStop")->isEnabled(); }
};

// A log pane keeps Enter: clicking into the log to select text and pressing
// Enter must not switch the receiver on.
TEST_F(EnterKey, InALogPaneStartsNothing)
{
    for (const char *pane : {"txtDebug", "txtData"}) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            pressEnterIn(pane, key);
            EXPECT_FALSE(active("srControl")) << pane << " key " << key;
            EXPECT_FALSE(active("srData")) << pane << " key " << key;
            EXPECT_TRUE(debugLog().isEmpty()) << pane << " key " << key;
            EXPECT_TRUE(get("btnStart")->isEnabled()) << pane << " key " << key;
        }
    }
    EXPECT_TRUE(control.received().isEmpty());
}

// In a field, on a mode button or on the bare window Enter presses Start, the
// default button.
TEST_F(EnterKey, InAFieldOnAModeButtonOrOnTheWindowPressesStart)
{
    for (const char *name : {"edApn", "edSuplServer", "rbAssisted", ""}) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            if (*name) {
                pressEnterIn(name, key);
            } else {
                form->setFocus(Qt::MouseFocusReason);
                QTest::keyClick(form.get(), key);
            }
            EXPECT_TRUE(sessionRunning()) << "'" << name << "' key " << key;
            EXPECT_TRUE(debugLog().contains("> AT_OGPS=1")) << "'" << name << "' key " << key;
            click("btnStop");
            ASSERT_FALSE(active("srControl"));
            get<LogPane>("txtDebug")->clearEntries();
        }
    }
    // Standalone: Enter on its radio button starts too.
    get<QRadioButton>("rbStandalone")->click();
    pressEnterIn("rbStandalone", Qt::Key_Return);
    EXPECT_TRUE(sessionRunning());
    EXPECT_TRUE(debugLog().contains("Switching to Standalone GPS (S-GPS) mode."));
}

TEST_F(EnterKey, OnAFocusedPushButtonPressesThatButton)
{
    pressEnterIn("btnStart", Qt::Key_Return);
    ASSERT_TRUE(sessionRunning());
    pressEnterIn("btnStop", Qt::Key_Return);
    EXPECT_FALSE(active("srControl"));
    EXPECT_FALSE(active("srData"));
    EXPECT_EQ(debugLog().last(), "Modem control and data ports closed.");
    EXPECT_TRUE(get("btnStart")->isEnabled());
    EXPECT_TRUE(control.waitForReceived("AT_OGPS=0\r\n"));
}
