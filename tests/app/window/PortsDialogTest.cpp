// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CommandLine.h"
#include "app/window/GPSUnit.h"
#include "app/window/LogPane.h"
#include "modem/ports/PortSettings.h"
#include "app/window/PortsDialog.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <functional>
#include <memory>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup when an EXPECT_EQ on two PortNames fails. It
// stays outside the unnamed namespace below, where that lookup would not see it, and the message
// would show raw bytes instead of the names.
void PrintTo(const PortNames &ports, std::ostream *os)
{
    *os << "{control \"" << ports.control.toStdString() << "\", data \"" << ports.data.toStdString()
        << "\"}";
}

namespace {

// The result is null if the dialog has no list of that name; callers that use it directly rely on
// the name being right.
QComboBox *list(QWidget *dialog, const char *name)
{
    return dialog->findChild<QComboBox *>(QString::fromLatin1(name));
}

// Types into a list's field as a user would: select all, delete, then the
// keys (or a paste, for text QTest has no keys for).
void type(QComboBox *box, const QString &text)
{
    box->lineEdit()->selectAll();
    // For an empty text this is the whole job: the field is left empty, as the tests of missing
    // names need.
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
    if (ascii)
        QTest::keyClicks(box->lineEdit(), text);
    else
        box->lineEdit()->insert(text);
}

QAbstractButton *dialogButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
}

// An empty result means that no reason is on view. A label in a closed dialog is not visible
// either, so this has to be asked while the dialog is up.
QString problemShown(QWidget *dialog)
{
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("lblProblem"));
    return label && label->isVisible() ? label->text() : QString();
}

// The reason shown is not squeezed: the label has the height its lines
// need, below the probe's results and above the buttons.
bool reasonFits(QWidget *dialog)
{
    // A label that has just appeared only posts a request for a new layout. Delivering it now
    // makes the geometry below current; otherwise the old places would be measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("lblProblem"));
    auto *results = dialog->findChild<QWidget *>(QStringLiteral("txtFind"));
    auto *buttons = dialog->findChild<QWidget *>(QStringLiteral("buttonBox"));
    const QRect place = label->geometry();
    // heightForWidth() gives the height the wrapped text needs at the label's present width.
    // QRect::bottom() is the last row inside the rectangle (top 100 and height 20 give 119), so
    // the strict comparisons mean that the label shares no row with its neighbours.
    return label->isVisible() && place.height() >= label->heightForWidth(place.width())
        && place.top() > results->geometry().bottom() && place.bottom() < buttons->geometry().top()
        && place.bottom() < dialog->height();
}

// What happened to the dialog a click opened.
struct DialogRun
{
    // This stays false if the dialog never came up, so a test can tell that from a dialog that
    // opened and closed as it should.
    bool opened = false;
    bool stayedOpen = false; // still open after the test's actions
    QString problem;         // the reason shown then
};

} // namespace

