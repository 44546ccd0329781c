/*
 * Rebuilds a record from bytes by letting the record's own Fields drive the reading. Read strips
 * the tag, then Get picks a branch by the field's type; a nested record comes back through
 * operator() into Get on the same reader. The view _bytes shrinks from the front as values are
 * taken, and _ok latches the first failure, so the outcome is judged once, at the end of Read.
 */
#pragma once
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/data/BinaryRecordWriter.h"
#include "game/data/RecordTraits.h"

namespace petri {

// Reads the layout of BinaryRecordWriter. Any shortfall, a wrong tag, a bad flag byte or bytes
// left over make the whole read fail.
class BinaryRecordReader {
public:
    template <HasFields T>
    static bool Read(std::string_view bytes, T& target) {
        if (!bytes.starts_with(BinaryRecordWriter::kTag)) return false;
        BinaryRecordReader reader(bytes.substr(BinaryRecordWriter::kTag.size()));
        // When Read returns false, target may already be partly overwritten, so read into a record
        // that can be thrown away.
        reader.Get(target);
        return reader._ok && reader._bytes.empty();
    }

    // The name is ignored: values are matched by position alone, so reordering or adding a member
    // in Fields breaks bytes already written.
    template <class F>
    void operator()(std::string_view, F& field) {
        Get(field);
    }

private:
    explicit BinaryRecordReader(std::string_view bytes) : _bytes(bytes) {}

    bool Fail() {
        _ok = false;
        return false;
    }
    // After one failure every later call fails too, so a Fields walk still under way takes no more
    // bytes.
    bool Take(std::size_t count, std::string_view& taken) {
        if (!_ok || _bytes.size() < count) return Fail();
        taken = _bytes.substr(0, count);
        _bytes.remove_prefix(count);
        return true;
    }
    template <class U>
    bool GetBytes(U& value) {
        std::string_view raw;
        if (!Take(sizeof(U), raw)) return false;
        value = 0;
        // Lowest byte first: 2C 01 00 00 gives 0x2C + 0x01 * 256 = 300.
        for (std::size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(static_cast<unsigned char>(raw[i])) << (8 * i);
        return true;
    }
    bool GetFlag(bool& flag) {
        std::string_view raw;
        if (!Take(1, raw)) return false;
        if (raw[0] != 0 && raw[0] != 1) return Fail();
        flag = raw[0] == 1;
        return true;
    }
    // A length can never exceed the bytes left: each element takes at least one.
    bool GetLength(std::size_t& length) {
        std::uint32_t stored = 0;
        if (!GetBytes(stored)) return false;
        if (stored > _bytes.size()) return Fail();
        length = stored;
        return true;
    }

    template <class F>
    void Get(F& field) {
        // bool has to come before the integral branch, which would accept any byte value.
        if constexpr (std::is_same_v<F, bool>) {
            GetFlag(field);
        } else if constexpr (std::is_enum_v<F> || std::is_integral_v<F>) {
            using Stored = typename std::conditional_t<std::is_enum_v<F>, std::underlying_type<F>, std::type_identity<F>>::type;
            // The bytes are joined unsigned and the sign returns with the cast: FF FF FF FF is
            // 4294967295 here and -1 in an int32 field.
            std::make_unsigned_t<Stored> raw = 0;
            if (GetBytes(raw)) field = static_cast<F>(static_cast<Stored>(raw));
        } else if constexpr (std::is_same_v<F, float>) {
            std::uint32_t raw = 0;
            if (GetBytes(raw)) field = std::bit_cast<float>(raw);
        } else if constexpr (std::is_same_v<F, double>) {
            std::uint64_t raw = 0;
            if (GetBytes(raw)) field = std::bit_cast<double>(raw);
        } else if constexpr (std::is_same_v<F, std::string>) {
            std::size_t length = 0;
            std::string_view raw;
            if (GetLength(length) && Take(length, raw)) field.assign(raw);
        } else if constexpr (IsVector<F>::value) {
            std::size_t length = 0;
            if (!GetLength(length)) return;
            F list;
            // Testing _ok ends the loop at the first bad element instead of appending defaults up
            // to the stored length.
            for (std::size_t i = 0; i < length && _ok; ++i) {
                typename F::value_type element{};
                Get(element);
                list.push_back(std::move(element));
            }
            field = std::move(list);
        } else if constexpr (record::Nullable<F>) {
            bool present = false;
            if (!GetFlag(present)) return;
            if (!present) {
                field.reset();
                return;
            }
            typename record::NullableValue<F>::type value{};
            Get(value);
            if constexpr (record::IsOptional<F>)
                field = std::move(value);
            else
                field = std::make_shared<typename F::element_type>(std::move(value));
        } else {
            static_assert(HasFields<F>, "a stored field must be a value, a list, or a record with Fields");
            field.Fields(*this);
            // The hook runs even after a failed read, so it must cope with half-filled fields.
            if constexpr (record::AfterRead<F>) field.OnAfterRead();
        }
    }

    std::string_view _bytes;
    bool _ok = true;
};

}  // namespace petri
