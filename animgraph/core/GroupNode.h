#pragma once
// GroupNode: the base of a clip node, as the tween nodes it collects see it. A tween follows its clip's
// time setting once the clip is initialized and reports to it each time its tween completes; the clip
// itself is a flow node, which the tweens need not know.

#include "animgraph/core/BaseNode.h"

#include <string>

namespace Kinetra::Core {

class TweenData;

class GroupNode : public BaseNode {
public:
    // Whether the clip's tweens run on real time rather than the game's scaled time.
    virtual bool TimeIndependent() const = 0;
    // Called by a tween node of this clip when its tween has completed.
    virtual void CompletePlayTweenNode(TweenData& tweenData) = 0;
    // Whether this clip answers the event with at least one tween: a clip without one never completes.
    virtual bool AnswersWithTweens(const std::string& eventName) const = 0;
};

} // namespace Kinetra::Core
