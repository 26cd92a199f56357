#pragma once
// The device's cameras: the user's permission to use them, the default camera and the per-frame
// delivery of pictures to every open camera. The default camera is the first Video4Linux2 capture
// device that can be opened (/dev/video0 ... /dev/video63, or the one the CUBILOOM_CAMERA
// environment variable names); with none, a generated test image that says what it is.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/services/DeviceCamera.h"
#include "platform/services/V4l2Camera.h"

namespace engine {

class World;

class CameraService : public Subsystem {
public:
    // Stored key: 1 makes the user refuse every permission request (for tests and demos).
    static constexpr const char* kDenyPermissionKey = "CameraDenyPermission";
    static constexpr const char* kDeviceVariable = "CUBILOOM_CAMERA";
    static constexpr int kDefaultWidth = 320;
    static constexpr int kDefaultHeight = 240;
    static constexpr int kDevicesSearched = 64;

    explicit CameraService(World& world);
    static CameraService& of(World& world);

    // A new, stopped camera image of the default camera, its device opened.
    std::shared_ptr<DeviceCamera> openDefault(int width = kDefaultWidth, int height = kDefaultHeight);
    // Why the last openDefault fell back to the test image ("" when it found a camera).
    const std::string& fallbackReason() const { return fallbackReason_; }
    // The device files to try: those that exist of /dev/video0 ... /dev/video63, or the one
    // CUBILOOM_CAMERA names.
    static std::vector<std::string> systemDevices();
    // Tests name the devices (none at all, or stand-ins with calls of their own) here.
    void useDevices(std::vector<std::string> paths, V4l2Camera::Calls calls = V4l2Camera::Calls::libv4l2());

    bool permissionGranted() const { return permission_ == Permission::Granted; }
    bool permissionPending() const { return permission_ == Permission::Pending; }
    // A refused permission may be asked for again; a granted one stays granted.
    void requestPermission();

    void beginFrame() override;

private:
    enum class Permission { NotAsked, Pending, Granted, Refused };

    World& world_;
    Permission permission_ = Permission::NotAsked;
    std::vector<std::weak_ptr<DeviceCamera>> cameras_;
    std::optional<std::vector<std::string>> paths_;  // none: the system's
    V4l2Camera::Calls calls_ = V4l2Camera::Calls::libv4l2();
    std::string fallbackReason_;
};

}  // namespace engine
