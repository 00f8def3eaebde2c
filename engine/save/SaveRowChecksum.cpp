#include "engine/save/SaveRowChecksum.h"

#include "engine/core/BitCast.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Engine::SqliteSave {
namespace {

constexpr std::uint64_t FnvBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t FnvPrime = 0x100000001b3ULL;

// 64-bit FNV-1a: every change of one byte changes the result, which is what a flipped byte needs.
class Fnv1a {
public:
    Fnv1a() = default;
    // Goes on from a sum over earlier bytes.
    explicit Fnv1a(std::uint64_t hash) : _hash(hash) {}
    void Add(std::string_view bytes) {
        for (const char c : bytes) _hash = (_hash ^ static_cast<unsigned char>(c)) * FnvPrime;
    }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = FnvBasis;
};

// Counts the bytes, so that a copy can be made in one piece.
struct ByteCount {
    std::size_t size = 0;
    void Add(std::string_view more) { size += more.size(); }
};

// Writes the bytes at a place with room for them all.
struct ByteCopy {
    char* at;
    void Add(std::string_view more) {
        std::memcpy(at, more.data(), more.size());
        at += more.size();
    }
};

// The bytes a row's sum runs over, handed to sink.Add in order. Numbers go least significant byte first.
template <class Sink>
void AddNumber(Sink& sink, std::uint64_t number) {
    char bytes[8];
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(bytes, &number, sizeof bytes);
    } else {
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<char>(static_cast<unsigned char>(number >> (8 * i)));
    }
    sink.Add(std::string_view(bytes, sizeof bytes));
}

// Length first, so that where one text ends and the next begins is part of the sum.
template <class Sink>
void AddText(Sink& sink, std::string_view text) {
    AddNumber(sink, static_cast<std::uint64_t>(text.size()));
    sink.Add(text);
}

template <class Sink>
void AddRow(Sink& sink, std::string_view key, std::string_view type, const StoredValue& value) {
    AddText(sink, key);
    AddText(sink, type);
    AddNumber(sink, static_cast<std::uint64_t>(value.storageClass));
    if (value.storageClass == SQLITE_INTEGER) AddNumber(sink, static_cast<std::uint64_t>(value.integer));
    if (value.storageClass == SQLITE_FLOAT) AddNumber(sink, BitCast<std::uint64_t>(value.real));
    if (value.storageClass == SQLITE_TEXT || value.storageClass == SQLITE_BLOB) AddText(sink, value.bytes);
}

// The key of a row copied by AddRow: its length, then its bytes.
std::string KeyOf(std::string_view row) {
    std::uint64_t size = 0;
    for (int i = 7; i >= 0; --i)
        size = (size << 8) | static_cast<unsigned char>(row[static_cast<std::size_t>(i)]);
    return std::string(row.substr(8, static_cast<std::size_t>(size)));
}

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

StoredValue StoredColumn(sqlite3_value* column) {
    switch (sqlite3_value_type(column)) {
    case SQLITE_INTEGER:
        return StoredInteger(sqlite3_value_int64(column));
    case SQLITE_FLOAT:
        return StoredReal(sqlite3_value_double(column));
    case SQLITE_NULL:
        return {};
    default: {
        StoredValue stored;
        stored.storageClass = sqlite3_value_type(column);
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(column));
        const auto size = static_cast<std::size_t>(sqlite3_value_bytes(column));
        if (bytes != nullptr) stored.bytes = std::string_view(bytes, size);
        return stored;
    }
    }
}

std::int64_t RowChecksum(std::string_view key, std::string_view type, const StoredValue& value) {
    Fnv1a hash;
    AddRow(hash, key, type, value);
    return static_cast<std::int64_t>(hash.Value());
}

void RowChecksumCheck::Add(std::string_view key, std::string_view type, const StoredValue& value,
                           std::int64_t checksum) {
    if (_mismatch) return;
    ByteCount count;
    AddRow(count, key, type, value);
    std::string& row = _rows[_waiting];
    row.resize(count.size);
    ByteCopy copy{row.data()};
    AddRow(copy, key, type, value);
    _checksums[_waiting] = static_cast<std::uint64_t>(checksum);
    if (++_waiting == Lanes) CheckWaiting();
}

std::optional<std::string> RowChecksumCheck::Finish() {
    if (!_mismatch) CheckWaiting();
    return _mismatch;
}

void RowChecksumCheck::CheckWaiting() {
    std::array<std::uint64_t, Lanes> hashes;
    hashes.fill(FnvBasis);
    std::size_t common = 0;
    if (_waiting == Lanes) {
        static_assert(Lanes == 4);
        common = std::min({_rows[0].size(), _rows[1].size(), _rows[2].size(), _rows[3].size()});
        const auto* row0 = reinterpret_cast<const unsigned char*>(_rows[0].data());
        const auto* row1 = reinterpret_cast<const unsigned char*>(_rows[1].data());
        const auto* row2 = reinterpret_cast<const unsigned char*>(_rows[2].data());
        const auto* row3 = reinterpret_cast<const unsigned char*>(_rows[3].data());
        // Four sums in locals, so that they stay in registers and their multiplications overlap.
        std::uint64_t hash0 = FnvBasis, hash1 = FnvBasis, hash2 = FnvBasis, hash3 = FnvBasis;
        for (std::size_t at = 0; at < common; ++at) {
            hash0 = (hash0 ^ row0[at]) * FnvPrime;
            hash1 = (hash1 ^ row1[at]) * FnvPrime;
            hash2 = (hash2 ^ row2[at]) * FnvPrime;
            hash3 = (hash3 ^ row3[at]) * FnvPrime;
        }
        hashes = {hash0, hash1, hash2, hash3};
    }
    for (std::size_t lane = 0; lane < _waiting; ++lane) {
        Fnv1a rest(hashes[lane]);
        rest.Add(std::string_view(_rows[lane]).substr(common));
        if (rest.Value() != _checksums[lane]) {
            _mismatch = KeyOf(_rows[lane]);
            break;
        }
    }
    _waiting = 0;
}

} // namespace Engine::SqliteSave
