/*
 * Keeps a fixed set of RUV calibration records, each with a known_ flag. `reset` gives every
 * record its defaults and address, and clears the flags. `storeNominal` fills a record's two
 * nominals until both are above 1e-12; from then on the record counts as known and refuses new
 * nominals. `recordOfButton` maps a button id to its record, and `moveColumnModules` gives the
 * column records a new address and clears their measurements.
 */
#include "devicetabs/ruvcalibrationrecords.h"

#include <QtGlobal>

namespace {
constexpr double kNominalFloor = 1e-12;

bool monitorOnly(int index)
{
    // Records 1, 2, 3 and 6 keep a set point of 1.0 instead of a measured one.
    return index == 1 || index == 2 || index == 3 || index == 6;
}
} // namespace

int RuvCalibrationRecords::recordOfButton(int id)
{
    // Ids 1-4 record 0, 5-6 record 1, 7-8 record 2, 9-10 record 3, then four per record from
    // 11 on, except the two extractor-current ids 19-20 (record 6).
    static const int kFirstIdOfRecord[Count + 1] = {1, 5, 7, 9, 11, 15, 19, 21, 25, 29, 33};
    // Only ids 1 to 32 map to a record; anything else returns -1.
    if (id < 1 || id > 32)
        return -1;
    int record = 0;
    // Id 20 passes the starts 5, 7, 9, 11, 15 and 19 but not 21, so it lands in record 6.
    while (id >= kFirstIdOfRecord[record + 1])
        ++record;
    return record;
}

bool RuvCalibrationRecords::nominalsValid(const RuvCalibrationRecord &record)
{
    return qAbs(record.setPointNominal) > kNominalFloor
           && qAbs(record.monitorNominal) > kNominalFloor;
}

void RuvCalibrationRecords::reset(int columnAddress)
{
    for (int i = 0; i < Count; ++i) {
        RuvCalibrationRecord &r = records_[std::size_t(i)];
        r = RuvCalibrationRecord{};
        if (i >= FirstColumnRecord && i <= LastColumnRecord)
            r.address = columnAddress;
        else if (i >= 8)
            r.address = 2;
        // The monitor-only records start at 1.0 for both set point and monitor value.
        if (monitorOnly(i))
            r.setPoint = r.monitorValue = 1.0;
        known_[std::size_t(i)] = false;
    }
}

bool RuvCalibrationRecords::storeNominal(int index, Nominal which, double value)
{
    // Once a record is known, every further nominal is refused and the call returns false.
    if (known_[std::size_t(index)])
        return false;
    RuvCalibrationRecord &r = records_[std::size_t(index)];
    (which == Nominal::SetPoint ? r.setPointNominal : r.monitorNominal) = value;
    // The record becomes known only when both nominals are nonzero, so storing one nominal alone
    // leaves it open.
    known_[std::size_t(index)] = nominalsValid(r);
    return true;
}

void RuvCalibrationRecords::moveColumnModules(int address)
{
    for (int i = FirstColumnRecord; i <= LastColumnRecord; ++i) {
        RuvCalibrationRecord &r = records_[std::size_t(i)];
        r.address = address;
        r.monitorValue = 0;
        // Monitor-only records keep their set point, while nominals and known_ stay as they were.
        if (!monitorOnly(i))
            r.setPoint = 0;
    }
}
