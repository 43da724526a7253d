// The objective panel, its typewriter text and the gun's overheat warning.
#include <algorithm>
#include <string>

#include "game/ui/ingame/InGameUIManager.h"

namespace sc {

namespace {

// Bytes of the UTF-8 character that starts with `lead` (1 for stray bytes, so a
// damaged text still types out instead of stalling).
size_t CharLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

void InGameUIManager::ObjectiveDisplay() { StartCoroutine(DisplayObjective(objectiveDuration)); }

Task InGameUIManager::DisplayObjective(int duration) {
  if (ObjectivePanel) ObjectivePanel->SetActive(true);
  co_await WaitForSeconds(static_cast<float>(duration));
  if (ObjectivePanel) ObjectivePanel->SetActive(false);
}

void InGameUIManager::StringAnimation(const std::string& goalText) { StartCoroutine(StringDisplayer(goalText)); }

Task InGameUIManager::StringDisplayer(std::string text) {
  if (objectiveText) objectiveText->SetText("");
  // One character a step, appended to whatever the text holds now, on real time so
  // it types on while the game is frozen. A second message started meanwhile
  // interleaves with this one.
  for (size_t i = 0; i < text.size();) {
    size_t n = std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
    if (objectiveText) objectiveText->SetText(objectiveText->text + text.substr(i, n));
    i += n;
    co_await WaitForSecondsRealtime(kTypewriterStep);
  }
}

void InGameUIManager::OverHeatDisplay() { StartCoroutine(OverHeatMessage(4)); }

Task InGameUIManager::OverHeatMessage(int duration) {
  if (overHeatRect) overHeatRect->SetActive(true);
  co_await WaitForSeconds(static_cast<float>(duration));
  if (overHeatRect) overHeatRect->SetActive(false);
}

}  // namespace sc
