/*
 * Parses marked-up text in one pass from left to right. Plain characters gather in _pending; a
 * recognised tag first flushes them as a run in the colour on top of the stack, and only then
 * changes the stack or adds a sprite run. ParseIndex, SplitTag and SpriteRun answer malformed
 * input with nullopt, which makes Apply return false and the '<' stay as text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <map>
#include <tuple>

#include "engine/core/Ascii.h"

namespace petri {
namespace {

std::string_view Unquote(std::string_view value) {
    // The length test keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

std::optional<int> ParseIndex(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a", "", "-1" and values too big for an int are refused.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// A tag's inside: a head (`sprite`, or `sprite=0`) and attributes `key=value`, quoted or not.
struct Tag {
    // The views point into the text being parsed and must not outlive it.
    std::string_view name;
    std::optional<std::string_view> value;
    std::map<std::string, std::string_view> attributes;
};

std::optional<Tag> SplitTag(std::string_view inside) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    bool quoted = false;
    // Runs one step past the end so the last part is closed like the others. `sprite name="a b"
    // tint=1` gives three parts, the quoted space staying inside the second.
    for (std::size_t i = 0; i <= inside.size(); ++i) {
        if (i < inside.size() && inside[i] == '"') quoted = !quoted;
        if (i == inside.size() || (inside[i] == ' ' && !quoted)) {
            if (i > start) parts.push_back(inside.substr(start, i - start));
            start = i + 1;
        }
    }
    if (quoted || parts.empty()) return std::nullopt;
    Tag tag;
    auto split = [](std::string_view part) -> std::pair<std::string_view, std::optional<std::string_view>> {
        const auto equals = part.find('=');
        if (equals == std::string_view::npos) return {part, std::nullopt};
        return {part.substr(0, equals), Unquote(part.substr(equals + 1))};
    };
    std::tie(tag.name, tag.value) = split(parts[0]);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        auto [key, value] = split(parts[i]);
        if (!value) return std::nullopt;
        // Keys are lowered to suit SpriteRun's comparisons; of a repeated key the last value
        // stays.
        tag.attributes[ToLower(key)] = *value;
    }
    return tag;
}

std::optional<RichTextRun> SpriteRun(const Tag& tag) {
    RichTextRun run;
    run.kind = RichTextRun::Kind::Sprite;
    if (tag.value) {
        const auto index = ParseIndex(*tag.value);
        if (!index) return std::nullopt;
        run.spriteIndex = *index;
    }
    // The map yields its keys in alphabetical order, so "name" comes after "index" and clears it
    // whatever order they were written in: a name wins over an index.
    for (const auto& [key, value] : tag.attributes) {
        if (key == "name") {
            if (value.empty()) return std::nullopt;
            run.spriteName = value;
            run.spriteIndex = -1;
        } else if (key == "index") {
            const auto index = ParseIndex(value);
            if (!index) return std::nullopt;
            run.spriteIndex = *index;
        } else if (key == "tint") {
            run.tint = value == "1";
        } else {
            return std::nullopt;
        }
    }
    if (run.spriteName.empty() && run.spriteIndex < 0) return std::nullopt;
    return run;
}

class Parser {
public:
    std::vector<RichTextRun> Parse(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const auto close = text.find('>', i + 1);
                if (close != std::string_view::npos && Apply(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // After a failed tag only the '<' is taken as text, so a tag starting further on is
            // still found: "a < b <#FF0000>c" gives "a < b " and a red "c".
            _pending += text[i++];
        }
        Flush();
        return std::move(_runs);
    }

private:
    std::optional<Color> Current() const { return _colors.empty() ? std::nullopt : std::optional<Color>(_colors.back()); }

    void Flush() {
        if (_pending.empty()) return;
        RichTextRun run;
        run.text = std::move(_pending);
        run.color = Current();
        _runs.push_back(std::move(run));
        // A moved-from string has unspecified contents, so it is cleared for the next run.
        _pending.clear();
    }

    // Applies a known tag; false leaves it to be read as text.
    bool Apply(std::string_view inside) {
        if (inside.starts_with('#')) {
            const auto color = Color::FromHex(inside);
            if (!color) return false;
            PushColor(*color);
            return true;
        }
        if (EqualsIgnoreCase(inside, "/color")) {
            Flush();
            // A closing tag without an open colour is still dropped from the text.
            if (!_colors.empty()) _colors.pop_back();
            return true;
        }
        const auto tag = SplitTag(inside);
        if (!tag) return false;
        if (EqualsIgnoreCase(tag->name, "color") && tag->value && tag->attributes.empty()) {
            const auto color = Color::FromHex(*tag->value);
            if (!color) return false;
            PushColor(*color);
            return true;
        }
        if (EqualsIgnoreCase(tag->name, "sprite")) {
            auto run = SpriteRun(*tag);
            if (!run) return false;
            // Flushed only once the sprite run is valid, so a refused tag does not split the text
            // around it.
            Flush();
            run->color = Current();
            _runs.push_back(std::move(*run));
            return true;
        }
        return false;
    }

    void PushColor(Color color) {
        Flush();
        _colors.push_back(color);
    }

    std::vector<RichTextRun> _runs;
    std::vector<Color> _colors;
    std::string _pending;
};

}  // namespace

std::vector<RichTextRun> ParseRichText(std::string_view text) { return Parser().Parse(text); }

}  // namespace petri
