#pragma once
// Descriptor helpers shared by the simulator's transports: a stop event that wakes their
// poll loops, and writing that gives up when the stop event fires.
#include <QByteArray>

namespace SimulatorIo {

// A non-blocking eventfd; -1 on failure.
int createStopEvent();
// Makes the stop event readable for good.
void signalStop(int stopFd);
bool isStopped(int stopFd);

// Writes all bytes to a non-blocking descriptor, waiting while it is full; false when the
// descriptor fails or the stop event fires first.
bool writeAll(int fd, const QByteArray &bytes, int stopFd);

// Puts a descriptor into non-blocking mode.
bool setNonBlocking(int fd);

} // namespace SimulatorIo
