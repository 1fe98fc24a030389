#pragma once
// A window whose link opens straight on a simulated device's pseudo-terminal at 115200 Bd,
// CR+LF kept as the terminator whatever arrives, so a test drives the window against the
// device through its real send and receive path.
#include <QString>

template <typename Window> class PtyLinkedWindow : public Window
{
public:
    using Window::Window;
    bool open(const QString &port)
    {
        this->SaveTerminator(0);
        this->receiveCutter.setTerminatorFixed(true);
        this->driver.SetWindowHandle(this);
        return this->driver.ConnectRS232(port, 115200, 8, 0, 0, 0);
    }
    void close() { this->driver.Disconnect(); }
};
