/*
 * Holds two constant tables, the numbered error rows and the error texts, and converts each to Qt
 * strings once, on first use. It also searches a received line for any error text. For the search
 * the line is written as upper-case ASCII into a buffer, and that buffer is walked once against an
 * index of the texts keyed by their first character.
 */
#include "link/deviceerrortable.h"

#include <QByteArray>

#include <cstring>
#include <utility>
#include <vector>

namespace DeviceErrorTable {

namespace {

// Each row becomes one Entry in the same order, so a row's position is its error number.
struct Row
{
    const char *code;
    const char *description;
    const char *troubleshooting;
};

// UTF-8 texts; row 13 holds typographic quotes.
const Row rows[] = {
    {"E0", "no error", "standard response on each command"},
    {"E1", "no data available",
     "Customer tried to read data from GPIB but there were no data prepared. (QRPA50 sent "
     "command ~T2 to ZEMOK)"},
    {"E2", "unknown register type", "No valid register type after '>'"},
    {"E3", "", ""},
    {"E4", "invalid argument", "The argument of the command was rejected. i.e. malformed number"},
    {"E5", "argument out of range", "i.e. set value higher than type value"},
    {"E6", "register is read only",
     "Some registers can only be read but not written to. (i.e. monitor registers)"},
    {"E7", "Receive Overflow", "Command string was longer than 50 characters."},
    {"E8", "EEPROM is write protected",
     "Write attempt to calibration data while the write protection switch was set to write "
     "protected."},
    {"E9", "address error",
     "A non-addressed command was sent to ZEMOK while it was in addressable mode (and vice "
     "versa)."},
    {"E10", "unknown SCPI command", "This SCPI command is not implemented"},
    {"E11", "not allowed Trigger-on-Talk",
     "Not allowed attempt to Trigger-on-Talk (~T1) while ZEMOK was in addressable mode."},
    {"E12", "invalid argument in ~Tn command", "Only ~T1 and ~T2 is implemented."},
    {"E13", "invalid N-value",
     "Register >K8 contained an invalid value. Error code is output on an attempt to query data "
     "with \xE2\x80\x9E ? \xE2\x80\x9C or ~T1"},
    {"E14", "register is write only", "Some registers can only be write to (i.e. >H0)"},
    {"E15", "string too long", "I.e. serial number string was too long during calibration"},
    {"E16", "wrong checksum", "Checksum over command string was not correct, refer also to 3.4"},
    {"E17", "No access",
     "The access to the according command has been denied, no sufficient user authorization."},
    {"E18", "No write-access via interface in LOCAL mode operation permissible",
     "If laboratory power supply runs in LOCAL mode: there is no write-access via interface "
     "allowed in LOCAL mode."},
};

// Compared exactly as written. Every text here is upper-case ASCII, which is why the line is
// upper-cased before the comparison.
const char *const texts[] = {
    "NOT USED 10",
    "NOT USED 11",
    "NOT USED 12",
    "NOT USED 13",
    "WRITE ONLY",
    "STRING TOO LONG",
    "CHECKSUM_ERROR",
    "ACCESS DENIED",
    "LOCAL MODE ERROR",
    "SOCKETS DIFFERENT CONFIG",
    "ADR OUT OF ARRAY-RANGE",
    "WRONG COM CHANNEL",
    "NO DATA AVAIL",
    "UNKNOWN COMMAND",
    "NOT USED 3",
    "INVALID ARG",
    "OUT OF RANGE",
    "READ ONLY",
    "RECEIVE OVERFLOW",
    "FRAM WRITE PROTECTED",
    "ADDRESS ERROR",
};

// Writes the line with ASCII letters in upper case. The error texts are plain ASCII, so no
// other character can match any of theirs: each becomes 0x80.
void upperAscii(const QString &line, char *out)
{
    const QChar *in = line.constData();
    for (int i = 0; i < line.size(); ++i) {
        const ushort c = in[i].unicode();
        // For example "e4 invalid arg" becomes "E4 INVALID ARG"; digits, spaces and punctuation
        // pass unchanged.
        out[i] = c < 0x80 ? char(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c) : char(0x80);
    }
}

// One pass over the line: at each position only the texts that begin with its character are
// compared.
bool containsAnyText(const char *upper, size_t size)
{
    struct Index
    {
        std::vector<std::pair<const char *, size_t>> byFirst[128];
    };
    // Built on the first call and then kept. Every first character is below 128 because the texts
    // are ASCII, so 128 lists cover them all.
    static const Index index = [] {
        Index built;
        for (const char *text : texts)
            built.byFirst[uchar(text[0])].emplace_back(text, std::strlen(text));
        return built;
    }();
    for (size_t at = 0; at < size; ++at) {
        const uchar c = uchar(upper[at]);
        // A byte of 0x80 stands for a non-ASCII character, and no text can start with it.
        if (c >= 128)
            continue;
        for (const auto &[text, length] : index.byFirst[c]) {
            // The length check keeps the comparison inside the line. In "E4 INVALID ARG", position
            // 3 has one candidate starting with I, "INVALID ARG", which is 11 characters long with
            // 11 left, so it matches.
            if (length <= size - at && std::memcmp(upper + at, text, length) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

const QVector<Entry> &entries()
{
    // Converted once. The rows run from E0 to E18 in order, so an entry's index is its error
    // number.
    static const QVector<Entry> table = [] {
        QVector<Entry> built;
        for (const Row &row : rows)
            built.append({QString::fromUtf8(row.code), QString::fromUtf8(row.description),
                          QString::fromUtf8(row.troubleshooting)});
        return built;
    }();
    return table;
}

const Entry *entry(int n)
{
    const QVector<Entry> &table = entries();
    // Negative numbers, and numbers past the last row such as 19, give nullptr.
    return n >= 0 && n < table.size() ? &table.at(n) : nullptr;
}

const QStringList &errorTexts()
{
    static const QStringList list = [] {
        QStringList built;
        for (const char *text : texts)
            built.append(QString::fromLatin1(text));
        return built;
    }();
    return list;
}

// Runs on every received line: short lines are compared in a stack buffer.
bool matchErrorString(const QString &line)
{
    const size_t size = size_t(line.size());
    char small[256];
    QByteArray large;
    char *upper = small;
    // Lines of up to 256 characters use the stack buffer; longer ones get a heap buffer of exactly
    // their length. An empty line finds nothing and gives false.
    if (size > sizeof small) {
        large.resize(line.size());
        upper = large.data();
    }
    upperAscii(line, upper);
    return containsAnyText(upper, size);
}

} // namespace DeviceErrorTable
