// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/publish/Publisher.h"

#include "position/Epoch.h"
#include "position/publish/OwnTracksPayload.h"
#include "position/publish/Outbox.h"
#include "position/publish/PasswordFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHostInfo>

#include <unistd.h>

namespace {

// Brings fixes to an MQTT broker by way of the outbox on disk. addEpoch() stores a fix first, and
// pump() then sends stored points in id order, keeping at most InFlight of them unacknowledged.
// onPublished() takes an acknowledged point out of the outbox and pumps again. m_inFlight ties
// message ids to outbox ids and m_lastQueued marks how far pump() has read; both start over with
// each connection. open() checks the options and fills the settings that start() hands to the
// client, so it must have succeeded first.
QString LoginName()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    return name.isEmpty() ? QStringLiteral("user") : name;
}

} // namespace

Publisher::Publisher(QObject *parent)
    : QObject(parent)
    , m_outbox(new Outbox(this))
{
    connect(&m_client, &MqttClient::connected, this, [this] {
        m_inFlight.clear();
        m_lastQueued = 0; // whatever the last connection did not get acknowledged goes again
        m_lastReason.clear();
        m_wasConnected = true;
        // What waits at this moment, so that onPublished() can say when it is all delivered; 0
        // means nothing to say.
        m_backlog = waiting();
        emit notice(tr("Connected to the broker at %1:%2; points waiting in the outbox: %3.")
                        .arg(m_address.host)
                        .arg(m_address.port)
                        .arg(waiting()));
        // Only after the two resets above: with the old m_lastQueued it would skip the points left
        // unacknowledged.
        pump();
        emit statusChanged();
    });
    connect(&m_client, &MqttClient::disconnected, this, [this](const QString &reason) {
        // The message ids end with their connection; the points themselves are still in the
        // outbox.
        m_inFlight.clear();
        // Said when the broker goes away, and when a try fails otherwise than the last one.
        if (m_wasConnected || reason != m_lastReason)
            emit notice(
                tr("Not connected to the broker: %1. Fixes wait in the outbox and go when it is "
                   "back.")
                    .arg(reason));
        // From here on a failed try with the same reason is silent: the loss is said once, and
        // then only a change of reason.
        m_wasConnected = false;
        m_lastReason = reason;
        emit statusChanged();
    });
    connect(&m_client, &MqttClient::problem, this, [this](const QString &message) {
        m_lastReason = message; // said here rather than again by disconnected()
        emit notice(
            tr("Publishing: %1. Trying again each minute; fixes wait in the outbox.").arg(message));
    });
    connect(&m_client, &MqttClient::published, this, &Publisher::onPublished);
    connect(m_outbox, &Outbox::thinned, this, [this](qint64 dropped, qint64 kept) {
        emit notice(
            tr("The outbox is full (--outbox-limit %1): every second one of its oldest points was "
               "dropped, %2 in all; %3 points wait.")
                .arg(m_outbox->limit())
                .arg(dropped)
                .arg(kept));
    });
    connect(m_outbox, &Outbox::failed, this, &Publisher::notice);
}

Publisher::~Publisher()
{
    // What is on its way was most likely received: a second for the
    // broker to say so, or it goes again at the next start.
    m_closing = true;
    m_client.drain(ClosingWaitMs, [this] { return m_inFlight.isEmpty(); });
    // After the wait, as this ends the connection that acknowledgements come through. The outbox
    // is a child object, deleted after this body, and its destructor writes the removals gathered
    // here.
    m_client.stop();
}

QString Publisher::defaultOutboxFile()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path is ignored, as the XDG rules ask; it would depend on the folder the program
    // was started in.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/quarlen-gps/outbox.sqlite");
}

QString Publisher::outboxFile() const
{
    return m_outbox->fileName();
}

qint64 Publisher::waiting() const
{
    return m_outbox->count();
}

