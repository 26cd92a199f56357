#pragma once
// The sign-in scene's controller: signs the player in to the game services, shows the outcome in
// its label and then starts the game scene. The services always answer in our build, but the game
// must never hang on them: without an answer within 10 s the game scene starts anyway.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Text.h"

class LoginSceneManager : public engine::Behaviour<LoginSceneManager> {
public:
    // The label that shows the outcome; its first text and look are the scene's.
    engine::Ref<engine::Text> text;

    // The authentication of the local player: the world's game services unless replaced (a
    // service that never answers, in tests). It gets the callback and the callback's owner.
    using Authenticate = std::function<void(engine::GameServices::Callback, const engine::RefBase&)>;
    Authenticate authenticateLocalUser;

    static constexpr float kFailureWait = 4.0f;
    static constexpr float kAnswerTimeout = 10.0f;

    static const engine::MethodTable<LoginSceneManager>& methods();

    void start() override;

    void AuthenticateUser();
    // The services' answer.
    void OnAuthenticated(bool success);
    void StartGame();
    // No answer came in time.
    void SignInTimedOut();

private:
    bool answered_ = false;
};
