// SPDX-License-Identifier: GPL-3.0-or-later
// The program in German, as a user with LANG=de_DE.UTF-8 (and no LANGUAGE)
// meets it: the window and its Satellites window speak German, their numbers
// have decimal commas, and the terminal's messages are German; what scripts
// read stays byte for byte what it is under LANG=C.
#include "app/translations/Translations.h"
#include "app/window/GPSUnit.h"
#include "tests/app/window/SaveDialogAnswer.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/HeadlessProgram.h"
#include "tests/support/ModemSimulator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QStringList German = {"LANG=de_DE.UTF-8", "LANGUAGE", "LC_ALL", "LC_MESSAGES"};
const QStringList English = {"LANG=C", "LANGUAGE", "LC_ALL", "LC_MESSAGES"};

// The catalogues of this test process, which ctest starts with LANG=de_DE.UTF-8.
class GermanWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(qEnvironmentVariableIsEmpty("LANGUAGE") && qEnvironmentVariableIsEmpty("LC_ALL")
                    && qEnvironmentVariableIsEmpty("LC_MESSAGES"))
            << "run with LANG=de_DE.UTF-8 alone, as ctest does";
        loaded = InstallTranslations(*qApp);
    }
    static void TearDownTestSuite()
    {
        // Installed translators belong to the application; they go with it.
        for (QTranslator *t : qApp->findChildren<QTranslator *>())
            QCoreApplication::removeTranslator(t);
    }

    void SetUp() override
    {
        form = std::make_unique<TMainForm>(nullptr, dir.filePath("quarlen-gps.ini"));
        form->show();
    }

    template<typename T = QWidget>
    T *get(const char *name) const
    {
        T *w = form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static QStringList loaded;
    QTemporaryDir dir;
    std::unique_ptr<TMainForm> form;
};

QStringList GermanWindow::loaded;

} // namespace

TEST_F(GermanWindow, LoadsItsOwnCatalogueAndQts)
{
    EXPECT_EQ(QLocale::system().uiLanguages().value(0).left(2), "de");
    EXPECT_TRUE(loaded.contains("quarlen-gps_de")) << loaded.join(' ').toStdString();
    // Qt's, for its dialogs' buttons; on a system without Debian's
    // qt6-translations-l10n the program goes on without it.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        EXPECT_TRUE(loaded.contains("qtbase_de")) << loaded.join(' ').toStdString();
}

TEST_F(GermanWindow, ItsControlsSpeakGerman)
{
    const std::pair<const char *, QString> texts[] = {
        {"rbStandalone", "Autonomes GPS"},
        {"rbAssisted", "Assistiertes GPS"},
        {"btnStart", "Start"},
        {"btnStop", "Stopp"},
        {"Label4", "Breite"},
        {"Label5", "Länge"},
        {"Label6", "Höhe"},
    };
    for (const auto &[name, text] : texts) {
        QWidget *w = get(name);
        const QString shown = qobject_cast<QAbstractButton *>(w)
            ? static_cast<QAbstractButton *>(w)->text()
            : static_cast<QLabel *>(w)->text();
        EXPECT_EQ(shown, text) << name;
    }
    EXPECT_EQ(get<QGroupBox>("gbSettings")->title(), "  Einstellungen  ");
    EXPECT_EQ(get("btnSky")->toolTip(), "Satelliten");
    EXPECT_EQ(get("btnGetModemCapabilities")->toolTip(), "Modemfähigkeiten abfragen");
    // The window's title is its name in every language.
    EXPECT_EQ(form->windowTitle(), "Quarlen GPS");
}

