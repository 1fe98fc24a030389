#pragma once
// What one answer line of a Morvel controller means to a running firmware flash, the CRC
// text its step-9 answer carries, the step names and the 128-byte parts of an image.
#include <QByteArray>
#include <QString>

struct MorvelFlashAnswer
{
    enum Kind {
        Other,        // nothing the flash waits for
        Refused,      // the line ends in NOK
        StepDone,     // ">FLSHFW: FLSHFW <step> OK"
        SizeAccepted, // ">FLSHSZ: FLSHSZ <size>" with exactly the announced size
        PartReceived, // ">FWPART: FWPART"
    };
    Kind kind = Other;
    int step = -1;

    // One line without its terminator; the address prefix does not matter.
    static MorvelFlashAnswer classify(const QByteArray &line, quint32 firmwareSize);
    // The eight hexadecimal digits after "CRC ", lower case; empty when there are none.
    static QString deviceCrc(const QString &text);
    // "0 Bootload mode ready" ... "10 Restart"; "Unknown Command" for other numbers.
    static QString stepText(int step);
    // The first count bytes of source, taken off it; fewer are filled up with zero bytes.
    static QByteArray takePart(QByteArray &source, int count);
};
