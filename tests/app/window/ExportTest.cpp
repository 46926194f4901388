// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/ports/PortSettings.h"
#include "position/log/LogExport.h"
#include "position/log/LogStore.h"
#include "tests/app/window/MainFormFixture.h"
#include "tests/app/window/SaveDialogAnswer.h"
#include "tests/support/AsNobody.h"
#include "tests/support/ReadFile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Bytes as "41 0D 0A", for readable failures.
QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// Everything in a folder, hidden files included.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

// While it lives, a file of this process cannot grow beyond `bytes`: the
// write that would pass the limit fails with EFBIG, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &m_oldAction);
        getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        struct rlimit limit = m_oldLimit;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        sigaction(SIGXFSZ, &m_oldAction, nullptr);
    }
    bool isSet() const { return m_set; }

private:
    struct rlimit m_oldLimit = {};
    struct sigaction m_oldAction = {};
    bool m_set = false;
};

using ExportRun = SaveDialogRun;

// The message of an error box: its text up to the empty line.
QString message(const QString &boxText)
{
    return boxText.section(QStringLiteral("\n\n"), 0, 0);
}

// While it lives, HOME names an empty folder of its own.
class TemporaryHome
{
public:
    TemporaryHome()
        : m_old(qgetenv("HOME"))
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
    }
    ~TemporaryHome() { qputenv("HOME", m_old); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

// Clicks Export in `window` and answers its dialog.
SaveDialogRun exportFrom(TMainForm &window, const QString &name)
{
    return AnswerSaveDialog(
        [&window] { window.findChild<QAbstractButton *>("btnExport")->click(); }, name);
}

} // namespace

class ExportWindow : public MainFormTest
{
protected:
    // Clicks Export and answers the save dialog as a user would: types `name`
    // into its file name field and saves, or cancels when `name` is empty.
    // `beforeSave` runs just before saving. Message boxes that open are read
    // and closed with OK.
    ExportRun exportAs(const QString &name, const std::function<void()> &beforeSave = {})
    {
        return AnswerSaveDialog([this] { click("btnExport"); }, name, beforeSave);
    }

