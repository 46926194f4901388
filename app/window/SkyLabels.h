// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

// Where the sky plot puts each satellite's system letter: beside its disc,
// up and to the right when there is room, or else at the first of the other
// places around the disc (closest first) where the letter covers no disc,
// no other letter and nothing fixed in the picture (the compass letters, the
// rings' labels), inside the picture. A letter with no such place is left
// out; its disc still shows the number, and the table the system.
namespace SkyLabels {

// `centres` the discs' centres, each of radius `radius`; `sizes` the size of
// each disc's letter. Returns a rectangle for each letter, a null one for a
// letter left out. Crowded discs choose first, so a disc in a cluster gets a
// place before its lonely neighbours take the free room around it.
std::vector<QRectF> place(const std::vector<QPointF> &centres, qreal radius,
                          const std::vector<QSizeF> &sizes, const std::vector<QRectF> &fixed,
                          const QRectF &bounds);

// Whether `rect` comes into the disc at `centre` of `radius`.
bool covers(const QRectF &rect, const QPointF &centre, qreal radius);

} // namespace SkyLabels
