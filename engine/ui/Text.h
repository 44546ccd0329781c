#pragma once
#include <optional>
#include <string>

#include "engine/assets/FieldComponent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace petri {

// A text label in its rectangle, with the colour and sprite tags of rich text. With auto-size on,
// the largest font size between the minimum and the maximum that fits the rectangle is used.
class Text : public FieldComponent<Text, Graphic> {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool wrap) { _wordWrap = wrap; }
    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize) { _autoSize = autoSize; }
    void SetAutoSizeRange(float minSize, float maxSize) {
        _fontSizeMin = minSize;
        _fontSizeMax = maxSize;
    }

    // The font size the text is drawn at: FontSize, or what auto-size chose.
    float DrawnFontSize() const { return Layout().settings.fontSize; }
    // The text's width on one line per newline, and its height wrapped to the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    const TextLayout& CurrentLayout() const { return Layout().layout; }

    void Populate(DrawList2D& out, const DrawState& state) const override;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", _text);
        v("fontSize", _fontSize);
        v("bold", _bold);
        v("alignment", _alignment);
        v("richText", _richText);
        v("wordWrap", _wordWrap);
        v("autoSize", _autoSize);
        v("fontSizeMin", _fontSizeMin);
        v("fontSizeMax", _fontSizeMax);
    }

private:
    struct Cached {
        std::string text;
        bool rich;
        bool autoSize;
        float minSize, maxSize;
        TextSettings settings;  // as laid out: the auto-size result in fontSize
        TextLayout layout;
    };

    const Cached& Layout() const;
    std::vector<RichTextRun> Runs() const;
    TextSettings Settings() const;

    std::string _text;
    float _fontSize = 36;
    bool _bold = false;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    bool _wordWrap = true;
    bool _autoSize = false;
    float _fontSizeMin = 18;
    float _fontSizeMax = 72;
    mutable std::optional<Cached> _cache;
};

}  // namespace petri
