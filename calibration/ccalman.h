#pragma once
// State and command factory behind the calibration tab: the poll timers and their round-robin
// groups, the device-activity count, the address prefix "#<address> " and the flags of the
// calibration transfers. It sends nothing and connects nothing; the window's slots hand its
// texts to the send path and connect its timers.
#include <QSaveFile>
#include <QString>
#include <QTimer>

#include <functional>

class CCalMan
{
public:
    CCalMan();

    // True starts the eight poll timers with their standard intervals; false stops them.
    void setPollingActive(bool active);
    // "default" restores the standard intervals; a number of at least 1 sets all eight to it;
    // any other text leaves them as they are.
    void setRequestTimings(const QString &choice);
    void setAddressMode(bool on) { addressMode = on; }
    void setAddress(int value) { address = value; }

    // One query per call; the first call of each cycle is the idle tick (empty text).
    QString nextDQuery();
    QString nextMQuery();
    QString nextSQuery();
    QString nextCsTQuery();
    QString nextBQuery();

    QString b0Command(bool on) const;
    QString b1Command(bool on) const;
    QString b2Command(bool on) const;
    QString bxCommand(bool on) const;
    QString bonCommand(bool on) const;
    QString fCommand(bool on) const;
    QString cs0tCommand(double value) const;
    QString cs1tCommand(double value) const;
    QString cm0tCommand(double value) const;
    QString cm1tCommand(double value) const;
    QString m0iCommand(int value) const;
    QString m1iCommand(int value) const;

    // The command with this object's prefix in address mode, an empty command included.
    QString withAddress(const QString &command) const;
    QString withAddress5(const QString &command) const { return withAddress(command); }
    QString withAddress6(const QString &command) const { return withAddress(command); }
    // Like withAddress, but an empty command stays empty.
    QString withAddress2(const QString &command) const;
    // Prefixes with the given address when the flag is set; ignore this object's address.
    static QString prefixAddress(int address, bool on, const QString &command);
    static QString withAddress3(int address, bool on, const QString &first,
                                const QString &second);
    static QString withAddress4(int address, bool on, const QString &first,
                                const QString &second);
    static QString cfnQuery(int address, bool on);
    static QString cfnNumQuery(int address, bool on);

    // The common-values transfer timer: read (sets comCaliReadActive) and write (sets
    // comCaliWriteActive); the caller has connected its timeout.
    void startRequestTimer(int requestAddress, bool addressFlag, int intervalMs);
    void startRequestTimer2(int requestAddress, bool addressFlag, int intervalMs);

    // Lets the user confirm or change the proposed calibration file name (no folder): the
    // dialog is handed the name in its order folder under root when that folder exists,
    // else in root, and returns the chosen path, empty when cancelled. name and caliFileName
    // end as that path.
    using FileDialog = std::function<QString(const QString &proposedPath)>;
    void selectCalibrationFile(QString &name, const QString &root, const FileDialog &askUser);

    // Standard poll intervals in ms.
    static constexpr int DRegMs = 60;
    static constexpr int MRegMs = 120;
    static constexpr int SRegMs = 100;
    static constexpr int CRegMs = 170;
    static constexpr int BRegMs = 150;
    static constexpr int AddCalRegMs = 120;
    static constexpr int CheckDevActivMs = 500;
    static constexpr int EvalDevActivMs = 500;

    QTimer caliFileTimer;
    int requestStep = 0;
    int requestAddress = 0;
    bool saveListToFile = false;
    // Written next to the old file, which it replaces once a whole list is in it.
    QSaveFile caliFile;
    bool caliFileHasWholeList = false;
    QString caliFileName;
    bool listReadActive = false;
    bool fileWriteActive = false;
    bool addressMode = false;
    int address = 0;
    QTimer dRegTimer;
    int dRegIndex = 0;
    QTimer mRegTimer;
    int mRegIndex = 0;
    QTimer sRegTimer;
    int sRegIndex = 0;
    QTimer cRegTimer;
    int csTRegIndex = 0;
    int calRegCopyCount = 0;
    QTimer bRegTimer;
    int bRegIndex = 0;
    QTimer checkDevActivTimer;
    int devActivCount = 0;
    QTimer evalDevActivTimer;
    QTimer comCaliTimer;
    bool comCaliReadActive = false;
    bool comCaliWriteActive = false;
    QTimer addCalRegTimer;
    int addCalRegIndex = 0;

private:
    struct PollTimer
    {
        QTimer CCalMan::*timer;
        int standardMs;
    };
    static const PollTimer pollTimers[8];

    QString nextQuery(const QStringList &group, int &index) const;
    QString onOffCommand(const char *name, bool on) const;
    QString valueCommand(const char *name, double value) const;
};
