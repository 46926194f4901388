// SPDX-License-Identifier: GPL-3.0-or-later
// --publish's password, TLS and the refusals that must come at once and
// once: a certificate signed by another authority, a wrong password, a
// password file others may read.
#include "tests/support/FakeDevice.h"
#include "tests/support/HeadlessProgram.h"
#include "tests/support/ModemSimulator.h"
#include "tests/support/MosquittoBroker.h"
#include "tests/support/FreePort.h"

#include <QFile>
#include <QStandardPaths>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace {

const char *const NoBroker =
    "Debian's mosquitto, mosquitto-clients and openssl are needed (scripts/setup installs them)";

bool RunTool(const QString &program, const QStringList &arguments, const QString &dir)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ok = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    EXPECT_TRUE(ok) << program.toStdString() << ": " << process.readAll().toStdString();
    return ok;
}

void Write(const QString &path, const QByteArray &bytes, mode_t mode = 0600)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode);
}

// A certificate authority NAME (NAME.pem, NAME.key) in `dir`.
bool MakeAuthority(const QString &dir, const QString &name)
{
    return RunTool("openssl",
                   {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-keyout", name + ".key", "-out", name + ".pem", "-days", "2",
                    "-subj", "/CN=" + name},
                   dir);
}

// server.pem and server.key for localhost and 127.0.0.1, signed by `authority`.
bool MakeServerCertificate(const QString &dir, const QString &authority)
{
    Write(dir + "/san.ext", "subjectAltName=DNS:localhost,IP:127.0.0.1\n");
    return RunTool("openssl",
                   {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                    "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost"},
                   dir)
        && RunTool("openssl",
                   {"x509", "-req", "-in", "server.csr", "-CA", authority + ".pem", "-CAkey",
                    authority + ".key", "-CAcreateserial", "-out", "server.pem", "-days", "2",
                    "-extfile", "san.ext"},
                   dir);
}

bool Available()
{
    return MosquittoBroker::available() && !QStandardPaths::findExecutable("openssl").isEmpty()
        && !QStandardPaths::findExecutable("mosquitto_passwd").isEmpty();
}

} // namespace

