#pragma once
// The main camera's horizontal follow of the protagonist, with the bounds of the place shown.
//
// Inside its bounds the camera moves step for step with the protagonist. It may pass a bound
// by one step; then it waits, counting in Buffer how far the protagonist walks on, until the
// protagonist has come back as far again.
#include "engine/Component.h"

namespace game {

class CameraMove : public engine::Component {
 public:
  bool IsCameraFix = false;  // the camera does not move in this place
  float CameraMaxX = 0;
  float CameraMinX = 0;
  float Buffer = 0;  // how far the protagonist has walked on beyond a bound

  // Called when a place is shown: a fixed camera, or free within the bounds.
  void SetCameraByPlace(bool isfix, float cameraMaxx, float cameraminx);
  // Follows one signed step of the protagonist.
  void MoveCamera(float Speed);
};

}  // namespace game
