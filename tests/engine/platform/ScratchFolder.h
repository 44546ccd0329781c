#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/DataFolder.h"

namespace petri::test {

// A fresh, empty folder under the system's temporary folder (or under base), made the data folder
// while it lives; removed with everything in it afterwards.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::string pattern = (base / "petri-test-XXXXXX").string();
        _path = mkdtemp(pattern.data());
        DataFolder::Set(_path);
    }
    ~ScratchFolder() {
        DataFolder::Set({});
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace petri::test
