#pragma once
// The challenge menu with its start buttons and lock overlays, the challenge win and completed
// screens, and the restart buttons of the level-type tiers on the challenge lose screen (the
// lose screen itself and its Swapped restart buttons are RoundEndScreenRefs'). The series table
// (controller/ChallengeSeries) names which of them belongs to which tier.
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/screens/SceneRefs.h"

struct ChallengeScreenRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    Object challengesHolder;
    ButtonRef easyRememberChallengeButton;
    ButtonRef middleRememberChallengeButton;
    ButtonRef easyNoFailChallengeButton;
    ButtonRef middleNoFailChallengeButton;
    ButtonRef easyAllColorsChallengeButton;
    ButtonRef middleAllColorsChallengeButton;
    ButtonRef easySwappedChallengeButton;
    ButtonRef middleSwappedChallengeButton;
    ButtonRef backFromChallengesButton;
    ImageRef easyRememberChallengeLockedImage;
    ImageRef easyNoFailChallengeLockedImage;
    ImageRef easyAllColorsChallengeLockedImage;
    ImageRef easySwappedChallengeLockedImage;
    ImageRef middleRememberChallengeLockedImage;
    ImageRef middleNoFailChallengeLockedImage;
    ImageRef middleAllColorsChallengeLockedImage;
    ImageRef middleSwappedChallengeLockedImage;

    Object challengeWinHolder;
    TextRef challengeWinText;
    ButtonRef nextEasyNoFailChallengeButton;
    ButtonRef nextMiddleNoFailChallengeButton;
    ButtonRef nextEasyAllColorsChallengeButton;
    ButtonRef nextMiddleAllColorsChallengeButton;
    ButtonRef nextEasyRememberChallengeButton;
    ButtonRef nextMiddleRememberChallengeButton;
    ButtonRef backToMenuFromChallengeWinButton;

    Object challengeCompletedHolder;
    TextRef challengeCompletedText;
    ButtonRef backToMenuFromChallengeCompletedButton;

    ButtonRef restartEasyNoFailChallengeButton;
    ButtonRef restartMiddleNoFailChallengeButton;
    ButtonRef restartEasyAllColorsChallengeButton;
    ButtonRef restartMiddleAllColorsChallengeButton;
    ButtonRef restartEasyRememberChallengeButton;
    ButtonRef restartMiddleRememberChallengeButton;
    ButtonRef backToMenuFromChallengeLoseButton;

    // The Swapped challenge's set-up template, instanced by a Swapped starter.
    Object challengeSwappedGenerator;
};
