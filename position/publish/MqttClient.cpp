// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/publish/MqttClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include <mosquitto.h>

#include <cerrno>
#include <cstring>
#include <poll.h>

namespace {

// Keeps one MQTT connection going on the Qt event loop through libmosquitto. start() leads to
// attempt(), which looks up a host name if there is one, and on to connectTo(), which makes a new
// mosquitto client and watches its socket with two notifiers. Socket and timer events run a
// mosquitto loop call whose result goes to handle(), where logins, acknowledgements and losses
// turn into signals. Failures end in lose(), which tears the client down and sets the timer for
// the next attempt(). m_mosq is null while there is no client, so it has to be tested again after
// anything that may have ended the connection.
QString tr(const char *text)
{
    return QCoreApplication::translate("MqttClient", text);
}

// Ties libmosquitto's global set-up and clean-up to the lifetime of one object.
struct Library
{
    Library() { mosquitto_lib_init(); }
    ~Library() { mosquitto_lib_cleanup(); }
};

void InitLibrary()
{
    // Built on the first call only and destroyed at program exit, so several clients share one
    // set-up.
    static Library library;
}

} // namespace

MqttClient::MqttClient(QObject *parent)
    : QObject(parent)
{
    InitLibrary();
    // libmosquitto has no thread here, so its keepalive pings and timeouts depend on this regular
    // call.
    m_misc.setInterval(1000);
    connect(&m_misc, &QTimer::timeout, this, [this] {
        if (m_mosq)
            handle(mosquitto_loop_misc(m_mosq));
    });
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &MqttClient::attempt);
    // Runs from connectTo() until handle() sees the login accepted, so it also catches a broker
    // that takes the TCP connection but never answers.
    m_connectTimeout.setSingleShot(true);
    m_connectTimeout.setInterval(ConnectTimeoutMs);
    connect(&m_connectTimeout, &QTimer::timeout, this, [this] {
        lose(tr("the broker at %1:%2 did not answer within %3 seconds")
                 .arg(m_settings.host)
                 .arg(m_settings.port)
                 .arg(ConnectTimeoutMs / 1000));
    });
}

MqttClient::~MqttClient()
{
    stop();
}

void MqttClient::start(const Settings &settings)
{
    m_settings = settings;
    m_stopped = false;
    m_pauseMs = FirstPauseMs;
    attempt();
}

void MqttClient::stop()
{
    // Set before anything else: attempt(), lookedUp() and lose() test it and then start nothing
    // new.
    m_stopped = true;
    m_retry.stop();
    if (m_lookup >= 0)
        QHostInfo::abortHostLookup(m_lookup);
    m_lookup = -1;
    if (m_mosq && m_connected) {
        // With a proper DISCONNECT the broker drops the will instead of publishing it. The one
        // write call sends the packet now, as teardown() destroys the client right after.
        mosquitto_disconnect(m_mosq);
        mosquitto_loop_write(m_mosq, 1);
    }
    teardown();
}

// Blocks for up to `ms` milliseconds while the socket is served by hand, because the notifiers do
// not fire until control is back in the event loop. Ends early once done() is true or the
// connection is lost.
void MqttClient::drain(int ms, const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (m_mosq && m_connected && !done() && clock.elapsed() < ms) {
        // Waiting for POLLOUT with nothing to send would make poll() return at once, over and
        // over.
        pollfd fd {mosquitto_socket(m_mosq),
                   short(POLLIN | (mosquitto_want_write(m_mosq) ? POLLOUT : 0)), 0};
        // The wait is at least 1 ms, as a negative timeout would block without end. After a
        // timeout or an interrupting signal the loop condition decides whether to go on.
        if (::poll(&fd, 1, int(std::max<qint64>(1, ms - clock.elapsed()))) <= 0)
            continue;
        if (fd.revents & POLLOUT)
            handle(mosquitto_loop_write(m_mosq, 1));
        // The write above may have ended in lose(), which leaves no client. A hang-up or an error
        // is read too, so that libmosquitto reports the loss.
        if (m_mosq && (fd.revents & (POLLIN | POLLHUP | POLLERR)))
            handle(mosquitto_loop_read(m_mosq, 1));
    }
}

