#pragma once
// The RUV tab's ten calibration records: per calibration register pair the device address,
// the last set and monitor values and the two nominal values. Answers fill them; the selected
// calibration register's record feeds the ppm display. A record's nominal pair, once both
// values are known, stays until the next reset.
#include <QString>

#include <array>

struct RuvCalibrationRecord
{
    int address = 0;
    double setPoint = 0;
    double monitorValue = 0;
    double setPointNominal = 0;
    double monitorNominal = 0;
};

class RuvCalibrationRecords
{
public:
    static constexpr int Count = 10;
    // Records 4 to 7 (heater, extractor voltage and current, suppressor) follow the column
    // modules' address.
    static constexpr int FirstColumnRecord = 4;
    static constexpr int LastColumnRecord = 7;

    enum class Nominal { SetPoint, Monitor };

    // The record a calibration button (ids 1 to 32) selects; -1 for any other id.
    static int recordOfButton(int id);
    // Both nominal values have a magnitude above 1e-12.
    static bool nominalsValid(const RuvCalibrationRecord &record);

    // Start values: flags clear, addresses 0, 2 or the column address, values 0 except the
    // monitor-only records 1, 2, 3 and 6, whose set and monitor values start at 1.
    void reset(int columnAddress);
    // Stores a nominal answer unless the record's pair is known already; false when the
    // answer was ignored. The record's flag then tells whether the pair is complete.
    bool storeNominal(int index, Nominal which, double value);
    // Moves records 4 to 7 to another column module and forgets their set and monitor values;
    // nominal values and flags stay.
    void moveColumnModules(int address);

    RuvCalibrationRecord &operator[](int index) { return records_[std::size_t(index)]; }
    const RuvCalibrationRecord &operator[](int index) const { return records_[std::size_t(index)]; }
    bool nominalsKnown(int index) const { return known_[std::size_t(index)]; }

private:
    std::array<RuvCalibrationRecord, Count> records_{};
    std::array<bool, Count> known_{};
};