// The error box explains in German, under its own lines that stay English.
TEST_F(GermanWindow, TheErrorBoxKeepsItsOwnLines)
{
    form->setDevices("/nonexistent/ttyUSB9", "/nonexistent/ttyUSB8");
    QString text;
    QStringList buttons;
    QTimer answer; // the box is modal: answer it from inside its loop
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w);
                box && box->objectName() == "errorBox" && box->isVisible()) {
                text = box->text();
                buttons = {box->button(QMessageBox::Ok)->text(),
                           box->button(QMessageBox::Abort)->text()};
                box->button(QMessageBox::Ok)->click();
            }
    });
    answer.start(20);
    get<QAbstractButton>("btnStart")->click();
    const QStringList lines = text.split('\n');
    ASSERT_GE(lines.size(), 4) << text.toStdString();
    EXPECT_EQ(lines.first(), "Could not open device /nonexistent/ttyUSB9.");
    EXPECT_TRUE(text.contains("Das Gerät existiert nicht")) << text.toStdString();
    EXPECT_TRUE(
        text.contains("Wählen Sie die Ports des Modems mit der Schaltfläche „Modem-Ports“."))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(
        "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program."))
        << text.toStdString();
    // Named as those lines name them.
    EXPECT_EQ(buttons, QStringList({"OK", "Abort"}));
}

// The controls keep their places: a longer caption may not run into the
// control beside it, in German nor in Spanish.
TEST_F(GermanWindow, EveryCaptionFitsItsPlace)
{
    for (const char *language : {"de", "es"}) {
        SCOPED_TRACE(language);
        // Installed last, these translators come first.
        const qsizetype before = qApp->findChildren<QTranslator *>().size();
        InstallTranslations(*qApp, QLocale(QString::fromLatin1(language)));
        const QList<QTranslator *> all = qApp->findChildren<QTranslator *>();
        const QList<QTranslator *> added = all.mid(before);
        TMainForm window(nullptr, dir.filePath("quarlen-gps.ini"));
        window.show();
        EXPECT_EQ(window.findChild<QAbstractButton *>("btnStop")->text(),
                  language == QLatin1String("de") ? "Stopp" : "Detener");
        for (QWidget *w : window.findChildren<QWidget *>()) {
            if (!qobject_cast<QLabel *>(w) && !qobject_cast<QAbstractButton *>(w))
                continue;
            if (!w->isVisible() || !w->parentWidget())
                continue;
            // A push button's text inside its margins (its size hint asks for
            // a width of 80 at least, whatever the text).
            if (auto *button = qobject_cast<QPushButton *>(w))
                EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text())
                              + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin),
                          button->width())
                    << w->objectName().toStdString();
            for (QObject *o : w->parentWidget()->children()) {
                auto *sibling = qobject_cast<QWidget *>(o);
                if (!sibling || sibling == w || !sibling->isVisible() || sibling->isWindow())
                    continue;
                EXPECT_FALSE(w->geometry().intersects(sibling->geometry()))
                    << w->objectName().toStdString() << " runs into "
                    << sibling->objectName().toStdString();
            }
        }
        for (QTranslator *t : added) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
}