void MqttClient::attempt()
{
    if (m_stopped)
        return;
    // A host name is looked up off the event loop first; libmosquitto would
    // wait for the answer.
    if (!QHostAddress(m_settings.host).isNull()) {
        connectTo(m_settings.host);
        return;
    }
    // The id is kept so that stop() can abort the lookup; -1 means that none is running.
    m_lookup = QHostInfo::lookupHost(m_settings.host, this, &MqttClient::lookedUp);
}

void MqttClient::lookedUp(const QHostInfo &info)
{
    m_lookup = -1;
    if (m_stopped)
        return;
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        // Only an unknown name counts as the user's to mend. Other lookup failures, such as an
        // unreachable name server, may pass and are tried again sooner.
        const bool unknown = info.error() == QHostInfo::HostNotFound;
        lose(unknown ? tr("the host name %1 is not known: check the address in --publish")
                           .arg(m_settings.host)
                     : tr("could not look up %1 (%2)").arg(m_settings.host, info.errorString()),
             unknown);
        return;
    }
    // TLS checks the certificate against the name, so libmosquitto gets the
    // name (answered now from what was just looked up, as a rule); plain
    // MQTT goes straight to the address.
    connectTo(m_settings.tls ? m_settings.host : info.addresses().constFirst().toString());
}

