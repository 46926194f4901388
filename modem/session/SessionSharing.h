// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Locator;
class Publisher;
class Sharing;

// Hands the Locator's sessions to `sharing`: the whole sentences of every
// chunk, every epoch, and a new track segment when a session begins and when
// the modem came back during one. The same for the window and for --track.
void ShareSessions(Locator *locator, Sharing *sharing);

// Hands every epoch of the Locator's sessions to `publisher`.
void PublishSessions(Locator *locator, Publisher *publisher);