// TLS with the test's own authority: the fixes arrive; with another
// authority the tracker says once that the certificate did not verify, and
// does not try again at once.
TEST(PublishSecurity, TlsVerifiesTheBrokersCertificate)
{
    if (!Available())
        GTEST_SKIP() << NoBroker;
    QTemporaryDir keys;
    ASSERT_TRUE(MakeAuthority(keys.path(), "ca"));
    ASSERT_TRUE(MakeAuthority(keys.path(), "other"));
    ASSERT_TRUE(MakeServerCertificate(keys.path(), "ca"));
    const quint16 tlsPort = FreePort();
    MosquittoBroker broker(
        {QString("listener %1 127.0.0.1").arg(tlsPort), "cafile " + keys.filePath("ca.pem"),
         "certfile " + keys.filePath("server.pem"), "keyfile " + keys.filePath("server.key")});
    ASSERT_TRUE(broker.start()) << broker.error().toStdString();
    MqttSubscriber subscriber(broker.port(), "secure/van");
    ASSERT_TRUE(subscriber.waitSubscribed());
    ModemSimulator sim({"--interval", "0.2", "--ttff", "0.3"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    QTemporaryDir dir;
    const QString address = QString("mqtts://localhost:%1/secure/van").arg(tlsPort);
    {
        HeadlessProgram track(QStringList {"--track", "--publish", address, "--mqtt-ca",
                                           keys.filePath("ca.pem"), "--outbox",
                                           dir.filePath("good.sqlite")}
                              + sim.ports());
        ASSERT_TRUE(WaitUntil([&] { return subscriber.payloads().size() >= 3; }, 30000))
            << track.err().toStdString();
        EXPECT_TRUE(subscriber.payloads().first().startsWith("{\"_type\":\"location\""));
        ::kill(pid_t(track.process.processId()), SIGTERM);
        EXPECT_EQ(track.wait(), 0) << track.err().toStdString();
    }
    const int before = int(subscriber.payloads().size());
    const QString tlsConnection = QString(" on port %1.").arg(tlsPort);
    const int connections = int(broker.log().count(tlsConnection));
    HeadlessProgram track(QStringList {"--track", "--publish", address, "--mqtt-ca",
                                       keys.filePath("other.pem"), "--outbox",
                                       dir.filePath("bad.sqlite")}
                          + sim.ports());
    const QString said =
        "the certificate of localhost did not verify against " + keys.filePath("other.pem");
    ASSERT_TRUE(WaitUntil([&] { return track.err().contains(said); }, 20000))
        << track.err().toStdString();
    // A second try would come within two seconds if it retried at the pace of a lost broker.
    EXPECT_FALSE(WaitUntil([&] { return track.err().count("did not verify") > 1; }, 3000))
        << track.err().toStdString();
    EXPECT_EQ(track.err().count("Not connected to the broker"), 0) << track.err().toStdString();
    EXPECT_EQ(broker.log().count(tlsConnection), connections + 1) << broker.log().toStdString();
    EXPECT_EQ(int(subscriber.payloads().size()), before);
    EXPECT_EQ(track.process.state(), QProcess::Running); // the fixes wait in the outbox
}

TEST(PublishSecurity, AWrongPasswordIsSaidOnce)
{
    if (!Available())
        GTEST_SKIP() << NoBroker;
    QTemporaryDir dir;
    ASSERT_TRUE(RunTool("mosquitto_passwd",
                        {"-b", "-c", dir.filePath("passwords"), "anna", "right"}, dir.path()));
    ::chmod(QFile::encodeName(dir.filePath("passwords")).constData(), 0644);
    MosquittoBroker broker({"allow_anonymous false", "password_file " + dir.filePath("passwords")});
    ASSERT_TRUE(broker.start()) << broker.error().toStdString();
    ModemSimulator sim({"--interval", "0.2", "--ttff", "0.3"});
    ASSERT_TRUE(sim.started()) << sim.error().toStdString();
    const QString address = QString("mqtt://anna@127.0.0.1:%1/private/van").arg(broker.port());
    Write(dir.filePath("wrong"), "wrong\n");
    Write(dir.filePath("right"), "right\n");
    {
        HeadlessProgram track(QStringList {"--track", "--publish", address, "--mqtt-password-file",
                                           dir.filePath("wrong"), "--outbox",
                                           dir.filePath("outbox.sqlite")}
                              + sim.ports());
        const QString said =
            QString("the broker at 127.0.0.1:%1 refused the user name anna or its password")
                .arg(broker.port());
        ASSERT_TRUE(WaitUntil([&] { return track.err().contains(said); }, 20000))
            << track.err().toStdString();
        EXPECT_FALSE(WaitUntil([&] { return track.err().count("refused") > 1; }, 3000))
            << track.err().toStdString();
        EXPECT_EQ(broker.log().count("not authorised"), 1) << broker.log().toStdString();
        ::kill(pid_t(track.process.processId()), SIGTERM);
        EXPECT_EQ(track.wait(), 0) << track.err().toStdString();
    }
    // The right one: what waited from the refused run arrives too.
    Write(dir.filePath("subscriber"), "");
    HeadlessProgram track(QStringList {"--track", "--publish", address, "--mqtt-password-file",
                                       dir.filePath("right"), "--outbox",
                                       dir.filePath("outbox.sqlite")}
                          + sim.ports());
    ASSERT_TRUE(WaitUntil([&] { return track.err().contains("Connected to the broker"); }, 20000))
        << track.err().toStdString();
    EXPECT_FALSE(track.err().contains("points waiting in the outbox "
                                      + dir.filePath("outbox.sqlite") + ": 0."))
        << track.err().toStdString();
}

// Refused before anything is opened or sent: the ports named do not exist,
// which would be status 3 had the program gone on to open them.
TEST(PublishSecurity, SetupErrorsAreUsageErrors)
{
    QTemporaryDir dir;
    Write(dir.filePath("open"), "secret\n", 0644);
    Write(dir.filePath("mine"), "secret\n", 0600);
    const QStringList ports {"--control-port", dir.filePath("no-control"), "--data-port",
                             dir.filePath("no-data")};
    const QString outbox = dir.filePath("outbox.sqlite");
    const std::pair<QStringList, QString> cases[] = {
        {{"--publish", "mqtt://anna@localhost/t", "--mqtt-password-file", dir.filePath("open")},
         "Others may read or change the password file " + dir.filePath("open")
             + " (mode 0644): make it yours alone "
               "with \"chmod 600 "
             + dir.filePath("open") + "\"."},
        {{"--publish", "mqtt://anna@192.0.2.1/t", "--mqtt-password-file", dir.filePath("mine")},
         "The password would go unencrypted to 192.0.2.1: use mqtts:// (TLS), or say "
         "--mqtt-insecure"},
        {{"--publish", "mqtt://localhost/t", "--mqtt-password-file", dir.filePath("mine")},
         "A password needs a user name"},
        {{"--publish", "mqtts://localhost/t", "--mqtt-ca", dir.filePath("missing.pem")},
         "Could not read the certificate authority file"},
        {{"--publish", "mqtt://localhost/t", "--mqtt-ca", dir.filePath("mine")},
         "--mqtt-ca has no use with mqtt://"},
        {{"--publish", "mqtt://anna:secret@localhost/t"}, "put the password in a file"},
        {{"--publish", "mqtts://localhost/t", "--mqtt-insecure"},
         "--mqtt-insecure has no use with mqtts://"},
        {{"--publish", "mqtt://localhost/t", "--outbox-limit", "5"},
         "--outbox-limit takes a number of points from 10 on"},
        {{"--mqtt-password-file", dir.filePath("mine")},
         "--mqtt-password-file has no use without --publish"},
        {{"--publish", "localhost"}, "is not an MQTT address"},
    };
    for (const auto &[arguments, said] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        HeadlessProgram track(QStringList {"--track", "--outbox", outbox} + arguments + ports);
        if (arguments.first() != "--publish") // --outbox alone would be the error
            track.process.kill();
        else {
            EXPECT_EQ(track.wait(), 2);
            EXPECT_TRUE(track.err().contains(said)) << track.err().toStdString();
        }
    }
    HeadlessProgram alone(QStringList {"--track", "--mqtt-password-file", dir.filePath("mine")}
                          + ports);
    EXPECT_EQ(alone.wait(), 2);
    EXPECT_TRUE(alone.err().contains("--mqtt-password-file has no use without --publish"))
        << alone.err().toStdString();
    EXPECT_FALSE(QFile::exists(outbox)); // refused before the outbox was made
    // The window takes --publish too, and refuses alike before it opens.
    HeadlessProgram window(QStringList {"--publish", "mqtt://anna@192.0.2.1/t",
                                        "--mqtt-password-file", dir.filePath("mine"), "--outbox",
                                        outbox, "-platform", "offscreen"});
    EXPECT_EQ(window.wait(), 2);
    EXPECT_TRUE(window.err().contains("unencrypted")) << window.err().toStdString();
}
