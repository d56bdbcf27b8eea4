#pragma once

#include "kit/Canvas.h"
#include "kit/Geometry.h"

namespace kit {

class TControl;

// What a form's properties change on screen.
enum class Aspect { Bounds, Caption, Color, FontColor, Visible };

// A front end's window for a form: what the form tells it, and what it measures text with.
class FormView {
 public:
  virtual ~FormView() = default;
  // Measures the window font at any time; draws only while the window paints.
  virtual Canvas& Measures() = 0;
  // Part of the client area to be drawn again.
  virtual void Invalidate(const Rect& rect) = 0;
  // The form's own title, frame, visibility or colour.
  virtual void FormChanged(Aspect aspect) = 0;
  // A control on screen has a new caption, for a screen reader to hear.
  virtual void NameChanged(TControl& control) = 0;
};

}  // namespace kit
