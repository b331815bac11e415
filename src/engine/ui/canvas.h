// Canvases: the roots of the interface, and the places where its sorting changes.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace fp {

// Makes its object and everything below it sort as one, when `overrideSorting` is set. Works in
// the world too.
class Canvas : public Visual {
 public:
  Canvas() = default;
  explicit Canvas(int order) : overrideSorting(true) { sortingOrder = order; }

  void Adjust(Placement& placement) override;

  bool overrideSorting = false;
  SortingLayer sortingLayer = SortingLayer::Default;
};

// A canvas that covers the screen. Its object stands in the world, centred on the camera and sized
// Screen::CanvasSize(), so world positions carry over between it and whatever that camera sees.
// Put it under a camera that moves, and it keeps up within the frame.
class ScreenCanvas : public Canvas, public CameraView {
 public:
  explicit ScreenCanvas(int order, Ref<Camera> camera = {}) : Canvas(order), CameraView(camera) {}

  void Adjust(Placement& placement) override;
  // Happens by itself on waking and before each drawing.
  void Fit();

 private:
  void Awake() override { Fit(); }
};

// Nothing on or below its object shows, or takes the pointer, outside the object's rectangle.
class ClipRect : public Visual {
 public:
  void Adjust(Placement& placement) override;
};

}  // namespace fp
