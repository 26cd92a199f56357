#include "platform/services/DeviceCamera.h"

#include "platform/core/World.h"
#include "platform/services/CameraService.h"

namespace engine {

std::shared_ptr<DeviceCamera> DeviceCamera::openDefault() { return CameraService::of(World::current()).openDefault(); }

bool DeviceCamera::permissionGranted() { return CameraService::of(World::current()).permissionGranted(); }

void DeviceCamera::requestPermission() { CameraService::of(World::current()).requestPermission(); }

}  // namespace engine
