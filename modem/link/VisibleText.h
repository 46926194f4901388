// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Text a device sent, as it may be shown on a screen: decoded as UTF-8, with
// every character that would act instead of showing made visible, so that
// nothing a device sends can move a terminal's cursor, recolour or clear it,
// or turn the rest of a line around.
//
// Control characters U+0000 to U+001F (but tab) and DEL become their Unicode
// control pictures ("␛" for ESC, "␇" for BEL); C1 controls, the
// bidirectional embeddings, overrides, isolates and marks (U+202A to U+202E,
// U+2066 to U+2069, U+200E, U+200F, U+061C) and the line and paragraph
// separators become "�", as does every byte that is not UTF-8. Each character
// is replaced by exactly one, so positions in the text stay where they were.
QString VisibleText(const QByteArray &bytes);
