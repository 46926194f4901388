#pragma once

#include <QLabel>

// A label of one line whose size does not follow its text: a new text
// repaints the line and nothing else, where a plain label would have the
// whole window laid out again. A text wider than the label is cut.
class OneLineLabel : public QLabel
{
    Q_OBJECT

public:
    explicit OneLineLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
