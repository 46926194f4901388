#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// quarlen-modem-sim run by a test: a modem on two pseudo-terminals, whose
// paths it prints first ("control /dev/pts/N", "data /dev/pts/M"). It ends
// when its standard input closes, which the destructor does.
class ModemSimulator
{
public:
    // Starts it with `options` and waits for both paths; started() says
    // whether they came.
    explicit ModemSimulator(const QStringList &options);
    ~ModemSimulator();

    bool started() const { return !control.isEmpty() && !data.isEmpty(); }
    // --control-port ... --data-port ...
    QStringList ports() const { return {"--control-port", control, "--data-port", data}; }

    QProcess process;
    QString control;
    QString data;
};
