// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/PositionPanel.h"

#include "app/window/OneLineLabel.h"
#include "position/nmea/Coordinates.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Stands in for a value that is not known, so that its place is not simply blank.
const QString None = QStringLiteral("\u2013");

// Pads with a zero: 5 becomes "05", and 12 stays "12".
QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

// Builds the grid of captions and values and the two buttons beside it. The values must exist
// before m_ofFix and fitWidestTexts use them.
PositionPanel::PositionPanel(QWidget *parent)
    : QFrame(parent)
    , m_openUrl(PositionActions::systemOpener())
{
    setObjectName(QStringLiteral("positionPanel"));
    setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    m_position = value(grid, "lblPanelPosition", tr("Position:"), 0, 0);
    m_time = value(grid, "lblPanelTime", tr("Time:"), 0, 1);
    m_age = value(grid, "lblPanelAge", tr("Age:"), 0, 2);
    m_fixType = value(grid, "lblPanelFix", tr("Fix:"), 1, 0);
    m_satellites = value(grid, "lblPanelSatellites", tr("Satellites:"), 1, 1);
    m_accuracy = value(grid, "lblPanelAccuracy", tr("Accuracy:"), 1, 2);
    m_altitude = value(grid, "lblPanelAltitude", tr("Altitude:"), 2, 0);
    m_speed = value(grid, "lblPanelSpeed", tr("Speed:"), 2, 1);
    // The values taken from the last fix, which are greyed while that fix is from an earlier
    // session. Fix type and satellites are missing here because they come from the latest epoch.
    m_ofFix = {m_position, m_time, m_age, m_accuracy, m_altitude, m_speed};
    fitWidestTexts();
    // The value columns as laid out by value(): 2 * column + 1 for columns 0 to 2. Spare width
    // goes to them and not to the captions.
    for (int column : {1, 3, 5})
        grid->setColumnStretch(column, 1);

    m_copy = new QPushButton(tr("Copy position"), this);
    m_copy->setObjectName(QStringLiteral("btnCopyPosition"));
    m_copy->setToolTip(tr("Put the position in decimal degrees on the clipboard"));
    m_map = new QPushButton(tr("Open in map"), this);
    m_map->setObjectName(QStringLiteral("btnOpenMap"));
    m_map->setToolTip(tr("Show the position on OpenStreetMap in the web browser"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_copy);
    buttons->addWidget(m_map);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    // The fix can be dereferenced because refresh enables the button only when there is one with a
    // valid position, and nothing here clears m_fix again. The map button relies on the same.
    connect(m_copy, &QPushButton::clicked, this,
            [this] { PositionActions::copyPosition(*m_fix->fix); });
    connect(m_map, &QPushButton::clicked, this,
            [this] { PositionActions::openMap(*m_fix->fix, m_openUrl, window()); });
    refresh();
}

// A caption and its value at `row`, in the `column`th pair of columns.
QLabel *PositionPanel::value(QGridLayout *grid, const char *name, const QString &caption, int row,
                             int column)
{
    // Caption and value share a pair of grid columns: for column 2 they are 4 and 5.
    auto *label = new QLabel(caption, this);
    auto *text = new OneLineLabel(this);
    text->setObjectName(QLatin1String(name));
    label->setBuddy(text);
    grid->addWidget(label, row, 2 * column);
    grid->addWidget(text, row, 2 * column + 1);
    return text;
}

// Each value as wide as its widest text in the user's language, so that no
// text is cut; the window is as wide as they are together.
void PositionPanel::fitWidestTexts()
{
    // The samples must be built with the same patterns and number formats as the texts they stand
    // for. Whoever changes a text in the functions below has to change its sample here.
    const QLocale locale;
    auto number = [&](double value, int decimals) { return locale.toString(value, 'f', decimals); };
    // Two-digit month and day make the sample date a wide one. The C locale gets the form timeText
    // writes there.
    const QString date = locale.language() == QLocale::C
        ? QStringLiteral("0000-00-00")
        : locale.toString(QDate(2000, 12, 28), QLocale::ShortFormat);
    const std::pair<QLabel *, QStringList> widest[] = {
        {m_position, {QStringLiteral("-00.000000, -000.000000")}},
        {m_time, {tr("%1 %2 UTC").arg(date, QStringLiteral("00:00:00"))}},
        {m_age, {tr("%L1 min %L2 s ago").arg(59).arg(59)}},
        {m_fixType, {tr("No fix"), QStringLiteral("3D") + tr(", differential")}},
        {m_satellites, {tr("%L1 used of %L2 in view").arg(88).arg(88)}},
        {m_accuracy,
         {tr("\u00b1%1 m, from the receiver").arg(number(88.8, 1)),
          tr("\u00b1%1 m, estimate").arg(number(88.8, 1))}},
        {m_altitude, {tr("%1 m").arg(number(-8888.8, 1))}},
        {m_speed,
         {tr("%1 km/h").arg(number(888.8, 1)) + tr(", course %1\u00b0").arg(number(358, 0))}},
    };
    // Takes the widest sample of each label and adds the label's own minimum, which is its margins
    // and one pixel. Samples of 180 and 200 pixels on a label without margins give 201.
    for (const auto &[label, texts] : widest) {
        int width = 0;
        for (const QString &text : texts)
            width = std::max(width, label->fontMetrics().horizontalAdvance(text));
        label->setMinimumWidth(width + label->minimumSizeHint().width());
    }
}

// Only stores; the labels change at the next refresh. An epoch without a fix replaces m_latest but
// leaves m_fix and its clock alone, so the last known position stays on show while its age grows.
void PositionPanel::showEpoch(const Epoch &epoch)
{
    m_latest = epoch;
    if (epoch.hasFix()) {
        m_fix = epoch;
        m_sinceFix.start();
        m_earlier = false;
    }
    m_changed = true;
}

// Forgets the latest epoch but keeps the last fix, marked as an earlier one until showEpoch gets a
// new fix. Without any fix there is nothing to mark.
void PositionPanel::sessionStarted()
{
    m_latest = Epoch();
    m_earlier = m_fix.has_value();
    m_changed = true;
}

void PositionPanel::write(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

void PositionPanel::refresh()
{
    // The age moves on with the clock and is written at each call; the rest waits for m_changed.
    // The age on screen therefore advances only as often as refresh is called.
    write(m_age, ageText());
    if (!m_changed)
        return;
    m_changed = false;
    // Null until the first fix, so the uses below test it first.
    const TGPSInfo *fix = m_fix ? &*m_fix->fix : nullptr;
    const bool onMap = fix && ValidPosition(fix->Latitude, fix->Longitude);
    write(m_position,
          onMap ? QString::fromStdString(DecimalPosition(fix->Latitude, fix->Longitude)) : None);
    write(m_time, timeText());
    write(m_fixType, fixTypeText());
    write(m_satellites, satellitesText());
    // The count from GGA is given here because the label may show the one from GSA, and the two
    // can differ.
    m_satellites->setToolTip(m_latest.fix && m_latest.fix->values.satellites
                                 ? tr("The receiver says it used %L1 satellites for this fix (the "
                                      "count in its GGA sentence).")
                                       .arg(*m_latest.fix->values.satellites)
                                 : QString());
    write(m_accuracy, accuracyText());
    m_accuracy->setToolTip(accuracyTip());
    write(m_altitude,
          fix && fix->values.altitude
              ? tr("%1 m").arg(QLocale().toString(*fix->values.altitude, 'f', 1))
              : None);
    write(m_speed, speedText());
    // A disabled label is drawn greyed; the first fix of the new session restores it.
    for (QLabel *label : m_ofFix)
        label->setEnabled(!m_earlier);
    m_copy->setEnabled(onMap);
    m_map->setEnabled(onMap);
}

QString PositionPanel::fixTypeText() const
{
    // Looks at the latest epoch, not at the last fix: this can say "No fix" while an older
    // position is still shown.
    if (!m_latest.fix)
        return tr("No fix");
    const int type = m_latest.sky.fixType();
    // A fix whose type is neither 2 nor 3, as when no GSA sentence told it, is called just "Fix".
    QString text = type == 3 ? QStringLiteral("3D") : type == 2 ? QStringLiteral("2D") : tr("Fix");
    if (m_latest.fix->values.quality == 2)
        text += tr(", differential");
    return text;
}

// Used by the receiver's GSA sentences; without them, its GGA's count.
QString PositionPanel::satellitesText() const
{
    const SkyState &sky = m_latest.sky;
    int used = sky.usedCount();
    // With fix type 0, a GGA count of 7 and 11 satellites in view the text is "7 used of 11 in
    // view". With any other type the GGA count is ignored.
    if (sky.fixType() == 0 && m_latest.fix && m_latest.fix->values.satellites)
        used = *m_latest.fix->values.satellites;
    return tr("%L1 used of %L2 in view").arg(used).arg(sky.satellites().size());
}

// The receiver's own, from GST; or else an estimate from HDOP.
QString PositionPanel::accuracyText() const
{
    if (!m_fix)
        return None;
    if (m_fix->horizontalError)
        return tr("\u00b1%1 m, from the receiver")
            .arg(QLocale().toString(*m_fix->horizontalError, 'f', 1));
    // HDOP has no unit; HdopMetres turns it into metres. Were that 5, an HDOP of 1.2 would show as
    // 6.0 m.
    const std::optional<double> hdop = this->hdop();
    return hdop ? tr("\u00b1%1 m, estimate").arg(QLocale().toString(*hdop * HdopMetres, 'f', 1))
                : None;
}

// Tests the same conditions in the same order as accuracyText, so that the tip explains the number
// shown. Change the two together.
QString PositionPanel::accuracyTip() const
{
    if (!m_fix)
        return QString();
    if (m_fix->horizontalError)
        return tr("The receiver's own estimate of its error (one standard deviation), from its GST "
                  "sentence.");
    const std::optional<double> hdop = this->hdop();
    return hdop
        ? tr("A rough estimate: HDOP %1 \u00d7 %2 m. The receiver sent no error of its own (GST).")
              .arg(QLocale().toString(*hdop, 'f', 1), QLocale().toString(HdopMetres, 'f', 0))
        : QString();
}

// The fix's HDOP: its GGA's, or else its GSA's.
std::optional<double> PositionPanel::hdop() const
{
    // Needs a fix: both callers return early when m_fix is empty. The result is still empty if
    // neither source has a value.
    return m_fix->fix->values.hdop ? m_fix->fix->values.hdop : m_fix->sky.hdop();
}

QString PositionPanel::timeText() const
{
    if (!m_fix || !m_fix->time)
        return None;
    const UtcTime &t = *m_fix->time;
    const QString time =
        QStringLiteral("%1:%2:%3").arg(twoDigits(t.hour), twoDigits(t.minute), twoDigits(t.second));
    // A time without a date is shown alone; no date is made up from the computer's clock.
    if (!m_fix->date)
        return tr("%1 UTC").arg(time);
    // The date as the user's locale writes it; ISO 8601 in the C locale.
    const QLocale locale;
    const QString date = locale.language() == QLocale::C
        ? QStringLiteral("%1-%2-%3")
              .arg(m_fix->date->year)
              .arg(twoDigits(m_fix->date->month), twoDigits(m_fix->date->day))
        : locale.toString(QDate(m_fix->date->year, m_fix->date->month, m_fix->date->day),
                          QLocale::ShortFormat);
    return tr("%1 %2 UTC").arg(date, time);
}

QString PositionPanel::speedText() const
{
    if (!m_fix || !m_fix->speed)
        return None;
    // Metres per second times 3.6 is km/h: 10 gives "36.0 km/h". The course is added only to a
    // known speed; without a speed the dash stands alone.
    QString text = tr("%1 km/h").arg(QLocale().toString(*m_fix->speed * 3.6, 'f', 1));
    if (m_fix->course)
        text += tr(", course %1\u00b0").arg(QLocale().toString(*m_fix->course, 'f', 0));
    return text;
}

QString PositionPanel::ageText() const
{
    if (!m_fix)
        return None;
    // Whole seconds, rounded down: 59,999 ms is still "59 s ago", and 125 s becomes "2 min 5 s
    // ago". The timer is started together with m_fix, so the test above also keeps an unstarted
    // timer from being read.
    const qint64 seconds = m_sinceFix.elapsed() / 1000;
    if (seconds < 60)
        return tr("%L1 s ago").arg(seconds);
    return tr("%L1 min %L2 s ago").arg(seconds / 60).arg(seconds % 60);
}
