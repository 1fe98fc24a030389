#pragma once
// The 16-byte PROFIBUS data images exchanged with the supply's interface module: the output
// image built from the set-value record, the standard input image read back into its fields,
// the count scaling of both and the 49-character text form that every view of an image uses.
#include "link/profibusinputvalues.h"
#include "link/profibussetvalues.h"

#include <QByteArray>
#include <QString>

class ProfibusImageCodec
{
public:
    enum { ImageSize = 16, FullScaleCount = 65535, BeamFullScaleCount = 61440 };

    // Every field takes only its own bits; nothing is clamped.
    static QByteArray buildOutputImage(const ProfibusSetValues &values);
    // Missing bytes of a short image read as 0.
    static ProfibusInputValues decodeInput(const QByteArray &image);

    // Each byte as two upper-case hexadecimal digits and a blank, one more blank after the
    // eighth byte; a short image is padded with zero bytes.
    static QString imageText(const QByteArray &image);

    // Set value or ramp rate to a count of the nominal value's magnitude, rounded to the
    // nearest count with halves away from zero; 0 when the nominal value is 0. Counts outside
    // 0..65535 are returned as they are: fitting them to the field is the caller's choice.
    static int scaledCount(double value, double nominal);
    // Monitor count to a value: count x nominal / 65535 (beam-supply layout: / 61440).
    static double monitorValue(quint16 count, double nominal);
    static double beamMonitorValue(quint16 count, double nominal);
};
