#pragma once

#include "position/PositionFeed.h"

#include <QWidget>

#include <memory>

namespace Ui { class TMainForm; }
class CommandChannel;
class QFileDialog;
class GpsSession;
class ModemQuery;
class SerialPort;

// The one window: the mode choice, Start and Stop, the fix, the two logs.
// Its handlers are thin; the modem work is in modem/, the decoding in
// position/.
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
    void srDataRxData();
    void FormClose();

    void showSessionState(bool started);

    std::unique_ptr<Ui::TMainForm> m_ui;
    SerialPort *srControl;
    SerialPort *srData;
    CommandChannel *m_channel;
    GpsSession *m_session;
    ModemQuery *m_query;
    PositionFeed m_feed;
    QFileDialog *dlgSave;
};
