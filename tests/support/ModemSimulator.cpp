#include "tests/support/ModemSimulator.h"

#include "tests/support/FakeDevice.h"

ModemSimulator::ModemSimulator(const QStringList &options)
{
    process.start(QStringLiteral(QUARLEN_MODEM_SIM), options);
    if (!process.waitForStarted(10000))
        return;
    WaitUntil([&] {
        while (process.canReadLine()) {
            const QStringList words = QString::fromLocal8Bit(process.readLine()).trimmed().split(' ');
            if (words.value(0) == "control")
                control = words.value(1);
            if (words.value(0) == "data")
                data = words.value(1);
        }
        return started();
    });
}

ModemSimulator::~ModemSimulator()
{
    process.closeWriteChannel();
    if (!process.waitForFinished(10000))
        process.kill();
}
