/*
 * Passes a pointer press straight to the hook, unless that is empty.
 */
#include "game/components/OnButtonPressed.h"

namespace sc {

void OnButtonPressed::OnPointerDown(PointerEventData&) {
  if (!buttonDown.Empty()) buttonDown.Invoke();
}

}  // namespace sc