    LogPane *pane() const { return get<LogPane>("txtData"); }
    QString path(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

// The file holds every line of the log, each followed by CR LF, in UTF-8
// without a byte-order mark; the log stays as it was.
TEST_F(ExportWindow, WritesEveryLineOfTheLogFollowedByCrLf)
{
    struct Case
    {
        const char *label;
        QList<QByteArray> entries;
        const char *bytes; // the file, in hex
    };
    const Case cases[] = {
        {"worked example: A, empty, B CR LF C",
         {"A", "", "B\r\nC"},
         "41 0D 0A 0D 0A 42 0D 0A 43 0D 0A"},
        {"empty log", {}, ""},
        {"one empty entry", {""}, "0D 0A"},
        {"two empty entries", {"", ""}, "0D 0A 0D 0A"},
        {"lone LF inside an entry", {"B\nC"}, "42 0D 0A 43 0D 0A"},
        {"UTF-8, no byte-order mark",
         {"\xc2\xb0"
          "C"},
         "C2 B0 43 0D 0A"},
        {"a byte that is not UTF-8 is held as ?", {"A\xff"}, "41 3F 0D 0A"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        pane()->clearEntries();
        for (const QByteArray &entry : c.entries)
            pane()->appendEntry(entry);
        const QStringList logBefore = dataLog();
        // A file of that name already holds something: it is replaced.
        writeFile(path("export.nmea"), "an earlier export\r\n");

        const ExportRun run = exportAs(path("export.nmea"));

        EXPECT_TRUE(run.dialogShown);
        EXPECT_TRUE(run.boxes.isEmpty()) << run.boxes.join('|').toStdString();
        EXPECT_EQ(hex(readFile(path("export.nmea"))), QString::fromLatin1(c.bytes));
        EXPECT_EQ(dataLog(), logBefore);
        EXPECT_EQ(folderEntries(folder.path()), QStringList {"export.nmea"});
    }
}

TEST_F(ExportWindow, DialogIsTheWindowsSaveDialogProposingExportNmea)
{
    const ExportRun run = exportAs(QString());
    ASSERT_TRUE(run.dialogShown);
    EXPECT_EQ(run.dialogName, "dlgSave");
    EXPECT_EQ(run.dialogTitle, "Save file as");
    EXPECT_EQ(run.proposedName, "export.nmea");
    auto *dialog = get<QFileDialog>("dlgSave");
    EXPECT_EQ(dialog->parentWidget(), form.get());
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
    EXPECT_EQ(dialog->nameFilters(), QStringList {"All files (*)"});
}

// Chunks from the data port across two sessions: a chunk of three sentences
// is three lines, a sentence split over two chunks two lines.
TEST_F(ExportWindow, SessionsFromTheDataPortAreWrittenAsReceived)
{
    const QByteArray gsv = "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75";
    const QByteArray gsa = "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39";
    const QByteArray rmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A";

    click("btnStart");
    data.send(gsv + "\r\n" + gsa + "\r\n" + rmc + "\r\n");
    ASSERT_TRUE(WaitUntil([&] { return dataLog().size() == 3; }));
    click("btnStop");
    ASSERT_TRUE(WaitUntil([&] { return get("btnStart")->isEnabled(); }));

    ExportRun run = exportAs(path("log.nmea"));
    EXPECT_TRUE(run.boxes.isEmpty()) << run.boxes.join('|').toStdString();
    const QByteArray firstSession = gsv + "\r\n" + gsa + "\r\n" + rmc + "\r\n";
    EXPECT_EQ(readFile(path("log.nmea")), firstSession);

    // The fix ends the second session by itself.
    click("btnStart");
    data.send("$GPGGA,123519,4807.038,N,01131.");
    ASSERT_TRUE(WaitUntil([&] { return dataLog().size() == 4; }));
    data.send("000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    ASSERT_TRUE(WaitUntil([&] { return get("btnStart")->isEnabled(); }));

    // The same name again: replaced without a question, with the whole log.
    run = exportAs(path("log.nmea"));
    EXPECT_TRUE(run.boxes.isEmpty()) << run.boxes.join('|').toStdString();
    EXPECT_FALSE(run.dialogStayed);
    EXPECT_EQ(readFile(path("log.nmea")),
              firstSession
                  + "$GPGGA,123519,4807.038,N,01131.\r\n000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    EXPECT_EQ(folderEntries(folder.path()), QStringList {"log.nmea"});
}

// The pane shows such a line wrapped; the file holds it as one line.
TEST_F(ExportWindow, ALineWiderThanThePaneIsWrittenWhole)
{
    QByteArray line = "$GPTXT,01,01,02";
    while (line.size() < 400)
        line += ",ANTENNA OK SIGNAL GOOD";
    pane()->appendEntry(line);
    pane()->appendEntry("$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39");
    ASSERT_GT(QFontMetrics(pane()->font()).horizontalAdvance(QString::fromLatin1(line)),
              pane()->viewport()->width());

    exportAs(path("export.nmea"));

    EXPECT_EQ(readFile(path("export.nmea")),
              line + "\r\n$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n");
}

TEST_F(ExportWindow, CancelLeavesTheDiskUntouchedAndShowsNothing)
{
    pane()->appendEntry("$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39");
    writeFile(path("export.nmea"), "an earlier export\r\n");
    // The proposed name, in the folder where the dialog opens.
    const QString proposed = QDir::current().filePath("export.nmea");
    const bool proposedExisted = QFile::exists(proposed);

    const ExportRun run = exportAs(QString());

    EXPECT_TRUE(run.dialogShown);
    EXPECT_TRUE(run.boxes.isEmpty()) << run.boxes.join('|').toStdString();
    EXPECT_EQ(readFile(path("export.nmea")), "an earlier export\r\n");
    EXPECT_EQ(folderEntries(folder.path()), QStringList {"export.nmea"});
    EXPECT_EQ(QFile::exists(proposed), proposedExisted);
}

TEST_F(ExportWindow, ANameWithoutExtensionStaysAsTypedAndTheNextClickProposesExportNmea)
{
    pane()->appendEntry("A");

    const ExportRun first = exportAs(path("track"));
    EXPECT_EQ(first.proposedName, "export.nmea");
    EXPECT_TRUE(first.boxes.isEmpty()) << first.boxes.join('|').toStdString();
    EXPECT_EQ(folderEntries(folder.path()), QStringList {"track"});
    EXPECT_EQ(readFile(path("track")), "A\r\n");

    const ExportRun second = exportAs(QString());
    EXPECT_EQ(second.proposedName, "export.nmea");
    EXPECT_EQ(folderEntries(folder.path()), QStringList {"track"});
}

TEST_F(ExportWindow, AFolderThatDoesNotExistGivesTheCreateMessage)
{
    pane()->appendEntry("A");
    const QString target = path("missing/export.nmea");

    const ExportRun run = exportAs(target);

    ASSERT_EQ(run.boxes.size(), 1);
    EXPECT_EQ(message(run.boxes[0]),
              "Unable to create file \"" + target + "\": No such file or directory.");
    EXPECT_TRUE(folderEntries(folder.path()).isEmpty());
    EXPECT_EQ(dataLog(), QStringList {"A"});
}

// A write that fails part way, as on a full disk, leaves the earlier file as
// it was and nothing else beside it. A small log reaches the disk only when
// the file is completed, a large one while it is written.
TEST_F(ExportWindow, AFailedWriteKeepsTheEarlierFileAndSaysSo)
{
    const QByteArray gga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";
    const QByteArray earlier = "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n";
    for (int entries : {100, 2000}) { // about 7 KB and 140 KB, over a limit of 4 KB
        SCOPED_TRACE(std::to_string(entries) + " entries");
        pane()->clearEntries();
        for (int i = 0; i < entries; ++i)
            pane()->appendEntry(gga);
        const QStringList logBefore = dataLog();
        writeFile(path("export.nmea"), earlier);

        std::optional<FileSizeLimit> limit;
        const ExportRun run = exportAs(path("export.nmea"), [&] { limit.emplace(4096); });
        const bool limited = limit && limit->isSet();
        limit.reset();
        ASSERT_TRUE(limited) << "could not limit the file size";

        ASSERT_EQ(run.boxes.size(), 1);
        EXPECT_EQ(message(run.boxes[0]),
                  "Stream write error\nFile too large: \"" + path("export.nmea") + "\".");
        EXPECT_EQ(readFile(path("export.nmea")), earlier);
        EXPECT_EQ(folderEntries(folder.path()), QStringList {"export.nmea"});
        EXPECT_EQ(dataLog(), logBefore);

        // With room again the same export goes through.
        const ExportRun again = exportAs(path("export.nmea"));
        EXPECT_TRUE(again.boxes.isEmpty()) << again.boxes.join('|').toStdString();
        EXPECT_EQ(readFile(path("export.nmea")), QByteArray(gga + "\r\n").repeated(entries));
    }
}

// Root may write any file, so the export runs as an ordinary user: in a child
// process that gives up root's rights. The folder lets that user make files,
// so only the file's own mode stands in the way.
TEST(ExportLogFile, AReadOnlyFileIsRefusedAndKeepsItsContent)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    const QString target = folder.filePath("export.nmea");
    writeFile(target, "an earlier export\r\n");
    ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0444), 0);

    LogStore log;
    log.append("A");
    std::string refusal;
    if (geteuid() != 0) {
        try {
            ExportLog(target, log);
        } catch (const std::exception &e) {
            refusal = e.what();
        }
    } else {
        const std::optional<std::string> said = RunAsNobody([&] {
            ExportLog(target, log);
            return std::string("(no error)");
        });
        if (!said)
            GTEST_SKIP() << "cannot switch to the user nobody to run without root's rights";
        refusal = *said;
    }

    EXPECT_EQ(refusal, "Unable to create file \"" + target.toStdString() + "\": Permission denied");
    EXPECT_EQ(readFile(target), "an earlier export\r\n");
    EXPECT_EQ(folderEntries(folder.path()), QStringList {"export.nmea"});
}

// A folder its user may not write holds no temporary file: a writable file
// in it is written in place.
TEST(ExportLogFile, AWritableFileInAFolderOfOthersIsWrittenInPlace)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath("export.nmea");
    writeFile(target, "an earlier export that is longer\r\n");
    ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0666), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0555), 0);

    LogStore log;
    log.append("A");
    log.append("");
    auto run = [&] {
        try {
            ExportLog(target, log);
            return std::string("(no error)");
        } catch (const std::exception &e) {
            return std::string(e.what());
        }
    };
    std::string said;
    if (geteuid() != 0) {
        said = run();
    } else {
        const std::optional<std::string> asNobody = RunAsNobody(run);
        if (!asNobody)
            GTEST_SKIP() << "cannot switch to the user nobody to run without root's rights";
        said = *asNobody;
    }
    chmod(QFile::encodeName(folder.path()).constData(), 0700);
    EXPECT_EQ(said, "(no error)");
    EXPECT_EQ(readFile(target), "A\r\n\r\n");
    EXPECT_EQ(folderEntries(folder.path()), QStringList {"export.nmea"});
}

