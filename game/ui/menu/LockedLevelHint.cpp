/*
 * Answers a tap on a locked level button with a text and a short sideways shake. The click starts
 * two independent coroutines, one that hides the text later and one that moves the button. The
 * message counter is shared by all the buttons, while the shake flag belongs to one.
 */
#include "game/ui/menu/LockedLevelHint.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace sc {

std::string LockedLevelHint::Reason(int highestOpen) { return fmt::format("Clear level {} first", highestOpen); }

bool LockedLevelHint::locked() const { return selector && selector->level > selector->maxProgress; }

void LockedLevelHint::OnPointerClick(PointerEventData&) {
  if (!locked()) return;  // an open level: its button handles the tap
  if (message) {
    // maxProgress is 0 until the selector's Start has run, so the text names level 1 at the
    // lowest.
    message->SetText(Reason(std::max(selector->maxProgress, 1)));
    message->object().SetActive(true);
    StartCoroutine(HideLater(++shownCount_));
  }
  if (!nudging_) StartCoroutine(Nudge());
}

Task LockedLevelHint::Nudge() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) co_return;
  nudging_ = true;
  // Read only while no other shake runs; a position taken in mid-shake would become the new rest
  // and the button would creep sideways.
  const Vec2 rest = rect->anchoredPosition;
  // Reference pixels, a quick decaying shake of about 0.3 s.
  for (float dx : {14.0f, -12.0f, 9.0f, -6.0f, 3.0f}) {
    rect->anchoredPosition = rest + Vec2(dx, 0);
    co_await WaitForSecondsRealtime(0.05f);
  }
  rect->anchoredPosition = rest;
  nudging_ = false;
}

Task LockedLevelHint::HideLater(int shown) {
  co_await WaitForSecondsRealtime(showSeconds);
  if (shown == shownCount_ && message) message->object().SetActive(false);
}

}  // namespace sc
