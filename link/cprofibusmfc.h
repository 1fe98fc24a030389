#pragma once
// PROFIBUS link: the program is the DP master of the supply's DP slave and exchanges a
// 16-byte output image and a 16-byte input image with it cyclically. The link's state
// exists once per program; objects of this class are its handle, and constructing one
// resets that state.
#include "link/cprofibussettings.h"

#include <QByteArray>
#include <QString>

class QObject;

class CProfibusMFC
{
public:
    CProfibusMFC();

    // Starts the master on the board with an all-zero output image; 0 or a system error
    // code. A board whose slave does not answer still counts as started.
    int Start(int board, int master, int slave);
    // Whether an error code of Start means that no master board (or no driver for it) is
    // there.
    static bool IsNoBoardError(int code);
    // The 16 input bytes and a line feed: count is 17.
    int Read(char *buffer, int size, int &count);
    // Sends nothing itself (the output image travels cyclically); reports 16 bytes.
    int Write(const char *buffer, int count, int &written);
    // Ends the exchange and waits for every thread of the master.
    int Close();

    static void Log(int flags, const QString &text);

    static void SetBaudIndex(int index);
    static void SetWindowHandle(QObject *window);
    // Whether the next start writes "ProfibusMFC.log" in the current folder.
    static void SetWriteLogFile(bool on);
    static void SetIdentNumber(quint16 identNumber);
    static void SetIntervals(const CProfibusIntervals &intervals);

    static void SetOutputImage(const QByteArray &image);
    static QByteArray InputImage();
};
