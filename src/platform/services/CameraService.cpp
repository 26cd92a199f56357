/*
 * Opens the default camera, answers permission requests and drives the open cameras once per
 * frame. openDefault() tries the device paths in order and falls back to a generated picture, so
 * its caller gets a camera either way. The service holds cameras weakly: they live as long as the
 * game keeps them, and beginFrame() drops the rest.
 */
#include "platform/services/CameraService.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/TestPatternCamera.h"
#include "platform/storage/Settings.h"

namespace engine {

CameraService::CameraService(World& world) : world_(world) {}

CameraService& CameraService::of(World& world) {
    if (auto* c = world.subsystem<CameraService>()) return *c;
    return world.addSubsystem<CameraService>(world);
}

void CameraService::useDevices(std::vector<std::string> paths, V4l2Camera::Calls calls) {
    paths_ = std::move(paths);
    calls_ = std::move(calls);
}

std::vector<std::string> CameraService::systemDevices() {
    // A named device is returned without a look at whether it exists; if it cannot be opened,
    // openDefault() records why.
    if (const char* named = std::getenv(kDeviceVariable); named && *named) return {named};
    std::vector<std::string> found;
    std::error_code ec;
    for (int i = 0; i < kDevicesSearched; ++i) {
        const std::string path = "/dev/video" + std::to_string(i);
        // The error code overload makes a failed check count as absent instead of throwing.
        if (std::filesystem::exists(path, ec)) found.push_back(path);
    }
    return found;
}

std::shared_ptr<DeviceCamera> CameraService::openDefault(int width, int height) {
    std::shared_ptr<DeviceCamera> cam;
    std::string reasons;
    // An empty list given to useDevices() differs from no list: nothing is tried, and the reason
    // becomes "no capture device".
    for (const std::string& path : paths_ ? *paths_ : systemDevices()) {
        std::string why;
        cam = V4l2Camera::open(path, width, height, calls_, &why);
        if (cam) break;
        reasons += (reasons.empty() ? "" : "; ") + why;
    }
    if (cam) {
        fallbackReason_.clear();
    } else {
        fallbackReason_ = reasons.empty() ? "no capture device" : reasons;
        // The reason is part of the key, so a different failure later is logged as well.
        Log::once("camera: " + fallbackReason_, "camera: " + fallbackReason_ + "; showing a test image");
        cam = std::make_shared<TestPatternCamera>(width, height);
    }
    cameras_.push_back(cam);
    return cam;
}

void CameraService::requestPermission() {
    // A refusal passes this test and goes back to Pending; beginFrame() then reads the stored
    // answer afresh.
    if (permission_ == Permission::Granted || permission_ == Permission::Pending) return;
    permission_ = Permission::Pending;
}

void CameraService::beginFrame() {
    if (permission_ == Permission::Pending) {
        const bool refuse = Settings::store().getInt(kDenyPermissionKey) == 1;
        permission_ = refuse ? Permission::Refused : Permission::Granted;
        Log::info(refuse ? "camera: the user refused the camera" : "camera: the user allowed the camera");
    }
    // Cameras the game has dropped are forgotten; the others get their next frame.
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(), [](const auto& w) { return w.expired(); }),
                   cameras_.end());
    // Going by index keeps the loop valid if a camera's update opens another one and cameras_
    // grows.
    for (size_t i = 0; i < cameras_.size(); ++i)
        if (auto cam = cameras_[i].lock()) cam->advanceFrame();
}

}  // namespace engine