// Only a regular file or a new name is written. A named pipe is refused
// without being opened (a reader waits on its far end here, so that a
// wrongful open could not hang the test) and stays a pipe; so is a folder.
TEST(ExportLogFile, WhatIsNotARegularFileIsRefused)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fifo = folder.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const int reader = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const QString sub = folder.filePath("sub");
    ASSERT_TRUE(QDir().mkdir(sub));

    LogStore log;
    log.append("A");
    // No device of the system here: a wrongful export would replace it.
    const struct
    {
        QString path;
        const char *what;
    } cases[] = {{fifo, "a named pipe"}, {sub, "a folder"}};
    for (const auto &c : cases) {
        std::string said = "(no error)";
        try {
            ExportLog(c.path, log);
        } catch (const std::exception &e) {
            said = e.what();
        }
        EXPECT_EQ(said,
                  "Unable to create file \"" + c.path.toStdString() + "\": it is " + c.what
                      + ", not a regular file; choose a file name");
    }
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe was replaced";
    char byte;
    EXPECT_EQ(read(reader, &byte, 1), 0) << "something was written to the pipe";
    close(reader);
}

// The dialog opens in the home folder, never in the folder the program was
// started from; after a save in the folder of that file, also after the
// next start, remembered beside the modem ports in the settings file.
TEST_F(ExportWindow, TheDialogOpensInTheLastFolderUsedElseAtHome)
{
    const TemporaryHome home;
    ASSERT_NE(QDir(home.path()).absolutePath(), QDir::currentPath());
    QTemporaryDir settingsFolder;
    const QString settings = settingsFolder.filePath("quarlen-gps.ini");
    const PortNames ports {"/dev/ttyUSB2", "/dev/ttyUSB1"};
    SavePortChoice(settings, ports);

    auto window = std::make_unique<TMainForm>(nullptr, settings);
    window->show();
    SaveDialogRun run = exportFrom(*window, QString());
    ASSERT_TRUE(run.dialogShown);
    EXPECT_EQ(run.dialogFolder, home.path());
    EXPECT_EQ(run.proposedName, "export.nmea");

    QDir(folder.path()).mkdir("tracks");
    const QString saved = path("tracks/first.nmea");
    run = exportFrom(*window, saved);
    ASSERT_TRUE(QFile::exists(saved));
    run = exportFrom(*window, QString());
    EXPECT_EQ(run.dialogFolder, path("tracks"));
    EXPECT_EQ(run.proposedName, "export.nmea");

    window.reset();
    window = std::make_unique<TMainForm>(nullptr, settings);
    window->show();
    run = exportFrom(*window, QString());
    EXPECT_EQ(run.dialogFolder, path("tracks"));
    EXPECT_EQ(LoadPortChoice(settings), ports) << "the ports stay remembered";

    // A folder that has gone since: home again.
    QDir(path("tracks")).removeRecursively();
    run = exportFrom(*window, QString());
    EXPECT_EQ(run.dialogFolder, home.path());
}

// After a save the status line says how many lines went to which file; a
// failed save says why in the box and leaves the status line.
TEST_F(ExportWindow, TheStatusLineSaysWhatWasSaved)
{
    auto *status = get<QLabel>("lblStatus");
    pane()->appendEntry("A");
    exportAs(path("one.nmea"));
    EXPECT_EQ(status->text(), "Saved 1 line to " + path("one.nmea"));

    pane()->appendEntry("");
    pane()->appendEntry("B\r\nC");
    exportAs(path("four.nmea"));
    EXPECT_EQ(status->text(), "Saved 4 lines to " + path("four.nmea"));

    const ExportRun failed = exportAs(path("no-such-folder/x.nmea"));
    ASSERT_EQ(failed.boxes.size(), 1);
    EXPECT_TRUE(failed.boxes[0].startsWith("Unable to create file"))
        << failed.boxes[0].toStdString();
    EXPECT_EQ(status->text(), "Saved 4 lines to " + path("four.nmea"));
}
