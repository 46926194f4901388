#pragma once

class Locator;
class Sharing;

// Hands the Locator's sessions to `sharing`: every chunk of the data port as
// received, and a fresh start (a line held dropped, a new track segment)
// when a session begins and when the modem came back during one. The same
// for the window and for --track.
void ShareSessions(Locator *locator, Sharing *sharing);
