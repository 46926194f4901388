// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/SaveFolder.h"
#include "position/nmea/TGPSInfo.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TMainForm;
}
class Locator;
class LogStore;
class QAction;
class QFileDialog;
class Publisher;
class Sharing;
class SentenceLog;
class SkyForm;
class StatusLabel;

// The one window: the mode choice, Start and Stop, the fix, the two logs.
// Its handlers are thin: the session, the queries and the feed are one
// Locator (modem/), which the window drives and listens to.
class TMainForm : public QWidget
{
    Q_OBJECT

public:
    // `settingsFile` is where the modem ports chosen in the window are
    // remembered (DefaultSettingsFile() for the program); empty remembers
    // nothing. A choice remembered there replaces the default device names.
    explicit TMainForm(QWidget *parent = nullptr, const QString &settingsFile = QString());
    ~TMainForm() override;

    // Replaces the device names for this run, without remembering them (the
    // command line's); for an empty name the remembered one, or else the
    // default, as SessionPorts() picks them.
    void setDevices(const QString &control, const QString &data);
    // The modem behind the window, for what the command line adds to its sessions.
    Locator *locator() const { return m_locator; }
    // What the command line shares, for the Satellites window to show.
    void showSharing(const Sharing *sharing);
    // A line below the status in its tooltip (where the fixes are published).
    void setStatusNote(const QString &note);
    // Where the fixes are published, for the Satellites window to show.
    void showPublishing(const Publisher *publisher);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void btnStartClick();
    void btnStopClick();
    void btnClearClick();
    void btnExportClick();
    void btnGetModemCapabilitiesClick();
    void getModemInfoClick();
    void btnModemPortsClick();
    void btnSkyClick();
    void btnTrackClick();
    void saveSentencesClick();
    void rbStandaloneChange();
    void rbAssistedChange();
    void FormClose();

    // Shows the dialog; `save` writes the file and returns its line count.
    void saveLog(QFileDialog &dialog, const std::function<std::size_t(const QString &)> &save);
    void showSessionState(bool started);
    void showQueryState(bool running);

    std::unique_ptr<Ui::TMainForm> m_ui;
    Locator *m_locator;
    QFileDialog *dlgSave;
    QString m_settingsFile;
    SkyForm *m_sky;
    StatusLabel *m_status;                    // lblStatus's text
    std::unique_ptr<SentenceLog> m_sentences; // the data port's whole sentences, for saving
    QAction *m_saveSentences;
    SaveFolder m_saveFolder;
};
