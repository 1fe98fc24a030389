#pragma once
// A pseudo-terminal pair in raw mode: the program under test opens slavePath() like a serial
// port; the test talks through the master descriptor. The slave stays open here as well, so
// the master never sees a hang-up while the program closes and reopens its end.
#include <QString>

class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isOpen() const { return master >= 0; }
    int masterFd() const { return master; }
    QString slavePath() const { return path; }

private:
    int master = -1;
    int slave = -1;
    QString path;
};
