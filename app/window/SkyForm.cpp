// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SkyForm.h"

#include "app/window/OneLineLabel.h"
#include "app/window/PositionPanel.h"
#include "app/window/SharingLine.h"
#include "app/window/SignalBars.h"
#include "app/window/SkyHistory.h"
#include "app/window/SkyPalette.h"
#include "app/window/SkyPlot.h"
#include "app/window/WindowStatus.h"
#include "modem/ports/PortSettings.h"
#include "position/publish/Publisher.h"
#include "position/share/Sharing.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

// Builds the Satellites window and keeps it in step with the receiver. New data is only stored and
// marked in m_changed; refresh() then writes it to the widgets, called by m_repaint once a second
// while the window is shown, and at once when it is shown or a filter is toggled. A second timer,
// m_sample, runs for the length of a session, shown or hidden, and feeds the history. The filter
// boxes choose the satellites for the plot, the bars and the table, while the summary and the
// history count them all. The window's place and the filter are saved when it hides, and the
// filter also on each toggle.
const QString GeometryKey = QStringLiteral("SatellitesWindow/geometry");
// Holds the names of the systems switched off, not those shown, so a missing key shows every
// system.
const QString HiddenKey = QStringLiteral("SatellitesWindow/hiddenSystems");

// The legend: the four signal colours, filled and hollow, the system letters.
QString legendText()
{
    // Each swatch asks signalColour() for a sample value from its band, as the bars do for real
    // signals, so the legend follows a change of colours by itself. The hard space keeps the dot
    // and its text on one line.
    auto swatch = [](int snr, const QString &text) {
        return QStringLiteral("<span style=\"color:%1\">\u25cf</span>&nbsp;%2")
            .arg(SkyPalette::signalColour(snr).name(), text);
    };
    QStringList letters;
    for (int s = 0; s < SatelliteSystemCount; ++s)
        letters << QStringLiteral("%1&nbsp;%2")
                       .arg(SkyPalette::systemLetter(SatelliteSystem(s)))
                       .arg(SkyPalette::systemName(SatelliteSystem(s)));
    // The limits 20 and 35 are plain words here, and SignalBars draws its dashed lines at the same
    // two values: change them together.
    return QStringList({swatch(-1, QCoreApplication::translate("SkyForm", "not tracked")),
                        swatch(10, QCoreApplication::translate("SkyForm", "weak (below 20 dB-Hz)")),
                        swatch(30, QCoreApplication::translate("SkyForm", "fair (20–35)")),
                        swatch(40, QCoreApplication::translate("SkyForm", "strong (above 35)")),
                        QCoreApplication::translate("SkyForm",
                                                    "filled: used in the fix, hollow: not used")})
               .join(QStringLiteral(" &nbsp; "))
        + QStringLiteral("<br>") + letters.join(QStringLiteral(" &nbsp; "));
}

// One decimal, so 1.26 gives "HDOP 1.3"; no value gives an empty text, which summary() leaves out.
QString dop(const char *name, const std::optional<double> &value)
{
    return value ? QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(*value, 0, 'f', 1)
                 : QString();
}

// A negative value means unknown and leaves the cell blank; rebuildTable() passes -1 to get blank,
// right-aligned cells that showTable() fills afterwards.
QTableWidgetItem *numberItem(int value)
{
    auto *item = new QTableWidgetItem;
    if (value >= 0)
        item->setData(Qt::DisplayRole, value); // sorts as a number
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// "Position not known yet: G12, G16, R72" for the satellites the plot
// leaves out; empty when it leaves out none.
QString unplacedText(const std::vector<SkySatellite> &shown)
{
    QStringList names;
    for (const SkySatellite &s : shown)
        if (!SkyPlot::hasPlace(s))
            names << QStringLiteral("%1%2").arg(SkyPalette::systemLetter(s.system)).arg(s.prn);
    return names.isEmpty() ? QString()
                           : QCoreApplication::translate("SkyForm", "Position not known yet: %1")
                                 .arg(names.join(QStringLiteral(", ")));
}

// A satellite's row: its system and number.
int rowKey(const SkySatellite &s)
{
    // The system sits above the low 16 bits and the number within them, so keys stay distinct
    // while numbers are below 65536: system 1 with number 72 gives 65536 + 72 = 65608.
    return (int(s.system) << 16) | s.prn;
}

} // namespace

