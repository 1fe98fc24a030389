/*
 * Serves two read-only answer lists and a writable byte store for the box. answer matches the
 * command against a query pattern and a write pattern, picks calibration_ or eeprom_ by the
 * letter, and listed turns the index into an answer. The test thread sets the lists and reads
 * written_ under the same mutex.
 */
#include "support/simulatedtrivobox.h"

#include <QRegularExpression>

SimulatedTrivoBox::SimulatedTrivoBox(SimulatedDevice &device)
{
    device.addHandler([this](const SimulatedDevice::Request &request) {
        return answer(request.command);
    });
}

void SimulatedTrivoBox::setCalibration(const QStringList &answers)
{
    QMutexLocker lock(&mutex_);
    calibration_ = answers;
}

void SimulatedTrivoBox::setEepromAnswers(const QStringList &answers)
{
    QMutexLocker lock(&mutex_);
    eeprom_ = answers;
}

QByteArray SimulatedTrivoBox::writtenEeprom() const
{
    QMutexLocker lock(&mutex_);
    return written_;
}

std::optional<QStringList> SimulatedTrivoBox::answer(const QString &command)
{
    static const QRegularExpression query(QStringLiteral("^/([CE])(\\d+)\\?$"));
    static const QRegularExpression write(QStringLiteral("^/E(\\d+) (\\d+)$"));
    QMutexLocker lock(&mutex_);
    const QRegularExpressionMatch asked = query.match(command);
    if (asked.hasMatch()) {
        // "/C3?" gives the letter C and index 3, so the answer is calibration_[3].
        const int index = asked.captured(2).toInt();
        return listed(asked.captured(1) == QLatin1String("C") ? calibration_ : eeprom_, index);
    }
    const QRegularExpressionMatch written = write.match(command);
    if (written.hasMatch()) {
        const int address = written.captured(1).toInt();
        // A write past the end grows written_ to address + 1 bytes, so "/E12 7" leaves it at least
        // 13 bytes long.
        if (written_.size() <= address)
            written_.resize(address + 1);
        written_[address] = char(written.captured(2).toInt());
    }
    return QStringList(); // keys, "=" and writes: no answer
}

std::optional<QStringList> SimulatedTrivoBox::listed(const QStringList &answers, int index)
{
    if (index >= answers.size())
        return QStringList{QStringLiteral("E2")};
    if (answers.at(index).isEmpty())
        return QStringList();
    return QStringList{answers.at(index)};
}
