// How a label and a group box are drawn, on whatever canvas a front end supplies.
#include "kit/Controls.h"

namespace kit {
namespace {

// A one-pixel line on each edge of box, filled where the repaint reaches it (a line as Canvas
// takes it).
void DrawFrame(Canvas& canvas, const Rect& box, TColor color, const Rect& clip,
               const Region& region) {
  for (const Rect& line :
       {Rect{box.Left, box.Top, box.Width, 1}, Rect{box.Left, box.Bottom() - 1, box.Width, 1},
        Rect{box.Left, box.Top, 1, box.Height}, Rect{box.Right() - 1, box.Top, 1, box.Height}}) {
    const Rect shown = line.Intersected(clip);
    if (Intersects(region, shown)) canvas.FillRect(shown, color);
  }
}

}  // namespace

// A border is a black line on each edge around the filled inside. The caption is laid out only
// when the repaint reaches inside the border: a neighbour's repaint often covers no more than the
// edge that two labels share.
void TStaticText::Paint(Canvas& canvas, const Rect& box, const Rect& clip,
                        const Region& region) const {
  const bool bordered = BorderStyle == TStaticBorderStyle::sbsSingle;
  const Rect text = bordered ? box.Inset(1) : box;
  const Rect inside = text.Intersected(clip);
  canvas.FillRect(inside, Color);
  if (bordered) DrawFrame(canvas, box, clBlack, clip, region);
  if (!Intersects(region, inside)) return;
  canvas.DrawText(text, inside, Caption, Alignment, Font.Color);
}

// An etched frame, a shadow line with a light line inside it, from half a line down; the caption
// on the top line, on the box's colour. The frame lies along the box's edges, which a repaint
// inside the box does not reach.
void TGroupBox::Paint(Canvas& canvas, const Rect& box, const Rect& clip,
                      const Region& region) const {
  canvas.FillRect(box.Intersected(clip), Color);
  const int lineHeight = canvas.LineHeight();
  const Rect frame{box.Left, box.Top + lineHeight / 2, box.Width - 1,
                   box.Height - lineHeight / 2 - 1};
  if (!frame.Inset(2).Contains(BoundsOf(region))) {
    DrawFrame(canvas, frame, clBtnShadow, clip, region);
    DrawFrame(canvas, frame.Translated(1, 1), clBtnHighlight, clip, region);
  }
  if (!Intersects(region, Rect{box.Left, box.Top, box.Width, lineHeight})) return;
  const Rect text{box.Left + 8, box.Top, canvas.TextWidth(Caption), lineHeight};
  canvas.FillRect(text.Intersected(clip), Color);
  canvas.DrawText(text, text.Intersected(clip), Caption, TAlignment::taLeftJustify, Font.Color);
}

}  // namespace kit