// The Satellites window after a fix from the simulator: German words, a
// decimal comma, the fix's own NMEA texts as they came.
TEST_F(GermanWindow, TheSatellitesWindowSpeaksGermanAndWritesNumbersTheGermanWay)
{
    ModemSimulator sim({"--interval", "0.2", "--ttff", "0.6", "--seed", "3"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    form->setDevices(sim.control(), sim.data());
    get<QAbstractButton>("btnSky")->click();
    auto *satellites = get<QLabel>("lblPanelSatellites");
    auto *accuracy = get<QLabel>("lblPanelAccuracy");
    auto *fix = get<QLabel>("lblPanelFix");
    ASSERT_TRUE(WaitUntil([&] { return fix->text() == "Kein Fix"; }, 2000))
        << fix->text().toStdString();
    get<QAbstractButton>("btnStart")->click();
    ASSERT_TRUE(WaitUntil(
        [&] { return get("btnStart")->isEnabled() && !get<QLineEdit>("txtLat")->text().isEmpty(); },
        20000));
    ASSERT_TRUE(WaitUntil([&] { return accuracy->text().startsWith(u'±'); }, 5000));
    EXPECT_TRUE(
        QRegularExpression("^\\d+ genutzt, \\d+ sichtbar$").match(satellites->text()).hasMatch())
        << satellites->text().toStdString();
    EXPECT_TRUE(QRegularExpression("^±\\d+,\\d m, (geschätzt|vom Empfänger)$")
                    .match(accuracy->text())
                    .hasMatch())
        << accuracy->text().toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d+,\\d m$")
                    .match(get<QLabel>("lblPanelAltitude")->text())
                    .hasMatch())
        << get<QLabel>("lblPanelAltitude")->text().toStdString();
    EXPECT_TRUE(get<QLabel>("lblPanelAge")->text().startsWith("vor "))
        << get<QLabel>("lblPanelAge")->text().toStdString();
    // The fix's fields show the receiver's own texts, a decimal point and all.
    EXPECT_TRUE(
        QRegularExpression("^\\d{4}\\.\\d+ N$").match(get<QLineEdit>("txtLat")->text()).hasMatch())
        << get<QLineEdit>("txtLat")->text().toStdString();
    EXPECT_TRUE(
        QRegularExpression("^\\d+\\.\\d M$").match(get<QLineEdit>("txtAlt")->text()).hasMatch())
        << get<QLineEdit>("txtAlt")->text().toStdString();

    // The legend speaks German, its signal classes included.
    const QString legend = get<QLabel>("lblSkyLegend")->text();
    for (const char *words : {"nicht verfolgt", "mittel (20–35)", "stark"})
        EXPECT_TRUE(legend.contains(QString::fromUtf8(words)))
            << words << ": " << legend.toStdString();

    // No value is cut: the window makes room for the longer German texts.
    for (const char *name :
         {"lblPanelPosition", "lblPanelTime", "lblPanelAge", "lblPanelFix", "lblPanelSatellites",
          "lblPanelAccuracy", "lblPanelAltitude", "lblPanelSpeed"}) {
        auto *label = get<QLabel>(name);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                  label->contentsRect().width())
            << name << ": " << label->text().toStdString();
    }

    // The status after a save, and the save dialog, in German; the file as
    // in every language.
    const QString file = dir.filePath("export.nmea");
    const SaveDialogRun run =
        AnswerSaveDialog([&] { get<QAbstractButton>("btnExport")->click(); }, file);
    EXPECT_EQ(run.dialogTitle, "Datei speichern unter");
    EXPECT_TRUE(
        QRegularExpression("^\\d+ Zeilen in " + QRegularExpression::escape(file) + " gespeichert$")
            .match(get<QLabel>("lblStatus")->text())
            .hasMatch())
        << get<QLabel>("lblStatus")->text().toStdString();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("$GPGGA,")) << "the NMEA log, as it came";
}

namespace {

struct Outcome
{
    int status;
    QString out;
    QString err;
};

Outcome locate(const QStringList &environment, const QStringList &arguments)
{
    HeadlessProgram program(QStringList {"--locate"} + arguments, {{}, {}, {}, environment});
    const int status = program.wait(60000);
    return {status, program.out(), program.err()};
}

// The clock's two fields differ from run to run; everything else is the
// same for the same simulated sky.
QString withoutClock(QString json)
{
    static const QRegularExpression clock("\"time\":\"[^\"]*\",\"timeToFirstFix\":[0-9.]+");
    return json.replace(clock, "CLOCK");
}

} // namespace

