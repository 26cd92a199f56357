#pragma once
// The kinds of scene reference the controller's screens hold: an object, or the control of one.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace screen_refs {

using Object = engine::Ref<engine::GameObject>;
using ImageRef = engine::Ref<engine::Image>;
using TextRef = engine::Ref<engine::Text>;
using ButtonRef = engine::Ref<engine::Button>;
using InputRef = engine::Ref<engine::InputField>;

}  // namespace screen_refs