void MqttClient::connectTo(const QString &target)
{
    // Each attempt starts with a fresh client, so no login result, acknowledgement or log text of
    // the last one is left over.
    teardown();
    m_connack = -1;
    m_acked.clear();
    m_lastLog.clear();
    // `true` asks for a clean session: the broker keeps nothing for this client between
    // connections. `this` is what the static callbacks get back as `self`.
    m_mosq = mosquitto_new(m_settings.clientId.toUtf8().constData(), true, this);
    if (!m_mosq) {
        lose(tr("could not make an MQTT client (%1)").arg(QString::fromLocal8Bit(strerror(errno))));
        return;
    }
    mosquitto_int_option(m_mosq, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_connect_callback_set(m_mosq, &MqttClient::onConnect);
    mosquitto_publish_callback_set(m_mosq, &MqttClient::onPublish);
    mosquitto_log_callback_set(m_mosq, &MqttClient::onLog);
    // The login, the will and the TLS options have to be set before connecting, since the first
    // two travel in the CONNECT packet.
    if (!m_settings.user.isEmpty())
        mosquitto_username_pw_set(m_mosq, m_settings.user.toUtf8().constData(),
                                  m_settings.password.isNull() ? nullptr
                                                               : m_settings.password.constData());
    // The broker publishes the will, with QoS 1 and not retained, when the connection ends without
    // a DISCONNECT.
    if (!m_settings.willTopic.isEmpty())
        mosquitto_will_set(m_mosq, m_settings.willTopic.toUtf8().constData(),
                           int(m_settings.willPayload.size()), m_settings.willPayload.constData(),
                           1, false);
    if (m_settings.tls) {
        int rc = MOSQ_ERR_SUCCESS;
        // Without a CA file of the user's own, the system's certificate authorities are used.
        if (m_settings.caFile.isEmpty())
            rc = mosquitto_int_option(m_mosq, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
        else
            rc = mosquitto_tls_set(m_mosq, QFile::encodeName(m_settings.caFile).constData(),
                                   nullptr, nullptr, nullptr, nullptr);
        if (rc == MOSQ_ERR_SUCCESS)
            rc = mosquitto_tls_opts_set(m_mosq, 1, nullptr, nullptr); // verify the peer
        if (rc != MOSQ_ERR_SUCCESS) {
            lose(tr("could not set up TLS (%1)").arg(QString::fromUtf8(mosquitto_strerror(rc))),
                 true);
            return;
        }
    }
    // Only begins to connect; the outcome shows later through the notifiers or the timeout.
    const int rc = mosquitto_connect_async(m_mosq, target.toUtf8().constData(), m_settings.port,
                                           m_settings.keepAliveSeconds);
    if (rc != MOSQ_ERR_SUCCESS) {
        lose(errorText(rc));
        return;
    }
    const int fd = mosquitto_socket(m_mosq);
    if (fd < 0) {
        lose(tr("could not connect to %1:%2").arg(m_settings.host).arg(m_settings.port));
        return;
    }
    m_read = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    m_write = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    connect(m_read, &QSocketNotifier::activated, this,
            [this] { handle(mosquitto_loop_read(m_mosq, 1)); });
    connect(m_write, &QSocketNotifier::activated, this,
            [this] { handle(mosquitto_loop_write(m_mosq, 1)); });
    m_write->setEnabled(true); // CONNECT waits for the socket to connect
    m_misc.start();
    m_connectTimeout.start();
}

// The callbacks run inside a mosquitto loop call, where the client must not be destroyed. They
// only note what happened, and handle() acts on it once the call has returned.
void MqttClient::onConnect(mosquitto *, void *self, int rc)
{
    static_cast<MqttClient *>(self)->m_connack = rc;
}

void MqttClient::onPublish(mosquitto *, void *self, int mid)
{
    static_cast<MqttClient *>(self)->m_acked.append(mid);
}

void MqttClient::onLog(mosquitto *, void *self, int level, const char *text)
{
    // Only the latest error or warning is kept; errorText() takes the cause of a TLS failure from
    // it.
    if (level & (MOSQ_LOG_ERR | MOSQ_LOG_WARNING))
        static_cast<MqttClient *>(self)->m_lastLog = QString::fromUtf8(text);
}

// Words a libmosquitto result for the user. It has to be called before teardown() and before other
// calls that may change errno, which MOSQ_ERR_ERRNO refers to.
QString MqttClient::errorText(int rc) const
{
    // The log text is tested as well, so a failed certificate check is recognised even when the
    // result is another code than MOSQ_ERR_TLS.
    if (rc == MOSQ_ERR_TLS || m_lastLog.contains(QLatin1String("certificate verify failed"))) {
        if (m_lastLog.contains(QLatin1String("certificate verify failed")))
            return m_settings.caFile.isEmpty()
                ? tr("the certificate of %1 did not verify against the system's certificate "
                     "authorities "
                     "or does not name that host: give the authority that signed it with "
                     "--mqtt-ca, or check "
                     "the host name in --publish")
                      .arg(m_settings.host)
                : tr("the certificate of %1 did not verify against %2 or does not name that host: "
                     "give "
                     "the authority that signed it with --mqtt-ca, or check the host name in "
                     "--publish")
                      .arg(m_settings.host, m_settings.caFile);
        return tr("the TLS connection to %1:%2 failed (%3): is it a TLS port?")
            .arg(m_settings.host)
            .arg(m_settings.port)
            .arg(m_lastLog.isEmpty() ? QString::fromUtf8(mosquitto_strerror(rc)) : m_lastLog);
    }
    if (rc == MOSQ_ERR_ERRNO)
        return tr("could not reach %1:%2 (%3)")
            .arg(m_settings.host)
            .arg(m_settings.port)
            .arg(QString::fromLocal8Bit(strerror(errno)));
    if (rc == MOSQ_ERR_CONN_LOST || rc == MOSQ_ERR_NO_CONN)
        return tr("the connection to %1:%2 was lost").arg(m_settings.host).arg(m_settings.port);
    if (rc == MOSQ_ERR_KEEPALIVE)
        return tr("the broker at %1:%2 stopped answering")
            .arg(m_settings.host)
            .arg(m_settings.port);
    return tr("the connection to %1:%2 failed (%3)")
        .arg(m_settings.host)
        .arg(m_settings.port)
        .arg(QString::fromUtf8(mosquitto_strerror(rc)));
}

// Each mosquitto loop call passes its result through here. The order is: login answer, wording of
// a loss, connected(), published(), and lose() last, because that destroys the client.
void MqttClient::handle(int rc)
{
    if (!m_mosq)
        return;
    // Kept so that connected() goes out once per login, not on every later call.
    const bool wasLoggedIn = m_connected;
    // -1 means that no login answer came in this call; 0 is acceptance, anything else a refusal.
    if (m_connack >= 0) {
        const int connack = m_connack;
        m_connack = -1;
        if (connack != 0) {
            // In MQTT 3.1.1, 4 is a bad user name or password and 5 is not authorised.
            const bool credentials = connack == 4 || connack == 5;
            const QString broker =
                QStringLiteral("%1:%2").arg(m_settings.host).arg(m_settings.port);
            QString reason;
            if (!credentials)
                reason = tr("the broker at %1 refused the connection (%2)")
                             .arg(broker, QString::fromUtf8(mosquitto_connack_string(connack)));
            else if (m_settings.user.isEmpty())
                reason = tr("the broker at %1 wants a user name and password: write "
                            "mqtt://USER@HOST and give "
                            "--mqtt-password-file")
                             .arg(broker);
            else
                reason = tr("the broker at %1 refused the user name %2 or its password: check them "
                            "(--publish, "
                            "--mqtt-password-file)")
                             .arg(broker, m_settings.user);
            lose(reason, true);
            return;
        }
        m_connected = true;
        m_connectTimeout.stop();
        // A login ends the series of failures: pauses start short again, and a problem already
        // reported may be reported anew.
        m_pauseMs = FirstPauseMs;
        m_lastProblem.clear();
    }
    // A loss is worded first, while errno is still its own.
    const bool lost = rc != MOSQ_ERR_SUCCESS;
    const QString reason = lost ? errorText(rc) : QString();
    const bool userMustMend =
        rc == MOSQ_ERR_TLS && m_lastLog.contains(QLatin1String("certificate verify failed"));
    if (!lost && m_connected && !wasLoggedIn)
        emit connected();
    // The broker's acknowledgements count, those read together with the
    // loss of the connection too: those points are not sent again. A slot
    // may have stopped the client.
    for (int mid : std::exchange(m_acked, {})) {
        if (!m_mosq)
            return;
        emit published(mid);
    }
    if (lost)
        return lose(reason, userMustMend);
    updateWriteNotifier();
}

// Returns the message id that published() later carries once the broker has acknowledged it (QoS
// 1), or -1 when the message was not taken. Nothing is queued here while there is no login.
int MqttClient::publish(const QString &topic, const QByteArray &payload, bool retain)
{
    if (!m_mosq || !m_connected)
        return -1;
    int mid = 0;
    const int rc = mosquitto_publish(m_mosq, &mid, topic.toUtf8().constData(), int(payload.size()),
                                     payload.constData(), 1, retain);
    if (rc != MOSQ_ERR_SUCCESS) {
        // Lost while writing: said once the call has returned.
        QTimer::singleShot(0, this, [this, rc] {
            if (m_mosq)
                lose(errorText(rc));
        });
        return -1;
    }
    // The packet may not have gone out whole, and the rest has to wait until the socket is
    // writable.
    updateWriteNotifier();
    return mid;
}

void MqttClient::updateWriteNotifier()
{
    // A socket is writable nearly all the time, so a notifier left on with nothing to send would
    // keep the event loop spinning.
    if (m_mosq && m_write)
        m_write->setEnabled(mosquitto_want_write(m_mosq));
}

void MqttClient::lose(const QString &reason, bool userMustMend)
{
    // Read first, as teardown() clears it.
    const bool wasConnected = m_connected;
    teardown();
    if (m_stopped)
        return;
    int pause = m_pauseMs;
    // Waiting does not mend a wrong password or certificate, so the longest pause applies at once.
    // problem() is emitted only when the reason differs from the last one, not on every retry.
    if (userMustMend) {
        pause = LongestPauseMs;
        if (reason != m_lastProblem)
            emit problem(reason);
        m_lastProblem = reason;
    } else {
        // The doubled value is for the next failure: the pauses run 1, 2, 4 times FirstPauseMs and
        // so on, up to LongestPauseMs.
        m_pauseMs = std::min(m_pauseMs * 2, LongestPauseMs);
    }
    // A connection that had been logged in is tried again soon, whatever the reason of the loss.
    if (wasConnected)
        pause = FirstPauseMs;
    // Spreads the pause by a fifth either way, 1000 ms becoming 800 to 1200, so that many clients
    // do not return to a restarted broker at the same moment.
    pause = int(pause * (0.8 + 0.4 * QRandomGenerator::global()->generateDouble()));
    m_retry.start(pause);
    emit disconnected(reason);
}

// Can be called at any time, also without a client. It emits nothing and leaves m_retry alone.
void MqttClient::teardown()
{
    m_misc.stop();
    m_connectTimeout.stop();
    // Deleted later: this may run in one of their own slots.
    for (QSocketNotifier *notifier : {m_read, m_write}) {
        if (notifier) {
            // Switched off at once, because their slots use m_mosq and the socket closes below.
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    m_read = nullptr;
    m_write = nullptr;
    m_connected = false;
    if (m_mosq)
        mosquitto_destroy(m_mosq);
    m_mosq = nullptr;
}
