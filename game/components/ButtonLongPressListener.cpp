/*
 * A press starts a coroutine that polls the hold until the pointer is released or the hold has
 * been handled once.
 */
#include "game/components/ButtonLongPressListener.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace sc {

void ButtonLongPressListener::Awake() { button = GetComponent<Button>(); }

void ButtonLongPressListener::OnPointerDown(PointerEventData&) {
  isPointerDown = true;
  pressTime = Time::realtimeSinceStartup();
  StartCoroutine(Timer());
}

void ButtonLongPressListener::OnPointerUp(PointerEventData&) {
  isPointerDown = false;
  isLongPressed = false;
}

Task ButtonLongPressListener::Timer() {
  while (isPointerDown && !isLongPressed) {
    if (Time::realtimeSinceStartup() - pressTime < holdDuration) {
      co_await WaitForSeconds(delay);
      continue;
    }
    // Ends the loop after this pass. A button that is not interactable still uses up its hold,
    // until a release clears the flag.
    isLongPressed = true;
    if (button && button->IsInteractable() && !onLongPress.Empty()) onLongPress.Invoke();
  }
}

}  // namespace sc
