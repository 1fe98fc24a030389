#pragma once
// The two reads of the TRIVO box, driven by its answers: the calibration registers
// ("/C%1?" from 0 until the box answers "E2") and the EEPROM bytes ("/E%1?" likewise, into a
// file). Any other error reply, or no answer within the time-out, ends a read as failed. An
// EEPROM file is written to a temporary file and takes its name only when the read is
// complete, so a failed or abandoned read leaves no partial file behind.
#include <QObject>
#include <QSaveFile>
#include <QString>
#include <QTimer>

#include <memory>

class TrivoReader : public QObject
{
    Q_OBJECT

public:
    enum class Kind { None, Calibration, Eeprom };

    // What the tab does with one answer.
    struct Outcome
    {
        enum Kind { NotReading, Next, Finished, Failed } kind = NotReading;
        QString row;     // a listing row to append (calibration read)
        QString command; // the next query to send
        QString message; // why the read failed
    };

    static constexpr int DefaultTimeoutMs = 3000;

    explicit TrivoReader(int timeoutMs = DefaultTimeoutMs, QObject *parent = nullptr);
    ~TrivoReader() override;

    void setTimeout(int ms) { timeout_.setInterval(ms); }
    Kind kind() const { return kind_; }
    bool running() const { return kind_ != Kind::None; }
    quint32 index() const { return index_; }

    // Starts (or, when it runs already, resumes at its current index) the register read;
    // returns the query to send.
    QString startCalibration();
    // Starts the EEPROM read into path; returns the first query, or an empty text with
    // *error set when the file cannot be opened.
    QString startEeprom(const QString &path, QString *error);
    // The count of registers after a finished calibration read.
    quint32 registerCount() const { return registerCount_; }

    Outcome answer(const QString &line);
    // Ends a running read; an EEPROM file is discarded.
    void abort();

signals:
    // No answer came within the time-out; the read has ended.
    void timedOut(const QString &message);

private:
    QString query() const;
    Outcome next(const QString &line);
    Outcome finish();
    Outcome fail(const QString &message);
    void onTimeout();

    QTimer timeout_;
    std::unique_ptr<QSaveFile> file_;
    Kind kind_ = Kind::None;
    quint32 index_ = 0;
    quint32 registerCount_ = 0;
};
