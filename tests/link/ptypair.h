#pragma once
// A pseudo-terminal pair for serial tests: the program opens `port()`, the test plays the
// device on the master side.
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

class PtyPair
{
public:
    PtyPair()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            return;
        termios tio{};
        ::tcgetattr(master_, &tio);
        cfmakeraw(&tio);
        ::tcsetattr(master_, TCSANOW, &tio);
        port_ = QString::fromLocal8Bit(::ptsname(master_));
    }
    ~PtyPair()
    {
        if (master_ >= 0)
            ::close(master_);
    }
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isValid() const { return !port_.isEmpty(); }
    QString port() const { return port_; }
    int master() const { return master_; }

    void send(const QByteArray &bytes) const
    {
        ::write(master_, bytes.constData(), size_t(bytes.size()));
    }

    // Everything the program wrote, collected until `expected` bytes came or nothing more
    // arrived for quietMs.
    QByteArray receive(int expected = -1, int quietMs = 150) const
    {
        QByteArray out;
        for (;;) {
            if (expected >= 0 && out.size() >= expected)
                return out;
            pollfd pfd{master_, POLLIN, 0};
            if (::poll(&pfd, 1, quietMs) <= 0)
                return out;
            char buffer[8192];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0)
                return out;
            out.append(buffer, int(n));
        }
    }

private:
    int master_ = -1;
    QString port_;
};