SkyForm::SkyForm(const QString &settingsFile, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_settingsFile(settingsFile)
    , m_repaint(this)
    , m_sample(this)
    , m_panel(new PositionPanel(this))
    , m_plot(new SkyPlot(this))
    , m_bars(new SignalBars(this))
    , m_history(new SkyHistory(this))
    , m_table(new QTableWidget(0, 6, this))
    , m_summary(new OneLineLabel(this))
    , m_age(new OneLineLabel(this))
    , m_unplaced(new QLabel(this))
    , m_sharing(new OneLineLabel(this))
{
    setObjectName(QStringLiteral("SkyForm"));
    setWindowTitle(tr("Satellites"));
    m_plot->setObjectName(QStringLiteral("skyPlot"));
    m_bars->setObjectName(QStringLiteral("signalBars"));
    m_history->setObjectName(QStringLiteral("skyHistory"));
    m_table->setObjectName(QStringLiteral("tblSatellites"));
    m_summary->setObjectName(QStringLiteral("lblSkySummary"));
    m_age->setObjectName(QStringLiteral("lblSkyAge"));
    m_unplaced->setObjectName(QStringLiteral("lblSkyUnplaced"));
    m_unplaced->setWordWrap(true);
    m_unplaced->hide();
    m_sharing->setObjectName(QStringLiteral("lblSharing"));
    // File names and addresses appear in this line; as plain text, a "<" in them is not taken for
    // markup.
    m_sharing->setTextFormat(Qt::PlainText);
    m_sharing->hide();

    // A long summary is cut, never widens the window; a new one is not
    // measured (see OneLineLabel).
    auto *legend = new QLabel(legendText(), this);
    legend->setObjectName(QStringLiteral("lblSkyLegend"));
    legend->setTextFormat(Qt::RichText);
    legend->setWordWrap(true);

    m_table->setHorizontalHeaderLabels(
        {tr("System"), tr("PRN"), tr("Elevation"), tr("Azimuth"), tr("SNR"), tr("Used")});
    m_table->setAccessibleName(tr("Satellites in view"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(0, Qt::AscendingOrder);

    auto *filters = new QHBoxLayout;
    filters->addWidget(new QLabel(tr("Show:"), this));
    // No settings file, or one that is no regular file: the defaults.
    std::optional<QSettings> settings;
    if (IsUsableSettingsFile(m_settingsFile))
        settings.emplace(m_settingsFile, QSettings::IniFormat);
    const QStringList hidden = settings ? settings->value(HiddenKey).toStringList() : QStringList();
    // Indexed by the value of SatelliteSystem, so the order must match the enum, and a new system
    // needs its name added here.
    static const char *const names[] = {"chkSkyGps",    "chkSkyGlonass", "chkSkyGalileo",
                                        "chkSkyBeiDou", "chkSkyQzss",    "chkSkySbas"};
    for (int s = 0; s < SatelliteSystemCount; ++s) {
        const QString name = SkyPalette::systemName(SatelliteSystem(s));
        auto *box = new QCheckBox(name, this);
        box->setObjectName(QLatin1String(names[s]));
        // Set before the signal is connected: otherwise unticking a box here would run
        // filterChanged(), which refreshes and saves, while m_filter is only partly filled and
        // m_diagnosis does not exist yet.
        box->setChecked(!hidden.contains(name));
        connect(box, &QCheckBox::toggled, this, &SkyForm::filterChanged);
        filters->addWidget(box);
        m_filter[std::size_t(s)] = box;
    }
    filters->addStretch();

    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_bars, 3);
    rightLayout->addWidget(m_history, 2);
    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_plot, 1);
    leftLayout->addWidget(m_unplaced);
    auto *pictures = new QSplitter(Qt::Horizontal, this);
    pictures->addWidget(left);
    pictures->addWidget(right);
    pictures->setStretchFactor(0, 2);
    pictures->setStretchFactor(1, 3);
    pictures->setChildrenCollapsible(false);
    auto *all = new QSplitter(Qt::Vertical, this);
    all->addWidget(pictures);
    all->addWidget(m_table);
    all->setStretchFactor(0, 3);
    all->setStretchFactor(1, 2);
    all->setChildrenCollapsible(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_panel);
    layout->addWidget(m_summary);
    layout->addWidget(m_age);
    layout->addWidget(all, 1);
    layout->addWidget(m_sharing);
    layout->addLayout(filters);
    layout->addWidget(legend);

    // Why there is no fix yet, and what to try, above the pictures: the
    // main window's status line at full length.
    m_diagnosis = new QLabel(this);
    m_diagnosis->setObjectName(QStringLiteral("lblDiagnosis"));
    m_diagnosis->setTextFormat(Qt::PlainText);
    m_diagnosis->setWordWrap(true);
    m_diagnosis->setFrameShape(QFrame::StyledPanel);
    m_diagnosis->setMargin(4);
    m_diagnosis->hide();
    // Placed by the summary's own index, so it lands right above the summary, below the panel. It
    // has to exist before the refresh() at the end, which writes to it.
    layout->insertWidget(layout->indexOf(m_summary), m_diagnosis);

    // The default size; restoreGeometry() leaves it alone when nothing was saved, as an empty
    // array is refused.
    resize(760, 640);
    if (settings)
        restoreGeometry(settings->value(GeometryKey).toByteArray());

    // Neither timer starts here: showEvent() starts this one and sessionStarted() the other.
    m_repaint.setInterval(1000);
    connect(&m_repaint, &QTimer::timeout, this, &SkyForm::refresh);
    m_sample.setInterval(1000);
    connect(&m_sample, &QTimer::timeout, this, &SkyForm::takeSample);
    m_changed = true;
    refresh();
}

SkyForm::~SkyForm()
{
    // Once this destructor is done, a hide event no longer reaches hideEvent() of this class, so a
    // window destroyed while shown is saved here. A hidden one was saved when it hid.
    if (isVisible())
        remember();
}

void SkyForm::showEpoch(const Epoch &epoch)
{
    m_panel->showEpoch(epoch);
    using Fix = SkyHistory::Fix;
    const int type = epoch.sky.fixType();
    // The order decides: a fix of quality 2 counts as differential even when it is also 3D, and
    // Plain is left for a fix whose type is neither 2 nor 3.
    m_fix = !epoch.fix                   ? Fix::None
        : epoch.fix->values.quality == 2 ? Fix::Differential
        : type == 3                      ? Fix::ThreeD
        : type == 2                      ? Fix::TwoD
                                         : Fix::Plain;
    showSky(epoch.sky);
}

// Stores only, so several reports within a second cost one redraw. Restarting m_sinceSeen makes
// ageText() count from the latest report.
void SkyForm::showSky(const SkyState &sky)
{
    m_sky = sky;
    m_changed = true;
    m_seen = true;
    m_sinceSeen.start();
}

// Drops the old satellites and history, so nothing from the session before passes for current. The
// first sample comes a second after the start.
void SkyForm::sessionStarted()
{
    m_sky.reset();
    m_fix = SkyHistory::Fix::None;
    m_seen = false;
    m_running = true;
    m_history->clear();
    m_panel->sessionStarted();
    m_changed = true;
    m_sample.start();
    // A hidden window is left alone: m_changed stays set, and showEvent() refreshes anyway.
    if (isVisible())
        refresh();
}

// m_sky is kept, so the last satellites stay in view, now with their age beside them.
void SkyForm::sessionEnded()
{
    m_running = false;
    m_sample.stop();
    m_changed = true;
    if (isVisible())
        refresh();
}

void SkyForm::showSharing(const Sharing *sharing)
{
    // The pointer is kept, not just used once: each refresh reads the counts through it again.
    // Null takes the sharing out of the line.
    m_shared = sharing;
    showSharingLine();
}

void SkyForm::showPublishing(const Publisher *publisher)
{
    m_publisher = publisher;
    showSharingLine();
}

// Its counts go on while the window is shown; the line follows each second.
void SkyForm::showSharingLine()
{
    const QString text = SharingLine(m_shared, m_publisher);
    if (m_sharing->text() != text) {
        m_sharing->setText(text);
        m_sharing->setToolTip(SharingTip(m_shared, m_publisher));
    }
    m_sharing->setVisible(!text.isEmpty());
}

void SkyForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Nothing was redrawn while the window was hidden, so everything is written now instead of at
    // the timer's first tick, a second later.
    m_changed = true;
    refresh();
    m_repaint.start();
}

