// SPDX-License-Identifier: GPL-3.0-or-later
#include "modem/session/SessionSharing.h"

#include "modem/session/Locator.h"
#include "position/publish/Publisher.h"
#include "position/share/Sharing.h"

// Wires the Locator's signals straight to member functions of the receiving objects; nothing else
// is kept here. Both functions only connect, so a second call for the same pair would deliver
// every event twice.
void ShareSessions(Locator *locator, Sharing *sharing)
{
    QObject::connect(locator, &Locator::sentencesRead, sharing, &Sharing::feed);
    QObject::connect(locator, &Locator::epochEnded, sharing, &Sharing::addEpoch);
    QObject::connect(locator, &Locator::sessionStarted, sharing, &Sharing::restart);
    QObject::connect(locator, &Locator::reconnected, sharing, &Sharing::restart);
    QObject::connect(locator, &Locator::sessionEnded, sharing, &Sharing::flush);
}

void PublishSessions(Locator *locator, Publisher *publisher)
{
    QObject::connect(locator, &Locator::epochEnded, publisher, &Publisher::addEpoch);
}
