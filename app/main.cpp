#include "app/ErrorBox.h"
#include "app/GPSUnit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(QUARLEN_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quarlen-gps.svg")));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Finds where you are with the GPS receiver of a 3G modem."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption controlPort(
        QStringLiteral("control-port"),
        QStringLiteral("Serial device of the modem's AT command port (default COM5)."),
        QStringLiteral("device"));
    const QCommandLineOption dataPort(
        QStringLiteral("data-port"),
        QStringLiteral("Serial device on which the modem sends NMEA (default COM4)."),
        QStringLiteral("device"));
    parser.addOption(controlPort);
    parser.addOption(dataPort);
    parser.process(app);

    TMainForm form;
    form.setDevices(parser.value(controlPort), parser.value(dataPort));
    form.show();
    return app.exec();
}
