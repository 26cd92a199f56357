#pragma once
// The start page's notice that progress is not being saved (a full disk, a read-only data folder,
// a settings file that takes no writes). It sits on an always-shown holder and shows its panel,
// with the text for the store's state, while the store cannot be written; a write that fails
// during play brings it up too.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/storage/StoreFile.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class StorageNotice : public engine::Behaviour<StorageNotice> {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> text;

    // What the notice says for a state; "" for a store that takes writes.
    static std::string textFor(engine::StoreState state);
    // What a paint or editor screen says when a save left the file as it was, with the cause
    // when it is known.
    static std::string notSavedText(engine::StoreState cause);
    // ... and for how long, in seconds.
    static constexpr float kNotSavedSeconds = 3.5f;

    void start() override;
    void update() override;

private:
    void show(engine::StoreState state);
    engine::StoreState last_ = engine::StoreState::Writable;
};
