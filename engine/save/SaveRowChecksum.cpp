#include "engine/save/SaveRowChecksum.h"

#include "engine/core/BitCast.h"

#include <cmath>

namespace Engine::SqliteSave {
namespace {

// 64-bit FNV-1a: every change of one byte changes the result, which is what a flipped byte needs.
class Fnv1a {
public:
    void Add(std::uint64_t number) {
        for (int shift = 0; shift < 64; shift += 8) AddByte(static_cast<unsigned char>(number >> shift));
    }
    // Length first, so that where one text ends and the next begins is part of the sum.
    void Add(std::string_view text) {
        Add(static_cast<std::uint64_t>(text.size()));
        for (const char c : text) AddByte(static_cast<unsigned char>(c));
    }
    std::uint64_t Value() const { return _hash; }

private:
    void AddByte(unsigned char byte) {
        _hash ^= byte;
        _hash *= 0x100000001b3ULL;
    }
    std::uint64_t _hash = 0xcbf29ce484222325ULL;
};

} // namespace

StoredValue StoredInteger(std::int64_t value) {
    StoredValue stored;
    stored.storageClass = SQLITE_INTEGER;
    stored.integer = value;
    return stored;
}

StoredValue StoredReal(double value) {
    StoredValue stored;
    if (std::isnan(value)) return stored;
    stored.storageClass = SQLITE_FLOAT;
    stored.real = value;
    return stored;
}

StoredValue StoredColumn(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return StoredInteger(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT:
        return StoredReal(sqlite3_column_double(row, column));
    case SQLITE_NULL:
        return {};
    default: {
        StoredValue stored;
        stored.storageClass = sqlite3_column_type(row, column);
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, column));
        if (bytes != nullptr) stored.bytes = std::string_view(bytes, size);
        return stored;
    }
    }
}

std::int64_t RowChecksum(std::string_view key, std::string_view type, const StoredValue& value) {
    Fnv1a hash;
    hash.Add(key);
    hash.Add(type);
    hash.Add(static_cast<std::uint64_t>(value.storageClass));
    if (value.storageClass == SQLITE_INTEGER) hash.Add(static_cast<std::uint64_t>(value.integer));
    if (value.storageClass == SQLITE_FLOAT) hash.Add(BitCast<std::uint64_t>(value.real));
    if (value.storageClass == SQLITE_TEXT || value.storageClass == SQLITE_BLOB) hash.Add(value.bytes);
    return static_cast<std::int64_t>(hash.Value());
}

} // namespace Engine::SqliteSave
