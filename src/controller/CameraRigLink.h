#pragma once
// The camera rig's (`CameraFollowScript`) follow flags that the controller sets; the camera code
// derives its component from this.
#include "platform/core/Component.h"

class CameraRigLink : public engine::Component {
public:
    virtual void SetPatternFollowing(bool on) = 0;  // `isPatternFollowing`
    virtual void SetSnakeFollowing(bool on) = 0;    // `isSnakeFollowing`
    // The first Play hands the camera to the intro's tracking shot, starting from its first pose.
    virtual void SetBeginVideoCameraFollow(bool on) = 0;  // `beginVideoCameraFollow`
    virtual void TeleportCamToBeginVideoPos() = 0;
    // A campaign level or challenge stage: the rig follows its character.
    virtual void SetLevelFollowing(bool on) {}  // `isLevelFollowing`
    // A new character stands in the scene: the rig follows it from now on.
    virtual void CameraGetPlayerInformation() {}
    // An editor slot was entered: the camera glides to the editor pose (`isEditorFollowing`).
    virtual void SetEditorFollowing(bool on) {}
    // Paint mode: the rig follows its character from `camZOffset` above it (`isPaintFollowing`);
    // the zoom buttons change that height.
    virtual void SetPaintFollowing(bool on) {}
    virtual float CamZOffset() const { return 0; }
    virtual void SetCamZOffset(float height) {}
};
