#include "paint/PaintNumberSprite.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderFrame.h"

void PaintNumberSprite::collect(engine::RenderFrame& frame, engine::RenderStats& stats) {
    if (!cell) return;
    // Unlit and seen from both sides, as a painted cell's sprite is.
    ++stats.sprites;
    frame.add(cell, false, true, transform().localToWorld(), engine::Color::white());
}
