#pragma once
// The GPIB link: one device on GPIB board 0 through the GPIB driver library. Every write
// notifies the window synchronously, and the window reads the answer before the write
// returns; a device that does not answer costs the read time-out of 100 ms.
#include "link/linkmessages.h"

#include <QString>
#include <QStringList>

class QObject;

class CIEEE488
{
public:
    static constexpr unsigned message = LinkNotification::Gpib;

    CIEEE488() = default;
    CIEEE488(const CIEEE488 &) = delete;
    CIEEE488 &operator=(const CIEEE488 &) = delete;

    // The window that receives the write notification.
    void SetWindow(QObject *window) { notifyWindow_ = window; }

    // secondaryAddress: 0 none, 96..126, or -1 for all. Returns 0 or the status word with
    // its error bit; descriptorOut (when given) receives the descriptor, 0 on failure.
    int Open(int board, int primaryAddress, int secondaryAddress, int *descriptorOut = nullptr);
    // Returns the status word, or 0 with count 0 when nothing could be read: a device that
    // sent nothing is no error.
    int Read(char *buffer, int size, int &count);
    // Returns the status word; the window has read the answer when it returns.
    int Write(const char *buffer, int count, int &written);
    // Returns 0, or 0x8000 when the device could not be taken offline (it stays open).
    int Close();

    int descriptor() const { return deviceDescriptor_; }

    // The text for a GPIB error code; empty above 28.
    static QString ErrorText(int code);
    // The lines of the window's GPIB error report for the last library call, in order; the
    // board is taken offline here unless descriptor is -1.
    static QStringList ErrorReport(int descriptor, const QString &functionName);

private:
    QObject *notifyWindow_ = nullptr;
    int deviceDescriptor_ = 0;
    int boardNumber_ = 0;
    int gpibPrimaryAddress_ = 5;
    int gpibSecondaryAddress_ = 0;
};
