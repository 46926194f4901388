// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SkyLabels.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace SkyLabels {

namespace {

    // The directions tried around a disc, in degrees counterclockwise from the
    // right: up and to the right first, then the others from near to far.
    constexpr qreal Directions[] = {45,    22.5,  67.5, 0,     90,  135,  -45,    112.5,
                                    -22.5, 157.5, 180,  -67.5, -90, -135, -112.5, -157.5};

} // namespace

bool covers(const QRectF &rect, const QPointF &centre, qreal radius)
{
    const qreal dx = centre.x() - std::clamp(centre.x(), rect.left(), rect.right());
    const qreal dy = centre.y() - std::clamp(centre.y(), rect.top(), rect.bottom());
    return dx * dx + dy * dy < radius * radius;
}

std::vector<QRectF> place(const std::vector<QPointF> &centres, qreal radius,
                          const std::vector<QSizeF> &sizes, const std::vector<QRectF> &fixed,
                          const QRectF &bounds)
{
    const std::size_t n = centres.size();
    std::vector<QRectF> labels(n);
    // A letter keeps a pixel clear of what is around it.
    const qreal clear = 1;

    // The crowded first: by the number of discs near each.
    std::vector<int> near(n, 0);
    const qreal reach = 4 * radius;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (i != j && QLineF(centres[i], centres[j]).length() < reach)
                ++near[i];
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return near[a] > near[b]; });

    auto fits = [&](const QRectF &r) {
        if (!bounds.contains(r))
            return false;
        const QRectF wide = r.adjusted(-clear, -clear, clear, clear);
        for (const QPointF &c : centres)
            if (covers(wide, c, radius))
                return false;
        for (const QRectF &f : fixed)
            if (wide.intersects(f))
                return false;
        for (const QRectF &l : labels)
            if (!l.isNull() && wide.intersects(l))
                return false;
        return true;
    };
    for (std::size_t i : order) {
        const QSizeF size = sizes[i];
        // Beside the disc, then a little further out.
        for (qreal gap : {clear + 1, clear + 1 + radius * 0.6}) {
            for (qreal degrees : Directions) {
                const qreal a = qDegreesToRadians(degrees);
                const QPointF u(std::cos(a), -std::sin(a));
                // So far out along `u` that the whole rectangle clears the disc.
                const qreal half =
                    std::abs(u.x()) * size.width() / 2 + std::abs(u.y()) * size.height() / 2;
                const QPointF at = centres[i] + u * (radius + gap + half);
                const QRectF r(at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(),
                               size.height());
                if (fits(r)) {
                    labels[i] = r;
                    break;
                }
            }
            if (!labels[i].isNull())
                break;
        }
    }
    return labels;
}

} // namespace SkyLabels