// The window with a scripted modem and a data device, remembering in a
// scratch folder; driven by objectName as a user would.
class ModemPorts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The store lies in this folder, so a test without it could say nothing about what is
        // remembered.
        ASSERT_TRUE(scratch.isValid());
        settingsFile = scratch.filePath("quarlen-gps.ini");
        control.answers["ATI"] = "\r\nQuarlen test modem\r\n\r\nOK\r\n";
        // The settings file does not exist yet, so the window starts with its default ports, COM5
        // and COM4.
        form = std::make_unique<TMainForm>(nullptr, settingsFile);
        form->show();
    }

    template<typename T = QWidget>
    T *get(const char *name) const
    {
        T *w = form->findChild<T *>(QString::fromLatin1(name));
        // A missing widget is reported by name and null is returned; the test goes on, so a caller
        // that needs the widget must check or it will crash just after the message.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    PortNames devices() const { return devicesOf(*form); }
    // It takes the window as a parameter because some tests make a second one on the same store,
    // or on another, and compare its ports with those of the first.
    static PortNames devicesOf(const TMainForm &window)
    {
        auto device = [&](const char *port) {
            return window.findChild<QObject *>(QString::fromLatin1(port))
                ->property("Device")
                .toString();
        };
        return {device("srControl"), device("srData")};
    }

    // Clicks "Modem ports" and runs `act` on the dialog once it is up; a
    // dialog still open afterwards is cancelled, so no test can hang on it.
    DialogRun inDialog(const std::function<void(QWidget *)> &act, TMainForm *window = nullptr)
    {
        // Without a window of its own, a test gets the fixture's form.
        window = window ? window : form.get();
        DialogRun run;
        QTimer poll;
        poll.setInterval(10);
        // click() below does not return until the modal dialog is closed, so the work has to be
        // done from a timer that fires in the dialog's own event loop.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<PortsDialog *>(QApplication::activeModalWidget());
            // `act` may run an event loop itself, as when it waits for Find, and this timer then
            // fires again. The `opened` flag, set before `act` is called, keeps it from being
            // started a second time.
            if (!dialog || run.opened)
                return;
            run.opened = true;
            act(dialog);
            // The reason must be read before reject(), since closing the dialog hides the label
            // and problemShown() would then return an empty string.
            if (dialog->isVisible()) {
                run.stayedOpen = true;
                run.problem = problemShown(dialog);
                dialog->reject();
            }
        });
        poll.start();
        window->findChild<QToolButton *>(QStringLiteral("btnModemPorts"))->click();
        return run;
    }

    // Clicks Start, whose open fails, and OK in the error box it shows.
    void clickStartThroughItsError()
    {
        // The error box is modal and holds up click(), so the timer must be running before Start
        // is clicked. The cast passes over a modal widget that is not a message box.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        poll.start(10);
        get<QAbstractButton>("btnStart")->click();
        poll.stop();
    }

    // Types both names and presses OK.
    DialogRun choose(const QString &controlName, const QString &dataName)
    {
        // When the names are accepted the dialog closes and `stayedOpen` is false. When they are
        // refused it is true, and `problem` holds the reason.
        return inDialog([&](QWidget *dialog) {
            type(list(dialog, "cbControlPort"), controlName);
            type(list(dialog, "cbDataPort"), dataName);
            dialogButton(dialog, QDialogButtonBox::Ok)->click();
        });
    }

    QTemporaryDir scratch;
    QString settingsFile;
    ScriptedModem control;
    FakeDevice data;
    // Members are destroyed in reverse order, so the form, declared last, goes first and lets go
    // of its ports while the devices and the folder still exist.
    std::unique_ptr<TMainForm> form;
};

TEST_F(ModemPorts, AFifthToolbarButtonRightOfTheOthers)
{
    auto *button = get<QToolButton>("btnModemPorts");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), get("ToolBar1"));
    // The position is relative to the toolbar, the button's parent, not to the window.
    EXPECT_EQ(button->geometry(), QRect(131, 2, 32, 32));
    EXPECT_EQ(button->toolTip(), "Modem ports");
    EXPECT_TRUE(button->autoRaise());
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button->iconSize(), QSize(16, 16));
    EXPECT_TRUE(button->isEnabled());
    // The icon is drawn, not blank.
    const QImage icon = button->icon().pixmap(16, 16).toImage();
    // Counts the pixels that are not fully transparent. Of the 256 in a 16 by 16 icon, more than
    // 40 must be drawn.
    int drawn = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            drawn += qAlpha(icon.pixel(x, y)) > 0;
    EXPECT_GT(drawn, 40);
}

TEST_F(ModemPorts, TheChosenPortsAreUsedAtOnceAndAfterARestart)
{
    EXPECT_EQ(devices(), (PortNames {"COM5", "COM4"}));
    // The dialog shows the names in use.
    QString shownControl, shownData;
    // Nothing is pressed here: the names are only read, and inDialog() cancels the dialog
    // afterwards.
    inDialog([&](QWidget *dialog) {
        shownControl = list(dialog, "cbControlPort")->currentText();
        shownData = list(dialog, "cbDataPort")->currentText();
    });
    EXPECT_EQ(shownControl, "COM5");
    EXPECT_EQ(shownData, "COM4");

    const DialogRun run = choose(control.path(), data.path());
    ASSERT_TRUE(run.opened);
    EXPECT_FALSE(run.stayedOpen) << run.problem.toStdString();
    EXPECT_EQ(devices(), (PortNames {control.path(), data.path()}));

    // Start reaches them.
    get<QAbstractButton>("btnStart")->click();
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=1\r\n"));
    // A GSV sentence lists satellites and gives no position, so the session runs on and Stop is
    // still there to click.
    data.send("$GPGSV,3,1,12,01,40,083,46*7A\r\n");
    ASSERT_TRUE(WaitUntil([&] {
        return get<LogPane>("txtData")->lines().contains("$GPGSV,3,1,12,01,40,083,46*7A");
    }));
    get<QAbstractButton>("btnStop")->click();
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=0\r\n"));

    // A fresh window with the same store has the choice, and shows it.
    form.reset();
    TMainForm again(nullptr, settingsFile);
    again.show();
    EXPECT_EQ(devicesOf(again), (PortNames {control.path(), data.path()}));
    inDialog(
        [&](QWidget *dialog) {
            shownControl = list(dialog, "cbControlPort")->currentText();
            shownData = list(dialog, "cbDataPort")->currentText();
        },
        &again);
    EXPECT_EQ(shownControl, control.path());
    EXPECT_EQ(shownData, data.path());

    // Another store knows nothing of it: the defaults stand.
    TMainForm elsewhere(nullptr, scratch.filePath("other.ini"));
    EXPECT_EQ(devicesOf(elsewhere), (PortNames {"COM5", "COM4"}));
}

