#pragma once
// What a tap on a locked level button does: the button is disabled, so without
// this the tap is simply lost. The hint says what opens the level ("Clear level
// 3 first", the newest level open) on the list's message line for a moment and
// nudges the button side to side, the way a locked door rattles.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"
#include "game/ui/menu/LevelSelector.h"

namespace sc {

class LockedLevelHint : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
 public:
  Ref<LevelSelector> selector;  // the button's own level selector
  Ref<Text> message;            // the list's message line, shared by its buttons
  float showSeconds = 2.0f;     // real seconds the line stays

  static std::string Reason(int highestOpen);

  // A press is taken here (the disabled button does not take it), so the tap
  // reaches this object and not the scrolling list under it.
  void OnPointerDown(PointerEventData&) override {}
  void OnPointerUp(PointerEventData&) override {}
  void OnPointerClick(PointerEventData& e) override;
  bool locked() const;

 private:
  Task Nudge();
  Task HideLater(int shown);
  static inline int shownCount_ = 0;  // the newest message; an older timer leaves it
  bool nudging_ = false;
};

}  // namespace sc
