// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/GpsSession.h"

#include "modem/link/CommandChannel.h"
#include "modem/link/ModemLink.h"
#include "modem/link/SerialPort.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// `empty` and `unsafe`: what to say when the field is so.
void checkQuotable(const QString &text, const QString &empty, const QString &unsafe)
{
    switch (GpsSession::quotable(text)) {
    case GpsSession::Quotable::Yes:
        return;
    case GpsSession::Quotable::Empty:
        throw std::runtime_error(empty.toStdString());
    case GpsSession::Quotable::Unsafe:
        throw std::runtime_error(unsafe.toStdString());
    }
}

QByteArray quoted(const QString &text)
{
    // Adds the closing quote only; the opening one stands in the caller's literal. Latin-1 loses
    // nothing, since start() has let through ASCII alone.
    return text.toLatin1() + '"';
}

} // namespace

GpsSession::GpsSession(ModemLink *link, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_channel(link->channel())
    , m_control(link->port(ModemPort::Control))
    , m_data(link->port(ModemPort::Data))
    , m_offWait(new FinalResultWait(m_channel, m_control, this))
{
    connect(m_channel, &CommandChannel::commandAnswered, this, &GpsSession::onCommandAnswered);
    connect(
        m_offWait, &FinalResultWait::finished, this,
        [this](FinalResultWait::Outcome outcome, const QByteArray &, const QByteArray &resultCode) {
            // Closing comes first, so whoever hears switchedOff finds the session over and its
            // flags cleared.
            closeSession();
            emit switchedOff(outcome, resultCode);
        });
}

// The APN and the SUPL server are sent inside a quoted AT string: a quote, a
// backslash or a control character could end it and smuggle in a command.
GpsSession::Quotable GpsSession::quotable(const QString &text)
{
    if (text.isEmpty())
        return Quotable::Empty;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Space (32) to "~" (126) pass. A character beyond 16 bits arrives as two surrogates, both
        // above 126, and is refused too.
        if (u < 32 || u >= 127 || c == u'"' || c == u'\\')
            return Quotable::Unsafe;
    }
    return Quotable::Yes;
}

void GpsSession::start(const SessionSettings &settings, const QDateTime &now)
{
    if (m_started)
        return;
    if (settings.mode == SessionSettings::Mode::Assisted) {
        checkQuotable(settings.apn, tr("The APN field is empty: Assisted GPS needs it"),
                      tr("The APN may only hold printable ASCII characters without double quotes "
                         "or backslashes"));
        checkQuotable(
            settings.suplServer, tr("The SUPL server field is empty: Assisted GPS needs it"),
            tr("The SUPL server may only hold printable ASCII characters without double quotes or "
               "backslashes"));
    }

    // If opening the data port throws, the control port stays open while m_started is still false.
    m_control->setActive(true);
    m_data->setActive(true);

    // The ports are open but no command goes out and no session begins, so stop() has nothing to
    // end.
    if (settings.mode == SessionSettings::Mode::None)
        return;
    m_channel->log("Modem control and data ports opened.");
    m_channel->log(settings.mode == SessionSettings::Mode::Assisted
                       ? "Switching to Assisted GPS (A-GPS) mode."
                       : "Switching to Standalone GPS (S-GPS) mode.");
    for (const QByteArray &command : modeCommands(settings, now))
        m_channel->SendCommand(command);

    // Set before the switch-on command goes out, because onCommandAnswered ignores its answer
    // while this is false.
    m_started = true;
    m_link->keepOpen(this);
    m_channel->SendCommand("AT_OGPS=1");
    emit startedChanged(true);
}

QList<QByteArray> GpsSession::modeCommands(const SessionSettings &settings, const QDateTime &now)
{
    switch (settings.mode) {
    case SessionSettings::Mode::Standalone:
        return {"AT_OGPSP=7,1"};
    case SessionSettings::Mode::Assisted:
        // With the APN "prointernet" the third command reads AT_OGPSCONT=1,"IP", "prointernet".
        return {clockCommand(now), "AT_OGPSP=7,2",
                "AT_OGPSCONT=1,\"IP\", \"" + quoted(settings.apn),
                "AT_OGPSLS=1,\"" + quoted(settings.suplServer)};
    case SessionSettings::Mode::None:
        break;
    }
    return {};
}

bool GpsSession::stop()
{
    if (!m_started || m_stopping)
        return false;
    // Set before anything is written or closed: a port lost in either step can lead back into
    // stop(), which then returns false instead of closing twice.
    m_stopping = true;
    if (m_control->isActive())
        m_channel->SendCommand("AT_OGPS=0");
    closeSession();
    return true;
}

bool GpsSession::stopWhenAnswered()
{
    if (!m_started || m_stopping)
        return false;
    m_stopping = true;
    m_data->setActive(false);
    if (m_control->isActive()) {
        // The session stays started and stopping until the wait's finished signal, connected in
        // the constructor, closes it.
        m_offWait->send({"AT_OGPS=0"});
    } else { // a port that went away takes no command
        closeSession();
        emit switchedOff(FinalResultWait::Outcome::PortLost, {});
    }
    return true;
}

void GpsSession::closeSession()
{
    // m_stopping stays true while both ports close, so a nested stop is still turned away. Both
    // flags are cleared before startedChanged, whose listeners then see an idle session.
    m_control->setActive(false);
    m_data->setActive(false);
    m_started = false;
    m_stopping = false;
    emit startedChanged(false);
    m_channel->log("Modem control and data ports closed.");
}

// Only "OK" switches the receiver on.
void GpsSession::onCommandAnswered(const QByteArray &command, const QByteArray &resultCode)
{
    // An answer that comes after the session has closed is ignored.
    if (m_started && command == "AT_OGPS=1" && resultCode != "OK")
        emit receiverRefused(resultCode);
}

// Sends no command, emits no signal of this class and leaves both session flags as they are.
void GpsSession::closePorts()
{
    m_control->setActive(false);
    m_data->setActive(false);
}

QByteArray GpsSession::clockCommand(const QDateTime &localTime)
{
    const QDate d = localTime.date();
    const QTime t = localTime.time();
    char text[32];
    // 5 March 2024, 09:07:02 gives AT+CCLK="24/03/05,09:07:02": 27 characters and the terminator,
    // which fit the 32 bytes.
    std::snprintf(text, sizeof text, "AT+CCLK=\"%02d/%02d/%02d,%02d:%02d:%02d\"", d.year() % 100,
                  d.month(), d.day(), t.hour(), t.minute(), t.second());
    return QByteArray(text);
}