bool Publisher::open(const PublishOptions &options)
{
    const QString hostName = QHostInfo::localHostName();
    // The outbox is opened last, after every check of the options, so that a mistake in them
    // leaves no new file or folder behind.
    const std::optional<PublishAddress> address =
        PublishAddress::parse(options.address, LoginName(), hostName, &m_error);
    if (!address)
        return false;
    m_address = *address;
    m_settings = {};
    m_settings.host = m_address.host;
    m_settings.port = m_address.port;
    m_settings.tls = m_address.tls;
    m_settings.user = m_address.user;

    const QString passwordFile =
        options.passwordFile.isEmpty() ? PasswordFile::fromCredentials() : options.passwordFile;
    if (!passwordFile.isEmpty()) {
        // MQTT 3.1.1 does not allow a password without a user name.
        if (m_address.user.isEmpty()) {
            m_error = tr("A password needs a user name: write it in the address, mqtt://USER@%1.")
                          .arg(m_address.host);
            return false;
        }
        const std::optional<QByteArray> password = PasswordFile::read(passwordFile, &m_error);
        if (!password)
            return false;
        m_settings.password = *password;
        // Without TLS a password goes only to this machine, unless the user has said that the
        // network may see it.
        if (!m_address.tls && !m_address.isLoopback() && !options.insecure) {
            m_error = tr("The password would go unencrypted to %1: use mqtts:// (TLS), or say "
                         "--mqtt-insecure when the network between is yours.")
                          .arg(m_address.host);
            return false;
        }
    }
    if (!options.caFile.isEmpty()) {
        if (!m_address.tls) {
            m_error = tr("--mqtt-ca has no use with mqtt://: write mqtts:// for TLS.");
            return false;
        }
        const QFileInfo ca(options.caFile);
        if (!ca.isFile() || !ca.isReadable()) {
            m_error = tr("Could not read the certificate authority file %1 (--mqtt-ca).")
                          .arg(options.caFile);
            return false;
        }
        // Made absolute so that it still names the same file if the working folder changes.
        m_settings.caFile = ca.absoluteFilePath();
    }
    m_tid = OwnTracksPayload::trackerId(m_address.topic);
    // One id per tracker: a program started again takes over its own
    // connection, and trackers on one machine do not push each other out.
    const QByteArray who = (m_address.user + u'@' + hostName + u'/' + m_address.topic).toUtf8();
    // The prefix has 12 characters and 11 hex digits follow, 23 in all: the longest client id that
    // every MQTT 3.1.1 broker must accept.
    m_settings.clientId =
        QStringLiteral("quarlen-gps-")
        + QString::fromLatin1(
            QCryptographicHash::hash(who, QCryptographicHash::Sha1).toHex().left(11));
    m_settings.willTopic = m_address.topic;
    if (!m_outbox->open(options.outboxFile.isEmpty() ? defaultOutboxFile() : options.outboxFile,
                        options.outboxLimit)) {
        m_error = m_outbox->errorString();
        return false;
    }
    return true;
}

void Publisher::start()
{
    // The broker keeps these bytes and sends them as they are, so their time is that of this start
    // and not of the loss.
    m_settings.willPayload = OwnTracksPayload::lastWill(QDateTime::currentDateTimeUtc());
    m_client.start(m_settings);
}

void Publisher::addEpoch(const Epoch &epoch)
{
    if (!epoch.hasFix() || !m_outbox)
        return;
    const OwnTracksPayload payload = OwnTracksPayload::location(epoch, m_tid);
    // Stored even while connected, so there is one way to the broker and the order holds. A point
    // that could not be stored is not sent either.
    if (!m_outbox->add(payload.tst, payload.json))
        return;
    pump();
    emit statusChanged();
}

void Publisher::pump()
{
    while (!m_closing && m_client.isConnected() && m_inFlight.size() < InFlight) {
        // Asks only for what there is room for: with 3 on their way, InFlight - 3.
        const QVector<Outbox::Point> points =
            m_outbox->next(m_lastQueued, InFlight - int(m_inFlight.size()));
        if (points.isEmpty())
            return;
        for (const Outbox::Point &point : points) {
            // Every point retained: the last one stays for who subscribes later.
            const int mid = m_client.publish(m_address.topic, point.payload, true);
            // Not sent: m_lastQueued has not moved, so a later pump() asks for this point again.
            if (mid < 0)
                return;
            m_inFlight.insert(mid, point.id);
            // Points on their way are still in the outbox; without this mark the next round would
            // read and send them again.
            m_lastQueued = point.id;
        }
    }
}

void Publisher::onPublished(int mid)
{
    const auto found = m_inFlight.constFind(mid);
    // An id that is not in the map, such as one of an earlier connection, has no point to remove.
    if (found == m_inFlight.constEnd())
        return;
    // Read before erase(), which makes the iterator invalid.
    m_outbox->remove(found.value());
    m_inFlight.erase(found);
    ++m_delivered;
    pump();
    // waiting() leaves out removed points at once, so it reaches 0 here before their rows are
    // deleted. Fixes added since the connection must go too, but the number told is that of its
    // start: 5 waiting and 1 added are said as 5, after 6 acknowledgements.
    if (m_backlog > 0 && waiting() == 0) {
        emit notice(
            tr("Every point that waited has reached the broker (%1 of them).").arg(m_backlog));
        m_backlog = 0;
    }
    emit statusChanged();
}

QString Publisher::statusText() const
{
    const QString points = QString::number(waiting());
    if (isConnected())
        return tr("Publishing to %1: connected; points waiting in the outbox: %2.")
            .arg(m_address.toString(), points);
    // A connection clears the reason and a failed try sets it, so an empty one means that no try
    // has failed yet.
    if (m_lastReason.isEmpty())
        return tr("Publishing to %1: connecting; points waiting in the outbox: %2.")
            .arg(m_address.toString(), points);
    return tr("Publishing to %1: not connected, %2; points waiting in the outbox: %3.")
        .arg(m_address.toString(), m_lastReason, points);
}