// main() hands the command line's names to setDevices(); they win over the
// remembered ones for that run, each port on its own, and are not stored.
TEST_F(ModemPorts, TheCommandLineWinsOverTheRememberedChoiceForOneRun)
{
    struct Case
    {
        const char *what;
        QStringList arguments;
        PortNames remembered;
        PortNames used;
    };
    // In each row the command line's name comes first, then the remembered one, then the default.
    // With only "--control-port" given, control is /dev/ttyACM0 from the command line and data is
    // /dev/ttyUSB1 from the store.
    const Case cases[] = {
        {"nothing", {}, {}, {"COM5", "COM4"}},
        {"remembered only", {}, {"/dev/ttyUSB2", "/dev/ttyUSB1"}, {"/dev/ttyUSB2", "/dev/ttyUSB1"}},
        {"both options",
         {"--control-port", "/dev/ttyACM0", "--data-port", "/dev/ttyACM1"},
         {"/dev/ttyUSB2", "/dev/ttyUSB1"},
         {"/dev/ttyACM0", "/dev/ttyACM1"}},
        {"control option",
         {"--control-port", "/dev/ttyACM0"},
         {"/dev/ttyUSB2", "/dev/ttyUSB1"},
         {"/dev/ttyACM0", "/dev/ttyUSB1"}},
        {"data option, nothing remembered",
         {"--data-port", "/dev/ttyACM1"},
         {},
         {"COM5", "/dev/ttyACM1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A file for each case, named after its label ("both options.ini"), keeps one case from
        // reading what another has stored.
        const QString file = scratch.filePath(QStringLiteral("%1.ini").arg(c.what));
        // With nothing to remember no file is written, so the case also covers a store that does
        // not exist.
        if (!c.remembered.control.isEmpty())
            SavePortChoice(file, c.remembered);
        CommandLine commandLine;
        // The list begins with the program's name, as the arguments of a real run do.
        ASSERT_EQ(commandLine.parse(QStringList {"quarlen-gps"} + c.arguments),
                  CommandLine::Mode::Window);
        TMainForm window(nullptr, file);
        // An option that was not given arrives as an empty name, and setDevices() leaves that port
        // as it was.
        window.setDevices(commandLine.controlPort(), commandLine.dataPort());
        EXPECT_EQ(devicesOf(window), c.used);
        // The store must read as before. Where no file was written, loading gives two empty names,
        // equal to the empty `remembered`.
        EXPECT_EQ(LoadPortChoice(file), c.remembered);
    }

    // With the real ports: the session goes to the command line's device.
    ScriptedModem remembered;
    SavePortChoice(settingsFile, {remembered.path(), data.path()});
    TMainForm window(nullptr, settingsFile);
    // Only the control port is overridden; the data port keeps the remembered device, so Start can
    // open both.
    window.setDevices(control.path(), QString());
    window.findChild<QAbstractButton *>(QStringLiteral("btnStart"))->click();
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=1\r\n"));
    window.findChild<QAbstractButton *>(QStringLiteral("btnStop"))->click();
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=0\r\n"));
    // The remembered modem is a working device, so an empty record shows that the session never
    // wrote to it.
    EXPECT_EQ(remembered.received(), "");
}

TEST_F(ModemPorts, BadNamesAreRefusedWithTheirReasonAndNothingIsStored)
{
    ASSERT_TRUE(QDir(scratch.path()).mkdir("folder"));
    QFile plain(scratch.filePath("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("AT\r\n");
    plain.close();

    struct Case
    {
        QString control;
        QString data;
        QString reason;
    };
    // The reasons are matched as parts of the text shown. A name of blanks counts as no name, and
    // a bare name is looked up under /dev, so "ttyQuarlenGone" is reported together with
    // /dev/ttyQuarlenGone. The last row names one existing device twice: each name is good alone,
    // and only the pair is refused.
    const Case cases[] = {
        {"", data.path(), "Control port: No device name was given."},
        {control.path(), "   ", "Data port: No device name was given."},
        {scratch.filePath("folder"), data.path(), "It is a folder, not a serial device."},
        {control.path(), scratch.filePath("plain.txt"),
         "It is an ordinary file, not a serial device."},
        {"/dev/quarlen-no-such-modem", data.path(),
         "Control port /dev/quarlen-no-such-modem: The system says: No such file or directory.\n"
         "The device does not exist"},
        {"ttyQuarlenGone", data.path(),
         "Control port ttyQuarlenGone (/dev/ttyQuarlenGone): The system says"},
        {control.path(), scratch.filePath("Modem-\u00fc\u4e2d/ttyUSB0"),
         "The device does not exist"},
        {control.path(), control.path(),
         "The control port and the data port must be two different devices"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.control + " / " + c.data).toStdString());
        bool fits = false;
        const DialogRun run = inDialog([&](QWidget *dialog) {
            type(list(dialog, "cbControlPort"), c.control);
            type(list(dialog, "cbDataPort"), c.data);
            dialogButton(dialog, QDialogButtonBox::Ok)->click();
            // This is measured inside the callback, since inDialog() closes the dialog as soon as
            // the callback returns.
            fits = reasonFits(dialog);
        });
        ASSERT_TRUE(run.opened);
        EXPECT_TRUE(fits) << "the reason has room of its own";
        EXPECT_TRUE(run.stayedOpen);
        EXPECT_TRUE(run.problem.contains(c.reason)) << run.problem.toStdString();
        EXPECT_EQ(devices(), (PortNames {"COM5", "COM4"}));
        // The settings file did not exist before, so its absence shows that a refused choice wrote
        // nothing, not even an empty store.
        EXPECT_FALSE(QFile::exists(settingsFile));
    }

    // Put right in the same dialog, OK goes through.
    DialogRun run = inDialog([&](QWidget *dialog) {
        type(list(dialog, "cbControlPort"), scratch.filePath("folder"));
        type(list(dialog, "cbDataPort"), data.path());
        dialogButton(dialog, QDialogButtonBox::Ok)->click();
        EXPECT_TRUE(problemShown(dialog).contains("folder")) << problemShown(dialog).toStdString();
        // Changing the name alone takes the old reason away; it does not wait for the next OK.
        type(list(dialog, "cbControlPort"), control.path());
        EXPECT_EQ(problemShown(dialog), "") << "the reason goes once the name changes";
        dialogButton(dialog, QDialogButtonBox::Ok)->click();
    });
    EXPECT_FALSE(run.stayedOpen) << run.problem.toStdString();
    EXPECT_EQ(devices(), (PortNames {control.path(), data.path()}));
    EXPECT_EQ(LoadPortChoice(settingsFile), (PortNames {control.path(), data.path()}));
}

TEST_F(ModemPorts, CancelChangesNothing)
{
    // A choice is stored first, so that there is something a faulty Cancel could change.
    ASSERT_FALSE(choose(control.path(), data.path()).stayedOpen);
    // If the file cannot be read this gives an empty array, which the assertion below turns into a
    // failure; otherwise two failed reads could pass for equal content.
    const QByteArray stored = [&] {
        QFile f(settingsFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(stored.isEmpty());

    FakeDevice other;
    const DialogRun run = inDialog([&](QWidget *dialog) {
        type(list(dialog, "cbControlPort"), other.path());
        // The data name is left empty, which OK would refuse. Cancel must close the dialog all the
        // same, without checking the names.
        type(list(dialog, "cbDataPort"), "");
        dialogButton(dialog, QDialogButtonBox::Cancel)->click();
    });
    EXPECT_FALSE(run.stayedOpen);
    EXPECT_EQ(devices(), (PortNames {control.path(), data.path()}));
    QFile f(settingsFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are compared, not the loaded names, so a rewrite that changes the file in another
    // way shows up too.
    EXPECT_EQ(f.readAll(), stored);
}

TEST_F(ModemPorts, TheButtonIsDisabledDuringASession)
{
    ASSERT_FALSE(choose(control.path(), data.path()).stayedOpen);
    auto *button = get<QToolButton>("btnModemPorts");

    get<QAbstractButton>("btnStart")->click();
    ASSERT_TRUE(control.waitForReceived("AT_OGPS=1\r\n"));
    EXPECT_FALSE(button->isEnabled());
    get<QAbstractButton>("btnStop")->click();
    // The button is back as soon as Stop's click returns, so no wait is needed. After a fix the
    // session ends only once the sentence has been read, which is why the check further down
    // waits.
    EXPECT_TRUE(button->isEnabled());

    // A session that ends with its fix gives it back too.
    get<QAbstractButton>("btnStart")->click();
    EXPECT_FALSE(button->isEnabled());
    // The quality field after "E" is 1, a valid position, so this sentence ends the session.
    data.send("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    ASSERT_TRUE(WaitUntil([&] { return button->isEnabled(); }));
    EXPECT_FALSE(get("btnStop")->isEnabled());

    // A Start that cannot open a port leaves it enabled.
    form->setDevices("/dev/quarlen-no-such-modem", QString());
    clickStartThroughItsError();
    EXPECT_TRUE(button->isEnabled());
}

// A Start that fails on the data port leaves the control port open. Find
// says the window holds it and why; a new choice closes it, and the next
// Start goes to the new port.
TEST_F(ModemPorts, FindNamesAPortLeftOpenByAFailedStartAndANewChoiceReplacesIt)
{
    form->setDevices(control.path(), "/dev/quarlen-no-such-nmea");
    clickStartThroughItsError();
    // The rest of the test depends on this state: the data port could not be opened, and the
    // control port, opened before it, was not closed again.
    ASSERT_TRUE(form->findChild<QObject *>("srControl")->property("Active").toBool());

    ScriptedModem other;
    QString found;
    const DialogRun run = inDialog([&](QWidget *dialog) {
        auto *find = dialog->findChild<QPushButton *>("btnFind");
        find->click();
        // A failed ASSERT leaves only this callback, not the test. The dialog then stays open,
        // inDialog() cancels it, and the check of `stayedOpen` below fails.
        ASSERT_TRUE(WaitUntil([&] { return find->isEnabled(); }, 20000));
        found = dialog->findChild<QPlainTextEdit *>("txtFind")->toPlainText();
        type(list(dialog, "cbControlPort"), other.path());
        type(list(dialog, "cbDataPort"), data.path());
        dialogButton(dialog, QDialogButtonBox::Ok)->click();
    });
    ASSERT_FALSE(run.stayedOpen) << run.problem.toStdString();
    EXPECT_TRUE(found.contains(control.path()
                               + ": not asked: this window holds it, left open after a "
                                 "failed Start."))
        << found.toStdString();
    // A port held by this same window has a message of its own; the general one for a port that is
    // already open must not appear for it.
    EXPECT_FALSE(found.contains("This program has it open already")) << found.toStdString();
    // Accepting the new names closed the old control port, before Start is clicked again.
    EXPECT_FALSE(form->findChild<QObject *>("srControl")->property("Active").toBool());

    get<QAbstractButton>("btnStart")->click();
    ASSERT_TRUE(other.waitForReceived("AT_OGPS=1\r\n"));
    get<QAbstractButton>("btnStop")->click();
    EXPECT_EQ(control.received(), "") << "the old control port got the session's commands";
}

namespace {

// Stands by while the code under test may open a FIFO; if that has not
// returned within the limit, it plays the writer so the reader comes back
// (and the test fails instead of hanging).
class FifoWatchdog
{
public:
    // The thread starts in the constructor and waits up to 10 seconds for finish(). If the wait
    // runs out, it opens and closes the FIFO's writing end again and again until finish() is
    // called, so a reader stuck in open() or read() gets an end of file and returns.
    explicit FifoWatchdog(const QString &fifo)
        : m_thread([this, path = QFile::encodeName(fifo)] {
            std::unique_lock<std::mutex> lock(m_mutex);
            // With a predicate, wait_for() returns its last value: true means that finish() came
            // in time and the thread has nothing to do, false that the 10 seconds are over.
            if (m_done.wait_for(lock, std::chrono::seconds(10), [this] { return m_finished; }))
                return;
            m_fired = true;
            while (!m_finished) {
                // The lock is not held during the system calls, so finish() can set its flag
                // without waiting for them.
                lock.unlock();
                // Opening a FIFO for writing normally blocks until there is a reader. With
                // O_NONBLOCK it fails at once if there is none, so this thread cannot get stuck
                // itself, and the loop simply tries again.
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
                lock.lock();
                // It pauses 20 ms between attempts, but wakes early when finish() notifies. It
                // goes on after a success because the settings may be opened more than once.
                m_done.wait_for(lock, std::chrono::milliseconds(20));
            }
        })
    { }
    // Whether it had to step in.
    bool finish()
    {
        {
            // The flag is set under the mutex, so the thread cannot test it, miss the change and
            // then sleep through the notification.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
        // The thread has ended by now, so its flag can be read without the lock.
        return m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_fired = false;
    // This is declared last because members are initialised in order: the thread uses the mutex,
    // the condition and both flags from its first moment, so they must exist before it starts.
    std::thread m_thread;
};

} // namespace

// A FIFO where the settings file should be is not read: the window comes up
// with the default ports, and a choice is refused with the reason.
TEST_F(ModemPorts, ASettingsFileThatIsAFifoKeepsNothingWaiting)
{
    const QString fifo = scratch.filePath("fifo.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The watchdog must stand by before the first call that might open the FIFO, which is the next
    // line.
    FifoWatchdog watchdog(fifo);
    EXPECT_EQ(LoadPortChoice(fifo), PortNames());
    {
        // The inner block destroys the window before the store is written to, so that only
        // SavePortChoice() is at work then.
        TMainForm window(nullptr, fifo);
        window.show();
        EXPECT_EQ(devicesOf(window), (PortNames {"COM5", "COM4"}));
    }
    try {
        SavePortChoice(fifo, {control.path(), data.path()});
        // This line is reached only if no exception was thrown, that is, if the FIFO was accepted.
        ADD_FAILURE() << "a FIFO was taken for a settings file";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString(e.what()).contains("is not a regular file")) << e.what();
    }
    // finish() stops the thread and says whether it had to help; true means that something above
    // had waited 10 seconds on the FIFO.
    EXPECT_FALSE(watchdog.finish()) << "the settings were read from the FIFO, waiting for a writer";
    // It must still exist and still not be a regular file; a save that puts a new file in its
    // place would fail here.
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile()) << "the FIFO was replaced";
}

// The dialog on its own, with the devices it is given.
class PortsDialogTest : public ::testing::Test
{
protected:
    // Each call gives one interface of the same modem: the USB path and ids are fixed, and only
    // the name, the interface number and the by-id link vary. An empty `byId` stands for a device
    // without such a link.
    static SerialDevice usbPort(const QString &name, int interface, const QString &byId)
    {
        SerialDevice d;
        d.name = name;
        d.path = "/dev/" + name;
        if (!byId.isEmpty())
            d.byId << "/dev/serial/by-id/" + byId;
        d.usbDevice = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2";
        d.vendorId = "0af0";
        d.productId = "d033";
        d.manufacturer = "Option N.V.";
        d.product = "Globetrotter HSUPA Modem";
        d.interfaceNumber = interface;
        d.driver = "hso";
        return d;
    }
};

TEST_F(PortsDialogTest, ListsTheDevicesByIdFirstAndAnEntryPutsItsDeviceInTheField)
{
    SerialDevice onBoard;
    onBoard.name = "ttyS0";
    onBoard.path = "/dev/ttyS0";
    // The order is mixed on purpose for the list test: a device not on USB, one without a by-id
    // link, then two with links, interface 2 before interface 1.
    const QList<SerialDevice> devices {
        onBoard,
        usbPort("ttyUSB0", 0, QString()),
        usbPort("ttyUSB2", 2, "usb-Option_Globetrotter-if02-port0"),
        usbPort("ttyUSB1", 1, "usb-Option_Globetrotter-if01-port0"),
    };
    PortsDialog dialog(devices,
                       {"/dev/serial/by-id/usb-Option_Globetrotter-if02-port0", "/dev/ttyUSB1"});
    QComboBox *controlList = list(&dialog, "cbControlPort");
    ASSERT_NE(controlList, nullptr);
    EXPECT_TRUE(controlList->isEditable());

    // Devices with a by-id link come first, then the others, and within each group the order given
    // is kept: ttyUSB2 before ttyUSB1, and ttyS0 before ttyUSB0. These are the entries' data, the
    // names that get used, not the longer texts on view.
    const QStringList expectedData {
        "/dev/serial/by-id/usb-Option_Globetrotter-if02-port0",
        "/dev/serial/by-id/usb-Option_Globetrotter-if01-port0",
        "/dev/ttyS0",
        "/dev/ttyUSB0",
    };
    ASSERT_EQ(controlList->count(), expectedData.size());
    for (int i = 0; i < controlList->count(); ++i)
        EXPECT_EQ(controlList->itemData(i).toString(), expectedData.at(i)) << i;
    // The text adds what helps to tell the ports apart: the short name, the product and the
    // interface.
    EXPECT_EQ(controlList->itemText(0),
              "/dev/serial/by-id/usb-Option_Globetrotter-if02-port0 (ttyUSB2, Globetrotter HSUPA "
              "Modem, interface 2)");
    EXPECT_EQ(controlList->itemText(2), "/dev/ttyS0 (not on USB)");
    const QString tip = controlList->itemData(0, Qt::ToolTipRole).toString();
    for (const char *fact : {"/dev/ttyUSB2", "0af0:d033", "interface 2", "driver hso"})
        EXPECT_TRUE(tip.contains(fact)) << fact << " in " << tip.toStdString();

    // The names in use are preselected, as they are named.
    EXPECT_EQ(controlList->currentIndex(), 0);
    EXPECT_EQ(controlList->currentText(), "/dev/serial/by-id/usb-Option_Globetrotter-if02-port0");
    // "/dev/ttyUSB1" is another name for the second entry's device, so that entry is selected, but
    // the field keeps the name it was given and not the by-id link.
    EXPECT_EQ(list(&dialog, "cbDataPort")->currentIndex(), 1);
    EXPECT_EQ(list(&dialog, "cbDataPort")->currentText(), "/dev/ttyUSB1");

    // Picking an entry puts its device in the field; an entry's whole text
    // stands for its device too.
    controlList->setCurrentIndex(3);
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the user,
    // so the test sends it.
    emit controlList->activated(3);
    EXPECT_EQ(controlList->currentText(), "/dev/ttyUSB0");
    EXPECT_EQ(dialog.ports().control, "/dev/ttyUSB0");
    // The field now holds "/dev/ttyS0 (not on USB)", and ports() must turn this back into
    // "/dev/ttyS0".
    controlList->setEditText(controlList->itemText(2));
    EXPECT_EQ(dialog.ports().control, "/dev/ttyS0");
    // Blanks around a typed name are dropped. The device is not in the list, so the name is
    // otherwise taken as it stands.
    controlList->setEditText("  /dev/pts/7 ");
    EXPECT_EQ(dialog.ports().control, "/dev/pts/7");
}

// Enter presses OK with the name as typed, even where it begins a listed one.
TEST_F(PortsDialogTest, EnterTakesTheNameAsTyped)
{
    FakeDevice modem;
    FakeDevice receiver;
    SerialDevice longer;
    longer.name = "pts/" + modem.path().section('/', -1) + "0";
    // If the modem is at /dev/pts/5, the listed device is /dev/pts/50. Completion in the field
    // could lengthen the typed name to the listed one, and Enter must not accept that.
    longer.path = modem.path() + "0";
    PortsDialog dialog({longer}, {"COM5", receiver.path()});
    dialog.show();
    dialog.activateWindow();
    // The Return key goes through the dialog's focus handling to its default button, so the window
    // has to be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QComboBox *controlList = list(&dialog, "cbControlPort");
    controlList->setFocus();
    type(controlList, modem.path());
    QTest::keyClick(controlList->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << problemShown(&dialog).toStdString();
    EXPECT_EQ(dialog.ports(), (PortNames {modem.path(), receiver.path()}));
}

// A receiver that is on: a GGA sentence every 100 ms.
class StreamingDevice : public FakeDevice
{
public:
    StreamingDevice()
    {
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            send("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
        });
        // The timer sends only while an event loop runs, which the test's waits provide.
        m_timer.start(100);
    }

private:
    QTimer m_timer;
};

TEST_F(PortsDialogTest, FindAsksEachPortAndFillsInWhatItFound)
{
    ScriptedModem modem;
    modem.answers["ATI"] = "\r\nQuarlen test modem\r\n\r\nOK\r\n";
    StreamingDevice receiver;
    // Named the wrong way round, as a user might guess.
    PortsDialog dialog({}, {receiver.path(), modem.path()});
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto *find = dialog.findChild<QPushButton *>("btnFind");
    auto *results = dialog.findChild<QPlainTextEdit *>("txtFind");
    ASSERT_NE(find, nullptr);
    ASSERT_NE(results, nullptr);

    // The search runs on after click() returns, so the lines below see the dialog in the middle of
    // it: Find and OK are off, and Cancel still works.
    find->click();
    EXPECT_FALSE(find->isEnabled());
    EXPECT_FALSE(dialogButton(&dialog, QDialogButtonBox::Ok)->isEnabled());
    EXPECT_TRUE(dialogButton(&dialog, QDialogButtonBox::Cancel)->isEnabled());
    // The list of devices is empty, so the two that are asked are the names in the fields.
    EXPECT_TRUE(results->toPlainText().contains("Asking 2 devices"))
        << results->toPlainText().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return find->isEnabled(); }, 20000));

    // The fields were filled the wrong way round, so these checks pass only if the search has
    // exchanged the names.
    EXPECT_EQ(list(&dialog, "cbControlPort")->currentText(), modem.path());
    EXPECT_EQ(list(&dialog, "cbDataPort")->currentText(), receiver.path());
    EXPECT_EQ(dialog.ports(), (PortNames {modem.path(), receiver.path()}));
    const QString text = results->toPlainText();
    EXPECT_TRUE(text.contains(modem.path() + ": answers AT commands: Quarlen test modem"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(receiver.path() + ": sends NMEA: the receiver is on"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Found both ports")) << text.toStdString();
    EXPECT_TRUE(dialogButton(&dialog, QDialogButtonBox::Ok)->isEnabled());
    EXPECT_TRUE(dialogButton(&dialog, QDialogButtonBox::Ok)->hasFocus())
        << "Enter means OK, not Cancel";
    // The search identifies the modem with ATI alone and leaves its receiver as it was.
    EXPECT_EQ(modem.commands, QList<QByteArray> {"ATI"}) << "no GPS command";

    // Both ports are free again.
    for (const QString &path : {modem.path(), receiver.path()}) {
        // QSerialPort opens a device for exclusive use, so this would fail if the dialog, which
        // still exists, held on to the port.
        QSerialPort port(path);
        EXPECT_TRUE(port.open(QIODevice::ReadWrite)) << path.toStdString();
    }
}

TEST_F(PortsDialogTest, FindWithTheReceiverOffNamesTheSilentPorts)
{
    ScriptedModem modem;
    FakeDevice silent;
    PortsDialog dialog({}, {silent.path(), modem.path()});
    auto *find = dialog.findChild<QPushButton *>("btnFind");
    find->click();
    ASSERT_TRUE(WaitUntil([&] { return find->isEnabled(); }, 20000));
    EXPECT_EQ(list(&dialog, "cbControlPort")->currentText(), modem.path());
    // The data field began with the modem's path. As nothing that sends NMEA was found, it is left
    // alone, and both fields now name the modem.
    EXPECT_EQ(list(&dialog, "cbDataPort")->currentText(), modem.path()) << "nothing found for it";
    const QString text = dialog.findChild<QPlainTextEdit *>("txtFind")->toPlainText();
    // A silent port may be the data port of a receiver that is off, so it is offered as a likely
    // one and not put in the field.
    EXPECT_TRUE(text.contains("most likely one of the silent ports: " + silent.path()))
        << text.toStdString();
}

TEST_F(PortsDialogTest, CancelDuringFindReleasesThePort)
{
    FakeDevice silent;
    // The dialog is on the heap so that it can be destroyed in the middle of the test, while the
    // device lives on.
    auto dialog =
        std::make_unique<PortsDialog>(QList<SerialDevice> {}, PortNames {silent.path(), QString()});
    dialog->show();
    dialog->findChild<QPushButton *>("btnFind")->click();
    // Once ATI has arrived, the port is known to be open and the search to be waiting for an
    // answer, so Cancel falls in the middle of it.
    ASSERT_TRUE(silent.waitForReceived("ATI\r\n"));
    dialogButton(dialog.get(), QDialogButtonBox::Cancel)->click();
    dialog.reset();
    QSerialPort port(silent.path());
    // The port must be free as soon as the dialog is gone, without waiting for the search to run
    // out.
    EXPECT_TRUE(port.open(QIODevice::ReadWrite));
}

TEST_F(PortsDialogTest, FindWithNothingToAskSaysWhatToCheck)
{
    // There are no devices and both names are empty, so the search has nothing to open. The advice
    // is there when click() returns, and Find stays enabled for another try.
    PortsDialog dialog({}, {QString(), QString()});
    dialog.findChild<QPushButton *>("btnFind")->click();
    const QString text = dialog.findChild<QPlainTextEdit *>("txtFind")->toPlainText();
    EXPECT_TRUE(text.startsWith("There is nothing to ask")) << text.toStdString();
    EXPECT_TRUE(text.contains("dmesg"));
    EXPECT_TRUE(dialog.findChild<QPushButton *>("btnFind")->isEnabled());
}
