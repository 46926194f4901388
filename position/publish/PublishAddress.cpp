// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/publish/PublishAddress.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QUrl>

namespace {

// Turns the address a user writes into its parts and back into text. parse() lets QUrl split it,
// then goes through its checks in order, and the first that fails gives the message. Defaults for
// port and topic are filled in on the way, so an address that is returned has both.
QString tr(const char *text)
{
    return QCoreApplication::translate("PublishAddress", text);
}

// An MQTT topic to publish to: no wildcard, no NUL, not empty.
bool IsTopic(const QString &topic)
{
    // MQTT gives a string's length in two bytes, hence 65535, counted in UTF-8 bytes and not in
    // characters.
    return !topic.isEmpty() && !topic.contains(u'+') && !topic.contains(u'#')
        && !topic.contains(QChar(0)) && topic.toUtf8().size() <= 65535;
}

// A level of the default topic: what MQTT would read as a separator or a
// wildcard becomes "_".
QString TopicLevel(QString text)
{
    for (QChar &c : text)
        if (c == u'/' || c == u'+' || c == u'#' || c.unicode() < 32)
            c = u'_';
    // An empty name still gives a level, so the default topic keeps its three.
    return text.isEmpty() ? QStringLiteral("_") : text;
}

} // namespace

std::optional<PublishAddress> PublishAddress::parse(const QString &text, const QString &login,
                                                    const QString &hostName, QString *error)
{
    auto fail = [&](const QString &message) -> std::optional<PublishAddress> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    const QString examples = tr("for example mqtt://localhost/owntracks/anna/van or "
                                "mqtts://anna@broker.example:8883");
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    PublishAddress address;
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("mqtt") && scheme != QLatin1String("mqtts")))
        return fail(
            tr("\"%1\" is not an MQTT address: write mqtt://HOST/TOPIC or mqtts://HOST/TOPIC, %2.")
                .arg(text, examples));
    // Looks at the text as typed, since QUrl's password is empty both for none and for
    // "anna:@host". There the part before the "@" holds a ":" and is refused, while "[::1]:1883"
    // has no "@" and passes.
    const QString authority = text.section(QStringLiteral("://"), 1).section(u'/', 0, 0);
    if (!url.password().isEmpty()
        || (authority.contains(u'@') && authority.section(u'@', 0, 0).contains(u':')))
        return fail(
            tr("The address in --publish holds a password, which other users could read in the "
               "list of processes: put the password in a file that only you may read and give "
               "it with --mqtt-password-file."));
    if (url.hasQuery() || url.hasFragment())
        return fail(
            tr("\"%1\": an MQTT address has no \"?\" or \"#\" part; a topic may not hold them.")
                .arg(text));
    address.tls = scheme == QLatin1String("mqtts");
    address.user = url.userName();
    address.host = url.host();
    if (address.host.isEmpty())
        return fail(
            tr("\"%1\" names no broker: write the host after mqtt://, %2.").arg(text, examples));
    const int port = url.port(address.tls ? 8883 : 1883);
    // Tested while still an int, as the cast to quint16 would wrap a number out of range into
    // another port.
    if (port < 1 || port > 65535)
        return fail(tr("\"%1\": the port must be from 1 to 65535.").arg(text));
    address.port = quint16(port);
    // Decoded before IsTopic() sees it, so that a wildcard written as %2B or %23 is refused like a
    // plain one.
    QString topic = url.path(QUrl::FullyDecoded);
    if (topic.startsWith(u'/'))
        topic.remove(0, 1);
    // A lone "/" after the host counts as no topic too. User anna on host van gives
    // owntracks/anna/van.
    if (topic.isEmpty())
        topic = QStringLiteral("owntracks/%1/%2")
                    .arg(TopicLevel(address.user.isEmpty() ? login : address.user),
                         TopicLevel(hostName));
    if (!IsTopic(topic))
        return fail(tr("\"%1\" is not a topic to publish to: it may not hold + or #.").arg(topic));
    address.topic = topic;
    return address;
}

bool PublishAddress::isLoopback() const
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Nothing is looked up: any other name makes a null address here and counts as another
    // machine, even if it would resolve to 127.0.0.1.
    const QHostAddress ip(host);
    return !ip.isNull() && ip.isLoopback();
}

QString PublishAddress::toString() const
{
    // An IPv6 address gets its brackets back, or its colons would run into the port: "::1" is
    // shown as [::1]:1883.
    const QString shownHost = host.contains(u':') ? u'[' + host + u']' : host;
    return QStringLiteral("%1://%2%3:%4/%5")
        .arg(tls ? QStringLiteral("mqtts") : QStringLiteral("mqtt"),
             user.isEmpty() ? QString() : user + u'@', shownHost, QString::number(port), topic);
}
