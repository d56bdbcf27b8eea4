#pragma once

// What a front end of the kit fills in, and what of the core it may call: everything a platform
// needs to show the game, in one place. A new front end starts from the tests' virtual platform
// (tests/support/VirtualPlatform.h), which fills in each part with no screen.
//
// Checklist for a new front end:
//  [ ] Platform (kit/Platform.h): a window for each form (Realize, Release, Show), the loop
//      (RunLoop, QuitLoop), the error box without a nested loop, a Scheduler, and whether a
//      screen reader listens and a way to have it say a message.
//  [ ] Scheduler (kit/Scheduler.h): a monotonic clock and one alarm, precise to the millisecond;
//      the core's timers keep their timeline on it.
//  [ ] FormView (kit/FormView.h), one per form's window: Invalidate, FormChanged (title, frame,
//      visibility, colour), NameChanged for the screen reader, and Measures.
//      - Place the window by the form's outer Left and Top; its client area is ClientArea(form)
//        inside the standard frame (FrameSize).
//      - Paint by TForm::Draw over the region due, on a Canvas.
//  [ ] Canvas (kit/Canvas.h): FillRect, DrawText in the window font (WindowFont.h, carried with
//      the front end), TextWidth and LineHeight; system colours drawn as DesignColor gives them
//      (DesignPalette.h); whatever it works out per caption kept in a CaptionCache.
//  [ ] Input into the form: Press and Release of the main button at client points, KeyDown with
//      a Windows virtual-key code (vk:: for keys that type nothing, KeyOfTypedCharacter for
//      those that do) and the shift state, Close for the frame's close box.
//  [ ] The screen reader's view, a mirror of the accessible model (Accessible.h): each control's
//      role, name, place (BoundsInWindow), visibility (Shown) and press action, in reading
//      order (AccessibleChildrenOf), the child at a point (ShownChildAt), and the program's
//      messages said as they come (Platform::Announce).
//  [ ] The player's words (Platform::MessageCatalogue): the compiled catalogue of the first of
//      the player's languages that the front end carries, found by CatalogueNames
//      (Languages.h); none for English.
//  [ ] After Terminate, the application's last words (Application.h, Ending) tell when the
//      reader has had the final message and the loop may end.
//  [ ] A main that makes the platform and an application on it, and starts the program.

#include "kit/Accessible.h"
#include "kit/Application.h"
#include "kit/Canvas.h"
#include "kit/CaptionCache.h"
#include "kit/DesignPalette.h"
#include "kit/FormView.h"
#include "kit/KeyCodes.h"
#include "kit/Languages.h"
#include "kit/Placement.h"
#include "kit/Platform.h"
#include "kit/Program.h"
#include "kit/Scheduler.h"
#include "kit/WindowFont.h"
