// The sign-in scene: a plain backdrop, the game's name and the label that tells the outcome of
// the sign-in, with the controller that signs in and then starts the game scene.
#include "controller/LoginSceneManager.h"
#include "platform/core/World.h"
#include "scene/Scenes.h"
#include "scene/UiBuild.h"

namespace scene {

void buildSignInScene(engine::World& world) {
    engine::GameObject& canvas = ui::canvas(world, "SignInCanvas");
    ui::image(canvas, "SignInBackdrop", {0, 0}, {1080, 1920}, {0.10f, 0.12f, 0.20f, 1.0f});
    ui::text(canvas, "SignInTitle", {0, 520}, {1000, 220}, "Cubiloom", 150);
    engine::Text& label = ui::text(canvas, "SignInText", {0, -120}, {980, 900}, "Signing in...", 64);

    LoginSceneManager& login = world.createObject("LoginSceneManager").addComponent<LoginSceneManager>();
    login.text = engine::Ref<engine::Text>(&label);
}

}  // namespace scene
