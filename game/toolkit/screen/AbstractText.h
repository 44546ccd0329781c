#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace petri {

// The base of components that write the text label on their object.
class AbstractText : public Component {
public:
    void Awake() override { _text = GetComponent<Text>(); }

protected:
    Text* text() const { return _text.Get(); }

private:
    Ref<Text> _text;
};

}  // namespace petri
