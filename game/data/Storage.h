#pragma once
#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/data/BinaryRecordReader.h"
#include "game/data/BinaryRecordWriter.h"
#include "game/data/JsonRecordReader.h"
#include "game/data/JsonRecordWriter.h"
#include "game/data/RecordTraits.h"
#include "game/data/SaveFormat.h"

namespace petri {

// Writes records to files of the data folder and reads them back, and wraps the key-value
// preferences. An empty file name means "data.gd"; a name n means "n.gd". Names that could leave
// the folder are refused. Every write is atomic and keeps the previous file as a backup; a damaged
// file is recovered from the backup, else replaced by a fresh record. A JSON text that lacks one of
// the record's required members, or holds one of the wrong kind, is damaged; other members may be
// absent (they keep their defaults), of the wrong kind (the same, with a warning) or unknown.
class Storage {
public:
    Storage() = delete;

    static constexpr const char* kDefaultFileName = "data.gd";

    // False when nothing was written: a refused name, an unknown format or a disk error (logged).
    template <HasFields T>
    static bool Save(const T& data, std::string_view fileName = {}, SaveFormat format = SaveFormat::JSON) {
        const auto path = PathOf(fileName);
        if (!path) return false;
        std::string contents;
        switch (format) {
            case SaveFormat::JSON: contents = JsonRecordWriter::Write(data).dump(4); break;
            case SaveFormat::Binary: contents = BinaryRecordWriter::Write(data); break;
            default: return UnknownFormat(format);
        }
        return WriteFile(*path, contents);
    }

    template <HasFields T>
    static std::unique_ptr<T> Load(SaveFormat format) {
        return Load<T>({}, format);
    }

    // A fresh T when the file does not exist or is damaged beyond its backup; null for a refused
    // name or an unknown format.
    template <HasFields T>
    static std::unique_ptr<T> Load(std::string_view fileName, SaveFormat format) {
        const auto path = PathOf(fileName);
        if (!path) return nullptr;
        if (format != SaveFormat::JSON && format != SaveFormat::Binary) {
            UnknownFormat(format);
            return nullptr;
        }
        std::unique_ptr<T> record;
        const auto parse = [&](const std::string& text, std::string& problem) {
            auto candidate = std::make_unique<T>();
            if (!Parse(text, format, *candidate, *path, problem)) return false;
            record = std::move(candidate);
            return true;
        };
        AtomicFile::ReadRecovering(*path, "save file", parse);
        return record ? std::move(record) : std::make_unique<T>();
    }

    // Key-value preferences. Bools are stored as the ints 1 and 0.
    static void SaveInt(const std::string& key, int value);
    static void SaveString(const std::string& key, const std::string& value);
    static void SaveFloat(const std::string& key, float value);
    static void SaveBool(const std::string& key, bool value);
    static int LoadInt(const std::string& key, int defaultValue);
    static std::string LoadString(const std::string& key, const std::string& defaultValue);
    static float LoadFloat(const std::string& key, float defaultValue);
    // True exactly when the stored int is 1.
    static bool LoadBool(const std::string& key, bool defaultValue);
    static void DeleteKey(const std::string& key);

    // A development reset: deletes the default save file (and its backup).
    static void Clear();

    static std::filesystem::path DefaultSavePath();
    // The file of a name; none, with a logged error, for a name that could leave the data folder.
    static std::optional<std::filesystem::path> PathOf(std::string_view fileName);

private:
    template <class T>
    static bool Parse(const std::string& text, SaveFormat format, T& record, const std::filesystem::path& path,
                      std::string& problem) {
        if (format == SaveFormat::Binary) {
            if (BinaryRecordReader::Read(text, record)) return true;
            problem = "not a record in the binary layout";
            return false;
        }
        nlohmann::ordered_json json;
        try {
            json = nlohmann::ordered_json::parse(text);
        } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number beyond a double's range
            problem = e.what();
            return false;
        }
        if (!json.is_object()) {
            problem = "the JSON is not an object";
            return false;
        }
        const auto skipped = JsonRecordReader::Read(json, record);
        if constexpr (record::RequiresMembers<T>) {
            for (const std::string_view name : T::kRequiredMembers) {
                if (!json.contains(name)) problem = fmt::format("it has no \"{}\"", name);
                else if (std::ranges::find(skipped, name) != skipped.end())
                    problem = fmt::format("its \"{}\" has the wrong kind of value", name);
                if (!problem.empty()) return false;
            }
        }
        if (!skipped.empty()) ReportSkipped(path, skipped);
        return true;
    }

    static bool WriteFile(const std::filesystem::path& path, const std::string& contents);
    static bool UnknownFormat(SaveFormat format);
    static void ReportSkipped(const std::filesystem::path& path, const std::vector<std::string>& members);
};

}  // namespace petri
