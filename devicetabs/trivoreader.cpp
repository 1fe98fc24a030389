/*
 * Runs one answer-driven read at a time. A start call returns the first query, and each box answer
 * goes through answer(), which records it and returns the next query, ends the read on E2, or
 * fails it. kind_ and index_ hold the read in progress, and the single-shot timer restarts with
 * every query, so each answer gets the full time-out. finish() and abort() both return kind_ to
 * None and index_ to 0; only a finished EEPROM read commits its file.
 */
#include "devicetabs/trivoreader.h"

#include "devicetabs/trivocalibrationlisting.h"
#include "devicetabs/trivoeeprom.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TrivoReader", text);
}

QString what(TrivoReader::Kind kind)
{
    return kind == TrivoReader::Kind::Calibration ? tr("reading the calibration registers")
                                                  : tr("reading the EEPROM");
}

// An answer such as "E5" counts as an error reply; a number with a sign or a decimal point does
// not.
bool isErrorReply(const QString &line)
{
    static const QRegularExpression error(QStringLiteral("^E[0-9]+$"));
    return error.match(line.trimmed()).hasMatch();
}

} // namespace

TrivoReader::TrivoReader(int timeoutMs, QObject *parent) : QObject(parent)
{
    timeout_.setSingleShot(true);
    timeout_.setInterval(timeoutMs);
    connect(&timeout_, &QTimer::timeout, this, &TrivoReader::onTimeout);
}

TrivoReader::~TrivoReader() = default;

QString TrivoReader::startCalibration()
{
    kind_ = Kind::Calibration;
    // index_ is not reset here: finish() and abort() leave it at 0, and a call during a running
    // read re-sends the query at the current index.
    timeout_.start();
    return query();
}

QString TrivoReader::startEeprom(const QString &path, QString *error)
{
    // Unbuffered: a save file's buffer drops what a full file system refuses at the commit,
    // which then passes for a whole file; each byte is checked as it goes instead.
    auto file = std::make_unique<QSaveFile>(path);
    // Nothing is changed before the open succeeds, so a failed open returns with the reader's
    // state untouched.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file->errorString();
        return QString();
    }
    file_ = std::move(file);
    kind_ = Kind::Eeprom;
    index_ = 0;
    timeout_.start();
    return query();
}

QString TrivoReader::query() const
{
    return (kind_ == Kind::Calibration ? QStringLiteral("/C%1?") : QStringLiteral("/E%1?"))
        .arg(index_);
}

TrivoReader::Outcome TrivoReader::answer(const QString &line)
{
    // An answer outside a read yields NotReading and changes nothing.
    if (!running())
        return Outcome();
    // E2 is tested before the general error pattern, which it would also match, so E2 ends the
    // read as complete.
    if (line.startsWith(QLatin1String("E2")))
        return finish();
    if (isErrorReply(line))
        return fail(tr("the box answered %1 while %2; the read has stopped.")
                        .arg(line.trimmed(), what(kind_)));
    // Registers and bytes both live in the EEPROM: a box that answers beyond it is stuck.
    if (index_ >= quint32(TrivoEeprom::MaxBytes))
        return fail(tr("the box answered more than %1 values without E2 while %2; the read has "
                       "stopped.")
                        .arg(TrivoEeprom::MaxBytes)
                        .arg(what(kind_)));
    return next(line);
}

TrivoReader::Outcome TrivoReader::next(const QString &line)
{
    Outcome out;
    out.kind = Outcome::Next;
    if (kind_ == Kind::Calibration) {
        // The row uses the index before it is increased, so the answer to "/C0?" is listed as CAL
        // 0.
        out.row = TrivoCalibrationListing::row(index_, line);
    } else {
        // A value that is no number is the byte 0; above 255 the low 8 bits count.
        const char byte = char(line.trimmed().toUInt() & 0xFF);
        // A short or failed write fails the read at once, and abort() then drops the save file
        // without committing it.
        if (file_->write(&byte, 1) != 1)
            return fail(tr("the EEPROM file could not be written: %1").arg(file_->errorString()));
    }
    // Example: after the answer to "/E3?", the fourth byte is in the file and the next command is
    // "/E4?".
    ++index_;
    out.command = query();
    timeout_.start();
    return out;
}

TrivoReader::Outcome TrivoReader::finish()
{
    Outcome out;
    out.kind = Outcome::Finished;
    timeout_.stop();
    if (kind_ == Kind::Calibration) {
        // The count is the number of registers answered before E2: E2 in reply to "/C4?" means
        // registers 0 to 3, a count of 4.
        registerCount_ = index_;
    } else if (!file_->commit()) {
        out.kind = Outcome::Failed;
        out.message = tr("the EEPROM file could not be written: %1").arg(file_->errorString());
    }
    // Resetting here also discards a file whose commit failed.
    file_.reset();
    kind_ = Kind::None;
    index_ = 0;
    return out;
}

TrivoReader::Outcome TrivoReader::fail(const QString &message)
{
    // abort() runs first, so the reader is idle by the time the caller sees Failed.
    abort();
    Outcome out;
    out.kind = Outcome::Failed;
    out.message = message;
    return out;
}

void TrivoReader::abort()
{
    timeout_.stop();
    file_.reset(); // uncommitted: the temporary file goes, the target stays as it was
    kind_ = Kind::None;
    index_ = 0;
}

void TrivoReader::onTimeout()
{
    // The message is built before abort() because abort() sets kind_ to None, and what() would
    // then describe the read as the EEPROM one.
    const QString message = tr("the box did not answer within %1 ms while %2; the read has "
                               "stopped.")
                                .arg(timeout_.interval())
                                .arg(what(kind_));
    abort();
    emit timedOut(message);
}
