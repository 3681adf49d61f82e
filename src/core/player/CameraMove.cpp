/*
 * Applies a place's camera bounds and moves the camera by the protagonist's signed steps.
 */
#include "core/player/CameraMove.h"

#include "engine/Transform.h"

namespace game {

void CameraMove::SetCameraByPlace(bool isfix, float cameraMaxx, float cameraminx) {
  IsCameraFix = isfix;
  if (!isfix) {
    CameraMaxX = cameraMaxx;
    CameraMinX = cameraminx;
  }
  // A count carried over from the previous place would hold the camera back at a bound here.
  Buffer = 0;
}

void CameraMove::MoveCamera(float Speed) {
  if (IsCameraFix) return;
  engine::Vec3& pos = transform().localPosition;
  if (pos.x > CameraMaxX) {
    Buffer += Speed;
    if (Buffer > 0) return;
    Buffer = 0;
  } else if (pos.x < CameraMinX) {
    Buffer += Speed;
    if (Buffer < 0) return;
    Buffer = 0;
  }
  pos.x += Speed;
}

}  // namespace game
