#pragma once
// The checksum written beside each saved value. A byte changed on disk inside a row leaves SQLite's pages
// valid, so PRAGMA integrity_check passes, yet the game would read another value or another key; the
// checksum of the row's key, type and value as stored tells. Only the store's own sources include this
// header.

#include <array>
#include <cstdint>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace Engine::SqliteSave {

// A value as a row holds it: its storage class and, by class, its number or its bytes.
struct StoredValue {
    int storageClass = SQLITE_NULL;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string_view bytes;
};

// What SQLite stores for a bound integer, and for a bound double (a NaN becomes NULL).
StoredValue StoredInteger(std::int64_t value);
StoredValue StoredReal(double value);
// The value of one column of the current row (sqlite3_column_value); its bytes live as long as the row.
StoredValue StoredColumn(sqlite3_value* column);

std::int64_t RowChecksum(std::string_view key, std::string_view type, const StoredValue& value);

// Checks rows against the checksums stored with them, giving the sums RowChecksum gives. Within one row
// the sum is one multiplication after another, each waiting for the last; rows do not wait for each
// other, so a few are summed side by side.
class RowChecksumCheck {
public:
    // Takes a copy of the row's bytes; rows are checked once enough of them wait.
    void Add(std::string_view key, std::string_view type, const StoredValue& value, std::int64_t checksum);
    // Checks the rows still waiting. The key of the first row, in the order added, that does not match
    // its checksum.
    std::optional<std::string> Finish();

private:
    static constexpr std::size_t Lanes = 4;
    void CheckWaiting();

    std::array<std::string, Lanes> _rows;
    std::array<std::uint64_t, Lanes> _checksums{};
    std::size_t _waiting = 0;
    std::optional<std::string> _mismatch;
};

} // namespace Engine::SqliteSave