void SkyForm::hideEvent(QHideEvent *event)
{
    m_repaint.stop();
    remember();
    QWidget::hideEvent(event);
}

// Takes the whole sky, whatever the filter. Without a new report since the last sample the same
// values go in again, so the history keeps its pace of one point a second.
void SkyForm::takeSample()
{
    m_history->addPoint(int(m_sky.satellites().size()), m_sky.usedCount(), m_sky.averageUsedSnr(),
                        m_fix);
    m_historyChanged = true; // painted with the next repaint
}

void SkyForm::filterChanged()
{
    m_changed = true;
    refresh();
    remember();
}

// The window's place and filter; a file that cannot be written leaves the
// window as it is, and it opens in its default place next time.
void SkyForm::remember() const
{
    if (!IsUsableSettingsFile(m_settingsFile))
        return;
    QStringList hidden;
    for (int s = 0; s < SatelliteSystemCount; ++s)
        if (!m_filter[std::size_t(s)]->isChecked())
            hidden << SkyPalette::systemName(SatelliteSystem(s));
    QSettings settings(m_settingsFile, QSettings::IniFormat);
    settings.setValue(GeometryKey, saveGeometry());
    settings.setValue(HiddenKey, hidden);
}

void SkyForm::refresh()
{
    // Everything down to the test of m_changed depends on time or on counts kept elsewhere, so it
    // runs at each call; the satellites below it are worked out again only after a change.
    showDiagnosis();
    m_panel->refresh();
    // The age is written only once the session has ended; while it runs the label is hidden and
    // its text does not matter.
    if (!m_running && m_age->text() != ageText())
        m_age->setText(ageText());
    m_age->setVisible(!m_running && m_seen);
    showSharingLine();
    if (m_historyChanged)
        m_history->update();
    m_historyChanged = false;
    if (!m_changed)
        return;
    m_changed = false;
    std::vector<SkySatellite> shown;
    for (const SkySatellite &s : m_sky.satellites())
        if (m_filter[std::size_t(s.system)]->isChecked())
            shown.push_back(s);
    m_plot->setSatellites(shown);
    m_bars->setSatellites(shown);
    const QString unplaced = unplacedText(shown);
    if (m_unplaced->text() != unplaced)
        m_unplaced->setText(unplaced);
    m_unplaced->setVisible(!unplaced.isEmpty());
    showTable(shown);
    // Counts all satellites, including those the filter hides, so its numbers can be higher than
    // the table's rows.
    const QString text = summary();
    if (m_summary->text() != text)
        m_summary->setText(text);
}

