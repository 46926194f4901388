// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTcpServer>

#include <functional>
#include <utility>

// A QTcpServer that hands each new connection on as its bare descriptor,
// for a client that QTcpSocket would close when it has shut down its own
// sending side.
class TcpListener : public QTcpServer
{
public:
    using Take = std::function<void(int descriptor)>;

    explicit TcpListener(Take take, QObject *parent = nullptr)
        : QTcpServer(parent)
        , m_take(std::move(take))
    { }

protected:
    void incomingConnection(qintptr descriptor) override { m_take(int(descriptor)); }

private:
    Take m_take;
};
