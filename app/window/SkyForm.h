// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/SkyHistory.h"
#include "modem/session/SearchStatus.h"
#include "position/Epoch.h"
#include "position/SkyState.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class PositionPanel;
class SignalBars;
class SkyPlot;
class Publisher;
class Sharing;

// The "Satellites" window: the fix at the top, the sky plot, the signal bars with the session's
// history under them, the table of satellites (the way in for a screen
// reader), the satellites whose place is not known yet, a summary line, a legend and a filter by
// system. It stays open beside the main window while sessions come and go; after a session the last
// picture stays, marked with its age.
//
// It repaints at most once a second, the rate at which a receiver sends its
// satellites, only while shown, and only the parts whose content changed; the
// history takes one point a second while a session runs, shown or not.
class SkyForm : public QWidget
{
    Q_OBJECT

public:
    // The window's place, size and filter are remembered in `settingsFile`
    // (an ini file; empty remembers nothing).
    explicit SkyForm(const QString &settingsFile, QWidget *parent = nullptr);
    ~SkyForm() override;

    // What the program shares, said under the table while it lasts
    // (lblSharing); nullptr or nothing to share hides the line.
    void showSharing(const Sharing *sharing);
    // Where the fixes are published, for the same line.
    void showPublishing(const Publisher *publisher);
    // A receiver cycle: its fix for the panel and the history, its sky for the rest.
    void showEpoch(const Epoch &epoch);
    void showSky(const SkyState &sky);
    void sessionStarted();
    void sessionEnded();
    // The session's search status: while there is no fix, why and what to try.
    void showStatus(const SearchState &state);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refresh();
    void takeSample();
    void filterChanged();
    void remember() const;
    void showTable(const std::vector<SkySatellite> &shown);
    void rebuildTable(const std::vector<SkySatellite> &shown);
    QString summary() const;
    QString ageText() const;
    void showSharingLine();

    QString m_settingsFile;
    SkyState m_sky;
    bool m_changed = false;        // a sky or filter not shown yet
    bool m_historyChanged = false; // a sample not painted yet
    bool m_running = false;
    bool m_seen = false;       // a sky arrived in this session (or the last)
    QElapsedTimer m_sinceSeen; // since the last sky arrived
    QTimer m_repaint;          // once a second while shown
    QTimer m_sample;           // once a second during a session

    PositionPanel *m_panel;
    SkyPlot *m_plot;
    SignalBars *m_bars;
    SkyHistory *m_history;
    QTableWidget *m_table;
    QHash<int, std::array<QTableWidgetItem *, 6>> m_rows; // a row's items, by system and number
    QLabel *m_summary;
    QLabel *m_age;
    QLabel *m_unplaced; // the satellites the plot leaves out
    QLabel *m_sharing;  // what is shared
    QPointer<const Sharing> m_shared;
    QPointer<const Publisher> m_publisher;
    SkyHistory::Fix m_fix = SkyHistory::Fix::None; // of the latest cycle, for the history
    std::array<QCheckBox *, SatelliteSystemCount> m_filter {};

    void showDiagnosis();
    QLabel *m_diagnosis;     // the status while there is no fix
    QString m_diagnosisText; // shown with the next repaint
};
