// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The game's files (config.dat, savegame.sav, layouts.bin) are fixed-size little-endian records. Each
// record lists its fields once, in file order, in a static member `Fields(record, io)` that calls
// `io(field)` for every field; FieldWriter and FieldReader walk that list and code each field byte by
// byte. The files are so the same on a machine of either byte order, and a field added to a record is
// one line in its list.
//
// A field is an integer, a float (its IEEE-754 bits), an array of fields or a record with its own list.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

template <std::endian Order>
class FieldWriter {
public:
    FieldWriter(unsigned char* out, size_t size) : out(out), size(size) {}

    template <class T>
    void operator()(const T& field) {
        if constexpr (std::is_array_v<T>) {
            for (const auto& element : field) (*this)(element);
        } else if constexpr (std::is_class_v<T>) {
            T::Fields(field, *this);
        } else if constexpr (std::is_floating_point_v<T>) {
            static_assert(sizeof(T) == 4, "a float field is 32 bits");
            Put(std::bit_cast<uint32_t>(field));
        } else {
            static_assert(std::is_integral_v<T>, "a field is an integer, a float, an array or a record");
            Put(static_cast<std::make_unsigned_t<T>>(field));
        }
    }

    // The bytes the fields take, whether they fitted or not.
    size_t Count() const { return at; }

private:
    template <class U>
    void Put(U value) {
        for (size_t i = 0; i < sizeof(U); ++i, ++at) {
            const size_t byte = Order == std::endian::little ? i : sizeof(U) - 1 - i;
            if (at < size) out[at] = static_cast<unsigned char>(value >> (8 * byte));
        }
    }

    unsigned char* out;
    size_t size;
    size_t at = 0;
};

template <std::endian Order>
class FieldReader {
public:
    FieldReader(const unsigned char* in, size_t size) : in(in), size(size) {}

    // A field that does not lie wholly within the bytes keeps its value.
    template <class T>
    void operator()(T& field) {
        if constexpr (std::is_array_v<T>) {
            for (auto& element : field) (*this)(element);
        } else if constexpr (std::is_class_v<T>) {
            T::Fields(field, *this);
        } else if constexpr (std::is_floating_point_v<T>) {
            static_assert(sizeof(T) == 4, "a float field is 32 bits");
            uint32_t bits = std::bit_cast<uint32_t>(field);
            Get(bits);
            field = std::bit_cast<T>(bits);
        } else {
            static_assert(std::is_integral_v<T>, "a field is an integer, a float, an array or a record");
            auto value = static_cast<std::make_unsigned_t<T>>(field);
            Get(value);
            field = static_cast<T>(value);
        }
    }

    size_t Count() const { return at; }

private:
    template <class U>
    void Get(U& value) {
        const size_t start = at;
        at += sizeof(U);
        if (at > size) return;
        U read = 0;
        for (size_t i = 0; i < sizeof(U); ++i) {
            const size_t byte = Order == std::endian::little ? i : sizeof(U) - 1 - i;
            read = static_cast<U>(read | static_cast<U>(U{in[start + i]} << (8 * byte)));
        }
        value = read;
    }

    const unsigned char* in;
    size_t size;
    size_t at = 0;
};

// The file form of a record; returns the bytes its fields take (its file size when it fits `size`).
template <class Record>
size_t WriteRecordBytes(const Record& record, unsigned char* out, size_t size) {
    FieldWriter<std::endian::little> writer(out, size);
    Record::Fields(record, writer);
    return writer.Count();
}

// Fills a record from its file form; fields past `size` keep their values.
template <class Record>
size_t ReadRecordBytes(const unsigned char* in, size_t size, Record& record) {
    FieldReader<std::endian::little> reader(in, size);
    Record::Fields(record, reader);
    return reader.Count();
}
