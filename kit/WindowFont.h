#pragma once

namespace kit {

// The font every window draws its captions in, which each front end carries with it so that
// the captions are the same pixels everywhere.
constexpr const char* WindowFontFamily = "Liberation Sans";
constexpr int WindowFontPixels = 11;
// The cut of it that a front end carries: the characters of the window's captions, renamed as its
// licence asks.
constexpr const char* CarriedWindowFontFamily = "QuandrelaSans";

}  // namespace kit
