/*
 * Starts the player's authentication beside a time-out and loads the game scene on whichever
 * outcome comes first. OnAuthenticated and SignInTimedOut share answered_, so only the first of
 * them acts. Success and time-out load the scene at once, while a refused sign-in leaves its
 * message on screen first.
 */
#include "controller/LoginSceneManager.h"

#include "controller/SceneIds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {
const char* const kSignedInText = "Sign in complete!\nGame will start\nin 5-10 seconds.\n\nHave fun!";
const char* const kNotSignedInText =
    "Could not sign in to\nGoogle Play Games\nServices, uploading\nHighscores will NOT\nbe possible!\n\n"
    "Game will start\nin 5-10 seconds.\n\nHave fun!";
constexpr engine::Color kPureRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

// These names match the strings given to invoke and cancelInvoke, so renaming a method means
// changing both.
const engine::MethodTable<LoginSceneManager>& LoginSceneManager::methods() {
    static const engine::MethodTable<LoginSceneManager> t{
        {"StartGame", &LoginSceneManager::StartGame},
        {"SignInTimedOut", &LoginSceneManager::SignInTimedOut},
    };
    return t;
}

void LoginSceneManager::start() { AuthenticateUser(); }

void LoginSceneManager::AuthenticateUser() {
    engine::GameServices& services = engine::GameServices::of(*gameObject().world());
    services.configure();  // the defaults and the stored settings, no option of our own
    services.activate();
    // Set before the request goes out, so that an answer given during the authenticate call
    // already finds the time-out to cancel.
    invoke("SignInTimedOut", kAnswerTimeout);
    // The callback goes through a Ref that is tested on arrival, so an answer that no longer finds
    // the component is dropped.
    const engine::Ref<LoginSceneManager> self(this);
    auto done = [self](bool success) {
        if (LoginSceneManager* login = self.get()) login->OnAuthenticated(success);
    };
    if (authenticateLocalUser)
        authenticateLocalUser(done, self);
    else
        services.authenticate(done, self);
}

void LoginSceneManager::OnAuthenticated(bool success) {
    // An answer after the time-out has nothing left to do: the game scene is on its way.
    if (answered_) return;
    answered_ = true;
    cancelInvoke("SignInTimedOut");
    engine::Text* label = text.get();
    if (success) {
        if (label) label->setText(kSignedInText);
        StartGame();
        return;
    }
    if (label) {
        label->setText(kNotSignedInText);
        label->setColor(kPureRed);
    }
    // The wait counts from the refusal: one that comes after 9 s starts the game at about 13 s,
    // since the time-out is already cancelled.
    invoke("StartGame", kFailureWait);
}

void LoginSceneManager::StartGame() { gameObject().world()->loadScene(scene_ids::kGameScene); }

void LoginSceneManager::SignInTimedOut() {
    if (answered_) return;
    answered_ = true;
    engine::Log::warning("sign-in: the game services gave no answer in time; starting the game without signing in");
    StartGame();
}
