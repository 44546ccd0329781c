/*
 * Pages through the tutorial's opening texts and then hands control to the level controller. Awake
 * keeps the button's authored caption and connects the button to Next. Start shows the first page
 * or, when there is nothing to tell, reveals the interface and switches this object off. Each
 * press moves _page on by one, and once the last page is passed Finish starts the first wave.
 */
#include "game/level/TutorialIntro.h"

#include "engine/scene/GameObject.h"
#include "game/data/GameData.h"
#include "game/data/LocalStorage.h"
#include "game/level/TutorialSceneController.h"

namespace petri {
namespace {

std::string PageDots(int page, int count) {
    std::string dots;
    for (int i = 0; i < count; ++i)
        dots += std::string(i == 0 ? "" : " ") + (i == page ? "<color=#FFD54A>\u2022</color>" : "<color=#FFFFFF55>\u2022</color>");
    return dots;
}

}  // namespace

void TutorialIntro::Awake() {
    // Read before ShowPage can replace the caption with the last page's label.
    if (_nextLabel) _nextPageLabel = _nextLabel->text();
    if (_nextButton) _nextButton->onClick.Add([this] { Next(); });
}

void TutorialIntro::Start() {
    const auto& record = LocalStorage::GameData();
    if (_pages.empty() || (record && record->CurrentWave != 0)) {
        // The wave was started or resumed by the level itself; only the interface is due.
        if (_controller) _controller->ShowInterface();
        gameObject().SetActive(false);
        return;
    }
    ShowPage();
}

void TutorialIntro::Next() {
    // With three pages, presses take _page to 1, 2 and then 3, which equals the size and ends the
    // introduction.
    if (++_page < static_cast<int>(_pages.size())) {
        ShowPage();
        return;
    }
    Finish();
}

void TutorialIntro::ShowPage() {
    if (_pageText) _pageText->SetText(_pages[static_cast<std::size_t>(_page)]);
    const bool last = _page + 1 == static_cast<int>(_pages.size());
    if (_nextLabel) _nextLabel->SetText(last ? _lastPageLabel : _nextPageLabel);
    if (_pageIndicator) _pageIndicator->SetText(PageDots(_page, static_cast<int>(_pages.size())));
}

void TutorialIntro::Finish() {
    gameObject().SetActive(false);
    if (!_controller) return;
    _controller->ShowInterface();
    _controller->StartTutorialWave();
}

}  // namespace petri
