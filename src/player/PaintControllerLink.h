#pragma once
// The paint screens' call that a painted or erased cell makes: show the cell's colour on the
// colour-of-ground button, the eyedropper's source. The controller (or a scene component standing
// in for it) implements it.
class PaintControllerLink {
public:
    virtual ~PaintControllerLink() = default;
    virtual void SetColorOf_ColorOfGroundButton(float r, float g, float b, float a) = 0;
};