void SkyForm::showTable(const std::vector<SkySatellite> &shown)
{
    // The same satellites as shown now: each row is written in place through
    // its items, and only the cells whose text changes are touched, so the
    // table repaints those cells only, keeps its order (moving a row only
    // when its value in the sorted column changes) and a screen reader hears
    // of changes only.
    bool sameRows = int(shown.size()) == m_table->rowCount();
    // With as many rows as satellites, finding every key means the two sets are the same, provided
    // no satellite is listed twice.
    for (const SkySatellite &s : shown)
        sameRows = sameRows && m_rows.contains(rowKey(s));
    if (!sameRows)
        rebuildTable(shown);
    auto set = [](QTableWidgetItem *item, const QVariant &value) {
        if (item->data(Qt::DisplayRole) != value)
            item->setData(Qt::DisplayRole, value);
    };
    // An invalid QVariant empties the cell, so a signal that is lost does not leave its last
    // number behind.
    auto number = [](int value) { return value < 0 ? QVariant() : QVariant(value); };
    const QVariant unknown = QStringLiteral("\u2013"); // a place not known yet
    for (const SkySatellite &s : shown) {
        // Reached through the items, not by row number: writing to the sorted column can move the
        // row at once, and the items move along with it.
        const std::array<QTableWidgetItem *, 6> &items = m_rows[rowKey(s)];
        const bool placed = SkyPlot::hasPlace(s);
        set(items[0], SkyPalette::systemName(s.system));
        set(items[1], s.prn);
        set(items[2], placed ? number(s.elevation) : unknown);
        set(items[3], placed ? number(s.azimuth) : unknown);
        set(items[4], number(s.snr));
        set(items[5], s.used ? tr("Yes") : QString());
    }
}

