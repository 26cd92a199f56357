#pragma once
// The camera rig's hand-over of a freshly spawned character (`CameraFollowScript` implements
// it): `CameraGetPlayerInformation` makes the object tagged "Player" the camera's target. A
// plain interface, so the rig's component can offer it beside its other links.
class CameraPlayerLink {
public:
    virtual ~CameraPlayerLink() = default;
    virtual void CameraGetPlayerInformation() = 0;
};
