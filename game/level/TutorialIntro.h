#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace petri {

class TutorialSceneController;

// The tutorial's guided start: a few pages on steering, wagons and coins, then the first wave.
// A resumed tutorial skips it.
class TutorialIntro : public FieldComponent<TutorialIntro> {
public:
    template <class V>
    void Fields(V& v) {
        v("_controller", _controller);
        v("_pageText", _pageText);
        v("_nextButton", _nextButton);
        v("_nextLabel", _nextLabel);
        v("_pages", _pages);
        v("_lastPageLabel", _lastPageLabel);
        v("_pageIndicator", _pageIndicator);
    }

    void Awake() override;
    void Start() override;
    void Next();
    int Page() const { return _page; }

private:
    void ShowPage();
    void Finish();

    Ref<TutorialSceneController> _controller;
    Ref<Text> _pageText;
    Ref<Button> _nextButton;
    Ref<Text> _nextLabel;
    std::vector<std::string> _pages;
    std::string _lastPageLabel = "PLAY";
    std::string _nextPageLabel;
    // One dot per page, the current one lit; may be absent.
    Ref<Text> _pageIndicator;
    int _page = 0;
};

}  // namespace petri
