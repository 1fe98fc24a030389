#pragma once
// The four controllers #0..#3 of a Morvel cathode supply on one SimulatedDevice: registers
// per controller ("#1 >S0 ?" -> "#1 >S0:500"; sets store silently), and the bootloader's
// flash protocol (restart, size, numbered steps, 128-byte parts, the CRC of the written
// image). Test knobs make a controller refuse a step, echo another size or report another CRC.
#include "support/simulateddevice.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <array>

class SimulatedMorvel
{
public:
    explicit SimulatedMorvel(SimulatedDevice &device); // installs its line handler

    void setValue(int address, const QString &name, const QString &value);
    QString value(int address, const QString &name) const;

    // Flash knobs.
    void refuseStep(int step);               // answers "FLSHFW <step> NOK"
    void setSizeEcho(quint32 size);          // echoes this size in place of the announced one
    void setReportedCrc(const QString &crc); // in place of the CRC of the received image
    void setRevisionAfterRestart(const QString &cfr); // CFR of the flashed controller after step 10
    QByteArray receivedImage() const;                 // the parts received, zero fill included
    int partCount() const;

private:
    std::optional<QStringList> answer(const QByteArray &line);
    QStringList flashAnswer(int address, const QString &command, const QByteArray &line);

    mutable QMutex mutex_;
    std::array<QHash<QString, QString>, 4> registers_;
    int refusedStep_ = -1;
    qint64 sizeEcho_ = -1;
    QString reportedCrc_;
    QString revisionAfterRestart_;
    quint32 announcedSize_ = 0;
    QByteArray image_;
    int parts_ = 0;
};
