/*
 * Splits the input into one or two in-memory content files, loads them and aborts if the loaded
 * state contradicts the result or an error names another file.
 */
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Content.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTargets.h"
#include "game/GameContent.h"

namespace petri::fuzz {

void FuzzContent(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    std::vector<ContentFile> files{{"data/fuzz.json", std::string(bytes.substr(0, split))}};
    // The bytes "ab", zero, "cd" give the files "ab" and "cd". Without a zero byte, split is npos:
    // the first file takes everything and no template is added.
    if (split != std::string_view::npos) files.push_back({"templates/fuzz.json", std::string(bytes.substr(split + 1))});

    World world;
    RegisterGameContent();
    Content& content = Content::Instance();
    const LoadResult result = content.LoadFiles(files);
    // All or nothing, and every error says which file it is about.
    Require(content.IsLoaded() == result.Ok(), "content half loaded");
    for (const LoadError& error : result.errors)
        Require(error.file == files[0].path || (files.size() > 1 && error.file == files[1].path),
                "an error that names no file given");
}

}  // namespace petri::fuzz