// What scripts read: the fix line and the JSON, byte for byte as under LANG=C.
TEST(GermanTerminal, TheFixIsTheSameInEveryLanguage)
{
    for (const char *format : {"text", "json"}) {
        SCOPED_TRACE(format);
        Outcome runs[2];
        for (int i = 0; i < 2; ++i) {
            ModemSimulator sim({"--interval", "0.2", "--ttff", "0.6", "--seed", "3"});
            ASSERT_TRUE(sim.started()) << sim.error().toStdString();
            runs[i] =
                locate(i == 0 ? English : German, sim.ports() + QStringList {"--format", format});
            ASSERT_EQ(runs[i].status, 0) << runs[i].err.toStdString();
        }
        ASSERT_FALSE(runs[0].out.isEmpty());
        EXPECT_EQ(withoutClock(runs[1].out).toUtf8(), withoutClock(runs[0].out).toUtf8());
        if (QLatin1String(format) == QLatin1String("json"))
            EXPECT_TRUE(QRegularExpression("\"time\":\"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\."
                                           "\\d{3}[+-]\\d\\d:\\d\\d\","
                                           "\"timeToFirstFix\":\\d+(\\.\\d+)?[,}]")
                            .match(runs[1].out)
                            .hasMatch())
                << runs[1].out.toStdString();
    }
}

// The messages a user reads on the terminal are German; the exit statuses
// stay.
TEST(GermanTerminal, ItsMessagesAreGermanAndItsStatusesStay)
{
    struct Case
    {
        const char *what;
        QStringList arguments;
        int status;
        QString german;
        QString english;
    };
    ModemSimulator sim({"--interval", "0.2", "--ttff", "600"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    const Case cases[] = {
        {"no fix", sim.ports() + QStringList {"--timeout", "1"}, 1,
         "Keine Position innerhalb von 1 Sekunde; der Empfänger ist ausgeschaltet.",
         "No fix within 1 second; the receiver is switched off."},
        {"usage",
         {"--timeout", "x"},
         2,
         "--timeout erwartet eine Anzahl von Sekunden über 0",
         "--timeout takes a number of seconds above 0"},
        {"no device",
         {"--control-port", "/nonexistent/ttyUSB9", "--timeout", "1"},
         3,
         "Das Gerät existiert nicht",
         "The device does not exist"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome german = locate(German, c.arguments);
        EXPECT_EQ(german.status, c.status) << german.err.toStdString();
        EXPECT_TRUE(german.err.contains(c.german)) << german.err.toStdString();
        EXPECT_FALSE(german.err.contains(c.english)) << german.err.toStdString();
        EXPECT_TRUE(german.out.isEmpty()) << german.out.toStdString();
        const Outcome english = locate(English, c.arguments);
        EXPECT_EQ(english.status, c.status);
        EXPECT_TRUE(english.err.contains(c.english)) << english.err.toStdString();
    }
    // The error line about the device keeps its English words, as logs and
    // scripts know it.
    EXPECT_TRUE(locate(German, {"--control-port", "/nonexistent/ttyUSB9", "--timeout", "1"})
                    .err.contains("Could not open device /nonexistent/ttyUSB9."));
    // A refused output says what the file is in German too, within the German line.
    HeadlessProgram track({"--track", "--nmea", "/dev/null"}, {{}, {}, {}, German});
    EXPECT_EQ(track.wait(60000), 2);
    EXPECT_TRUE(track.err().contains(QString::fromUtf8("„/dev/null“"))
                && track.err().contains(QString::fromUtf8("ein zeichenorientiertes Gerät")))
        << track.err().toStdString();
}

// Qt's own texts come along: the usage line of --help.
TEST(GermanTerminal, HelpIsGermanWithQtsOwnWords)
{
    HeadlessProgram program({"--help"}, {{}, {}, {}, German});
    ASSERT_EQ(program.wait(), 0);
    const QString help = program.out();
    EXPECT_TRUE(help.contains("Findet mit dem GPS-Empfänger eines 3G-Modems heraus, wo Sie sind."))
        << help.toStdString();
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        EXPECT_TRUE(help.startsWith("Aufruf:")) << help.toStdString();
    // Option names and their values' names are the same in every language.
    EXPECT_TRUE(help.contains("--control-port <device>"));
}