// Other satellites than the rows hold: the rows are made again, in the
// user's order, and the selected satellite stays selected.
void SkyForm::rebuildTable(const std::vector<SkySatellite> &shown)
{
    const int current = m_table->currentRow();
    // Kept as text, since the items themselves are deleted below.
    const QString selected = current < 0
        ? QString()
        : m_table->item(current, 0)->text() + QLatin1Char(' ') + m_table->item(current, 1)->text();
    // With sorting on, setting an item in the sorted column could move its row in the middle of
    // the loop, and the remaining cells would land in another satellite's row.
    m_table->setSortingEnabled(false);
    // This deletes the old items, so the pointers in m_rows are dead from here and are cleared
    // straight after.
    m_table->setRowCount(0);
    m_rows.clear();
    m_table->setRowCount(int(shown.size()));
    for (int row = 0; row < int(shown.size()); ++row) {
        const SkySatellite &s = shown[std::size_t(row)];
        std::array<QTableWidgetItem *, 6> items = {new QTableWidgetItem, numberItem(s.prn),
                                                   numberItem(-1),       numberItem(-1),
                                                   numberItem(-1),       new QTableWidgetItem};
        items[0]->setData(Qt::DisplayRole, SkyPalette::systemName(s.system));
        for (int column = 0; column < 6; ++column)
            m_table->setItem(row, column, items[std::size_t(column)]);
        // The table owns the items from setItem() on; m_rows only points to them.
        m_rows.insert(rowKey(s), items);
    }
    // Sorts at once by the column and order the user chose. Elevation, azimuth and SNR are still
    // blank then; a sort by one of them settles as showTable() fills the cells.
    m_table->setSortingEnabled(true);
    if (selected.isEmpty())
        return;
    // Searched for after the sort, as the row may be a different one now; a satellite no longer
    // listed leaves nothing selected.
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (m_table->item(row, 0)->text() + QLatin1Char(' ') + m_table->item(row, 1)->text()
            == selected)
            m_table->selectRow(row);
}

QString SkyForm::summary() const
{
    const std::vector<SkySatellite> &all = m_sky.satellites();
    if (all.empty())
        return m_running ? tr("Waiting for the receiver to report satellites.")
                         : tr("No satellites: start a session to see them.");
    QStringList parts;
    parts << tr("%1 satellites in view, %2 used").arg(all.size()).arg(m_sky.usedCount());
    // A negative signal means there is none to report, so the part is left out.
    if (m_sky.bestSnr() >= 0)
        parts << tr("best signal %1 dB-Hz").arg(m_sky.bestSnr());
    if (m_sky.averageUsedSnr() >= 0)
        parts << tr("average of used %1 dB-Hz").arg(m_sky.averageUsedSnr());
    parts << (m_sky.fixType() == 3       ? tr("3D fix")
                  : m_sky.fixType() == 2 ? tr("2D fix")
                                         : tr("no fix"));
    QStringList dops;
    for (const QString &d :
         {dop("PDOP", m_sky.pdop()), dop("HDOP", m_sky.hdop()), dop("VDOP", m_sky.vdop())})
        if (!d.isEmpty())
            dops << d;
    if (!dops.isEmpty())
        parts << dops.join(QStringLiteral(", "));
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString SkyForm::ageText() const
{
    // Also guards the timer below, which showSky() starts together with setting m_seen.
    if (!m_seen)
        return QString();
    const qint64 seconds = m_sinceSeen.elapsed() / 1000;
    // Seconds are padded to two digits and minutes do not turn into hours: 125 seconds give
    // "2:05", 3900 give "65:00".
    return tr("last seen %1:%2 ago").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Shown while there is no fix: searching, silent ports, a refusal, a stop or
// a lost modem; a fix, or a tracking session that holds one, hides it. Shown
// with the window's own repaint, once a second.
void SkyForm::showStatus(const SearchState &state)
{
    using Phase = SearchState::Phase;
    // Tracking counts as holding a fix until the diagnosis says FixLost; only then does its text
    // come up.
    const bool fixHeld = state.phase == Phase::Idle || state.phase == Phase::Fixed
        || state.phase == Phase::Tracked
        || (state.phase == Phase::Tracking && state.diagnosis != SearchState::Diagnosis::FixLost);
    m_diagnosisText = fixHeld ? QString() : WindowStatus(state);
}

void SkyForm::showDiagnosis()
{
    if (m_diagnosis->text() != m_diagnosisText)
        m_diagnosis->setText(m_diagnosisText);
    // An empty text hides the whole frame, so no blank box stays above the summary.
    m_diagnosis->setVisible(!m_diagnosisText.isEmpty());
}
