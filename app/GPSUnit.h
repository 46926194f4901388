#pragma once

#include "position/nmea.h"

#include <QWidget>

#include <memory>

namespace Ui { class TMainForm; }
class Locator;
class QFileDialog;

// The one window: the mode choice, Start and Stop, the fix, the two logs.
// Its handlers are thin: the session, the queries and the feed are one
// Locator (modem/), which the window drives and listens to.
class TMainForm : public QWidget
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // Replaces the default device names ("COM5", "COM4"); empty keeps them.
    void setDevices(const QString &control, const QString &data);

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
    void rbStandaloneChange();
    void rbAssistedChange();
    void FormClose();

    void showFix(const TGPSInfo &fix);
    void showSessionState(bool started);
    void showQueryState(bool running);

    std::unique_ptr<Ui::TMainForm> m_ui;
    Locator *m_locator;
    QFileDialog *dlgSave;
};
