#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/data/RecordTraits.h"

namespace petri {

// Our own byte layout of a plain record: a tag, then the fields in listed order, little-endian.
// Numbers take their own width; bool one byte; texts and lists a 32-bit length first; a field that
// may hold nothing a presence byte first.
class BinaryRecordWriter {
public:
    static constexpr std::string_view kTag = "PXR1";

    template <HasFields T>
    static std::string Write(const T& source) {
        BinaryRecordWriter writer;
        writer._bytes.append(kTag);
        writer.Put(source);
        return std::move(writer._bytes);
    }

    template <class F>
    void operator()(std::string_view, const F& field) {
        Put(field);
    }

private:
    template <class U>
    void PutBytes(U value) {
        for (std::size_t i = 0; i < sizeof(U); ++i) _bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    void PutLength(std::size_t length) { PutBytes(static_cast<std::uint32_t>(length)); }

    template <class F>
    void Put(const F& field) {
        if constexpr (std::is_same_v<F, bool>) {
            _bytes.push_back(field ? 1 : 0);
        } else if constexpr (std::is_enum_v<F>) {
            PutBytes(static_cast<std::make_unsigned_t<std::underlying_type_t<F>>>(field));
        } else if constexpr (std::is_integral_v<F>) {
            PutBytes(static_cast<std::make_unsigned_t<F>>(field));
        } else if constexpr (std::is_same_v<F, float>) {
            PutBytes(std::bit_cast<std::uint32_t>(field));
        } else if constexpr (std::is_same_v<F, double>) {
            PutBytes(std::bit_cast<std::uint64_t>(field));
        } else if constexpr (std::is_same_v<F, std::string>) {
            PutLength(field.size());
            _bytes.append(field);
        } else if constexpr (IsVector<F>::value) {
            PutLength(field.size());
            for (const auto& element : field) Put(static_cast<const typename F::value_type&>(element));
        } else if constexpr (record::Nullable<F>) {
            _bytes.push_back(field ? 1 : 0);
            if (field) Put(*field);
        } else {
            static_assert(HasFields<F>, "a stored field must be a value, a list, or a record with Fields");
            // Fields only lists the members; the writer reads them.
            const_cast<F&>(field).Fields(*this);
        }
    }

    std::string _bytes;
};

}  // namespace petri
