#pragma once
#include <cstddef>
#include <cstdint>

namespace petri::fuzz {

// The bodies of the fuzz targets, shared by the libFuzzer binaries and the regression test that
// replays every kept finding. Each takes any bytes; a fault shows as a sanitizer report or an abort.

// The progress record read from a file of these bytes, in the JSON or the binary layout.
void FuzzProgressJson(const std::uint8_t* data, std::size_t size);
void FuzzProgressBinary(const std::uint8_t* data, std::size_t size);
// The content loader given one data asset file and one template file: the bytes up to the first
// zero byte are the data file, the rest the template.
void FuzzContent(const std::uint8_t* data, std::size_t size);
// A label's text: its tags parsed, then laid out.
void FuzzRichText(const std::uint8_t* data, std::size_t size);

}  // namespace petri::fuzz
