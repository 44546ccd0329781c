#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/platform/DataFolder.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTargets.h"
#include "game/data/BinaryRecordWriter.h"
#include "game/data/GameData.h"
#include "game/data/JsonRecordWriter.h"
#include "game/data/Storage.h"

namespace petri::fuzz {
namespace {

// A data folder of this process for the whole run, so the record is read from a real file the way
// the game reads it; removed at exit.
class FuzzFolder {
public:
    FuzzFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "petri-fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr, "cannot create a temporary folder");
        _path = pattern;
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Written as a plain file: the reader must cope with whatever a disk holds, and no backup is made
// that could hide a record the writer produced but the reader refuses.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(static_cast<bool>(file), "cannot write the record file");
}

std::string Stored(const GameData& record, SaveFormat format) {
    return format == SaveFormat::Binary ? BinaryRecordWriter::Write(record) : JsonRecordWriter::Write(record).dump(4);
}

// Whatever the file holds, a record comes back, and saving that record and reading it again gives
// the same record.
void FuzzProgress(const std::uint8_t* data, std::size_t size, SaveFormat format) {
    static const FuzzFolder folder;
    DataFolder::Set(folder.Path());
    const std::filesystem::path file = Storage::DefaultSavePath();
    WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    const auto first = Storage::Load<GameData>(format);
    Require(first != nullptr, "no record from a readable file");
    const std::string stored = Stored(*first, format);
    WriteFile(file, stored);
    const auto second = Storage::Load<GameData>(format);
    Require(second != nullptr, "no record from a saved record");
    Require(Stored(*second, format) == stored, "a saved record reads back different");
    DataFolder::Set({});
}

}  // namespace

void FuzzProgressJson(const std::uint8_t* data, std::size_t size) { FuzzProgress(data, size, SaveFormat::JSON); }
void FuzzProgressBinary(const std::uint8_t* data, std::size_t size) { FuzzProgress(data, size, SaveFormat::Binary); }

}  // namespace petri::fuzz
