#pragma once

#include <QWidget>

#include <deque>

// The session so far, at most its last 30 minutes, one point a second:
// satellites in view and used (left scale) and the average signal of the
// used ones (right scale, dB-Hz).
class SkyHistory : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxPoints = 30 * 60;

    explicit SkyHistory(QWidget *parent = nullptr);

    // `averageSnr` -1 when no used satellite reports one.
    void addPoint(int inView, int used, int averageSnr);
    void clear();
    int points() const { return int(m_points.size()); }

    QSize sizeHint() const override { return {420, 90}; }
    QSize minimumSizeHint() const override { return {200, 60}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Point { int inView, used, averageSnr; };
    std::deque<Point> m_points;
};
