#pragma once
// The swipe state both hop movements hold (`PlayerMovement`, `ChallengeSwappedPlayerMovement`):
// the swipe's two points, shared by every finger, its least length, and the readers of this
// frame's touches. Each movement maps the swipe's direction onto its own controls.
#include <optional>

#include "platform/core/Math.h"
#include "player/HopInput.h"

struct HopSwipe {
    // End and start point of the swipe.
    engine::Vec2 fingerDownPosition;
    engine::Vec2 fingerUpPosition;
    // Whether the press under way began in the play area, seen by this component.
    HopInput::SwipeTrack swipeTrack;
    float minDistanceForSwipe = 100.0f;

    bool SwipeDistanceCheckMet() const {
        return HopInput::distanceMet(fingerUpPosition, fingerDownPosition, minDistanceForSwipe);
    }
    float VerticalMovementDistance() const { return HopInput::verticalDistance(fingerUpPosition, fingerDownPosition); }
    float HorizontalMovementDistance() const {
        return HopInput::horizontalDistance(fingerUpPosition, fingerDownPosition);
    }

    // The direction of a swipe long enough (with normal controls), which then starts afresh from
    // where it ended; none for a shorter one.
    std::optional<HopDirection> TakeSwipe() {
        if (!SwipeDistanceCheckMet()) return std::nullopt;
        const HopDirection d = HopInput::swipeDirection(fingerUpPosition, fingerDownPosition);
        fingerUpPosition = fingerDownPosition;
        return d;
    }

    // Visits this frame's touches (HopInput::readTouches); `ended` runs for each swipe that ended.
    template <class OnEnded>
    void ReadTouches(OnEnded&& ended) {
        HopInput::readTouches(fingerUpPosition, fingerDownPosition, swipeTrack, ended);
    }
};
