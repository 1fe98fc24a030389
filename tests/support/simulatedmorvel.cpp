/*
 * Plays a bus of devices at addresses 0 to 3 that accept a firmware image over a line protocol. It
 * installs itself as the device's line handler and never returns std::nullopt, so it answers every
 * line and the device's own checks, handlers and registers stay unused; respond still records
 * lines and onWire still applies checksums. answer lets flashAnswer take the flash commands first
 * and treats anything else as a query or set of per-address text registers. FLSHSZ restarts the
 * image, FWPART lines append to it, and the FLSHFW steps report progress, with the test setters
 * changing those answers. State is guarded by its own mutex.
 */
#include "support/simulatedmorvel.h"

#include "link/firmwarecrc32.h"

#include <QRegularExpression>

SimulatedMorvel::SimulatedMorvel(SimulatedDevice &device)
{
    // The lambda captures this, so this object must outlive any input the device handles.
    device.setLineHandler([this](const QByteArray &line) { return answer(line); });
}

void SimulatedMorvel::setValue(int address, const QString &name, const QString &value)
{
    QMutexLocker lock(&mutex_);
    registers_[address].insert(name, value);
}

QString SimulatedMorvel::value(int address, const QString &name) const
{
    QMutexLocker lock(&mutex_);
    return registers_[address].value(name);
}

void SimulatedMorvel::refuseStep(int step)
{
    QMutexLocker lock(&mutex_);
    refusedStep_ = step;
}

void SimulatedMorvel::setSizeEcho(quint32 size)
{
    QMutexLocker lock(&mutex_);
    sizeEcho_ = size;
}

void SimulatedMorvel::setReportedCrc(const QString &crc)
{
    QMutexLocker lock(&mutex_);
    reportedCrc_ = crc;
}

void SimulatedMorvel::setRevisionAfterRestart(const QString &cfr)
{
    QMutexLocker lock(&mutex_);
    revisionAfterRestart_ = cfr;
}

QByteArray SimulatedMorvel::receivedImage() const
{
    QMutexLocker lock(&mutex_);
    return image_;
}

int SimulatedMorvel::partCount() const
{
    QMutexLocker lock(&mutex_);
    return parts_;
}

std::optional<QStringList> SimulatedMorvel::answer(const QByteArray &line)
{
    // The address is one digit from 0 to 3, with an optional blank before ">".
    // DotMatchesEverythingOption lets the command include line breaks found in image data.
    static const QRegularExpression addressed(QStringLiteral("^#([0-3]) ?>(.*)$"),
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression query(QStringLiteral("^([A-Za-z0-9]+) \\?$"));
    static const QRegularExpression set(QStringLiteral("^([A-Za-z0-9]+) (.*)$"));
    QMutexLocker lock(&mutex_);
    const QRegularExpressionMatch m = addressed.match(QString::fromLatin1(line));
    // An empty list, unlike std::nullopt, ends handling, so lines without a matching prefix are
    // swallowed unanswered.
    if (!m.hasMatch())
        return QStringList();
    const int address = m.captured(1).toInt();
    const QString command = m.captured(2);
    const QString prefix = QStringLiteral("#%1 >").arg(address);
    // Flash commands are checked first so that "FLSHSZ 100" is not stored as a set of a register
    // named FLSHSZ.
    const QStringList flash = flashAnswer(address, command, line);
    if (!flash.isEmpty())
        return flash;
    // Queries are "NAME ?" with a blank before "?". An unknown register gets no answer.
    if (const QRegularExpressionMatch q = query.match(command); q.hasMatch()) {
        const auto found = registers_[address].constFind(q.captured(1));
        if (found == registers_[address].constEnd())
            return QStringList();
        return QStringList{prefix + q.captured(1) + QLatin1Char(':') + *found};
    }
    // The name runs up to the first blank and the rest is stored as text; sets are never
    // acknowledged.
    if (const QRegularExpressionMatch s = set.match(command); s.hasMatch())
        registers_[address].insert(s.captured(1), s.captured(2));
    return QStringList();
}

QStringList SimulatedMorvel::flashAnswer(int address, const QString &command,
                                         const QByteArray &line)
{
    const QString prefix = QStringLiteral("#%1 >").arg(address);
    if (command == QLatin1String("RESTBL"))
        return {prefix + QStringLiteral("RESTBL: OK")};
    if (command.startsWith(QLatin1String("FLSHSZ "))) {
        // toUInt gives 0 for text that is not a number. Each FLSHSZ discards the image and part
        // count received so far.
        announcedSize_ = command.mid(7).toUInt();
        image_.clear();
        parts_ = 0;
        // A negative sizeEcho_ echoes the announced size; otherwise the echo is the value set by
        // the test.
        const quint32 echo = sizeEcho_ >= 0 ? quint32(sizeEcho_) : announcedSize_;
        return {prefix + QStringLiteral("FLSHSZ: FLSHSZ %1").arg(echo)};
    }
    if (command.startsWith(QLatin1String("FWPART:"))) {
        // Bytes are taken from the raw line after its first colon, which follows "FWPART" because
        // the prefix has none, so the image data is kept byte for byte.
        image_.append(line.mid(line.indexOf(":") + 1));
        ++parts_;
        return {prefix + QStringLiteral("FWPART: FWPART")};
    }
    // An empty list tells answer to try the register commands.
    if (!command.startsWith(QLatin1String("FLSHFW ")))
        return {};
    const int step = command.mid(7).toInt();
    // A refused step answers only NOK, with no CRC or revision change.
    if (step == refusedStep_)
        return {prefix + QStringLiteral("FLSHFW: FLSHFW %1 NOK").arg(step)};
    QStringList out;
    if (step == 9) {
        // The CRC covers at most the announced number of bytes, so data beyond that size is
        // ignored; a CRC set by the test replaces it.
        const QString crc = reportedCrc_.isEmpty() ? FirmwareCrc32::toText(FirmwareCrc32::compute(
                                image_.constData(), qMin<quint32>(announcedSize_, image_.size())))
                                                   : reportedCrc_;
        out << prefix + QStringLiteral("FLSHFW: CRC ") + crc.toUpper();
    }
    // After step 10 a later "CFR ?" query returns the new revision.
    if (step == 10 && !revisionAfterRestart_.isEmpty())
        registers_[address].insert(QStringLiteral("CFR"), revisionAfterRestart_);
    // Every accepted step ends with its OK line, so step 9 answers two lines.
    out << prefix + QStringLiteral("FLSHFW: FLSHFW %1 OK").arg(step);
    return out;
}
