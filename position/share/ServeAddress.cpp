// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/share/ServeAddress.h"

#include <QCoreApplication>

namespace {

// Turns the text a user gives for the server into an address and a port, and back into text.
// parse() first splits the text at the colon or the brackets, then has ReadPort() check the port,
// and looks at the host last, so a text with both wrong is reported for its port. Nothing is
// looked up on the network.
QString examples()
{
    return QCoreApplication::translate("ServeAddress",
                                       "for example 10110, 127.0.0.1:10110 or [::1]:10110");
}

std::optional<quint16> ReadPort(const QString &text)
{
    // Five digits at most keep toInt() within range: 99999 still converts and is then refused as
    // above 65535.
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    // toInt() alone would also take a sign, as in "+80".
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const int port = text.toInt();
    if (port < 1 || port > 65535)
        return std::nullopt;
    return static_cast<quint16>(port);
}

} // namespace

std::optional<ServeAddress> ServeAddress::parse(const QString &text, QString *error)
{
    auto fail = [&](const QString &message) -> std::optional<ServeAddress> {
        // A caller that wants no message may pass null.
        if (error)
            *error = message;
        return std::nullopt;
    };
    const QString given = text.trimmed();
    QString hostText = QStringLiteral("127.0.0.1");
    QString portText = given;
    if (given.startsWith(u'[')) {
        // In "[::1]:10110" the bracket closes at 4 and the colon follows at 5, so the host is the
        // 3 characters from 1 and the port starts at 6. "[::1]" alone has no colon there and is
        // refused.
        const int close = given.indexOf(u']');
        if (close < 0 || given.mid(close + 1, 1) != QStringLiteral(":"))
            return fail(QCoreApplication::translate(
                            "ServeAddress",
                            "\"%1\" is not an address and port: write an IPv6 address in "
                            "brackets followed by a colon and the port, for example [::1]:10110.")
                            .arg(given));
        hostText = given.mid(1, close - 1);
        portText = given.mid(close + 2);
    } else if (given.count(u':') > 1) {
        // Without brackets, the last colon of "::1:10110" could belong to the address as well as
        // to the port.
        return fail(QCoreApplication::translate(
                        "ServeAddress",
                        "\"%1\" is not an address and port: write an IPv6 address in "
                        "brackets, for example [::1]:10110.")
                        .arg(given));
    } else if (given.contains(u':')) {
        hostText = given.section(u':', 0, 0);
        portText = given.section(u':', 1);
    }

    const std::optional<quint16> port = ReadPort(portText);
    if (!port)
        return fail(
            QCoreApplication::translate(
                "ServeAddress", "\"%1\" is not a port number. Give a port from 1 to 65535, %2.")
                .arg(portText, examples()));
    ServeAddress address;
    address.port = *port;
    // Always the IPv4 loopback address, not ::1. An address with a zone, such as fe80::1%eth0, is
    // refused below even though QHostAddress can read it.
    if (hostText.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        address.host = QHostAddress(QHostAddress::LocalHost);
    else if (!address.host.setAddress(hostText) || hostText.contains(u'%'))
        return fail(
            QCoreApplication::translate("ServeAddress",
                                        "\"%1\" is not an IP address. Give one of this machine's "
                                        "addresses, %2.")
                .arg(hostText, examples()));
    return address;
}

QString ServeAddress::toString() const
{
    // An IPv6 address gets the brackets that parse() asks for, which keep its colons apart from
    // the port's.
    const QString text = host.toString();
    return (host.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + text + u']' : text) + u':'
        + QString::number(port);
}
