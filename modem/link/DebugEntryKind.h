// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What one entry of the debug log is.
enum class DebugEntryKind {
    Status,  // a line of the program's own ("Modem control and data ports opened.")
    Command, // "> " + a command sent to the modem
    Answer,  // a chunk of the modem's answer, trimmed
};
